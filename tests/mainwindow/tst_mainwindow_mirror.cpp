#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/fullscreennotice.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/textviewerdlg.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <memory>

using ScribantTest::CScriptedPrompt;
using ScribantTest::child;

// The mirror on a desk of two screens: the reporter's desk on the left, the
// beamer on its right. What reaches the mirror is the reporter's typing and
// lands in the main text; the shown mirror, and the window in full screen,
// cover their screens after every change of them.
class TestMainWindowMirror : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingIntoTheMirror_data();
    void typingIntoTheMirror();
    void inputMethodTextIntoTheMirror();
    void commitRenewsTheMirrorOnce();
    void mirrorCoversItsScreenAfterEveryChange_data();
    void mirrorCoversItsScreenAfterEveryChange();
    void mirrorHiddenWhenItsScreenGoesAway();
    void leftFullScreenFollowsNothing();
    void fullScreenMovesOnWhenItsScreenGoesAway();
    void mirrorShowsTheEndAfterEveryChange();
    void fullScreenShowsTheLineTypedAfterAChange();
    void fullScreenOnTheScreenTheWindowStandsOn();
    void fullScreenEndedByTheDesktop_data();
    void fullScreenEndedByTheDesktop();

private:
    // A main window on the desk screen, shown and active, with "ts" -> "test" in its list.
    std::unique_ptr<MainWindow> makeWindow();
    static CAutoCorrectEdit* editor(MainWindow* window);
    static QScreen* desk() { return screenNamed(QStringLiteral("desk")); }
    static QScreen* beamer() { return screenNamed(QStringLiteral("beamer")); }
    static QScreen* screenNamed(const QString& name);

    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
};

void TestMainWindowMirror::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    ScribantTest::failOnConnectionWarnings();
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestMainWindowMirror::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    m_prompt = CScriptedPrompt();
}

void TestMainWindowMirror::cleanup()
{
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

std::unique_ptr<MainWindow> TestMainWindowMirror::makeWindow()
{
    const QString data = m_home->path() + QStringLiteral("/config/.karnodex");
    if (!QDir().mkpath(data)
        || !ScribantTest::writeBytes(data + QStringLiteral("/autocorrect.json"),
                                     R"({"general": {"<default>": {"openingtext": ""}},
                                         "shortform": {"<default>": {"shortforms": {"ts": "test"}}},
                                         "shortform-selection": {"name": "<default>"}})"))
        qFatal("cannot seed the settings file");
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    window->slot_ShowWithActivate();
    window->showNormal();
    window->setScreen(desk());
    window->setGeometry(desk()->geometry().adjusted(20, 20, -20, -20));
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window did not become active");
    return window;
}

QScreen* TestMainWindowMirror::screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

CAutoCorrectEdit* TestMainWindowMirror::editor(MainWindow* window)
{
    return child<CMovablePlaintextWidget>(window, "widgetMPW")->GetEditor();
}

namespace {

// Where a key reaches the mirror: the window itself (no part of it takes the
// focus), its editor (had it got the focus anyway), or its platform window,
// as a key from the compositor or X server comes in.
enum class EKeyTarget { Window, Editor, PlatformWindow };

// One key (a Qt::Key or a Latin-1 character) with real key events.
template <typename Key>
void clickKey(CTextviewerDlg* mirror, EKeyTarget target, Key key, Qt::KeyboardModifiers modifiers = {})
{
    switch (target) {
    case EKeyTarget::Window:
        QTest::keyClick(mirror, key, modifiers);
        break;
    case EKeyTarget::Editor:
        QTest::keyClick(mirror->GetEditor(), key, modifiers);
        break;
    case EKeyTarget::PlatformWindow:
        QTest::keyClick(mirror->windowHandle(), key, modifiers);
        break;
    }
}

void typeInto(CTextviewerDlg* mirror, EKeyTarget target, const QString& text)
{
    for (const QChar c : text)
        clickKey(mirror, target, c.toLatin1());
}

// count lines "Line 1" to "Line <count>", far more than a screen shows.
QString manyLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Line %1").arg(i));
    return lines.join(QLatin1Char('\n'));
}

// Whether the last line of editor's text is wholly in view.
bool endInView(const QPlainTextEdit* editor)
{
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    return editor->viewport()->rect().contains(editor->cursorRect(end));
}

} // namespace

