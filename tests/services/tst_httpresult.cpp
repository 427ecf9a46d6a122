/*
 * Tests how CHttpResult::SetFromReply fills a result from a finished network reply. The data table
 * pairs a reply error and HTTP status with the expected errorCode, resultCode and errorText. A
 * successful 200 gives zeros and empty text, and 201 gives "File created". A successful reply with
 * 204, 302 or no status becomes ContentNotFoundError with -14 and "File not found". Time-outs and
 * cancellations share -10 and "Timeout". Other errors keep the reply's error code and text, and
 * each group gets its own result code. A second test shows that SSL details are read from reply
 * properties.
 */
#include "services/httpresult.h"
#include "tests/common/testsupport.h"
#include "tests/support/fakenetworkreply.h"

#include <QTest>

using ScribantTest::FakeNetworkReply;

class TestHttpResult : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void codesFromTheReply_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("resultCode");
        QTest::addColumn<QString>("errorText");
        // This matches the text passed to Finish, so rows expecting it show errorText copied from
        // the reply.
        const QString reply = QStringLiteral("the reply's text");
        QTest::addRow("200") << int(QNetworkReply::NoError) << 200 << 0 << 0 << "";
        QTest::addRow("201 is created") << int(QNetworkReply::NoError) << 201 << 0 << 0 << "File created";
        QTest::addRow("204 counts as not found") << int(QNetworkReply::NoError) << 204
                                                 << int(QNetworkReply::ContentNotFoundError) << -14 << "File not found";
        QTest::addRow("302 counts as not found") << int(QNetworkReply::NoError) << 302
                                                 << int(QNetworkReply::ContentNotFoundError) << -14 << "File not found";
        // A status of 0 without an error is treated like 204 and 302.
        QTest::addRow("no status counts as not found") << int(QNetworkReply::NoError) << 0
                                                       << int(QNetworkReply::ContentNotFoundError) << -14
                                                       << "File not found";
        QTest::addRow("time-out") << int(QNetworkReply::TimeoutError) << 0 << int(QNetworkReply::TimeoutError) << -10
                                  << "Timeout";
        // A cancellation is reported like a time-out, but errorCode keeps the original error.
        QTest::addRow("cancelled") << int(QNetworkReply::OperationCanceledError) << 0
                                   << int(QNetworkReply::OperationCanceledError) << -10 << "Timeout";
        QTest::addRow("TLS handshake") << int(QNetworkReply::SslHandshakeFailedError) << 0
                                       << int(QNetworkReply::SslHandshakeFailedError) << -13 << reply;
        // Refused connections and unknown network errors share -12.
        QTest::addRow("refused") << int(QNetworkReply::ConnectionRefusedError) << 0
                                 << int(QNetworkReply::ConnectionRefusedError) << -12 << reply;
        QTest::addRow("unknown network error") << int(QNetworkReply::UnknownNetworkError) << 0
                                               << int(QNetworkReply::UnknownNetworkError) << -12 << reply;
        // A real 404 error keeps the reply's text, unlike a successful 204, which gets "File not
        // found".
        QTest::addRow("content not found") << int(QNetworkReply::ContentNotFoundError) << 404
                                           << int(QNetworkReply::ContentNotFoundError) << -14 << reply;
        QTest::addRow("unknown content error") << int(QNetworkReply::UnknownContentError) << 0
                                               << int(QNetworkReply::UnknownContentError) << -15 << reply;
        QTest::addRow("not permitted") << int(QNetworkReply::ContentOperationNotPermittedError) << 0
                                       << int(QNetworkReply::ContentOperationNotPermittedError) << -16 << reply;
        QTest::addRow("proxy refused") << int(QNetworkReply::ProxyConnectionRefusedError) << 0
                                       << int(QNetworkReply::ProxyConnectionRefusedError) << -17 << reply;
        // A server error with status 500 shares -17 with a refused proxy.
        QTest::addRow("server error") << int(QNetworkReply::InternalServerError) << 500
                                      << int(QNetworkReply::InternalServerError) << -17 << reply;
    }
    void codesFromTheReply()
    {
        QFETCH(int, error);
        QFETCH(int, status);
        QFETCH(int, errorCode);
        QFETCH(int, resultCode);
        QFETCH(QString, errorText);
        FakeNetworkReply reply;
        reply.Finish(QNetworkReply::NetworkError(error), QStringLiteral("the reply's text"), status);
        CHttpResult result;
        // elapsedMs is set beforehand and checked afterwards to show SetFromReply leaves it
        // unchanged.
        result.elapsedMs = 17;
        CHttpResult::SetFromReply(result, &reply);
        QCOMPARE(result.errorCode, errorCode);
        QCOMPARE(result.resultCode, resultCode);
        QCOMPARE(result.errorText, errorText);
        QCOMPARE(result.elapsedMs, 17);
        QVERIFY(!result.hasSslErrors);
        QVERIFY(result.sslErrors.isEmpty());
    }

    void sslPropertiesAreReadBack()
    {
        FakeNetworkReply reply;
        // The SSL properties are set on the reply before it finishes, which is where SetFromReply
        // reads them.
        reply.setProperty(kReplySslErrorsProperty, QStringLiteral("11 The certificate is self-signed"));
        reply.setProperty(kReplySslCertificateProperty, QStringLiteral("issuerInfo"));
        reply.Finish(QNetworkReply::NoError, QString(), 200);
        CHttpResult result;
        CHttpResult::SetFromReply(result, &reply);
        QVERIFY(result.hasSslErrors);
        QCOMPARE(result.sslErrors, QStringLiteral("11 The certificate is self-signed"));
        QCOMPARE(result.sslCertificate, QStringLiteral("issuerInfo"));
        // SSL errors on a 200 reply still give resultCode 0, so they are reported only through the
        // SSL fields.
        QCOMPARE(result.resultCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestHttpResult)
#include "tst_httpresult.moc"
