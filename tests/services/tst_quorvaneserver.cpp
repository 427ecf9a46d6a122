#include "services/quorvaneconnection.h"
#include "services/quorvaneserver.h"
#include "services/quorvaneserverthread.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// Loopback only: nothing here leaves the machine. Every wait is bounded.
constexpr int kWaitMs = 30000;

using Client = std::unique_ptr<QTcpSocket>;

// Records the failure report instead of showing it.
class CRecordingServer : public CQuorvaneServer
{
public:
    QStringList m_reports;

protected:
    void ReportStartFailure(const QString& title, const QString& text) override { m_reports << title << text; }
};

QList<CQuorvaneServerThread*> Threads(const CQuorvaneServer& server)
{
    return server.findChildren<CQuorvaneServerThread*>(QString(), Qt::FindDirectChildrenOnly);
}

int EntriesIn(const QString& folder)
{
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

int ProcessThreads()
{
    return EntriesIn(QStringLiteral("/proc/self/task"));
}

// Threads of the process that still run a connection: the toolkit names each
// thread after its class (cut to 15 characters), and a thread's task can
// outlive the wait for it by a moment.
int ConnectionTasks()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("CQuorvaneServer"))
            ++count;
    }
    return count;
}

int OpenDescriptors()
{
    return EntriesIn(QStringLiteral("/proc/self/fd"));
}

// Bytes that the kernel holds for a socket: unread input, and output not yet
// taken by the peer.
int UnreadInput(qintptr descriptor)
{
    int bytes = -1;
    return ::ioctl(int(descriptor), FIONREAD, &bytes) == 0 ? bytes : -1;
}

int UnsentOutput(qintptr descriptor)
{
    int bytes = -1;
    return ::ioctl(int(descriptor), SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

// Connections that the kernel has made but the server has not yet taken
// (the listening socket's accept queue); -1 when it cannot be read.
int WaitingToBeTaken(const CQuorvaneServer& server)
{
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (::getsockopt(int(server.socketDescriptor()), IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return -1;
    return int(info.tcpi_unacked);
}

Client ConnectTo(const CQuorvaneServer& server)
{
    Client client = std::make_unique<QTcpSocket>();
    client->connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
    return client;
}

// Connects clients one at a time and hands back the server's thread for each,
// in order, once it serves: a thread that appears after a connect belongs to
// it, since stale threads only ever go away.
bool ConnectServed(const CQuorvaneServer& server, int count, std::vector<Client>& clients,
                   QList<CQuorvaneServerThread*>& threads)
{
    for (int i = 0; i < count; ++i) {
        const QList<CQuorvaneServerThread*> before = Threads(server);
        const QSet<CQuorvaneServerThread*> known(before.cbegin(), before.cend());
        clients.push_back(ConnectTo(server));
        CQuorvaneServerThread* fresh = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (CQuorvaneServerThread* thread : Threads(server)) {
                    if (!known.contains(thread))
                        fresh = thread;
                }
                return fresh != nullptr && fresh->IsServing()
                       && clients.back()->state() == QAbstractSocket::ConnectedState;
            },
            kWaitMs);
        if (!found)
            return false;
        threads << fresh;
    }
    return true;
}

// Writes a heap copy and wipes and frees it at once, as a caller may.
void WriteAndFree(CQuorvaneServerThread* thread, const QByteArray& bytes)
{
    std::unique_ptr<char[]> buffer(new char[size_t(bytes.size()) + 1]);
    memcpy(buffer.get(), bytes.constData(), size_t(bytes.size()));
    thread->slot_WriteOutReport(buffer.get(), int(bytes.size()), 1000);
    memset(buffer.get(), 0xAA, size_t(bytes.size()));
}

// A peer that never reads, with a small receive buffer so that the kernel
// soon stops taking bytes for it; -1 when it could not be connected.
int ConnectNonReadingPeer(quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0)
        return -1;
    const int receiveBuffer = 4096;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) != 0
        || ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) % 251);
    return bytes;
}

} // namespace

