/*
 * Drives the main window end to end through Qt Test: each slot builds a real MainWindow in a
 * temporary home folder, acts on it with real key and mouse events or menu actions, and then
 * checks the editor, the side panels, the ini file and the JSON settings file that closing writes.
 * Every window gets the same CScriptedPrompt, which answers message boxes, file dialogs, name
 * prompts and other dialogs from queues filled before the action that asks, and records each call
 * for later checks. init gives each run a fresh home and a fresh prompt, and cleanup fails the run
 * if a queued answer was never used, then drops the folder. Data-driven slots pair a _data
 * function that adds rows with a body that fetches them. mirrorOnSeveralScreens reruns this same
 * executable with environment variables so that main can set up several offscreen screens for
 * mirrorChild.
 */
#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "editor/movableplaintextwidget.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "listpanes/autocorrectwidget.h"
#include "mainwindow/appearancesettingswidget.h"
#include "mainwindow/clocktext.h"
#include "mainwindow/fullscreennotice.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/nosavemode.h"
#include "mainwindow/textviewerdlg.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "platform/desktopextension.h"
#include "platform/registry.h"
#include "presets/presetgeneral.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/editor/outsidetextshapes.h"
#include "tests/importexport/readerfixture.h"
#include "tests/mainwindow/longsave.h"
#include "widgets/qtcolorpicker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

using ScribantTest::CScriptedPrompt;

namespace {

using ScribantTest::readAll;
using ScribantTest::writeBytes;

// Parses the file as JSON and returns its top-level object as a variant map; bytes that do not
// parse as a JSON object give an empty map, so later lookups give invalid values rather than
// crashing.
QVariantMap jsonFile(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object().toVariantMap();
}

// The value under section / preset / key of a settings map.
QVariant presetValue(const QVariantMap& root, const QString& section, const QString& preset, const QString& key)
{
    // Each missing level turns into an empty map, so a missing section, preset or key gives an
    // invalid QVariant; for example presetValue(root, "general", "<default>", "openingtext") reads
    // root.general["<default>"].openingtext.
    return root.value(section).toMap().value(preset).toMap().value(key);
}

using ScribantTest::child;

} // namespace

// Holds the test slots that QTest::qExec runs in declaration order, with init before and cleanup
// after each run; the private helpers build windows against the temporary data folder and the
// shared scripted prompt.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, before any window exists.
    void initTestCase();
    // Runs before each test function and before each data row of a data-driven one.
    void init();
    // Runs after each test function and each data row, even when the run failed.
    void cleanup();

    void freshStart();
    void closeWritesIniAndSettings();
    void savedWindowStateIsRestored();
    void editFrameNeedsSixEntries_data();
    void editFrameNeedsSixEntries();
    void mirrorSizesSurviveARunWithoutMirror();
    void cancelOnCloseLeavesFilesUntouched();
    void blankTextClosesWithoutQuestion();
    void saveWritesTheEditorText();
    void savedTextKeepsTheCharactersOfThePane_data();
    void savedTextKeepsTheCharactersOfThePane();
    void longSaveLeavesTheWindowAnswering();
    void openedFileIsNeverSavedOver_data();
    void openedFileIsNeverSavedOver();
    void openedTextGetsNoCapitalInsideAWord_data();
    void openedTextGetsNoCapitalInsideAWord();
    void openedTextKeepsItsFormat_data();
    void openedTextKeepsItsFormat();
    void noSaveLocale_data();
    void noSaveLocale();
    void noSaveModeEffects();
    void appearanceStyleSheets_data();
    void appearanceStyleSheets();
    void panelChangeReachesPresetAndScreen();
    void triggerAndAvoidStayExclusive_data();
    void triggerAndAvoidStayExclusive();
    void openingTextRules();
    void showOpeningTextAsksFirst();
    void overlongOpeningTextStaysInTheSettings_data();
    void overlongOpeningTextStaysInTheSettings();
    void openingTextComesInWithoutNul();
    void openingTextShapes_data();
    void openingTextShapes();
    void overlongPasteIsRefused_data();
    void overlongPasteIsRefused();
    void duplicateAndRemoveAppearance();
    void duplicateOntoExistingNameOverwritesNothing();
    void legacyFileIsTakenOverOnce_data();
    void legacyFileIsTakenOverOnce();
    void listEditInPaneReachesEditor();
    void damagedSettingsFileReportedOnce();
    void failedSettingsSaveIsReported();
    void cancelledSettingsWizardChangesNothing();
    void importedSettingsTakeEffectAtOnce();
    void listImportFromTheMenu_data();
    void listImportFromTheMenu();
    void commandRoads_data();
    void commandRoads();
    void exitOnlyThroughTheMenu_data();
    void exitOnlyThroughTheMenu();
    void commandKeysKeepTheCapital_data();
    void commandKeysKeepTheCapital();
    void fontSizeKeys_data();
    void fontSizeKeys();
    void shortformsKeyWalksTheTabs();
    void noSaveModeCommands();
    void quickAdd_data();
    void quickAdd();
    void quickAddOffersTheWords_data();
    void quickAddOffersTheWords();
    void quickAddNoBringsTheDialogBack();
    void secondScreenOnOneScreen_data();
    void secondScreenOnOneScreen();
    void mirrorOnSeveralScreens_data();
    void mirrorOnSeveralScreens();
    void mirrorChild();
    void fullscreenNoticeAndBack();
    void leavingFullScreenRemovesTheNotice_data();
    void leavingFullScreenRemovesTheNotice();
    void clockBand();

private:
    // Builds a window wired to m_prompt and shows it; the returned pointer owns it, so the window
    // is destroyed when the pointer goes out of scope at the end of a test.
    std::unique_ptr<MainWindow> makeWindow();
    // Path inside the temporary home's data folder, where the ini file and autocorrect.json live;
    // an empty name gives the folder itself, ending in a slash.
    QString dataPath(const QString& name) const { return m_home->path() + QStringLiteral("/config/.karnodex/") + name; }
    // Writes autocorrect.json into the data folder; must be called before makeWindow so the window
    // starts from these settings.
    void seedSettings(const QByteArray& json);
    // The main editor, found inside the movable pane of the window.
    static CAutoCorrectEdit* editor(MainWindow* window);
    // Types text into the window's main editor with real key events.
    static void type(MainWindow* window, const QString& text);
    // Runs the settings wizard from the menu; work does the user's part once it is open.
    static void runSettingsWizard(MainWindow* window, const std::function<void(CImportExportPresetsDialog*)>& work);

    // Replaced in init and reset in cleanup, so each run starts with an empty home and nothing
    // written by an earlier run can be read.
    std::unique_ptr<QTemporaryDir> m_home;
    // Passed by pointer to every window; tests fill its answer queues before acting and read its
    // recorded message, open, save, name and dialog calls afterwards.
    CScriptedPrompt m_prompt;
};

// Names the application once for the whole run, before any window or settings object is created.
void TestMainWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    ScribantTest::failOnConnectionWarnings();
}

void TestMainWindow::init()
{
    // Repeated for each run as well as once in initTestCase.
    ScribantTest::failOnConnectionWarnings();
    // A new temporary folder per run; the previous one was removed in cleanup.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // Must succeed before any window is made, since every window of this run reads and writes its
    // files under this home.
    QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    // A fresh prompt drops answers and recorded calls left from the previous run.
    m_prompt = CScriptedPrompt();
}

void TestMainWindow::cleanup()
{
    // Placed before the prompt check: a failing QVERIFY2 returns from cleanup at once, and the
    // registry must be cleared even then.
    CRegistry::ClearForTests();
    // Fails the run if any queued answer was left, which means an expected question was never
    // asked.
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    // Leaves the temporary home as current folder before it is deleted; legacyFileIsTakenOverOnce
    // uses relative paths, which resolve against the current folder.
    QDir::setCurrent(QDir::tempPath());
    // Deleting the QTemporaryDir removes the folder and every file the run wrote.
    m_home.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    // A null parent makes the window top-level; passing &m_prompt routes every question the window
    // asks to the scripted answers.
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    // Shows through the window's own slot rather than show(): start-up messages such as the
    // damaged-settings report appear here, as damagedSettingsFileReportedOnce checks.
    window->slot_ShowWithActivate();
    return window;
}

void TestMainWindow::seedSettings(const QByteArray& json)
{
    // The folder is made first because no window has run yet to create it; an empty name gives the
    // folder path itself.
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")), json));
}

CAutoCorrectEdit* TestMainWindow::editor(MainWindow* window)
{
    // The editor sits inside the movable pane named widgetMPW, so every test reaches it through
    // that pane.
    return child<CMovablePlaintextWidget>(window, "widgetMPW")->GetEditor();
}

void TestMainWindow::type(MainWindow* window, const QString& text)
{
    // keyClicks sends a press and release per character to the editor, so autocorrection and
    // capitals run as they would for a person typing.
    QTest::keyClicks(editor(window), text);
}

void TestMainWindow::freshStart()
{
    // With no settings file at all, the window starts from built-in defaults for every check
    // below.
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    // The editor holds the built-in opening text, which is untouched and so not modified text.
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    QCOMPARE(window->windowTitle(), QStringLiteral("Scribant"));
    // A first start with no saved geometry opens maximised.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    // Shortform and appearance frames are shown at first start; the script player frame is hidden.
    QVERIFY(child<QFrame>(window.get(), "frameShortforms")->isVisible());
    QVERIFY(child<QFrame>(window.get(), "frameAppearance")->isVisible());
    QVERIFY(!child<QFrame>(window.get(), "frameScriptplayer")->isVisible());
    QVERIFY(!window->IsNoSaveMode());
    QVERIFY(!window->GetMirror()->isVisible());
    // The appearance combo starts on the preset named <default>.
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("<default>"));
    // The untouched opening text is not modified text: closing asks nothing (an unexpected box fails the test).
    QVERIFY(window->close());
}

void TestMainWindow::closeWritesIniAndSettings()
{
    // No settings exist yet; the close below writes both the ini file and the JSON settings.
    auto window = makeWindow();
    // Closing is what writes both files, so nothing is read before it.
    QVERIFY(window->close());

    // Read after the window has closed and written the file; the booleans come back as the strings
    // true and false.
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("true"));
    QCOMPARE(ini.value(QStringLiteral("SCRIPTPLAYERVISIBLE")).toString(), QStringLiteral("false"));
    QCOMPARE(ini.value(QStringLiteral("APPEARANCEVISIBLE")).toString(), QStringLiteral("true"));
    // Geometry and positions are stored as non-empty byte arrays.
    QVERIFY(!ini.value(QStringLiteral("GEOMETRY")).toByteArray().isEmpty());
    QVERIFY(!ini.value(QStringLiteral("POSITIONS")).toByteArray().isEmpty());
    // EDITFRAME holds six splitter sizes, three for each of the pane's two splitters, as
    // editFrameNeedsSixEntries shows.
    QCOMPARE(ini.value(QStringLiteral("EDITFRAME")).toStringList().size(), 6);
    // The mirror window was never shown: no sizes of it are saved.
    QVERIFY(!ini.contains(QStringLiteral("EDITFRAMEMIRROR")));

    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    // Each of the five sections must exist, and each has a matching selection entry, e.g.
    // appearance-selection with name <default>.
    for (const char* section : {"appearance", "general", "shortform", "autocorrect", "meeting"}) {
        QVERIFY2(root.contains(QLatin1String(section)), section);
        QCOMPARE(root.value(QLatin1String(section) + QStringLiteral("-selection")).toMap().value(QStringLiteral("name")),
                 QVariant(QStringLiteral("<default>")));
    }
    // The default opening text itself is written to the settings on the first close.
    QCOMPARE(presetValue(root, QStringLiteral("general"), QStringLiteral("<default>"), QStringLiteral("openingtext")),
             QVariant(CPresetGeneral::DefaultOpeningText()));
}

void TestMainWindow::savedWindowStateIsRestored()
{
    QRect geometry;
    {
        // The first window only exists to write a geometry and close.
        auto window = makeWindow();
        // showNormal first, so setGeometry sets a normal geometry rather than resizing a maximised
        // window.
        window->showNormal();
        window->setGeometry(40, 50, 700, 500);
        // Read back rather than taken from the request, since the platform may adjust the
        // rectangle it was given.
        geometry = window->geometry();
        QVERIFY(window->close());
    }
    {
        // Edited after the first window closed and wrote the file, so these values overwrite what
        // it saved.
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("SHORTFORMSVISIBLE"), false);
        ini.setValue(QStringLiteral("SCRIPTPLAYERVISIBLE"), true);
        // A key this test only writes, checked at the end to come through the next close
        // unchanged.
        ini.setValue(QStringLiteral("recentFileList"), QStringList{QStringLiteral("/a.txt")});
    }
    // Made without makeWindow so the state before showing can be checked.
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    // A restorable geometry: shown only later, and not maximised.
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    // The window now takes the saved geometry, not the maximised state of a first start.
    window->slot_ShowWithActivate();
    QCOMPARE(window->geometry(), geometry);
    // The edited visibility values are applied on start: shortforms hidden, script player shown.
    QVERIFY(!child<QFrame>(window.get(), "frameShortforms")->isVisible());
    QVERIFY(child<QFrame>(window.get(), "frameScriptplayer")->isVisible());
    QVERIFY(window->close());
    // Opened only after the second close, so it reads the file that window wrote.
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("false"));
    QCOMPARE(ini.value(QStringLiteral("recentFileList")).toStringList(), QStringList{QStringLiteral("/a.txt")});
}

void TestMainWindow::editFrameNeedsSixEntries_data()
{
    // Entries are the strings stored under EDITFRAME in the ini file.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("applied");
    // Five entries count as no saved sizes: both splitters keep the form's even margins.
    QTest::addRow("five entries are ignored") << QStringList{"1", "500", "100", "100", "500"} << false;
    // Six entries are split three and three between the vertical and the horizontal splitter.
    QTest::addRow("six entries set both splitters") << QStringList{"1", "500", "100", "100", "500", "1"} << true;
}

void TestMainWindow::editFrameNeedsSixEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, applied);
    QVERIFY(QDir().mkpath(dataPath(QString())));
    {
        // The ini file is written before any window exists, so the window reads it at start.
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("EDITFRAME"), entries);
    }
    auto window = makeWindow();
    // The movable pane owns both splitters whose sizes are checked.
    auto* pane = child<CMovablePlaintextWidget>(window.get(), "widgetMPW");
    const QList<int> vertical = pane->GetSplitterVertical()->sizes();
    const QList<int> horizontal = pane->GetSplitterHorizontal()->sizes();
    // The form's margins are even; the saved ones are lopsided: the vertical
    // splitter takes entries 1 to 3, the horizontal one entries 4 to 6.
    QCOMPARE(vertical.at(2) > 5 * vertical.at(0), applied);
    // Worked through: applied, the vertical sizes stand in the ratio 1:500:100 and the horizontal
    // ones 100:500:1, so the third vertical size is far over five times the first and the first
    // horizontal one far over five times the third; unapplied, the even margins keep both checks
    // false.
    QCOMPARE(horizontal.at(0) > 5 * horizontal.at(2), applied);
    QVERIFY(window->close());
}

