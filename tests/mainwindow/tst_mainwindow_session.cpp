#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "editor/panetext.h"
#include "listpanes/autocorrectwidget.h"
#include "mainwindow/appearancesettingswidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/textviewerdlg.h"
#include "platform/terminationsignalwatcher.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/listpanes/shortformtablehelpers.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>

using ScribantTest::CFullDisk;
using ScribantTest::child;
using ScribantTest::readAll;
using ScribantTest::writeBytes;

namespace {

// The scripted answers, with a step of the test run just before each box is
// answered (e.g. to make the disk writable again before Retry).
class CHookedPrompt : public ScribantTest::CScriptedPrompt
{
public:
    std::function<void()> beforeAnswer;

    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                        const ButtonTexts& buttonTexts) override
    {
        if (beforeAnswer)
            beforeAnswer();
        return CScriptedPrompt::Message(parent, icon, title, text, buttons, defaultButton, format, buttonTexts);
    }
};

QVariantMap jsonFile(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object().toVariantMap();
}

// The long form of abbreviation in the "<default>" auto-correction list of a settings file.
QVariant autoCorrection(const QString& settingsFile, const QString& abbreviation)
{
    return jsonFile(settingsFile)
        .value(QStringLiteral("autocorrect"))
        .toMap()
        .value(QStringLiteral("<default>"))
        .toMap()
        .value(QStringLiteral("list"))
        .toMap()
        .value(abbreviation);
}

// The shortform list "<default>" of a settings file, one "abbreviation -> long form" line each.
QString shortforms(const QString& settingsFile)
{
    const QVariantMap list = jsonFile(settingsFile)
                                 .value(QStringLiteral("shortform"))
                                 .toMap()
                                 .value(QStringLiteral("<default>"))
                                 .toMap()
                                 .value(QStringLiteral("shortforms"))
                                 .toMap();
    QStringList lines;
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        lines << it.key() + QStringLiteral(" -> ") + it.value().toString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// What must not be lost when a session ends: a session ended from outside
// (a signal), a close whose settings cannot be written, a start without
// backup; and the font-size and quick-add members the commands call.
class TestMainWindowSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void signalEndsTheSessionWithoutLoss_data();
    void signalEndsTheSessionWithoutLoss();
    void ownTextOpensAgain_data();
    void ownTextOpensAgain();
    void signalKeepsNoTextWithoutChanges_data();
    void signalKeepsNoTextWithoutChanges();
    void endOnAFullDisk_data();
    void endOnAFullDisk();
    void lostDisplayEndsTheSessionWithoutLoss_data();
    void lostDisplayEndsTheSessionWithoutLoss();
    void lostDisplayAfterTheEndWritesNothing_data();
    void lostDisplayAfterTheEndWritesNothing();
    void closeWhenSettingsCannotBeWritten_data();
    void closeWhenSettingsCannotBeWritten();
    void missingBackupIsReportedOnce();
    void unconvertedSettingsFileIsReportedOnce();
    void fontSizeMembers_data();
    void fontSizeMembers();
    void addShortformQuickly();
    void endWithACellEditOpen_data();
    void endWithACellEditOpen();

private:
    std::unique_ptr<MainWindow> makeWindow();
    QString dataPath(const QString& name) const { return m_home->path() + QStringLiteral("/config/.karnodex/") + name; }
    QStringList keptTexts() const;
    static CAutoCorrectEdit* editor(MainWindow* window);
    // Adds an entry to the auto-correction list through its pane, as the user does.
    static void addAutoCorrection(MainWindow* window, const QString& abbreviation, const QString& text);

    std::unique_ptr<QTemporaryDir> m_home;
    CHookedPrompt m_prompt;
};

void TestMainWindowSession::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    ScribantTest::failOnConnectionWarnings();
}

void TestMainWindowSession::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    m_prompt = CHookedPrompt();
}

