#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/textviewerdlg.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using ScribantTest::child;

namespace {

// What a dialog asked for met: its parent and the window that had the
// keyboard when it was asked for; for a real box also whether it took the
// keyboard itself, and where it stood.
struct SDialogSeen
{
    QString kind;
    QWidget* parent = nullptr;
    QWidget* activeWhenAsked = nullptr;
    bool tookTheKeyboard = false;
    QScreen* screen = nullptr;
};

// Answers from the script, and notes each dialog as it is asked for. With
// realBoxes, a message box is the toolkit's real one, closed with Escape
// once it has the keyboard.
class CWatchingPrompt : public ScribantTest::CScriptedPrompt
{
public:
    bool realBoxes = false;
    QList<SDialogSeen> seen;

    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                        const ButtonTexts& buttonTexts) override
    {
        Note(QStringLiteral("box"), parent);
        if (!realBoxes)
            return CScriptedPrompt::Message(parent, icon, title, text, buttons, defaultButton, format, buttonTexts);
        QTimer::singleShot(0, [this] { CloseWhenActive(); });
        return CUserPrompt::Message(parent, icon, title, text, buttons, defaultButton, format, buttonTexts);
    }
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override
    {
        Note(QStringLiteral("open"), parent);
        return CScriptedPrompt::OpenFileName(parent, caption, folder, filter);
    }
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                         const QString& filter, QString* selectedFilter) override
    {
        Note(QStringLiteral("save"), parent);
        return CScriptedPrompt::SaveFileName(parent, caption, initialPath, filter, selectedFilter);
    }
    int RunDialog(QDialog* dialog) override
    {
        Note(dialog->objectName(), dialog->parentWidget());
        return CScriptedPrompt::RunDialog(dialog);
    }

private:
    void Note(const QString& kind, QWidget* parent)
    {
        seen.append({kind, parent, QApplication::activeWindow(), false, nullptr});
    }

    void CloseWhenActive()
    {
        const QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen.last().tookTheKeyboard = QTest::qWaitFor([box] { return !box || box->isActiveWindow(); }, 30000)
                                      && box && QApplication::activeWindow() == box;
        if (!box)
            return;
        seen.last().screen = box->screen();
        QTest::keyClick(box, Qt::Key_Escape);
    }
};

} // namespace

// The reporter's desk and the beamer with the mirror full screen on it, and
// the keyboard away from the main window (where the compositor gave it to
// the mirror): a key that reaches the mirror and opens a dialog opens the
// main window's, over it on the desk, and the keyboard goes there.
class TestMainWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyInTheMirrorOpensTheMainWindowsDialog_data();
    void keyInTheMirrorOpensTheMainWindowsDialog();
    void realBoxFromTheMirrorTakesTheKeyboard();

private:
    // A main window on the desk with "ts" -> "test" in its list, the mirror
    // shown on the beamer, and the keyboard in another window there.
    std::unique_ptr<MainWindow> makeWindowWithMirror();
    static CAutoCorrectEdit* editor(MainWindow* window);
    static QScreen* screenNamed(const QString& name);

    std::unique_ptr<QTemporaryDir> m_home;
    CWatchingPrompt m_prompt;
    // Stands for the mirror with the keyboard: the mirror itself asks the
    // platform for no focus, which the offscreen platform grants.
    std::unique_ptr<QWidget> m_elsewhere;
};

void TestMainWindowDialogs::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    ScribantTest::failOnConnectionWarnings();
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestMainWindowDialogs::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    m_prompt = CWatchingPrompt();
}

