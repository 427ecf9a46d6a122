#include "services/quorvaneconnection.h"

bool CQuorvaneConnection::Open(qintptr socketDescriptor)
{
    if (!m_socket.setSocketDescriptor(socketDescriptor))
        return false;
    connect(&m_socket, &QTcpSocket::readyRead, this, &CQuorvaneConnection::slot_ReceivingData);
    connect(&m_socket, &QTcpSocket::disconnected, this, &CQuorvaneConnection::sig_Closed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &CQuorvaneConnection::sig_Closed);
    return true;
}

void CQuorvaneConnection::Write(const QByteArray& bytes)
{
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.write(bytes);
}

void CQuorvaneConnection::slot_ReceivingData()
{
    m_socket.skip(m_socket.bytesAvailable());
}
