// MainWindow: loading the settings store, showing the presets in the
// controls, applying them to the editors and panes, and wiring the lists.

#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "editor/movableplaintextwidget.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "listpanes/autocorrectwidget.h"
#include "mainwindow/appearancesettingswidget.h"
#include "mainwindow/fontsize.h"
#include "mainwindow/textviewerdlg.h"
#include "mainwindow/unsavedtext.h"
#include "platform/appdatadir.h"
#include "widgets/dialogparent.h"
#include "widgets/qtcolorpicker.h"
#include "widgets/userprompt.h"

#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

#include <iterator>

namespace {

// Name of the settings file inside the data folder. A legacy presets file found at start-up is
// copied to this name.
const char kSettingsFileName[] = "autocorrect.json";
// Border auto-hide delay in milliseconds. ApplyLooks passes it when the preset asks for an
// auto-hiding border and passes 0 otherwise.
const int kBorderAutoHideMs = 5000;

// The editor's style sheet, made only of colour names and a clamped size, so
// no preset text reaches the style sheet parser.
QString EditorStyleSheet(const QColor& color, const QColor& background, int fontSize, bool bold)
{
    // Example: text #ff0000, background #000000, size 24, bold gives "QPlainTextEdit{color:
    // #ff0000;background: #000000;font: 24pt bold 'Arial';}". Without bold the weight word and its
    // space are left out: "24pt 'Arial'".
    return QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
        .arg(color.name(), background.name(), QString::number(ClampFontSize(fontSize)),
             bold ? QStringLiteral("bold ") : QString());
}

// Colours only the pane around the editor. The editor's own background comes from
// EditorStyleSheet, so both get the same colour.
QString PaneStyleSheet(const QColor& background)
{
    return QStringLiteral("QWidget{background: %1;}").arg(background.name());
}

// Shared by the main pane and the mirror's pane, so a single appearance preset drives both through
// different fields.
void ApplyLooks(CMovablePlaintextWidget* pane, const QColor& color, const QColor& background, int fontSize,
                bool bold, bool autoHideBorder)
{
    pane->GetEditor()->setStyleSheet(EditorStyleSheet(color, background, fontSize, bold));
    pane->setStyleSheet(PaneStyleSheet(background));
    pane->GetEditFrame()->SetAutoHideTimeout(autoHideBorder ? kBorderAutoHideMs : 0);
}

} // namespace

// The result is cached in the mutable members, which is why a const method may store it. The cache
// key is the cleaned opening text plus each pane's font key and line width. A different text, font
// or pane width makes it check again.
QString MainWindow::OpeningTextProblem() const
{
    // Checked as it goes in, in the text pane and in its own box; the check
    // of a long text costs up to a second, and the start and each change of
    // the general settings ask again.
    const QString opening = WithoutUnholdableCharacters(m_presets.m_general.m_openingText);
    // The main editor is checked first and the opening-text box second. The message therefore
    // names the bound of the first place the text does not fit.
    const CBoundedTextEdit* const panes[] = {MainEditor(), m_ui->plainTextEditOpeningText};
    const COutsideTextPlace places[] = {panes[0]->OutsideTextPlace(), panes[1]->OutsideTextPlace()};
    // Five strings: the text, then the font key and width of the editor, then those of the box.
    QStringList checked{opening};
    for (const COutsideTextPlace& place : places)
        checked << place.font.key() << QString::number(place.lineWidth);
    // The key is unchanged since the last check, so the stored answer is returned without laying
    // out the text again.
    if (checked == m_openingTextChecked)
        return m_openingTextCheckedProblem;
    EOutsideTextBound bound = EOutsideTextBound::kFits;
    // The loop stops at the first bound other than kFits. The second place is checked only when
    // the first one fits.
    for (size_t i = 0; i < std::size(places) && bound == EOutsideTextBound::kFits; ++i)
        bound = CheckOutsideText(panes[i]->OutsideTextAsInserted(opening), places[i]);
    m_openingTextChecked = checked;
    // An empty string means the text fits in both places. Callers test isEmpty to decide whether
    // to put it into the text.
    m_openingTextCheckedProblem =
        bound == EOutsideTextBound::kFits
            ? QString()
            : tr("%1 The opening text stays in the settings but is not put into the text.")
                  .arg(OutsideTextBoundMessage(bound));
    return m_openingTextCheckedProblem;
}

