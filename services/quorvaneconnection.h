#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

#include <atomic>

// One publishing connection, made inside its thread's run() and used on that
// thread only, but for Queue: owns the socket, throws away whatever the peer
// sends without looking at it, and writes the bytes it is given unchanged,
// with no framing. The bytes handed over and not yet taken by the system
// never exceed kMaxUnsentBytes: a peer that falls further behind (one that
// does not read) is closed and logged, so it cannot fill the memory.
class CQuorvaneConnection : public QObject
{
    Q_OBJECT

public:
    // The live text arrives a few kilobytes at a time, and a whole document
    // sent at once is some megabytes; a peer this far behind has stopped
    // reading.
    static constexpr qint64 kMaxUnsentBytes = 16 * 1024 * 1024;

    CQuorvaneConnection();

    // Takes over an accepted descriptor; false when the socket refuses it.
    bool Open(qintptr socketDescriptor);
    QTcpSocket::SocketError Error() const { return m_socket.error(); }

    // From any thread, never waiting: hands bytes over to be written on the
    // connection's thread. False when they are not taken: the connection is
    // being closed, or these bytes would put it over kMaxUnsentBytes (which
    // closes it).
    bool Queue(const QByteArray& bytes);
    // Bytes queued or buffered that the system has not taken yet.
    qint64 UnsentBytes() const { return m_unsentBytes.load(); }

signals:
    // The peer went away, the connection failed or it was closed for
    // falling behind.
    void sig_Closed();

private:
    void slot_ReceivingData();
    void Write(const QByteArray& bytes);
    void CloseBehindPeer();

    QTcpSocket m_socket;
    std::atomic<qint64> m_unsentBytes{0};
    std::atomic<bool> m_closing{false};
};
