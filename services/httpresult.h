#pragma once

#include <QString>

class QNetworkReply;

// Dynamic properties that the SSL-error handling leaves on a reply and the
// request operations read back: the error lines and the certificate.
inline constexpr char kReplySslErrorsProperty[] = "_sslerrors_";
inline constexpr char kReplySslCertificateProperty[] = "_sslcert_";

// The outcome of one request of the HTTP tools. resultCode is 0 for success
// and negative for a failure:
//   -2 the reply body was larger than CHttpTools::kMaxReplyBytes ("Reply too
//   large"; nothing of it is kept),
//   -10 timed out or cancelled ("Timeout"), -11 a JSON reply that is empty or
//   not JSON, -12 a network-layer error, -13 the TLS handshake failed,
//   -14 any HTTP status but 200 and 201 ("File not found" unless the reply
//   says more), -15 unknown content error, -16 operation not permitted,
//   -17 anything else (and a request type the tools do not know).
struct CHttpResult
{
    int errorCode = 0;        // QNetworkReply::NetworkError, ContentNotFoundError for a status but 200/201
    QString errorText;        // the reply's error text or one of ours; "File created" for 201
    QString sslErrors;        // the lines left by CHttpTools::HandleSslErrors
    bool hasSslErrors = false;
    QString sslCertificate;   // CHttpTools::DescribeCertificate of the last certificate in error
    int elapsedMs = 0;        // from just before sending to the end of the wait
    int resultCode = 0;

    // Fills every field but elapsedMs from a finished reply.
    static void SetFromReply(CHttpResult& result, const QNetworkReply* reply);
};