void TestMainWindowMirror::typingIntoTheMirror_data()
{
    QTest::addColumn<EKeyTarget>("target");
    QTest::addRow("keys to the mirror window") << EKeyTarget::Window;
    QTest::addRow("keys to the mirror's editor") << EKeyTarget::Editor;
    QTest::addRow("keys from the platform to the mirror's window") << EKeyTarget::PlatformWindow;
}

// Every key that reaches the mirror acts as in the main editor: the words
// land in the text with expansion and capitals, Ctrl+A and Ctrl+C take the
// main text, Escape hides nothing, and F12 hides the mirror.
void TestMainWindowMirror::typingIntoTheMirror()
{
    QFETCH(EKeyTarget, target);
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(mirror));

    typeInto(mirror, target, QStringLiteral("ts. ts "));
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Test. Test "));
    // Renewed at the word end, as when typed into the main window.
    QCOMPARE(mirror->GetEditor()->toPlainText(), QStringLiteral("Test. Test "));

    clickKey(mirror, target, Qt::Key_Escape);
    QVERIFY(mirror->isVisible());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    clickKey(mirror, target, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor(window.get())->textCursor().selectedText(), QStringLiteral("Test. Test "));
    clickKey(mirror, target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Test. Test "));
    QCOMPARE(mirror->GetEditor()->toPlainText(), QStringLiteral("Test. Test "));

    clickKey(mirror, target, Qt::Key_F12);
    QVERIFY(!mirror->isVisible());
}

// A dead key or compose sequence commits its text through the input method:
// in the mirror it ends the word in the main text as typed there.
void TestMainWindowMirror::inputMethodTextIntoTheMirror()
{
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());

    typeInto(mirror, EKeyTarget::Window, QStringLiteral("ts"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("'"));
    QVERIFY(mirror->testAttribute(Qt::WA_InputMethodEnabled));
    QCoreApplication::sendEvent(mirror, &commit);
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Test'"));
    QCOMPARE(mirror->GetEditor()->toPlainText(), QStringLiteral("Test'"));
}

// Renewing the mirror takes the whole text. A commit of many words (a
// dictation phrase, a pasted clipboard history entry) renews it once, as one
// word end does, and a commit that ends no word leaves it as typing does.
void TestMainWindowMirror::commitRenewsTheMirrorOnce()
{
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    CAutoCorrectEdit* main = editor(window.get());
    QTest::keyClick(main, Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    QSignalSpy renewals(mirror->GetEditor()->document(), &QTextDocument::contentsChanged);
    const auto commit = [main](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(main, &event);
    };

    commit(QStringLiteral("word "));
    const qsizetype oneRenewal = renewals.size();
    QVERIFY(oneRenewal > 0);
    QCOMPARE(mirror->GetEditor()->toPlainText(), main->toPlainText());

    renewals.clear();
    commit(QStringLiteral("ts. ts, and ts ts (ts) ts "));
    QCOMPARE(main->toPlainText(), QStringLiteral("Word test. Test, and test test (test) test "));
    QCOMPARE(renewals.size(), oneRenewal);
    QCOMPARE(mirror->GetEditor()->toPlainText(), main->toPlainText());

    renewals.clear();
    commit(QStringLiteral("ts"));
    QCOMPARE(renewals.size(), 0);
    commit(QStringLiteral(" "));
    QCOMPARE(mirror->GetEditor()->toPlainText(), main->toPlainText());
}

void TestMainWindowMirror::mirrorCoversItsScreenAfterEveryChange_data()
{
    QTest::addColumn<bool>("available");
    QTest::addRow("the screen's geometry changed") << false;
    QTest::addRow("only its available area changed") << true;
}

// The beamer settles on another mode and the window manager pushes the
// mirror aside meanwhile: after the screen's change the mirror covers it
// again. A change of another screen, or of the beamer while the mirror is
// hidden, moves nothing.
void TestMainWindowMirror::mirrorCoversItsScreenAfterEveryChange()
{
    QFETCH(bool, available);
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    QCOMPARE(mirror->geometry(), beamer()->geometry());

    const auto changed = [available](QScreen* screen) {
        if (available)
            emit screen->availableGeometryChanged(screen->availableGeometry());
        else
            emit screen->geometryChanged(screen->geometry());
    };
    const QRect pushed = beamer()->geometry().translated(-128, 0);
    mirror->setGeometry(pushed);
    changed(desk());
    QCOMPARE(mirror->geometry(), pushed);
    changed(beamer());
    QCOMPARE(mirror->geometry(), beamer()->geometry());
    QCOMPARE(mirror->screen(), beamer());

    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(!mirror->isVisible());
    mirror->setGeometry(pushed);
    changed(beamer());
    QVERIFY(!mirror->isVisible());
    QCOMPARE(mirror->geometry(), pushed);
}

// The beamer is unplugged: the mirror is hidden; F12 shows it again on the
// screen after the main window's. Another screen that goes leaves it shown.
void TestMainWindowMirror::mirrorHiddenWhenItsScreenGoesAway()
{
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());

    emit qApp->screenRemoved(desk());
    QVERIFY(mirror->isVisible());
    emit qApp->screenRemoved(beamer());
    QVERIFY(!mirror->isVisible());

    mirror->setGeometry(desk()->geometry());
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    QCOMPARE(mirror->geometry(), beamer()->geometry());
    QTRY_VERIFY(window->isActiveWindow());
}

