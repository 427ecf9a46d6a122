#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "mainwindow/nosavemode.h"
#include "mainwindow/textviewerdlg.h"
#include "mainwindow/unsavedtext.h"
#include "platform/appdatadir.h"
#include "platform/productinfo.h"
#include "widgets/userprompt.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLocale>
#include <QSplitter>

#include <algorithm>

namespace {

// Both splitters of a text pane from the INI list: the vertical one takes the
// whole list (it uses as many leading values as it has children), the
// horizontal one the list from the fourth entry on. Fewer than six entries
// leave the pane as its form made it.
void ApplyEditFrame(CMovablePlaintextWidget* pane, const QStringList& entries)
{
    if (entries.size() <= 5)
        return;
    QList<int> sizes;
    sizes.reserve(entries.size());
    for (const QString& entry : entries)
        sizes.append(entry.toInt());
    pane->GetSplitterVertical()->setSizes(sizes);
    pane->GetSplitterHorizontal()->setSizes(sizes.mid(3));
}

// The sizes of both splitters of a pane under key. The splitters never let a
// part shrink to nothing, so a zero size means the pane was never laid out
// (the mirror window when it was not shown); such sizes would collapse its
// margins at the next start, so its saved sizes stay as they are.
void SaveEditFrame(QSettings& settings, const char* key, const CMovablePlaintextWidget* pane)
{
    const QList<int> sizes = pane->GetSplitterVertical()->sizes() + pane->GetSplitterHorizontal()->sizes();
    if (std::any_of(sizes.cbegin(), sizes.cend(), [](int size) { return size <= 0; }))
        return;
    QStringList entries;
    for (int size : sizes)
        entries.append(QString::number(size));
    settings.setValue(QLatin1String(key), entries);
}

} // namespace

MainWindow::MainWindow(QWidget* parent, CUserPrompt* prompt)
    : QMainWindow(parent)
    , m_ui(new Ui_MainWindow)
    , m_symbolDialog(this)
    , m_dataDir(GetAppDataDir(QLatin1String(kDataFolderName)))
    , m_settings(m_dataDir.absoluteFilePath(QLatin1String(kIniFileName)))
    , m_prompt(prompt ? prompt : CUserPrompt::Default())
{
    m_ui->setupUi(this);
    m_document.SetParent(this, true);
    m_document.SetPrompt(m_prompt);
    m_document.SetTextPane(MainEditor());
    m_document.SetRecentFiles(m_settings.value(QLatin1String(kIniRecentFileList)).toStringList());

    m_ui->textBrowserScriptPlayerTalk->setText(
        //: %1 is the address of the page that the link opens, %2 the address as shown.
        tr("<table width=\"100%\"><tr>"
           "<td><img src=\":/images/res/surstick.png\"></td>"
           "<td><p align=\"center\"><b>The script player is not included in this FREE Scribant software.</b></p>"
           "<p>Surtitra, the other program of our house, brings a script player: a library manager for your "
           "scripts, a script editor, and an interactive search engine that finds the current place in a "
           "speech, or in the lyrics of a song, in real time while it is spoken or sung.</p>"
           "<p align=\"center\"><a href=\"%1\"><span style=\"text-decoration: underline; "
           "color:#0000ff;\">%2</span></a></p></td>"
           "<td><img src=\":/images/res/surstick.png\"></td>"
           "</tr></table>")
            .arg(QString::fromUtf8(kScriptPlayerPageUrl).toHtmlEscaped(),
                 QString::fromUtf8(kScriptPlayerPageText).toHtmlEscaped()));

    m_mirror = new CTextviewerDlg;
    m_ui->widgetAppearanceSettingsSecondscreen->HideScrollbarOption();
    MainEditor()->CreateHighlighter();
    m_mirror->GetEditor()->CreateHighlighter();
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::ForceTabbedDocks | QMainWindow::VerticalTabs);

    RestoreWindowState();
    DetectNoSaveMode();
    MainEditor()->SetShortcutTable(&m_shortcutTable);

    LoadPresets();
    InitPresetControls();
    // The looks come first: the opening text is checked as the text pane
    // lays it out, in the pane's font.
    slot_ApplyPresetAppearance();
    UpdatePresetControls();
    m_ui->widgetAutoCorrectShortform->SetTitle(tr("Shortforms"));
    m_ui->widgetAutoCorrectSpelling->SetTitle(tr("Auto-correction"));
    m_ui->widgetAutoCorrectMeeting->SetTitle(tr("Speakers"));
    ConnectPanes();

    slot_ApplyPresetGeneral();
    m_openingTextProblem = OpeningTextProblem();
    // One rebuild serves all three lists: it always takes all of them.
    slot_UpdateAutocorrectionSystem();
    m_openingTextState = true;
    // Only now: the opening text just put in neither marks the text modified
    // nor ends the opening-text state.
    ConnectMainEditor();
    ConnectOutsideTextRefusals();
}

