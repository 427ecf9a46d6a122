/*
 * Turns a finished reply into a CHttpResult. It reads the network error, the HTTP status and the
 * TLS properties left on the reply, then maps the result to one code.
 */
#include "services/httpresult.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QVariant>

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusCreated = 201;

// Maps a QNetworkReply error to a result code. For example, HostNotFoundError lies below the proxy
// errors and gives -12, while an unlisted proxy or protocol error gives -17.
int ResultCodeFor(int errorCode)
{
    switch (errorCode) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return -10;
    case QNetworkReply::NoError:
        return 0;
    case QNetworkReply::SslHandshakeFailedError:
        return -13;
    case QNetworkReply::ContentNotFoundError:
        return -14;
    case QNetworkReply::UnknownContentError:
        return -15;
    case QNetworkReply::ContentOperationNotPermittedError:
        return -16;
    default:
        break;
    }
    // The network-layer errors are the values below the proxy errors.
    return errorCode < QNetworkReply::ProxyConnectionRefusedError ? -12 : -17;
}

} // namespace

void CHttpResult::SetFromReply(CHttpResult& result, const QNetworkReply* reply)
{
    result.errorCode = reply->error();
    result.errorText = result.errorCode != QNetworkReply::NoError ? reply->errorString() : QString();
    if (result.errorCode == QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 201 stays a success with code 0 and only gets its own text.
        if (status == kStatusCreated) {
            result.errorText = QCoreApplication::translate("QObject", "File created");
        } else if (status != kStatusOk) {
            result.errorCode = QNetworkReply::ContentNotFoundError;
            result.errorText = QCoreApplication::translate("QObject", "File not found");
        }
    }
    // Unset properties read as empty strings, so hasSslErrors is false when no TLS errors were
    // recorded.
    result.sslErrors = reply->property(kReplySslErrorsProperty).toString();
    result.hasSslErrors = !result.sslErrors.isEmpty();
    result.sslCertificate = reply->property(kReplySslCertificateProperty).toString();
    result.resultCode = ResultCodeFor(result.errorCode);
    // A timeout or a cancel replaces the reply's own error text with "Timeout".
    if (result.resultCode == -10)
        result.errorText = QCoreApplication::translate("QObject", "Timeout");
}
