#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "listpanes/shortformtable.h"
#include "mainwindow/nosavemode.h"
#include "mainwindow/screenfollower.h"
#include "mainwindow/textviewerdlg.h"
#include "mainwindow/unsavedtext.h"
#include "platform/appdatadir.h"
#include "platform/productinfo.h"
#include "widgets/dialogparent.h"
#include "widgets/screenarea.h"
#include "widgets/userprompt.h"
#include "widgets/windowfunctions.h"
#include "widgets/windowscreenfit.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace {

// How long the box about settings lost at an end from outside waits for the
// user before the program ends all the same: a shutdown waits no longer.
constexpr int kSessionEndNoticeMs = 15000;

// How much of a text pane's text counts as usable: less room than this
// hides the text as surely as no room at all. The width is kept to a few
// letters: the window's own layout on a small screen gives the pane little
// more than ten of a large font, and what it showed must come back.
constexpr int kUsableTextLines = 3;
constexpr int kUsableTextCharacters = 4;

// Whether sizes, as splitter takes them (as many leading values as it has
// parts), fit a splitter no longer than extent: every part has some room,
// the text between the margins at least textLeast, and all of them with the
// handles between them no more than extent.
bool SizesFit(const QSplitter* splitter, const QList<int>& sizes, int extent, int textLeast)
{
    const QList<int> used = sizes.mid(0, splitter->count());
    if (used.size() < splitter->count() || std::any_of(used.cbegin(), used.cend(), [](int size) { return size <= 0; }))
        return false;
    if (used.size() > 1 && used.at(1) < textLeast)
        return false;
    qint64 length = qint64(splitter->handleWidth()) * (used.size() - 1);
    for (int size : used)
        length += size;
    return length <= extent;
}

// The least room for the text of pane: a few lines high and a few words
// wide in its editor's font, as the looks applied last made it.
QSize UsableTextSize(const CMovablePlaintextWidget* pane)
{
    const CAutoCorrectEdit* editor = pane->GetEditor();
    // The font of a style sheet comes with the polish, which a pane not yet
    // shown has not had.
    editor->ensurePolished();
    const QFontMetrics metrics(editor->font());
    return QSize(kUsableTextCharacters * metrics.averageCharWidth(), kUsableTextLines * metrics.lineSpacing());
}

// Both splitters of a text pane from the INI list: the vertical one takes the
// whole list (it uses as many leading values as it has children), the
// horizontal one the list from the fourth entry on. Fewer than six entries
// leave the pane as its form made it, and so do sizes that do not fit a pane
// of room's size (hand-made, or from a larger screen) or leave the text less
// than a usable size: they would hide the text or squeeze it into a corner.
// False when sizes were left out so.
bool ApplyEditFrame(CMovablePlaintextWidget* pane, const QStringList& entries, QSize room)
{
    if (entries.size() <= 5)
        return true;
    QList<int> sizes;
    sizes.reserve(entries.size());
    for (const QString& entry : entries)
        sizes.append(entry.toInt());
    const QSize usable = UsableTextSize(pane);
    bool applied = true;
    QSplitter* vertical = pane->GetSplitterVertical();
    if (SizesFit(vertical, sizes, room.height(), usable.height()))
        vertical->setSizes(sizes);
    else
        applied = false;
    QSplitter* horizontal = pane->GetSplitterHorizontal();
    if (SizesFit(horizontal, sizes.mid(3), room.width(), usable.width()))
        horizontal->setSizes(sizes.mid(3));
    else
        applied = false;
    return applied;
}

