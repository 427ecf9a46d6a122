/*
 * Sends queued bytes to one peer over a TCP socket adopted from a descriptor, and ignores whatever
 * the peer sends. Queue only touches atomics and posts the write to the object's thread, where
 * bytesWritten later takes the bytes off the pending count. A peer whose backlog passes
 * kMaxUnsentBytes is aborted, and sig_Closed is emitted.
 */
#include "services/quorvaneconnection.h"

CQuorvaneConnection::CQuorvaneConnection()
{
    connect(&m_socket, &QTcpSocket::bytesWritten, this, [this](qint64 written) { m_unsentBytes -= written; });
}

bool CQuorvaneConnection::Open(qintptr socketDescriptor)
{
    if (!m_socket.setSocketDescriptor(socketDescriptor))
        return false;
    connect(&m_socket, &QTcpSocket::readyRead, this, &CQuorvaneConnection::slot_ReceivingData);
    connect(&m_socket, &QTcpSocket::disconnected, this, &CQuorvaneConnection::sig_Closed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &CQuorvaneConnection::sig_Closed);
    return true;
}

bool CQuorvaneConnection::Queue(const QByteArray& bytes)
{
    if (bytes.isEmpty() || m_closing.load())
        return false;
    // fetch_add returns the count before adding, so the sum is the backlog including these bytes;
    // on refusal they are taken off again.
    if (m_unsentBytes.fetch_add(bytes.size()) + bytes.size() > kMaxUnsentBytes) {
        m_unsentBytes -= bytes.size();
        // Only the first refusal asks for the close.
        if (!m_closing.exchange(true))
            QMetaObject::invokeMethod(this, &CQuorvaneConnection::CloseBehindPeer, Qt::QueuedConnection);
        return false;
    }
    // A copy still queued when the connection goes is dropped with it.
    QMetaObject::invokeMethod(this, [this, bytes] { Write(bytes); }, Qt::QueuedConnection);
    return true;
}

void CQuorvaneConnection::Write(const QByteArray& bytes)
{
    // bytesWritten never reports bytes that the socket did not take, so they come off the count
    // here.
    const qint64 taken = m_socket.state() == QAbstractSocket::ConnectedState ? m_socket.write(bytes) : -1;
    if (taken < 0)
        m_unsentBytes -= bytes.size();
}

void CQuorvaneConnection::CloseBehindPeer()
{
    qWarning("Publishing: closed the connection to %s, which fell more than %lld bytes behind",
             qUtf8Printable(m_socket.peerAddress().toString()), static_cast<long long>(kMaxUnsentBytes));
    m_socket.abort();
    emit sig_Closed();
}

void CQuorvaneConnection::slot_ReceivingData()
{
    // Incoming data is thrown away so that the read buffer does not grow.
    m_socket.skip(m_socket.bytesAvailable());
}