void TestMainWindow::mirrorSizesSurviveARunWithoutMirror()
{
    // Sizes for a mirror that the first run below never shows.
    const QStringList saved{"2", "300", "40", "40", "300", "2"};
    QVERIFY(QDir().mkpath(dataPath(QString())));
    {
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("EDITFRAMEMIRROR"), saved);
    }
    {
        auto window = makeWindow();
        // A run that never shows the mirror must leave EDITFRAMEMIRROR as it found it, neither
        // dropping it nor writing sizes of an unshown splitter.
        QVERIFY(window->close());
    }
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList(), saved);

    // Shown, the mirror keeps its margins and writes its own sizes.
    auto window = makeWindow();
    // Shown directly rather than by F12, which looks for a second screen.
    window->GetMirror()->show();
    // Waits until the mirror's window is exposed, so its splitters have been laid out before their
    // sizes are read.
    QVERIFY(QTest::qWaitForWindowExposed(window->GetMirror()));
    const QList<int> vertical = window->GetMirror()->GetMovableWidget()->GetSplitterVertical()->sizes();
    // The saved ratio 2:300:40 is applied: the first vertical size is positive and the third
    // larger than it.
    QVERIFY(vertical.at(0) > 0 && vertical.at(2) > vertical.at(0));
    QVERIFY(window->close());
    // The QSettings object was opened before this window wrote the file; sync rereads it from
    // disk.
    ini.sync();
    QCOMPARE(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList().size(), 6);
    // The sizes written come from the mirror as laid out at this run's window size, so they are
    // not the seeded list.
    QVERIFY(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList() != saved);
}

void TestMainWindow::cancelOnCloseLeavesFilesUntouched()
{
    {
        // A first run writes both files, giving a baseline to compare against.
        auto window = makeWindow();
        QVERIFY(window->close());
    }
    // Byte copies of both files, so any write at all, even an identical rewrite of other keys,
    // would show.
    const QByteArray ini = readAll(dataPath(QStringLiteral("Scribant.ini")));
    const QByteArray settings = readAll(dataPath(QStringLiteral("autocorrect.json")));

    auto window = makeWindow();
    // Typing at the end marks the text modified, so closing must ask the save question.
    editor(window.get())->moveCursor(QTextCursor::End);
    type(window.get(), QStringLiteral(" more"));
    // Flips a general setting, which would be written to the settings file on a real close.
    child<QCheckBox>(window.get(), "checkBoxAutoCapital")->click();

    // Cancel on the save question must leave the window open and write neither file, not even the
    // ini file that a plain close writes.
    m_prompt.answers = {QMessageBox::Cancel};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    // The question offers Yes, No and Cancel.
    QCOMPARE(m_prompt.messages.last().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(readAll(dataPath(QStringLiteral("Scribant.ini"))), ini);
    QCOMPARE(readAll(dataPath(QStringLiteral("autocorrect.json"))), settings);

    // No closes without saving the text, yet the general setting is still written: autocapital
    // flipped from its default true to false.
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("autocapital")),
             QVariant(false));
}

void TestMainWindow::blankTextClosesWithoutQuestion()
{
    auto window = makeWindow();
    // Selecting all and deleting removes the opening text before blanks are typed.
    editor(window.get())->selectAll();
    QTest::keyClick(editor(window.get()), Qt::Key_Delete);
    QTest::keyClicks(editor(window.get()), QStringLiteral("  "));
    QTest::keyClick(editor(window.get()), Qt::Key_Return);
    // Only blanks and a line break remain, so trimmed the text is empty and counts as nothing to
    // save.
    QVERIFY(editor(window.get())->toPlainText().trimmed().isEmpty());
    QVERIFY(window->close());
    // The settings file is still written on this close without a question.
    QVERIFY(QFile::exists(dataPath(QStringLiteral("autocorrect.json"))));
}

void TestMainWindow::saveWritesTheEditorText()
{
    auto window = makeWindow();
    // Clears the opening text so the file below holds only the typed words.
    editor(window.get())->selectAll();
    QTest::keyClick(editor(window.get()), Qt::Key_Delete);
    type(window.get(), QStringLiteral("spoken words"));
    // The save dialog is answered with a path under the home's cwd folder and the text filter.
    const QString path = m_home->path() + QStringLiteral("/cwd/talk.txt");
    m_prompt.saveAnswers = {{path, QStringLiteral("Text files (*.txt)")}};
    child<QAction>(window.get(), "action_Save")->trigger();
    // Written as UTF-8 with no line end added after the last word.
    QCOMPARE(readAll(path), QByteArray("spoken words"));
    // After a save the title is the file name, a separator and the application name, with no
    // leading star.
    QCOMPARE(window->windowTitle(), QStringLiteral("talk.txt ") + QChar(0x2014) + QStringLiteral(" Scribant"));

    // Typing on marks the text modified once; later keys leave the title alone.
    QSignalSpy titles(window.get(), &QWidget::windowTitleChanged);
    // Nine characters typed after the save.
    type(window.get(), QStringLiteral(" and more"));
    // Exactly one title change across nine keys: the star appears with the first key and the rest
    // leave the title alone.
    QCOMPARE(titles.size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("*talk.txt ") + QChar(0x2014) + QStringLiteral(" Scribant"));
    // The second save writes to the same file without asking: saveAnswers is not refilled and
    // saveCalls is not consulted again.
    child<QAction>(window.get(), "action_Save")->trigger();
    QCOMPARE(readAll(path), QByteArray("spoken words and more"));
    // Saved: closing asks nothing.
    QVERIFY(window->close());
}

// What a list puts into the pane is what is saved: its no-break spaces
// ("z. B." with U+00A0, "5 %" with U+202F) stay in the text and in the
// OpenDocument file, and a paragraph break becomes a line feed.
void TestMainWindow::savedTextKeepsTheCharactersOfThePane_data()
{
    // Each row names the file and the filter the save dialog returns with it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addRow("text") << "talk.txt" << "Text files (*.txt)";
    // The OpenDocument row checks the text inside the archive's content.xml.
    QTest::addRow("OpenDocument text") << "talk.odt" << "Open Office Document files (*.odt)";
}

void TestMainWindow::savedTextKeepsTheCharactersOfThePane()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    // An empty opening text and two shortforms whose long forms hold no-break characters.
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}},
                     "shortform": {"<default>": {"shortforms": {"zb": "z.\u00a0B.", "pz": "5\u202f%"}}}})");
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    // Worked through: 'see zb here' expands zb at the blank and capitalises the first word, giving
    // first below.
    type(window.get(), QStringLiteral("see zb here"));
    // Return starts a second paragraph, whose first word gets a capital again, giving second
    // below.
    QTest::keyClick(edit, Qt::Key_Return);
    type(window.get(), QStringLiteral("and pz more"));
    const QString first = QStringLiteral(u"See z.\u00a0B. here");
    const QString second = QStringLiteral(u"And 5\u202f% more");

    const QString path = m_home->path() + QStringLiteral("/cwd/") + name;
    m_prompt.saveAnswers = {{path, filter}};
    // Ctrl+S on a text with no file must ask for a name exactly once.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_prompt.saveCalls.size(), 1);
    if (name.endsWith(QLatin1String(".txt"))) {
        // The paragraph break is written as a single line feed, and the no-break characters as
        // their UTF-8 bytes.
        QCOMPARE(readAll(path), (first + QLatin1Char('\n') + second).toUtf8());
    } else {
        // An .odt file is a zip archive; unzip -p prints content.xml to standard output, which
        // must hold both lines with their no-break characters.
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
        // Up to a minute for the external tool, failing rather than hanging if it never ends.
        QVERIFY(unzip.waitForFinished(60000));
        const QString content = QString::fromUtf8(unzip.readAllStandardOutput());
        QVERIFY2(content.contains(first), qPrintable(content));
        QVERIFY2(content.contains(second), qPrintable(content));
    }
    QVERIFY(window->close());
}

// Saving a day's transcript as PDF takes seconds: meanwhile the window
// keeps the keyboard (the progress shows inside it, no window of its own
// opens) and takes keys into the pane, and closing it or a second Ctrl+S is
// refused with a box. The file gets the text as it was when the save began,
// and the text typed meanwhile stays modified, so that closing then asks
// about it.
void TestMainWindow::longSaveLeavesTheWindowAnswering()
{
    auto window = makeWindow();
    // Waits for activation so that the keys typed mid-save go to this window's focus.
    QTRY_VERIFY(window->isActiveWindow());
    // Shows the progress at once, whatever this machine's speed.
    window->SetSaveProgressDelay(0);
    CAutoCorrectEdit* edit = editor(window.get());
    // A full day's transcript, large enough that the PDF save lasts while keys arrive.
    const QString day = ScribantTest::dayTranscript();
    edit->setPlainText(day);
    // The cursor goes to the end, so the keys typed mid-save land after the day's text.
    edit->moveCursor(QTextCursor::End);
    const QString path = m_home->path() + QStringLiteral("/cwd/day.pdf");
    m_prompt.saveAnswers = {{path, QStringLiteral("Portable Document Format files (*.pdf)")}};
    // Two Ok answers, one for each refusal box: the close attempt and the second Ctrl+S during the
    // save.
    m_prompt.answers = {QMessageBox::Ok, QMessageBox::Ok};
    // Its onFirstShow runs while the save is still going, so the keys and the close attempt below
    // happen mid-save.
    ScribantTest::CSaveProgressWatcher watcher;
    // Starts true so that a close attempt that never ran would fail the check below.
    bool closed = true;
    // Filled from the focus window mid-save; it must turn out to be the main window, not a window
    // of the progress.
    QWindow* keyboardDuringTheSave = nullptr;
    watcher.onFirstShow = [&] {
        // Typed where the keyboard is, as a person types.
        keyboardDuringTheSave = QGuiApplication::focusWindow();
        for (const QChar c : QStringLiteral(" typed on"))
            QTest::keyClick(keyboardDuringTheSave, c.toLatin1());
        // The close result is kept and checked after the save returns.
        closed = window->close();
        // The second Ctrl+S mid-save must be refused with the same box as the close.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    };
    // Returns only after the save is done; onFirstShow runs inside it.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);

    // The progress appeared once, and no window of its own was listed while it was shown.
    QCOMPARE(watcher.shows, 1);
    QVERIFY2(watcher.windowsShown.isEmpty(), qPrintable(watcher.windowsShown.join(QLatin1Char(' '))));
    QVERIFY(!watcher.sights.isEmpty());
    // Every sight of the progress lies inside the main window and is no window itself.
    for (const auto& sight : watcher.sights) {
        QCOMPARE(sight.window, window.get());
        QVERIFY(!sight.isWindow);
    }
    // The keys typed mid-save went to the main window's own window handle.
    QCOMPARE(keyboardDuringTheSave, window->windowHandle());
    QVERIFY(!closed);
    QVERIFY(window->isVisible());
    // The second Ctrl+S did not open another save dialog.
    QCOMPARE(m_prompt.saveCalls.size(), 1);
    // Both refusals show the same text naming the file, with the window as parent.
    QCOMPARE(m_prompt.messages.size(), 2);
    for (const auto& box : m_prompt.messages) {
        QCOMPARE(box.text, "The text is still being saved to \"" + path + "\".\nTry again when the save is done.");
        QCOMPARE(box.parent, window.get());
    }
    // The keys typed mid-save reached the pane, after the day's text.
    QCOMPARE(PaneText(*edit->document()), day + QStringLiteral(" typed on"));
    // Still starred: the text typed mid-save is modified relative to what was saved.
    QCOMPARE(window->windowTitle(), QStringLiteral("*day.pdf ") + QChar(0x2014) + QStringLiteral(" Scribant"));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    // The PDF holds the text as it stood when the save began, without ' typed on'; simplified
    // evens out the layout's line breaks and blanks.
    QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified(), day.simplified());

    // Closing now asks the unsaved-work question, answered No.
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(m_prompt.messages.last().text, QStringLiteral("Your work has not been saved!\n\nDo you want to save the changes?"));
}

// A file that could not be read as it is never gets the editor's text
// written over it: an OpenDocument file (not text) is refused and the
// editor keeps its text, which has no file; a text in another encoding
// than UTF-8, with one odd byte or many, opens with a warning. Typing and
// Ctrl+S then ask for a name.
void TestMainWindow::openedFileIsNeverSavedOver_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: OpenDocument text written by Scribant
    QTest::addColumn<QString>("text"); // in the editor once opened; empty: refused
    QTest::addColumn<QString>("suggested"); // in the save dialog; empty: no file, so no name
    // No bytes in the row: the test writes the .odt itself, so the refused file is a real one.
    QTest::addRow("OpenDocument text written by Scribant") << "minutes.odt" << QByteArray() << "" << "";
    // One byte not valid as UTF-8 opens as the replacement character, with a warning; the save
    // dialog then suggests the name with _1 added.
    QTest::addRow("text with a byte that is not UTF-8")
        << "notes.txt" << QByteArray("caf\xe9 au lait") << QStringLiteral("caf\uFFFD au lait") << "notes_1.txt";
    // toLatin1 gives one byte per accented letter, none valid as UTF-8 here, so each becomes a
    // replacement character over six lines.
    QTest::addRow("Swedish text in Windows-1252")
        << "ord.txt" << QStringLiteral(u"f\u00f6r\u00e4ldrar p\u00e5 \u00f6n\n").repeated(6).toLatin1()
        << QStringLiteral(u"f\uFFFDr\uFFFDldrar p\uFFFD \uFFFDn\n").repeated(6) << "ord_1.txt";
    // The text pane would make a paragraph break of it, saved as a line end.
    QTest::addRow("a character the text pane cannot hold")
        << "zeilen.txt" << QByteArray("erste Zeile\xef\xb7\x90zweite Zeile\n")
        << QStringLiteral("erste Zeile\uFFFDzweite Zeile\n") << "zeilen_1.txt";
}

void TestMainWindow::openedFileIsNeverSavedOver()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, suggested);
    // Rows with empty text are the refused file: the editor keeps its prior text.
    const bool opens = !text.isEmpty();
    const QString folder = m_home->path() + QStringLiteral("/cwd");
    const QString path = folder + QLatin1Char('/') + name;
    // Writes the OpenDocument row with the program's own writer, then reads back its bytes so the
    // final check can compare them.
    if (bytes.isEmpty()) {
        QString error;
        QVERIFY2(CUtf8DocLoadSaveMechanism::WriteOdt(path, QStringLiteral("The minutes of the day"), &error),
                 qPrintable(error));
        bytes = readAll(path);
    } else {
        QVERIFY(writeBytes(path, bytes));
    }
    auto window = makeWindow();
    // Waits for activation so Ctrl+O reaches the editor.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());
    // Kept for the refused row, which must leave the editor as it was.
    const QString before = edit->toPlainText();

    m_prompt.openAnswers = {path};
    // One Ok answers either the refusal box or the encoding warning; every row shows exactly one
    // box.
    m_prompt.answers = {QMessageBox::Ok}; // the refusal or the warning
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_prompt.openCalls.size(), 1);
    QCOMPARE(m_prompt.messages.size(), 1);
    // Opened rows hold the decoded text; the refused row keeps the opening text.
    QCOMPARE(edit->toPlainText(), opens ? text : before);

    // Typing marks the text modified, so Ctrl+S must ask for a name rather than write to the
    // opened file.
    type(window.get(), QStringLiteral("x"));
    m_prompt.saveAnswers = {{QString(), QString()}}; // the dialog is closed without a name
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    // Exactly one save dialog, even for a file that was opened.
    QCOMPARE(m_prompt.saveCalls.size(), 1);
    // Without a file the dialog starts in the documents folder, or the home
    // folder when there is none.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(start).exists())
        start = QDir::homePath();
    // Opened rows suggest name_1 in the file's own folder; the refused row has no file, so the
    // dialog starts in the documents or home folder with an empty name, leaving the folder and a
    // slash.
    QCOMPARE(m_prompt.saveCalls.first().path, (opens ? folder : start) + QLatin1Char('/') + suggested);
    // The file on disk is byte for byte what was written at the start, whatever the row.
    QCOMPARE(readAll(path), bytes);
}