void TestMainWindowSession::cleanup()
{
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

std::unique_ptr<MainWindow> TestMainWindowSession::makeWindow()
{
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    window->slot_ShowWithActivate();
    return window;
}

QStringList TestMainWindowSession::keptTexts() const
{
    return QDir(dataPath(QString())).entryList({QStringLiteral("Scribant-unsaved-*.txt")}, QDir::Files);
}

CAutoCorrectEdit* TestMainWindowSession::editor(MainWindow* window)
{
    return child<CMovablePlaintextWidget>(window, "widgetMPW")->GetEditor();
}

void TestMainWindowSession::addAutoCorrection(MainWindow* window, const QString& abbreviation, const QString& text)
{
    auto* pane = child<CAutoCorrectWidget>(window, "widgetAutoCorrectSpelling");
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformAbbr"), abbreviation);
    auto* longForm = child<QLineEdit>(pane, "lineEditNewShortformText");
    // The field offers the word before the editor's cursor; the user types over it.
    longForm->selectAll();
    QTest::keyClicks(longForm, text);
    QTest::keyClick(longForm, Qt::Key_Return);
}

void TestMainWindowSession::signalEndsTheSessionWithoutLoss_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("SIGTERM (shutdown)") << SIGTERM;
    QTest::addRow("SIGHUP (terminal closed)") << SIGHUP;
    QTest::addRow("SIGINT (Ctrl+C)") << SIGINT;
}

// A signal does what closing does, without asking: the list change and the
// window state are written, and the unsaved text goes to a new file in the
// data folder with every character of the pane (a list's no-break space
// too), while the user's own text file stays as it was saved.
void TestMainWindowSession::signalEndsTheSessionWithoutLoss()
{
    QFETCH(int, signalNumber);
    auto window = makeWindow();
    editor(window.get())->clear();
    QTest::keyClicks(editor(window.get()), QStringLiteral("first words"));
    const QString ownFile = m_home->path() + QStringLiteral("/cwd/talk.txt");
    m_prompt.saveAnswers = {{ownFile, QStringLiteral("Text files (*.txt)")}};
    child<QAction>(window.get(), "action_Save")->trigger();
    // An entry whose no-break space keeps "z. B." together, used at once.
    addAutoCorrection(window.get(), QStringLiteral("zb"), QStringLiteral(u"z.\u00a0B."));
    QTest::keyClicks(editor(window.get()), QStringLiteral(" and zb more"));

    CTerminationSignalWatcher watcher;
    QVERIFY(watcher.IsActive());
    connect(&watcher, &CTerminationSignalWatcher::sig_TerminationRequested, window.get(), &MainWindow::EndSession);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text kept in .*/\\.karnodex/"
                                                                         "Scribant-unsaved-[0-9]{14}\\.txt$")));
    QCOMPARE(raise(signalNumber), 0);
    QTRY_COMPARE(keptTexts().size(), 1);

    QCOMPARE(readAll(dataPath(keptTexts().first())), QByteArray("First words and z.\xc2\xa0" "B. more"));
    QCOMPARE(readAll(ownFile), QByteArray("First words"));
    QCOMPARE(autoCorrection(dataPath(QStringLiteral("autocorrect.json")), QStringLiteral("zb")),
             QVariant(QStringLiteral(u"z.\u00a0B.")));
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("true"));
    // Nobody is asked anything: a box would have failed the test.
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestMainWindowSession::ownTextOpensAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("saved with Ctrl+S") << "Ctrl+S";
    QTest::addRow("kept at SIGTERM") << "SIGTERM";
}

// Text that Scribant saved itself opens again: a paragraph of 256 Ki
// characters of words, built in the text pane by typing and pasting (each
// paste checked with the paragraph it goes into), saved with Ctrl+S or kept
// as unsaved text at a shutdown, opens with File > Open as it was.
void TestMainWindowSession::ownTextOpensAgain()
{
    QFETCH(QString, how);
    QString saved;
    QString path;
    {
        auto window = makeWindow();
        CAutoCorrectEdit* edit = editor(window.get());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("first line"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("the day begins "));
        QString piece;
        for (int i = 0; piece.size() < 64 * 1024; ++i)
            piece += QStringLiteral("the committee discussed proposal %1 ").arg(i);
        QGuiApplication::clipboard()->setText(piece);
        for (int i = 0; i < 4; ++i) {
            const int before = edit->document()->characterCount();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->document()->characterCount(), before + piece.size());
            QTest::keyClicks(edit, QStringLiteral("and on "));
        }
        QCOMPARE(m_prompt.messages.size(), 0);
        const QTextBlock paragraph = edit->document()->lastBlock();
        QVERIFY2(paragraph.length() > 256 * 1024, qPrintable(QString::number(paragraph.length())));
        saved = PaneText(*edit->document());
        if (how == QLatin1String("Ctrl+S")) {
            path = m_home->path() + QStringLiteral("/cwd/day.txt");
            m_prompt.saveAnswers = {{path, QStringLiteral("Text files (*.txt)")}};
            QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(window->close());
        } else {
            CTerminationSignalWatcher watcher;
            QVERIFY(watcher.IsActive());
            connect(&watcher, &CTerminationSignalWatcher::sig_TerminationRequested, window.get(),
                    &MainWindow::EndSession);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text kept in ")));
            QCOMPARE(raise(SIGTERM), 0);
            QTRY_COMPARE(keptTexts().size(), 1);
            path = dataPath(keptTexts().first());
        }
    }
    QCOMPARE(readAll(path), saved.toUtf8());

    auto window = makeWindow();
    m_prompt.openAnswers = {path};
    QTest::keyClick(editor(window.get()), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_prompt.messages.size(), 0);
    QCOMPARE(PaneText(*editor(window.get())->document()), saved);
    // Typing goes on at its end.
    QTest::keyClicks(editor(window.get()), QStringLiteral("42"));
    QVERIFY(editor(window.get())->toPlainText().endsWith(QStringLiteral("and on 42")));
}

