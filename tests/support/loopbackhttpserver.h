#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

namespace ScribantTest {

// What the server does with a request for one path.
struct HttpAnswer
{
    enum class Mode {
        Answer,      // status, headers and body after delayMs
        NeverAnswer, // keep the connection open and say nothing
        Close,       // drop the connection without a word
    };
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    Mode mode = Mode::Answer;
    // Without a Content-Length header the end of the connection ends the body.
    bool sendLength = true;
};

// One request as the server received it; header names in lower case.
struct RecordedRequest
{
    QByteArray method;
    QByteArray path;
    QByteArray query; // the part after "?", still percent-encoded
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// An HTTP/1.1 server on 127.0.0.1 (a port the system chooses) that answers
// each path as scripted (404 for any other) and records every request. It
// runs on the test's thread: the nested loops of the code under test serve
// it. With a certificate and key it speaks TLS.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    LoopbackHttpServer();
    LoopbackHttpServer(const QSslCertificate& certificate, const QSslKey& key);
    ~LoopbackHttpServer() override;

    bool Listen();
    quint16 Port() const;
    // "http://127.0.0.1:<port><path>" (https with TLS).
    QString Url(const QByteArray& path) const;
    void SetAnswer(const QByteArray& path, const HttpAnswer& answer);
    const QList<RecordedRequest>& Requests() const { return m_requests; }
    // Connections accepted (after the handshake, with TLS).
    int Connections() const { return m_connections; }

    // A port on 127.0.0.1 on which nothing listens, so a connection is refused.
    static quint16 ClosedPort();

private:
    void Accept();
    void Read(QTcpSocket* socket);
    void Respond(QTcpSocket* socket, const RecordedRequest& request);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QMap<QByteArray, HttpAnswer> m_answers;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    int m_connections = 0;
};

} // namespace ScribantTest
