#pragma once

#include <QList>
#include <QNetworkReply>
#include <QSslError>

namespace ScribantTest {

// A reply that no network produced: the test sets its error, status and
// properties and finishes it, and the reply records what was done to it.
class FakeNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit FakeNetworkReply(QObject* parent = nullptr);

    // Ends the reply with error (its text errorText) and, when status is not
    // 0, that HTTP status.
    void Finish(NetworkError error, const QString& errorText = QString(), int status = 0);

    void abort() override;
    void close() override;
    void ignoreSslErrors() override;

    int CloseCalls() const { return m_closeCalls; }
    // Calls of the form that trusts every error.
    int IgnoreAllCalls() const { return m_ignoreAllCalls; }
    // The errors of each ignoreSslErrors(list) call.
    const QList<QList<QSslError>>& IgnoredLists() const { return m_ignoredLists; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    void ignoreSslErrorsImplementation(const QList<QSslError>& errors) override;

private:
    int m_closeCalls = 0;
    int m_ignoreAllCalls = 0;
    QList<QList<QSslError>> m_ignoredLists;
};

} // namespace ScribantTest
