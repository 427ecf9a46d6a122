/*
 * Carries out the synchronous requests. Each request operation builds a URL, sends through Send
 * with the verb and content type, and waits in Wait under a watchdog and a size watch. It then
 * fills a CHttpResult from the reply, and the JSON variants parse the body afterwards. The default
 * TLS configuration is shared state: the startup hook and LoadCertificateFile change it, and Send
 * copies it whenever a request brings its own CA list.
 */
#include "services/httptools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Content type of the form requests.
constexpr char kFormType[] = "application/x-www-form-urlencoded";
// Content type of the JSON request types.
constexpr char kJsonType[] = "application/json";
// The field of a JSON request that carries its body.
const QString kJsonField = QStringLiteral("json");

// Every process trusts the system's CA store, set once as an explicit list
// as soon as the application object (and with it the TLS backend) exists.
void UseSystemCaCertificates()
{
    // Without a TLS backend the default configuration is left as it is.
    if (!QSslSocket::supportsSsl())
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// Returns a null certificate when the file cannot be opened or holds no PEM data; the callers test
// for that.
QSslCertificate ReadPemCertificate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

// name=value pairs joined by "&", each side percent-encoded from UTF-8
// except letters, digits and "-._~".
QByteArray FormBody(const CHttpTools::FieldMap& fields)
{
    // QMap iterates in key order, so fields go out sorted by name. For example, {"a b": "x&y"}
    // gives "a%20b=x%26y", and an empty map gives an empty body.
    QByteArray body;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

QUrl UrlWithQuery(const QString& url, const CHttpTools::FieldMap& queryItems)
{
    // fromUserInput accepts bare host names, so "example.org/v" becomes an http URL.
    QUrl result = QUrl::fromUserInput(url);
    // Without items the URL is returned with its own query untouched.
    if (queryItems.isEmpty())
        return result;
    // Starts from the URL's existing query, so new items are added after what the URL already
    // carries.
    QUrlQuery query(result);
    for (auto it = queryItems.cbegin(); it != queryItems.cend(); ++it)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                           QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    result.setQuery(query);
    return result;
}

// Parses a JSON reply into out; a success whose body is blank or not JSON
// becomes -11.
int ParseJsonReply(int code, const QByteArray& body, QVariantMap* out, CHttpResult* result)
{
    // Any part of the body that is not a JSON object leaves out empty: a parse failure or a
    // top-level array both give an empty map.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    *out = document.object().toVariantMap();
    // Only a success is turned into -11; a failure keeps its own code. The error text is left as
    // it was.
    if ((error.error != QJsonParseError::NoError || body.trimmed().isEmpty()) && code == 0) {
        result->resultCode = -11;
        return -11;
    }
    return code;
}

} // namespace

// Runs UseSystemCaCertificates once the application object has been built.
Q_COREAPP_STARTUP_FUNCTION(UseSystemCaCertificates)

void CHttpTools::WaitForReply(QNetworkReply* reply, int timeoutMs)
{
    // This overload always creates a watchdog, so a timeoutMs of 0 or less fires at once. Wait
    // deletes the watchdog.
    Wait(reply, new CReplyTimeout(reply), timeoutMs);
}

QMetaObject::Connection CHttpTools::AbortWhenLarger(QNetworkReply* reply, qint64 maxBytes, bool* tooLarge)
{
    // The reply is the context object, so the connection dies with the reply. The !*tooLarge test
    // makes the abort happen only once. An unknown length comes as a total of -1 and never counts.
    // A length header of 5 MiB triggers the abort before any body arrives.
    return connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, maxBytes, tooLarge](qint64 received, qint64 total) {
                       if (!*tooLarge && (received > maxBytes || total > maxBytes)) {
                           *tooLarge = true;
                           reply->abort();
                       }
                   });
}

void CHttpTools::Wait(QNetworkReply* reply, CReplyTimeout* watchdog, int timeoutMs)
{
    if (watchdog != nullptr)
        QTimer::singleShot(timeoutMs, watchdog, &CReplyTimeout::timeout);
    // A reply that has already finished will not emit finished() again, so the loop would never
    // quit.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Timers and network events keep running while clicks and keys wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    delete watchdog;
}

