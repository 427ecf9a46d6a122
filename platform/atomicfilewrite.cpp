#include "platform/atomicfilewrite.h"

#include "platform/writeall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary file's name: this prefix and a number in base 36.
constexpr char kTemporaryPrefix[] = ".scribant-";
constexpr int kMaxTemporaryDigits = 7; // 2^32 in base 36

// The system's own bound on the links one lookup follows (MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTemporaryNameAttempts = 100;

// Why the save was refused, naming the folder that took no temporary file.
QString FolderRefusedError(const QByteArray& folder, const QString& reason)
{
    return QCoreApplication::translate("QObject",
                                       "No temporary file can be created in the folder \"%1\" (%2), "
                                       "so the file was left as it was")
        .arg(QDir::toNativeSeparators(QFile::decodeName(folder)), reason);
}

QString NotRegularFileError()
{
    return QCoreApplication::translate("QObject",
                                       "This is not a regular file (it is a folder, a device or another "
                                       "special file), so nothing was written to it");
}

// Splits at the last "/" by string only: a ".." in the folder part is left
// to the system, which resolves it after the links before it.
QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// realpath(): the path as the system reaches it, with every link followed.
// False (errno set) when some part of it is not there.
bool SystemPath(const QByteArray& path, QByteArray* resolved)
{
    char* real = ::realpath(path.constData(), nullptr);
    if (!real)
        return false;
    *resolved = real;
    std::free(real);
    return true;
}

// A folder that cannot be reached, named by the deepest part of it that the
// system can resolve and the rest as given.
QByteArray ResolvedAsFarAsPossible(const QByteArray& folder)
{
    QByteArray rest;
    QByteArray part = folder;
    while (part != "/") {
        QByteArray real;
        if (SystemPath(part, &real))
            return rest.isEmpty() ? real : Joined(real, rest);
        rest = rest.isEmpty() ? NameOf(part) : NameOf(part) + '/' + rest;
        part = FolderOf(part);
    }
    return '/' + rest;
}

// The file a write to path reaches, found as the system finds it.
struct STarget
{
    int folder = -1;       // the resolved folder, open as O_PATH; closed by the owner
    QByteArray folderPath; // the same folder by name, for messages
    QByteArray name;       // the file's name in that folder
};

// Follows path as the system does: an existing path by realpath(); a link
// whose target is not there yet (which realpath() cannot follow) by its
// text, taken relative to the folder holding the link; a missing file by
// its folder. Resolving by string instead would treat "a/link/../b" as
// "a/b" and so reach another file than the system would.
bool ResolveTarget(const QString& path, STarget* target, QString* error)
{
    QByteArray current = QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + '/' + path);
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        const QByteArray name = NameOf(current);
        // A name that ends in "/", "." or ".." names a folder.
        if (name.isEmpty() || name == "." || name == "..") {
            *error = NotRegularFileError();
            return false;
        }
        QByteArray real;
        QByteArray folder;
        if (SystemPath(current, &real)) {
            folder = FolderOf(real);
            target->name = NameOf(real);
        } else {
            struct stat status {};
            if (::lstat(current.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
                QByteArray text(PATH_MAX, Qt::Uninitialized);
                const ssize_t length = ::readlink(current.constData(), text.data(), text.size());
                if (length < 0 || length >= text.size()) {
                    *error = qt_error_string(length < 0 ? errno : ENAMETOOLONG);
                    return false;
                }
                text.truncate(length);
                current = text.startsWith('/') ? text : Joined(FolderOf(current), text);
                continue;
            }
            folder = FolderOf(current);
            target->name = name;
        }
        // A link to "/" leaves no name in a folder.
        if (target->name.isEmpty()) {
            *error = NotRegularFileError();
            return false;
        }
        // O_PATH: the temporary file, the checks and the rename all work in
        // this one folder, even if a name on the way to it changes meanwhile.
        target->folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (target->folder < 0 || !SystemPath(folder, &target->folderPath)) {
            const int reason = errno;
            if (target->folder >= 0)
                ::close(target->folder);
            target->folder = -1;
            *error = FolderRefusedError(ResolvedAsFarAsPossible(folder), qt_error_string(reason));
            return false;
        }
        return true;
    }
    *error = qt_error_string(ELOOP);
    return false;
}

