#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class CSettings;
class QNetworkAccessManager;
class QNetworkReply;

// Finds out whether a newer version of the program is published: downloads
// the JSON version file, compares it with the built-in version and turns the
// outcome into a result code with a text and a colour style. Result codes:
//    1 a newer version is published      0 the version is up to date
//    3 / 2 the download failed, but the last success (less than the maximum
//      age ago, or announcing a newer version) said newer / up to date
//   -2 the file is not JSON, too large, or holds a version number that does
//      not fit an int   -3 the file has no "win" part
//   -5 the download failed and never succeeded before
//   -6 the download failed and the last success is older than the maximum age
//   -10 timed out or aborted   -12 no connection (or a redirect that is not
//   followed: a loop, or from https to http)   -13 file not found
//   -16 any other network error   -100 no result yet
// Its memory lives in the "VERSIONCHECKER" group of the INI settings (when
// given): attempts, successes, the last web version and reminder pauses.
// Runs on the GUI thread; a download waits in a nested event loop that holds
// back user input for at most 60 s. The version file follows redirects as
// the network layer does by default, never from https to http.
class CHttpUpdateChecker : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    CHttpUpdateChecker();
    CHttpUpdateChecker(const QString& applicationName, const QString& versionFileUrl, bool ignoreBuild,
                       CSettings* settings, int maxAgeDays, int skipDays);

    void Init(const QString& applicationName, const QString& versionFileUrl, bool ignoreBuild, CSettings* settings,
              int maxAgeDays, int skipDays);

    // The address of the version file: the server address of the build with
    // the fixed path appended, or the address set for tests.
    static QString DefaultVersionFileUrl();
    // Replaces DefaultVersionFileUrl() in this process; an empty url restores
    // the built-in one. For tests only.
    static void SetDefaultVersionFileUrlForTests(const QString& url);
    // False for a build made without an update server: DefaultVersionFileUrl()
    // has no host, or one in the reserved domain "invalid" (the default of
    // the build settings), which can never be reached.
    static bool IsUpdateServerConfigured();

    // Every date and day count is taken from clock (local time); for tests.
    void SetClock(Clock clock);

    int DownloadAndCompare();
    // The download; after a failure, with settings, the answer from the last
    // success (codes 2, 3, -5, -6).
    int CheckAndSummarize();

    // -1 paused, 0 due, 1 due once the server can be reached.
    int IsCheckDue(bool accessCheck, bool ageCheck);
    int CheckDueCached(bool refresh);
    // True (and a pause of four skip periods started) when the stored version
    // differs from the built-in one.
    bool OnVersionChanged();
    int DaysSinceWebSuccess() const;
    bool IsWebSuccessTooOld(bool valueWhenAbsent) const;
    void SuppressForDays(int days);
    void SuppressForSkipDays();
    void SetSuppressUntilAccess(bool suppress);

    // 1 newer than the built-in version, 0 the same, -1 older or no version.
    static int CompareWithOwnVersion(const QString& version, bool ignoreBuild);
    // "major.minor.revision" (with ".build" unless ignored) of a version file;
    // empty when it is not JSON, has no "win" or a number that does not fit.
    static QString ParseVersionInfo(const QByteArray& bytes, bool ignoreBuild);
    int CompareLastWebVersion() const;

    int GetResultCode() const { return m_resultCode; }
    QString GetResultText() const { return m_resultText; }
    QString GetWebVersion() const { return m_webVersion; }
    // Days from the attempt before the last download to today; -1 when none
    // was recorded.
    int DaysSincePreviousAttempt() const { return m_daysSincePreviousAttempt; }
    QString StyleForCode(const QString& baseStyle) const;
    QString ResultTextHtml(bool asHtml, const QString& baseStyle) const;

    // The what's-new page of version (empty: the latest) in language (empty:
    // the system's), else English, Dutch or the first one present.
    QString WhatsNewHtml(const QString& version, const QString& language) const;
    QString LatestWhatsNewHtml(const QString& language) const;
    QStringList WhatsNewVersions() const;
    double SlideshowInterval() const;
    static QString DownloadingText();

    bool IsInternetReachable();

signals:
    void sig_DownloadProgress(int Progress);
    // What a status label shows: the progress text, then each result.
    void sig_StatusChanged(const QString& styleSheet, const QString& text);

private:
    QDateTime Now() const;
    QDateTime ReadDateTime(const char* key) const;
    int DaysUntilToday(const QDateTime& from) const;
    // Classifies a finished reply and reads the file; fills the result fields.
    void ReadReply(QNetworkReply* reply, bool tooLarge);
    void RecordAttempt();
    void Summarize();
    void SetResult(int code, const QString& text);

    QNetworkAccessManager* m_manager = nullptr;
    QString m_applicationName;
    QString m_versionFileUrl;
    bool m_ignoreBuild = true;
    int m_resultCode = -100;
    QString m_resultText;
    QString m_webVersion;
    int m_cachedDueState = 0;
    QVariantMap m_whatsNew;
    CSettings* m_settings = nullptr;
    int m_maxAgeDays = 14;
    int m_skipDays = 14;
    QDateTime m_previousAttempt;
    int m_daysSincePreviousAttempt = -1;
    QDateTime m_lastSuccess;
    int m_daysSinceLastSuccess = -1;
    bool m_lastSuccessTooOld = false;
    QString m_lastWebVersion;
    Clock m_clock;
};