// A window that left full screen (F11 again) is not put over its screen by
// a later change of it. (Under Xvfb the end-to-end test changes a screen's
// mode under a window in full screen; here a geometry given to such a window
// ends its full screen.)
void TestMainWindowMirror::leftFullScreenFollowsNothing()
{
    auto window = makeWindow();
    window->SetDisplayTimes(kClockShownMs, 50);
    QTest::keyClick(editor(window.get()), Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), desk()->geometry());
    QTest::keyClick(editor(window.get()), Qt::Key_F11);
    QVERIFY(!window->isFullScreen());

    window->showNormal();
    const QRect normal = desk()->geometry().adjusted(0, 0, -200, -100);
    window->setGeometry(normal);
    emit desk()->geometryChanged(desk()->geometry());
    QCOMPARE(window->geometry(), normal);
}

// The screen under the window in full screen goes away: the window stays in
// full screen and covers the primary screen.
void TestMainWindowMirror::fullScreenMovesOnWhenItsScreenGoesAway()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* gone = primary == desk() ? beamer() : desk();
    auto window = makeWindow();
    window->SetDisplayTimes(kClockShownMs, 50);
    window->setScreen(gone);
    window->setGeometry(gone->geometry().adjusted(20, 20, -20, -20));
    QCOMPARE(window->screen(), gone);
    QTest::keyClick(editor(window.get()), Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), gone->geometry());

    emit qApp->screenRemoved(gone);
    QVERIFY(window->isFullScreen());
    QCOMPARE(window->screen(), primary);
    QCOMPARE(window->geometry(), primary->geometry());
}

