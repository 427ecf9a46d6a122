/*
 * Checks that the reply watchdog, built as a QObject child of a fake network reply, closes the
 * reply once when its timeout fires while the reply is running, and leaves a finished reply
 * unclosed with its error unchanged.
 */
#include "services/replytimeout.h"
#include "tests/common/testsupport.h"
#include "tests/support/fakenetworkreply.h"

#include <QTest>

using ScribantTest::FakeNetworkReply;

class TestReplyTimeout : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void timeoutClosesARunningReply()
    {
        FakeNetworkReply reply;
        // The watchdog is not deleted here; its parent, the reply, owns it.
        auto* watchdog = new CReplyTimeout(&reply);
        QCOMPARE(watchdog->parent(), &reply);
        QVERIFY(reply.isRunning());
        // The timeout is called directly, so no timer has to elapse.
        watchdog->timeout();
        QCOMPARE(reply.CloseCalls(), 1);
    }

    void timeoutLeavesAFinishedReplyAlone()
    {
        FakeNetworkReply reply;
        auto* watchdog = new CReplyTimeout(&reply);
        reply.Finish(QNetworkReply::NoError, QString(), 200);
        watchdog->timeout();
        QCOMPARE(reply.CloseCalls(), 0);
        QCOMPARE(reply.error(), QNetworkReply::NoError);
    }
};

QTEST_GUILESS_MAIN(TestReplyTimeout)
#include "tst_replytimeout.moc"
