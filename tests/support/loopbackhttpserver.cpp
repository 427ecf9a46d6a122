/*
 * Implements the scripted HTTP test server. Accept takes each connection and keeps a buffer for it
 * in m_buffers. Read adds bytes until the headers and the Content-Length body are complete,
 * records the request and passes it to Respond. Respond looks up the path's HttpAnswer, builds the
 * response and writes it after delayMs, then closes the connection. Once its request has been
 * taken, a socket leaves m_buffers, so further bytes on it are ignored.
 */
#include "loopbackhttpserver.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace ScribantTest {

namespace {

// A status not listed gets the phrase "Status"; the number itself still goes out unchanged.
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
    : m_server(std::make_unique<QTcpServer>())
{
    // QSslServer queues a connection only after its handshake, so Accept sees only connections
    // that are ready to use.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::Accept);
}

LoopbackHttpServer::LoopbackHttpServer(const QSslCertificate& certificate, const QSslKey& key)
    : m_tls(true)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // VerifyNone stops the server from asking the client for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_server = std::move(server);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::Accept);
}

// The connections go with the server; they must not call back while it goes.
LoopbackHttpServer::~LoopbackHttpServer()
{
    // Sockets from nextPendingConnection are children of the server, so findChildren reaches every
    // open connection.
    for (QTcpSocket* socket : m_server->findChildren<QTcpSocket*>())
        socket->disconnect(this);
    // m_server is declared first and would be destroyed last; resetting it here destroys the
    // sockets while m_buffers still exists.
    m_server.reset();
}

bool LoopbackHttpServer::Listen()
{
    // Port 0 lets the system choose a free port; Port() reads back the one chosen.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpServer::Port() const
{
    return m_server->serverPort();
}

QString LoopbackHttpServer::Url(const QByteArray& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(m_tls ? "https" : "http")).arg(Port()) + QString::fromUtf8(path);
}

void LoopbackHttpServer::SetAnswer(const QByteArray& path, const HttpAnswer& answer)
{
    // A second answer for the same path replaces the first.
    m_answers.insert(path, answer);
}

// The port stays bound, without listening, for the life of the test process:
// a connection to it is refused, and the system can hand it to no other
// server, as it could a port merely probed and closed while tests run side by
// side.
quint16 LoopbackHttpServer::ClosedPort()
{
    // The lambda runs once per process, and its descriptor is never closed, so the port stays
    // bound. The zeroed port in address makes bind choose one, and getsockname reads it back.
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Any failure ends the whole test process through qFatal.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            qFatal("no port could be held closed for the tests");
        return quint16(ntohs(address.sin_port));
    }();
    return port;
}

void LoopbackHttpServer::Accept()
{
    // One signal can stand for several queued connections, so the loop takes them all.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // The socket is deleted later because this runs inside one of its own signals.
            socket->deleteLater();
        });
        // Reads at once in case bytes arrived before the readyRead connection was made.
        Read(socket);
    }
}

// Collects bytes until a whole request (headers and Content-Length body) is in.
void LoopbackHttpServer::Read(QTcpSocket* socket)
{
    // A socket whose request was already taken is no longer in m_buffers, so its later bytes are
    // ignored.
    if (!m_buffers.contains(socket))
        return;
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    // Lines are split on \n; the \r left at their ends is removed by trimmed below.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    RecordedRequest request;
    // For example, "GET /a?x=1 HTTP/1.1" gives method GET, path /a and query x=1.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.query = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines with no name before a colon are skipped, and a repeated header replaces the
        // earlier one.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or unreadable Content-Length gives 0, so a request without a body is complete at
    // the blank line.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    // For example, headerEnd 100 and length 10 need 114 bytes: the headers, 4 for the blank line,
    // then the body.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    m_buffers.remove(socket);
    m_requests.append(request);
    Respond(socket, request);
}

void LoopbackHttpServer::Respond(QTcpSocket* socket, const RecordedRequest& request)
{
    HttpAnswer answer;
    answer.status = 404;
    // A path with no script gets the default answer changed to 404, with an empty body.
    answer = m_answers.value(request.path, answer);
    if (answer.mode == HttpAnswer::Mode::NeverAnswer)
        return;
    if (answer.mode == HttpAnswer::Mode::Close) {
        // abort resets the connection at once, without sending anything.
        socket->abort();
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + ReasonPhrase(answer.status) + "\r\n";
    // A 204 gets neither Content-Length nor body; with sendLength false, closing the connection
    // marks where the body ends.
    if (answer.status != 204 && answer.sendLength)
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    response += "Connection: close\r\n";
    for (const auto& header : answer.headers)
        response += header.first + ": " + header.second + "\r\n";
    response += "\r\n";
    // HEAD gets the headers, including the body's length, but no body.
    if (request.method != "HEAD" && answer.status != 204)
        response += answer.body;
    // With the socket as context, a delayed write is dropped if the socket is destroyed first.
    QTimer::singleShot(answer.delayMs, socket, [socket, response] {
        socket->write(response);
        socket->disconnectFromHost();
    });
}

} // namespace ScribantTest