MainWindow::~MainWindow()
{
    delete m_mirror;
    delete m_ui;
}

CAutoCorrectEdit* MainWindow::MainEditor() const
{
    return m_ui->widgetMPW->GetEditor();
}

CMovablePlaintextWidget* MainWindow::MainPane() const
{
    return m_ui->widgetMPW;
}

void MainWindow::RestoreWindowState()
{
    if (!m_settings.GetReadProblem().isEmpty()) {
        m_windowLayoutProblem = tr("%1\n\nScribant starts with the default window layout and leaves the file as it "
                                   "is. The window layout is not saved while it is there.")
                                    .arg(m_settings.GetReadProblem());
    }
    m_shortformsVisible = m_settings.value(QLatin1String(kIniShortformsVisible), true).toBool();
    m_scriptplayerVisible = m_settings.value(QLatin1String(kIniScriptplayerVisible), false).toBool();
    m_appearanceVisible = m_settings.value(QLatin1String(kIniAppearanceVisible), true).toBool();
    m_ui->frameShortforms->setVisible(m_shortformsVisible);
    m_ui->frameScriptplayer->setVisible(m_scriptplayerVisible);
    m_ui->frameAppearance->setVisible(m_appearanceVisible);

    MainEditor()->setFocus(Qt::OtherFocusReason);

    if (!restoreGeometry(m_settings.value(QLatin1String(kIniGeometry)).toByteArray()))
        showMaximized();
    restoreState(m_settings.value(QLatin1String(kIniPositions)).toByteArray(), 0);
    if (windowState() & Qt::WindowFullScreen)
        showNormal();

    m_ui->splitterMainAndScriptplayer->setStretchFactor(0, 20);
    m_ui->splitterMainAndScriptplayer->setStretchFactor(1, 1);
    // The text pane takes the room the list frame does not need.
    m_ui->splitterMainAndShortforms->setStretchFactor(1, 1);
    ApplyEditFrame(MainPane(), m_settings.value(QLatin1String(kIniEditFrame)).toStringList());
    ApplyEditFrame(m_mirror->GetMovableWidget(), m_settings.value(QLatin1String(kIniEditFrameMirror)).toStringList());
}

void MainWindow::SaveWindowState()
{
    m_settings.setValue(QLatin1String(kIniShortformsVisible), m_shortformsVisible);
    m_settings.setValue(QLatin1String(kIniScriptplayerVisible), m_scriptplayerVisible);
    m_settings.setValue(QLatin1String(kIniAppearanceVisible), m_appearanceVisible);
    m_settings.setValue(QLatin1String(kIniGeometry), saveGeometry());
    m_settings.setValue(QLatin1String(kIniPositions), saveState(0));
    SaveEditFrame(m_settings, kIniEditFrame, MainPane());
    SaveEditFrame(m_settings, kIniEditFrameMirror, m_mirror->GetMovableWidget());
}

void MainWindow::DetectNoSaveMode()
{
    m_noSaveMode = IsNoSaveLocale(QLocale());
    if (!m_noSaveMode)
        return;
    m_ui->action_Save->setVisible(false);
    m_ui->actionSave_as->setVisible(false);
    MainEditor()->setContextMenuPolicy(Qt::NoContextMenu);
}

void MainWindow::TakeEditorText()
{
    m_document.SetText(PaneText(*MainEditor()->document()));
}

