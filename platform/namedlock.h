#pragma once

#include <QCoreApplication>
#include <QString>

// A lock that other processes of this user can see by name, in place of a
// named system mutex: flock(LOCK_EX | LOCK_NB) on "<name>.lock" in the user's
// lock folder (see LockFolder), or on a lock file given by its path. The
// lock file is never removed (removing it would let two processes lock two
// different files); closing it releases the lock, and so does the death of
// the process. flock, unlike fcntl locks, also makes a second object in the
// same process see the name as taken.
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
    // The same for the lock file at path (an absolute path) instead of a
    // name in LockFolder(). A link there is followed when it leads to a
    // regular file, as the system would (a dotfile manager links every file
    // of a folder); nothing is ever made through a link. When anything else
    // stands at path (a FIFO, a folder, a link that leads nowhere, to such a
    // thing or to a file that cannot be opened), the lock file is fallback
    // instead, when one is given: a fixed name that every copy picks the
    // same way, where only a regular file serves and a link is never
    // followed. Otherwise no lock is made, and Problem() says why.
    int CheckFile(const QString& path, bool keep, const QString& fallback = QString());
    // Why the last Check or CheckFile could make no lock at all, one line
    // per folder or file tried; empty when it took the lock or found it
    // taken.
    QString Problem() const { return m_problem; }

    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // The folder that holds the lock files: $XDG_RUNTIME_DIR when that is a
    // folder of this user that nobody else may enter; else such a folder
    // "scribant-locks-<uid>" in TempFolder(), made when missing; else
    // "scribant-locks" in the user's cache folder. Never a relative path;
    // empty when none of them serves, with the reason for each in problem.
    static QString LockFolder(QString* problem = nullptr);
    // The temp folder: $TMPDIR when it is an absolute path (a missing folder
    // too), else /tmp. Always absolute.
    static QString TempFolder();

private:
    // Opens and locks the file at path, following a link there only with
    // followLink; the result as Check's. *notRegular (when given) tells
    // whether what stands at path is no regular file, or a link that leads
    // to none that opens.
    int Lock(const QString& path, bool keep, bool followLink = false, bool* notRegular = nullptr);

    int m_fd = -1;
    QString m_problem;
};
