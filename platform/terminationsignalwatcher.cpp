#include "platform/terminationsignalwatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the active watcher's pipe, or -1. Read by the handler,
// which may only touch a lock-free flag-sized value.
volatile std::sig_atomic_t g_writeFd = -1;

extern "C" void OnTerminationSignal(int signalNumber)
{
    // Async-signal-safe: one write() and errno kept for the interrupted code.
    // The pipe does not block; when it is full a request is queued already.
    const int savedErrno = errno;
    const int fd = g_writeFd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

CTerminationSignalWatcher::CTerminationSignalWatcher(QObject* parent)
    : QObject(parent)
{
    static_assert(std::size(kWatchedSignals) == kSignalCount, "one saved action per signal");
    if (g_writeFd >= 0)
        return;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readFd = fds[0];
    m_writeFd = fds[1];
    g_writeFd = m_writeFd;

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Restarted: a read or write that the signal interrupts goes on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kWatchedSignals); ++i) {
        if (sigaction(kWatchedSignals[i], &action, &m_oldActions[i]) != 0) {
            // Back to the actions saved so far; this watcher stays inactive.
            for (std::size_t j = 0; j < i; ++j)
                sigaction(kWatchedSignals[j], &m_oldActions[j], nullptr);
            g_writeFd = -1;
            return;
        }
    }
    m_handlersInstalled = true;
    m_notifier = new QSocketNotifier(m_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CTerminationSignalWatcher::slot_PipeReadable);
    m_active = true;
}

CTerminationSignalWatcher::~CTerminationSignalWatcher()
{
    RestoreHandlers();
    // Only after the handlers are gone: no handler can write to a closed
    // (and maybe reused) descriptor.
    if (g_writeFd == m_writeFd)
        g_writeFd = -1;
    delete m_notifier;
    if (m_readFd >= 0)
        close(m_readFd);
    if (m_writeFd >= 0)
        close(m_writeFd);
}

void CTerminationSignalWatcher::RestoreHandlers()
{
    if (!m_handlersInstalled)
        return;
    m_handlersInstalled = false;
    for (std::size_t i = 0; i < std::size(kWatchedSignals); ++i)
        sigaction(kWatchedSignals[i], &m_oldActions[i], nullptr);
}

void CTerminationSignalWatcher::slot_PipeReadable()
{
    unsigned char byte = 0;
    if (read(m_readFd, &byte, 1) != 1)
        return;
    if (!m_handlersInstalled)
        return; // the request was made already
    RestoreHandlers();
    emit sig_TerminationRequested(byte);
}
