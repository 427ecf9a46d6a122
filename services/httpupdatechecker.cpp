/*
 * Checks a published JSON version file against the version built into the program and keeps a
 * record of attempts in the settings. DownloadAndCompare fetches the file while waiting through
 * CHttpTools. ReadReply turns the reply into a result code and text. With settings, RecordAttempt
 * stores the attempt and reloads the last success, so that Summarize can answer from it after a
 * failure. IsCheckDue and the Suppress methods read the same settings keys to decide whether a
 * reminder is due, and the what's-new part of the file is kept in m_whatsNew for the page methods.
 */
#include "services/httpupdatechecker.h"

#include "platform/productinfo.h"
#include "platform/settings.h"
#include "services/httptools.h"
#include "services/whatsnewpage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <limits>
#include <optional>

namespace {

constexpr char kVersionFilePath[] = "/downloads/sw/versioninfo/Scribant.json";
// Placeholder text set by Init; it stays until the first download, and DownloadAndCompare clears
// it at its start.
constexpr char kNoResultText[] = "CHECKER_CHECK_FAILED_UNKNOWN";

// Settings keys shared by the checking and pausing methods: prevtestdate and prevresultcode are
// written on every attempt with settings, webversion only on success, and webversiondate on
// success and on a version change.
constexpr char kKeyCurrentVersion[] = "VERSIONCHECKER/currentversion";
constexpr char kKeySuppressUntil[] = "VERSIONCHECKER/suppressuntil";
constexpr char kKeySuppressUntilAccess[] = "VERSIONCHECKER/suppressuntilaccess";
constexpr char kKeyWebVersionDate[] = "VERSIONCHECKER/webversiondate";
constexpr char kKeyWebVersion[] = "VERSIONCHECKER/webversion";
constexpr char kKeyPrevTestDate[] = "VERSIONCHECKER/prevtestdate";
constexpr char kKeyPrevResultCode[] = "VERSIONCHECKER/prevresultcode";

// Passed to CHttpTools::WaitForReply together with the progress bounds below; after the wait
// DownloadAndCompare emits 80 and, at the very end, 100.
constexpr int kDownloadTimeoutMs = 60000;
constexpr int kProgressDurationMs = 8000;
constexpr int kProgressWhileWaiting = 80;
constexpr int kProgressDone = 100;
// The shorter wait for the HEAD request in IsInternetReachable.
constexpr int kProbeTimeoutMs = 3000;
// A version change pauses the reminders for this many skip periods.
constexpr int kSkipPeriodsAfterVersionChange = 4;
// Returned by SlideshowInterval when the file gives no usable number.
constexpr double kDefaultSlideshowInterval = 5.0;

using VersionParts = std::array<int, 4>;

// Compared part by part in the order major, minor, revision, build.
constexpr VersionParts kOwnVersion = {kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild};

// Always four parts, build included; this is the text stored under kKeyCurrentVersion.
QString OwnVersionText()
{
    return QStringLiteral("%1.%2.%3.%4").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision).arg(kVersionBuild);
}

// One number of the "win" part as an integer: absent, and text that is no
// number, count as 0. A number (or a text of digits) that does not fit an int
// makes the file invalid: wrapped, 2147483648 would read as a negative and
// 4294967305 as 9.
std::optional<int> ReadVersionNumber(const QJsonValue& value)
{
    // A JSON number arrives as a double, so the range test comes before the int conversion; a
    // double such as 3e9 fails it.
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!(number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max())))
            return std::nullopt;
        return value.toVariant().toInt();
    }
    if (value.isString()) {
        // Matches a whole text of digits with an optional sign and surrounding blanks; it only
        // serves to tell an overflowing integer apart from text that is no number.
        static const QRegularExpression kInteger(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        const QString text = value.toString();
        bool fits = false;
        const int number = text.toInt(&fits);
        if (fits)
            return number;
        // Digits that toInt could not take can only have overflowed, e.g. "4294967305", so they
        // are refused instead of falling through to the zero below.
        if (kInteger.match(text).hasMatch())
            return std::nullopt;
    }
    // Every value not handled above lands here, including the undefined value of a missing key.
    return value.toVariant().toInt();
}