// Only this path reads a settings file. With a data-folder problem the defaults are used and
// nothing is read. The later problem strings are only filled here, for ReportStartProblem to show
// once the window is up.
void MainWindow::LoadPresets()
{
    if (!m_dataFolderProblem.isEmpty()) {
        ReportUnusableDataFolder();
        m_presets.InitAll();
        return;
    }
    const QString appName = QCoreApplication::applicationName();
    // Relative name, so it is looked for in the current working directory rather than in the data
    // folder.
    const QString legacyFile = appName + QStringLiteral("_presets.json");
    const QString settingsFile = m_dataDir.absoluteFilePath(QLatin1String(kSettingsFileName));
    if (QFileInfo::exists(legacyFile)) {
        m_presets.LoadFromFile(legacyFile);
        // A legacy file refused unread stays where it is: copying a FIFO would block.
        if (!m_presets.IsLoadedFileRefused()) {
            // QFile::copy does not overwrite, so an existing settings file in the data folder
            // keeps its contents.
            QFile::copy(legacyFile, settingsFile);
            QFile::rename(legacyFile, appName + QStringLiteral("_presets.old"));
        }
    }
    // A save writes beside the file a link leads to; a folder that takes no
    // file there keeps every setting of this session from being saved.
    const QString target = QFileInfo(settingsFile).canonicalFilePath();
    // canonicalFilePath is empty when the settings file does not exist yet. The data folder itself
    // is then tested as the place a save writes to.
    const QString saveFolder = target.isEmpty() ? m_dataDir.absolutePath() : QFileInfo(target).absolutePath();
    const QString unwritable = WhyFolderTakesNoFile(saveFolder);
    if (!unwritable.isEmpty())
        ReportUnwritableDataFolder(saveFolder, unwritable);
    // Read even when the folder takes no file, so the stored settings are still used in this
    // session.
    const bool loaded = m_presets.LoadFromFile(settingsFile);
    // A refused file is left untouched, and the message tells the user that settings are not saved
    // while it is there.
    if (!loaded && m_presets.IsLoadedFileRefused()) {
        m_settingsLoadProblem = tr("%1\n\nScribant starts with default settings and leaves the file as it is. "
                                   "Settings are not saved while it is there.")
                                    .arg(m_presets.GetLastError());
    } else if (!loaded && QFileInfo::exists(settingsFile)) {
        // A negative value means no line is known, and the message then leaves the line part out.
        const int line = m_presets.GetErrorLine();
        m_settingsLoadProblem =
            tr("The settings file could not be read:\n%1\n\n%2%3\n\nScribant starts with default settings. Before "
               "the settings are saved, the unreadable file is kept beside it under a name with \".damaged\".")
                .arg(settingsFile, m_presets.GetLastError(),
                     line >= 0 ? tr(" (line %1)").arg(line) : QString());
    }
    // Without a backup Scribant still works; the user should know that none
    // is there. In a folder that takes no file, the box about the folder
    // says it all.
    if (!m_presets.BackupFile() && !m_presets.GetBackupError().isEmpty()) {
        // Always logged. The box is skipped when the folder takes no file, because
        // ReportUnwritableDataFolder's message already covers it.
        qWarning("No backup of the settings file: %s", qUtf8Printable(m_presets.GetBackupError()));
        if (unwritable.isEmpty()) {
            m_settingsBackupProblem = tr("No backup of the settings file could be made:\n%1\n\nScribant goes on "
                                         "with the settings as they are.")
                                          .arg(m_presets.GetBackupError());
        }
    }
    // Left as UTF-16 or UTF-32, the file still holds the settings in use.
    if (!m_presets.GetRewriteError().isEmpty() && unwritable.isEmpty()) {
        // Both the log entry and the box are skipped for an unwritable folder, for the same reason
        // as the backup problem.
        qWarning("Settings file not rewritten as UTF-8: %s", qUtf8Printable(m_presets.GetRewriteError()));
        m_settingsRewriteProblem = tr("The settings file is stored as UTF-16 or UTF-32 and could not be rewritten "
                                      "as UTF-8:\n%1\n\nScribant goes on with the settings as they are.")
                                       .arg(m_presets.GetRewriteError());
    }
    // Runs on both paths, after loading or with nothing loaded, so the presets hold a selected
    // state either way.
    m_presets.InitAll();
}

