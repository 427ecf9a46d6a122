#pragma once

#include <QCoreApplication>
#include <QString>

// A lock that other processes of this user can see by name, in place of a
// named system mutex: flock(LOCK_EX | LOCK_NB) on "<name>.lock" in the user's
// lock folder (see LockFolder). The lock file is never removed (removing it
// would let two processes lock two different files); closing it releases the
// lock, and so does the death of the process. flock, unlike fcntl locks, also
// makes a second object in the same process see the name as taken.
class CNamedLock
{
    Q_DECLARE_TR_FUNCTIONS(CNamedLock)

public:
    CNamedLock() = default;
    virtual ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    // -1 when this object already holds a lock (nothing else is done); 1 when
    // the name is taken by someone else or no lock file could be made (then
    // Problem() tells why); 0 when the lock was free. With keep the lock
    // stays held until Release() or the destructor; without it the call is a
    // mere probe and the lock is given back at once.
    int Check(const QString& name, bool keep);
    // Why the last Check could make no lock at all, one line per folder or
    // file tried; empty when it took the lock or found the name taken.
    QString Problem() const { return m_problem; }

    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // The folder that holds the lock files: $XDG_RUNTIME_DIR when that is a
    // folder of this user that nobody else may enter; else such a folder
    // "scribant-locks-<uid>" in the temp folder ($TMPDIR, else /tmp), made
    // when missing; else "scribant-locks" in the user's cache folder. Empty
    // when none of them serves, with the reason for each in problem.
    static QString LockFolder(QString* problem = nullptr);

private:
    int m_fd = -1;
    QString m_problem;
};