void TestMainWindow::openedTextGetsNoCapitalInsideAWord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // File > Open puts the cursor at the end of the text.
    QTest::addRow("no line end") << QByteArray("the witness said") << "the witness saidzz more";
    // An empty file leaves the cursor at a text start, so the first letter gets the capital.
    QTest::addRow("an empty file") << QByteArray() << "Zz more";
    // After a line end the cursor stands at a line start, which gets the capital.
    QTest::addRow("a line end") << QByteArray("the witness said\n") << "the witness said\nZz more";
}

// The capital at the start of a text opened with File > Open (the capitals
// are on by default) is due only where the cursor stands at a line start.
void TestMainWindow::openedTextGetsNoCapitalInsideAWord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_home->path() + QStringLiteral("/cwd/said.txt");
    // Written before the window starts; the open dialog is answered with this path.
    QVERIFY(writeBytes(path, bytes));
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());
    // Focus on the editor so that Ctrl+O below reaches it.
    edit->setFocus();
    // Leaves the cursor after a sentence end, where the next letter would get a capital, and makes
    // the text modified so opening asks first.
    type(window.get(), QStringLiteral("before. "));

    m_prompt.openAnswers = {path};
    m_prompt.answers = {QMessageBox::No}; // the typed text is not saved
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    // One open dialog was answered.
    QCOMPARE(m_prompt.openCalls.size(), 1);
    // The file replaces the typed text exactly, and the cursor stands at its end.
    QCOMPARE(edit->toPlainText(), QString::fromUtf8(bytes));
    type(window.get(), QStringLiteral("zz more"));
    // Whether 'zz' got a capital depends only on where the opened file left the cursor.
    QCOMPARE(edit->toPlainText(), text);
}

// A text file is saved as text whatever its name: Ctrl+S after File > Open
// writes it as it was read, with its exact blanks, and it opens again.
void TestMainWindow::openedTextKeepsItsFormat_data()
{
    QTest::addColumn<QString>("name");
    // Names whose extension suggests another format, while the content is plain UTF-8 text.
    QTest::addRow("text named .pdf") << "notes.pdf";
    QTest::addRow("text named .odt") << "memo.odt";
    // An upper-case extension is checked too.
    QTest::addRow("text named .PDF") << "NOTES.PDF";
}

void TestMainWindow::openedTextKeepsItsFormat()
{
    QFETCH(QString, name);
    const QString path = m_home->path() + QStringLiteral("/cwd/") + name;
    // Leading, doubled and trailing blanks, a tab and an empty line: all must come back unchanged.
    const QString text = QStringLiteral("  two  blanks\tand a tab \n\nlast line   ");
    // Written as UTF-8, the encoding the editor reads without a warning.
    QVERIFY(writeBytes(path, text.toUtf8()));
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());

    m_prompt.openAnswers = {path};
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    // Opening keeps every blank and the tab as they are in the file.
    QCOMPARE(edit->toPlainText(), text);
    // "last line   |"
    type(window.get(), QStringLiteral("7"));
    // Ctrl+S on an opened text file writes to it directly: no dialog and no box.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(m_prompt.saveCalls.isEmpty());
    QVERIFY(m_prompt.messages.isEmpty());
    // The file gets its text back with the 7 appended at the end.
    QCOMPARE(readAll(path), (text + QStringLiteral("7")).toUtf8());
    // Only the one file is in the folder: no copy under another name or extension was made.
    QCOMPARE(QDir(m_home->path() + QStringLiteral("/cwd")).entryList(QDir::Files), QStringList({name}));

    // It opens again, as text.
    m_prompt.openAnswers = {path};
    // Reopening reads the saved file back as text, with the appended 7.
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), text + QStringLiteral("7"));
    QVERIFY(window->close());
}

void TestMainWindow::noSaveLocale_data()
{
    // By these rows, a Danish, Finnish or Swedish language, or the Denmark, Finland or Sweden
    // territory, puts the window in no-save mode.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("noSave");
    QTest::addRow("Danish in Denmark") << QLocale(QLocale::Danish, QLocale::Denmark) << true;
    QTest::addRow("Finnish in Finland") << QLocale(QLocale::Finnish, QLocale::Finland) << true;
    QTest::addRow("Swedish in Sweden") << QLocale(QLocale::Swedish, QLocale::Sweden) << true;
    QTest::addRow("Swedish in Finland") << QLocale(QLocale::Swedish, QLocale::Finland) << true;
    // Territory alone is enough: English spoken in Denmark counts.
    QTest::addRow("English in Denmark") << QLocale(QLocale::English, QLocale::Denmark) << true;
    // A locale built from the language only.
    QTest::addRow("Finnish language alone") << QLocale(QLocale::Finnish) << true;
    // Neighbouring languages outside the rule give false.
    QTest::addRow("Norwegian") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << false;
    QTest::addRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << false;
    QTest::addRow("German in Germany") << QLocale(QLocale::German, QLocale::Germany) << false;
    // The C locale gives false.
    QTest::addRow("C locale") << QLocale::c() << false;
}

void TestMainWindow::noSaveLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, noSave);
    // The rule is a free function, checked without any window.
    QCOMPARE(IsNoSaveLocale(locale), noSave);
}

void TestMainWindow::noSaveModeEffects()
{
    // Set before the window exists, so the window sees this locale when it is made.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    auto window = makeWindow();
    // The window reports the mode right after construction.
    QVERIFY(window->IsNoSaveMode());
    // Both save actions are hidden, and the editor offers no context menu.
    QVERIFY(!child<QAction>(window.get(), "action_Save")->isVisible());
    QVERIFY(!child<QAction>(window.get(), "actionSave_as")->isVisible());
    QCOMPARE(editor(window.get())->contextMenuPolicy(), Qt::NoContextMenu);
    // Both website labels are hidden.
    QVERIFY(!child<QLabel>(window.get(), "labelWebsite")->isVisible());
    QVERIFY(!child<QLabel>(window.get(), "labelWebsiteTop")->isVisible());

    // A label click elsewhere still keeps them hidden.
    window->slot_WeblabelPositionChanged(true);
    // Calling the label-position slot directly must not bring labelWebsiteTop back.
    QVERIFY(!child<QLabel>(window.get(), "labelWebsiteTop")->isVisible());

    type(window.get(), QStringLiteral(" typed"));
    // Neither the save commands nor closing ask anything (an unexpected box or dialog fails the test).
    child<QAction>(window.get(), "action_Save")->trigger();
    // Triggered although hidden: the actions still exist, and in this mode they must open no
    // dialog.
    child<QAction>(window.get(), "actionSave_as")->trigger();
    QVERIFY(window->close());
    // Closing still writes the ini file in this mode.
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Scribant.ini"))));
}

void TestMainWindow::appearanceStyleSheets_data()
{
    // Each row is the inside of an appearance preset, spliced into the settings JSON.
    QTest::addColumn<QByteArray>("preset");
    QTest::addColumn<QString>("editorSheet");
    QTest::addColumn<QString>("paneSheet");
    QTest::addColumn<bool>("scrollBarOff");
    QTest::addColumn<int>("borderTimeout");

    // Explicit values: bold adds 'bold' to the font, no-scroll turns the scroll bar off, and
    // no-border gives the edit frame a 5000 auto-hide timeout.
    QTest::addRow("colours, bold, hidden scroll bar, hiding border")
        << QByteArray(R"("color": "#112233", "bgcolor": "#445566", "fontsize": 30, "bold": true, "no-scroll": true, "no-border": true)")
        << QStringLiteral("QPlainTextEdit{color: #112233;background: #445566;font: 30pt bold 'Arial';}")
        << QStringLiteral("QWidget{background: #445566;}") << true << 5000;
    // Colour names are written into the sheet as #rrggbb; with no-scroll and no-border false the
    // scroll bar stays and the timeout is 0.
    QTest::addRow("named colours come out as their numbers")
        << QByteArray(R"("color": "white", "bgcolor": "navy", "fontsize": 12, "bold": false, "no-scroll": false, "no-border": false)")
        << QStringLiteral("QPlainTextEdit{color: #ffffff;background: #000080;font: 12pt 'Arial';}")
        << QStringLiteral("QWidget{background: #000080;}") << false << 0;
    // Rows without no-scroll or no-border get the scroll bar off and the 5000 timeout, so those
    // are the defaults for missing keys; the size is brought down to 200, the top of the range.
    QTest::addRow("a huge size is applied as 200")
        << QByteArray(R"("color": "#000000", "bgcolor": "#ffffff", "fontsize": 99999999999)")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 200pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
    // Brought up to 10, the bottom of the same range.
    QTest::addRow("a tiny size is applied as 10")
        << QByteArray(R"("color": "#000000", "bgcolor": "#ffffff", "fontsize": 2)")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 10pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
    // A colour value that is no colour never reaches the sheet: the text colour comes out as
    // #000000.
    QTest::addRow("style text in a colour never reaches the sheet")
        << QByteArray(R"x("color": "red;} QWidget{background: url(/etc/passwd)", "bgcolor": "#ffffff", "fontsize": 20)x")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 20pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
}

void TestMainWindow::appearanceStyleSheets()
{
    QFETCH(QByteArray, preset);
    QFETCH(QString, editorSheet);
    QFETCH(QString, paneSheet);
    QFETCH(bool, scrollBarOff);
    QFETCH(int, borderTimeout);

    // The row's values go into a preset named stage, chosen by appearance-selection; the twin_
    // keys hold the second screen's values, which reach the mirror.
    seedSettings(R"({"appearance": {"<default>": {}, "stage": {)" + preset + R"(, "twin_color": "#010203", "twin_bgcolor": "#040506", "twin_fontsize": 40, "twin_bold": true, "twin_no-border": false}},
                     "appearance-selection": {"name": "stage"}})");
    auto window = makeWindow();
    // The editor's sheet carries colour, background and font.
    QCOMPARE(editor(window.get())->styleSheet(), editorSheet);
    // The movable pane's sheet carries the background only.
    QCOMPARE(child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->styleSheet(), paneSheet);
    QCOMPARE(editor(window.get())->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff, scrollBarOff);
    // no-border decides whether the edit frame hides by itself.
    QCOMPARE(child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditFrame()->GetAutoHideTimeout(),
             borderTimeout);

    // The mirror takes the twin_ values: colours, size 40 and bold, and twin_no-border false gives
    // timeout 0.
    CTextviewerDlg* mirror = window->GetMirror();
    QCOMPARE(mirror->GetEditor()->styleSheet(),
             QStringLiteral("QPlainTextEdit{color: #010203;background: #040506;font: 40pt bold 'Arial';}"));
    QCOMPARE(mirror->GetMovableWidget()->styleSheet(), QStringLiteral("QWidget{background: #040506;}"));
    QCOMPARE(mirror->GetEditFrame()->GetAutoHideTimeout(), 0);
    // The combo shows the preset chosen by appearance-selection.
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("stage"));
    QVERIFY(window->close());
}

void TestMainWindow::panelChangeReachesPresetAndScreen()
{
    auto window = makeWindow();
    // One panel for the main editor, one for the second screen.
    auto* main = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain");
    auto* second = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsSecondscreen");
    // The second-screen panel keeps its scroll bar box hidden.
    QVERIFY(!second->GetHideScrollbarCheckBox()->isVisibleTo(second));

    // Panel changes apply at once: the main editor gets 44pt bold and the mirror's editor the new
    // text colour, before any close.
    main->GetFontSizeSpinBox()->setValue(44);
    main->GetBoldCheckBox()->click();
    second->GetTextColorPicker()->setCurrentColor(QColor(QStringLiteral("#abcdef")));
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: 44pt bold 'Arial'")));
    QVERIFY(window->GetMirror()->GetEditor()->styleSheet().contains(QStringLiteral("color: #abcdef;")));
    QVERIFY(window->close());

    // After closing, the <default> appearance preset holds the panel values, with the second
    // screen's colour under twin_color.
    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("fontsize")).toInt(), 44);
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("bold")), QVariant(true));
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("twin_color")).toString(),
             QStringLiteral("#abcdef"));
}

void TestMainWindow::triggerAndAvoidStayExclusive_data()
{
    QTest::addColumn<bool>("startCtrlSpace");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("ctrlSpaceTriggers");

    // For each starting trigger, a click on each of four buttons: forcing Tab or avoiding
    // Ctrl+Space makes Tab the trigger, forcing Ctrl+Space or avoiding Tab makes Ctrl+Space the
    // trigger; eight rows in all.
    for (bool start : {true, false}) {
        const char* from = start ? "from Ctrl+Space triggering" : "from Tab triggering";
        QTest::addRow("%s, trigger Tab", from) << start << QStringLiteral("radioButtonAutocorrectForceTab") << false;
        QTest::addRow("%s, avoid Ctrl+Space", from) << start << QStringLiteral("radioButtonAutocorrectAvoidCtrlSpace") << false;
        QTest::addRow("%s, trigger Ctrl+Space", from) << start << QStringLiteral("radioButtonAutocorrectForceCtrlSpace") << true;
        QTest::addRow("%s, avoid Tab", from) << start << QStringLiteral("radioButtonAutocorrectAvoidTab") << true;
    }
}

void TestMainWindow::triggerAndAvoidStayExclusive()
{
    QFETCH(bool, startCtrlSpace);
    QFETCH(QString, clicked);
    QFETCH(bool, ctrlSpaceTriggers);

    // ac_forcectrlspace sets the starting trigger, and the shortform ts -> test gives something to
    // expand.
    seedSettings(QByteArray(R"({"general": {"<default>": {"ac_forcectrlspace": )") + (startCtrlSpace ? "true" : "false")
                 + R"(, "openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"ts": "test"}}}})");
    auto window = makeWindow();
    // The start matches the seeded setting.
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceCtrlSpace")->isChecked(), startCtrlSpace);

    // findChild with the row's name; the click goes through the real button.
    QTest::mouseClick(window->findChild<QRadioButton*>(clicked), Qt::LeftButton);
    // The four buttons move as two linked pairs: force Ctrl+Space with avoid Tab, force Tab with
    // avoid Ctrl+Space.
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceCtrlSpace")->isChecked(), ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectAvoidTab")->isChecked(), ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceTab")->isChecked(), !ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectAvoidCtrlSpace")->isChecked(), !ctrlSpaceTriggers);

    // The editor follows: the trigger key expands at once, the avoid key keeps the next word end from expanding.
    CAutoCorrectEdit* edit = editor(window.get());
    // The avoid key is always the other one of Tab and Ctrl+Space.
    const Qt::Key triggerKey = ctrlSpaceTriggers ? Qt::Key_Space : Qt::Key_Tab;
    const Qt::KeyboardModifiers triggerModifiers = ctrlSpaceTriggers ? Qt::ControlModifier : Qt::NoModifier;
    const Qt::Key avoidKey = ctrlSpaceTriggers ? Qt::Key_Tab : Qt::Key_Space;
    const Qt::KeyboardModifiers avoidModifiers = ctrlSpaceTriggers ? Qt::NoModifier : Qt::ControlModifier;
    // Worked through: 'ts' and the trigger key expand at once to 'Test', capitalised at the text
    // start; ' ts', the avoid key and a blank leave 'ts' as it is, so the text is 'Test ts '.
    QTest::keyClicks(edit, QStringLiteral("ts"));
    QTest::keyClick(edit, triggerKey, triggerModifiers);
    QTest::keyClicks(edit, QStringLiteral(" ts"));
    QTest::keyClick(edit, avoidKey, avoidModifiers);
    QTest::keyClicks(edit, QStringLiteral(" "));
    QCOMPARE(edit->toPlainText(), QStringLiteral("Test ts "));

    // Typing made the text modified, so closing asks; No skips saving the text, but the new
    // trigger setting is still written.
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("ac_forcectrlspace")),
             QVariant(ctrlSpaceTriggers));
}