// The widest and the highest of all screens: the mirror covers one of them.
QSize LargestScreen()
{
    QSize largest;
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->geometry().size());
    return largest;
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
    , m_dataDir(GetAppDataDir(QLatin1String(kDataFolderName), &m_dataFolderProblem))
    // Without a data folder the window layout lives in memory only: no file
    // above or beside it is ever taken for it.
    , m_settings(m_dataFolderProblem.isEmpty() ? m_dataDir.absoluteFilePath(QLatin1String(kIniFileName)) : QString())
    , m_prompt(prompt ? prompt : CUserPrompt::Default())
{
    m_ui->setupUi(this);
    // The appearance frame is the tallest part of the window: on a low
    // screen (or at a large scale) its contents scroll, so that the window
    // still fits.
    MakeContentsScrollable(m_ui->frameAppearance);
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
    // Whatever reaches the mirror is the reporter's typing.
    m_mirror->SetKeyReceiver(MainEditor());
    m_mirrorFollower = new CScreenFollower(m_mirror, this);
    connect(m_mirrorFollower, &CScreenFollower::sig_ScreenRemoved, this, &MainWindow::slot_MirrorScreenRemoved);
    m_fullScreenFollower = new CScreenFollower(this, this);
    connect(m_fullScreenFollower, &CScreenFollower::sig_ScreenRemoved, this,
            &MainWindow::slot_FullScreenScreenRemoved);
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
    // In the fonts just applied: what is too small to use depends on them.
    RestorePaneSizes();
    UpdatePresetControls();
    m_ui->widgetAutoCorrectShortform->SetTitle(tr("Shortforms"));
    m_ui->widgetAutoCorrectSpelling->SetTitle(tr("Auto-correction"));
    m_ui->widgetAutoCorrectMeeting->SetTitle(tr("Speakers"));
    for (CAutoCorrectWidget* pane : {m_ui->widgetAutoCorrectShortform, m_ui->widgetAutoCorrectSpelling,
                                     m_ui->widgetAutoCorrectMeeting})
        pane->SetPrompt(m_prompt);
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
    RememberGeometry();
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

    // Whatever the layout file says, the window needs no more room than its
    // screen has, and lies on a screen that exists.
    KeepWindowOnScreen(this);
    if (!RestoreWindowGeometry(this, m_settings.value(QLatin1String(kIniGeometry)).toByteArray())) {
        showMaximized();
    } else {
        // Closed in full screen: back as it is after full screen, maximised
        // (the normal geometry of a window that was only ever maximised is
        // none the user chose).
        if (windowState() & Qt::WindowFullScreen)
            setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
        FitWindowToScreen(this);
    }
    restoreState(m_settings.value(QLatin1String(kIniPositions)).toByteArray(), 0);

    m_ui->splitterMainAndScriptplayer->setStretchFactor(0, 20);
    m_ui->splitterMainAndScriptplayer->setStretchFactor(1, 1);
    // The text pane takes the room the list frame does not need.
    m_ui->splitterMainAndShortforms->setStretchFactor(1, 1);
}

void MainWindow::RestorePaneSizes()
{
    // Sizes left out stay out of the file too: a mirror that is not shown
    // would otherwise keep them there.
    const QScreen* screen = ScreenForArea(frameGeometry());
    const QSize room = screen ? screen->availableGeometry().size() : size();
    if (!ApplyEditFrame(MainPane(), m_settings.value(QLatin1String(kIniEditFrame)).toStringList(), room))
        m_settings.remove(QLatin1String(kIniEditFrame));
    if (!ApplyEditFrame(m_mirror->GetMovableWidget(),
                        m_settings.value(QLatin1String(kIniEditFrameMirror)).toStringList(), LargestScreen()))
        m_settings.remove(QLatin1String(kIniEditFrameMirror));
}

void MainWindow::SaveWindowState(const QByteArray& geometry)
{
    m_settings.setValue(QLatin1String(kIniShortformsVisible), m_shortformsVisible);
    m_settings.setValue(QLatin1String(kIniScriptplayerVisible), m_scriptplayerVisible);
    m_settings.setValue(QLatin1String(kIniAppearanceVisible), m_appearanceVisible);
    m_settings.setValue(QLatin1String(kIniGeometry), geometry);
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
    ReportStartProblem(m_dataFolderStartProblem, tr("Settings folder not usable"));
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
    m_prompt->ShowWarning(DialogParent(this), title, text);
}