class tst_QuorvaneServer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // Also catches a socket notifier used from the wrong thread.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    void startListensWithAPortFromTheSystem_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QHostAddress>("address");
        QTest::addRow("loopback by default") << false << QHostAddress(QHostAddress::LocalHost);
        QTest::addRow("all IPv4 addresses when publishing to the network")
            << true << QHostAddress(QHostAddress::AnyIPv4);
    }

    void startListensWithAPortFromTheSystem()
    {
        QFETCH(bool, network);
        QFETCH(QHostAddress, address);
        CRecordingServer server;
        if (network)
            server.SetPublishToNetwork(true);
        QVERIFY(server.Start());
        QVERIFY(server.isListening());
        QCOMPARE(server.serverAddress(), address);
        QVERIFY(server.serverPort() != 0);
        QCOMPARE(server.m_reports, QStringList());

        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, 1, clients, threads));
        QVERIFY(!server.hasPendingConnections());
    }

    void startFailureIsReportedAndClosesTheServer()
    {
        CRecordingServer server;
        server.SetPublishToNetwork(true);
        // A proxy that cannot listen makes listening fail without touching the network.
        server.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
        QVERIFY(!server.Start());
        QVERIFY(!server.isListening());
        QCOMPARE(server.m_reports,
                 QStringList({QStringLiteral("Quorvane server"),
                              QStringLiteral("Unable to start the server: Operation on socket is not supported.")}));
    }

    void concurrentClientsGetOwnThreadsAndTheirBytesAreConsumed()
    {
        CQuorvaneServer server;
        QVERIFY(server.Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, CQuorvaneServer::kDefaultMaxPeers, clients, threads));
        QCOMPARE(QSet<CQuorvaneServerThread*>(threads.cbegin(), threads.cend()).size(), threads.size());
        for (CQuorvaneServerThread* thread : threads)
            QVERIFY(thread->isRunning());

        const QByteArray mebibyte = Pattern(1 << 20, 3);
        for (const Client& client : clients)
            client->write(mebibyte);
        for (size_t i = 0; i < clients.size(); ++i) {
            // Gone from the client's buffers and from the kernel on both ends:
            // the server has read it.
            QTRY_COMPARE_WITH_TIMEOUT(clients[i]->bytesToWrite(), 0, kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(UnsentOutput(clients[i]->socketDescriptor()), 0, kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(UnreadInput(threads[int(i)]->SocketDescriptor()), 0, kWaitMs);
        }
        QCoreApplication::processEvents();
        for (const Client& client : clients) {
            QCOMPARE(client->bytesAvailable(), 0);
            QCOMPARE(UnreadInput(client->socketDescriptor()), 0);
            QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
        }
    }

    void writesReachOnlyTheAddressedClientUnchanged_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<bool>("fromOtherThread");
        const QByteArray three("a\0c", 3);
        QTest::addRow("three bytes, no length or terminator") << QList<QByteArray>{three} << false;
        QTest::addRow("from a std::thread") << QList<QByteArray>{three, QByteArray("def")} << true;
        QTest::addRow("zero bytes send nothing") << QList<QByteArray>{QByteArray(), QByteArray("!")} << false;
        QTest::addRow("large buffers freed at once arrive whole and in order")
            << QList<QByteArray>{Pattern(4 << 20, 1), Pattern(3 << 20, 2), Pattern(5, 9)} << false;
        QTest::addRow("large buffers from a std::thread")
            << QList<QByteArray>{Pattern(4 << 20, 5), Pattern(1 << 20, 6)} << true;
    }

    void writesReachOnlyTheAddressedClientUnchanged()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(bool, fromOtherThread);
        CQuorvaneServer server;
        QVERIFY(server.Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, 3, clients, threads));

        CQuorvaneServerThread* addressed = threads[1];
        if (fromOtherThread) {
            std::thread writer([&] {
                for (const QByteArray& bytes : writes)
                    WriteAndFree(addressed, bytes);
            });
            writer.join();
        } else {
            for (const QByteArray& bytes : writes)
                WriteAndFree(addressed, bytes);
        }

        QByteArray expected;
        for (const QByteArray& bytes : writes)
            expected += bytes;
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += clients[1]->readAll()).size() >= expected.size(), kWaitMs);
        QCOMPARE(received.size(), expected.size());
        QVERIFY(received == expected);
        QCOMPARE(clients[0]->bytesAvailable(), 0);
        QCOMPARE(clients[2]->bytesAvailable(), 0);
    }

    void aPeerThatGoesAwayEndsItsThread_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::addRow("closed by the peer") << false;
        QTest::addRow("aborted by the peer") << true;
    }

    void aPeerThatGoesAwayEndsItsThread()
    {
        QFETCH(bool, abort);
        CQuorvaneServer server;
        QVERIFY(server.Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, 2, clients, threads));
        const QPointer<CQuorvaneServerThread> gone(threads[0]);
        const QPointer<CQuorvaneServerThread> staying(threads[1]);
        if (abort)
            clients[0]->abort();
        else
            clients[0]->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), kWaitMs);
        QVERIFY(!staying.isNull() && staying->isRunning());
        // Writing to the staying peer still works.
        WriteAndFree(staying, QByteArray("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(clients[1]->bytesAvailable(), 2, kWaitMs);
    }

    // Publishing to a peer that never reads stops at the limit: that peer is
    // closed and logged, while a peer that reads gets every byte.
    void aPeerThatNeverReadsIsClosedAndTheOthersKeepReceiving()
    {
        CQuorvaneServer server;
        QVERIFY(server.Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, 1, clients, threads));
        const QPointer<CQuorvaneServerThread> reading(threads[0]);

        const QList<CQuorvaneServerThread*> before = Threads(server);
        const int stalled = ConnectNonReadingPeer(server.serverPort());
        QVERIFY(stalled >= 0);
        QPointer<CQuorvaneServerThread> behind;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (CQuorvaneServerThread* thread : Threads(server)) {
                    if (!before.contains(thread))
                        behind = thread;
                }
                return behind != nullptr && behind->IsServing();
            },
            kWaitMs));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Publishing: closed the connection to 127\\.0\\.0\\.1, "
                                                               "which fell more than %1 bytes behind$")
                                                    .arg(CQuorvaneConnection::kMaxUnsentBytes)));
        const QByteArray chunk = Pattern(256 * 1024, 4);
        // Far more than the limit and every kernel buffer on the way can hold.
        const qint64 kMostPublished = 8 * CQuorvaneConnection::kMaxUnsentBytes;
        QByteArray received;
        qint64 published = 0;
        while (!behind.isNull() && published < kMostPublished) {
            WriteAndFree(behind, chunk);
            WriteAndFree(reading, chunk);
            published += chunk.size();
            if (!behind.isNull())
                QVERIFY(behind->UnsentBytes() <= CQuorvaneConnection::kMaxUnsentBytes);
            QTRY_VERIFY_WITH_TIMEOUT((received += clients[0]->readAll()).size() == published, kWaitMs);
        }
        QVERIFY2(behind.isNull(), "the peer that never reads was not closed");
        QVERIFY(published > CQuorvaneConnection::kMaxUnsentBytes);
        QCOMPARE(Threads(server), QList<CQuorvaneServerThread*>{reading.data()});

        WriteAndFree(reading, QByteArray("still here"));
        QTRY_VERIFY_WITH_TIMEOUT((received += clients[0]->readAll()).endsWith("still here"), kWaitMs);
        QCOMPARE(received.size(), published + 10);
        ::close(stalled);
    }

    void churnLeavesNoThreadOrDescriptorBehind()
    {
        CQuorvaneServer server;
        QVERIFY(server.Start());
        {
            // Lets the toolkit make whatever it keeps for good before the baseline.
            std::vector<Client> clients;
            QList<CQuorvaneServerThread*> threads;
            QVERIFY(ConnectServed(server, 1, clients, threads));
            QCOMPARE(ConnectionTasks(), 1);
            clients[0]->disconnectFromHost();
            QTRY_VERIFY_WITH_TIMEOUT(Threads(server).isEmpty(), kWaitMs);
        }
        // Counted once every connection thread has left the process, descriptors and all.
        QTRY_COMPARE_WITH_TIMEOUT(ConnectionTasks(), 0, kWaitMs);
        const int baseThreads = ProcessThreads();
        const int baseDescriptors = OpenDescriptors();

        constexpr int kBatches = 30;
        constexpr int kBatchSize = 10;
        for (int batch = 0; batch < kBatches; ++batch) {
            // Peers of earlier batches may still be leaving, or not yet taken
            // (a peer closed at once waits in the accept queue like any
            // other): the limit must not refuse this one.
            QTRY_VERIFY_WITH_TIMEOUT(WaitingToBeTaken(server) == 0
                                         && Threads(server).size() <= CQuorvaneServer::kDefaultMaxPeers - kBatchSize,
                                     kWaitMs);
            std::vector<Client> clients;
            for (int i = 0; i < kBatchSize; ++i)
                clients.push_back(ConnectTo(server));
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(clients.cbegin(), clients.cend(),
                                                 [](const Client& client) {
                                                     return client->state() == QAbstractSocket::ConnectedState;
                                                 }),
                                     kWaitMs);
            for (int i = 0; i < kBatchSize; ++i) {
                if ((i + batch) % 2 == 0)
                    clients[size_t(i)]->abort();
                else
                    clients[size_t(i)]->disconnectFromHost();
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(Threads(server).isEmpty(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(ProcessThreads(), baseThreads, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(OpenDescriptors(), baseDescriptors, kWaitMs);
    }

    void destroyingTheServerClosesEveryConnection()
    {
        auto server = std::make_unique<CQuorvaneServer>();
        QVERIFY(server->Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(*server, 5, clients, threads));
        QList<QPointer<CQuorvaneServerThread>> watched;
        for (CQuorvaneServerThread* thread : threads)
            watched << thread;

        server.reset();
        for (const QPointer<CQuorvaneServerThread>& thread : watched)
            QVERIFY(thread.isNull());
        for (const Client& client : clients)
            QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, kWaitMs);
    }

    void aPeerOutsideTheAllowListIsClosedAtOnce()
    {
        CQuorvaneServer server;
        server.SetAllowedPeers({QHostAddress(QStringLiteral("127.0.0.2"))});
        QVERIFY(server.Start());
        const Client client = ConnectTo(server);
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, kWaitMs);
        QVERIFY(Threads(server).isEmpty());
    }

    void aPeerBeyondTheLimitIsClosedAtOnce()
    {
        CQuorvaneServer server;
        server.SetMaxPeers(2);
        QVERIFY(server.Start());
        std::vector<Client> clients;
        QList<CQuorvaneServerThread*> threads;
        QVERIFY(ConnectServed(server, 2, clients, threads));

        const Client third = ConnectTo(server);
        QTRY_COMPARE_WITH_TIMEOUT(third->state(), QAbstractSocket::UnconnectedState, kWaitMs);
        QCOMPARE(Threads(server).size(), 2);

        // A peer that leaves frees its place.
        clients[0]->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(Threads(server).size(), 1, kWaitMs);
        QVERIFY(ConnectServed(server, 1, clients, threads));
    }

    void aDescriptorTheSocketRefusesEndsTheThread()
    {
        // The error signal comes too early for anyone to connect to it; what
        // counts is that the thread ends and goes.
        const QPointer<CQuorvaneServerThread> thread(new CQuorvaneServerThread(-1, nullptr));
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), kWaitMs);
    }
};

QTEST_GUILESS_MAIN(tst_QuorvaneServer)
#include "tst_quorvaneserver.moc"