void MainWindow::slot_ShowWithActivate()
{
    show();
    raise();
    activateWindow();
    ReportStartProblem(m_settingsLoadProblem, tr("Settings file not readable"));
    ReportStartProblem(m_settingsBackupProblem, tr("No backup of the settings"));
    ReportStartProblem(m_settingsRewriteProblem, tr("Settings file not converted"));
    ReportStartProblem(m_openingTextProblem, tr("Opening text too long"));
    ReportStartProblem(m_windowLayoutProblem, tr("Window layout not readable"));
}

void MainWindow::ReportStartProblem(QString& problem, const QString& title)
{
    if (problem.isEmpty())
        return;
    const QString text = problem;
    problem.clear();
    m_prompt->ShowWarning(this, title, text);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_noSaveMode) {
        TakeEditorText();
        if (!m_document.GetText().trimmed().isEmpty() && m_document.MaybeSave(QString()) < 0) {
            event->ignore();
            return;
        }
    }
    if (!SaveSessionFilesOnClose()) {
        event->ignore();
        return;
    }
    m_mirror->close();
    event->accept();
}

bool MainWindow::EndSession()
{
    bool allWritten = true;
    // The text first: it is what a second signal, sent when saving takes too
    // long, must not cost.
    TakeEditorText();
    if (!m_noSaveMode && m_document.IsModified() && !m_document.IsEmpty()) {
        QString error;
        const QString path = WriteUnsavedText(m_dataDir, m_document.GetText(), QDateTime::currentDateTime(), &error);
        if (path.isEmpty()) {
            qWarning("Unsaved text could not be kept: %s", qUtf8Printable(error));
            allWritten = false;
        } else {
            qWarning("Unsaved text kept in %s", qUtf8Printable(QDir::toNativeSeparators(path)));
        }
    }
    if (!WriteSessionFiles().IsEmpty())
        allWritten = false;
    m_mirror->close();
    return allWritten;
}

QString MainWindow::WriteSettingsFile()
{
    m_presets.StoreAll();
    if (m_presets.SaveToFile())
        return QString();
    const QString reason = m_presets.GetSaveError();
    qWarning("Settings not saved: %s", qUtf8Printable(reason));
    return reason;
}

void MainWindow::SaveSettingsFile()
{
    const QString reason = WriteSettingsFile();
    if (!reason.isEmpty())
        m_prompt->ShowWarning(this, tr("Settings not saved"), tr("The settings could not be saved.\n\n%1").arg(reason));
}

MainWindow::SSessionFileFailures MainWindow::WriteSessionFiles()
{
    SSessionFileFailures failures;
    SaveWindowState();
    if (!m_settings.WriteFile()) {
        const QString path = QDir::toNativeSeparators(m_settings.fileName());
        qWarning("Window state not saved: %s", qUtf8Printable(path));
        failures.windowLayout = tr("Cannot write file: %1: %2").arg(path, m_settings.GetWriteError());
    }
    failures.settings = WriteSettingsFile();
    return failures;
}

bool MainWindow::SaveSessionFilesOnClose()
{
    // Closing anyway would lose what was not written, so the user decides,
    // as with unsaved text; the files are written again on every Retry.
    for (;;) {
        const SSessionFileFailures failures = WriteSessionFiles();
        if (failures.IsEmpty())
            return true;
        QString title;
        QString text;
        // Only a settings file that was not written loses list changes.
        if (failures.settings.isEmpty()) {
            title = tr("Window layout not saved");
            text = tr("The window layout could not be saved:\n\n%1\n\nThe lists and settings were saved. If "
                      "Scribant closes anyway, the window layout of this session is lost.")
                       .arg(failures.windowLayout);
        } else {
            QStringList reasons = {failures.settings};
            if (!failures.windowLayout.isEmpty())
                reasons.prepend(failures.windowLayout);
            title = tr("Settings not saved");
            text = tr("The settings could not be saved:\n\n%1\n\nIf Scribant closes anyway, the changes of this "
                      "session to the lists and settings are lost.")
                       .arg(reasons.join(QStringLiteral("\n\n")));
        }
        const QMessageBox::StandardButton answer =
            m_prompt->Message(this, QMessageBox::Warning, title, text,
                              QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry,
                              Qt::PlainText, {{QMessageBox::Discard, tr("Close anyway")}});
        if (answer != QMessageBox::Retry)
            return answer == QMessageBox::Discard;
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