void TestMainWindowDialogs::cleanup()
{
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    m_elsewhere.reset();
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

std::unique_ptr<MainWindow> TestMainWindowDialogs::makeWindowWithMirror()
{
    const QString data = m_home->path() + QStringLiteral("/config/.karnodex");
    if (!QDir().mkpath(data)
        || !ScribantTest::writeBytes(data + QStringLiteral("/autocorrect.json"),
                                     R"({"general": {"<default>": {"openingtext": ""}},
                                         "shortform": {"<default>": {"shortforms": {"ts": "test"}}},
                                         "shortform-selection": {"name": "<default>"}})"))
        qFatal("cannot seed the settings file");
    QScreen* desk = screenNamed(QStringLiteral("desk"));
    QScreen* beamer = screenNamed(QStringLiteral("beamer"));
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    window->slot_ShowWithActivate();
    window->showNormal();
    window->setScreen(desk);
    window->setGeometry(desk->geometry().adjusted(20, 20, -20, -20));
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window did not become active");
    QTest::keyClick(editor(window.get()), Qt::Key_F12);
    if (!window->GetMirror()->isVisible() || window->GetMirror()->screen() != beamer)
        qFatal("the mirror is not on the beamer");

    m_elsewhere = std::make_unique<QWidget>();
    m_elsewhere->setScreen(beamer);
    m_elsewhere->setGeometry(beamer->geometry().adjusted(100, 100, -100, -100));
    m_elsewhere->show();
    m_elsewhere->activateWindow();
    if (!QTest::qWaitForWindowActive(m_elsewhere.get()) || window->isActiveWindow())
        qFatal("the keyboard did not leave the main window");
    return window;
}

QScreen* TestMainWindowDialogs::screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

CAutoCorrectEdit* TestMainWindowDialogs::editor(MainWindow* window)
{
    return child<CMovablePlaintextWidget>(window, "widgetMPW")->GetEditor();
}

void TestMainWindowDialogs::keyInTheMirrorOpensTheMainWindowsDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("kind");
    QTest::addRow("F9: the quick-add dialog") << int(Qt::Key_F9) << 0 << "CAddShortformDialog";
    QTest::addRow("Ctrl+S: the save dialog") << int(Qt::Key_S) << int(Qt::ControlModifier) << "save";
    QTest::addRow("Ctrl+O: the open dialog") << int(Qt::Key_O) << int(Qt::ControlModifier) << "open";
    QTest::addRow("F4: the box before the text is cleared") << int(Qt::Key_F4) << 0 << "box";
}

// The key comes from the platform to the mirror's window, as a compositor
// that gave the mirror the keyboard sends it.
void TestMainWindowDialogs::keyInTheMirrorOpensTheMainWindowsDialog()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, kind);
    auto window = makeWindowWithMirror();
    QTest::keyClicks(editor(window.get()), QStringLiteral("ts "));
    if (kind == QLatin1String("CAddShortformDialog"))
        m_prompt.dialogAnswers = {[](QDialog*) { return int(QDialog::Rejected); }};
    else if (kind == QLatin1String("save"))
        m_prompt.saveAnswers = {{QString(), QString()}};
    else if (kind == QLatin1String("open"))
        m_prompt.openAnswers = {QString()};
    else
        m_prompt.answers = {QMessageBox::No};
    if (kind == QLatin1String("open"))
        m_prompt.answers = {QMessageBox::No}; // the unsaved text is not saved first

    QTest::keyClick(window->GetMirror()->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(!m_prompt.seen.isEmpty());
    const SDialogSeen& dialog = m_prompt.seen.last();
    QCOMPARE(dialog.kind, kind);
    QCOMPARE(dialog.parent, window.get());
    QCOMPARE(dialog.activeWhenAsked, window.get());
    for (const SDialogSeen& before : m_prompt.seen)
        QCOMPARE(before.activeWhenAsked, window.get());
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Test "));
    QVERIFY(window->GetMirror()->isVisible());
}

// A real box opened by a key in the mirror stands over the main window on
// the desk and takes the keyboard; once it is closed, what is typed into
// the mirror lands in the main text again.
void TestMainWindowDialogs::realBoxFromTheMirrorTakesTheKeyboard()
{
    auto window = makeWindowWithMirror();
    QTest::keyClicks(editor(window.get()), QStringLiteral("ts "));
    m_prompt.realBoxes = true;

    QTest::keyClick(window->GetMirror()->windowHandle(), Qt::Key_F4);

    QCOMPARE(m_prompt.seen.size(), 1);
    const SDialogSeen& box = m_prompt.seen.first();
    QCOMPARE(box.parent, window.get());
    QVERIFY(box.tookTheKeyboard);
    QCOMPARE(box.screen, screenNamed(QStringLiteral("desk")));
    // Escape said No: the text stays.
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Test "));
    for (const QChar c : QStringLiteral("ts "))
        QTest::keyClick(window->GetMirror()->windowHandle(), c.toLatin1());
    QCOMPARE(editor(window.get())->toPlainText(), QStringLiteral("Test test "));
}

// The reporter's desk at 1024 x 768 and a beamer of 1280 x 1024 on its right.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("desk"), QRect(0, 0, 1024, 768)},
                                                 {QStringLiteral("beamer"), QRect(1024, 0, 1280, 1024)}}))
        return 1;
    QApplication app(argc, argv);
    TestMainWindowDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_dialogs.moc"