void MainWindow::ReportUnusableDataFolder()
{
    // Only the log and the message are prepared here. The message is shown later, once the window
    // is up.
    qWarning("Settings folder not usable, so Scribant starts with the default settings and saves none: %s",
             qUtf8Printable(m_dataFolderProblem));
    // A relative data folder has no path worth showing, so the message names the folder as
    // "~/.config/" plus kDataFolderName instead.
    const QString folder = m_dataDir.isAbsolute()
                               ? QDir::toNativeSeparators(m_dataDir.absolutePath())
                               : QStringLiteral("~/.config/") + QLatin1String(kDataFolderName);
    m_dataFolderStartProblem =
        tr("The settings folder \"%1\" cannot be used:\n%2\n\nScribant starts with the default settings and saves "
           "no settings in this session: changes to the lists and settings are lost when it closes, unless "
           "File, \"Import/Export settings...\" writes them to a file of your choice.")
            .arg(folder, m_dataFolderProblem);
    // Adds the sentence about where unsaved text goes at a session's end, or nothing in the
    // no-save mode.
    m_dataFolderStartProblem += UnsavedTextPlace();
}

void MainWindow::ReportUnwritableDataFolder(const QString& folder, const QString& reason)
{
    qWarning("Settings folder %s takes no file (%s), so Scribant cannot save settings",
             qUtf8Printable(QDir::toNativeSeparators(folder)), qUtf8Printable(reason));
    // The unusable-folder message and this one share m_dataFolderStartProblem. Whichever is
    // written last is the one told.
    m_dataFolderStartProblem =
        tr("The settings folder \"%1\" cannot be written:\n%2\n\nScribant starts with the settings in it, but "
           "they cannot be saved: changes to the lists and settings are lost when it closes, unless File, "
           "\"Import/Export settings...\" writes them to a file of your choice.")
            .arg(QDir::toNativeSeparators(folder), reason);
    m_dataFolderStartProblem += UnsavedTextPlace();
}

QString MainWindow::UnsavedTextPlace() const
{
    // The no-save mode keeps no text anywhere, so there is no place to name.
    if (m_noSaveMode)
        return QString();
    // Named only where the text can go now: a home folder that takes no
    // file would lose it all the same.
    const QString place = UnsavedTextFolder(m_dataDir);
    // No folder could take a file, so the user learns that unsaved text is lost as well.
    if (place.isEmpty())
        return QStringLiteral("\n\n")
            + tr("Text left unsaved when a logout or a shutdown ends Scribant cannot be kept either.");
    // The home folder is named as such, so the user can tell it apart from the data folder.
    if (place == HomeFolder())
        return QStringLiteral("\n\n")
            + tr("Text left unsaved when a logout or a shutdown ends Scribant is kept in the home folder \"%1\".")
                  .arg(QDir::toNativeSeparators(place));
    return QStringLiteral("\n\n")
        + tr("Text left unsaved when a logout or a shutdown ends Scribant is kept in the folder \"%1\".")
              .arg(QDir::toNativeSeparators(place));
}

void MainWindow::FillAppearanceCombo(const QString& name)
{
    // Rebuilt from the preset names each time. findText gives -1 for a name that is not in the
    // list, which leaves the combo with no current item.
    m_ui->comboBoxPresetAppearances->clear();
    m_ui->comboBoxPresetAppearances->addItems(m_presets.m_appearance.GetPresetNames());
    m_ui->comboBoxPresetAppearances->setCurrentIndex(m_ui->comboBoxPresetAppearances->findText(name));
}

void MainWindow::InitPresetControls()
{
    QString appearance;
    // An empty name is passed by reference, and the combo shows the name as SelectPreset leaves
    // it.
    m_presets.m_appearance.SelectPreset(appearance);
    FillAppearanceCombo(appearance);

    const QStringList general = m_presets.m_general.GetPresetNames();
    // The first general preset is selected when there is one. With no names, no general preset is
    // selected here.
    if (!general.isEmpty()) {
        QString first = general.first();
        m_presets.m_general.SelectPreset(first);
    }

    // Each list pane gets the main editor, its own preset and its kind. The three pairings must
    // stay in step with slot_RebuildAutoCorrectList and AddShortformQuickly.
    m_ui->widgetAutoCorrectShortform->Init(MainEditor(), &m_presets.m_shortform, CAutoCorrectWidget::kShortforms);
    m_ui->widgetAutoCorrectSpelling->Init(MainEditor(), &m_presets.m_autocorrect, CAutoCorrectWidget::kAutoCorrections);
    m_ui->widgetAutoCorrectMeeting->Init(MainEditor(), &m_presets.m_speakers, CAutoCorrectWidget::kSpeakers);
}

