#pragma once

#include <QtMessageHandler>

#include <functional>

// Gives the program its end of session when the toolkit ends it because the
// display connection broke. The toolkit's platform plugins then end the
// process themselves, and no event reaches the program:
// - xcb logs "The X11 connection broke ..." and calls exit(1) on the GUI
//   thread, from inside the event loop;
// - Wayland logs "The Wayland connection broke ..." (or "... experienced a
//   fatal error ...") on its event thread and calls _exit(1) right after.
// While the guard is armed, either runs endSession once on the GUI thread,
// flushes standard output and error, and ends the process with the status
// endSession returns. The program itself never calls exit(), so an exit()
// on the GUI thread while armed can only come from the toolkit; no message
// text is needed for it. The Wayland plugin leaves nothing of the program to
// run (no exit handler): only its log line tells, so that one is recognised.
//
// endSession runs where the toolkit stands when it gives up: inside its
// call stack, with no window usable, and for exit() after some of the
// process's static objects are gone. It must touch no window and use only
// what the session had used before it was armed. Arm only while the event
// loop runs, and disarm before the objects endSession uses are destroyed:
// an armed guard takes even main's return for the toolkit's exit().
//
// One guard per process; the exit handler, once registered, stays (it does
// nothing while no guard is armed). Create, arm and disarm on the GUI thread.
class CDisplayLossGuard
{
public:
    // endSession returns the exit status.
    using EndSession = std::function<int()>;

    CDisplayLossGuard();
    // Disarms, and puts the message handler found at construction back.
    ~CDisplayLossGuard();
    CDisplayLossGuard(const CDisplayLossGuard&) = delete;
    CDisplayLossGuard& operator=(const CDisplayLossGuard&) = delete;

    // False when another guard exists: this one then never acts.
    bool IsActive() const { return m_active; }
    void Arm(EndSession endSession);
    void Disarm();

private:
    // On the GUI thread, while armed: endSession, then the process ends with its status.
    static void EndSessionAndExit();
    static void OnExit();
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    bool m_active = false;
    QtMessageHandler m_previousHandler = nullptr;
    EndSession m_endSession;
};