void TestMainWindowSession::signalKeepsNoTextWithoutChanges_data()
{
    QTest::addColumn<bool>("noSaveMode");
    QTest::addColumn<bool>("typed");
    QTest::addRow("no-save mode, typed text") << true << true;
    QTest::addRow("the opening text untouched") << false << false;
}

// The settings are written, but no text file: the no-save mode never saves
// text, and text that was never changed needs no keeping.
void TestMainWindowSession::signalKeepsNoTextWithoutChanges()
{
    QFETCH(bool, noSaveMode);
    QFETCH(bool, typed);
    if (noSaveMode)
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    auto window = makeWindow();
    QCOMPARE(window->IsNoSaveMode(), noSaveMode);
    if (typed)
        QTest::keyClicks(editor(window.get()), QStringLiteral(" typed words"));
    addAutoCorrection(window.get(), QStringLiteral("tp"), QStringLiteral("typo"));

    CTerminationSignalWatcher watcher;
    QVERIFY(watcher.IsActive());
    connect(&watcher, &CTerminationSignalWatcher::sig_TerminationRequested, window.get(), &MainWindow::EndSession);
    QCOMPARE(raise(SIGTERM), 0);
    QTRY_VERIFY(autoCorrection(dataPath(QStringLiteral("autocorrect.json")), QStringLiteral("tp")).isValid());
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Scribant.ini"))));
    QCOMPARE(keptTexts(), QStringList());
}

void TestMainWindowSession::endOnAFullDisk_data()
{
    QTest::addColumn<int>("limit"); // bytes a file may have
    QTest::addColumn<bool>("lostDisplay"); // else a signal ends the session
    QTest::addRow("nothing fits") << 0 << false;
    QTest::addRow("part fits") << 10 << false;
    QTest::addRow("display lost, nothing fits") << 0 << true;
}

// A session that ends on a full disk leaves no text file, empty or cut
// short, in the data folder or the home folder, logs the disk's own reason
// and tells its caller that something was lost (the program then ends with
// status 1); once there is room, the same text is kept whole by a signal's
// end that comes again.
void TestMainWindowSession::endOnAFullDisk()
{
    QFETCH(int, limit);
    QFETCH(bool, lostDisplay);
    auto window = makeWindow();
    editor(window.get())->clear();
    QTest::keyClicks(editor(window.get()), QStringLiteral("words that do not fit"));
    {
        const CFullDisk full(static_cast<rlim_t>(limit));
        QVERIFY(full.IsSet());
        // Neither the data folder nor the home folder, tried next, takes it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unsaved text could not be kept: %1: %2; %3: %2")
                                                          .arg(dataPath(QString()).chopped(1), qt_error_string(EFBIG),
                                                               m_home->path())));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Window state not saved: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: ")));
        // With the window there, the user is told, once all is written.
        if (!lostDisplay)
            m_prompt.answers = {QMessageBox::Ok};
        QVERIFY(!(lostDisplay ? window->EndSessionWithoutDisplay() : window->EndSession()));
    }
    QCOMPARE(keptTexts(), QStringList());
    QCOMPARE(QDir(m_home->path()).entryList({QStringLiteral("Scribant-unsaved-*")}), QStringList());
    if (lostDisplay) {
        QVERIFY(m_prompt.messages.isEmpty());
        return;
    }
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.first().title, QStringLiteral("Settings not saved"));
    const QString told = m_prompt.messages.first().text;
    QVERIFY2(told.startsWith(QStringLiteral("The settings could not be saved:\n\n")), qPrintable(told));
    QVERIFY2(told.endsWith(QStringLiteral("the changes of this session to the lists and settings are lost.")),
             qPrintable(told));
    m_prompt.messages.clear();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text kept in ")));
    QVERIFY(window->EndSession());
    QCOMPARE(keptTexts().size(), 1);
    QCOMPARE(readAll(dataPath(keptTexts().first())), QByteArray("Words that do not fit"));
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestMainWindowSession::lostDisplayEndsTheSessionWithoutLoss_data()
{
    QTest::addColumn<bool>("noSaveMode");
    QTest::addRow("typed text") << false;
    QTest::addRow("no-save mode: no text kept") << true;
}

