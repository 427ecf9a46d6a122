#include "mainwindow/singleinstance.h"

#include <QDir>

namespace {

// One name for every copy, whatever its executable is called: all of them
// read and write the same files in the data folder.
const char kDataFolderLockFile[] = "Scribant-settings.lock";
// Locked instead when something other than a regular file, or a link to
// one, stands at the name above (a FIFO, a link that leads nowhere): every
// copy sees the same and picks the same file.
const char kDataFolderFallbackLockFile[] = ".Scribant-settings.lock";

} // namespace

CSingleInstance::~CSingleInstance() = default;

int CSingleInstance::Check(const QString& name, bool keep)
{
    return m_lock.Check(name, keep);
}

int CSingleInstance::CheckDataFolder(const QString& folder)
{
    const QDir dir(folder);
    return m_dataFolderLock.CheckFile(dir.absoluteFilePath(QLatin1String(kDataFolderLockFile)), true,
                                      dir.absoluteFilePath(QLatin1String(kDataFolderFallbackLockFile)));
}
