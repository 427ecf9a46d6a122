#pragma once

#include "platform/namedlock.h"

#include <QString>

// Keeps a second copy of the program from running: a named lock that other
// processes of this user see, and a lock file in the data folder that every
// copy on that folder sees, whatever its runtime folder (another login, a
// home shared by two machines). Both are held for as long as this object
// lives.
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

    // Takes the lock file of the data folder folder, held until this object
    // is destroyed: -1 when this object already holds it; 1 when another
    // copy holds it or no lock file can be made there; 0 when it was free.
    // The lock file is "Scribant-settings.lock", or the file a link of that
    // name leads to; when something else stands there (a FIFO, a folder, a
    // link that leads nowhere), ".Scribant-settings.lock" beside it.
    int CheckDataFolder(const QString& folder);
    // Why the last CheckDataFolder could make no lock at all; empty when it
    // took the lock or found it taken.
    QString DataFolderProblem() const { return m_dataFolderLock.Problem(); }
    // True while this object holds the lock file of the data folder.
    bool HoldsDataFolder() const { return m_dataFolderLock.IsHeld(); }

private:
    CNamedLock m_lock;
    CNamedLock m_dataFolderLock;
};