// A display that goes away ends the session as a signal does, without a
// window: the text byte for byte, the list change, and the window layout as
// last seen; the mirror window is left as it is (closing it would need the
// display).
void TestMainWindowSession::lostDisplayEndsTheSessionWithoutLoss()
{
    QFETCH(bool, noSaveMode);
    if (noSaveMode)
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    auto window = makeWindow();
    QCOMPARE(window->IsNoSaveMode(), noSaveMode);
    // Moved after the start: the layout written is the one last seen.
    const QByteArray atStart = window->saveGeometry();
    window->move(window->pos() + QPoint(7, 9));
    const QByteArray lastSeen = window->saveGeometry();
    QVERIFY(lastSeen != atStart);
    window->GetMirror()->show();
    editor(window.get())->clear();
    QTest::keyClicks(editor(window.get()), QStringLiteral("caf"));
    // A key of its own, as the keyboard layout sends it.
    QTest::sendKeyEvent(QTest::Press, editor(window.get()), Qt::Key_Eacute, QStringLiteral(u"\u00e9"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, editor(window.get()), Qt::Key_Eacute, QStringLiteral(u"\u00e9"), Qt::NoModifier);
    QTest::keyClicks(editor(window.get()), QStringLiteral(" words"));
    QTest::keyClick(editor(window.get()), Qt::Key_Return);
    QTest::keyClicks(editor(window.get()), QStringLiteral("and a line "));
    addAutoCorrection(window.get(), QStringLiteral("tp"), QStringLiteral("typo"));

    if (!noSaveMode) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text kept in .*/\\.karnodex/"
                                                                             "Scribant-unsaved-[0-9]{14}\\.txt$")));
    }
    QVERIFY(window->EndSessionWithoutDisplay());

    if (noSaveMode) {
        QCOMPARE(keptTexts(), QStringList());
    } else {
        QCOMPARE(keptTexts().size(), 1);
        QCOMPARE(readAll(dataPath(keptTexts().first())), QByteArray("Caf\xc3\xa9 words\nAnd a line "));
    }
    QCOMPARE(autoCorrection(dataPath(QStringLiteral("autocorrect.json")), QStringLiteral("tp")),
             QVariant(QStringLiteral("typo")));
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("true"));
    QCOMPARE(ini.value(QStringLiteral("GEOMETRY")).toByteArray(), lastSeen);
    QVERIFY(window->GetMirror()->isVisible());
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestMainWindowSession::lostDisplayAfterTheEndWritesNothing_data()
{
    QTest::addColumn<bool>("closed"); // else a signal ended the session
    QTest::addRow("after closing") << true;
    QTest::addRow("after a signal's end") << false;
}

// A display that goes away after the session's end was written (the window
// closed, or a signal ended the session, and the program is on its way out)
// writes nothing a second time.
void TestMainWindowSession::lostDisplayAfterTheEndWritesNothing()
{
    QFETCH(bool, closed);
    auto window = makeWindow();
    editor(window.get())->clear();
    QTest::keyClicks(editor(window.get()), QStringLiteral("words"));
    if (closed) {
        m_prompt.answers = {QMessageBox::No};
        QVERIFY(window->close());
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text kept in ")));
        QVERIFY(window->EndSession());
    }
    // Written by the end that ran: taken away, to see whether they come again.
    const QDir data(dataPath(QString()));
    for (const QString& name : {QStringLiteral("Scribant.ini"), QStringLiteral("autocorrect.json")})
        QVERIFY(QFile::remove(data.filePath(name)));
    for (const QString& name : keptTexts())
        QVERIFY(QFile::remove(data.filePath(name)));

    QVERIFY(window->EndSessionWithoutDisplay());
    QCOMPARE(keptTexts(), QStringList());
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("Scribant.ini"))));
    QVERIFY(!QFile::exists(dataPath(QStringLiteral("autocorrect.json"))));
}