void TestMainWindow::openingTextRules()
{
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    // The opening-text box of the general settings.
    auto* openingBox = child<QPlainTextEdit>(window.get(), "plainTextEditOpeningText");
    auto* capitals = child<QCheckBox>(window.get(), "checkBoxAutoCapital");

    // Editing the box alone changes nothing on screen.
    openingBox->setPlainText(QStringLiteral("Welcome"));
    // Editing the box alone leaves the default opening text in the editor.
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    // A general change puts the edited text in while the opening text is untouched, still not modified.
    capitals->click();
    // The editor still held the untouched opening text, so the general change puts the box's new
    // text in.
    QCOMPARE(edit->toPlainText(), QStringLiteral("Welcome"));

    // One typed character ends the opening-text state.
    type(window.get(), QStringLiteral("!"));
    // Typed with a no-break space, which the box keeps.
    openingBox->clear();
    // Typed with real keys into the box, so the no-break character goes through the box's own
    // input handling.
    QTest::keyClicks(openingBox, QStringLiteral(u"Hello\u00a0again"));
    // Another general change, but the editor's text has been typed into, so it keeps 'Welcome!'.
    capitals->click();
    QCOMPARE(edit->toPlainText(), QStringLiteral("Welcome!"));

    // An empty editor gets the opening text again, as unmodified text.
    edit->selectAll();
    // Empties the editor, so the next general change may put the opening text in again.
    QTest::keyClick(edit, Qt::Key_Delete);
    // With the editor empty, the general change brings in the box's text.
    capitals->click();
    QCOMPARE(PaneText(*edit->document()), QStringLiteral(u"Hello\u00a0again"));
    QVERIFY(window->close());
    // The edited opening text, no-break character included, is what the settings file keeps.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("openingtext")),
             QVariant(QStringLiteral(u"Hello\u00a0again")));
}

void TestMainWindow::showOpeningTextAsksFirst()
{
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    // The Show now button of the opening text.
    auto* show = child<QPushButton>(window.get(), "pushButtonShowOpeningText");
    edit->moveCursor(QTextCursor::End);
    type(window.get(), QStringLiteral(" mine"));
    // Typed text the questions below must protect.
    const QString typed = edit->toPlainText();

    // No to the first question keeps the typed text; that question defaults to No.
    m_prompt.answers = {QMessageBox::No};
    show->click();
    QCOMPARE(m_prompt.messages.last().defaultButton, QMessageBox::No);
    QCOMPARE(edit->toPlainText(), typed);

    // Yes to the overwrite warning, No to the unsaved-work question: the text stays.
    m_prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    // Two questions in a row; No to the second one keeps the typed text.
    show->click();
    QCOMPARE(edit->toPlainText(), typed);

    // Yes to both replaces the typed text with the default opening text.
    m_prompt.answers = {QMessageBox::Yes, QMessageBox::Yes};
    show->click();
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    // The close asks nothing, as no answer is queued and cleanup requires every answer to be used.
    QVERIFY(window->close());
}

// An opening text over a bound for outside text is kept in the settings
// file as it is, but goes neither into the text nor into its box; start-up
// says so once, naming the bound, and so does "Show now".
void TestMainWindow::overlongOpeningTextStaysInTheSettings_data()
{
    // Each row gives a text and the bound it must trip.
    QTest::addColumn<QString>("opening");
    QTest::addColumn<EOutsideTextBound>("bound");
    // One character over kMaxOutsideTextChars trips the length bound.
    QTest::addRow("longer than the bound")
        << QString(kMaxOutsideTextChars + 1, QLatin1Char('o')) << EOutsideTextBound::kLength;
    // A mixed-shape text of the given length stays within the length but trips the slow-paragraph
    // bound.
    QTest::addRow("a paragraph too slow to show")
        << OutsideTextShapes::MakeText(OutsideTextShapes::EShape::kMixed, 65535) << EOutsideTextBound::kSlowParagraph;
}

void TestMainWindow::overlongOpeningTextStaysInTheSettings()
{
    QFETCH(QString, opening);
    QFETCH(EOutsideTextBound, bound);
    // Built with QJsonDocument so the long text is written out as valid JSON.
    const QJsonObject preset{{QStringLiteral("openingtext"), opening}};
    const QJsonObject general{{QStringLiteral("<default>"), preset}};
    seedSettings(QJsonDocument(QJsonObject{{QStringLiteral("general"), general}}).toJson());
    // Queued before the window is made, since makeWindow shows it and the box comes up on showing.
    m_prompt.answers = {QMessageBox::Ok};
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    auto* openingBox = child<QPlainTextEdit>(window.get(), "plainTextEditOpeningText");
    // Start-up warned exactly once.
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Opening text too long"));
    // The text names the bound that was tripped.
    QVERIFY2(m_prompt.messages.last().text.contains(OutsideTextBoundMessage(bound)),
             qPrintable(m_prompt.messages.last().text));
    // Neither the editor nor the box takes the text.
    QVERIFY(edit->toPlainText().isEmpty());
    QVERIFY(openingBox->toPlainText().isEmpty());
    // The box's placeholder repeats the message, so the empty box still explains itself.
    QCOMPARE(openingBox->placeholderText(), m_prompt.messages.last().text);

    // A general change tries again without another box; "Show now" says it again.
    child<QCheckBox>(window.get(), "checkBoxAutoCapital")->click();
    // The general change tries again silently and still leaves the editor empty.
    QVERIFY(edit->toPlainText().isEmpty());
    m_prompt.answers = {QMessageBox::Ok};
    // Show now warns again with the same title.
    child<QPushButton>(window.get(), "pushButtonShowOpeningText")->click();
    QCOMPARE(m_prompt.messages.size(), 2);
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Opening text too long"));
    QVERIFY(edit->toPlainText().isEmpty());

    QVERIFY(window->close());
    // The settings file keeps the full text unchanged.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("openingtext"))
                 .toString(),
             opening);
}

// An opening text with NUL characters (a settings file can hold them) goes
// into the text and its box without them: saved text never holds a NUL.
void TestMainWindow::openingTextComesInWithoutNul()
{
    // JSON escapes put NUL characters into the opening text.
    seedSettings(QByteArrayLiteral(R"({"general": {"<default>": {"openingtext": "Good\u0000 morning\u0000"}}})"));
    auto window = makeWindow();
    // Both the editor and the box get the text without its NUL characters.
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Good morning"));
    QCOMPARE(child<QPlainTextEdit>(window.get(), "plainTextEditOpeningText")->toPlainText(),
             QStringLiteral("Good morning"));
    // Show now asks first; Yes, and the same text without NUL goes in again.
    m_prompt.answers = {QMessageBox::Yes};
    child<QPushButton>(window.get(), "pushButtonShowOpeningText")->click();
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Good morning"));
    QVERIFY(window->close());
}

// The shapes that held the window up, as the opening text in the settings:
// far over the budget of a paragraph, each stays in the settings with the
// start's warning, in the text pane at its default width and in a wide one
// (three times as wide, without the lists and the looks beside it); far
// within it, the text pane starts with it and the next key goes in after it.
void TestMainWindow::openingTextShapes_data()
{
    using namespace OutsideTextShapes;
    // wide: both side frames hidden, so the text pane is about three times its default width.
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("goesIn");

    for (const bool wide : {false, true}) {
        const char* const width = wide ? "wide" : "default";
        // kCostlyShapes pairs each shape with the name used in its rows.
        for (const auto& [shape, name] : kCostlyShapes) {
            // Wide: three times the default width.
            const int lineWidth = wide ? 3 * kDefaultLineWidth + 1 : kDefaultLineWidth;
            // Far over the budget at that line width: refused with the start-up warning.
            QTest::addRow("%s, %s, over", width, name)
                << wide << MakeText(shape, FarOverTheBudget(shape, lineWidth)) << false;
            // Far within the budget: goes in with no box.
            QTest::addRow("%s, %s, within", width, name) << wide << MakeText(shape, FarWithinTheBudget(shape)) << true;
        }
        // A long text of numbers, 40000 characters, goes in at both widths.
        QTest::addRow("%s, numbers", width) << wide << MakeText(EShape::kNumbers, 40000) << true;
    }
}

void TestMainWindow::openingTextShapes()
{
    QFETCH(bool, wide);
    QFETCH(QString, opening);
    QFETCH(bool, goesIn);
    const QJsonObject preset{{QStringLiteral("openingtext"), opening}};
    const QJsonObject general{{QStringLiteral("<default>"), preset}};
    seedSettings(QJsonDocument(QJsonObject{{QStringLiteral("general"), general}}).toJson());
    // Hiding both side frames leaves the text pane the whole window width.
    if (wide) {
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("SHORTFORMSVISIBLE"), false);
        ini.setValue(QStringLiteral("APPEARANCEVISIBLE"), false);
    }
    // Only the refused rows show a box at start-up.
    if (!goesIn)
        m_prompt.answers = {QMessageBox::Ok};
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    // The line width the budget is measured at, read back from the editor.
    const qreal lineWidth = edit->OutsideTextPlace().lineWidth;
    // Confirms the row ran at the width it meant: over three default widths less a margin when
    // wide, under two otherwise.
    QVERIFY2(wide ? lineWidth > 3 * OutsideTextShapes::kDefaultLineWidth - 20
                  : lineWidth < 2 * OutsideTextShapes::kDefaultLineWidth,
             qPrintable(QString::number(lineWidth)));
    if (!goesIn) {
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Opening text too long"));
        QVERIFY(m_prompt.messages.last().text.contains(OutsideTextBoundMessage(EOutsideTextBound::kSlowParagraph)));
        // Refused: the editor starts empty, and the row ends here.
        QVERIFY(edit->toPlainText().isEmpty());
        return;
    }
    QCOMPARE(m_prompt.messages.size(), 0);
    // The opening text is in the pane as it was in the settings.
    QCOMPARE(PaneText(*edit->document()), opening);
    QTest::keyClick(edit, Qt::Key_7);
    // The next key goes in after the opening text, at its end.
    QCOMPARE(PaneText(*edit->document()), opening + QLatin1Char('7'));
}

// Text above the bound pasted into the main editor or the opening-text box
// is refused with a warning that names the limit; nothing changes.
void TestMainWindow::overlongPasteIsRefused_data()
{
    QTest::addColumn<QString>("target");
    // Both targets share one body, which picks the widget by the row's name.
    QTest::addRow("main editor") << "main editor";
    QTest::addRow("opening-text box") << "opening-text box";
}

void TestMainWindow::overlongPasteIsRefused()
{
    QFETCH(QString, target);
    auto window = makeWindow();
    // Held as QPlainTextEdit so the same code serves both targets.
    QPlainTextEdit* edit = editor(window.get());
    if (target == QLatin1String("opening-text box"))
        edit = child<QPlainTextEdit>(window.get(), "plainTextEditOpeningText");
    const QString before = edit->toPlainText();
    // One character over the length bound, put on the system clipboard.
    QGuiApplication::clipboard()->setText(QString(kMaxOutsideTextChars + 1, QLatin1Char('p')));
    m_prompt.answers = {QMessageBox::Ok};
    // Ctrl+V through a real key event, as a person pastes.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Waits, since the warning need not be shown before keyClick returns.
    QTRY_COMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Warning);
    // The refusal names the length bound.
    QCOMPARE(m_prompt.messages.last().text, OutsideTextTooLongMessage(EOutsideTextBound::kLength));
    // Nothing was inserted.
    QCOMPARE(edit->toPlainText(), before);
    QVERIFY(window->close());
    // The opening-text box kept its default, also in the saved settings.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("openingtext")),
             QVariant(CPresetGeneral::DefaultOpeningText()));
}

void TestMainWindow::duplicateAndRemoveAppearance()
{
    // Two presets, with alpha chosen at start.
    seedSettings(R"({"appearance": {"<default>": {"fontsize": 20}, "alpha": {"fontsize": 31}},
                     "appearance-selection": {"name": "alpha"}})");
    auto window = makeWindow();
    auto* combo = child<QComboBox>(window.get(), "comboBoxPresetAppearances");
    auto* fontSize = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain")->GetFontSizeSpinBox();
    QCOMPARE(combo->currentText(), QStringLiteral("alpha"));
    // The panel shows the chosen preset's size.
    QCOMPARE(fontSize->value(), 31);

    // Cancel adds nothing.
    m_prompt.nameAnswers = {{false, QString(), false}};
    // The name prompt answered as cancelled: the combo keeps its two presets.
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    QCOMPARE(combo->count(), 2);

    // Named beta: the copy of alpha becomes current, and the combo holds three.
    m_prompt.nameAnswers = {{true, QStringLiteral("beta"), false}};
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    // The title of the name prompt.
    QCOMPARE(m_prompt.nameCalls.last().title, QStringLiteral("Specify name for new appearance configuration"));
    QCOMPARE(combo->currentText(), QStringLiteral("beta"));
    QCOMPARE(combo->count(), 3);
    // Changes only beta, leaving alpha at 31.
    fontSize->setValue(50);

    // Through the real combo box: Up activates "alpha" and shows its values.
    combo->setFocus();
    // Up activates the preset above, alpha, and the panel shows its 31.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QStringLiteral("alpha"));
    QCOMPARE(fontSize->value(), 31);
    // Down goes back to beta with its 50.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(fontSize->value(), 50);

    // "<default>" is never removed, and asks nothing.
    combo->setCurrentIndex(combo->findText(QStringLiteral("<default>")));
    // Removing <default> is refused without a question.
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    QCOMPARE(combo->count(), 3);

    combo->setCurrentIndex(combo->findText(QStringLiteral("beta")));
    // The first click gets No to the removal question, the second gets Yes.
    m_prompt.answers = {QMessageBox::No, QMessageBox::Yes};
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    // No kept beta.
    QCOMPARE(combo->count(), 3);
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    QCOMPARE(m_prompt.messages.last().text, QStringLiteral("Are you sure to remove the appearance configuration 'beta'?"));
    // Yes removed beta.
    QCOMPARE(combo->count(), 2);
    // The first remaining preset is active, on the panel and on the screen.
    QCOMPARE(combo->currentText(), QStringLiteral("<default>"));
    QCOMPARE(fontSize->value(), 20);
    // The screen follows the newly active preset: its 20pt reaches the editor's sheet.
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: 20pt")));
    QVERIFY(window->close());
    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    // The removed preset is gone from the saved file too.
    QVERIFY(!root.value(QStringLiteral("appearance")).toMap().contains(QStringLiteral("beta")));
}