void MainWindow::UpdatePresetControls()
{
    const CPresetGeneral& general = m_presets.m_general;
    CBoundedTextEdit* openingBox = m_ui->plainTextEditOpeningText;
    // Asked before the box is filled, because the check lays the text out in this box as well as
    // in the editor.
    const QString problem = OpeningTextProblem();
    if (problem.isEmpty()) {
        openingBox->setPlaceholderText(QString());
        // Not blocked. The box's change handler stores the text it shows, which after the cleaning
        // is WithoutUnholdableCharacters of the preset text.
        openingBox->setPlainText(WithoutUnholdableCharacters(general.m_openingText));
    } else {
        // Laid out in the box it would hold the window up as in the editor;
        // its change signal would store the empty box over the kept text.
        const QSignalBlocker blocker(openingBox);
        // Blocked: without the blocker, the cleared box would overwrite the kept opening text with
        // an empty one.
        openingBox->clear();
        openingBox->setPlaceholderText(problem);
    }
    // Not blocked: where a key box or radio button changes, its handler applies the general preset.
    m_ui->checkBoxAutoCapital->setChecked(general.m_autoCapital);
    m_ui->checkBoxAutoCapitalAfterFinalPunctuation->setChecked(general.m_autoCapitalAfterFinalPunct);
    m_ui->checkBoxAutocorrectAvoid->setChecked(general.m_avoidOn);
    m_ui->checkBoxAutocorrectForce->setChecked(general.m_triggerOn);
    // Read once: the handlers of the first buttons change the field on the way.
    const bool forceCtrlSpace = general.m_forceCtrlSpace;
    m_ui->radioButtonAutocorrectAvoidTab->setChecked(forceCtrlSpace);
    m_ui->radioButtonAutocorrectAvoidCtrlSpace->setChecked(!forceCtrlSpace);
    m_ui->radioButtonAutocorrectForceTab->setChecked(!forceCtrlSpace);
    m_ui->radioButtonAutocorrectForceCtrlSpace->setChecked(forceCtrlSpace);

    const CPresetAppearance& looks = m_presets.m_appearance;
    {
        CAppearanceSettingsWidget* panel = m_ui->widgetAppearanceSettingsMain;
        // Blocked so that sig_ValueChanged does not fire on each field. Otherwise
        // slot_MainscreenAppearanceValueChanged would store a panel that is only partly updated.
        const QSignalBlocker blocker(panel);
        panel->GetTextColorPicker()->setCurrentColor(looks.m_color);
        panel->GetBackgroundColorPicker()->setCurrentColor(looks.m_bgColor);
        panel->GetFontSizeSpinBox()->setValue(looks.m_fontSize);
        panel->GetBoldCheckBox()->setChecked(looks.m_bold);
        panel->GetAutoHideBorderCheckBox()->setChecked(looks.m_noBorder);
        panel->GetHideScrollbarCheckBox()->setChecked(looks.m_noScroll);
    }
    {
        CAppearanceSettingsWidget* panel = m_ui->widgetAppearanceSettingsSecondscreen;
        const QSignalBlocker blocker(panel);
        // The mirror panel has no scrollbar setting. Only the main panel sets m_noScroll.
        panel->GetTextColorPicker()->setCurrentColor(looks.m_twinColor);
        panel->GetBackgroundColorPicker()->setCurrentColor(looks.m_twinBgColor);
        panel->GetFontSizeSpinBox()->setValue(looks.m_twinFontSize);
        panel->GetBoldCheckBox()->setChecked(looks.m_twinBold);
        panel->GetAutoHideBorderCheckBox()->setChecked(looks.m_twinNoBorder);
    }
}