void TestMainWindowSession::closeWhenSettingsCannotBeWritten_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    for (const bool fullDisk : {false, true}) {
        const char* cause = fullDisk ? "full disk" : "data folder is a file";
        QTest::addRow("%s: Cancel keeps the window", cause) << fullDisk << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s: Close anyway", cause) << fullDisk << int(QMessageBox::Discard) << true;
        QTest::addRow("%s: Retry once it can be written", cause) << fullDisk << int(QMessageBox::Retry) << true;
    }
}

// The settings of the session are not dropped silently: the user may retry,
// close anyway or keep the window open, as with unsaved text.
void TestMainWindowSession::closeWhenSettingsCannotBeWritten()
{
    QFETCH(bool, fullDisk);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    auto window = makeWindow();
    addAutoCorrection(window.get(), QStringLiteral("tp"), QStringLiteral("typo"));
    const QString folder = m_home->path() + QStringLiteral("/config/.karnodex");
    std::unique_ptr<CFullDisk> full;
    if (fullDisk) {
        // Not a byte fits. With some room left, whether the INI file is
        // refused at once would depend on the process: its lock file beside
        // the INI file holds the process id and the host name.
        full = std::make_unique<CFullDisk>(0);
        QVERIFY(full->IsSet());
    } else {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeBytes(folder, "not a folder"));
    }
    // Makes the files writable again, as the user would before Retry.
    const auto repair = [&] {
        if (full) {
            full->Lift();
        } else if (QFileInfo(folder).isFile()) {
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().mkpath(folder));
        }
    };

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Window state not saved: .*Scribant\\.ini$")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: .*autocorrect\\.json")));
    if (answer == QMessageBox::Retry)
        m_prompt.beforeAnswer = repair;
    m_prompt.answers = {QMessageBox::StandardButton(answer)};
    QCOMPARE(window->close(), closes);
    QCOMPARE(window->isVisible(), !closes);

    QCOMPARE(m_prompt.messages.size(), 1);
    const auto& box = m_prompt.messages.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::Retry);
    QCOMPARE(box.buttonTexts.value(QMessageBox::Discard), QStringLiteral("Close anyway"));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(dataPath(QStringLiteral("Scribant.ini")))), qPrintable(box.text));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(dataPath(QStringLiteral("autocorrect.json")))),
             qPrintable(box.text));

    m_prompt.beforeAnswer = nullptr;
    repair();
    if (answer == QMessageBox::Discard) {
        QVERIFY(!QFile::exists(dataPath(QStringLiteral("autocorrect.json"))));
        return;
    }
    // Kept open, the session's changes are still there for the next close.
    if (answer == QMessageBox::Cancel)
        QVERIFY(window->close());
    QCOMPARE(autoCorrection(dataPath(QStringLiteral("autocorrect.json")), QStringLiteral("tp")),
             QVariant(QStringLiteral("typo")));
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("true"));
}

// A full disk at start-up: the settings are used as they are, and the user
// is told once that no backup was made.
void TestMainWindowSession::missingBackupIsReportedOnce()
{
    QVariantMap list;
    for (int i = 0; i < 2000; ++i)
        list.insert(QStringLiteral("a%1").arg(i), QStringLiteral("a long form of some length"));
    list.insert(QStringLiteral("tp"), QStringLiteral("typo"));
    const QJsonObject settings{
        {QStringLiteral("general"),
         QJsonObject{{QStringLiteral("<default>"), QJsonObject{{QStringLiteral("openingtext"), QString()}}}}},
        {QStringLiteral("autocorrect"),
         QJsonObject{{QStringLiteral("<default>"),
                      QJsonObject{{QStringLiteral("list"), QJsonObject::fromVariantMap(list)}}}}}};
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")), QJsonDocument(settings).toJson()));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No backup of the settings file: ")));
    std::unique_ptr<MainWindow> window;
    {
        const CFullDisk full(16 * 1024);
        window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    }
    QVERIFY(m_prompt.messages.isEmpty());
    m_prompt.answers = {QMessageBox::Ok};
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(m_prompt.messages.first().format, Qt::PlainText);
    // The system's reason, and no guess at one.
    QVERIFY2(m_prompt.messages.first().text.startsWith(
                 QStringLiteral("No backup of the settings file could be made:\n")),
             qPrintable(m_prompt.messages.first().text));
    QVERIFY2(m_prompt.messages.first().text.contains(
                 QDir::toNativeSeparators(dataPath(QStringLiteral("autocorrect.json")))),
             qPrintable(m_prompt.messages.first().text));
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect-*")}), QStringList());

    QTest::keyClicks(editor(window.get()), QStringLiteral("tp "));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Typo "));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

