#pragma once

#include "platform/namedlock.h"

#include <QString>

// Keeps a second copy of the program from running: a named lock that other
// processes of this user see, held for as long as this object lives.
class CSingleInstance
{
public:
    virtual ~CSingleInstance();

    // -1 when this object already holds a lock; 1 when another process holds
    // the name or no lock could be made; 0 when the name was free. With keep
    // the lock stays held until this object is destroyed; without it the call
    // only probes the name.
    int Check(const QString& name, bool keep);
    // Why the last Check could make no lock at all (no folder for lock files,
    // a lock file that cannot be opened); empty when the name was free or
    // taken.
    QString Problem() const { return m_lock.Problem(); }

private:
    CNamedLock m_lock;
};
