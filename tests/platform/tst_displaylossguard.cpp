#include "platform/displaylossguard.h"

#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

// A child run of this program plays one scenario instead of the tests.
constexpr char kScenarioVariable[] = "SCRIBANT_DISPLAY_LOSS_SCENARIO";
// The exit status the child's end of session returns.
constexpr char kStatusVariable[] = "SCRIBANT_DISPLAY_LOSS_STATUS";

constexpr char kX11Broke[] = "The X11 connection broke (error 1). Did the X11 server die?";
constexpr char kWaylandBroke[] = "The Wayland connection broke. Did the Wayland compositor die?";
constexpr char kWaylandFatal[] = "The Wayland connection experienced a fatal error: Protocol error";

// As the toolkit's Wayland plugin does: the log line, then _exit(1) at once.
void LoseWayland(const char* message)
{
    qWarning("%s", message);
    _exit(1);
}

// A static object first made while the session runs, as the toolkit makes
// many; exit() destroys it before the exit handlers registered earlier.
bool g_madeInSessionGone = false;

struct SMadeInSession
{
    ~SMadeInSession() { g_madeInSessionGone = true; }
};

void MakeInSession()
{
    static SMadeInSession object;
}

// The child: an event loop with an armed guard whose end of session prints
// the thread it runs on, the time (as a log line or a file name needs it)
// and whether the session's static object is still there; the scenario,
// after a time stamp and that object were first made, then ends the process
// as the toolkit would, or as a normal run does.
int RunScenario(int argc, char* argv[], const QByteArray& scenario)
{
    QCoreApplication application(argc, argv);
    CDisplayLossGuard guard;
    const std::thread::id guiThread = std::this_thread::get_id();
    const int status = qEnvironmentVariableIntValue(kStatusVariable);
    // Writing takes a while: meanwhile the plugin's other thread sees the loss too.
    const bool slowEnd = scenario.startsWith("wayland on both threads");
    guard.Arm([guiThread, status, slowEnd] {
        if (slowEnd)
            QThread::msleep(500);
        std::printf("session ended on the %s thread at %s; made in the session: %s\n",
                    std::this_thread::get_id() == guiThread ? "GUI" : "other",
                    qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))),
                    g_madeInSessionGone ? "gone" : "alive");
        return status;
    });
    if (scenario.endsWith("disarmed"))
        guard.Disarm();
    QTimer::singleShot(0, &application, [&] {
        MakeInSession();
        QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss"));
        if (scenario.startsWith("exit on another thread")) {
            std::thread([] { std::exit(1); }).join();
        } else if (scenario.startsWith("exit")) {
            // As an exit() whose line is not known, from inside the event loop.
            std::exit(1);
        } else if (scenario.startsWith("x11")) {
            // As the toolkit's xcb plugin does.
            qWarning("%s", kX11Broke);
            std::exit(1);
        } else if (slowEnd) {
            std::thread([] {
                QThread::msleep(100);
                LoseWayland(kWaylandBroke);
            }).detach();
            LoseWayland(kWaylandBroke);
        } else if (scenario.startsWith("wayland fatal on its thread")) {
            std::thread(LoseWayland, kWaylandFatal).detach();
        } else if (scenario.startsWith("wayland on its thread")) {
            std::thread(LoseWayland, kWaylandBroke).detach();
        } else if (scenario.startsWith("wayland")) {
            LoseWayland(kWaylandBroke);
        } else {
            QCoreApplication::quit();
        }
    });
    return application.exec();
}

} // namespace

// The guard in real processes: each row runs this program again as a child
// that plays one way of ending, and judges its exit status and output.
class TestDisplayLossGuard : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void endsTheSessionOnTheGuiThread_data();
    void endsTheSessionOnTheGuiThread();
    void oneGuardPerProcess();
};

