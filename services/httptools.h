#pragma once

#include "services/httpresult.h"
#include "services/replytimeout.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QVariantMap>

class QNetworkReply;
class QUrl;

// Synchronous HTTP on the GUI thread: a request goes out through a manager
// that the caller owns, and the caller waits for its reply in a nested event
// loop that holds back user input, guarded by a CReplyTimeout. The request
// operations never follow redirects (a redirect is a status like any other),
// return the CHttpResult code and release their reply later; WaitForReply
// leaves the reply to its caller. No reply body larger than kMaxReplyBytes
// is kept: such a request ends with -2 and an empty body.
class CHttpTools : public QObject
{
    Q_OBJECT

public:
    // The answers these tools wait for (the version file among them) are a
    // few kilobytes; a body a thousand times larger is no answer of a server
    // of ours, and reading it whole would let any server fill the memory.
    static constexpr qint64 kMaxReplyBytes = 4 * 1024 * 1024;

    // The request types of Request and RequestJson.
    enum RequestType : int {
        kPostForm = 0,
        kGet = 1,
        kPutForm = 2,
        kPostJson = 3,
        kPutJson = 4,
    };

    using HeaderMap = QMap<QByteArray, QByteArray>;
    using FieldMap = QMap<QString, QString>;

    // Waits until reply has finished, at most timeoutMs (a reply still running
    // then is closed and finishes with OperationCanceledError). With a
    // progressDuration above 0, receiver's signal gets values from 0 towards
    // progressMaximum every 50 ms during the first progressDuration ms.
    template <typename Receiver>
    static void WaitForReply(QNetworkReply* reply, int timeoutMs, int progressDuration, int progressMaximum,
                             Receiver* receiver, void (Receiver::*signal)(int))
    {
        auto* watchdog = new CReplyTimeout(reply);
        if (progressDuration > 0 && receiver != nullptr && signal != nullptr) {
            connect(watchdog, &CReplyTimeout::sig_Process, receiver, signal);
            watchdog->StartProgress(progressDuration, progressMaximum);
        }
        Wait(reply, watchdog, timeoutMs);
    }
    // The same without progress reports.
    static void WaitForReply(QNetworkReply* reply, int timeoutMs);

    // Aborts reply as soon as its body is known to be larger than maxBytes
    // (by its length header or by what has arrived) and then sets *tooLarge.
    // The watch ends when the returned connection is disconnected or the
    // reply goes; *tooLarge must live that long.
    static QMetaObject::Connection AbortWhenLarger(QNetworkReply* reply, qint64 maxBytes, bool* tooLarge);

    // A new manager owned by receiver. A given finishedSlot gets the manager's
    // finished(), a given sslErrorsSlot its sslErrors().
    template <typename Receiver>
    static QNetworkAccessManager* CreateNetworkAccessManager(
        Receiver* receiver, void (Receiver::*finishedSlot)(QNetworkReply*),
        void (Receiver::*sslErrorsSlot)(QNetworkReply*, const QList<QSslError>&) = nullptr)
    {
        auto* manager = new QNetworkAccessManager(receiver);
        if (receiver != nullptr) {
            if (finishedSlot != nullptr)
                connect(manager, &QNetworkAccessManager::finished, receiver, finishedSlot);
            if (sslErrorsSlot != nullptr)
                connect(manager, &QNetworkAccessManager::sslErrors, receiver, sslErrorsSlot);
        }
        return manager;
    }

    // Adds the PEM certificate in the file at path to the CA certificates of
    // the default TLS configuration. False, adding nothing, for a missing or
    // unreadable file or one that holds no PEM certificate.
    static bool LoadCertificateFile(const QString& path);
    // The same, but appends the certificate to list.
    static bool AppendCertificateFile(const QString& path, QList<QSslCertificate>* list);

    // Records the errors of reply that carry a code on it (read back into
    // CHttpResult). With ignore, exactly those errors are ignored for this
    // reply; nothing else is trusted.
    static void HandleSslErrors(bool ignore, QNetworkReply* reply, const QList<QSslError>& errors);
    static QString DescribeCertificate(const QSslCertificate& certificate);

    // HEAD on url; a timeoutMs of 0 or less ends the wait as soon as it starts.
    static int HeadRequest(QNetworkAccessManager* manager, int timeoutMs, const QString& url);

    // The request operations below wait without limit when timeoutMs is below 1.
    // caList adds CA certificates for this request; queryItems go on the URL;
    // every request carries "User-Agent" = the application name unless
    // rawHeaders names one.
    static int PostText(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                        const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                        const QByteArray& body, QByteArray* replyBody, CHttpResult* result);
    static int PostForm(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                        const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                        const FieldMap& fields, QByteArray* replyBody, CHttpResult* result);
    // As PostForm; the reply body parsed as a JSON object into json. A reply
    // that is empty, white space or not JSON turns a success into -11.
    static int PostFormJson(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                            const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                            const FieldMap& fields, QVariantMap* json, CHttpResult* result);
    // type is a RequestType: the forms carry fields as the body, GET puts them
    // on the URL, the JSON types send the UTF-8 of fields["json"]. Any other
    // type sends nothing and gives -17.
    static int Request(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                       const QString& url, const HeaderMap& rawHeaders, int type, const FieldMap& fields,
                       QByteArray* replyBody, CHttpResult* result);
    // GET with "User-Agent" = userAgent.
    static int Get(QNetworkAccessManager* manager, int timeoutMs, const QString& url, const QString& userAgent,
                   QByteArray* replyBody);
    static int Get(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                   const QString& url, const QString& userAgent, QByteArray* replyBody);
    // Request; a non-empty json map is first serialised into fields["json"]
    // (so the caller's fields change).
    static int RequestJson(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                           const QString& url, const HeaderMap& rawHeaders, int type, FieldMap* fields,
                           const QVariantMap& json, QByteArray* replyBody, CHttpResult* result);
    // As RequestJson; the reply parsed into out as PostFormJson does.
    static int RequestJsonToMap(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                                const QString& url, const HeaderMap& rawHeaders, int type, FieldMap* fields,
                                const QVariantMap& json, QVariantMap* out, CHttpResult* result);

private:
    // Runs the nested loop until reply has finished; a given watchdog gets
    // its single-shot time-out and is deleted afterwards.
    static void Wait(QNetworkReply* reply, CReplyTimeout* watchdog, int timeoutMs);
    // The steps every request operation shares: headers, CA list, send
    // (verb "GET", "POST" or "PUT"), wait, read the body, fill the result,
    // release the reply.
    static int Send(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                    const QUrl& url, const HeaderMap& rawHeaders, const QByteArray& verb,
                    const QByteArray& contentType, const QByteArray& body, QByteArray* replyBody,
                    CHttpResult* result);
};
