#include "platform/appdatadir.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The home folder the user database gives; empty when it has no entry for
// this user (or none with an absolute folder).
QString HomeFromUserDatabase()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry {};
    struct passwd* found = nullptr;
    int rc;
    while ((rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
           && buffer.size() < 1024 * 1024)
        buffer.resize(buffer.size() * 2);
    if (rc != 0 || !found || !found->pw_dir)
        return QString();
    const QString home = QFile::decodeName(found->pw_dir);
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why path, which was found not to be a folder, is not one: a link that
// leads nowhere (the typical link onto a drive that is not there) or to
// something else, or something else itself.
QString NotAFolderReason(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const QString target = QFile::symLinkTarget(path);
        struct stat reached {};
        if (::stat(name.constData(), &reached) != 0) {
            return QCoreApplication::translate("QObject", "\"%1\" is a link to \"%2\", which cannot be reached (%3)")
                .arg(Shown(path), Shown(target), qt_error_string(errno));
        }
        return QCoreApplication::translate("QObject", "\"%1\" is a link to \"%2\", which is not a folder")
            .arg(Shown(path), Shown(target));
    }
    return QCoreApplication::translate("QObject", "\"%1\" is not a folder").arg(Shown(path));
}

// Makes path a folder with all missing parents (0777 less the umask, as
// mkdir does), or finds it one; empty when it is a folder that can be
// entered, else why not. Nothing that stands in the way is changed, and a
// link that leads nowhere is never followed to make its target.
QString MakeFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    qsizetype end = 0;
    while (end >= 0) {
        end = clean.indexOf(QLatin1Char('/'), end + 1);
        const QString part = end < 0 ? clean : clean.left(end);
        const QByteArray name = QFile::encodeName(part);
        struct stat status {};
        if (::stat(name.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return NotAFolderReason(part);
            continue;
        }
        if (errno != ENOENT)
            return QStringLiteral("\"%1\": %2").arg(Shown(part), qt_error_string(errno));
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return QStringLiteral("\"%1\": %2").arg(Shown(part), qt_error_string(errno));
        // Made by someone else meanwhile, or a link that leads nowhere.
        if (::stat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return NotAFolderReason(part);
    }
    if (::access(QFile::encodeName(clean).constData(), X_OK) != 0)
        return QStringLiteral("\"%1\": %2").arg(Shown(clean), qt_error_string(errno));
    return QString();
}

} // namespace

QString HomeFolder()
{
    // A relative HOME would make the folder depend on where the program is
    // started from.
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    return HomeFromUserDatabase();
}

QString AppDataFolder()
{
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    const QString home = HomeFolder();
    if (home.isEmpty())
        return QString();
    return QDir(home).filePath(QStringLiteral(".config"));
}

QDir GetAppDataDir(const QString& subFolder, QString* problem)
{
    const QString appData = AppDataFolder();
    if (appData.isEmpty()) {
        if (problem) {
            *problem = QCoreApplication::translate("QObject",
                                                   "Neither XDG_CONFIG_HOME nor HOME is an absolute path, and the "
                                                   "user database names no home folder for this user");
        }
        return QDir(QString());
    }
    const QString path = QDir(appData).filePath(subFolder);
    const QString why = MakeFolder(path);
    if (problem)
        *problem = why;
    return QDir(path);
}
