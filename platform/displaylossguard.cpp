#include "platform/displaylossguard.h"

#include <QCoreApplication>
#include <QDateTime>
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
// the end of the session (it is idle, or busy with one event).
constexpr int kGuiThreadStartMs = 30000;
constexpr int kPollMs = 50;

enum EState
{
    kDisarmed,
    kArmed,
    // The GUI thread is ending the session; it ends the process when done.
    kEnding,
};

// Read on any thread: the toolkit logs from its own threads, and exit() may
// come from any.
std::atomic<int> g_state{kDisarmed};
std::atomic<QtMessageHandler> g_previousHandler{nullptr};
// Set and read on the GUI thread (the exit handler acts only there).
CDisplayLossGuard* g_guard = nullptr;
std::thread::id g_guiThread;
bool g_exitHandlerRegistered = false;
bool g_lateExitHandlerRegistered = false;

bool OnGuiThread()
{
    return std::this_thread::get_id() == g_guiThread;
}

// While the GUI thread ends the session, another thread that is about to end
// the process (the Wayland plugin's, or one in exit()) must not cut it short.
[[noreturn]] void WaitForTheEnd()
{
    for (;;)
        QThread::msleep(kPollMs);
}

// The xcb plugin's line just before its exit(1).
bool IsX11ConnectionLoss(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

// The Wayland plugin's lines just before its _exit(1).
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
    g_previousHandler = qInstallMessageHandler(&CDisplayLossGuard::OnMessage);
}

CDisplayLossGuard::~CDisplayLossGuard()
{
    if (!m_active)
        return;
    Disarm();
    qInstallMessageHandler(g_previousHandler.load());
    g_guard = nullptr;
}

void CDisplayLossGuard::Arm(EndSession endSession)
{
    if (!m_active)
        return;
    m_endSession = std::move(endSession);
    g_guiThread = std::this_thread::get_id();
    // exit() destroys the static objects first used after this registration
    // before it runs the handler. Every end of session stamps its log lines
    // and file names with the time, whose calendars are made on first use:
    // made now, they are still there.
    QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    if (!g_exitHandlerRegistered)
        g_exitHandlerRegistered = std::atexit(&CDisplayLossGuard::OnExit) == 0;
    int expected = kDisarmed;
    g_state.compare_exchange_strong(expected, kArmed);
}

void CDisplayLossGuard::Disarm()
{
    int expected = kArmed;
    g_state.compare_exchange_strong(expected, kDisarmed);
}

void CDisplayLossGuard::EndSessionAndExit()
{
    // Once: whatever endSession logs or calls must not start it again.
    int expected = kArmed;
    if (!g_guard || !g_state.compare_exchange_strong(expected, kEnding))
        return;
    const int status = g_guard->m_endSession();
    // _exit() flushes nothing; the log and what endSession printed must not be lost.
    std::fflush(nullptr);
    // Not exit(): the handlers and static destructors still to run would meet
    // a toolkit that is half torn down, under objects still alive on the stack.
    _exit(status);
}

void CDisplayLossGuard::OnExit()
{
    if (!OnGuiThread()) {
        // Another thread's exit() would destroy what the GUI thread is
        // writing with; one that comes while the session goes on is left as
        // it is (the GUI thread may be using the session's objects).
        if (g_state == kEnding)
            WaitForTheEnd();
        return;
    }
    EndSessionAndExit();
}

void CDisplayLossGuard::RegisterExitHandler()
{
    // Once: the line comes once, just before the plugin's exit().
    if (!g_lateExitHandlerRegistered)
        g_lateExitHandlerRegistered = std::atexit(&CDisplayLossGuard::OnExit) == 0;
}

void CDisplayLossGuard::OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (const QtMessageHandler previous = g_previousHandler)
        previous(type, context, message);
    if (IsX11ConnectionLoss(type, message)) {
        // Run first by the exit() that follows, before any static object is
        // destroyed, and outside this handler, so that the end's own log
        // lines are handled as usual.
        if (g_state == kArmed && OnGuiThread())
            RegisterExitHandler();
        return;
    }
    if (!IsWaylandConnectionLoss(type, message))
        return;
    if (OnGuiThread()) {
        EndSessionAndExit();
        return;
    }
    // On the plugin's event thread, which ends the process as soon as this
    // returns: the GUI thread ends the session (and the process) instead.
    if (g_state == kEnding)
        WaitForTheEnd();
    if (g_state != kArmed)
        return;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &CDisplayLossGuard::EndSessionAndExit, Qt::QueuedConnection);
    for (int waited = 0; g_state == kArmed && waited < kGuiThreadStartMs; waited += kPollMs)
        QThread::msleep(kPollMs);
    if (g_state == kEnding)
        WaitForTheEnd();
}