void TestMainWindow::duplicateOntoExistingNameOverwritesNothing()
{
    // The existing name holds markup, to check that the message shows it as plain text.
    seedSettings(R"({"appearance": {"<default>": {"fontsize": 20}, "<b>alpha</b>": {"fontsize": 31}},
                     "appearance-selection": {"name": "<default>"}})");
    auto window = makeWindow();
    // The name prompt returns the existing name.
    m_prompt.nameAnswers = {{true, QStringLiteral("<b>alpha</b>"), false}};
    m_prompt.answers = {QMessageBox::Ok};
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    // Only the exists-already box: no duplicate is made, and <default> stays current.
    QCOMPARE(m_prompt.messages.size(), 1);
    // The message is plain text, so the markup in the name is shown as typed.
    QCOMPARE(m_prompt.messages.last().format, Qt::PlainText);
    QVERIFY(m_prompt.messages.last().text.contains(QStringLiteral("'<b>alpha</b>' exists already")));
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("<default>"));
    QVERIFY(window->close());
    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    // The existing preset keeps its size 31 in the saved file.
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<b>alpha</b>"), QStringLiteral("fontsize")).toInt(), 31);
}

void TestMainWindow::legacyFileIsTakenOverOnce_data()
{
    QTest::addColumn<bool>("settingsExist");
    QTest::addColumn<QString>("expected");
    // Without settings the legacy file becomes the settings file, byte for byte.
    QTest::addRow("no settings file yet: the legacy file becomes it") << false << QStringLiteral("legacy ");
    // Its empty opening text is a new text: Delete there does nothing, and the
    // first letter typed gets the capital of a new text.
    QTest::addRow("a settings file exists: it wins and stays") << true << QStringLiteral("Current ");
}

void TestMainWindow::legacyFileIsTakenOverOnce()
{
    QFETCH(bool, settingsExist);
    QFETCH(QString, expected);
    // An older layout: one presets section holding the shortforms.
    const QByteArray legacy = R"({"presets": {"<default>": {"shortforms": {"xx": "legacy"}}}})";
    // Written by relative path, in the run's current folder.
    QVERIFY(writeBytes(QStringLiteral("Scribant_presets.json"), legacy));
    // The settings row seeds its own file, with a different expansion for xx.
    if (settingsExist)
        seedSettings(R"({"general": {"<default>": {"openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"xx": "current"}}}})");

    auto window = makeWindow();
    // The legacy file is renamed to .old in both rows, so it is taken over only once.
    QVERIFY(!QFile::exists(QStringLiteral("Scribant_presets.json")));
    QCOMPARE(readAll(QStringLiteral("Scribant_presets.old")), legacy);
    // Only without settings is the legacy content copied into the settings file.
    if (!settingsExist)
        QCOMPARE(readAll(dataPath(QStringLiteral("autocorrect.json"))), legacy);
    // Each start keeps a timestamped copy of the file it loaded.
    const QStringList backups = QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect-*.json")});
    // One backup copy of the loaded file per start, named with fourteen digits.
    QCOMPARE(backups.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^autocorrect-\\d{14}\\.json$")).match(backups.first()).hasMatch());

    CAutoCorrectEdit* edit = editor(window.get());
    // Clears the start text so only 'xx ' is in the editor.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QStringLiteral("xx "));
    // Whichever file won decides what xx expands to.
    QCOMPARE(edit->toPlainText(), expected);
    m_prompt.answers = {QMessageBox::No};
    // Typing made the text modified, so closing asks and is told No.
    QVERIFY(window->close());
}

void TestMainWindow::listEditInPaneReachesEditor()
{
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}}})");
    auto window = makeWindow();
    // The shortform pane, whose new-entry fields take the abbreviation and its text.
    auto* pane = child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectShortform");
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformAbbr"), QStringLiteral("qq"));
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformText"), QStringLiteral("quality"));
    // Return in the text field adds qq -> quality to the current shortform list.
    QTest::keyClick(child<QLineEdit>(pane, "lineEditNewShortformText"), Qt::Key_Return);

    CAutoCorrectEdit* edit = editor(window.get());
    QTest::keyClicks(edit, QStringLiteral("good qq."));
    // The editor uses the new entry at once, with a capital at the text start.
    QCOMPARE(edit->toPlainText(), QStringLiteral("Good quality."));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    // The entry reaches the <default> shortform list in the settings file.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("shortform"),
                         QStringLiteral("<default>"), QStringLiteral("shortforms"))
                 .toMap()
                 .value(QStringLiteral("qq")),
             QVariant(QStringLiteral("quality")));
}

void TestMainWindow::damagedSettingsFileReportedOnce()
{
    // Broken JSON whose error falls on its second line.
    seedSettings("{\n  \"shortform\": {,\n}");
    // Made without showing, to check that construction alone shows nothing.
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    QVERIFY(m_prompt.messages.isEmpty());
    m_prompt.answers = {QMessageBox::Ok};
    // The report comes up on showing, once the Ok is queued.
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);
    // The message is plain text and names the file and the line.
    QCOMPARE(m_prompt.messages.last().format, Qt::PlainText);
    QVERIFY(m_prompt.messages.last().text.contains(dataPath(QStringLiteral("autocorrect.json"))));
    QVERIFY(m_prompt.messages.last().text.contains(QStringLiteral("(line 2)")));
    // Showing again does not repeat the report.
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);

    // The unreadable file is kept aside before the defaults are written over it.
    QVERIFY(window->close());
    // The unreadable file is kept under a damaged name.
    QCOMPARE(QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect.damaged-*.json")}).size(), 1);
    // The file written on close holds the defaults, with a shortform section.
    QVERIFY(jsonFile(dataPath(QStringLiteral("autocorrect.json"))).contains(QStringLiteral("shortform")));
}

void TestMainWindow::failedSettingsSaveIsReported()
{
    // Shown first, so the window starts with a working data folder.
    auto window = makeWindow();
    // The data folder becomes a file: nothing can be written into it.
    QVERIFY(QDir(dataPath(QString())).removeRecursively());
    // A file in place of the data folder makes every write into it fail.
    QVERIFY(writeBytes(m_home->path() + QStringLiteral("/config/.karnodex"), "not a folder"));

    // Both warnings are expected on close; ignoreMessage also fails the run if either never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Window state not saved: ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: .*autocorrect\\.json")));
    // One warning box, answered Discard, lets the window close anyway.
    m_prompt.answers = {QMessageBox::Discard};
    QVERIFY(window->close());
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Warning);
    // The box names the settings file that could not be written.
    QVERIFY(m_prompt.messages.last().text.contains(dataPath(QStringLiteral("autocorrect.json"))));
    QVERIFY(!window->isVisible());
}

void TestMainWindow::runSettingsWizard(MainWindow* window,
                                       const std::function<void(CImportExportPresetsDialog*)>& work)
{
    // Set only when the wizard was found and work ran; checked after the menu action returns.
    bool ran = false;
    // Runs inside the wizard's own event loop, once the wizard is up (the
    // window may first be brought forward in a loop of its own).
    QTimer poll;
    // Polls every 10 ms for the wizard.
    poll.setInterval(10);
    // Tied to window as context, capturing poll and ran by reference; it only runs while this
    // function waits in trigger, so the references stay valid.
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        auto* wizard = window->findChild<CImportExportPresetsDialog*>();
        // Keeps polling until the wizard exists and is visible.
        if (!wizard || !wizard->isVisible())
            return;
        // Stopped first so that work, which may spin event loops of its own, cannot run this
        // lambda again.
        poll.stop();
        ran = true;
        work(wizard);
        // Closes the wizard if work left it open, so that trigger returns.
        if (wizard->isVisible())
            wizard->reject();
    });
    poll.start();
    // trigger returns only after the wizard is closed; the timer fires inside its loop.
    window->findChild<QAction*>(QStringLiteral("actionImport_Export_settings"))->trigger();
    // Fails if the wizard never came up.
    QVERIFY(ran);
}

void TestMainWindow::cancelledSettingsWizardChangesNothing()
{
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}},
                     "shortform": {"<default>": {"shortforms": {"qq": "quality"}}}})");
    auto window = makeWindow();
    // The auto-correction pane, whose list is saved under the autocorrect section.
    auto* pane = child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectSpelling");
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformAbbr"), QStringLiteral("tp"));
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformText"), QStringLiteral("typo"));
    // Adds tp -> typo to the auto-correction list just before the wizard opens.
    QTest::keyClick(child<QLineEdit>(pane, "lineEditNewShortformText"), Qt::Key_Return);

    runSettingsWizard(window.get(), [](CImportExportPresetsDialog* wizard) {
        // Cancel through the wizard's real button.
        QTest::mouseClick(child<QPushButton>(wizard, "pushButtonCancel"), Qt::LeftButton);
    });

    // Saved before the wizard opened, with the entry just added.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("autocorrect"),
                         QStringLiteral("<default>"), QStringLiteral("list"))
                 .toMap()
                 .value(QStringLiteral("tp")),
             QVariant(QStringLiteral("typo")));
    // The current appearance is unchanged.
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("<default>"));
    // Both lists still work after the cancel: qq from the shortforms, tp just added.
    type(window.get(), QStringLiteral("qq tp."));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Quality typo."));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

void TestMainWindow::importedSettingsTakeEffectAtOnce()
{
    // The auto-correction and speaker lists seeded here are absent from the exported file.
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}},
                     "autocorrect": {"<default>": {"list": {"tp": "typo"}}},
                     "meeting": {"<default>": {"speakers": {"ch": "Chair:"}}}})");
    const QString exported = m_home->path() + QStringLiteral("/exported.json");
    // The exported file chooses a stage appearance and a Court shortform list, and carries a
    // general opening text the import must not take.
    QVERIFY(writeBytes(exported, R"({
        "appearance": {"<default>": {}, "stage": {"fontsize": 44, "color": "#010203", "bgcolor": "#040506"}},
        "appearance-selection": {"name": "stage"},
        "general": {"<default>": {"openingtext": "not taken"}},
        "shortform": {"<default>": {}, "Court": {"shortforms": {"xq": "example quote"}}},
        "shortform-selection": {"name": "Court"}})"));
    auto window = makeWindow();

    // Import, name the file, read it, then import what the wizard selected.
    runSettingsWizard(window.get(), [&](CImportExportPresetsDialog* wizard) {
        QTest::mouseClick(child<QPushButton>(wizard, "pushButtonImport"), Qt::LeftButton);
        child<QLineEdit>(wizard, "lineEditFilenameImport")->setText(exported);
        QTest::mouseClick(child<QPushButton>(wizard, "pushButtonReadFile"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(wizard, "pushButtonImportSelected"), Qt::LeftButton);
    });

    // The imported choices apply at once, without a restart.
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("stage"));
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("44pt")));
    auto* shortforms = child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectShortform");
    QCOMPARE(child<QComboBox>(shortforms, "comboBoxPreset")->currentText(), QStringLiteral("Court"));
    // The imported xq, the untouched tp and the speaker ch all expand.
    type(window.get(), QStringLiteral("xq tp ch "));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Example quote typo Chair: "));

    // The imported lists and the untouched ones reach the file; the general section is our own.
    m_prompt.answers = {QMessageBox::No};
    // Typing made the text modified; No closes without saving it.
    QVERIFY(window->close());
    const QVariantMap saved = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    QCOMPARE(presetValue(saved, QStringLiteral("shortform"), QStringLiteral("Court"), QStringLiteral("shortforms")),
             QVariant(QVariantMap{{QStringLiteral("xq"), QStringLiteral("example quote")}}));
    QCOMPARE(presetValue(saved, QStringLiteral("autocorrect"), QStringLiteral("<default>"), QStringLiteral("list")),
             QVariant(QVariantMap{{QStringLiteral("tp"), QStringLiteral("typo")}}));
    QCOMPARE(presetValue(saved, QStringLiteral("meeting"), QStringLiteral("<default>"), QStringLiteral("speakers")),
             QVariant(QVariantMap{{QStringLiteral("ch"), QStringLiteral("Chair:")}}));
    // The general section kept the empty opening text seeded here, not the exported one.
    QCOMPARE(presetValue(saved, QStringLiteral("general"), QStringLiteral("<default>"), QStringLiteral("openingtext")),
             QVariant(QString()));
}

// Each way of taking a list over from another product, run through the real
// wizard from the menu: afterwards the pane shows the list that received the
// entries and typed abbreviations from the imported lists expand at once.
void TestMainWindow::listImportFromTheMenu_data()
{
    using Work = std::function<void(CImportExportPresetsDialog*, const QString&)>;
    // fileName is relative to the home; work drives the wizard with the file's full path.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Work>("work");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Clicks a named push button in the wizard.
    const auto click = [](QWidget* wizard, const char* button) {
        QTest::mouseClick(child<QPushButton>(wizard, button), Qt::LeftButton);
    };
    // Selects the one row whose text matches exactly; fails if none or several match.
    const auto chooseRow = [](QWidget* wizard, const char* list, const QString& text) {
        auto* widget = child<QListWidget>(wizard, list);
        const auto items = widget->findItems(text, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        widget->setCurrentItem(items.first());
    };

    // A one-entry file, its first entry selected and added to the <default> shortform list; tp
    // comes from the seeded auto-correction list.
    QTest::addRow("Word list, one entry into a shortform list")
        << QStringLiteral("Custom.acl")
        << ReaderFixture::AclFile({{QStringLiteral("xw"), QStringLiteral("example word")}})
        << Work([click](CImportExportPresetsDialog* wizard, const QString& path) {
               click(wizard, "pushButtonImportMsWord");
               child<QLineEdit>(wizard, "lineEditImportMsWordFilepath")->setText(path);
               click(wizard, "pushButtonImportMsWordNext");
               child<QTableWidget>(wizard, "tableWidgetShortformViewerMsWord")->setCurrentCell(0, 0);
               click(wizard, "pushButtonImportMsWordAddShortform");
               click(wizard, "pushButtonMsWordImportDone");
           })
        << QStringLiteral("widgetAutoCorrectShortform") << QStringLiteral("<default>") << QStringLiteral("xw tp ")
        << QStringLiteral("Example word typo ");
    // The new list is the auto-correction pane's list and the editor's at once.
    QTest::addRow("Speedtext file into a new auto-correction list")
        << QStringLiteral("court.abb") << QByteArray("xq=example quote\n")
        << Work([click](CImportExportPresetsDialog* wizard, const QString& path) {
               // A new list named after the file, court, becomes the auto-correction list, so the
               // seeded tp no longer expands.
               click(wizard, "pushButtonImportSpeedtext");
               child<QLineEdit>(wizard, "lineEditFilenameSpeedtext")->setText(path);
               click(wizard, "pushButtonSpeedtextNext");
               child<QRadioButton>(wizard, "radioButtonSpeedtextCreatenew")->setChecked(true);
               click(wizard, "pushButtonSpeedtextImportDone");
           })
        << QStringLiteral("widgetAutoCorrectSpelling") << QStringLiteral("court") << QStringLiteral("xq tp ")
        << QStringLiteral("Example quote tp ");
    // Appended to <default>, so both xn and the seeded tp expand.
    QTest::addRow("Note-Ed file appended to the auto-correction list in use")
        << QStringLiteral("notes.abb") << QByteArray("xn\nexample note\n")
        << Work([click, chooseRow](CImportExportPresetsDialog* wizard, const QString& path) {
               click(wizard, "pushButtonImportNoteed");
               child<QLineEdit>(wizard, "lineEditFilenameNoteed")->setText(path);
               click(wizard, "pushButtonNoteedNext");
               child<QRadioButton>(wizard, "radioButtonNoteedAppend")->setChecked(true);
               chooseRow(wizard, "listWidgetNoteedAutocorrectLists", QStringLiteral("<default>"));
               click(wizard, "pushButtonNoteedImportDone");
           })
        << QStringLiteral("widgetAutoCorrectSpelling") << QStringLiteral("<default>") << QStringLiteral("xn tp ")
        << QStringLiteral("Example note typo ");
    // The Standard list joins the auto-correction list in use, the one
    // situation list becomes a shortform list of its own name.
    QTest::addRow("ProType user's Standard and situation lists")
        << QStringLiteral("ProType/Users/Anna/Standard/wordlist.dat")
        << ReaderFixture::Wordlist({{"xp", "example protype"}})
        << Work([this, click, chooseRow](CImportExportPresetsDialog* wizard, const QString& path) {
               // A second word list of the same user, beside the Standard one, gives the situation
               // list.
               const QString court = path.left(path.indexOf(QStringLiteral("/Standard/"))) + QStringLiteral("/Court/wordlist.dat");
               QVERIFY(ReaderFixture::WriteFile(court, ReaderFixture::Wordlist({{"xc", "example court"}})));
               click(wizard, "pushButtonImportProtype");
               click(wizard, "pushButtonProtypeUserNext");
               // The Standard list joins <default>.
               chooseRow(wizard, "listWidgetProtypeAutocorrectLists", QStringLiteral("<default>"));
               click(wizard, "pushButtonProtypeAutocorrectNext");
               // The situation list Court becomes a new shortform list.
               chooseRow(wizard, "listWidgetProtypeWordlists", QStringLiteral("Court"));
               child<QRadioButton>(wizard, "radioButtonProtypeShortformCreatenew")->setChecked(true);
               // Queued inside work, right before the click whose step asks it.
               m_prompt.answers = {QMessageBox::Ok}; // "Are you done?"
               click(wizard, "pushButtonProtypeShortformNext");
               click(wizard, "pushButtonProtypeDone");
           })
        << QStringLiteral("widgetAutoCorrectShortform") << QStringLiteral("Court") << QStringLiteral("xp tp xc ")
        << QStringLiteral("Example protype typo example court ");
}

void TestMainWindow::listImportFromTheMenu()
{
    using Work = std::function<void(CImportExportPresetsDialog*, const QString&)>;
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(Work, work);
    QFETCH(QString, pane);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // A seeded auto-correction tp -> typo tells whether the imported list took the place of
    // <default>.
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}},
                     "autocorrect": {"<default>": {"list": {"tp": "typo"}}}})");
    const QString path = m_home->path() + QLatin1Char('/') + fileName;
    // The file the row's work will point the wizard to.
    QVERIFY(ReaderFixture::WriteFile(path, content));
    // Installed for every row: the wizard enables ProType's button when it opens.
    ReaderFixture::InstallProtype(m_home->path() + QStringLiteral("/ProType"));
    auto window = makeWindow();

    runSettingsWizard(window.get(), [&](CImportExportPresetsDialog* wizard) {
        work(wizard, path);
        // Every path must end by accepting the wizard.
        QVERIFY(!wizard->isVisible());
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
    });

    // The pane that received the entries, by the row's name.
    auto* receiving = window->findChild<CAutoCorrectWidget*>(pane);
    QVERIFY(receiving);
    // Its combo shows the list that received them.
    QCOMPARE(child<QComboBox>(receiving, "comboBoxPreset")->currentText(), list);
    type(window.get(), typed);
    // Typed abbreviations expand, or not, at once.
    QCOMPARE(editor(window.get())->toPlainText(), expected);
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

