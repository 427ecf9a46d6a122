#include "platform/displaylossguard.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

// How long the Wayland plugin's thread is held for the GUI thread to take up
// the end of the session (it is idle or busy with one event); once the GUI
// thread has begun, the plugin's thread is held until the process ends.
constexpr int kGuiThreadStartMs = 30000;
constexpr int kPollMs = 50;

// The one guard; set and read on the GUI thread (and by the exit handler,
// which runs on the thread that called exit()).
CDisplayLossGuard* g_guard = nullptr;
std::thread::id g_guiThread;
bool g_exitHandlerRegistered = false;
// Read on any thread: the toolkit logs from its own threads.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_ending{false};
std::atomic<QtMessageHandler> g_previousHandler{nullptr};

bool OnGuiThread()
{
    return std::this_thread::get_id() == g_guiThread;
}

// The texts the Wayland plugin logs just before its _exit(1).
bool IsWaylandConnectionLoss(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection "));
}

} // namespace

CDisplayLossGuard::CDisplayLossGuard()
{
    if (g_guard)
        return;
    g_guard = this;
    m_active = true;
    m_previousHandler = qInstallMessageHandler(&CDisplayLossGuard::OnMessage);
    g_previousHandler = m_previousHandler;
}

CDisplayLossGuard::~CDisplayLossGuard()
{
    if (!m_active)
        return;
    Disarm();
    qInstallMessageHandler(m_previousHandler);
    g_guard = nullptr;
}

void CDisplayLossGuard::Arm(EndSession endSession)
{
    if (!m_active)
        return;
    m_endSession = std::move(endSession);
    g_guiThread = std::this_thread::get_id();
    // Registered as late as possible: exit() runs the handlers registered
    // after this one (static objects first used later) before it.
    if (!g_exitHandlerRegistered)
        g_exitHandlerRegistered = std::atexit(&CDisplayLossGuard::OnExit) == 0;
    g_armed = true;
}

void CDisplayLossGuard::Disarm()
{
    g_armed = false;
}

void CDisplayLossGuard::EndSessionAndExit()
{
    // Once: whatever endSession logs or calls must not start it again.
    if (!g_armed.exchange(false) || !g_guard)
        return;
    g_ending = true;
    const int status = g_guard->m_endSession();
    // _exit() flushes nothing; the log and what endSession printed must not be lost.
    std::fflush(nullptr);
    // Not exit(): the handlers and static destructors still to run would meet
    // a toolkit that is half torn down, under objects still alive on the stack.
    _exit(status);
}

void CDisplayLossGuard::OnExit()
{
    // exit() from another thread would race the GUI thread's own use of
    // the session's objects: such an end is left as it is.
    if (g_armed && OnGuiThread())
        EndSessionAndExit();
}

void CDisplayLossGuard::OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (const QtMessageHandler previous = g_previousHandler)
        previous(type, context, message);
    if (!g_armed || !IsWaylandConnectionLoss(type, message))
        return;
    if (OnGuiThread()) {
        EndSessionAndExit();
        return;
    }
    // On the plugin's event thread, which ends the process as soon as this
    // returns: the GUI thread ends the session (and the process) instead.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &CDisplayLossGuard::EndSessionAndExit, Qt::QueuedConnection);
    for (int waited = 0; g_ending || (g_armed && waited < kGuiThreadStartMs); waited += kPollMs)
        QThread::msleep(kPollMs);
}
