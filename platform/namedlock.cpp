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
    // Without a runtime folder: a folder of our own in the temp folder, which
    // only this user may enter, so nobody else can take or fake our locks.
    const QString folder = QDir::temp().filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path.constData(), 0700);
    struct stat info;
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()
        || (info.st_mode & 0077) != 0)
        return QString();
    return folder;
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