namespace {

// A command, its code in the shortcut table and its default key.
struct CommandKey
{
    // Name used in the rows and to pick the check in commandRoads.
    const char* effect;
    // Emitted as shortcut_command_t on the code road; codes 0 and 17 fall outside this table and
    // do nothing.
    int code;
    // Key sent on the menu and full-screen roads, with modifiers below.
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Several codes share an effect: four key combinations make the text one size larger.
const CommandKey kCommandKeys[] = {
    {"new", 1, Qt::Key_N, Qt::ControlModifier},
    {"open", 2, Qt::Key_O, Qt::ControlModifier},
    {"save", 3, Qt::Key_S, Qt::ControlModifier},
    {"clock", 4, Qt::Key_F1, Qt::ControlModifier},
    {"clear", 5, Qt::Key_F4, Qt::NoModifier},
    {"shortforms", 6, Qt::Key_F5, Qt::NoModifier},
    {"appearance", 7, Qt::Key_F6, Qt::NoModifier},
    {"scriptplayer", 8, Qt::Key_F7, Qt::NoModifier},
    {"quickadd", 9, Qt::Key_F9, Qt::NoModifier},
    {"fullscreen", 10, Qt::Key_F11, Qt::NoModifier},
    {"secondscreen", 11, Qt::Key_F12, Qt::NoModifier},
    {"larger", 12, Qt::Key_Equal, Qt::ControlModifier},
    {"larger", 13, Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier},
    {"larger", 14, Qt::Key_Plus, Qt::ControlModifier},
    {"larger", 15, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
    {"smaller", 16, Qt::Key_Minus, Qt::ControlModifier},
};

// Counts the attempts to extend the desktop, each reporting m_started.
class CCountingDesktopExtension : public CDesktopExtension
{
public:
    // Counts calls, checked in secondScreenOnOneScreen.
    int m_calls = 0;
    // true reads as a tool having been started, giving the hint to hit F12 again; false as nothing
    // tried.
    bool m_started = false;
    bool Extend() override
    {
        ++m_calls;
        return m_started;
    }
};

// The full-screen notice, while it exists.
CFullscreenNotice* notice()
{
    // Searches every top-level widget, so the notice is found whichever window holds it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* found = window->findChild<CFullscreenNotice*>())
            return found;
    }
    // No notice exists at the moment.
    return nullptr;
}

bool noticeShown()
{
    return notice() != nullptr;
}

} // namespace

void TestMainWindow::commandRoads_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("road");

    // Each command on four roads, plus two codes that have no command.
    for (const char* road : {"code", "menu bar", "full screen", "full screen, window"}) {
        for (const CommandKey& command : kCommandKeys) {
            // Modifiers go as an int, since the row column is declared int.
            QTest::addRow("%s: %s %d", road, command.effect, command.code)
                << command.effect << command.code << command.key << int(command.modifiers.toInt()) << road;
        }
    }
    // Codes just outside the table change nothing.
    for (int code : {0, 17})
        QTest::addRow("code: nothing %d", code) << "nothing" << code << 0 << 0 << "code";
}

// Every command runs by its code, by its key through the menu bar, and with
// the menu bar hidden in full screen by its key through the editor's
// shortcut table or the window's own key handler.
void TestMainWindow::commandRoads()
{
    QFETCH(QString, effect);
    QFETCH(int, code);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, road);

    // The file that the open and save rows use.
    const QString file = m_home->path() + QStringLiteral("/cwd/talk.txt");
    QVERIFY(writeBytes(file, "opened text"));
    auto window = makeWindow();
    // Short display times so the clock and the notice go away quickly; the last check waits for
    // the notice to go.
    window->SetDisplayTimes(10, 10);
    CCountingDesktopExtension extension;
    // F12 calls this counting extension here.
    window->SetDesktopExtension(&extension);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());
    // Focus on the editor so keys sent to it are taken as typed.
    edit->setFocus();
    auto* menuBar = child<QMenuBar>(window.get(), "menuBar");
    const bool fullScreen = road.startsWith(QLatin1String("full screen"));
    // The full-screen roads enter full screen first, hiding the menu bar.
    if (fullScreen) {
        child<QAction>(window.get(), "actionFullscreen")->trigger();
        QVERIFY(window->isFullScreen());
        QVERIFY(!menuBar->isVisible());
    }
    // Values before the command, compared after it.
    auto* spin = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain")->GetFontSizeSpinBox();
    const int size = spin->value();
    auto* tabs = child<QTabWidget>(window.get(), "tabWidgetShortforms");
    const int tab = tabs->currentIndex();
    const QString text = edit->toPlainText();

    // Queues the one answer each command needs: the file to open or save to, Yes to clearing, No
    // to the second-screen question, and quick add's dialog closed with result 0.
    if (effect == QLatin1String("open"))
        m_prompt.openAnswers = {file};
    else if (effect == QLatin1String("save"))
        m_prompt.saveAnswers = {{file, QStringLiteral("Text files (*.txt)")}};
    else if (effect == QLatin1String("clear"))
        m_prompt.answers = {QMessageBox::Yes};
    else if (effect == QLatin1String("secondscreen"))
        m_prompt.answers = {QMessageBox::No};
    else if (effect == QLatin1String("quickadd"))
        m_prompt.dialogAnswers = {[](QDialog*) { return 0; }};

    // The code road emits the editor's shortcut signal directly; 'full screen, window' sends the
    // key to the window itself; the other roads send it to the editor.
    if (road == QLatin1String("code"))
        emit edit->sig_ShortcutEvent(shortcut_command_t(code));
    else if (road == QLatin1String("full screen, window"))
        QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (effect == QLatin1String("new") || effect == QLatin1String("clear")) {
        QVERIFY(edit->toPlainText().isEmpty());
    } else if (effect == QLatin1String("open")) {
        // Ctrl+O on untouched opening text opens without a question.
        QCOMPARE(edit->toPlainText(), QStringLiteral("opened text"));
    } else if (effect == QLatin1String("save")) {
        // The file holds the text as it was before the command.
        QCOMPARE(readAll(file), text.toUtf8());
    } else if (effect == QLatin1String("clock")) {
        QVERIFY(child<QLabel>(window.get(), "labelClock")->isVisible());
    } else if (effect == QLatin1String("shortforms")) {
        // shortforms moves to the next tab.
        QCOMPARE(tabs->currentIndex(), tab + 1);
    } else if (effect == QLatin1String("appearance")) {
        // appearance folds its frame, shown at start.
        QVERIFY(child<QFrame>(window.get(), "frameAppearance")->isHidden());
    } else if (effect == QLatin1String("scriptplayer")) {
        // scriptplayer unfolds its frame, hidden at start.
        QVERIFY(!child<QFrame>(window.get(), "frameScriptplayer")->isHidden());
    } else if (effect == QLatin1String("quickadd")) {
        QCOMPARE(m_prompt.dialogCalls, QStringList{QStringLiteral("CAddShortformDialog")});
    } else if (effect == QLatin1String("fullscreen")) {
        // fullscreen toggles: in from the window, out from full screen, with the menu bar
        // following.
        QCOMPARE(window->isFullScreen(), !fullScreen);
        QCOMPARE(menuBar->isVisible(), fullScreen);
    } else if (effect == QLatin1String("secondscreen")) {
        // With one screen, F12 asks whether to extend the desktop, answered No.
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.first().title, QStringLiteral("No second screen found"));
        QVERIFY(!window->GetMirror()->isVisible());
    } else if (effect == QLatin1String("larger") || effect == QLatin1String("smaller")) {
        // One point larger or smaller than before.
        QCOMPARE(spin->value(), size + (effect == QLatin1String("larger") ? 1 : -1));
    } else {
        // Unknown codes change nothing and ask nothing.
        QCOMPARE(edit->toPlainText(), text);
        QVERIFY(m_prompt.messages.isEmpty());
    }
    // Any notice shown by entering full screen is gone by the end of the row.
    QTRY_VERIFY(!noticeShown()); // leaves no notice behind
}

void TestMainWindow::exitOnlyThroughTheMenu_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addRow("menu bar shown: Ctrl+Q closes") << false;
    QTest::addRow("full screen: Ctrl+Q is no command") << true;
}

void TestMainWindow::exitOnlyThroughTheMenu()
{
    QFETCH(bool, fullScreen);
    auto window = makeWindow();
    // Short display times so the notice goes away quickly.
    window->SetDisplayTimes(10, 10);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The full-screen row hides the menu bar.
    if (fullScreen)
        child<QAction>(window.get(), "actionFullscreen")->trigger();
    QTest::keyClick(editor(window.get()), Qt::Key_Q, Qt::ControlModifier);
    // In the window Ctrl+Q closes through the menu; with the menu bar hidden it does nothing.
    QCOMPARE(window->isVisible(), fullScreen);
    QTRY_VERIFY(!noticeShown());
}

void TestMainWindow::commandKeysKeepTheCapital_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("afterReturn");

    // Four command keys, each with the text a real key event carries.
    const struct
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text; // as X11 sends it
    } commands[] = {
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13"},
        {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, ""},
        {"F12", Qt::Key_F12, Qt::NoModifier, ""},
        {"F11", Qt::Key_F11, Qt::NoModifier, ""},
    };
    // Sixteen rows: two window states by four keys by two ways of ending the sentence.
    for (bool fullScreen : {true, false}) {
        for (const auto& command : commands) {
            for (bool afterReturn : {false, true}) {
                QTest::addRow("%s: %s after %s", fullScreen ? "full screen" : "window", command.name,
                              afterReturn ? "Return" : "\". \"")
                    << fullScreen << command.key << int(command.modifiers.toInt())
                    << QString::fromLatin1(command.text) << afterReturn;
            }
        }
    }
}

// A command key typed between a sentence end or a line break and the next
// letter keeps the capital on the audience's screen: in the window the menu
// takes the key, in full screen (menu bar hidden) the editor's table does.
void TestMainWindow::commandKeysKeepTheCapital()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(bool, afterReturn);

    // An empty opening text, so the typed sentence is the whole text.
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}}})");
    auto window = makeWindow();
    // Short display times so the clock and the notice go away quickly.
    window->SetDisplayTimes(10, 10);
    CCountingDesktopExtension extension;
    // F12 calls the counting extension here.
    window->SetDesktopExtension(&extension);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());
    edit->setFocus();
    if (fullScreen) {
        child<QAction>(window.get(), "actionFullscreen")->trigger();
        QVERIFY(window->isFullScreen());
    }
    // The menu bar is shown in the window and hidden in full screen.
    QCOMPARE(child<QMenuBar>(window.get(), "menuBar")->isVisible(), !fullScreen);
    const QString file = m_home->path() + QStringLiteral("/cwd/talk.txt");
    // Ctrl+S needs a save path, F12 a No to the second-screen question.
    if (key == Qt::Key_S)
        m_prompt.saveAnswers = {{file, QStringLiteral("Text files (*.txt)")}};
    else if (key == Qt::Key_F12)
        m_prompt.answers = {QMessageBox::No};

    // Ends with a full stop, so the next letter is due a capital.
    type(window.get(), QStringLiteral("one two."));
    if (afterReturn) {
        // Sent with its text \r, as a real Return carries it.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    } else {
        // A blank after the full stop.
        type(window.get(), QStringLiteral(" "));
    }
    const QString before = edit->toPlainText();
    // Sent with the row's text, so the editor sees the key as the platform delivers it.
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
    // The command must not type its text into the pane.
    QCOMPARE(edit->toPlainText(), before); // the command changed no text
    type(window.get(), QStringLiteral("three four"));

    // The capital survived the command: 'three' became 'Three'.
    QCOMPARE(edit->toPlainText(), afterReturn ? QStringLiteral("One two.\nThree four")
                                              : QStringLiteral("One two. Three four"));
    // Each key did what it does.
    if (key == Qt::Key_S)
        QCOMPARE(readAll(file), before.toUtf8());
    else if (key == Qt::Key_F1)
        QVERIFY(child<QLabel>(window.get(), "labelClock")->isVisible());
    else if (key == Qt::Key_F12)
        QCOMPARE(m_prompt.messages.size(), 1);
    else
        QCOMPARE(window->isFullScreen(), !fullScreen);
    // Waits until no notice is left.
    QTRY_VERIFY(!noticeShown());
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