// The numbers of the "win" part; none when one of them does not fit.
std::optional<VersionParts> ReadWinVersion(const QJsonObject& root)
{
    // A missing "win" gives an empty object whose four values are undefined, so the result is
    // {0,0,0,0} rather than none; callers check for "win" themselves.
    const QJsonObject win = root.value(QLatin1String("win")).toObject();
    VersionParts parts{};
    const char* const names[] = {"major", "minor", "revision", "build"};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> number = ReadVersionNumber(win.value(QLatin1String(names[i])));
        if (!number)
            return std::nullopt;
        parts[i] = *number;
    }
    return parts;
}

QString VersionText(const VersionParts& parts, bool ignoreBuild)
{
    QString text = QStringLiteral("%1.%2.%3").arg(parts[0]).arg(parts[1]).arg(parts[2]);
    if (!ignoreBuild)
        text += QLatin1Char('.') + QString::number(parts[3]);
    return text;
}

// A function-local static that holds the test address for the whole process; an empty string means
// none is set.
QString& VersionFileUrlForTests()
{
    static QString url;
    return url;
}

} // namespace

// No settings: every settings-backed method then does nothing or returns its empty value, and
// IsCheckDue always returns 0.
CHttpUpdateChecker::CHttpUpdateChecker()
    : CHttpUpdateChecker(QString(), QString(), true, nullptr, 14, 14)
{
}

CHttpUpdateChecker::CHttpUpdateChecker(const QString& applicationName, const QString& versionFileUrl,
                                       bool ignoreBuild, CSettings* settings, int maxAgeDays, int skipDays)
    : m_manager(new QNetworkAccessManager(this))
{
    // Init can be called again to reconfigure; it resets the code to -100 but leaves m_webVersion,
    // m_whatsNew and the attempt fields as they were.
    Init(applicationName, versionFileUrl, ignoreBuild, settings, maxAgeDays, skipDays);
}

void CHttpUpdateChecker::Init(const QString& applicationName, const QString& versionFileUrl, bool ignoreBuild,
                              CSettings* settings, int maxAgeDays, int skipDays)
{
    m_applicationName = applicationName;
    m_versionFileUrl = versionFileUrl;
    m_ignoreBuild = ignoreBuild;
    m_settings = settings;
    m_maxAgeDays = maxAgeDays;
    m_skipDays = skipDays;
    m_resultCode = -100;
    m_resultText = QString::fromLatin1(kNoResultText);
    m_cachedDueState = 0;
}

QString CHttpUpdateChecker::DefaultVersionFileUrl()
{
    if (!VersionFileUrlForTests().isEmpty())
        return VersionFileUrlForTests();
    return QString::fromUtf8(kUpdateServerUrl) + QLatin1String(kVersionFilePath);
}

void CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(const QString& url)
{
    VersionFileUrlForTests() = url;
}

bool CHttpUpdateChecker::IsUpdateServerConfigured()
{
    const QString host = QUrl(DefaultVersionFileUrl()).host();
    // Example: a file address on host "update.invalid" gives false, as does an address with no
    // host at all.
    return !host.isEmpty() && host != QLatin1String("invalid") && !host.endsWith(QLatin1String(".invalid"));
}

