/*
 * Accepts publishing connections. Start listens on the chosen address with a port from the system.
 * Each accepted descriptor is checked against the peer limit and the allow-list before it gets its
 * own CQuorvaneServerThread, parented to the server. m_peerCount rises when a thread object is
 * made and falls when it is destroyed, so the limit counts live thread objects.
 */
#include "services/quorvaneserver.h"

#include "services/quorvaneserverthread.h"
#include "services/socketdescriptor.h"

CQuorvaneServer::CQuorvaneServer(QObject* parent)
    : QTcpServer(parent)
{
}

bool CQuorvaneServer::Start()
{
    // Port 0 lets the system pick a free port; serverPort() reports it once listening succeeds.
    if (listen(m_listenAddress, 0))
        return true;
    ReportStartFailure(tr("Quorvane server"), tr("Unable to start the server: %1.").arg(errorString()));
    close();
    return false;
}

void CQuorvaneServer::SetPublishToNetwork(bool on)
{
    m_listenAddress = QHostAddress(on ? QHostAddress::AnyIPv4 : QHostAddress::LocalHost);
}

void CQuorvaneServer::SetAllowedPeers(const QList<QHostAddress>& peers)
{
    m_allowedPeers = peers;
}

void CQuorvaneServer::SetMaxPeers(int maxPeers)
{
    m_maxPeers = maxPeers;
}

void CQuorvaneServer::incomingConnection(qintptr socketDescriptor)
{
    if (m_peerCount >= m_maxPeers || !IsAllowedPeer(PeerAddressOf(socketDescriptor))) {
        // No socket object has taken this descriptor, so it must be closed here or it would stay
        // open.
        CloseDescriptor(socketDescriptor);
        return;
    }
    auto* thread = new CQuorvaneServerThread(socketDescriptor, this);
    ++m_peerCount;
    // Counted down when the object goes, which happens on this thread and
    // always after this connect.
    connect(thread, &QObject::destroyed, this, [this] { --m_peerCount; });
}

void CQuorvaneServer::ReportStartFailure(const QString& title, const QString& text)
{
    qCritical("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
}

bool CQuorvaneServer::IsAllowedPeer(const QHostAddress& peer) const
{
    if (peer.isNull())
        return false;
    for (const QHostAddress& allowed : m_allowedPeers) {
        if (peer.isEqual(allowed, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    }
    return false;
}