void MainWindow::ConnectPanes()
{
    // All three panes share the sibling and symbol connections, while each one's own change goes
    // to its own apply slot.
    CAutoCorrectWidget* const panes[] = {m_ui->widgetAutoCorrectShortform, m_ui->widgetAutoCorrectSpelling,
                                         m_ui->widgetAutoCorrectMeeting};
    for (CAutoCorrectWidget* pane : panes)
        connect(pane, &CAutoCorrectWidget::sig_SiblingShortformChanged, this, &MainWindow::slot_RebuildAutoCorrectList);
    connect(panes[0], &CAutoCorrectWidget::sig_ShortformChanged, this, &MainWindow::slot_ApplyPresetShortforms);
    connect(panes[1], &CAutoCorrectWidget::sig_ShortformChanged, this, &MainWindow::slot_ApplyPresetAutocorrect);
    connect(panes[2], &CAutoCorrectWidget::sig_ShortformChanged, this, &MainWindow::slot_ApplyPresetMeeting);
    for (CAutoCorrectWidget* pane : panes)
        connect(pane->InsertSymbolAction(), &QAction::triggered, this, &MainWindow::slot_ShowInsertSpecialSymbolDlg);
    connect(m_ui->widgetAppearanceSettingsMain, &CAppearanceSettingsWidget::sig_ValueChanged, this,
            &MainWindow::slot_MainscreenAppearanceValueChanged);
    connect(m_ui->widgetAppearanceSettingsSecondscreen, &CAppearanceSettingsWidget::sig_ValueChanged, this,
            &MainWindow::slot_MirrorscreenAppearanceValueChanged);
    connect(MainPane(), &CMovablePlaintextWidget::sig_WeblabelPositionChanged, this,
            &MainWindow::slot_WeblabelPositionChanged);
    // m_mirror must exist before this call, since its movable widget is connected here.
    connect(m_mirror->GetMovableWidget(), &CMovablePlaintextWidget::sig_WeblabelPositionChanged, this,
            &MainWindow::slot_WeblabelPositionChanged);
}

void MainWindow::ConnectMainEditor()
{
    CAutoCorrectEdit* editor = MainEditor();
    // Any change of the editor's text, including setPlainText when it is not blocked, runs
    // slot_InputTextChanged.
    connect(editor, &QPlainTextEdit::textChanged, this, &MainWindow::slot_InputTextChanged);
    connect(editor, &CAutoCorrectEdit::sig_UserIsTyping, this, &MainWindow::slot_UserIsTyping);
    connect(editor, &CAutoCorrectEdit::sig_NewWord, this, &MainWindow::slot_NewWord);
    connect(editor, &CAutoCorrectEdit::sig_PossibleEdit, this, &MainWindow::slot_PossibleEdit);
    connect(editor, &CAutoCorrectEdit::sig_CommitTyped, this, &MainWindow::slot_CommitTyped);
    connect(editor, &CAutoCorrectEdit::sig_ShortcutEvent, this, &MainWindow::slot_ShortcutEvent);
}

// Only the main editor and the opening-text box are bounded edits connected here.
void MainWindow::ConnectOutsideTextRefusals()
{
    // Queued: a refused drop is told after the drop has ended, so the program
    // the text was dragged from does not wait for the box to close.
    for (CBoundedTextEdit* edit : {static_cast<CBoundedTextEdit*>(MainEditor()), m_ui->plainTextEditOpeningText})
        connect(edit, &CBoundedTextEdit::sig_OutsideTextRefused, this, &MainWindow::slot_OutsideTextRefused,
                Qt::QueuedConnection);
}

void MainWindow::slot_ApplyPresetGeneral()
{
    const CPresetGeneral& general = m_presets.m_general;
    CAutoCorrectEdit* editor = MainEditor();
    editor->SetAutoCapital(general.m_autoCapital, general.m_autoCapitalAfterFinalPunct);
    // Trigger and avoid always get different keys. With m_forceCtrlSpace, trigger is Ctrl+Space
    // and avoid is Tab; without it they swap.
    if (general.m_forceCtrlSpace) {
        editor->SetTriggerKey(general.m_triggerOn, Qt::ControlModifier, Qt::Key_Space);
        editor->SetAvoidKey(general.m_avoidOn, Qt::NoModifier, Qt::Key_Tab);
    } else {
        editor->SetTriggerKey(general.m_triggerOn, Qt::NoModifier, Qt::Key_Tab);
        editor->SetAvoidKey(general.m_avoidOn, Qt::ControlModifier, Qt::Key_Space);
    }

    // In the no-save mode the web labels are hidden on both panes, whatever m_weblinkAtTop holds.
    if (m_noSaveMode) {
        MainPane()->HideWeblabels();
        m_mirror->GetMovableWidget()->HideWeblabels();
    } else {
        MainPane()->SetWeblabelTop(general.m_weblinkAtTop);
        m_mirror->GetMovableWidget()->SetWeblabelTop(general.m_weblinkAtTop);
    }

    // An opening text above the bound for outside text is not put in: it would
    // hold the window up for as long as the toolkit lays it out.
    if ((editor->document()->isEmpty() || m_openingTextState) && OpeningTextProblem().isEmpty()) {
        // Not blocked, so textChanged runs slot_InputTextChanged, which marks the document
        // modified and clears m_openingTextState. The two lines after it undo both, and their
        // order after setPlainText is needed.
        editor->setPlainText(WithoutUnholdableCharacters(general.m_openingText));
        editor->moveCursor(QTextCursor::End);
        // The opening text alone is not unsaved work.
        m_document.ClearModified();
        // Marks the text as still being the opening text, so a later change of the general
        // settings may replace it again.
        m_openingTextState = true;
    }
}

