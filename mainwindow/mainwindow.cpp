#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/nosavemode.h"
#include "mainwindow/textviewerdlg.h"
#include "platform/appdatadir.h"
#include "widgets/userprompt.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QLocale>
#include <QSplitter>

#include <algorithm>

namespace {

const char kDataFolder[] = ".karnodex";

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
    , m_dataDir(GetAppDataDir(QLatin1String(kDataFolder)))
    , m_settings(m_dataDir.absoluteFilePath(QLatin1String(kIniFileName)))
    , m_prompt(prompt ? prompt : CUserPrompt::Default())
{
    m_ui->setupUi(this);
    m_document.SetParent(this, true);
    m_document.SetPrompt(m_prompt);
    m_document.SetRecentFiles(m_settings.value(QLatin1String(kIniRecentFileList)).toStringList());

    m_ui->textBrowserScriptPlayerTalk->setText(
        tr("<table width=\"100%\"><tr>"
           "<td><img src=\":/images/res/surstick.png\"></td>"
           "<td><p align=\"center\"><b>The script player is not included in this FREE Scribant software.</b></p>"
           "<p>Surtitra, the other program of our house, brings a script player: a library manager for your "
           "scripts, a script editor, and an interactive search engine that finds the current place in a "
           "speech, or in the lyrics of a song, in real time while it is spoken or sung.</p>"
           "<p align=\"center\"><a href=\"https://www.surtitra.com\"><span style=\"text-decoration: underline; "
           "color:#0000ff;\">www.surtitra.com</span></a></p></td>"
           "<td><img src=\":/images/res/surstick.png\"></td>"
           "</tr></table>"));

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
    UpdatePresetControls();
    m_ui->widgetAutoCorrectShortform->SetTitle(tr("Shortforms"));
    m_ui->widgetAutoCorrectSpelling->SetTitle(tr("Auto-correction"));
    m_ui->widgetAutoCorrectMeeting->SetTitle(tr("Speakers"));
    ConnectPanes();

    slot_ApplyPresetGeneral();
    slot_ApplyPresetAppearance();
    // One rebuild serves all three lists: it always takes all of them.
    slot_UpdateAutocorrectionSystem();
    m_openingTextState = true;
    // Only now: the opening text just put in neither marks the text modified
    // nor ends the opening-text state.
    ConnectMainEditor();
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
    m_document.SetText(MainEditor()->toPlainText());
}

void MainWindow::slot_ShowWithActivate()
{
    show();
    raise();
    activateWindow();
    if (!m_settingsLoadProblem.isEmpty()) {
        const QString problem = m_settingsLoadProblem;
        m_settingsLoadProblem.clear();
        m_prompt->ShowWarning(this, tr("Settings file not readable"), problem);
    }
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
    SaveWindowState();
    m_settings.sync();
    m_presets.StoreAll();
    if (!m_presets.SaveToFile()) {
        // The window still closes: keeping it open would not make the file writable.
        const QString reason = m_presets.GetSaveError();
        qWarning("Settings not saved: %s", qUtf8Printable(reason));
        m_prompt->ShowWarning(this, tr("Settings not saved"),
                              tr("The settings could not be saved.\n\n%1").arg(reason));
    }
    m_mirror->close();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