void MainWindow::TakeOpenListEdits(bool forGood)
{
    const QList<CShortformTable*> tables = findChildren<CShortformTable*>();
    for (CShortformTable* table : tables)
        table->TakeOpenEdit(forGood);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The file and the modified flag are the save's until it ends.
    if (m_document.RefuseWhileSaving()) {
        event->ignore();
        return;
    }
    if (!m_noSaveMode) {
        TakeEditorText();
        if (!m_document.GetText().trimmed().isEmpty() && m_document.MaybeSave(QString()) < 0) {
            event->ignore();
            return;
        }
    }
    // The cell editor would commit only as the window goes, after the
    // lists were written, and could then ask.
    TakeOpenListEdits(false);
    if (!SaveSessionFilesOnClose()) {
        event->ignore();
        return;
    }
    m_mirror->close();
    m_sessionEndWritten = true;
    event->accept();
}

bool MainWindow::EndSession()
{
    TakeOpenListEdits(true);
    SSessionFileFailures failures;
    const bool allWritten = WriteSessionEnd(saveGeometry(), &failures);
    m_sessionEndWritten = true;
    m_sessionEndAllWritten = allWritten;
    // Whoever is at the window learns what is lost, not only the log.
    // Everything is written (or failed) before the box waits, for a while
    // only: a second signal or the display's end ends the program meanwhile.
    if (!failures.settings.isEmpty() && isVisible()) {
        QStringList reasons = {failures.settings};
        if (!failures.windowLayout.isEmpty())
            reasons.prepend(failures.windowLayout);
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        limit.start(kSessionEndNoticeMs);
        m_prompt->ShowWarning(this, tr("Settings not saved"),
                              tr("The settings could not be saved:\n\n%1\n\nScribant is being ended from outside "
                                 "(a logout, a shutdown or a closed terminal), so the changes of this session to "
                                 "the lists and settings are lost.")
                                  .arg(reasons.join(QStringLiteral("\n\n"))));
    }
    m_mirror->close();
    return allWritten;
}

bool MainWindow::EndSessionWithoutDisplay()
{
    if (m_sessionEndWritten)
        return m_sessionEndAllWritten;
    m_sessionEndWritten = true;
    TakeOpenListEdits(true);
    return WriteSessionEnd(m_lastGeometry, nullptr);
}

bool MainWindow::WriteSessionEnd(const QByteArray& geometry, SSessionFileFailures* failuresOut)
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
    const SSessionFileFailures failures = WriteSessionFiles(geometry);
    if (!failures.IsEmpty())
        allWritten = false;
    if (failuresOut)
        *failuresOut = failures;
    return allWritten;
}

QString MainWindow::WriteSettingsFile()
{
    // The defaults of this session would replace the user's lists once the
    // folder is back (a drive plugged in): the user was told at the start.
    if (!m_dataFolderProblem.isEmpty())
        return QString();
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
        m_prompt->ShowWarning(DialogParent(this), tr("Settings not saved"),
                              tr("The settings could not be saved.\n\n%1").arg(reason));
}

MainWindow::SSessionFileFailures MainWindow::WriteSessionFiles(const QByteArray& geometry)
{
    SSessionFileFailures failures;
    if (!m_dataFolderProblem.isEmpty()) {
        qWarning("Settings not saved: the settings folder cannot be used: %s", qUtf8Printable(m_dataFolderProblem));
        return failures;
    }
    SaveWindowState(geometry);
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
        const SSessionFileFailures failures = WriteSessionFiles(saveGeometry());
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
            m_prompt->Message(DialogParent(this), QMessageBox::Warning, title, text,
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
    else if (event->type() == QEvent::WindowStateChange) {
        RememberGeometry();
        // Looked at once the change has settled: the screen follower puts a
        // window that a new geometry took out of full screen back at once.
        QMetaObject::invokeMethod(this, [this] { FollowWindowState(); }, Qt::QueuedConnection);
    }
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    RememberGeometry();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    RememberGeometry();
}

void MainWindow::RememberGeometry()
{
    m_lastGeometry = saveGeometry();
}
