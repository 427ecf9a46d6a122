/*
 * Measures how the server's writer thread sends report bytes to a peer over loopback. A Peer
 * starts a CQuorvaneServer, connects a QTcpSocket to it and waits until the server has exactly one
 * serving CQuorvaneServerThread child. The benchmarks then pass 64 KiB chunks to that thread's
 * slot_WriteOutReport and drain them at the client. One benchmark times only the call on the
 * calling thread; the other times a batch of writes together with their arrival.
 */
#include "bench/benchsupport.h"
#include "services/quorvaneserver.h"
#include "services/quorvaneserverthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kChunk = 64 * 1024;

// One loopback peer served by the server, with the thread that serves it.
struct Peer
{
    CQuorvaneServer server;
    QTcpSocket client;
    CQuorvaneServerThread* thread = nullptr;

    bool Connect()
    {
        if (!server.Start())
            return false;
        client.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
        // Connecting and accepting both finish through the event loop, so it is pumped in 10 ms
        // slices for up to 10 seconds until the thread serves and the client is connected.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const auto threads = server.findChildren<CQuorvaneServerThread*>(QString(), Qt::FindDirectChildrenOnly);
            if (threads.size() == 1 && threads.first()->IsServing()
                && client.state() == QAbstractSocket::ConnectedState) {
                thread = threads.first();
                return true;
            }
        }
        return false;
    }

    // Reads until count bytes have arrived; false on a stall.
    bool Receive(qint64 count)
    {
        qint64 received = 0;
        while (received < count) {
            if (client.bytesAvailable() == 0 && !client.waitForReadyRead(10000))
                return false;
            // The arrived bytes are discarded, since only their count matters; waitForReadyRead
            // waits for more only when nothing is buffered.
            received += client.skip(client.bytesAvailable());
        }
        return true;
    }
};

// What a write costs the calling thread: the copy and the post.
void BM_WriteFromCallingThread(benchmark::State& state)
{
    Peer peer;
    if (!peer.Connect()) {
        state.SkipWithError("no connection");
        return;
    }
    const QByteArray chunk(kChunk, 'x');
    for (auto _ : state) {
        // Only the call is timed by hand; the receive below stays outside that interval, and it
        // keeps unread bytes from piling up from one iteration to the next.
        const auto start = std::chrono::steady_clock::now();
        peer.thread->slot_WriteOutReport(chunk.constData(), kChunk, 0);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!peer.Receive(kChunk)) {
            state.SkipWithError("bytes lost");
            return;
        }
    }
}
BENCHMARK(BM_WriteFromCallingThread)
    ->UseManualTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Bytes per second from the writer to one loopback peer.
void BM_LoopbackThroughput(benchmark::State& state)
{
    Peer peer;
    if (!peer.Connect()) {
        state.SkipWithError("no connection");
        return;
    }
    const int chunks = int(state.range(0));
    const QByteArray chunk(kChunk, 'x');
    for (auto _ : state) {
        for (int i = 0; i < chunks; ++i)
            peer.thread->slot_WriteOutReport(chunk.constData(), kChunk, 0);
        if (!peer.Receive(qint64(chunks) * kChunk)) {
            state.SkipWithError("bytes lost");
            return;
        }
    }
    // Each iteration sends 256 chunks of 65,536 bytes, which is 16 MiB.
    state.SetBytesProcessed(state.iterations() * chunks * kChunk);
}
BENCHMARK(BM_LoopbackThroughput)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QCoreApplication>(argc, argv);
}
