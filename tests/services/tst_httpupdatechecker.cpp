#include "platform/settings.h"
#include "services/httpupdatechecker.h"
#include "tests/support/versionfile.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ScribantTest::HttpAnswer;
using ScribantTest::LoopbackHttpServer;

namespace {

using ScribantTest::kVersionPath;
using ScribantTest::RefusedUrl;
// Non-ASCII on purpose; it must appear unchanged in the User-Agent and in the texts.
const QString kAppName = QStringLiteral("Scribant Tëst");

// A version file whose win object holds all four numbers.
QByteArray VersionFile(int major, int minor, int revision, int build)
{
    return QStringLiteral(R"({"win": {"major": %1, "minor": %2, "revision": %3, "build": %4}})")
        .arg(major).arg(minor).arg(revision).arg(build).toUtf8();
}

// Like the helper in the tools test, but here the body must always be given.
HttpAnswer Answer(int status, const QByteArray& body)
{
    HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

} // namespace

class TestHttpUpdateChecker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Recreated in each init on a file removed just before, so no keys carry over between tests.
    std::unique_ptr<CSettings> m_settings;
    // The time that every checker made by Checker reads.
    QDateTime m_now;

    // A checker on the INI file of the test whose clock reads m_now.
    std::unique_ptr<CHttpUpdateChecker> Checker(const QString& url, bool ignoreBuild = true, int maxAge = 28)
    {
        // maxAge is the maximum age in days of a web success, and 14 is the number of skip days
        // (see firstStartPausesThenFailsWithMinus5ThenMinus6).
        auto checker = std::make_unique<CHttpUpdateChecker>(kAppName, url, ignoreBuild, m_settings.get(), maxAge, 14);
        // Captures this, so later changes to m_now are seen by the same checker.
        checker->SetClock([this] { return m_now; });
        return checker;
    }
    // A fixed morning at 09:30 plus a day offset; the time of day matters where tests count
    // calendar days.
    QDateTime Day(int day) const { return QDateTime(QDate(2030, 3, 10), QTime(9, 30)).addDays(day); }
    // Every key lives in the VERSIONCHECKER group.
    QVariant Ini(const char* key) const { return m_settings->value(QLatin1String("VERSIONCHECKER/") + QLatin1String(key)); }
    void SetIni(const char* key, const QVariant& value)
    {
        m_settings->setValue(QLatin1String("VERSIONCHECKER/") + QLatin1String(key), value);
    }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_dir.isValid());
        ScribantTest::sandboxHome(m_dir);
        // Removing the file first means the new CSettings starts empty.
        QFile::remove(m_dir.filePath(kIniFileName));
        m_settings = std::make_unique<CSettings>(m_dir.filePath(kIniFileName));
        m_now = Day(0);
    }
    // Dropped after each test so that the next init opens a new file.
    void cleanup() { m_settings.reset(); }

    void compareWithOwnVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("ignoreBuild");
        QTest::addColumn<int>("expected");
        QTest::addRow("the same four parts") << "2.2.3.215" << false << 0;
        // Three parts compare equal even with the build compared, so a missing build does not
        // count as 0.
        QTest::addRow("three parts ignore the build") << "2.2.3" << false << 0;
        // Fewer than three parts is not a version and gives -1.
        QTest::addRow("two parts are no version") << "2.2" << true << -1;
        QTest::addRow("empty text is no version") << "" << true << -1;
        QTest::addRow("a newer build when compared") << "2.2.3.216" << false << 1;
        QTest::addRow("a newer build when ignored") << "2.2.3.216" << true << 0;
        QTest::addRow("an older build when compared") << "2.2.3.214" << false << -1;
        // The build reads 0, below 215, hence -1.
        QTest::addRow("a build in letters reads 0") << "2.2.3.x" << false << -1;
        QTest::addRow("a newer revision") << "2.2.4" << true << 1;
        // Parts are compared from the left: minor 1 below 2 decides before revision 9 is looked
        // at.
        QTest::addRow("an older minor with a larger revision") << "2.1.9" << true << -1;
        QTest::addRow("a newer major decides first") << "3.0.0" << true << 1;
        QTest::addRow("an empty part reads 0") << "2..3" << true << -1;
        // 70000 does not fit in 16 bits, so the minor part reads 0 and loses to 2.
        QTest::addRow("a part out of 16-bit range reads 0") << "2.70000.3" << true << -1;
        // The -1 counts above every real part, so minor -1 beats minor 2.
        QTest::addRow("a negative part counts as very large") << "2.-1.0" << true << 1;
        QTest::addRow("parts after the fourth are ignored") << "2.2.3.215.9" << false << 0;
        QTest::addRow("leading zeros") << "02.002.03" << true << 0;
    }
    void compareWithOwnVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, ignoreBuild);
        QFETCH(int, expected);
        QCOMPARE(CHttpUpdateChecker::CompareWithOwnVersion(version, ignoreBuild), expected);
    }

    // The output is major.minor.revision, plus .build when the build is not ignored; an empty
    // string means no valid version.
    void parseVersionInfo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ignoreBuild");
        QTest::addColumn<QString>("expected");
        QTest::addRow("three parts when the build is ignored") << VersionFile(2, 2, 4, 7) << true << "2.2.4";
        QTest::addRow("four parts with the build") << VersionFile(2, 2, 4, 7) << false << "2.2.4.7";
        QTest::addRow("missing numbers count 0") << QByteArray(R"({"win": {"minor": 5}})") << false << "0.5.0.0";
        // "3" reads as 3, 1.0 as 1 and "x" as 0.
        QTest::addRow("numbers in strings read as integers")
            << QByteArray(R"({"win": {"major": "3", "minor": 1.0, "revision": "x"}})") << true << "3.1.0";
        QTest::addRow("not JSON") << QByteArray("<html>") << true << "";
        QTest::addRow("no win part") << QByteArray(R"({"mac": {"major": 9}})") << true << "";
        // Every number must fit a 32-bit signed int, and both limits are accepted.
        QTest::addRow("the largest int fits") << QByteArray(R"({"win": {"major": 2147483647, "minor": -2147483648}})")
                                              << true << "2147483647.-2147483648.0";
        // Numbers past either limit, a huge double or a digit string too large all make the whole
        // file invalid, with no wrapping or clamping.
        QTest::addRow("one past the largest int is invalid, not negative")
            << QByteArray(R"({"win": {"major": 2147483648}})") << true << "";
        QTest::addRow("2^32 + 9 is invalid, not 9") << QByteArray(R"({"win": {"build": 4294967305}})") << false << "";
        QTest::addRow("one below the smallest int is invalid")
            << QByteArray(R"({"win": {"revision": -2147483649}})") << true << "";
        QTest::addRow("a huge number is invalid") << QByteArray(R"({"win": {"minor": 1e300}})") << true << "";
        QTest::addRow("digits in a string that do not fit are invalid")
            << QByteArray(R"({"win": {"major": "4294967305"}})") << true << "";
    }
    void parseVersionInfo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ignoreBuild);
        QFETCH(QString, expected);
        QCOMPARE(CHttpUpdateChecker::ParseVersionInfo(bytes, ignoreBuild), expected);
    }

    void defaultAddressIsHttpsAndReplaceableForTests()
    {
        // The built-in address must use https and end with the version path that the loopback
        // tests serve.
        const QString builtIn = CHttpUpdateChecker::DefaultVersionFileUrl();
        QVERIFY(builtIn.startsWith(QLatin1String("https://")));
        QVERIFY(builtIn.endsWith(QString::fromUtf8(kVersionPath)));
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(QStringLiteral("http://127.0.0.1:9/v.json"));
        QCOMPARE(CHttpUpdateChecker::DefaultVersionFileUrl(), QStringLiteral("http://127.0.0.1:9/v.json"));
        // An empty string restores the built-in address, so no override leaks into later tests.
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(QString());
        QCOMPARE(CHttpUpdateChecker::DefaultVersionFileUrl(), builtIn);
    }

    // Codes seen here: 0 up to date, 1 newer, -2 a corrupt or invalid file, -3 no win part, -13
    // not found, -16 other HTTP failures with the network error number in the text, -12 a dropped
    // connection.
    void download_data()
    {
        QTest::addColumn<HttpAnswer>("answer");
        QTest::addColumn<bool>("ignoreBuild");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("webVersion");
        QTest::addColumn<QString>("text");
        const QString upToDate = QStringLiteral("Your Scribant Tëst version is up-to-date.");
        QTest::addRow("the same version") << Answer(200, VersionFile(2, 2, 3, 215)) << true << 0 << "2.2.3" << upToDate;
        QTest::addRow("a newer revision") << Answer(200, VersionFile(2, 2, 4, 0)) << true << 1 << "2.2.4"
                                          << "A new version (2.2.4) is available on the web!";
        // An older web version gives 0, not -1: only a newer one is reported.
        QTest::addRow("an older version is up to date") << Answer(200, VersionFile(2, 1, 9, 900)) << true << 0
                                                        << "2.1.9" << upToDate;
        QTest::addRow("a newer build with the build compared") << Answer(200, VersionFile(2, 2, 3, 216)) << false << 1
                                                               << "2.2.3.216"
                                                               << "A new version (2.2.3.216) is available on the web!";
        QTest::addRow("a newer build ignored") << Answer(200, VersionFile(2, 2, 3, 216)) << true << 0 << "2.2.3"
                                               << upToDate;
        QTest::addRow("not JSON") << Answer(200, "<html>moved</html>") << true << -2 << ""
                                  << "Cannot retrieve version information (file is corrupt)";
        QTest::addRow("no win part") << Answer(200, R"({"mac": {"major": 3}})") << true << -3 << ""
                                     << "Cannot verify version (other platform)";
        QTest::addRow("404") << Answer(404, "gone") << true << -13 << ""
                             << "Cannot retrieve version information (file not found)";
        // The number in the text is QNetworkReply's error code for a 500, not the HTTP status.
        QTest::addRow("500") << Answer(500, "oops") << true << -16 << ""
                             << QStringLiteral("Cannot retrieve version information (code %1)")
                                    .arg(int(QNetworkReply::InternalServerError));
        QTest::addRow("a major that does not fit is corrupt")
            << Answer(200, R"({"win": {"major": 2147483648, "minor": 2, "revision": 3}})") << true << -2 << ""
            << "Cannot retrieve version information (file is corrupt)";
        QTest::addRow("a revision that would wrap to 9 is corrupt")
            << Answer(200, R"({"win": {"major": 2, "minor": 2, "revision": 4294967305}})") << true << -2 << ""
            << "Cannot retrieve version information (file is corrupt)";
        HttpAnswer closing;
        closing.mode = HttpAnswer::Mode::Close;
        QTest::addRow("connection dropped") << closing << true << -12 << ""
                                            << "Cannot retrieve version information (no Internet)";
    }
    void download()
    {
        QFETCH(HttpAnswer, answer);
        QFETCH(bool, ignoreBuild);
        QFETCH(int, code);
        QFETCH(QString, webVersion);
        QFETCH(QString, text);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(kVersionPath, answer);
        auto checker = Checker(server.Url(kVersionPath), ignoreBuild);
        // The spies are made before the download so they catch its first report.
        QSignalSpy progress(checker.get(), &CHttpUpdateChecker::sig_DownloadProgress);
        QSignalSpy status(checker.get(), &CHttpUpdateChecker::sig_StatusChanged);

        // The return value is also kept as the result code.
        QCOMPARE(checker->DownloadAndCompare(), code);
        QCOMPARE(checker->GetResultCode(), code);
        QCOMPARE(checker->GetResultText(), text);
        QCOMPARE(checker->GetWebVersion(), webVersion);

        // The network layer sends a GET again once after a dropped connection.
        QVERIFY(!server.Requests().isEmpty());
        const auto& request = server.Requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.headers.value("user-agent"), kAppName.toUtf8());

        // Progress reads 0 first, 80 just before the end and 100 last, so there are at least three
        // reports.
        QVERIFY(progress.size() >= 3);
        QCOMPARE(progress.first().first().toInt(), 0);
        QCOMPARE(progress.at(progress.size() - 2).first().toInt(), 80);
        QCOMPARE(progress.last().first().toInt(), 100);
        // Exactly two status changes: the downloading text with no style, then the result with the
        // style for its code.
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.first(), QVariantList({QString(), CHttpUpdateChecker::DownloadingText()}));
        QCOMPARE(status.last(), QVariantList({checker->StyleForCode(QString()), text}));

        // Every download stamps the attempt; only answers stamp a success.
        QCOMPARE(Ini("prevtestdate").toDateTime(), m_now);
        QCOMPARE(Ini("prevresultcode").toInt(), code);
        // code >= -1 holds only for 0 and 1 among these rows, so corrupt files (-2), other
        // platforms (-3) and transfer failures leave no success date and no web version.
        QCOMPARE(Ini("webversiondate").toDateTime(), code >= -1 ? m_now : QDateTime());
        QCOMPARE(Ini("webversion"), code >= -1 ? QVariant(webVersion) : QVariant());
    }

    // Unlike the tools, the version file follows a redirect (never from https to http).
    void aRedirectIsFollowed()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        // A 302 with an empty body that points at another path on the same server.
        HttpAnswer moved = Answer(302, QByteArray());
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/moved.json")));
        server.SetAnswer(kVersionPath, moved);
        server.SetAnswer("/moved.json", Answer(200, VersionFile(2, 2, 4, 0)));
        auto checker = Checker(server.Url(kVersionPath));
        QCOMPARE(checker->DownloadAndCompare(), 1);
        // One request for the redirect and one for its target.
        QCOMPARE(server.Requests().size(), 2);
        QCOMPARE(server.Requests().last().path, QByteArray("/moved.json"));
    }

    // A loop of redirects reached the server, so it is not "no Internet".
    void aRedirectLoopIsNamed()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        HttpAnswer loop = Answer(302, QByteArray());
        // The redirect points at its own path, so every request leads back to the same answer.
        loop.headers.append(qMakePair(QByteArray("Location"), kVersionPath));
        server.SetAnswer(kVersionPath, loop);
        auto checker = Checker(server.Url(kVersionPath));
        // -12 is the same code a refused connection gets, but the text is different.
        QCOMPARE(checker->DownloadAndCompare(), -12);
        QCOMPARE(checker->GetResultText(),
                 QStringLiteral("Cannot retrieve version information (the server answered with a redirect that is "
                                "not followed)"));
        QVERIFY(server.Requests().size() > 1);
    }

    void refusedConnectionIsNoInternet()
    {
        auto checker = Checker(RefusedUrl());
        QCOMPARE(checker->DownloadAndCompare(), -12);
        // For -12 the style appends color:red; to the base style given.
        QCOMPARE(checker->StyleForCode(QStringLiteral("margin:1px;")), QStringLiteral("margin:1px;color:red;"));
    }

    // A failed transfer keeps the web version of the last successful one.
    void failedDownloadKeepsTheWebVersion()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(kVersionPath, Answer(200, VersionFile(2, 2, 4, 0)));
        auto checker = Checker(server.Url(kVersionPath));
        // The first download stores 2.2.4, since the build is ignored by default.
        QCOMPARE(checker->DownloadAndCompare(), 1);
        server.SetAnswer(kVersionPath, Answer(404, QByteArray()));
        // A 404 gives -13, and the web version stays that of the last success.
        QCOMPARE(checker->DownloadAndCompare(), -13);
        QCOMPARE(checker->GetWebVersion(), QStringLiteral("2.2.4"));
    }

    void aTooLargeFileIsCorrupt()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        // Valid JSON padded with 5 MiB of spaces: its size alone makes it -2, and no web version
        // is stored.
        server.SetAnswer(kVersionPath, Answer(200, VersionFile(2, 2, 4, 0) + QByteArray(5 * 1024 * 1024, ' ')));
        auto checker = Checker(server.Url(kVersionPath));
        QCOMPARE(checker->DownloadAndCompare(), -2);
        QCOMPARE(checker->GetWebVersion(), QString());
    }

    // The watchdog's close and any other abort end the wait with -10 and no text.
    void anAbortedTransferGivesMinus10()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        HttpAnswer silent;
        silent.mode = HttpAnswer::Mode::NeverAnswer;
        server.SetAnswer(kVersionPath, silent);
        auto checker = Checker(server.Url(kVersionPath));
        int reports = 0;
        // Runs on each progress report; the checker's replies are its children, which is how the
        // test finds them.
        connect(checker.get(), &CHttpUpdateChecker::sig_DownloadProgress, this, [&reports, &checker] {
            // The first report comes before the request; the next ones from the wait.
            if (++reports == 2) {
                for (QNetworkReply* reply : checker->findChildren<QNetworkReply*>())
                    reply->abort();
            }
        });
        // An abort gives -10 with an empty text, and the single request shows it is not sent
        // again.
        QCOMPARE(checker->DownloadAndCompare(), -10);
        QCOMPARE(checker->GetResultText(), QString());
        QCOMPARE(server.Requests().size(), 1);
    }

    void withoutSettingsNothingIsReadOrWrittenOrSummarized()
    {
        SetIni("prevtestdate", Day(-1));
        SetIni("webversiondate", Day(-1));
        SetIni("webversion", QStringLiteral("2.2.9"));
        // Synced so the values are on disk before the checker runs.
        m_settings->sync();
        // With null settings no INI value is read or written.
        CHttpUpdateChecker checker(kAppName, RefusedUrl(), true, nullptr, 28, 14);
        // Without settings the raw download code -12 is returned, with no summary built from
        // stored values.
        QCOMPARE(checker.CheckAndSummarize(), -12);
        QCOMPARE(checker.IsCheckDue(true, true), 0);
        QVERIFY(!checker.OnVersionChanged());
        QCOMPARE(checker.DaysSinceWebSuccess(), -1);
        // Syncing again shows that the file still holds only what the test wrote.
        m_settings->sync();
        QCOMPARE(Ini("prevtestdate").toDateTime(), Day(-1));
        QVERIFY(!Ini("currentversion").isValid());
    }

    // The download to RefusedUrl always fails with -12, so the summary codes come from the stored
    // keys alone: 3 a newer stored version, 2 the same one, -6 a success too old, -5 no success or
    // no earlier attempt.
    void summaryOfAFailedDownload_data()
    {
        QTest::addColumn<int>("attemptDaysAgo");  // -1: none recorded
        QTest::addColumn<int>("successDaysAgo");  // -1: none recorded
        QTest::addColumn<QString>("webVersion");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        const QString name = kAppName;
        QTest::addRow("a newer version 10 days ago") << 1 << 10 << "2.2.4" << 3
            << "A new version (2.2.4) is available on the web!\nThis is based on information retrieved 10 days ago."
            << "color:red; font:bold;";
        QTest::addRow("the same version 10 days ago") << 1 << 10 << "2.2.3" << 2
            << QString("Your %1 version seems up-to-date.\nThis is based on information retrieved 10 days ago.").arg(name)
            << "color:orange; font:bold;";
        // 30 days exceed the maximum age of 28, so a success that found the same version no longer
        // counts.
        QTest::addRow("an old success of the same version is forgotten") << 1 << 30 << "2.2.3" << -6
            << QString("Your %1 version may be out of date!\nIt has been 30 days ago your version was verified.\n").arg(name)
            << "color:red;";
        // A stored newer version is still reported, however old it is.
        QTest::addRow("an old success announcing a newer version survives") << 1 << 30 << "2.2.4" << 3
            << "A new version (2.2.4) is available on the web!\nThis is based on information retrieved 30 days ago."
            << "color:red; font:bold;";
        QTest::addRow("never a success, an attempt 3 days ago") << 3 << -1 << "" << -5
            << QString("Your %1 version may be out of date!\nIt has been 3 days since the previous test, but somehow "
                       "we never succeeded verification.\n").arg(name)
            << "color:red;";
        QTest::addRow("no earlier attempt: no day count") << -1 << 10 << "2.2.4" << -5
            << QString("Your %1 version may be out of date!\nIt could not be verified yet.\n").arg(name)
            << "color:red;";
    }
    void summaryOfAFailedDownload()
    {
        QFETCH(int, attemptDaysAgo);
        QFETCH(int, successDaysAgo);
        QFETCH(QString, webVersion);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, style);
        SetIni("currentversion", QStringLiteral("2.2.3.215"));
        if (attemptDaysAgo >= 0)
            SetIni("prevtestdate", m_now.addDays(-attemptDaysAgo));
        // Set one hour after the day offset, so 10 days minus an hour ago still reads "10 days":
        // days are counted by calendar date.
        if (successDaysAgo >= 0)
            SetIni("webversiondate", m_now.addDays(-successDaysAgo).addSecs(3600));
        if (!webVersion.isEmpty())
            SetIni("webversion", webVersion);
        // Set so the test can see the summary clear it.
        SetIni("suppressuntilaccess", true);

        auto checker = Checker(RefusedUrl());
        QSignalSpy status(checker.get(), &CHttpUpdateChecker::sig_StatusChanged);
        QCOMPARE(checker->CheckAndSummarize(), code);
        QCOMPARE(checker->GetResultText(), text);
        QCOMPARE(checker->StyleForCode(QString()), style);
        QCOMPARE(status.last(), QVariantList({style, text}));
        // prevresultcode keeps the raw download code, not the summary code.
        QCOMPARE(Ini("prevresultcode").toInt(), -12);
        QCOMPARE(Ini("suppressuntilaccess").toBool(), false);
        QCOMPARE(checker->CheckDueCached(false), 0);
    }

    void resultTextAsHtml()
    {
        SetIni("prevtestdate", m_now.addDays(-1));
        SetIni("webversiondate", m_now.addDays(-4));
        SetIni("webversion", QStringLiteral("2.2.4"));
        auto checker = Checker(RefusedUrl());
        QCOMPARE(checker->CheckAndSummarize(), 3);
        // Without HTML the text is returned as it is.
        QCOMPARE(checker->ResultTextHtml(false, QStringLiteral("a:b;")), checker->GetResultText());
        // With HTML the text is wrapped in a span whose style is the base given plus the style for
        // the code, and newlines become <br>.
        QCOMPARE(checker->ResultTextHtml(true, QStringLiteral("a:b;")),
                 QStringLiteral("<span style='a:b;color:red; font:bold;'>A new version (2.2.4) is available on the "
                                "web!<br>This is based on information retrieved 4 days ago.</span>"));
        // The stored 2.2.4 is newer than the own 2.2.3.
        QCOMPARE(checker->CompareLastWebVersion(), 1);
    }

    // Day 0 is the first start; skip days 14, maximum age 28.
    void firstStartPausesThenFailsWithMinus5ThenMinus6()
    {
        auto checker = Checker(RefusedUrl());
        // With no stored version this is a first start: the check is paused (-1), and the own
        // version, a pause until day 56 and a success date of day 0 are written.
        QCOMPARE(checker->IsCheckDue(true, true), -1);
        QCOMPARE(Ini("currentversion").toString(), QStringLiteral("2.2.3.215"));
        QCOMPARE(Ini("suppressuntil").toDateTime(), Day(56));
        QCOMPARE(Ini("webversiondate").toDateTime(), Day(0));

        // 23:30 on day 56 is still paused: the pause lasts through its whole last day.
        m_now = Day(56).addSecs(14 * 3600);
        QCOMPARE(checker->IsCheckDue(true, true), -1);
        // 00:30 on day 57 is due, and the day count from day 0 is already 57 although fewer than
        // 57 full days have passed.
        m_now = Day(57).addSecs(-9 * 3600);
        QCOMPARE(checker->IsCheckDue(true, true), 0);
        QCOMPARE(checker->DaysSinceWebSuccess(), 57);
        // 57 days exceed the maximum age of 28.
        QVERIFY(checker->IsWebSuccessTooOld(false));

        // No web version was ever fetched, so the code is -5, and the text must not show a day
        // count of -1.
        QCOMPARE(checker->CheckAndSummarize(), -5);
        QVERIFY(!checker->GetResultText().contains(QLatin1String("-1")));

        m_now = Day(58);
        // A day later the attempt of day 57 is recorded, and the summary gives -6, counting 58
        // days from the success date of day 0.
        QCOMPARE(checker->CheckAndSummarize(), -6);
        QVERIFY(checker->GetResultText().contains(QLatin1String("It has been 58 days ago")));
    }

    // changed says whether OnVersionChanged sees a different own version; the same rules as
    // CompareWithOwnVersion apply, so three parts match four.
    void versionChange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("ignoreBuild");
        QTest::addColumn<bool>("changed");
        QTest::addRow("nothing stored") << QVariant() << true << true;
        QTest::addRow("the same version in three parts") << QVariant("2.2.3") << false << false;
        QTest::addRow("two parts differ") << QVariant("2.2") << true << true;
        QTest::addRow("another build, compared") << QVariant("2.2.3.216") << false << true;
        QTest::addRow("another build, ignored") << QVariant("2.2.3.216") << true << false;
        QTest::addRow("a build in letters reads 0") << QVariant("2.2.3.x") << false << true;
    }
    void versionChange()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, ignoreBuild);
        QFETCH(bool, changed);
        if (stored.isValid())
            SetIni("currentversion", stored);
        auto checker = Checker(RefusedUrl(), ignoreBuild);
        QCOMPARE(checker->OnVersionChanged(), changed);
        // On a change the full four-part own version is written; otherwise the stored value stays
        // as it was.
        QCOMPARE(Ini("currentversion"), changed ? QVariant(QStringLiteral("2.2.3.215")) : stored);
        // A change also starts the pause until day 56 and stamps day 0 as the success date;
        // without a change neither key is written.
        QCOMPARE(Ini("suppressuntil").toDateTime(), changed ? Day(56) : QDateTime());
        QCOMPARE(Ini("webversiondate").toDateTime(), changed ? Day(0) : QDateTime());
    }

    // Expected results: -1 paused, 0 due, 1 waiting for access.
    void dueTest_data()
    {
        QTest::addColumn<int>("pauseDays");       // SuppressForDays from day 0; -100: none
        QTest::addColumn<bool>("waitForAccess");
        QTest::addColumn<int>("successDaysAgo");  // -1: none
        QTest::addColumn<bool>("accessCheck");
        QTest::addColumn<bool>("ageCheck");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("expected");
        QTest::addRow("no pause, no memory") << -100 << false << -1 << true << true << 0 << 0;
        QTest::addRow("the last day of a pause") << 3 << false << -1 << true << true << 3 << -1;
        QTest::addRow("the day after a pause") << 3 << false << -1 << true << true << 4 << 0;
        // A running pause gives -1 even when the last success is 40 days old.
        QTest::addRow("a pause beats an old success") << 3 << false << 40 << true << true << 3 << -1;
        QTest::addRow("waiting for access") << -100 << true << 5 << true << true << 0 << 1;
        QTest::addRow("waiting for access, access check off") << -100 << true << 5 << false << true << 0 << 0;
        // 29 days exceed the maximum age, so the age check ends the wait for access.
        QTest::addRow("an old success beats the wait for access") << -100 << true << 29 << true << true << 0 << 0;
        QTest::addRow("the maximum age itself is not too old") << -100 << true << 28 << true << true << 0 << 1;
        QTest::addRow("age check off keeps the wait") << -100 << true << 29 << true << false << 0 << 1;
    }
    void dueTest()
    {
        QFETCH(int, pauseDays);
        QFETCH(bool, waitForAccess);
        QFETCH(int, successDaysAgo);
        QFETCH(bool, accessCheck);
        QFETCH(bool, ageCheck);
        QFETCH(int, today);
        QFETCH(int, expected);
        // A stored own version keeps IsCheckDue from treating the run as a first start with its
        // own pause.
        SetIni("currentversion", QStringLiteral("2.2.3.215"));
        auto checker = Checker(RefusedUrl());
        // SuppressForDays runs while m_now is still day 0, so the pause counts from day 0.
        if (pauseDays != -100)
            checker->SuppressForDays(pauseDays);
        checker->SetSuppressUntilAccess(waitForAccess);
        // The success date is placed relative to today before the clock moves there.
        if (successDaysAgo >= 0)
            SetIni("webversiondate", Day(today - successDaysAgo));
        m_now = Day(today);
        QCOMPARE(checker->IsCheckDue(accessCheck, ageCheck), expected);
        // Passing true to CheckDueCached gives the same result as a full IsCheckDue(true, true).
        QCOMPARE(checker->CheckDueCached(false), 0);
        QCOMPARE(checker->CheckDueCached(true), checker->IsCheckDue(true, true));
    }

    void skipDaysPause()
    {
        auto checker = Checker(RefusedUrl());
        // Pauses for the checker's 14 skip days, counted from day 0.
        checker->SuppressForSkipDays();
        QCOMPARE(Ini("suppressuntil").toDateTime(), Day(14));
    }

    void reachability()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(kVersionPath, Answer(200, VersionFile(2, 2, 3, 215)));
        // A 200 answer to a HEAD request on the version URL counts as reachable; the checker is a
        // temporary that is destroyed at the end of the statement.
        QVERIFY(Checker(server.Url(kVersionPath))->IsInternetReachable());
        QCOMPARE(server.Requests().size(), 1);
        QCOMPARE(server.Requests().first().method, QByteArray("HEAD"));
        QCOMPARE(server.Requests().first().headers.value("user-agent"), kAppName.toUtf8());
        // A 404 answer and a refused connection both count as not reachable.
        QVERIFY(!Checker(server.Url("/elsewhere"))->IsInternetReachable());
        QVERIFY(!Checker(RefusedUrl())->IsInternetReachable());
    }

    // The version file is fetched over verified TLS: a certificate that the
    // system does not trust ends the check before any request is sent.
    void anUntrustedCertificateIsRefused()
    {
        QFile certificateFile(QFINDTESTDATA("data/loopback-cert.pem"));
        QFile keyFile(QFINDTESTDATA("data/loopback-key.pem"));
        QVERIFY(certificateFile.open(QIODevice::ReadOnly));
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        LoopbackHttpServer server(QSslCertificate(certificateFile.readAll(), QSsl::Pem),
                                  QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
        QVERIFY(server.Listen());
        server.SetAnswer(kVersionPath, Answer(200, VersionFile(2, 2, 4, 0)));
        auto checker = Checker(server.Url(kVersionPath));
        // A TLS failure shows as -12 here, the code for no Internet, where the tools report -13.
        QCOMPARE(checker->DownloadAndCompare(), -12);
        QVERIFY(server.Requests().isEmpty());
    }

    // The versions object holds 2.2.4 with the row's pages, plus 2.2.9 and 2.2.10 with English
    // only.
    void whatsNewLanguage_data()
    {
        QTest::addColumn<QByteArray>("pages");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // Language choice as the rows show it: the locale's language comes before English, English
        // before Dutch and Dutch before any other, and a single page is used whatever its
        // language.
        QTest::addRow("only French for a Dutch locale") << QByteArray(R"({"fr": "fr"})") << "2.2.4" << "nl_NL" << "fr";
        QTest::addRow("Dutch for a Dutch locale") << QByteArray(R"({"en": "en", "nl": "nl"})") << "2.2.4" << "nl_NL"
                                                  << "nl";
        QTest::addRow("English for a German locale") << QByteArray(R"({"en": "en", "nl": "nl"})") << "2.2.4" << "de_DE"
                                                     << "en";
        QTest::addRow("Dutch before any other") << QByteArray(R"({"fr": "fr", "nl": "nl"})") << "2.2.4" << "de"
                                                << "nl";
        QTest::addRow("white space trimmed") << QByteArray(R"({"en": "\n  <p>x</p> \n"})") << "2.2.4" << "en"
                                             << "<p>x</p>";
        QTest::addRow("an unknown version") << QByteArray(R"({"en": "en"})") << "2.2.5" << "en" << "";
        // An empty version takes the last version key in code-unit order: "2.2.9" sorts after
        // "2.2.10" and "2.2.4".
        QTest::addRow("no version: the last in code-unit order") << QByteArray(R"({"en": "en"})") << "" << "en"
                                                                 << "nine";
    }
    void whatsNewLanguage()
    {
        QFETCH(QByteArray, pages);
        QFETCH(QString, version);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(kVersionPath, Answer(200, R"({"win": {"major": 2, "minor": 2, "revision": 4},
            "zwhatsnew": {"versions": {"2.2.4": )" + pages + R"(, "2.2.9": {"en": "nine"}, "2.2.10": {"en": "ten"}}}})"));
        auto checker = Checker(server.Url(kVersionPath));
        QCOMPARE(checker->DownloadAndCompare(), 1);
        QCOMPARE(checker->WhatsNewHtml(version, language), expected);
        // Listed in code-unit order too, which puts 2.2.10 first.
        QCOMPARE(checker->WhatsNewVersions(), QStringList({"2.2.10", "2.2.4", "2.2.9"}));
        QCOMPARE(checker->LatestWhatsNewHtml(QStringLiteral("en")), QStringLiteral("nine"));
        // An empty language means the name of the system locale.
        QCOMPARE(checker->WhatsNewHtml(version, QString()), checker->WhatsNewHtml(version, QLocale::system().name()));
    }

    void whatsNewPictures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        // Only src='name' with single quotes is replaced, by a PNG data address built from the
        // resource's Base64 text.
        QTest::addRow("a known name becomes a data address")
            << "<img src='logo'>" << "<img src='data:image/PNG;base64,iVBOR+/0=='>";
        QTest::addRow("each picture matched on its own")
            << "<img src='logo'> and <img src='logo'>"
            << "<img src='data:image/PNG;base64,iVBOR+/0=='> and <img src='data:image/PNG;base64,iVBOR+/0=='>";
        QTest::addRow("an unknown name stays") << "<img src='other'>" << "<img src='other'>";
        QTest::addRow("double quotes are not touched") << "<img src=\"logo\">" << "<img src=\"logo\">";
        // A resource value with characters outside Base64 is never placed in the page.
        QTest::addRow("a resource that is not Base64 stays out") << "<img src='evil'>" << "<img src='evil'>";
        // Line breaks in the Base64 text are accepted and kept as they are.
        QTest::addRow("Base64 with line breaks") << "<img src='wrapped'>"
                                                 << "<img src='data:image/PNG;base64,AAAA\nBBBB'>";
    }
    void whatsNewPictures()
    {
        QFETCH(QString, page);
        QFETCH(QString, expected);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        QJsonObject pages{{"en", page}};
        QJsonObject whatsNew{
            {"versions", QJsonObject{{"2.2.3", pages}}},
            {"resources", QJsonObject{{"logo", "iVBOR+/0=="}, {"evil", "x' onerror='alert(1)"}, {"wrapped", "AAAA\nBBBB"}}},
        };
        const QJsonObject file{{"win", QJsonObject{{"major", 2}, {"minor", 2}, {"revision", 3}}}, {"zwhatsnew", whatsNew}};
        server.SetAnswer(kVersionPath, Answer(200, QJsonDocument(file).toJson()));
        auto checker = Checker(server.Url(kVersionPath));
        QCOMPARE(checker->DownloadAndCompare(), 0);
        QCOMPARE(checker->WhatsNewHtml(QStringLiteral("2.2.3"), QStringLiteral("en")), expected);
        // With no interval in the file, the slideshow interval is 5.0.
        QCOMPARE(checker->SlideshowInterval(), 5.0);
    }
};

// Runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestHttpUpdateChecker)
#include "tst_httpupdatechecker.moc"
