#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

// One publishing connection, made inside its thread's run() and used on that
// thread only: owns the socket, throws away whatever the peer sends without
// looking at it, and writes the bytes it is given unchanged, with no framing.
class CQuorvaneConnection : public QObject
{
    Q_OBJECT

public:
    CQuorvaneConnection() = default;

    // Takes over an accepted descriptor; false when the socket refuses it.
    bool Open(qintptr socketDescriptor);
    QTcpSocket::SocketError Error() const { return m_socket.error(); }

    // Writes without waiting; nothing happens once the connection is gone.
    void Write(const QByteArray& bytes);

signals:
    // The peer went away or the connection failed.
    void sig_Closed();

private:
    void slot_ReceivingData();

    QTcpSocket m_socket;
};
