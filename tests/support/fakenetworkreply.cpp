/*
 * Implements the fake reply: it is opened read-only but never yields data, Finish sets its outcome
 * on demand, and close and SSL-ignore calls are counted for the test.
 */
#include "fakenetworkreply.h"

namespace ScribantTest {

FakeNetworkReply::FakeNetworkReply(QObject* parent)
    : QNetworkReply(parent)
{
    open(QIODevice::ReadOnly);
}

void FakeNetworkReply::Finish(NetworkError error, const QString& errorText, int status)
{
    setError(error, errorText);
    if (status != 0)
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    // The reply is marked finished before finished() is emitted, so slots already see isFinished()
    // as true.
    setFinished(true);
    emit finished();
}

void FakeNetworkReply::abort()
{
}

void FakeNetworkReply::close()
{
    ++m_closeCalls;
    QNetworkReply::close();
}

void FakeNetworkReply::ignoreSslErrors()
{
    ++m_ignoreAllCalls;
}

qint64 FakeNetworkReply::readData(char*, qint64)
{
    return -1;
}

void FakeNetworkReply::ignoreSslErrorsImplementation(const QList<QSslError>& errors)
{
    m_ignoredLists.append(errors);
}

} // namespace ScribantTest
