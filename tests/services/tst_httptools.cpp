/*
 * Exercises the HTTP helpers of CHttpTools against a loopback server: waiting on a reply under a
 * time-out with optional progress reports, mapping HTTP outcomes to result codes and texts,
 * encoding form, JSON and text requests, capping reply bodies, recording SSL errors and loading CA
 * certificates. Each test first sets the server's answer for a path and then sends through the
 * shared manager or a fresh one. It then checks the returned code, the CHttpResult and the
 * requests the server recorded. The server and manager live for the whole run, and
 * tlsTrustsOnlyGivenCertificates adds a CA to the process-wide default configuration that stays
 * there for the tests declared after it.
 */
#include "services/httptools.h"
#include "tests/common/testsupport.h"
#include "tests/support/fakenetworkreply.h"
#include "tests/support/loopbackhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using ScribantTest::FakeNetworkReply;
using ScribantTest::HttpAnswer;
using ScribantTest::LoopbackHttpServer;

namespace {

// Empty CA list handed to every call that takes one, so no request-specific CA is added.
const QList<QSslCertificate> kNoCas;

// Builds an ordinary answer; every field other than status and body keeps its HttpAnswer default.
HttpAnswer Answer(int status, const QByteArray& body = QByteArray())
{
    HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

// Never answers, so only the caller's time-out can end a request to this path.
HttpAnswer Silent()
{
    HttpAnswer answer;
    answer.mode = HttpAnswer::Mode::NeverAnswer;
    return answer;
}

// Gives an empty array when the file cannot be opened; a certificate built from it is null, which
// the tests then check with QVERIFY.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Receives the progress of a wait.
class ProgressProbe : public QObject
{
    Q_OBJECT
signals:
    // Target signal for the progress of WaitForReply; the tests spy on it to collect the reported
    // values.
    void sig_Progress(int value);
};

// Owns a manager made by the tools and records what it reports.
class ManagerOwner : public QObject
{
    Q_OBJECT
public:
    // Replies in the order the manager's finished signal delivered them to slot_Finished.
    QList<QNetworkReply*> m_finished;
    // Number of times the SSL-error slot ran.
    int m_sslErrorReplies = 0;
public slots:
    void slot_Finished(QNetworkReply* reply) { m_finished.append(reply); }
    void slot_SslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
    {
        ++m_sslErrorReplies;
        // Passing false records the errors on the reply without ignoring them, so the handshake
        // still fails and the test later reads -13 with no "[ignored!]" mark.
        CHttpTools::HandleSslErrors(false, reply, errors);
    }
};

class TestHttpTools : public QObject
{
    Q_OBJECT

private:
    // Shared by most tests; replies obtained straight from get() are owned and deleted by the test
    // that made them.
    QNetworkAccessManager m_manager;
    // Started once in initTestCase; SetAnswer replaces the answer for a path, so tests that reuse
    // "/silent" simply set it again.
    LoopbackHttpServer m_server;
    // Temporary folder used for the sandbox and for the files that certificateFiles writes and
    // reads.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The non-ASCII letter lets formEncodingQueryAndHeaders check that the default User-Agent
        // is this name in UTF-8.
        QCoreApplication::setApplicationName(QStringLiteral("Scribant Tools Tëst"));
        QVERIFY(m_dir.isValid());
        ScribantTest::sandboxHome(m_dir);
        QVERIFY(m_server.Listen());
    }
    // Qt Test calls init before every test function, and once per row of a data-driven one.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void waitEndsANeverAnsweringReplyAtItsTimeOut()
    {
        m_server.SetAnswer("/silent", Silent());
        QNetworkReply* reply = m_manager.get(QNetworkRequest(QUrl(m_server.Url("/silent"))));
        // With 200 ms and a server that never answers, the time-out is what ends the wait; the
        // reply then counts as finished with OperationCanceledError.
        CHttpTools::WaitForReply(reply, 200);
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        // The wait leaves no CReplyTimeout child on the reply once it returns.
        QVERIFY(reply->findChildren<CReplyTimeout*>().isEmpty());
        // The caller owns the reply from get() and must delete it.
        delete reply;
    }

    // The time-out that would have come later finds no watchdog and changes nothing.
    void aReplyThatFinishesFirstEndsTheWait()
    {
        m_server.SetAnswer("/quick", Answer(200, "quick"));
        QNetworkReply* reply = m_manager.get(QNetworkRequest(QUrl(m_server.Url("/quick"))));
        // Created before the wait so that any error the reply raises during or after it is
        // counted.
        QSignalSpy errors(reply, &QNetworkReply::errorOccurred);
        CHttpTools::WaitForReply(reply, 1500);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(reply->findChildren<CReplyTimeout*>().isEmpty());
        // The single-shot timer outlasts the 1500 ms time-out by 100 ms; QTRY_VERIFY spins the
        // event loop until it fires, giving a late time-out its chance to run.
        QTimer later;
        later.setSingleShot(true);
        later.start(1600);
        QTRY_VERIFY(!later.isActive());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(errors.isEmpty());
        // The wait does not read the body, so it is still there to read afterwards.
        QCOMPARE(reply->readAll(), QByteArray("quick"));
        delete reply;
    }

    // Reports every 50 ms while the progress duration runs, rising from 0 and
    // staying below the maximum; none after it.
    void progressRisesWithinItsBoundsAndStops()
    {
        m_server.SetAnswer("/silent", Silent());
        QNetworkReply* reply = m_manager.get(QNetworkRequest(QUrl(m_server.Url("/silent"))));
        ProgressProbe probe;
        QSignalSpy progress(&probe, &ProgressProbe::sig_Progress);
        // Time-out 1200 ms, progress over the first 600 ms toward a maximum of 80, reported
        // through the probe's signal.
        CHttpTools::WaitForReply(reply, 1200, 600, 80, &probe, &ProgressProbe::sig_Progress);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(!progress.isEmpty());
        // At one report per 50 ms, 600 ms allow 600 / 50 = 12 ticks; the bound allows one report
        // more.
        QVERIFY(progress.size() <= 600 / 50 + 1);
        int previous = 0;
        for (const QList<QVariant>& report : progress) {
            const int value = report.first().toInt();
            // Values must never fall and must stay strictly below 80; the printed value names the
            // one that failed.
            QVERIFY2(value >= previous && value < 80, qPrintable(QString::number(value)));
            previous = value;
        }
        delete reply;
    }

    void noProgressWithoutDurationOrSignal()
    {
        m_server.SetAnswer("/silent", Silent());
        ProgressProbe probe;
        QSignalSpy progress(&probe, &ProgressProbe::sig_Progress);
        QNetworkReply* reply = m_manager.get(QNetworkRequest(QUrl(m_server.Url("/silent"))));
        // A progress duration of 0 sends no report even with a target and a signal given.
        CHttpTools::WaitForReply(reply, 200, 0, 80, &probe, &ProgressProbe::sig_Progress);
        QVERIFY(reply->isFinished());
        delete reply;
        reply = m_manager.get(QNetworkRequest(QUrl(m_server.Url("/silent"))));
        // A null signal leaves nothing to deduce ProgressProbe from, so the class is named
        // explicitly; with no signal, 300 ms of progress send no report.
        CHttpTools::WaitForReply<ProgressProbe>(reply, 200, 300, 80, &probe, nullptr);
        QVERIFY(reply->isFinished());
        delete reply;
        // Checked once after both waits, so it covers both cases.
        QVERIFY(progress.isEmpty());
    }

    // The answers are set here because the data function runs before the rows, and the rows carry
    // only the URL.
    void statusTable_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<int>("resultCode");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("errorText"); // "*" = the reply's own text
        m_server.SetAnswer("/200", Answer(200, "body"));
        m_server.SetAnswer("/201", Answer(201, "body"));
        m_server.SetAnswer("/204", Answer(204));
        HttpAnswer redirect = Answer(302, "moved");
        redirect.headers.append(qMakePair(QByteArray("Location"), QByteArray("/200")));
        m_server.SetAnswer("/302", redirect);
        m_server.SetAnswer("/500", Answer(500, "oops"));
        m_server.SetAnswer("/silent", Silent());
        // The rows fix the mapping: 200 and 201 give 0 (201 with "File created"), 204 and an
        // unfollowed 302 count as not found with the fixed text "File not found", 404 gives -14,
        // 500 gives -17, a refused connection -12 and the time-out -10 with "Timeout".
        const int notFound = QNetworkReply::ContentNotFoundError;
        QTest::addRow("200") << m_server.Url("/200") << 10000 << 0 << 0 << "";
        QTest::addRow("201") << m_server.Url("/201") << 10000 << 0 << 0 << "File created";
        QTest::addRow("204") << m_server.Url("/204") << 10000 << -14 << notFound << "File not found";
        QTest::addRow("302 is not followed") << m_server.Url("/302") << 10000 << -14 << notFound << "File not found";
        QTest::addRow("404") << m_server.Url("/404") << 10000 << -14 << notFound << "*";
        QTest::addRow("500") << m_server.Url("/500") << 10000 << -17 << int(QNetworkReply::InternalServerError) << "*";
        // ClosedPort is expected to refuse the connection, so this row reaches no server at all.
        QTest::addRow("refused") << QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort())
                                 << 10000 << -12 << int(QNetworkReply::ConnectionRefusedError) << "*";
        QTest::addRow("time-out") << m_server.Url("/silent") << 200 << -10
                                  << int(QNetworkReply::OperationCanceledError) << "Timeout";
    }
    void statusTable()
    {
        QFETCH(QString, url);
        QFETCH(int, timeoutMs);
        QFETCH(int, resultCode);
        QFETCH(int, errorCode);
        QFETCH(QString, errorText);
        // Counted before the call; the refused row adds no request at all.
        const qsizetype before = m_server.Requests().size();
        // Pre-filled so that a success proves the body was replaced rather than appended to:
        // appending would give "stalebody".
        QByteArray body("stale");
        CHttpResult result;
        // Request returns the same code it stores in result.resultCode, which the next line
        // checks.
        QCOMPARE(CHttpTools::Request(&m_manager, timeoutMs, kNoCas, url, {}, CHttpTools::kGet, {}, &body, &result),
                 resultCode);
        QCOMPARE(result.resultCode, resultCode);
        QCOMPARE(result.errorCode, errorCode);
        // "*" rows accept any non-empty text other than the fixed "File not found", because the
        // test does not pin the reply's own wording.
        if (errorText == QLatin1String("*"))
            QVERIFY(!result.errorText.isEmpty() && result.errorText != QLatin1String("File not found"));
        else
            QCOMPARE(result.errorText, errorText);
        // Elapsed time only has to be non-negative; no upper bound is checked.
        QVERIFY(result.elapsedMs >= 0);
        if (resultCode == 0)
            QCOMPARE(body, QByteArray("body"));
        // One request at most: a redirect is never followed.
        QVERIFY(m_server.Requests().size() - before <= 1);
    }

    void headRequest()
    {
        m_server.SetAnswer("/head", Answer(200, "unsent"));
        // A 200 answer to HEAD gives 0; the body set on the server is not compared.
        QCOMPARE(CHttpTools::HeadRequest(&m_manager, 10000, m_server.Url("/head")), 0);
        QCOMPARE(m_server.Requests().last().method, QByteArray("HEAD"));
        // "/missing" has no answer set, so the server answers 404 and HeadRequest gives -14, as in
        // the "404" row of statusTable.
        QCOMPARE(CHttpTools::HeadRequest(&m_manager, 10000, m_server.Url("/missing")), -14);
        // A time-out of 0 ends the wait as soon as it starts, even for a server that answers.
        QCOMPARE(CHttpTools::HeadRequest(&m_manager, 0, m_server.Url("/head")), -10);
    }

    void formEncodingQueryAndHeaders()
    {
        m_server.SetAnswer("/form", Answer(200, "ok"));
        // Field names and values hold spaces, reserved characters and a non-ASCII letter to pin
        // down the percent-encoding.
        const CHttpTools::FieldMap fields{{"a b", QStringLiteral("ü&=+~")}, {"x", "1-2._"}};
        const CHttpTools::FieldMap query{{"q", QStringLiteral("a b/ü")}};
        const CHttpTools::HeaderMap headers{{"X-Extra", "yes"}};
        QByteArray body;
        CHttpResult result;
        QCOMPARE(CHttpTools::PostForm(&m_manager, 10000, kNoCas, m_server.Url("/form"), headers, query, fields, &body,
                                      &result),
                 0);
        const auto& request = m_server.Requests().last();
        QCOMPARE(request.method, QByteArray("POST"));
        // Worked encoding: a space becomes %20 rather than +, ü becomes its UTF-8 bytes %C3%BC,
        // and &, = and + are escaped while ~, -, . and _ stay; pairs are joined by & with "a b"
        // before "x".
        QCOMPARE(request.body, QByteArray("a%20b=%C3%BC%26%3D%2B~&x=1-2._"));
        // The query map gets the same encoding, so / becomes %2F.
        QCOMPARE(request.query, QByteArray("q=a%20b%2F%C3%BC"));
        // Header names are looked up in lower case, whatever case the request used.
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.headers.value("x-extra"), QByteArray("yes"));
        // With no User-Agent given, the application name set in initTestCase is sent in UTF-8.
        QCOMPARE(request.headers.value("user-agent"), QStringLiteral("Scribant Tools Tëst").toUtf8());
        QCOMPARE(body, QByteArray("ok"));
    }

    // Every row sends the fields json={é} and k="v w" (set in requestTypes); the rows fix where
    // each request type puts them.
    void requestTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("contentType");
        // Form types send the encoded fields as the body with the form content type; GET moves the
        // same text into the query and sends no body and no content type.
        QTest::addRow("POST form") << int(CHttpTools::kPostForm) << QByteArray("POST") << QByteArray("json=%7B%C3%A9%7D&k=v%20w")
                                   << QByteArray() << QByteArray("application/x-www-form-urlencoded");
        QTest::addRow("GET") << int(CHttpTools::kGet) << QByteArray("GET") << QByteArray()
                             << QByteArray("json=%7B%C3%A9%7D&k=v%20w") << QByteArray();
        QTest::addRow("PUT form") << int(CHttpTools::kPutForm) << QByteArray("PUT") << QByteArray("json=%7B%C3%A9%7D&k=v%20w")
                                  << QByteArray() << QByteArray("application/x-www-form-urlencoded");
        // JSON types send only the value of the "json" field, as raw UTF-8 bytes, and drop the
        // other fields.
        QTest::addRow("POST JSON as UTF-8") << int(CHttpTools::kPostJson) << QByteArray("POST") << QByteArray("{\xc3\xa9}")
                                            << QByteArray() << QByteArray("application/json");
        QTest::addRow("PUT JSON as UTF-8") << int(CHttpTools::kPutJson) << QByteArray("PUT") << QByteArray("{\xc3\xa9}")
                                           << QByteArray() << QByteArray("application/json");
    }
    void requestTypes()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, contentType);
        m_server.SetAnswer("/typed", Answer(201, "made"));
        const CHttpTools::FieldMap fields{{"json", QStringLiteral("{é}")}, {"k", "v w"}};
        QByteArray reply;
        CHttpResult result;
        QCOMPARE(CHttpTools::Request(&m_manager, 10000, kNoCas, m_server.Url("/typed"), {}, type, fields, &reply,
                                     &result),
                 0);
        // A 201 answer yields 0 with "File created" for every request type.
        QCOMPARE(result.errorText, QStringLiteral("File created"));
        const auto& request = m_server.Requests().last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.body, body);
        QCOMPARE(request.query, query);
        QCOMPARE(request.headers.value("content-type"), contentType);
    }

    void anUnknownRequestTypeSendsNothing()
    {
        // Counted before the call to prove that nothing reaches the server.
        const qsizetype before = m_server.Requests().size();
        QByteArray reply("stale");
        CHttpResult result;
        // Preset so the test sees the call overwrite it.
        result.resultCode = 5;
        // 5 is treated as no known type, and the call fails with -17, the same code a 500 gets.
        QCOMPARE(CHttpTools::Request(&m_manager, 10000, kNoCas, m_server.Url("/typed"), {}, 5, {}, &reply, &result),
                 -17);
        QCOMPARE(result.resultCode, -17);
        QCOMPARE(result.errorText, QStringLiteral("Unknown request type"));
        // The stale contents are cleared even though no request was sent.
        QVERIFY(reply.isEmpty());
        QCOMPARE(m_server.Requests().size(), before);
    }

    void postTextAndUserAgent()
    {
        m_server.SetAnswer("/text", Answer(200, "ok"));
        QByteArray reply;
        CHttpResult result;
        // A caller's User-Agent header replaces the default, and the query map is encoded onto the
        // URL as for forms.
        QCOMPARE(CHttpTools::PostText(&m_manager, 10000, kNoCas, m_server.Url("/text"), {{"User-Agent", "mine"}},
                                      {{"n", "1"}}, "raw \xff bytes", &reply, &result),
                 0);
        // The text goes out byte for byte, including 0xff, which is not valid UTF-8.
        QCOMPARE(m_server.Requests().last().body, QByteArray("raw \xff bytes"));
        QCOMPARE(m_server.Requests().last().query, QByteArray("n=1"));
        QCOMPARE(m_server.Requests().last().headers.value("content-type"), QByteArray("text/plain"));
        QCOMPARE(m_server.Requests().last().headers.value("user-agent"), QByteArray("mine"));

        // This Get overload takes the User-Agent as a string; it also replaces the reply contents
        // left by the earlier call.
        QCOMPARE(CHttpTools::Get(&m_manager, 10000, m_server.Url("/text"), QStringLiteral("x"), &reply), 0);
        QCOMPARE(m_server.Requests().last().headers.value("user-agent"), QByteArray("x"));
        QCOMPARE(reply, QByteArray("ok"));
    }

    // A body is kept up to the cap; one byte more ends the request with -2
    // and keeps nothing, whether or not the server announced the length.
    void getCapsTheBody_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<int>("code");
        QTest::addRow("the cap itself") << CHttpTools::kMaxReplyBytes << true << 0;
        QTest::addRow("one byte more, announced") << CHttpTools::kMaxReplyBytes + 1 << true << -2;
        QTest::addRow("one byte more, not announced") << CHttpTools::kMaxReplyBytes + 1 << false << -2;
        QTest::addRow("far more, not announced") << 4 * CHttpTools::kMaxReplyBytes << false << -2;
    }
    void getCapsTheBody()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sendLength);
        QFETCH(int, code);
        HttpAnswer big = Answer(200, QByteArray(size, 'b'));
        // With sendLength false the server announces no length up front, so the cap has to hold
        // while the body is read.
        big.sendLength = sendLength;
        m_server.SetAnswer("/big", big);
        QByteArray reply("stale");
        // A 30 s time-out leaves room for the largest body over loopback.
        QCOMPARE(CHttpTools::Get(&m_manager, 30000, m_server.Url("/big"), QStringLiteral("x"), &reply), code);
        // On success the whole body is kept; on -2 the stale contents are gone as well, and no
        // truncated part is left.
        QCOMPARE(reply.size(), code == 0 ? size : 0);

        CHttpResult result;
        // The Request path must agree: the same code in the return value and in the result, and
        // "Reply too large" as its text.
        QCOMPARE(CHttpTools::Request(&m_manager, 30000, kNoCas, m_server.Url("/big"), {}, CHttpTools::kGet, {},
                                     &reply, &result),
                 code);
        QCOMPARE(result.resultCode, code);
        QCOMPARE(result.errorText, code == 0 ? QString() : QStringLiteral("Reply too large"));
    }

    void requestJsonSendsTheSerialisedUtf8()
    {
        m_server.SetAnswer("/json", Answer(200, R"({"answer": "ja", "n": 2})"));
        const QVariantMap json{{"name", QStringLiteral("Zoë €")}, {"n", 3}};
        // The indented form is what the tools send and what they write back into fields under
        // "json".
        const QByteArray serialised = QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Indented);
        CHttpTools::FieldMap fields;
        QVariantMap out;
        CHttpResult result;
        // fields is an output here: the call fills it with the serialised JSON it sent.
        QCOMPARE(CHttpTools::RequestJsonToMap(&m_manager, 10000, kNoCas, m_server.Url("/json"), {},
                                              CHttpTools::kPostJson, &fields, json, &out, &result),
                 0);
        QCOMPARE(m_server.Requests().last().body, serialised);
        QCOMPARE(fields.value("json").toUtf8(), serialised);
        // The answer is parsed into out, whose keys and values the test compares.
        QCOMPARE(out, QVariantMap({{"answer", "ja"}, {"n", 2}}));
    }

    // Any 200 answer that is not a JSON object, blank or empty bodies included, gives -11.
    void jsonReplies_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<int>("code");
        QTest::addRow("an object") << Answer(200, R"({"a": 1})") << 0;
        QTest::addRow("white space only") << Answer(200, "   ") << -11;
        QTest::addRow("empty") << Answer(200) << -11;
        QTest::addRow("not JSON") << Answer(200, "<html>") << -11;
        // A failing status keeps the request's own -17 rather than becoming a parse failure.
        QTest::addRow("a failed request keeps its code") << Answer(500, "   ") << -17;
    }
    void jsonReplies()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(int, code);
        m_server.SetAnswer("/answer", answer);
        QVariantMap out;
        CHttpResult result;
        QCOMPARE(CHttpTools::PostFormJson(&m_manager, 10000, kNoCas, m_server.Url("/answer"), {}, {}, {{"f", "1"}},
                                          &out, &result),
                 code);
        QCOMPARE(result.resultCode, code);
        // out is filled only on 0 and stays empty otherwise.
        QCOMPARE(out, code == 0 ? QVariantMap({{"a", 1}}) : QVariantMap());
    }

    // A connection failure passes through RequestJsonToMap with its own code, not -11 for the
    // empty body.
    void aRefusedJsonRequestStaysMinus12()
    {
        QVariantMap out;
        CHttpResult result;
        CHttpTools::FieldMap fields;
        QCOMPARE(CHttpTools::RequestJsonToMap(&m_manager, 10000, kNoCas,
                                              QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::ClosedPort()),
                                              {}, CHttpTools::kGet, &fields, {}, &out, &result),
                 -12);
    }

    void handleSslErrors_data()
    {
        QTest::addColumn<bool>("ignore");
        QTest::addRow("recorded and ignored") << true;
        QTest::addRow("recorded only") << false;
    }
    void handleSslErrors()
    {
        QFETCH(bool, ignore);
        // The same PEM file that the loopback server presents in the TLS tests.
        const QSslCertificate certificate(ReadFile(QFINDTESTDATA("data/loopback-cert.pem")), QSsl::Pem);
        QVERIFY(!certificate.isNull());
        const QSslError selfSigned(QSslError::SelfSignedCertificate, certificate);
        const QSslError mismatch(QSslError::HostNameMismatch, certificate);
        FakeNetworkReply reply;
        // The first entry is a QSslError() that carries no error, and the call leaves it out of
        // every output.
        CHttpTools::HandleSslErrors(ignore, &reply, {QSslError(), selfSigned, mismatch});

        const QString mark = ignore ? QStringLiteral(" [ignored!]") : QString();
        // Each real error becomes its numeric code, a space and its text, with " [ignored!]" only
        // when ignoring; the lines are joined by newlines with none at the end.
        QCOMPARE(reply.property(kReplySslErrorsProperty).toString(),
                 QString::number(QSslError::SelfSignedCertificate) + ' ' + selfSigned.errorString() + mark + '\n'
                     + QString::number(QSslError::HostNameMismatch) + ' ' + mismatch.errorString() + mark);
        // The certificate of the errors is stored as its description, with surrounding white space
        // trimmed.
        QCOMPARE(reply.property(kReplySslCertificateProperty).toString(),
                 CHttpTools::DescribeCertificate(certificate).trimmed());
        // When ignoring, ignoreSslErrors is called once with just the two real errors, and never
        // in the blanket form without a list.
        QCOMPARE(reply.IgnoredLists(), ignore ? QList<QList<QSslError>>({{selfSigned, mismatch}})
                                              : QList<QList<QSslError>>());
        QCOMPARE(reply.IgnoreAllCalls(), 0);
    }

    void handleSslErrorsWithoutRealErrorsDoesNothing()
    {
        FakeNetworkReply reply;
        CHttpTools::HandleSslErrors(true, &reply, {QSslError(), QSslError()});
        // With only no-error entries, neither property is set and nothing is ignored, even with
        // ignore set to true.
        QVERIFY(!reply.property(kReplySslErrorsProperty).isValid());
        QVERIFY(!reply.property(kReplySslCertificateProperty).isValid());
        QVERIFY(reply.IgnoredLists().isEmpty());
        QCOMPARE(reply.IgnoreAllCalls(), 0);
    }

    void describeCertificate()
    {
        const QSslCertificate certificate(ReadFile(QFINDTESTDATA("data/loopback-cert.pem")), QSsl::Pem);
        // The expected text comes from data/loopback-cert.pem, so a new fixture certificate
        // changes this string.
        QCOMPARE(CHttpTools::DescribeCertificate(certificate),
                 QStringLiteral("issuerInfo\nScribant tests\n127.0.0.1\n\n\n\n"
                                "subjectInfo\nScribant tests\n127.0.0.1\n\n\n\n"
                                "AlternateNameEntryType\nlocalhost\n3"));
    }

    // Every path other than the PEM fixture is relative and resolves inside the temporary folder;
    // "." is that folder itself.
    void certificateFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loaded");
        QTest::addRow("missing") << "missing.pem" << false;
        QTest::addRow("not PEM") << "notpem.pem" << false;
        QTest::addRow("a folder") << "." << false;
        QTest::addRow("a PEM certificate") << QFINDTESTDATA("data/loopback-cert.pem") << true;
    }
    void certificateFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, loaded);
        // Rewritten on every row: PEM markers around text that is not Base64.
        QFile notPem(m_dir.filePath("notpem.pem"));
        QVERIFY(notPem.open(QIODevice::WriteOnly));
        notPem.write("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n");
        notPem.close();
        const QString file = QDir::isAbsolutePath(path) ? path : m_dir.filePath(path);

        // The list starts with one entry to show that a load appends and keeps what was already
        // there.
        QList<QSslCertificate> list{QSslCertificate()};
        QCOMPARE(CHttpTools::AppendCertificateFile(file, &list), loaded);
        QCOMPARE(list.size(), loaded ? 2 : 1);

        // Only the last row changes the process-wide list, as the test after this expects.
        const qsizetype before = QSslConfiguration::defaultConfiguration().caCertificates().size();
        // Only failing files are passed to LoadCertificateFile, which must return false and leave
        // the default CA list as it was.
        if (!loaded) {
            QCOMPARE(CHttpTools::LoadCertificateFile(file), false);
            QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), before);
        }
    }

    // The tools verify TLS: a self-signed server is refused until its
    // certificate is given for the request or loaded for the process.
    void tlsTrustsOnlyGivenCertificates()
    {
        const QString certificatePath = QFINDTESTDATA("data/loopback-cert.pem");
        // A TLS server using the self-signed fixture certificate and its RSA key.
        LoopbackHttpServer server(QSslCertificate(ReadFile(certificatePath), QSsl::Pem),
                                  QSslKey(ReadFile(QFINDTESTDATA("data/loopback-key.pem")), QSsl::Rsa, QSsl::Pem));
        QVERIFY(server.Listen());
        server.SetAnswer("/secure", Answer(200, "secret"));
        const QString url = server.Url("/secure");
        QByteArray body;
        // The shared manager relies on the defaults alone, so the handshake fails with -13 before
        // any HTTP request is recorded.
        QCOMPARE(CHttpTools::Get(&m_manager, 10000, url, QStringLiteral("x"), &body), -13);
        QVERIFY(server.Requests().isEmpty());

        QList<QSslCertificate> cas;
        QVERIFY(CHttpTools::AppendCertificateFile(certificatePath, &cas));
        // A fresh manager, so nothing from the failed attempt on the shared one is reused.
        QNetworkAccessManager second;
        // This overload takes an extra CA list for this request alone.
        QCOMPARE(CHttpTools::Get(&second, 10000, cas, url, QStringLiteral("x"), &body), 0);
        QCOMPARE(body, QByteArray("secret"));

        // Adds the certificate to the process-wide default configuration, where it stays for the
        // rest of the run.
        QVERIFY(CHttpTools::LoadCertificateFile(certificatePath));
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(cas.first()));
        QNetworkAccessManager third;
        body.clear();
        // A third manager given no CA list now succeeds through the defaults alone.
        QCOMPARE(CHttpTools::Get(&third, 10000, url, QStringLiteral("x"), &body), 0);
        QCOMPARE(body, QByteArray("secret"));
    }

    // The process starts with the system's CA store as its explicit list.
    void systemCasAreTheDefault()
    {
        // Without a TLS backend there are no system certificates to compare.
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        // The loopback certificate loaded earlier is in this list too; only the presence of the
        // system ones is checked.
        const auto defaults = QSslConfiguration::defaultConfiguration().caCertificates();
        for (const QSslCertificate& certificate : QSslConfiguration::systemCaCertificates())
            QVERIFY(defaults.contains(certificate));
    }

    // The manager belongs to its receiver and reports to the slots given;
    // an SSL-error slot that records the errors leaves them on the reply.
    void createNetworkAccessManager()
    {
        LoopbackHttpServer server(QSslCertificate(ReadFile(QFINDTESTDATA("data/loopback-cert.pem")), QSsl::Pem),
                                  QSslKey(ReadFile(QFINDTESTDATA("data/loopback-key.pem")), QSsl::Rsa, QSsl::Pem));
        QVERIFY(server.Listen());
        ManagerOwner owner;
        // The receiver and both slots are given as member pointers, and the manager is parented to
        // the receiver.
        QNetworkAccessManager* manager = CHttpTools::CreateNetworkAccessManager(
            &owner, &ManagerOwner::slot_Finished, &ManagerOwner::slot_SslErrors);
        QCOMPARE(manager->parent(), &owner);
        // Trusting no CA at all, whatever the process has loaded.
        QNetworkRequest request{QUrl(server.Url("/none"))};
        QSslConfiguration noCas = QSslConfiguration::defaultConfiguration();
        noCas.setCaCertificates({});
        request.setSslConfiguration(noCas);
        QNetworkReply* reply = manager->get(request);
        // QTRY_COMPARE spins the event loop until the finished slot has run once.
        QTRY_COMPARE(owner.m_finished.size(), 1);
        QCOMPARE(owner.m_finished.first(), reply);
        // The handshake errors reached the SSL slot exactly once for the single reply.
        QCOMPARE(owner.m_sslErrorReplies, 1);
        CHttpResult result;
        // SetFromReply reads back the code, the recorded errors and the certificate description
        // that HandleSslErrors left on the reply.
        CHttpResult::SetFromReply(result, reply);
        QCOMPARE(result.resultCode, -13);
        QVERIFY(result.hasSslErrors);
        // The slot passed false, so no entry carries the ignored mark.
        QVERIFY(!result.sslErrors.contains(QLatin1String("[ignored!]")));
        QVERIFY(result.sslCertificate.contains(QLatin1String("Scribant tests")));
    }
};

// Runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestHttpTools)
#include "tst_httptools.moc"