// False when the name in folder, after links, is there and is not a regular
// file. A name that cannot be looked at is left to the write, which then
// fails with the system's own reason.
bool IsRegularOrMissing(int folder, const QByteArray& name, struct stat* status)
{
    if (::fstatat(folder, name.constData(), status, 0) != 0) {
        status->st_mode = 0;
        return true;
    }
    return S_ISREG(status->st_mode);
}

// Makes a new file of a fixed short name in folder, so that it fits beside
// a target whose name is as long as the system allows. -1 with errno set
// when the folder takes none.
int CreateTemporaryFile(int folder, mode_t mode, QByteArray* name)
{
    for (int attempt = 0; attempt < kMaxTemporaryNameAttempts; ++attempt) {
        *name = kTemporaryPrefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int file = ::openat(folder, name->constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// Writes all bytes to the open temporary file and puts it on the disk.
bool FillTemporaryFile(int file, const QByteArray& bytes, const struct stat& old, QString* error)
{
    // An existing file keeps its permission bits; a new one has those the
    // open gave it (0666 without the umask).
    if (S_ISREG(old.st_mode) && ::fchmod(file, old.st_mode & 0777) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    QFile device;
    // Unbuffered: a write that the disk cuts short shows at once with its
    // reason (see WriteAll), none is left for a flush.
    if (!device.open(file, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *error = device.errorString();
        return false;
    }
    if (!WriteAll(device, bytes, error))
        return false;
    if (::fsync(file) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    STarget target;
    if (!ResolveTarget(path, &target, error))
        return false;
    const int folder = target.folder;

    // The rename at the end replaces whatever the name (after links) is, and
    // as root that may be a device node: only a regular file, or nothing, is
    // ever replaced.
    struct stat old {};
    if (!IsRegularOrMissing(folder, target.name, &old)) {
        ::close(folder);
        *error = NotRegularFileError();
        return false;
    }
    // A file the user may not write is not replaced behind its back.
    if (S_ISREG(old.st_mode) && ::faccessat(folder, target.name.constData(), W_OK, AT_EACCESS) != 0) {
        *error = qt_error_string(errno);
        ::close(folder);
        return false;
    }
    QByteArray temporaryName;
    // Only the owner may read the temporary copy of an existing file until it
    // has the old file's permission bits.
    const int file = CreateTemporaryFile(folder, S_ISREG(old.st_mode) ? 0600 : 0666, &temporaryName);
    if (file < 0) {
        *error = FolderRefusedError(target.folderPath, qt_error_string(errno));
        ::close(folder);
        return false;
    }
    bool done = FillTemporaryFile(file, bytes, old, error);
    if (::close(file) != 0 && done) {
        *error = qt_error_string(errno);
        done = false;
    }
    // Looked at again just before the rename: the target may have been
    // replaced while the bytes were written.
    struct stat now {};
    if (done && !IsRegularOrMissing(folder, target.name, &now)) {
        *error = NotRegularFileError();
        done = false;
    }
    if (done && ::renameat(folder, temporaryName.constData(), folder, target.name.constData()) != 0) {
        *error = qt_error_string(errno);
        done = false;
    }
    if (!done)
        ::unlinkat(folder, temporaryName.constData(), 0);
    ::close(folder);
    return done;
}

void RemoveLeftoverTemporaryFiles(const QString& folder)
{
    const QDir dir(folder);
    const QString prefix = QLatin1String(kTemporaryPrefix);
    const QStringList names =
        dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString& name : names) {
        const QStringView digits = QStringView(name).mid(prefix.size());
        const bool ours = !digits.isEmpty() && digits.size() <= kMaxTemporaryDigits
                          && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                 return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
                             });
        // unlink() takes a link itself away, never what it names.
        if (ours)
            ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}