// A UTF-16 settings file that cannot be rewritten as UTF-8 at start-up (here
// the disk takes the backup, as large as the file, but not the UTF-8 text,
// which is larger): the file stays as it was, its lists are used, and the
// user is told once.
void TestMainWindowSession::unconvertedSettingsFileIsReportedOnce()
{
    QString list = QStringLiteral("{\"tp\": \"typo\"");
    for (int i = 0; i < 500; ++i)
        list += QStringLiteral(", \"k%1\": \"%2\"").arg(i).arg(QString(40, QChar(0x65e5)));
    const QString json = QStringLiteral("{\"general\": {\"<default>\": {\"openingtext\": \"\"}}, "
                                        "\"autocorrect\": {\"<default>\": {\"list\": ")
                         + list + QStringLiteral("}}}}");
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray original = encoder.encode(json);
    QVERIFY(json.toUtf8().size() > original.size());
    const QString path = dataPath(QStringLiteral("autocorrect.json"));
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(path, original));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings file not rewritten as UTF-8: ")));
    std::unique_ptr<MainWindow> window;
    {
        const CFullDisk full(original.size());
        window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    }
    QCOMPARE(readAll(path), original);
    QCOMPARE(QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect-*")}).size(), 1);
    QVERIFY(m_prompt.messages.isEmpty());
    m_prompt.answers = {QMessageBox::Ok};
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.first().title, QStringLiteral("Settings file not converted"));
    QCOMPARE(m_prompt.messages.first().format, Qt::PlainText);
    QVERIFY2(m_prompt.messages.first().text.contains(QDir::toNativeSeparators(path) + ": File too large"),
             qPrintable(m_prompt.messages.first().text));
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);

    QTest::keyClicks(editor(window.get()), QStringLiteral("tp "));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Typo "));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

void TestMainWindowSession::fontSizeMembers_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<int>("size");
    QTest::addRow("larger by one") << 26 << true << 27;
    QTest::addRow("199 larger is 200") << 199 << true << 200;
    QTest::addRow("200 stays 200") << 200 << true << 200;
    QTest::addRow("smaller by one") << 26 << false << 25;
    QTest::addRow("11 smaller is 10") << 11 << false << 10;
    QTest::addRow("10 stays 10") << 10 << false << 10;
}

// The size reaches the panel, the editor and, after closing, the settings file.
void TestMainWindowSession::fontSizeMembers()
{
    QFETCH(int, stored);
    QFETCH(bool, increase);
    QFETCH(int, size);
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")),
                       QStringLiteral(R"({"appearance": {"<default>": {"fontsize": %1}}})").arg(stored).toUtf8()));
    auto window = makeWindow();
    if (increase)
        window->IncreaseFontSize();
    else
        window->DecreaseFontSize();
    auto* spin = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain")->GetFontSizeSpinBox();
    QCOMPARE(spin->value(), size);
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: %1pt").arg(size)));
    QVERIFY(window->close());
    QCOMPARE(jsonFile(dataPath(QStringLiteral("autocorrect.json")))
                 .value(QStringLiteral("appearance"))
                 .toMap()
                 .value(QStringLiteral("<default>"))
                 .toMap()
                 .value(QStringLiteral("fontsize")),
             QVariant(size));
}

// The word before the cursor is offered; the entry lands in the chosen list
// and expands at once.
void TestMainWindowSession::addShortformQuickly()
{
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")),
                       R"({"general": {"<default>": {"openingtext": "", "autocapital": false}}})"));
    auto window = makeWindow();
    QTest::keyClicks(editor(window.get()), QStringLiteral("the fox"));
    QString offered;
    m_prompt.dialogAnswers = {[&](QDialog* dialog) {
        offered = child<QLineEdit>(dialog, "lineEditShortformText")->text();
        QTest::keyClicks(child<QLineEdit>(dialog, "lineEditShortformAbbr"), QStringLiteral("fx"));
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonAddAutoCorrection"), Qt::LeftButton);
        return dialog->result();
    }};
    window->AddShortformQuickly();
    QCOMPARE(offered, QStringLiteral("fox"));
    const auto* table =
        child<QTableWidget>(child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectSpelling"), "tableWidgetShortform");
    QCOMPARE(table->findItems(QStringLiteral("fx"), Qt::MatchExactly).size(), 1);
    QTest::keyClicks(editor(window.get()), QStringLiteral(" fx "));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("the fox fox "));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

