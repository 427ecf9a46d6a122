/*
 * Checks that the watcher turns a termination signal into one queued sig_TerminationRequested
 * emission in the event loop, carrying the signal number, and then hands the signal back to its
 * earlier action. CTestHandler installs a counting handler before each watcher is made, so the
 * earlier action can be observed and g_testHandlerCalls shows whether it ran. IsInstalled tells
 * which handler is current. One watcher may be active at a time, and destroying a watcher restores
 * every action it replaced.
 */
#include "platform/terminationsignalwatcher.h"

#include "tests/common/testsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

// Written from inside the signal handler, hence the volatile sig_atomic_t type; each CTestHandler
// resets it to zero.
volatile std::sig_atomic_t g_testHandlerCalls = 0;

extern "C" void CountingHandler(int)
{
    g_testHandlerCalls = g_testHandlerCalls + 1;
}

// While it lives, the signal goes to CountingHandler (and not to the test
// runner's own handler, which would end the test): it stands for whatever
// action the signal had before the watcher.
class CTestHandler
{
public:
    explicit CTestHandler(int signalNumber)
        : m_signal(signalNumber)
    {
        g_testHandlerCalls = 0;
        struct sigaction action = {};
        action.sa_handler = CountingHandler;
        sigemptyset(&action.sa_mask);
        // The previous action goes into m_saved and the destructor puts it back, so several of
        // these objects must end in reverse order of construction, as locals do.
        sigaction(m_signal, &action, &m_saved);
    }
    ~CTestHandler() { sigaction(m_signal, &m_saved, nullptr); }
    CTestHandler(const CTestHandler&) = delete;
    CTestHandler& operator=(const CTestHandler&) = delete;

    static bool IsInstalled(int signalNumber)
    {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        // Only sa_handler is compared, which is enough to tell the counting handler from the
        // watcher's.
        return current.sa_handler == CountingHandler;
    }

private:
    int m_signal;
    struct sigaction m_saved = {};
};

} // namespace

class TestTerminationSignalWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // The handler only queues the request; it arrives in the event loop, once.
    // A second signal then gets the action the signal had before.
    void eachSignalIsOneRequest_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGHUP") << SIGHUP;
        QTest::addRow("SIGINT") << SIGINT;
    }

    void eachSignalIsOneRequest()
    {
        QFETCH(int, signalNumber);
        CTestHandler before(signalNumber);
        CTerminationSignalWatcher watcher;
        QVERIFY(watcher.IsActive());
        QSignalSpy requests(&watcher, &CTerminationSignalWatcher::sig_TerminationRequested);

        // Two raises before the event loop runs: neither reaches the earlier handler, and together
        // they give only one request once events are processed.
        QCOMPARE(raise(signalNumber), 0);
        QCOMPARE(raise(signalNumber), 0);
        QCOMPARE(requests.count(), 0);
        QCOMPARE(g_testHandlerCalls, 0);
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toInt(), signalNumber);

        // After its one request the watcher has restored the earlier action, so the third raise
        // counts in g_testHandlerCalls and queues nothing.
        QVERIFY(CTestHandler::IsInstalled(signalNumber));
        QCOMPARE(raise(signalNumber), 0);
        QCOMPARE(g_testHandlerCalls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(requests.count(), 1);
    }

    void destructionPutsTheOldHandlersBack()
    {
        CTestHandler term(SIGTERM);
        CTestHandler hup(SIGHUP);
        CTestHandler interrupt(SIGINT);
        {
            CTerminationSignalWatcher watcher;
            QVERIFY(watcher.IsActive());
            QVERIFY(!CTestHandler::IsInstalled(SIGTERM));
            QVERIFY(!CTestHandler::IsInstalled(SIGHUP));
            QVERIFY(!CTestHandler::IsInstalled(SIGINT));
        }
        QVERIFY(CTestHandler::IsInstalled(SIGTERM));
        QVERIFY(CTestHandler::IsInstalled(SIGHUP));
        QVERIFY(CTestHandler::IsInstalled(SIGINT));
        // With the watcher gone, SIGHUP reaches the restored counting handler exactly once.
        QCOMPARE(raise(SIGHUP), 0);
        QCOMPARE(g_testHandlerCalls, 1);
    }

    // The handler writes to one pipe; a second watcher would take it from the first.
    void oneActiveWatcherAtATime()
    {
        CTestHandler before(SIGTERM);
        auto first = std::make_unique<CTerminationSignalWatcher>();
        QVERIFY(first->IsActive());
        {
            CTerminationSignalWatcher second;
            // Made while the first is active, this watcher reports itself inactive and receives no
            // request for the raise below.
            QVERIFY(!second.IsActive());
            QSignalSpy firstRequests(first.get(), &CTerminationSignalWatcher::sig_TerminationRequested);
            QSignalSpy secondRequests(&second, &CTerminationSignalWatcher::sig_TerminationRequested);
            QCOMPARE(raise(SIGTERM), 0);
            QTRY_COMPARE(firstRequests.count(), 1);
            QCOMPARE(secondRequests.count(), 0);
        }
        // Once the active watcher is destroyed, a new one can become active again.
        first.reset();
        CTerminationSignalWatcher third;
        QVERIFY(third.IsActive());
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignalWatcher)
#include "tst_terminationsignalwatcher.moc"
