#pragma once

#include <QMutex>
#include <QTcpSocket>
#include <QThread>

class CQuorvaneConnection;

// Serves one accepted publishing connection on a thread of its own, from its
// construction until the peer goes away or the thread is told to quit; then
// the thread object deletes itself. The object lives on the thread that made
// it (so its own slots run there); the connection's socket lives inside run()
// and is reached only through posted copies of the bytes to write.
class CQuorvaneServerThread final : public QThread
{
    Q_OBJECT

public:
    // Starts the thread at once.
    CQuorvaneServerThread(qintptr socketDescriptor, QObject* parent);
    // Ends the connection and waits for the thread.
    ~CQuorvaneServerThread() override;

    qintptr SocketDescriptor() const { return m_socketDescriptor; }
    // True while the connection is served, from shortly after the start until
    // the peer goes away; writes outside that time do nothing.
    bool IsServing() const;
    // Bytes written to this peer that the system has not taken yet; 0 when
    // the connection is not served.
    qint64 UnsentBytes() const;

signals:
    // The socket could not take the descriptor; the thread ends.
    void error(QTcpSocket::SocketError socketError);

public slots:
    // Copies DataLen bytes from pData in the caller's thread, so pData may be
    // freed on return, and has the connection's thread write them unchanged.
    // Call it directly or through a direct connection: a queued call would
    // hand the pointer itself to another thread. Nothing happens before or
    // after the connection is served. WriteTimeOut is not used; nothing waits
    // for the bytes to be written. A peer that has more than
    // CQuorvaneConnection::kMaxUnsentBytes not taken is closed instead.
    void slot_WriteOutReport(const char* pData, int DataLen, quint16 WriteTimeOut);

protected:
    void run() override;

private:
    void SetConnection(CQuorvaneConnection* connection);

    const qintptr m_socketDescriptor;
    mutable QMutex m_connectionMutex;
    // Set only while run() serves the connection; guarded by m_connectionMutex.
    CQuorvaneConnection* m_connection = nullptr;
};