void TestMainWindow::fontSizeKeys_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("size");

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Both = and + work, with or without Shift.
    QTest::addRow("Ctrl+= one larger") << 26 << int(Qt::Key_Equal) << ctrl << 27;
    QTest::addRow("Ctrl+Shift+= one larger") << 26 << int(Qt::Key_Equal) << ctrlShift << 27;
    QTest::addRow("Ctrl++ one larger") << 26 << int(Qt::Key_Plus) << ctrl << 27;
    QTest::addRow("Ctrl+Shift++ one larger") << 26 << int(Qt::Key_Plus) << ctrlShift << 27;
    QTest::addRow("Ctrl+- one smaller") << 26 << int(Qt::Key_Minus) << ctrl << 25;
    // Where "=" needs Shift (German, Nordic, Dutch layouts) the keypad is at hand.
    const int ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    // The keypad's + and - also change the size.
    QTest::addRow("Ctrl with the keypad's + one larger") << 26 << int(Qt::Key_Plus) << ctrlKeypad << 27;
    QTest::addRow("Ctrl with the keypad's - one smaller") << 26 << int(Qt::Key_Minus) << ctrlKeypad << 25;
    // Range is 10 to 200; at its ends the keys change nothing.
    QTest::addRow("200 stays 200") << 200 << int(Qt::Key_Equal) << ctrl << 200;
    QTest::addRow("10 stays 10") << 10 << int(Qt::Key_Minus) << ctrl << 10;
    // Worked through: 0 + 1 gives 1, which the range raises to 10.
    QTest::addRow("a damaged 0 becomes 10, not 1") << 0 << int(Qt::Key_Equal) << ctrl << 10;
    // 900 - 1 gives 899, which the range brings down to 200.
    QTest::addRow("a damaged 900 becomes 200") << 900 << int(Qt::Key_Minus) << ctrl << 200;
}

// The size reaches the panel, the editor's style sheet and, after closing, the
// settings file; the key types nothing into the text.
void TestMainWindow::fontSizeKeys()
{
    QFETCH(int, stored);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, size);

    // Stores the row's size in the <default> appearance preset.
    seedSettings(QStringLiteral(R"({"appearance": {"<default>": {"fontsize": %1}}})").arg(stored).toUtf8());
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString text = editor(window.get())->toPlainText();
    // The key goes to the editor, as typed.
    QTest::keyClick(editor(window.get()), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    auto* spin = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain")->GetFontSizeSpinBox();
    // The panel's spin box shows the new size.
    QCOMPARE(spin->value(), size);
    // The key types nothing into the text.
    QCOMPARE(editor(window.get())->toPlainText(), text);
    // The editor's sheet carries the new size.
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: %1pt").arg(size)));
    QVERIFY(window->close());
    // The settings file keeps the new size after closing.
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("appearance"),
                         QStringLiteral("<default>"), QStringLiteral("fontsize")),
             QVariant(size));
}

void TestMainWindow::shortformsKeyWalksTheTabs()
{
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* frame = child<QFrame>(window.get(), "frameShortforms");
    auto* tabs = child<QTabWidget>(window.get(), "tabWidgetShortforms");
    // Folds the frame first, so the walk starts hidden.
    QTest::mouseClick(child<QToolButton>(window.get(), "toolButtonShortformsFold"), Qt::LeftButton);
    QVERIFY(frame->isHidden());

    QList<int> seen; // the current tab after each F5, -1 for a hidden frame
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(editor(window.get()), Qt::Key_F5);
        seen.append(frame->isHidden() ? -1 : tabs->currentIndex());
    }
    // From hidden, F5 shows tab 0, then tab 1, then tab 2, then hides the frame again.
    QCOMPARE(seen, QList<int>({0, 1, 2, -1}));
    QVERIFY(window->close());
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    // The frame was hidden at close, and the ini file keeps that.
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("false"));
}

// Swedish locale: Save does nothing, Clear asks nothing, New and Open replace
// modified text without a question (any box or dialog not scripted fails).
void TestMainWindow::noSaveModeCommands()
{
    // Set before the window exists, so it starts in no-save mode.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const QString file = m_home->path() + QStringLiteral("/cwd/talk.txt");
    QVERIFY(writeBytes(file, "opened text"));
    auto window = makeWindow();
    QVERIFY(window->IsNoSaveMode());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());

    type(window.get(), QStringLiteral(" typed"));
    // Ctrl+S does nothing: the typed text stays and no dialog opens.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(edit->toPlainText().endsWith(QLatin1String(" typed")));

    // F4 clears at once, without a question.
    QTest::keyClick(edit, Qt::Key_F4);
    QVERIFY(edit->toPlainText().isEmpty());

    type(window.get(), QStringLiteral("more"));
    m_prompt.openAnswers = {file};
    // Ctrl+O replaces modified text without a question.
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), QStringLiteral("opened text"));

    type(window.get(), QStringLiteral(" changed"));
    // Ctrl+N empties the editor without a question.
    QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(edit->toPlainText().isEmpty());
    // Nothing asked and no save dialog in the whole sequence.
    QVERIFY(m_prompt.messages.isEmpty());
    QVERIFY(m_prompt.saveCalls.isEmpty());
}

void TestMainWindow::quickAdd_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("pane"); // the pane of the list it lands in; empty: none
    QTest::addColumn<int>("answer");   // to the question before an entry is replaced; NoButton: none asked

    const int none = QMessageBox::NoButton;
    // Each button puts the entry into the list of one pane.
    QTest::addRow("to the shortforms") << "pushButtonAddShortform" << "qbf" << "widgetAutoCorrectShortform" << none;
    QTest::addRow("to the auto-corrections")
        << "pushButtonAddAutoCorrection" << "qbf" << "widgetAutoCorrectSpelling" << none;
    QTest::addRow("to the speakers") << "pushButtonAddSpeaker" << "qbf" << "widgetAutoCorrectMeeting" << none;
    QTest::addRow("an existing abbreviation, Yes: it gets the new long form")
        << "pushButtonAddShortform" << "old" << "widgetAutoCorrectShortform" << int(QMessageBox::Yes);
    // No brings the dialog back, which is then cancelled, so nothing lands.
    QTest::addRow("an existing abbreviation, No: it keeps its long form")
        << "pushButtonAddShortform" << "old" << QString() << int(QMessageBox::No);
    // old is a shortform; adding it to the auto-corrections asks no question.
    QTest::addRow("an abbreviation of another list is no question")
        << "pushButtonAddAutoCorrection" << "old" << "widgetAutoCorrectSpelling" << none;
    QTest::addRow("cancel changes nothing") << "pushButtonCancel" << "qbf" << QString() << none;
    // An abbreviation of blanks only counts as empty.
    QTest::addRow("an empty abbreviation changes nothing") << "pushButtonAddShortform" << "  " << QString() << none;
}

// F9 offers the last word before the cursor; Up twice widens it to three
// words. The entry lands in the chosen list, its pane shows it, and typing
// the abbreviation expands it at once.
void TestMainWindow::quickAdd()
{
    QFETCH(QString, button);
    QFETCH(QString, abbreviation);
    QFETCH(QString, pane);
    QFETCH(int, answer);

    // Capitals off, so the typed words stay lower case; old is a shortform from the start.
    seedSettings(R"({"general": {"<default>": {"openingtext": "", "autocapital": false}},
                     "shortform": {"<default>": {"shortforms": {"old": "old long form"}}}})");
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString words = QStringLiteral("the quick brown fox");
    type(window.get(), words);
    QString offered;
    // The first dialog answer records the offered text, types the row's abbreviation, widens twice
    // to three words and clicks the row's button.
    m_prompt.dialogAnswers = {[&](QDialog* dialog) {
        auto* abbr = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformAbbr"));
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformText"))->text();
        QTest::keyClicks(abbr, abbreviation);
        QTest::keyClick(abbr, Qt::Key_Up);
        QTest::keyClick(abbr, Qt::Key_Up);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        // The dialog's result is returned to the prompt as its answer.
        return dialog->result();
    }};
    // Only rows with an existing abbreviation get a question.
    if (answer != QMessageBox::NoButton)
        m_prompt.answers = {QMessageBox::StandardButton(answer)};
    // No brings the dialog back; here it is cancelled then.
    if (answer == QMessageBox::No) {
        m_prompt.dialogAnswers.append([](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel")), Qt::LeftButton);
            return dialog->result();
        });
    }
    // F9 opens the quick-add dialog.
    QTest::keyClick(editor(window.get()), Qt::Key_F9);
    // Before widening, the offer is the last word only.
    QCOMPARE(offered, QStringLiteral("fox"));
    if (answer != QMessageBox::NoButton) {
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.first().title, QStringLiteral("Add abbreviation"));
        // The question names the abbreviation, its old text and the widened new text, and defaults
        // to No.
        QCOMPARE(m_prompt.messages.first().text,
                 QStringLiteral("The abbreviation 'old' exists already, with the text 'old long form'.\n\n"
                                "Replace that text with 'quick brown fox'?"));
        QCOMPARE(m_prompt.messages.first().defaultButton, QMessageBox::No);
    } else {
        QVERIFY(m_prompt.messages.isEmpty());
    }

    // Checks each pane's table for the abbreviation: it is found only in the landing pane; old
    // sits in the shortform table from the start, so for old only the landing pane is checked.
    if (!abbreviation.trimmed().isEmpty()) {
        for (const char* name : {"widgetAutoCorrectShortform", "widgetAutoCorrectSpelling", "widgetAutoCorrectMeeting"}) {
            const auto* table = child<QTableWidget>(child<CAutoCorrectWidget>(window.get(), name), "tableWidgetShortform");
            const QList<QTableWidgetItem*> found = table->findItems(abbreviation, Qt::MatchExactly);
            const bool landed = pane == QLatin1String(name);
            if (abbreviation != QLatin1String("old") || landed)
                QCOMPARE(!found.isEmpty(), landed);
            if (landed)
                QCOMPARE(table->item(found.first()->row(), 1)->text(), QStringLiteral("quick brown fox"));
        }
    }
    // Blanks on both sides, so the abbreviation ends at a word end and expands.
    const QString typed = QStringLiteral(" ") + abbreviation + QStringLiteral(" ");
    type(window.get(), typed);
    // The shortform wins over an auto-correction of the same abbreviation.
    const bool shortformStays = abbreviation == QLatin1String("old") && pane != QLatin1String("widgetAutoCorrectShortform");
    // Three outcomes: the original long form when old went elsewhere or was kept, the typed text
    // when nothing landed, otherwise the new three-word text.
    QCOMPARE(editor(window.get())->toPlainText(),
             words + (shortformStays ? QStringLiteral(" old long form ")
                      : pane.isEmpty() ? typed
                                       : QStringLiteral(" quick brown fox ")));
}

void TestMainWindow::quickAddOffersTheWords_data()
{
    QTest::addColumn<QString>("keys"); // typed into the editor; <Left> and <ShiftLeft> move the cursor
    QTest::addColumn<bool>("capitals"); // both capital rules on
    QTest::addColumn<int>("ups");       // "+1 word" by the Up key in the dialog
    QTest::addColumn<QString>("offered");

    // Marks and blanks around a word are no part of it.
    QTest::addRow("a full stop and a blank") << "it went well. " << false << 0 << "well";
    QTest::addRow("a comma") << "x word, " << false << 0 << "word";
    QTest::addRow("a question mark") << QStringLiteral(u"x Qué tal? ") << false << 0 << "tal";
    QTest::addRow("brackets") << "x (Klammer) " << false << 0 << "Klammer";
    QTest::addRow("an opening German quotation mark") << QStringLiteral(u"sagte „Hallo") << false << 0 << "Hallo";
    QTest::addRow("German quotation marks") << QStringLiteral(u"„Hallo“ ") << false << 0 << "Hallo";
    QTest::addRow("guillemets") << QStringLiteral(u"«bonjour» ") << false << 0 << "bonjour";
    QTest::addRow("an inverted question mark")
        << QStringLiteral(u"x ¿Qué") << false << 0 << QStringLiteral(u"Qué");
    // Two Up keys add 'london' and 'nice.'; the leading mark is dropped but the full stop within
    // stays.
    QTest::addRow("+1 word adds a word, not a mark")
        << QStringLiteral(u"…nice. london calling") << false << 2 << "nice. london calling";
    // Two Left keys put the cursor inside gamma; the whole word is offered, and one Up adds beta.
    QTest::addRow("the word the cursor stands in, whole")
        << "alpha beta gamma<Left><Left>" << false << 1 << "beta gamma";
    // Four Shift+Left keys select 'beta' backwards; one Up adds alpha.
    QTest::addRow("a selection made backwards, and the word before it")
        << "alpha beta<ShiftLeft><ShiftLeft><ShiftLeft><ShiftLeft>" << false << 1 << "alpha beta";
    // With capitals on, ts expands to 'Test' at the text start; the offer takes the expansion as
    // it is in the list.
    QTest::addRow("no capital that the rules made, at the start of an expansion")
        << "ts went well" << true << 2 << "test went well";
}

