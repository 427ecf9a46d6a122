#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpServer>

// The TCP server through which the live text reaches the outside publishing
// peer: it listens on a port that the system chooses and gives every accepted
// connection its own CQuorvaneServerThread (not a pending connection).
// The text can be confidential, so by default the server listens on loopback
// only; publishing to the network is the caller's explicit choice. In either
// case only peers on the allow-list (loopback by default) and no more than
// the peer limit at a time are served; any other connection is closed before
// a thread is made.
class CQuorvaneServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaxPeers = 32;

    explicit CQuorvaneServer(QObject* parent = nullptr);

    // Starts listening with a port from the system; true when the server
    // listens. On failure the failure is reported, the server closed and false
    // returned.
    bool Start();

    // These take effect at the next Start or connection.
    // On: all IPv4 addresses (never the dual-stack Any); off: loopback.
    void SetPublishToNetwork(bool on);
    void SetAllowedPeers(const QList<QHostAddress>& peers);
    void SetMaxPeers(int maxPeers);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

    // Tells the user why Start failed. This library has no widgets, so the
    // text goes to the log here; a GUI subclass shows its box instead.
    virtual void ReportStartFailure(const QString& title, const QString& text);

private:
    bool IsAllowedPeer(const QHostAddress& peer) const;

    QHostAddress m_listenAddress{QHostAddress::LocalHost};
    QList<QHostAddress> m_allowedPeers{QHostAddress(QHostAddress::LocalHost)};
    int m_maxPeers = kDefaultMaxPeers;
    int m_peerCount = 0;
};