void MainWindow::slot_ApplyPresetAppearance()
{
    const CPresetAppearance& looks = m_presets.m_appearance;
    ApplyLooks(MainPane(), looks.m_color, looks.m_bgColor, looks.m_fontSize, looks.m_bold, looks.m_noBorder);
    // The scrollbar setting affects only the main editor. The mirror gets none.
    MainEditor()->setVerticalScrollBarPolicy(looks.m_noScroll ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    ApplyLooks(m_mirror->GetMovableWidget(), looks.m_twinColor, looks.m_twinBgColor, looks.m_twinFontSize,
               looks.m_twinBold, looks.m_twinNoBorder);
}

void MainWindow::slot_ApplyPresetShortforms()
{
    // Any of the three list changes gives the editor all three lists again.
    slot_UpdateAutocorrectionSystem();
}

void MainWindow::slot_ApplyPresetAutocorrect()
{
    slot_UpdateAutocorrectionSystem();
}

void MainWindow::slot_ApplyPresetMeeting()
{
    slot_UpdateAutocorrectionSystem();
}

void MainWindow::slot_UpdateAutocorrectionSystem()
{
    CShortforms* shortforms = &m_presets.m_shortform.m_list;
    CShortforms* autocorrections = &m_presets.m_autocorrect.m_list;
    CShortforms* speakers = &m_presets.m_speakers.m_list;
    // The editor gets pointers into m_presets, so the lists it uses are those the panes edit.
    MainEditor()->SetAutoCorrectLists(shortforms, speakers, autocorrections);

    const QString toShortforms = tr("Move to Shortforms");
    const QString toAutocorrection = tr("Move to Auto-correction");
    const QString toSpeakers = tr("Move to Speakers");
    // Each pane gets the other two lists as "move" targets, named by where the entry goes.
    m_ui->widgetAutoCorrectShortform->AddSiblingList(toAutocorrection, autocorrections);
    m_ui->widgetAutoCorrectShortform->AddSiblingList(toSpeakers, speakers);
    m_ui->widgetAutoCorrectSpelling->AddSiblingList(toShortforms, shortforms);
    m_ui->widgetAutoCorrectSpelling->AddSiblingList(toSpeakers, speakers);
    m_ui->widgetAutoCorrectMeeting->AddSiblingList(toShortforms, shortforms);
    m_ui->widgetAutoCorrectMeeting->AddSiblingList(toAutocorrection, autocorrections);
}

void MainWindow::slot_RebuildAutoCorrectList(CShortforms* pList)
{
    // The list is matched by address, so only the three lists in m_presets rebuild a pane. Any
    // other pointer is ignored.
    if (pList == &m_presets.m_shortform.m_list)
        m_ui->widgetAutoCorrectShortform->slot_ApplyPresetChange();
    else if (pList == &m_presets.m_autocorrect.m_list)
        m_ui->widgetAutoCorrectSpelling->slot_ApplyPresetChange();
    else if (pList == &m_presets.m_speakers.m_list)
        m_ui->widgetAutoCorrectMeeting->slot_ApplyPresetChange();
}

void MainWindow::slot_WeblabelPositionChanged(bool Top)
{
    // Either pane's label move sets the shared flag, and applying the general preset moves both
    // labels.
    m_presets.m_general.m_weblinkAtTop = Top;
    slot_ApplyPresetGeneral();
}

void MainWindow::slot_MainscreenAppearanceValueChanged()
{
    CAppearanceSettingsWidget* panel = m_ui->widgetAppearanceSettingsMain;
    CPresetAppearance& looks = m_presets.m_appearance;
    // All six panel values are read, not only the one that changed, then stored in the current
    // preset and applied to both panes.
    looks.m_fontSize = panel->GetFontSizeSpinBox()->value();
    looks.m_bold = panel->GetBoldCheckBox()->isChecked();
    looks.m_color = panel->GetTextColorPicker()->currentColor();
    looks.m_bgColor = panel->GetBackgroundColorPicker()->currentColor();
    looks.m_noScroll = panel->GetHideScrollbarCheckBox()->isChecked();
    looks.m_noBorder = panel->GetAutoHideBorderCheckBox()->isChecked();
    looks.StorePreset();
    slot_ApplyPresetAppearance();
}

void MainWindow::slot_MirrorscreenAppearanceValueChanged()
{
    CAppearanceSettingsWidget* panel = m_ui->widgetAppearanceSettingsSecondscreen;
    CPresetAppearance& looks = m_presets.m_appearance;
    // Same as the main panel, without the scrollbar field.
    looks.m_twinFontSize = panel->GetFontSizeSpinBox()->value();
    looks.m_twinBold = panel->GetBoldCheckBox()->isChecked();
    looks.m_twinColor = panel->GetTextColorPicker()->currentColor();
    looks.m_twinBgColor = panel->GetBackgroundColorPicker()->currentColor();
    looks.m_twinNoBorder = panel->GetAutoHideBorderCheckBox()->isChecked();
    looks.StorePreset();
    slot_ApplyPresetAppearance();
}

void MainWindow::on_checkBoxAutoCapital_clicked()
{
    // clicked, not toggled, so the programmatic setChecked in UpdatePresetControls does not come
    // back here.
    m_presets.m_general.m_autoCapital = m_ui->checkBoxAutoCapital->isChecked();
    slot_ApplyPresetGeneral();
}

void MainWindow::on_checkBoxAutoCapitalAfterFinalPunctuation_clicked()
{
    m_presets.m_general.m_autoCapitalAfterFinalPunct = m_ui->checkBoxAutoCapitalAfterFinalPunctuation->isChecked();
    slot_ApplyPresetGeneral();
}

void MainWindow::on_checkBoxAutocorrectForce_toggled(bool checked)
{
    // toggled, so UpdatePresetControls' setChecked does reach here and applies the general preset.
    m_presets.m_general.m_triggerOn = checked;
    slot_ApplyPresetGeneral();
}

void MainWindow::on_checkBoxAutocorrectAvoid_toggled(bool checked)
{
    m_presets.m_general.m_avoidOn = checked;
    slot_ApplyPresetGeneral();
}

// The four radio buttons keep trigger and avoid on different keys: choosing a
// key for one stroke gives the other stroke the other key.

void MainWindow::on_radioButtonAutocorrectForceTab_toggled(bool checked)
{
    // Example: ForceTab checked gives AvoidCtrlSpace checked and a false field. Its handler checks
    // ForceTab again, which is already checked and emits nothing, so the chain ends.
    m_ui->radioButtonAutocorrectAvoidCtrlSpace->setChecked(checked);
    m_presets.m_general.m_forceCtrlSpace = !checked;
    slot_ApplyPresetGeneral();
}

void MainWindow::on_radioButtonAutocorrectAvoidCtrlSpace_toggled(bool checked)
{
    m_ui->radioButtonAutocorrectForceTab->setChecked(checked);
    m_presets.m_general.m_forceCtrlSpace = !checked;
    slot_ApplyPresetGeneral();
}

void MainWindow::on_radioButtonAutocorrectForceCtrlSpace_toggled(bool checked)
{
    // Mirrors ForceTab: Ctrl+Space for trigger puts avoid on Tab and sets the field to true.
    m_ui->radioButtonAutocorrectAvoidTab->setChecked(checked);
    m_presets.m_general.m_forceCtrlSpace = checked;
    slot_ApplyPresetGeneral();
}

void MainWindow::on_radioButtonAutocorrectAvoidTab_toggled(bool checked)
{
    m_ui->radioButtonAutocorrectForceCtrlSpace->setChecked(checked);
    m_presets.m_general.m_forceCtrlSpace = checked;
    slot_ApplyPresetGeneral();
}

void MainWindow::on_comboBoxPresetAppearances_textActivated(const QString& name)
{
    CPresetAppearance& looks = m_presets.m_appearance;
    // The panel's values are kept under the old preset before another one becomes current.
    looks.StorePreset();
    QString selected = name;
    // A copy, because SelectPreset takes a non-const reference and the signal's argument is const.
    looks.SelectPreset(selected);
    UpdatePresetControls();
    slot_ApplyPresetAppearance();
}

void MainWindow::on_toolButtonPresetDuplicateAppearance_clicked()
{
    QString name;
    if (!m_prompt->EnterName(DialogParent(this), tr("Specify name for new appearance configuration"), QString(), &name,
                             nullptr))
        return;
    CPresetAppearance& looks = m_presets.m_appearance;
    looks.StorePreset();
    // Stored first, so the copy made below holds the panel's latest values.
    if (looks.GetPresetNames().contains(name)) {
        m_prompt->ShowWarning(DialogParent(this), tr("Specify name for new appearance configuration"),
                              tr("An appearance configuration named '%1' exists already. Please choose another "
                                 "name.")
                                  .arg(name));
        return;
    }
    // The copy is taken from the preset the combo shows. Nothing changes when DuplicatePreset
    // fails.
    if (!looks.DuplicatePreset(name, m_ui->comboBoxPresetAppearances->currentText()))
        return;
    FillAppearanceCombo(name);
    looks.SelectPreset(name);
}

void MainWindow::on_toolButtonPresetRemoveAppearance_clicked()
{
    const QString name = m_ui->comboBoxPresetAppearances->currentText();
    // The preset named "<default>" cannot be removed.
    if (name == QLatin1String("<default>"))
        return;
    if (!m_prompt->AskYesNo(DialogParent(this), tr("Remove appearance configuration"),
                            tr("Are you sure to remove the appearance configuration '%1'?").arg(name)))
        return;
    CPresetAppearance& looks = m_presets.m_appearance;
    looks.RemovePreset(name);
    m_ui->comboBoxPresetAppearances->clear();
    m_ui->comboBoxPresetAppearances->addItems(looks.GetPresetNames());
    // After clear and addItems the combo's current item is its first one, and that preset becomes
    // selected.
    QString current = m_ui->comboBoxPresetAppearances->currentText();
    looks.SelectPreset(current);
    UpdatePresetControls();
    slot_ApplyPresetAppearance();
}

void MainWindow::on_plainTextEditOpeningText_textChanged()
{
    // Every edit of the box goes straight into the general preset, including a fill by
    // UpdatePresetControls that is not blocked.
    m_presets.m_general.m_openingText = PaneText(*m_ui->plainTextEditOpeningText->document());
}

void MainWindow::on_pushButtonShowOpeningText_clicked()
{
    // A text over the bound is refused with the reason, before any question about overwriting.
    if (const QString problem = OpeningTextProblem(); !problem.isEmpty()) {
        m_prompt->ShowWarning(DialogParent(this), tr("Opening text too long"), problem);
        return;
    }
    if (!m_prompt->AskYesNo(DialogParent(this), tr("Warning"),
                            tr("This will overwrite your existing text! Do you want to proceed?")))
        return;
    TakeEditorText();
    // When NewDocument refuses, the editor is left as it was.
    if (!m_document.NewDocument(true))
        return;
    CAutoCorrectEdit* editor = MainEditor();
    // Blocked, so slot_InputTextChanged does not mark the new document modified or change
    // m_openingTextState.
    const QSignalBlocker blocker(editor);
    editor->setPlainText(WithoutUnholdableCharacters(m_presets.m_general.m_openingText));
    editor->moveCursor(QTextCursor::End);
}

void MainWindow::slot_OutsideTextRefused(const QString& message)
{
    m_prompt->ShowWarning(DialogParent(this), tr("Warning"), message);
}

void MainWindow::slot_InputTextChanged()
{
    // Every text change counts as unsaved, and the text is no longer the opening text that
    // slot_ApplyPresetGeneral may replace.
    m_document.SetModified();
    m_openingTextState = false;
}

void MainWindow::slot_UserIsTyping()
{
    // Typing removes the highlight on both the main editor and the mirror.
    MainEditor()->SetHighlightLastBlocks(0, false);
    m_mirror->GetEditor()->SetHighlightLastBlocks(0, false);
}

void MainWindow::slot_ShowInsertSpecialSymbolDlg()
{
    // Taken before exec, because the sender is needed after the modal loop returns.
    const QObject* from = sender();
    // The dialog is the window's: it comes forward first.
    DialogParent(this);
    if (m_symbolDialog.exec() != QDialog::Accepted)
        return;
    CAutoCorrectWidget* const panes[] = {m_ui->widgetAutoCorrectShortform, m_ui->widgetAutoCorrectSpelling,
                                         m_ui->widgetAutoCorrectMeeting};
    for (CAutoCorrectWidget* pane : panes) {
        // The character goes to the pane whose action opened the dialog. Any other sender gets
        // nothing.
        if (from == pane->InsertSymbolAction()) {
            pane->InsertCharacter(m_symbolDialog.GetSelectedChar());
            return;
        }
    }
}