int CHttpTools::Send(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                     const QUrl& url, const HeaderMap& rawHeaders, const QByteArray& verb,
                     const QByteArray& contentType, const QByteArray& body, QByteArray* replyBody,
                     CHttpResult* result)
{
    QNetworkRequest request(url);
    // A redirect comes back as its own status and ends as -14.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Set before rawHeaders, so a "User-Agent" given there replaces the application name.
    request.setRawHeader("User-Agent", QCoreApplication::applicationName().toUtf8());
    for (auto it = rawHeaders.cbegin(); it != rawHeaders.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    // The extra CAs go on top of the current default list for this request only.
    if (!caList.isEmpty()) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates(configuration.caCertificates() + caList);
        request.setSslConfiguration(configuration);
    }
    // An empty content type (GET) sends no Content-Type header.
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);

    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply* reply = nullptr;
    // Any verb other than "GET" or "PUT" is sent as a POST.
    if (verb == "GET")
        reply = manager->get(request);
    else if (verb == "PUT")
        reply = manager->put(request, body);
    else
        reply = manager->post(request, body);
    bool tooLarge = false;
    const QMetaObject::Connection sizeWatch = AbortWhenLarger(reply, kMaxReplyBytes, &tooLarge);
    // Below 1 ms no watchdog is made, so the wait has no limit.
    Wait(reply, timeoutMs >= 1 ? new CReplyTimeout(reply) : nullptr, timeoutMs);
    // The lambda holds the address of the local tooLarge, and the reply lives on until
    // deleteLater. Disconnecting here keeps the lambda from writing after this function returns.
    disconnect(sizeWatch);
    result->elapsedMs = static_cast<int>(elapsed.elapsed());
    // A reply closed by its watchdog or for its size has nothing left to read.
    *replyBody = reply->isOpen() && !tooLarge ? reply->readAll() : QByteArray();
    CHttpResult::SetFromReply(*result, reply);
    // The abort leaves OperationCanceledError, which SetFromReply maps to -10 "Timeout". The size
    // reason overrides both the code and the text.
    if (tooLarge) {
        result->resultCode = -2;
        result->errorText = QCoreApplication::translate("QObject", "Reply too large");
    }
    // The reply is freed once control returns to the event loop, after every read above.
    reply->deleteLater();
    return result->resultCode;
}