// F9 and its Up key offer words bounded by the word rule of the expansion:
// marks and blanks at either end are no part of them and are not counted.
void TestMainWindow::quickAddOffersTheWords()
{
    QFETCH(QString, keys);
    QFETCH(bool, capitals);
    QFETCH(int, ups);
    QFETCH(QString, offered);

    // The row sets the capital rule; ts -> test gives an expansion for the last row.
    seedSettings(QByteArray(R"({"general": {"<default>": {"openingtext": "", "autocapital": )")
                 + (capitals ? "true" : "false")
                 + R"(}}, "shortform": {"<default>": {"shortforms": {"ts": "test"}}}})");
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    CAutoCorrectEdit* edit = editor(window.get());
    // The text, then the cursor moves.
    const qsizetype movesAt = keys.indexOf(QLatin1Char('<'));
    // With no '<' in the keys, indexOf gives -1 and left(-1) is the whole string.
    for (const QChar c : keys.left(movesAt)) {
        // ASCII goes as a key click; other characters go as an unknown key carrying the text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            // A key of its own, as the keyboard layout sends it.
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Then each <Left> or <ShiftLeft> in order.
    static const QRegularExpression moves(QStringLiteral("<(Left|ShiftLeft)>"));
    for (QRegularExpressionMatchIterator it = moves.globalMatch(keys); it.hasNext();) {
        const bool select = it.next().captured(1) == QLatin1String("ShiftLeft");
        QTest::keyClick(edit, Qt::Key_Left, select ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The text before F9, compared after the dialog.
    const QString shown = edit->toPlainText();
    QString first;
    QString widened;
    m_prompt.dialogAnswers = {[&](QDialog* dialog) {
        auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformText"));
        first = text->text();
        // Each Up widens by one word.
        for (int i = 0; i < ups; ++i)
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformAbbr")), Qt::Key_Up);
        widened = text->text();
        // Escape closes the dialog without adding anything.
        QTest::keyClick(text, Qt::Key_Escape);
        return dialog->result();
    }};
    QTest::keyClick(edit, Qt::Key_F9);
    QCOMPARE(widened, offered);
    // With no Up, the first offer is the expected one.
    if (ups == 0)
        QCOMPARE(first, offered);
    // F9 leaves the text unchanged.
    QCOMPARE(edit->toPlainText(), shown);
}

// No to the question before a replacement brings the dialog back as it was
// left: another abbreviation then adds the same long form.
void TestMainWindow::quickAddNoBringsTheDialogBack()
{
    // Capitals off, and old already a shortform, so adding old asks a question.
    seedSettings(R"({"general": {"<default>": {"openingtext": "", "autocapital": false}},
                     "shortform": {"<default>": {"shortforms": {"old": "old long form"}}}})");
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    type(window.get(), QStringLiteral("the quick brown fox"));
    QString abbrAgain;
    QString textAgain;
    const auto abbrField = [](QDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformAbbr"));
    };
    const auto addButton = [](QDialog* dialog) {
        return dialog->findChild<QPushButton*>(QStringLiteral("pushButtonAddShortform"));
    };
    // The first answer asks to add old with three words; the second, after No, reads the fields
    // back and adds qbf instead.
    m_prompt.dialogAnswers = {[&](QDialog* dialog) {
                                  QTest::keyClicks(abbrField(dialog), QStringLiteral("old"));
                                  QTest::keyClick(abbrField(dialog), Qt::Key_Up);
                                  QTest::keyClick(abbrField(dialog), Qt::Key_Up);
                                  QTest::mouseClick(addButton(dialog), Qt::LeftButton);
                                  return dialog->result();
                              },
                              [&](QDialog* dialog) {
                                  abbrAgain = abbrField(dialog)->text();
                                  textAgain =
                                      dialog->findChild<QLineEdit*>(QStringLiteral("lineEditShortformText"))->text();
                                  abbrField(dialog)->selectAll();
                                  QTest::keyClicks(abbrField(dialog), QStringLiteral("qbf"));
                                  QTest::mouseClick(addButton(dialog), Qt::LeftButton);
                                  return dialog->result();
                              }};
    // One No, to the replace question raised by the first answer.
    m_prompt.answers = {QMessageBox::No};
    QTest::keyClick(editor(window.get()), Qt::Key_F9);
    // The dialog came back a second time.
    QCOMPARE(m_prompt.dialogCalls.size(), 2);
    // It came back as it was left: abbreviation old, three-word text.
    QCOMPARE(abbrAgain, QStringLiteral("old"));
    QCOMPARE(textAgain, QStringLiteral("quick brown fox"));
    const auto* table = child<QTableWidget>(child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectShortform"),
                                            "tableWidgetShortform");
    // old kept its long form.
    QCOMPARE(table->item(table->findItems(QStringLiteral("old"), Qt::MatchExactly).first()->row(), 1)->text(),
             QStringLiteral("old long form"));
    const QList<QTableWidgetItem*> added = table->findItems(QStringLiteral("qbf"), Qt::MatchExactly);
    // qbf was added with the three-word text.
    QCOMPARE(added.size(), 1);
    QCOMPARE(table->item(added.first()->row(), 1)->text(), QStringLiteral("quick brown fox"));
}

void TestMainWindow::secondScreenOnOneScreen_data()
{
    // agree answers the question, started is the extension's result, translated installs the
    // marking translator.
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("translated");
    QTest::addRow("No: nothing more") << false << false << false;
    QTest::addRow("Yes, a tool was started: hit F12 again") << true << true << false;
    QTest::addRow("Yes, nothing could be tried: extend by hand") << true << false << false;
    QTest::addRow("hit F12 again, in the user's language") << true << true << true;
    QTest::addRow("extend by hand, in the user's language") << true << false << true;
}

void TestMainWindow::secondScreenOnOneScreen()
{
    QFETCH(bool, agree);
    QFETCH(bool, started);
    QFETCH(bool, translated);
    // Runs only where the platform has a single screen.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    auto window = makeWindow();
    CCountingDesktopExtension extension;
    extension.m_started = started;
    // F12 calls this counting extension.
    window->SetDesktopExtension(&extension);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Installed for the translated rows only; shown below wraps the expected titles in the marks
    // it adds.
    std::optional<ScribantTest::CMarkingTranslator> marking;
    if (translated)
        marking.emplace();
    const auto shown = [translated](const char* text) {
        return translated ? QStringLiteral("«%1»").arg(QLatin1String(text)) : QString::fromLatin1(text);
    };
    // No ends it; Yes is followed by a hint box, answered Ok.
    m_prompt.answers = {agree ? QMessageBox::Yes : QMessageBox::No};
    if (agree)
        m_prompt.answers.append(QMessageBox::Ok);
    QTest::keyClick(editor(window.get()), Qt::Key_F12);

    QVERIFY(!window->GetMirror()->isVisible());
    // The desktop extension is tried once, and only after Yes.
    QCOMPARE(extension.m_calls, agree ? 1 : 0);
    QCOMPARE(m_prompt.messages.size(), agree ? 2 : 1);
    const CScriptedPrompt::MessageCall question = m_prompt.messages.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.title, shown("No second screen found"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // The question has no default button.
    QCOMPARE(question.defaultButton, QMessageBox::NoButton);
    if (agree) {
        const CScriptedPrompt::MessageCall hint = m_prompt.messages.last();
        QCOMPARE(hint.icon, QMessageBox::Information);
        QCOMPARE(hint.buttons, QMessageBox::Ok);
        if (translated) {
            // Translated, the hint's title matches the expected one in marks, and its text is
            // checked as translated.
            QCOMPARE(hint.title, shown(started ? "Hit F12 again" : "Extend your desktop"));
            QVERIFY2(ScribantTest::CMarkingTranslator::IsTranslated(hint.text), qPrintable(hint.text));
        } else if (started) {
            QCOMPARE(hint.title, QStringLiteral("Hit F12 again"));
            // A started tool gives the hint to hit F12 again.
            QVERIFY(hint.text.startsWith(QLatin1String("If all went well, you now have extended your desktop")));
        } else {
            // Nothing started gives the hint to extend by hand.
            QCOMPARE(hint.title, QStringLiteral("Extend your desktop"));
            QVERIFY2(!hint.text.contains(QLatin1String("If all went well")), qPrintable(hint.text));
            QVERIFY2(hint.text.contains(QLatin1String("display settings of your system, then hit F12 again")),
                     qPrintable(hint.text));
        }
    }
}

void TestMainWindow::mirrorOnSeveralScreens_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("mainScreen");
    QTest::addColumn<int>("target");
    // The main window's screen and the screen the mirror must fill.
    QTest::addRow("two screens: first to second") << 2 << 0 << 1;
    QTest::addRow("two screens: second to first") << 2 << 1 << 0;
    QTest::addRow("three screens: middle to last") << 3 << 1 << 2;
    QTest::addRow("three screens: last to first") << 3 << 2 << 0;
}

// The platform's screens are fixed when the application starts, so each
// configuration runs mirrorChild in a program of its own.
void TestMainWindow::mirrorOnSeveralScreens()
{
    QFETCH(int, screens);
    QFETCH(int, mainScreen);
    QFETCH(int, target);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Read back by main, to build the screens, and by mirrorChild.
    environment.insert(QStringLiteral("SCRIBANT_TEST_SCREENS"), QString::number(screens));
    environment.insert(QStringLiteral("SCRIBANT_TEST_MAIN_SCREEN"), QString::number(mainScreen));
    environment.insert(QStringLiteral("SCRIBANT_TEST_TARGET_SCREEN"), QString::number(target));
    child.setProcessEnvironment(environment);
    // Merged so a failing child's output shows in the failure message.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs only the mirrorChild slot of this same executable.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("mirrorChild")});
    // Up to two minutes for the child.
    QVERIFY(child.waitForFinished(120000));
    // The child must exit normally with code 0.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
}

// F12 puts the mirror over the whole next screen without taking the focus,
// fills it, renews it at word ends, hides it, and refreshes it when shown again.
void TestMainWindow::mirrorChild()
{
    const int screenCount = qEnvironmentVariableIntValue("SCRIBANT_TEST_SCREENS");
    // Skipped in the normal run, which has one screen.
    if (screenCount < 2)
        QSKIP("runs in a program of its own, started by mirrorOnSeveralScreens");
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), screenCount);
    // Indexes come from the environment that mirrorOnSeveralScreens set.
    QScreen* mainScreen = screens.at(qEnvironmentVariableIntValue("SCRIBANT_TEST_MAIN_SCREEN"));
    QScreen* target = screens.at(qEnvironmentVariableIntValue("SCRIBANT_TEST_TARGET_SCREEN"));

    // Capitals off, so the typed words keep their case in the checks.
    seedSettings(R"({"general": {"<default>": {"openingtext": "", "autocapital": false}}})");
    auto window = makeWindow();
    window->showNormal();
    window->setScreen(mainScreen);
    // Placed on its screen, 20 pixels in from each edge.
    window->setGeometry(mainScreen->geometry().adjusted(20, 20, -20, -20));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->screen(), mainScreen);
    CTextviewerDlg* mirror = window->GetMirror();
    CAutoCorrectEdit* mirrorEditor = mirror->GetEditor();

    type(window.get(), QStringLiteral("first words"));
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    // F12 puts the mirror over the whole target screen.
    QCOMPARE(mirror->geometry(), target->geometry());
    QCOMPARE(mirror->screen(), target);
    // The mirror takes no focus: the main window stays active.
    QTRY_VERIFY(window->isActiveWindow());
    // The mirror shows the text typed before F12.
    QCOMPARE(mirrorEditor->toPlainText(), QStringLiteral("first words"));

    type(window.get(), QStringLiteral(" more")); // a word end, then a word in progress
    // The mirror is renewed only at word ends: after ' more' it shows up to the blank.
    QCOMPARE(mirrorEditor->toPlainText(), QStringLiteral("first words "));
    type(window.get(), QStringLiteral(","));
    // The comma ends the word, so 'more,' appears.
    QCOMPARE(mirrorEditor->toPlainText(), QStringLiteral("first words more,"));

    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    // A second F12 hides the mirror.
    QVERIFY(!mirror->isVisible());
    type(window.get(), QStringLiteral(" unseen"));
    // Hidden, it is not renewed.
    QCOMPARE(mirrorEditor->toPlainText(), QStringLiteral("first words more,"));
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    // Shown again, it catches up with everything typed.
    QCOMPARE(mirrorEditor->toPlainText(), QStringLiteral("first words more, unseen"));
    QTRY_VERIFY(window->isActiveWindow());
}

// From a window that was not maximised: full screen with the notice, which
// goes away by itself, then back to maximised with the menu bar.
void TestMainWindow::fullscreenNoticeAndBack()
{
    auto window = makeWindow();
    // A short notice time, so the notice goes quickly.
    window->SetDisplayTimes(kClockShownMs, 50);
    // Not maximised, so leaving full screen must still end maximised.
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* menuBar = child<QMenuBar>(window.get(), "menuBar");

    QTest::keyClick(editor(window.get()), Qt::Key_F11); // through the menu
    // F11 enters full screen and hides the menu bar.
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QVERIFY(menuBar->isHidden());
    QVERIFY(notice());
    // The notice tells how to leave full screen.
    QCOMPARE(notice()->text(), QStringLiteral("Press F11 to leave full screen mode."));
    // The notice goes away by itself.
    QTRY_VERIFY(!noticeShown());

    QTest::keyClick(editor(window.get()), Qt::Key_F11); // through the editor's table
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    // Leaving full screen ends maximised, with the menu bar back.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!menuBar->isHidden());
}

// F11 again before the notice's time is up: the window is back with its
// menu bar, and the notice that tells how to leave full screen is gone with
// it, whether the keys reach the editor or the window itself.
void TestMainWindow::leavingFullScreenRemovesTheNotice_data()
{
    QTest::addColumn<bool>("toEditor");
    QTest::addRow("keys to the editor") << true;
    QTest::addRow("keys to the window") << false;
}

void TestMainWindow::leavingFullScreenRemovesTheNotice()
{
    QFETCH(bool, toEditor);
    auto window = makeWindow();
    // A notice time of 600000 ms, ten minutes, so only leaving full screen can remove it.
    window->SetDisplayTimes(kClockShownMs, 600000);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The row sends the keys to the editor or to the window itself.
    QWidget* target = toEditor ? static_cast<QWidget*>(editor(window.get())) : window.get();
    auto* menuBar = child<QMenuBar>(window.get(), "menuBar");

    QTest::keyClick(target, Qt::Key_F11);
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QVERIFY(noticeShown());
    QTest::keyClick(target, Qt::Key_F11);
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QVERIFY(!menuBar->isHidden());
    // Leaving removed the notice at once.
    QVERIFY(!noticeShown());

    // In again: a new notice, which goes by itself as before.
    window->SetDisplayTimes(kClockShownMs, 50);
    // Entering again shows a new notice.
    QTest::keyClick(target, Qt::Key_F11);
    QVERIFY(noticeShown());
    // It goes by itself after the short time.
    QTRY_VERIFY(!noticeShown());
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
}

// A second press renews the text; the band hides when the first press's
// time is up, although the second one's is much longer.
void TestMainWindow::clockBand()
{
    auto window = makeWindow();
    // A clock time of 50 ms, so the band hides quickly.
    window->SetDisplayTimes(50, kFullscreenNoticeMs);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Taken before and after the key, so a minute change during it still matches one of them.
    const QString before = ClockText(QDateTime::currentDateTime(), QLocale::system());
    QTest::keyClick(editor(window.get()), Qt::Key_F1, Qt::ControlModifier);
    const QString after = ClockText(QDateTime::currentDateTime(), QLocale::system());
    auto* label = child<QLabel>(window.get(), "labelClock");
    QVERIFY(label->isVisible());
    QVERIFY2(label->text() == before || label->text() == after, qPrintable(label->text()));
    auto* pane = child<CMovablePlaintextWidget>(window.get(), "widgetMPW");
    // The band lies inside the movable pane.
    QCOMPARE(label->parentWidget(), pane);
    // A band 30 pixels high across the pane's top.
    QCOMPARE(label->geometry(), QRect(0, 0, pane->width(), 30));

    // A stale text, to check that the second press renews it.
    label->setText(QStringLiteral("stale"));
    // The second press has a ten-minute time, yet the first press's 50 ms still hides the band.
    window->SetDisplayTimes(600000, kFullscreenNoticeMs);
    child<QAction>(window.get(), "actionWhat_is_the_time")->trigger();
    QVERIFY(label->text() != QLatin1String("stale"));
    QVERIFY(label->isVisible());
    // The band hides at the first press's time.
    QTRY_VERIFY(!label->isVisible());
}

// With SCRIBANT_TEST_SCREENS set to 2 or more (the child runs of
// mirrorOnSeveralScreens), the offscreen platform gets that many screens of
// 800 x 600 side by side.
int main(int argc, char* argv[])
{
    // Kept alive for the whole run, passed to the offscreen screen setup.
    QTemporaryDir dir;
    const int screens = qEnvironmentVariableIntValue("SCRIBANT_TEST_SCREENS");
    // Only the child runs of mirrorOnSeveralScreens set two or more.
    if (screens > 1) {
        QList<QPair<QString, QRect>> list;
        // Screen i starts at x = 800 * i: with three screens, at 0, 800 and 1600.
        for (int i = 0; i < screens; ++i)
            list.append({QStringLiteral("screen%1").arg(i), QRect(800 * i, 0, 800, 600)});
        // Without the screens the child cannot run, so it exits with 1.
        if (!ScribantTest::useOffscreenScreens(dir, list))
            return 1;
    }
    // Made after the screen setup, which must be in place before the platform starts.
    QApplication app(argc, argv);
    TestMainWindow test;
    // Lets test data files be found relative to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
