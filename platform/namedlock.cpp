#include "platform/namedlock.h"

#include "platform/appdatadir.h"
#include "platform/regularfileopen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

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

// "<path>: <the system's text for error>".
QString PathProblem(const QString& path, int error)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), qt_error_string(error));
}

// Why path cannot hold lock files; empty when it is a folder of this user
// that nobody else may enter. A link counts as what it leads to only with
// followLink.
QString PrivateFolderProblem(const QString& path, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if ((followLink ? stat(name.constData(), &info) : lstat(name.constData(), &info)) != 0)
        return PathProblem(path, errno);
    const QString shown = QDir::toNativeSeparators(path);
    if (!S_ISDIR(info.st_mode))
        return CNamedLock::tr("%1: not a folder").arg(shown);
    if (info.st_uid != getuid())
        return CNamedLock::tr("%1: a folder of another user").arg(shown);
    if ((info.st_mode & 0077) != 0)
        return CNamedLock::tr("%1: others may enter it").arg(shown);
    return QString();
}

// Makes path as a folder only this user may enter, or finds it made so
// before; otherwise why not. What stands there is never followed or changed:
// anybody could have put it there first.
QString MakePrivateFolder(const QString& path)
{
    if (mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return PathProblem(path, errno);
    return PrivateFolderProblem(path, false);
}

// $XDG_CACHE_HOME, else .cache in the home folder; empty when neither can be told.
QString UserCacheFolder()
{
    // The XDG rules ignore a relative XDG_CACHE_HOME.
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cacheHome.isEmpty() && QDir::isAbsolutePath(cacheHome))
        return QDir::cleanPath(cacheHome);
    const QString home = HomeFolder();
    if (home.isEmpty())
        return QString();
    return QDir(home).filePath(QStringLiteral(".cache"));
}

} // namespace

CNamedLock::~CNamedLock()
{
    Release();
}

QString CNamedLock::LockFolder(QString* problem)
{
    QStringList problems;
    // A runtime folder that is set but missing, open to others or not ours
    // counts as unset: taking it would refuse every start, or let others
    // hold our locks.
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty()) {
        problems.append(tr("XDG_RUNTIME_DIR is not set"));
    } else if (!QDir::isAbsolutePath(runtime)) {
        problems.append(tr("XDG_RUNTIME_DIR is not an absolute path: %1").arg(runtime));
    } else {
        // The user's own setting: a link there is the user's choice.
        const QString why = PrivateFolderProblem(runtime, true);
        if (why.isEmpty())
            return runtime;
        problems.append(why);
    }
    // A folder of our own in the shared temp folder, used only when it is a
    // real folder of ours that nobody else may enter; otherwise the same
    // folder inside the user's own cache folder, which no one else can make.
    const QString shared = QDir(TempFolder()).filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
    QString why = MakePrivateFolder(shared);
    if (why.isEmpty())
        return shared;
    problems.append(why);
    const QString cache = UserCacheFolder();
    if (cache.isEmpty()) {
        problems.append(tr("No cache folder: neither XDG_CACHE_HOME nor HOME is an absolute path, and the user "
                            "database names no home folder for this user"));
    } else {
        QDir().mkpath(cache);
        const QString own = QDir(cache).filePath(QStringLiteral("scribant-locks"));
        why = MakePrivateFolder(own);
        if (why.isEmpty())
            return own;
        problems.append(why);
    }
    if (problem)
        *problem = problems.join(QLatin1Char('\n'));
    return QString();
}

QString CNamedLock::TempFolder()
{
    // Not QDir::tempPath(): it resolves the folder and is empty when $TMPDIR
    // names a missing one, which would put the locks into the current folder.
    const QString temp = qEnvironmentVariable("TMPDIR");
    if (!temp.isEmpty() && QDir::isAbsolutePath(temp))
        return QDir::cleanPath(temp);
    return QStringLiteral("/tmp");
}

int CNamedLock::Check(const QString& name, bool keep)
{
    if (m_fd >= 0)
        return -1;
    m_problem.clear();
    const QString folder = LockFolder(&m_problem);
    if (folder.isEmpty())
        return 1;
    return Lock(QDir(folder).filePath(LockFileName(name)), keep);
}

int CNamedLock::CheckFile(const QString& path, bool keep, const QString& fallback)
{
    if (m_fd >= 0)
        return -1;
    m_problem.clear();
    bool notRegular = false;
    const int result = Lock(path, keep, true, &notRegular);
    if (!notRegular || fallback.isEmpty())
        return result;
    const QString pathProblem = m_problem;
    m_problem.clear();
    const int fallbackResult = Lock(fallback, keep);
    if (!m_problem.isEmpty())
        m_problem = pathProblem + QLatin1Char('\n') + m_problem;
    return fallbackResult;
}

int CNamedLock::Lock(const QString& path, bool keep, bool followLink, bool* notRegular)
{
    // A link is followed only to a file that is there: created through a
    // link, the lock file would land wherever the link leads.
    struct stat status {};
    const bool link = ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
    const int flags = link && followLink ? O_RDWR : O_RDWR | O_CREAT | O_NOFOLLOW;
    // Only a regular file: a FIFO or a device put there is neither opened
    // for long nor taken for a lock.
    int fd = -1;
    qint64 size = 0;
    QString why;
    const ERegularFileOpen opened = OpenRegularFile(path, flags, &fd, &size, &why);
    if (opened != ERegularFileOpen::Opened) {
        if (notRegular)
            *notRegular = opened == ERegularFileOpen::NotRegular || link;
        m_problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
        return 1;
    }
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Anything but a lock held elsewhere means no lock can be had here.
        if (errno != EWOULDBLOCK)
            m_problem = PathProblem(path, errno);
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
