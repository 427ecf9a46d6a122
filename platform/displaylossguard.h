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
// endSession returns.
//
// The program itself never calls exit(), so an exit() on the GUI thread
// while armed can only come from the toolkit: that needs no message text.
// But exit() destroys the static objects made after the guard's exit
// handler was registered before it runs that handler, so the toolkit's line
// serves as well: on the X11 one an exit handler is registered anew, which
// exit() then runs first, with everything whole. The Wayland plugin leaves
// nothing of the program to run (no exit handler): only its line tells. A
// Wayland line on the GUI thread ends the session inside the message
// handler, where the toolkit sends further log lines straight to standard
// error.
//
// endSession runs inside the toolkit's call stack, with no window usable: it
// must touch no window. Arm only while the event loop runs, and disarm
// before the objects endSession uses are destroyed: an armed guard takes
// even main's return for the toolkit's exit().
//
// One guard per process; the exit handlers, once registered, stay (they do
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
    static void RegisterExitHandler();
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    bool m_active = false;
    EndSession m_endSession;
};