void CHttpUpdateChecker::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime CHttpUpdateChecker::Now() const
{
    // Without a clock set, the local system time.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDateTime CHttpUpdateChecker::ReadDateTime(const char* key) const
{
    return m_settings != nullptr ? m_settings->value(QLatin1String(key)).toDateTime() : QDateTime();
}

int CHttpUpdateChecker::DaysUntilToday(const QDateTime& from) const
{
    // Whole calendar days, ignoring the time of day: from 23:59 yesterday to 00:01 today counts as
    // 1.
    return static_cast<int>(from.date().daysTo(Now().date()));
}

int CHttpUpdateChecker::DownloadAndCompare()
{
    // ReadReply sets a code on every path; the reset keeps the result from an earlier call from
    // leaking through.
    m_resultCode = -100;
    m_resultText.clear();
    m_whatsNew.clear();
    // Before the request, the status shows the downloading text with no style.
    emit sig_DownloadProgress(0);
    emit sig_StatusChanged(QString(), DownloadingText());

    // The braces keep this a variable definition rather than a function declaration.
    QNetworkRequest request{QUrl(m_versionFileUrl)};
    request.setRawHeader("User-Agent", m_applicationName.toUtf8());
    QNetworkReply* reply = m_manager->get(request);
    bool tooLarge = false;
    // Connected before the wait so that it sees the data as it arrives; ReadReply reads tooLarge
    // afterwards.
    const QMetaObject::Connection sizeGuard = CHttpTools::AbortWhenLarger(reply, CHttpTools::kMaxReplyBytes, &tooLarge);
    CHttpTools::WaitForReply(reply, kDownloadTimeoutMs, kProgressDurationMs, kProgressWhileWaiting, this,
                             &CHttpUpdateChecker::sig_DownloadProgress);
    // Disconnected once the wait ends, so the guard cannot act on the reply while it awaits
    // deletion.
    disconnect(sizeGuard);
    emit sig_DownloadProgress(kProgressWhileWaiting);
    ReadReply(reply, tooLarge);
    // Deletion is deferred to the event loop rather than done here.
    reply->deleteLater();

    // This second status carries the colour for the code and the text from ReadReply, before any
    // summary.
    emit sig_StatusChanged(StyleForCode(QString()), m_resultText);
    // RecordAttempt writes to the settings without checking them, so it runs only when they are
    // given.
    if (m_settings != nullptr)
        RecordAttempt();
    emit sig_DownloadProgress(kProgressDone);
    return m_resultCode;
}

void CHttpUpdateChecker::ReadReply(QNetworkReply* reply, bool tooLarge)
{
    const QString corruptText = tr("Cannot retrieve version information (file is corrupt)");
    // Tested before the error code, so a reply stopped for its size counts as corrupt rather than
    // by its network error.
    if (tooLarge) {
        SetResult(-2, corruptText);
        return;
    }
    const int error = reply->error();
    // -10 has an empty text; with settings, CheckAndSummarize replaces it through Summarize.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        SetResult(-10, QString());
        return;
    }
    if (error != QNetworkReply::NoError) {
        // The network-layer errors are the values below the proxy errors; a
        // redirect loop or one from https to http is among them, but the
        // server was reached.
        if (error == QNetworkReply::TooManyRedirectsError || error == QNetworkReply::InsecureRedirectError)
            SetResult(-12, tr("Cannot retrieve version information (the server answered with a redirect that is not "
                              "followed)"));
        else if (error < QNetworkReply::ProxyConnectionRefusedError)
            SetResult(-12, tr("Cannot retrieve version information (no Internet)"));
        else if (error == QNetworkReply::ContentNotFoundError)
            SetResult(-13, tr("Cannot retrieve version information (file not found)"));
        else
            SetResult(-16, tr("Cannot retrieve version information (code %1)").arg(error));
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    // An empty or truncated body fails to parse and gives -2.
    if (parseError.error != QJsonParseError::NoError) {
        SetResult(-2, corruptText);
        return;
    }
    // A JSON array parses but yields an empty object here, so it passes as a file without "win"
    // and gives -3.
    const QJsonObject root = document.object();
    const std::optional<VersionParts> read = ReadWinVersion(root);
    if (!read) {
        SetResult(-2, corruptText);
        return;
    }
    // Kept even when the file turns out to be for another platform.
    m_whatsNew = root.value(QLatin1String("zwhatsnew")).toObject().toVariantMap();
    // Needed because ReadWinVersion reads a missing "win" as all zeros.
    if (!root.contains(QLatin1String("win"))) {
        m_webVersion.clear();
        SetResult(-3, tr("Cannot verify version (other platform)"));
        return;
    }
    const VersionParts& web = *read;
    m_webVersion = VersionText(web, m_ignoreBuild);
    const int compared = m_ignoreBuild ? 3 : 4;
    for (int i = 0; i < compared; ++i) {
        if (web[i] > kOwnVersion[i]) {
            SetResult(1, tr("A new version (%1) is available on the web!").arg(m_webVersion));
            return;
        }
        if (web[i] < kOwnVersion[i])
            break;
    }
    SetResult(0, tr("Your %1 version is up-to-date.").arg(m_applicationName));
}

void CHttpUpdateChecker::SetResult(int code, const QString& text)
{
    m_resultCode = code;
    m_resultText = text;
}

void CHttpUpdateChecker::RecordAttempt()
{
    // Cleared first so that nothing from an earlier call survives the early returns below.
    m_previousAttempt = QDateTime();
    m_daysSincePreviousAttempt = -1;
    m_lastSuccess = QDateTime();
    m_daysSinceLastSuccess = -1;
    m_lastSuccessTooOld = false;
    m_lastWebVersion.clear();

    const QDateTime now = Now();
    // Read before the next line overwrites it, so it holds the attempt before this one.
    m_previousAttempt = ReadDateTime(kKeyPrevTestDate);
    m_settings->setValue(QLatin1String(kKeyPrevTestDate), now);
    m_settings->setValue(QLatin1String(kKeyPrevResultCode), m_resultCode);
    // Only codes 0 and 1 count as success here, because ReadReply never sets -1.
    if (m_resultCode >= -1) {
        m_settings->setValue(QLatin1String(kKeyWebVersionDate), now);
        m_settings->setValue(QLatin1String(kKeyWebVersion), m_webVersion);
        m_lastSuccess = now;
        m_daysSinceLastSuccess = 0;
        m_lastWebVersion = m_webVersion;
        return;
    }
    // With no earlier attempt the day counts stay -1 and Summarize chooses the "not verified yet"
    // text.
    if (!m_previousAttempt.isValid())
        return;
    m_daysSincePreviousAttempt = DaysUntilToday(m_previousAttempt);
    m_lastSuccess = ReadDateTime(kKeyWebVersionDate);
    if (!m_lastSuccess.isValid())
        return;
    m_lastWebVersion = m_settings->value(QLatin1String(kKeyWebVersion)).toString();
    m_daysSinceLastSuccess = DaysUntilToday(m_lastSuccess);
    // Example: with a maximum age of 14 and a success 20 days ago, the version kept leads
    // Summarize to code 3, and a cleared one leads to -6.
    if (m_daysSinceLastSuccess > m_maxAgeDays) {
        m_lastSuccessTooOld = true;
        // An old answer survives only when it announced a newer version.
        if (CompareWithOwnVersion(m_lastWebVersion, m_ignoreBuild) != 1)
            m_lastWebVersion.clear();
    }
}

int CHttpUpdateChecker::CheckAndSummarize()
{
    // Cleared before the download, so a pending wait for server access ends with this check
    // whatever its result.
    if (m_settings != nullptr)
        m_settings->setValue(QLatin1String(kKeySuppressUntilAccess), false);
    DownloadAndCompare();
    if (m_settings != nullptr) {
        Summarize();
        // Without the access and age tests this can only be -1 while paused or 0.
        m_cachedDueState = IsCheckDue(false, false);
    }
    // Emitted again because Summarize may have changed the code and the text.
    emit sig_StatusChanged(StyleForCode(QString()), m_resultText);
    return m_resultCode;
}

void CHttpUpdateChecker::Summarize()
{
    // Codes 0 and 1 already describe a fresh download and are kept as they are.
    if (m_resultCode >= -1)
        return;
    const QString days = QString::number(m_daysSinceLastSuccess);
    // RecordAttempt leaves a last web version only when the last success is within the maximum age
    // or announced a newer version.
    if (!m_lastWebVersion.isEmpty()) {
        if (CompareWithOwnVersion(m_lastWebVersion, m_ignoreBuild) == 1)
            SetResult(3, tr("A new version (%1) is available on the web!\n"
                            "This is based on information retrieved %2 days ago.")
                             .arg(m_lastWebVersion, days));
        else
            SetResult(2, tr("Your %1 version seems up-to-date.\n"
                            "This is based on information retrieved %2 days ago.")
                             .arg(m_applicationName, days));
    } else if (m_lastSuccessTooOld) {
        SetResult(-6, tr("Your %1 version may be out of date!\n"
                         "It has been %2 days ago your version was verified.\n")
                          .arg(m_applicationName, days));
    } else if (m_daysSincePreviousAttempt >= 0) {
        SetResult(-5, tr("Your %1 version may be out of date!\n"
                         "It has been %2 days since the previous test, but somehow we never succeeded verification.\n")
                          .arg(m_applicationName, QString::number(m_daysSincePreviousAttempt)));
    } else {
        // No earlier attempt is recorded, so there is no day count to give.
        SetResult(-5, tr("Your %1 version may be out of date!\n"
                         "It could not be verified yet.\n")
                          .arg(m_applicationName));
    }
}

int CHttpUpdateChecker::IsCheckDue(bool accessCheck, bool ageCheck)
{
    // Called first so that a changed version starts its pause and the test below already sees it.
    OnVersionChanged();
    const QDateTime suppressUntil = ReadDateTime(kKeySuppressUntil);
    // daysTo >= 0 keeps the pause through the suppress date itself: paused until Friday means
    // still paused on Friday and free on Saturday.
    if (suppressUntil.isValid() && Now().date().daysTo(suppressUntil.date()) >= 0)
        return -1;
    const int daysSinceSuccess = DaysSinceWebSuccess();
    // A success older than the maximum age makes the check due even while waiting for server
    // access.
    if (ageCheck && daysSinceSuccess >= 0 && daysSinceSuccess > m_maxAgeDays)
        return 0;
    const bool waitForAccess =
        m_settings != nullptr && m_settings->value(QLatin1String(kKeySuppressUntilAccess), false).toBool();
    if (accessCheck && waitForAccess)
        return 1;
    return 0;
}

int CHttpUpdateChecker::CheckDueCached(bool refresh)
{
    // A refresh applies both tests; otherwise this returns the value from the last refresh or
    // CheckAndSummarize, which is 0 before either.
    if (m_settings != nullptr && refresh)
        m_cachedDueState = IsCheckDue(true, true);
    return m_cachedDueState;
}

bool CHttpUpdateChecker::OnVersionChanged()
{
    if (m_settings == nullptr)
        return false;
    const QString stored = m_settings->value(QLatin1String(kKeyCurrentVersion)).toString();
    // An empty or short stored text compares as -1, so the first run also counts as a change; a
    // stored "2.5.1" equals own 2.5.1.x because a missing build is ignored.
    if (CompareWithOwnVersion(stored, m_ignoreBuild) == 0)
        return false;
    m_settings->setValue(QLatin1String(kKeyCurrentVersion), OwnVersionText());
    // With 14 skip days this pauses reminders for 56 days.
    SuppressForDays(kSkipPeriodsAfterVersionChange * m_skipDays);
    // Restarts the age of the web success, so the age test in IsCheckDue does not make a check due
    // right after an update.
    m_settings->setValue(QLatin1String(kKeyWebVersionDate), Now());
    return true;
}

int CHttpUpdateChecker::DaysSinceWebSuccess() const
{
    const QDateTime success = ReadDateTime(kKeyWebVersionDate);
    return success.isValid() ? DaysUntilToday(success) : -1;
}

bool CHttpUpdateChecker::IsWebSuccessTooOld(bool valueWhenAbsent) const
{
    // With no recorded success the caller chooses the answer.
    if (!ReadDateTime(kKeyWebVersionDate).isValid())
        return valueWhenAbsent;
    return DaysSinceWebSuccess() > m_maxAgeDays;
}

void CHttpUpdateChecker::SuppressForDays(int days)
{
    if (m_settings != nullptr)
        m_settings->setValue(QLatin1String(kKeySuppressUntil), Now().addDays(days));
}

void CHttpUpdateChecker::SuppressForSkipDays()
{
    SuppressForDays(m_skipDays);
}

void CHttpUpdateChecker::SetSuppressUntilAccess(bool suppress)
{
    if (m_settings != nullptr)
        m_settings->setValue(QLatin1String(kKeySuppressUntilAccess), suppress);
}

int CHttpUpdateChecker::CompareWithOwnVersion(const QString& version, bool ignoreBuild)
{
    QStringList parts = version.split(QLatin1Char('.'));
    // "2.5" or an empty text counts as older.
    if (parts.size() < 3)
        return -1;
    if (parts.size() == 3) {
        parts.append(QStringLiteral("0"));
        ignoreBuild = true;
    }
    const int compared = ignoreBuild ? 3 : 4;
    for (int i = 0; i < compared; ++i) {
        // As unsigned 16-bit numbers, so a negative part counts as very large.
        const auto part = static_cast<quint16>(parts.at(i).toShort());
        const auto own = static_cast<quint16>(kOwnVersion[i]);
        if (part < own)
            return -1;
        if (part > own)
            return 1;
    }
    return 0;
}

QString CHttpUpdateChecker::ParseVersionInfo(const QByteArray& bytes, bool ignoreBuild)
{
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(bytes, &parseError).object();
    if (parseError.error != QJsonParseError::NoError || !root.contains(QLatin1String("win")))
        return QString();
    const std::optional<VersionParts> parts = ReadWinVersion(root);
    return parts ? VersionText(*parts, ignoreBuild) : QString();
}

int CHttpUpdateChecker::CompareLastWebVersion() const
{
    return CompareWithOwnVersion(m_lastWebVersion, m_ignoreBuild);
}

QString CHttpUpdateChecker::StyleForCode(const QString& baseStyle) const
{
    // Every failure code, including -100 before any result, is red.
    if (m_resultCode < -1)
        return baseStyle + QStringLiteral("color:red;");
    switch (m_resultCode) {
    case -1:
    case 0:
        return baseStyle + QStringLiteral("color:green; font:bold;");
    case 1:
    case 3:
        return baseStyle + QStringLiteral("color:red; font:bold;");
    case 2:
        return baseStyle + QStringLiteral("color:orange; font:bold;");
    // Other codes get the base style alone.
    default:
        return baseStyle;
    }
}

QString CHttpUpdateChecker::ResultTextHtml(bool asHtml, const QString& baseStyle) const
{
    if (!asHtml)
        return m_resultText;
    QString html = m_resultText;
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    const QString style = StyleForCode(baseStyle);
    // No span is added when neither the base style nor the code gives any style.
    if (style.isEmpty())
        return html;
    return QStringLiteral("<span style='%1'>").arg(style) + html + QStringLiteral("</span>");
}

QString CHttpUpdateChecker::WhatsNewHtml(const QString& version, const QString& language) const
{
    const QVariantMap resources = m_whatsNew.value(QStringLiteral("resources")).toMap();
    const QVariantMap versions = m_whatsNew.value(QStringLiteral("versions")).toMap();

    QString chosenVersion = version;
    // QVariantMap is sorted by key, so the version taken is the greatest key in string order.
    if (chosenVersion.isEmpty() && !versions.isEmpty())
        chosenVersion = versions.lastKey();
    // A system name such as "de_DE" becomes "de".
    const QString wanted = (language.isEmpty() ? QLocale::system().name() : language).left(2);

    QString page;
    const QVariantMap pages = versions.value(chosenVersion).toMap();
    if (!pages.isEmpty()) {
        QString chosenLanguage;
        for (const QString& candidate : {wanted, QStringLiteral("en"), QStringLiteral("nl")}) {
            if (pages.contains(candidate)) {
                chosenLanguage = candidate;
                break;
            }
        }
        // When none of the three is present, the first key in sorted order is used, cut to two
        // letters.
        if (chosenLanguage.isEmpty())
            chosenLanguage = pages.firstKey().left(2);
        page = pages.value(chosenLanguage).toString();
    }
    // The page is empty when the version has no pages; the pictures are inserted from the
    // resources map.
    return InsertWhatsNewPictures(page.trimmed(), resources);
}

QString CHttpUpdateChecker::LatestWhatsNewHtml(const QString& language) const
{
    return WhatsNewHtml(QString(), language);
}

QStringList CHttpUpdateChecker::WhatsNewVersions() const
{
    return m_whatsNew.value(QStringLiteral("versions")).toMap().keys();
}

double CHttpUpdateChecker::SlideshowInterval() const
{
    bool ok = false;
    // ok stays false when the key is missing or cannot be read as a number.
    const double interval = m_whatsNew.value(QStringLiteral("slideshowinterval")).toDouble(&ok);
    return ok ? interval : kDefaultSlideshowInterval;
}

QString CHttpUpdateChecker::DownloadingText()
{
    return tr("Downloading version information...");
}

bool CHttpUpdateChecker::IsInternetReachable()
{
    QNetworkRequest request{QUrl(m_versionFileUrl)};
    request.setRawHeader("User-Agent", m_applicationName.toUtf8());
    QNetworkReply* reply = m_manager->head(request);
    // Any reply error, the timeout and an HTTP error status included, counts as unreachable.
    CHttpTools::WaitForReply(reply, kProbeTimeoutMs);
    const bool reachable = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return reachable;
}