// The certificate joins the default configuration, so it serves every later request, including
// those that add their own caList.
bool CHttpTools::LoadCertificateFile(const QString& path)
{
    const QSslCertificate certificate = ReadPemCertificate(path);
    if (certificate.isNull())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

// list is left unchanged when no certificate can be read.
bool CHttpTools::AppendCertificateFile(const QString& path, QList<QSslCertificate>* list)
{
    const QSslCertificate certificate = ReadPemCertificate(path);
    if (certificate.isNull())
        return false;
    list->append(certificate);
    return true;
}

void CHttpTools::HandleSslErrors(bool ignore, QNetworkReply* reply, const QList<QSslError>& errors)
{
    QString text;
    QSslCertificate certificate;
    QList<QSslError> listed;
    for (const QSslError& error : errors) {
        // Entries that carry no error are neither listed nor ignored.
        if (error.error() == QSslError::NoError)
            continue;
        // Each line is the numeric error code, a space and the message. For example, with ignore a
        // line ends in " [ignored!]".
        text += QString::number(error.error()) + QLatin1Char(' ') + error.errorString()
                + (ignore ? QStringLiteral(" [ignored!]\n") : QStringLiteral("\n"));
        // Keeps the certificate of the last listed error only.
        certificate = error.certificate();
        listed.append(error);
    }
    // With nothing listed, no property is set and the reply's errors are not ignored.
    if (listed.isEmpty())
        return;
    // trimmed drops the final newline.
    reply->setProperty(kReplySslErrorsProperty, text.trimmed());
    if (!certificate.isNull())
        reply->setProperty(kReplySslCertificateProperty, DescribeCertificate(certificate).trimmed());
    // Only the listed errors are passed on, so any other TLS error still fails the reply.
    if (ignore)
        reply->ignoreSslErrors(listed);
}

QString CHttpTools::DescribeCertificate(const QSslCertificate& certificate)
{
    static const QSslCertificate::SubjectInfo kFields[] = {
        QSslCertificate::Organization,       QSslCertificate::CommonName,
        QSslCertificate::LocalityName,       QSslCertificate::OrganizationalUnitName,
        QSslCertificate::CountryName,        QSslCertificate::StateOrProvinceName,
    };
    // Each heading is followed by the six issuer fields, then the six subject fields, in kFields
    // order. Multi-valued fields are joined by spaces on one line.
    QString text = QStringLiteral("issuerInfo");
    for (const auto field : kFields)
        text += QLatin1Char('\n') + certificate.issuerInfo(field).join(QLatin1Char(' '));
    text += QStringLiteral("subjectInfo");
    for (const auto field : kFields)
        text += QLatin1Char('\n') + certificate.subjectInfo(field).join(QLatin1Char(' '));
    text += QStringLiteral("AlternateNameEntryType");
    const auto alternates = certificate.subjectAlternativeNames();
    // Mail addresses come before DNS names, each on its own line.
    for (const QString& name : alternates.values(QSsl::EmailEntry))
        text += QLatin1Char('\n') + name;
    for (const QString& name : alternates.values(QSsl::DnsEntry))
        text += QLatin1Char('\n') + name;
    text += QLatin1Char('\n') + QString::fromLatin1(certificate.version());
    return text;
}

int CHttpTools::HeadRequest(QNetworkAccessManager* manager, int timeoutMs, const QString& url)
{
    // Unlike Send, this sets no User-Agent and adds no CA list.
    QNetworkRequest request(QUrl::fromUserInput(url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply* reply = manager->head(request);
    WaitForReply(reply, timeoutMs);
    CHttpResult result;
    // Only the code leaves this function; the rest of the result is dropped.
    CHttpResult::SetFromReply(result, reply);
    result.elapsedMs = static_cast<int>(elapsed.elapsed());
    reply->deleteLater();
    return result.resultCode;
}

int CHttpTools::PostText(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                         const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                         const QByteArray& body, QByteArray* replyBody, CHttpResult* result)
{
    // The body is sent as it is, labelled text/plain.
    return Send(manager, timeoutMs, caList, UrlWithQuery(url, queryItems), rawHeaders, "POST", "text/plain", body,
                replyBody, result);
}

int CHttpTools::PostForm(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                         const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                         const FieldMap& fields, QByteArray* replyBody, CHttpResult* result)
{
    return Send(manager, timeoutMs, caList, UrlWithQuery(url, queryItems), rawHeaders, "POST", kFormType,
                FormBody(fields), replyBody, result);
}

int CHttpTools::PostFormJson(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                             const QString& url, const HeaderMap& rawHeaders, const FieldMap& queryItems,
                             const FieldMap& fields, QVariantMap* json, CHttpResult* result)
{
    QByteArray body;
    // The body stays local; the caller only gets the parsed map.
    const int code = PostForm(manager, timeoutMs, caList, url, rawHeaders, queryItems, fields, &body, result);
    return ParseJsonReply(code, body, json, result);
}

int CHttpTools::Request(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                        const QString& url, const HeaderMap& rawHeaders, int type, const FieldMap& fields,
                        QByteArray* replyBody, CHttpResult* result)
{
    switch (type) {
    case kPostForm:
        return Send(manager, timeoutMs, caList, QUrl::fromUserInput(url), rawHeaders, "POST", kFormType,
                    FormBody(fields), replyBody, result);
    case kGet:
        // For GET the fields become URL query items and no body is sent.
        return Send(manager, timeoutMs, caList, UrlWithQuery(url, fields), rawHeaders, "GET", QByteArray(),
                    QByteArray(), replyBody, result);
    case kPutForm:
        return Send(manager, timeoutMs, caList, QUrl::fromUserInput(url), rawHeaders, "PUT", kFormType,
                    FormBody(fields), replyBody, result);
    case kPostJson:
    case kPutJson:
        // A missing "json" field sends an empty body.
        return Send(manager, timeoutMs, caList, QUrl::fromUserInput(url), rawHeaders,
                    type == kPostJson ? "POST" : "PUT", kJsonType, fields.value(kJsonField).toUtf8(), replyBody,
                    result);
    default:
        break;
    }
    *result = CHttpResult();
    result->errorText = QCoreApplication::translate("QObject", "Unknown request type");
    result->resultCode = -17;
    replyBody->clear();
    return result->resultCode;
}

int CHttpTools::Get(QNetworkAccessManager* manager, int timeoutMs, const QString& url, const QString& userAgent,
                    QByteArray* replyBody)
{
    // An empty CA list means only the default configuration is used.
    return Get(manager, timeoutMs, QList<QSslCertificate>(), url, userAgent, replyBody);
}

int CHttpTools::Get(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                    const QString& url, const QString& userAgent, QByteArray* replyBody)
{
    CHttpResult result;
    // The result stays local, so the caller gets only the code and the body. The userAgent header
    // replaces the application name.
    return Request(manager, timeoutMs, caList, url, HeaderMap{{"User-Agent", userAgent.toUtf8()}}, kGet,
                   FieldMap(), replyBody, &result);
}

int CHttpTools::RequestJson(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                            const QString& url, const HeaderMap& rawHeaders, int type, FieldMap* fields,
                            const QVariantMap& json, QByteArray* replyBody, CHttpResult* result)
{
    // An empty json map leaves any "json" field the caller already set in fields.
    if (!json.isEmpty())
        fields->insert(kJsonField,
                       QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Indented)));
    return Request(manager, timeoutMs, caList, url, rawHeaders, type, *fields, replyBody, result);
}

int CHttpTools::RequestJsonToMap(QNetworkAccessManager* manager, int timeoutMs, const QList<QSslCertificate>& caList,
                                 const QString& url, const HeaderMap& rawHeaders, int type, FieldMap* fields,
                                 const QVariantMap& json, QVariantMap* out, CHttpResult* result)
{
    QByteArray body;
    // The body is kept only long enough to be parsed into out.
    const int code = RequestJson(manager, timeoutMs, caList, url, rawHeaders, type, fields, json, &body, result);
    return ParseJsonReply(code, body, out, result);
}
