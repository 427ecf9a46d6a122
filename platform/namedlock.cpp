#include "platform/namedlock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name becomes one file name: path separators and NUL cannot be part of it.
QString LockFileName(const QString& name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('_'));
    safe.replace(QChar(0), QLatin1Char('_'));
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QLatin1Char('_') + safe;
    return safe + QLatin1String(".lock");
}

// Makes path as a folder only this user may enter, or finds it made so
// before. False when it is anything else: a link, a file, a folder of another
// user, or one that others may enter.
bool MakePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    mkdir(name.constData(), 0700);
    struct stat info;
    return lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 0077) == 0;
}

// $XDG_CACHE_HOME, else ~/.cache; empty when neither can be told.
QString UserCacheFolder()
{
    // The XDG rules ignore a relative XDG_CACHE_HOME.
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cacheHome.isEmpty() && QDir::isAbsolutePath(cacheHome))
        return QDir::cleanPath(cacheHome);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QString();
    return QDir(home).filePath(QStringLiteral(".cache"));
}

} // namespace

CNamedLock::~CNamedLock()
{
    Release();
}

QString CNamedLock::LockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(runtime)))
        return QFile::decodeName(runtime);
    // Without a runtime folder: a folder of our own in the shared temp folder.
    // Anybody may have made that name first, so it is used only when it is a
    // real folder of ours that nobody else may enter; otherwise the same
    // folder inside the user's own cache folder, which no one else can make.
    const QString shared = QDir::temp().filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
    if (MakePrivateFolder(shared))
        return shared;
    const QString cache = UserCacheFolder();
    if (cache.isEmpty())
        return QString();
    QDir().mkpath(cache);
    const QString own = QDir(cache).filePath(QStringLiteral("scribant-locks"));
    return MakePrivateFolder(own) ? own : QString();
}

int CNamedLock::Check(const QString& name, bool keep)
{
    if (m_fd >= 0)
        return -1;
    const QString folder = LockFolder();
    if (folder.isEmpty())
        return 1;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(LockFileName(name)));
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return 1;
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        close(fd);
        return 1;
    }
    if (keep)
        m_fd = fd;
    else
        close(fd);
    return 0;
}

void CNamedLock::Release()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
}
