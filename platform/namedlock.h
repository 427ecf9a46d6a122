#pragma once

#include <QString>

// A lock that other processes of this user can see by name, in place of a
// named system mutex: flock(LOCK_EX | LOCK_NB) on "<name>.lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR, else a private 0700 folder in the temp
// folder, or in the user's cache folder when that name in the temp folder is
// taken). The lock file is never removed (removing it would let two
// processes lock two different files); closing it releases the lock, and so
// does the death of the process. flock, unlike fcntl locks, also makes a
// second object in the same process see the name as taken.
class CNamedLock
{
public:
    CNamedLock() = default;
    virtual ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    // -1 when this object already holds a lock (nothing else is done); 1 when
    // the name is taken by someone else or no lock file could be made; 0 when
    // the lock was free. With keep the lock stays held until Release() or the
    // destructor; without it the call is a mere probe and the lock is given
    // back at once.
    int Check(const QString& name, bool keep);

    bool IsHeld() const { return m_fd >= 0; }
    void Release();

    // The folder that holds the lock files.
    static QString LockFolder();

private:
    int m_fd = -1;
};