QTEST_MAIN(TestMainWindowSession)
void TestMainWindowSession::endWithACellEditOpen_data()
{
    QTest::addColumn<QString>("end");  // signal, display (lost) or close
    QTest::addColumn<int>("row");      // the cell edited: row and column of the shortform table
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // into the open cell editor, without Return
    QTest::addColumn<QString>("written"); // the shortform list in the settings file
    QTest::addColumn<QString>("logged"); // the line that says what was left out; empty: none

    const QString both = QStringLiteral("aa -> alpha\nbb -> beta");
    const QString renameLeftOut = QStringLiteral(
        "At the end of the session, renaming the abbreviation 'aa' to 'bb' was left out: it would have replaced that entry");
    const QString newLeftOut = QStringLiteral(
        "At the end of the session, the new abbreviation 'bb' was left out: the entry of that abbreviation stays");
    for (const char* end : {"signal", "display", "close"}) {
        QTest::addRow("%s: a rename onto an existing abbreviation is left out", end)
            << end << 0 << 0 << "bb" << both << renameLeftOut;
        QTest::addRow("%s: a rename to a new abbreviation is written", end)
            << end << 0 << 0 << "cc" << "bb -> beta\ncc -> alpha" << QString();
    }
    QTest::addRow("signal: an existing abbreviation in the New row is left out")
        << "signal" << 2 << 0 << "bb" << both << newLeftOut;
    QTest::addRow("signal: a new abbreviation in the New row is written")
        << "signal" << 2 << 0 << "dd" << both + QStringLiteral("\ndd -> ") << QString();
    QTest::addRow("signal: a long form is written") << "signal" << 1 << 1 << "omega" << "aa -> alpha\nbb -> omega"
                                                    << QString();
}

// A session that ends while a cell of a list table is being edited asks
// nothing, not even when the editor commits as the focus leaves it: an edit
// that replaces no entry is written, one that would replace an entry is left
// out and logged, and the list keeps both entries.
void TestMainWindowSession::endWithACellEditOpen()
{
    QFETCH(QString, end);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, logged);

    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")),
                       R"({"general": {"<default>": {"openingtext": ""}},
                           "shortform": {"<default>": {"shortforms": {"aa": "alpha", "bb": "beta"}}}})"));
    auto window = makeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* pane = child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectShortform");
    auto* tabs = child<QTabWidget>(window.get(), "tabWidgetShortforms");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(pane))
            tabs->setCurrentIndex(i);
    }
    auto* table = child<QTableWidget>(pane, "tableWidgetShortform");
    QLineEdit* cell = ShortformTest::ClickCell(table, row, column);
    QVERIFY(cell);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, typed);

    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qUtf8Printable(logged));
    if (end == QLatin1String("signal")) {
        CTerminationSignalWatcher watcher;
        QVERIFY(watcher.IsActive());
        bool ended = false;
        connect(&watcher, &CTerminationSignalWatcher::sig_TerminationRequested, window.get(),
                [&] { ended = window->EndSession(); });
        QCOMPARE(raise(SIGTERM), 0);
        QTRY_VERIFY(ended);
    } else if (end == QLatin1String("display")) {
        QVERIFY(window->EndSessionWithoutDisplay());
    } else {
        QVERIFY(window->close());
    }
    QCOMPARE(shortforms(dataPath(QStringLiteral("autocorrect.json"))), written);
    // The cell editor commits once more as the focus leaves it, after the
    // end: that asks nothing either (a box would fail the test).
    editor(window.get())->setFocus();
    QTRY_VERIFY(!ShortformTest::OpenEditor(table));
    // The table shows the list as it was written.
    QCOMPARE(ShortformTest::TableDump(table), written + QStringLiteral("\nNew... -> "));
    window.reset();
    QVERIFY(m_prompt.messages.isEmpty());
}

#include "tst_mainwindow_session.moc"
