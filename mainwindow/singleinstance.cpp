#include "mainwindow/singleinstance.h"

#include <QDir>

namespace {

// One name for every copy, whatever its executable is called: all of them
// read and write the same files in the data folder.
const char kDataFolderLockFile[] = "Scribant-settings.lock";

} // namespace

CSingleInstance::~CSingleInstance() = default;

int CSingleInstance::Check(const QString& name, bool keep)
{
    return m_lock.Check(name, keep);
}

int CSingleInstance::CheckDataFolder(const QString& folder)
{
    return m_dataFolderLock.CheckFile(QDir(folder).absoluteFilePath(QLatin1String(kDataFolderLockFile)), true);
}
