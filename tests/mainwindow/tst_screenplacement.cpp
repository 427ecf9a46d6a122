/*
 * Checks the screen-placement helpers against three offscreen screens that main sets up before the
 * application starts. The pure helpers (NextScreenIndex, CompositorPlacesWindows) are checked from
 * tables, and ScreenIndex is also checked on a null screen. Each placement test makes a frameless
 * top-level widget and places it with MoveToScreen, MoveToNextScreen or ShowOverScreen. It then
 * compares the widget's geometry and screen with the target screen. Every placement case needs
 * exactly those three screens, in the order that main lists them.
 */
#include "mainwindow/screenplacement.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

class TestScreenPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Each row expects (current + 1) % count. For example, 2 of 3 gives 3 % 3 = 0, which wraps to
    // the first screen, and the only screen of one leads back to itself.
    void nextScreen_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("next");

        QTest::addRow("two screens: first to second") << 0 << 2 << 1;
        QTest::addRow("two screens: second wraps to first") << 1 << 2 << 0;
        QTest::addRow("three screens: middle to last") << 1 << 3 << 2;
        QTest::addRow("three screens: last wraps to first") << 2 << 3 << 0;
        QTest::addRow("one screen: itself") << 0 << 1 << 0;
    }

    void nextScreen()
    {
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, next);
        QCOMPARE(NextScreenIndex(current, count), next);
    }

    void moveToScreen_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("screen");
        QTest::addRow("first") << 0 << 0;
        QTest::addRow("second") << 1 << 1;
        QTest::addRow("third, beside and below the others") << 2 << 2;
        // An index of 7 among three screens, and an index of -1, both land on index 0, the first
        // screen in the list.
        QTest::addRow("out of range: the primary screen") << 7 << 0;
        QTest::addRow("negative: the primary screen") << -1 << 0;
    }

    // A frameless window, as the mirror is, covers exactly the whole screen.
    void moveToScreen()
    {
        QFETCH(int, index);
        QFETCH(int, screen);
        const QList<QScreen*> screens = QGuiApplication::screens();
        // This guards against a run without main's offscreen setup, where the index columns would
        // point past the list of screens.
        QCOMPARE(screens.size(), 3);

        QWidget window(nullptr, Qt::FramelessWindowHint);
        // The window is placed before it is first shown, and its geometry is compared only after
        // it is exposed.
        MoveToScreen(&window, index);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), screens.at(screen)->geometry());
        QCOMPARE(ScreenOf(&window), screens.at(screen));
        // Reading the index back from the window's screen must give the index that was asked for.
        QCOMPARE(ScreenIndex(ScreenOf(&window)), screen);
    }

    void moveToNextScreen_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addRow("first to second") << 0 << 1;
        QTest::addRow("second to the third, below") << 1 << 2;
        QTest::addRow("last wraps to the first") << 2 << 0;
    }

    // A second move goes on from the screen that the first one reached.
    void moveToNextScreen()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const QList<QScreen*> screens = QGuiApplication::screens();

        QWidget window(nullptr, Qt::FramelessWindowHint);
        MoveToScreen(&window, from);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window starts on a screen set by MoveToScreen and shown, so the move begins from a
        // real placement.
        MoveToNextScreen(&window);
        QCOMPARE(window.geometry(), screens.at(to)->geometry());
        QCOMPARE(ScreenOf(&window), screens.at(to));
        MoveToNextScreen(&window);
        // The second move starts from the reached screen. From 1 it goes to 2, then (2 + 1) % 3 =
        // 0. From 2 it goes to 0, then 1.
        QCOMPARE(ScreenOf(&window), screens.at((to + 1) % screens.size()));
        QCOMPARE(window.geometry(), screens.at((to + 1) % screens.size())->geometry());
    }

    void screenIndexOfUnknownScreen()
    {
        // A null screen counts as index 0 rather than as an error value.
        QCOMPARE(ScreenIndex(nullptr), 0);
    }

    void compositorPlacesWindows_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("compositor");
        QTest::addRow("Wayland") << QStringLiteral("wayland") << true;
        QTest::addRow("Wayland with EGL") << QStringLiteral("wayland-egl") << true;
        // Only the two Wayland platform names count as a compositor that places windows itself.
        // X11 and offscreen do not.
        QTest::addRow("X11") << QStringLiteral("xcb") << false;
        QTest::addRow("offscreen") << QStringLiteral("offscreen") << false;
    }

    void compositorPlacesWindows()
    {
        QFETCH(QString, platform);
        QFETCH(bool, compositor);
        QCOMPARE(CompositorPlacesWindows(platform), compositor);
    }

    void showOverScreen_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("screen");
        QTest::addRow("by its geometry, second screen") << false << 1;
        QTest::addRow("full screen, second screen") << true << 1;
        QTest::addRow("full screen, third screen") << true << 2;
    }

    // Shown full screen, a window that was made on another screen (its
    // geometry there) still asks for the screen it was given.
    void showOverScreen()
    {
        QFETCH(bool, fullScreen);
        QFETCH(int, screen);
        const QList<QScreen*> screens = QGuiApplication::screens();

        QWidget window(nullptr, Qt::FramelessWindowHint);
        // The window is shown without being activated.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        // The starting rectangle lies inside the first screen (0, 0, 800, 600). The test therefore
        // proves the move, even for the second and third screens.
        window.setGeometry(0, 0, 384, 247);
        ShowOverScreen(&window, screens.at(screen), fullScreen);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), screens.at(screen));
        // Both the widget and its native window must report the asked screen.
        QCOMPARE(window.windowHandle()->screen(), screens.at(screen));
        QCOMPARE(window.geometry(), screens.at(screen)->geometry());
        // The geometry equals the screen's in both modes, so only isFullScreen tells the two rows
        // apart.
        QCOMPARE(window.isFullScreen(), fullScreen);
    }
};

// Three screens of different sizes, the third below the first two.
int main(int argc, char* argv[])
{
    // The folder is passed to the screen setup and lives until main returns.
    QTemporaryDir dir;
    // The screens are set up before QApplication is made, since the platform plugin creates its
    // screens when the application starts. If the setup fails, main returns 1 and no test runs.
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("left"), QRect(0, 0, 800, 600)},
                                                 {QStringLiteral("right"), QRect(800, 0, 1024, 768)},
                                                 {QStringLiteral("below"), QRect(0, 768, 640, 480)}}))
        return 1;

    QApplication app(argc, argv);
    TestScreenPlacement test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenplacement.moc"