void TestDisplayLossGuard::endsTheSessionOnTheGuiThread_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("sessionStatus"); // what the end of session returns
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a pattern
    QTest::addColumn<QByteArray>("logged"); // part of standard error

    const QString ended = QStringLiteral("^session ended on the GUI thread at [0-9]{14}; made in the session: %1\n$");
    const QString whole = ended.arg(QStringLiteral("alive"));
    // An exit() that is not announced runs the handler after the static
    // objects made since the guard was armed are gone (the time stamp's
    // calendars were made before).
    const QString late = ended.arg(QStringLiteral("(alive|gone)"));
    const QString nothing = QStringLiteral("^$");
    QTest::addRow("the X11 line, then exit(): the session ends first, with its status")
        << QByteArray("x11") << 0 << 0 << whole << QByteArray(kX11Broke);
    QTest::addRow("the X11 line, then exit(), something not written")
        << QByteArray("x11") << 3 << 3 << whole << QByteArray(kX11Broke);
    QTest::addRow("the X11 line when disarmed: left as it is")
        << QByteArray("x11 disarmed") << 0 << 1 << nothing << QByteArray(kX11Broke);
    QTest::addRow("exit() alone in the event loop: the session ends") << QByteArray("exit") << 0 << 0 << late
                                                                      << QByteArray();
    QTest::addRow("exit() alone, something not written") << QByteArray("exit") << 3 << 3 << late << QByteArray();
    QTest::addRow("exit() when disarmed: left as it is") << QByteArray("exit disarmed") << 0 << 1 << nothing
                                                         << QByteArray();
    // It would race the GUI thread, which may be using the session's objects.
    QTest::addRow("exit() on another thread: left as it is")
        << QByteArray("exit on another thread") << 0 << 1 << nothing << QByteArray();
    QTest::addRow("a normal end: nothing runs") << QByteArray("quit") << 3 << 0 << nothing << QByteArray();
    QTest::addRow("Wayland lost, seen on its own thread: the GUI thread ends the session")
        << QByteArray("wayland on its thread") << 0 << 0 << whole << QByteArray(kWaylandBroke);
    QTest::addRow("Wayland's fatal error, seen on its own thread")
        << QByteArray("wayland fatal on its thread") << 3 << 3 << whole << QByteArray(kWaylandFatal);
    QTest::addRow("Wayland lost, seen on the GUI thread")
        << QByteArray("wayland") << 0 << 0 << whole << QByteArray(kWaylandBroke);
    QTest::addRow("Wayland lost on both threads: the other waits for the GUI thread's end")
        << QByteArray("wayland on both threads") << 0 << 0 << whole << QByteArray(kWaylandBroke);
    QTest::addRow("Wayland lost when disarmed: left as it is")
        << QByteArray("wayland disarmed") << 0 << 1 << nothing << QByteArray(kWaylandBroke);
}

void TestDisplayLossGuard::endsTheSessionOnTheGuiThread()
{
    QFETCH(QByteArray, scenario);
    QFETCH(int, sessionStatus);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QByteArray, logged);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kScenarioVariable), QString::fromLatin1(scenario));
    environment.insert(QLatin1String(kStatusVariable), QString::number(sessionStatus));
    // A process ended from inside its event loop leaves everything allocated.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, errors.constData());
    QVERIFY2(child.exitCode() == exitCode, qPrintable(QStringLiteral("exit code %1: %2")
                                                           .arg(child.exitCode())
                                                           .arg(QString::fromLocal8Bit(errors))));
    // Printed before _exit(): flushed, or it would be lost.
    const QString printed = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(QRegularExpression(output).match(printed).hasMatch(), qPrintable(printed));
    // The toolkit's line still reaches the log.
    QVERIFY2(errors.contains(logged), errors.constData());
}

void TestDisplayLossGuard::oneGuardPerProcess()
{
    CDisplayLossGuard first;
    QVERIFY(first.IsActive());
    {
        CDisplayLossGuard second;
        QVERIFY(!second.IsActive());
    }
    CDisplayLossGuard third;
    QVERIFY(!third.IsActive());
}

int main(int argc, char* argv[])
{
    const QByteArray scenario = qgetenv(kScenarioVariable);
    if (!scenario.isEmpty())
        return RunScenario(argc, argv, scenario);
    QCoreApplication application(argc, argv);
    TestDisplayLossGuard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displaylossguard.moc"