// 80 lines, F12, then the beamer settles on smaller modes, one narrower
// than the other, and comes back: after each change the mirror shows the
// end of the text, as when it was first filled.
void TestMainWindowMirror::mirrorShowsTheEndAfterEveryChange()
{
    auto window = makeWindow();
    CTextviewerDlg* mirror = window->GetMirror();
    CAutoCorrectEdit* main = editor(window.get());
    main->setPlainText(manyLines(80));
    QTest::keyClick(main, Qt::Key_F12);
    QVERIFY(mirror->isVisible());
    const CAutoCorrectEdit* shown = mirror->GetEditor();
    QCOMPARE(shown->toPlainText(), main->toPlainText());
    QTRY_VERIFY(endInView(shown));

    const QRect full = beamer()->geometry();
    for (const QSize size : {QSize(1024, 768), QSize(640, 768), QSize(640, 400), QSize(1024, 600)}) {
        mirror->setGeometry(QRect(full.topLeft(), size));
        QTRY_COMPARE(shown->window()->size(), size);
        QTRY_VERIFY2(endInView(shown), qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
    emit beamer()->geometryChanged(full);
    QCOMPARE(mirror->geometry(), full);
    QTRY_VERIFY(endInView(shown));
}

// The window in full screen, the reporter typing at the end of a long text:
// when the text pane gets lower or narrower (here by a frame shown below or
// beside it; on a desk by a change of its screen), the line being typed
// stays in view.
void TestMainWindowMirror::fullScreenShowsTheLineTypedAfterAChange()
{
    auto window = makeWindow();
    window->SetDisplayTimes(kClockShownMs, 50);
    CAutoCorrectEdit* main = editor(window.get());
    main->setPlainText(manyLines(80));
    main->MoveCursorToEnd();
    QTest::keyClick(main, Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), desk()->geometry());
    QTest::keyClicks(main, QStringLiteral(" now"));
    QTRY_VERIFY(endInView(main));

    const QWidget* pane = child<QWidget>(window.get(), "widgetMPW");
    // F7: the script-player frame below; F6 twice: the appearance frame
    // away (wider) and back (narrower).
    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F6, Qt::Key_F6}) {
        const QSize before = pane->size();
        QTest::keyClick(main, key);
        QTRY_VERIFY(pane->size() != before);
        QTRY_VERIFY2(endInView(main), qPrintable(QKeySequence(key).toString()));
    }
}

// The screens were rearranged, and the toolkit still names the beamer as
// the window's screen while the window stands on the desk: F11 makes it
// full screen on the desk, and a change of the desk keeps it there.
void TestMainWindowMirror::fullScreenOnTheScreenTheWindowStandsOn()
{
    auto window = makeWindow();
    window->SetDisplayTimes(kClockShownMs, 50);
    const QRect onDesk = window->frameGeometry();
    window->windowHandle()->setScreen(beamer());
    QCOMPARE(window->screen(), beamer());
    QCOMPARE(window->frameGeometry(), onDesk);

    QTest::keyClick(editor(window.get()), Qt::Key_F11);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE(window->geometry(), desk()->geometry());
    QCOMPARE(window->screen(), desk());
    emit desk()->geometryChanged(desk()->geometry());
    QCOMPARE(window->geometry(), desk()->geometry());
}

void TestMainWindowMirror::fullScreenEndedByTheDesktop_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addRow("tiled") << Qt::WindowNoState;
    QTest::addRow("maximised") << Qt::WindowMaximized;
}

// A tiling window manager ends full screen by its own key, or for a dialog:
// the menu bar and its keys come back, and one F11 enters full screen again.
void TestMainWindowMirror::fullScreenEndedByTheDesktop()
{
    QFETCH(Qt::WindowState, state);
    auto window = makeWindow();
    window->SetDisplayTimes(kClockShownMs, 60000);
    CAutoCorrectEdit* main = editor(window.get());
    QMenuBar* bar = window->menuBar();
    for (int round = 0; round < 2; ++round) {
        // One F11 enters full screen, also after the desktop ended it.
        QTest::keyClick(main, Qt::Key_F11);
        QVERIFY(window->isFullScreen());
        QVERIFY(bar->isHidden());
        QVERIFY(window->findChild<CFullscreenNotice*>());

        // As the platform reports the window manager's change.
        window->windowHandle()->setWindowStates(state);
        QTRY_VERIFY(!window->isFullScreen());
        QTRY_VERIFY(bar->isVisible());
        QTRY_VERIFY(!window->findChild<CFullscreenNotice*>());
        // A change of the desk leaves the window where the window manager put it.
        const QRect placed = window->geometry();
        emit desk()->geometryChanged(desk()->geometry());
        QCOMPARE(window->geometry(), placed);
    }

    // The menu's keys act again: Ctrl+Q closes the window.
    QSignalSpy exits(child<QAction>(window.get(), "actionExit"), &QAction::triggered);
    QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(exits.size(), 1);
}

// The reporter's desk at 1024 x 768 and a beamer of 1280 x 1024 on its right.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("desk"), QRect(0, 0, 1024, 768)},
                                                 {QStringLiteral("beamer"), QRect(1024, 0, 1280, 1024)}}))
        return 1;
    QApplication app(argc, argv);
    TestMainWindowMirror test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_mirror.moc"
