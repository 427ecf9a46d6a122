#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (a logout or shutdown without session
// management, a closed terminal, Ctrl+C) into sig_TerminationRequested,
// delivered in the event loop, so that the program can save its work before
// it ends. The signal handler only write()s the signal number to a pipe;
// everything else runs when the event loop reads it.
//
// The request is made once: on the first signal the handlers that were there
// before are put back, so a second signal gets its old action (by default the
// end of the program), even when saving hangs. The destructor puts them back
// too. Only one watcher can be active in a process at a time; a second one
// stays inactive and changes nothing.
class CTerminationSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignalWatcher(QObject* parent = nullptr);
    ~CTerminationSignalWatcher() override;

    // False when the pipe or the handlers could not be set up, or another
    // watcher is active: the signals then keep their old actions.
    bool IsActive() const { return m_active; }

signals:
    void sig_TerminationRequested(int signalNumber);

private slots:
    void slot_PipeReadable();

private:
    // Puts back the handlers that were there before; idempotent.
    void RestoreHandlers();

    static constexpr int kSignalCount = 3;

    bool m_active = false;
    bool m_handlersInstalled = false;
    int m_readFd = -1;
    int m_writeFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_oldActions[kSignalCount] = {};
};
