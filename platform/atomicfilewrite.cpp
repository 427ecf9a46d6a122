#include "platform/atomicfilewrite.h"

#include "platform/writeall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The temporary file's name: this prefix and 16 hexadecimal digits, a name
// no user would give a file, so that the clean-up after a kill can tell it
// from the user's own ".scribant-notes". Short enough to fit beside a target
// whose name is as long as the system allows.
constexpr char kTemporaryPrefix[] = ".scribant-unfinished-";
constexpr int kTemporaryDigits = 16;

// The system's own bound on the links one lookup follows (MAXSYMLINKS).
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTemporaryNameAttempts = 100;

// The access list of a file, as the system keeps it among the attributes,
// and the parts of its binary form read here (see acl(5)).
constexpr char kAccessListAttribute[] = "system.posix_acl_access";
constexpr int kAccessListHeaderBytes = 4;
constexpr int kAccessListEntryBytes = 8;
constexpr uint kAccessListGroupObject = 0x04;
constexpr uint kAccessListMask = 0x10;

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

QString ProtectedLinkError(const QByteArray& link)
{
    return QCoreApplication::translate("QObject",
                                       "The link \"%1\" belongs to another user and lies in a folder that "
                                       "anybody may write to, so it is not followed and nothing was written")
        .arg(QDir::toNativeSeparators(QFile::decodeName(link)));
}

// What the user is told of a saved file that now belongs to them: the log
// has the details, this says what it means for the file's other readers.
QString OwnerNotKeptNotice(const QByteArray& path, bool groupKept)
{
    const QString file = QDir::toNativeSeparators(QFile::decodeName(path));
    return groupKept ? QCoreApplication::translate("QObject",
                                                   "The file \"%1\" now belongs to you: its owner could not be "
                                                   "kept. Its group and the users and groups its access list "
                                                   "names keep their rights.")
                           .arg(file)
                     : QCoreApplication::translate("QObject",
                                                   "The file \"%1\" now belongs to you and your group: its owner "
                                                   "and group could not be kept, so its former group has no rights "
                                                   "to it any more. The users and groups its access list names "
                                                   "keep theirs.")
                           .arg(file);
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

// The text of the link at path; false with errno set (ENAMETOOLONG for a
// text longer than a path may be).
bool LinkText(const QByteArray& path, QByteArray* text)
{
    text->resize(PATH_MAX);
    const ssize_t length = ::readlink(path.constData(), text->data(), text->size());
    if (length < 0)
        return false;
    if (length >= text->size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    text->truncate(length);
    return true;
}

// Whether reaching the absolute path crosses a link that the system's
// protected-links rule (fs.protected_symlinks) keeps a program from
// following: one in a sticky folder that anybody may write to (/tmp), which
// belongs neither to this user nor to the folder's owner. Anyone there could
// have planted it to aim a save at a file of this user's. realpath() reads
// links rather than following them, so the rule is applied here, link by
// link, as the system would meet them. link names the first such link.
bool CrossesProtectedLink(const QByteArray& path, QByteArray* link)
{
    QByteArray reached = "/";
    QList<QByteArray> rest = path.split('/');
    int hops = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            reached = FolderOf(reached);
            continue;
        }
        const QByteArray next = Joined(reached, part);
        struct stat status {};
        if (::lstat(next.constData(), &status) != 0)
            return false; // nothing there: no link further on to follow
        if (!S_ISLNK(status.st_mode)) {
            reached = next;
            continue;
        }
        struct stat folder {};
        if (::stat(reached.constData(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH)
            && status.st_uid != ::geteuid() && status.st_uid != folder.st_uid) {
            *link = next;
            return true;
        }
        QByteArray text;
        if (++hops > kMaxLinkHops || !LinkText(next, &text))
            return false; // left to the resolution, which names the reason
        if (text.startsWith('/'))
            reached = "/";
        rest = text.split('/') + rest;
    }
    return false;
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
    QByteArray protectedLink;
    if (CrossesProtectedLink(current, &protectedLink)) {
        *error = ProtectedLinkError(protectedLink);
        return false;
    }
    // What the system cannot follow (more links in a row than it takes) is
    // not followed here either: the file saved could not be opened by its
    // name afterwards.
    struct stat reached {};
    if (::stat(current.constData(), &reached) != 0 && errno == ELOOP) {
        *error = qt_error_string(ELOOP);
        return false;
    }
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
                QByteArray text;
                if (!LinkText(current, &text)) {
                    *error = qt_error_string(errno);
                    return false;
                }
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
        const quint64 number = QRandomGenerator::global()->generate64();
        *name = kTemporaryPrefix + QByteArray::number(number, 16).rightJustified(kTemporaryDigits, '0');
        const int file = ::openat(folder, name->constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// Writes all bytes to the open file, unbuffered: a write that the disk cuts
// short shows at once with its reason (see WriteAll), none is left for a flush.
bool WriteBytes(int file, const QByteArray& bytes, QString* error)
{
    QFile device;
    if (!device.open(file, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *error = device.errorString();
        return false;
    }
    return WriteAll(device, bytes, error);
}

bool SyncFile(int file, QString* error)
{
    if (::fsync(file) == 0)
        return true;
    *error = qt_error_string(errno);
    return false;
}

// Puts the names in the folder name (relative to the folder at, as openat
// takes them) on the disk, so that a file just made or renamed there is
// still found after a power cut. The file is written by then, so a folder
// that cannot be synced is only logged.
void SyncFolder(int at, const char* name, const QByteArray& shownPath)
{
    const int opened = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0 || ::fsync(opened) != 0) {
        qWarning("The folder \"%s\" was not put on the disk: %s", shownPath.constData(),
                 qUtf8Printable(qt_error_string(errno)));
    }
    if (opened >= 0)
        ::close(opened);
}

// The names of the attributes of the file at path (a link is not followed);
// false with errno set when they cannot be listed. A file system without
// attributes lists none.
bool AttributeNames(const QByteArray& path, QList<QByteArray>* names)
{
    QByteArray list;
    ssize_t size;
    for (;;) {
        size = ::llistxattr(path.constData(), nullptr, 0);
        if (size <= 0)
            break;
        list.resize(size);
        size = ::llistxattr(path.constData(), list.data(), size_t(list.size()));
        // ERANGE: an attribute was added meanwhile.
        if (size >= 0 || errno != ERANGE)
            break;
    }
    if (size < 0)
        return errno == ENOTSUP;
    list.truncate(size);
    for (const QByteArray& name : list.split('\0')) {
        if (!name.isEmpty())
            names->append(name);
    }
    return true;
}

// The value of the attribute name of the file at path; false with errno set.
bool AttributeValue(const QByteArray& path, const QByteArray& name, QByteArray* value)
{
    for (;;) {
        ssize_t size = ::lgetxattr(path.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value->resize(size);
        size = ::lgetxattr(path.constData(), name.constData(), value->data(), size_t(value->size()));
        if (size >= 0) {
            value->truncate(size);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// The access list with its owning group's entry emptied, for a file whose
// group could not be kept: the named users and groups keep what they had.
// Its mask, which the group's bits of the mode set, stays as it was; mask is
// set to it (0 when the list has none, as in a list of the three base
// entries alone, whose group entry the group's bits are).
QByteArray WithoutOwningGroupRights(QByteArray accessList, mode_t* mask)
{
    *mask = 0;
    for (qsizetype at = kAccessListHeaderBytes; at + kAccessListEntryBytes <= accessList.size();
         at += kAccessListEntryBytes) {
        auto* entry = reinterpret_cast<uchar*>(accessList.data() + at);
        const uint tag = uint(entry[0]) | (uint(entry[1]) << 8);
        if (tag == kAccessListGroupObject) {
            entry[2] = 0;
            entry[3] = 0;
        } else if (tag == kAccessListMask) {
            *mask = mode_t((uint(entry[2]) & 07) << 3);
        }
    }
    return accessList;
}

// The permission bits the owning group of a file has under its access list:
// its group entry, limited by the mask. The group's bits of st_mode are the
// mask alone, which would give the group what only a named user or group had.
mode_t GroupBitsUnderAccessList(const QByteArray& accessList, mode_t groupBits)
{
    uint groupEntry = 07;
    uint mask = 07;
    for (qsizetype at = kAccessListHeaderBytes; at + kAccessListEntryBytes <= accessList.size();
         at += kAccessListEntryBytes) {
        const auto* entry = reinterpret_cast<const uchar*>(accessList.constData() + at);
        const uint tag = uint(entry[0]) | (uint(entry[1]) << 8);
        const uint permissions = (uint(entry[2]) | (uint(entry[3]) << 8)) & 07;
        if (tag == kAccessListGroupObject)
            groupEntry = permissions;
        else if (tag == kAccessListMask)
            mask = permissions;
    }
    return groupBits & mode_t((groupEntry & mask) << 3);
}

// The rights of the file that a save replaces, read before it is replaced.
struct SRights
{
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    // The bits (4, 2, 1) this process had on the old file: as the new owner,
    // where the old owner cannot be kept, it gets no more than that.
    mode_t ownAccess = 0;
    // Every attribute, the access list among them.
    QList<QPair<QByteArray, QByteArray>> attributes;
    // Why the attributes could not be listed; empty when they were.
    QString attributesProblem;
};

SRights ReadRights(int folder, const QByteArray& name, const QByteArray& path, const struct stat& old)
{
    SRights rights;
    rights.mode = old.st_mode & 0777;
    rights.owner = old.st_uid;
    rights.group = old.st_gid;
    const std::pair<mode_t, int> accesses[] = {{4, R_OK}, {2, W_OK}, {1, X_OK}};
    for (const auto& [bit, access] : accesses) {
        if (::faccessat(folder, name.constData(), access, AT_EACCESS) == 0)
            rights.ownAccess |= bit;
    }
    QList<QByteArray> names;
    if (!AttributeNames(path, &names)) {
        rights.attributesProblem = qt_error_string(errno);
        return rights;
    }
    for (const QByteArray& attribute : names) {
        QByteArray value;
        if (AttributeValue(path, attribute, &value)) {
            rights.attributes.append({attribute, value});
        } else {
            qWarning("\"%s\": the attribute %s could not be read, so the saved file is without it: %s",
                     path.constData(), attribute.constData(), qUtf8Printable(qt_error_string(errno)));
        }
    }
    return rights;
}

// Gives the new file the old one's rights as far as this process may: owner
// and group, every attribute (the access list among them) and the permission
// bits. What cannot be kept is logged, and never gives anyone more rights
// than the old file did: a group not kept gets no group bits, an owner not
// kept (this process instead) no more than this process had, and without
// the access list the group gets what the list gave it. False (error set)
// only when the permission bits cannot be set. notice, where given, tells
// the user that the file now belongs to them, when it does.
bool KeepRights(int file, const SRights& rights, const QByteArray& path, QString* error, QString* notice)
{
    struct stat made {};
    if (::fstat(file, &made) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    mode_t mode = rights.mode;
    bool ownerKept = made.st_uid == rights.owner;
    bool groupKept = made.st_gid == rights.group;
    if (!ownerKept || !groupKept) {
        if (::fchown(file, rights.owner, rights.group) == 0) {
            ownerKept = groupKept = true;
        } else {
            const QString reason = qt_error_string(errno);
            // A member of the group may still give the file that group.
            if (!groupKept && ::fchown(file, uid_t(-1), rights.group) == 0)
                groupKept = true;
            if (!ownerKept) {
                qWarning("\"%s\": the owner (user %u) could not be kept, so the saved file belongs to this user, "
                         "with no more rights than this user had: %s",
                         path.constData(), unsigned(rights.owner), qUtf8Printable(reason));
                mode &= mode_t(~0700) | (rights.ownAccess << 6);
                if (notice)
                    *notice = OwnerNotKeptNotice(path, groupKept);
            }
            if (!groupKept) {
                qWarning("\"%s\": the group (%u) could not be kept, so the saved file's group gets no rights: %s",
                         path.constData(), unsigned(rights.group), qUtf8Printable(reason));
                mode &= mode_t(~0070);
            }
        }
    }
    bool hadAccessList = false;
    for (auto [name, value] : rights.attributes) {
        const bool accessList = name == kAccessListAttribute;
        hadAccessList = hadAccessList || accessList;
        // The group's bits of a file with an access list are its mask, which
        // also limits the named users and groups: only the owning group's
        // own entry loses its rights, the mask stays.
        if (accessList && !groupKept) {
            mode_t mask = 0;
            value = WithoutOwningGroupRights(value, &mask);
            mode |= mask;
        }
        if (::fsetxattr(file, name.constData(), value.constData(), size_t(value.size()), 0) == 0)
            continue;
        qWarning("\"%s\": the attribute %s could not be kept: %s", path.constData(), name.constData(),
                 qUtf8Printable(qt_error_string(errno)));
        if (accessList)
            mode = (mode & mode_t(~0070)) | GroupBitsUnderAccessList(value, mode & 0070);
    }
    if (!rights.attributesProblem.isEmpty()) {
        qWarning("\"%s\": its attributes could not be read, so the saved file is without them and its group gets "
                 "no rights: %s",
                 path.constData(), qUtf8Printable(rights.attributesProblem));
        // The group's bits may be the mask of an access list not seen.
        mode &= mode_t(~0070);
    }
    // An access list that the new file took over from its folder's default
    // one would give named users rights that the old file never gave.
    if (!hadAccessList && ::fremovexattr(file, kAccessListAttribute) != 0 && errno != ENODATA
        && errno != ENOTSUP) {
        qWarning("\"%s\": the access list taken over from the folder could not be taken away, so the saved file's "
                 "group gets no rights: %s",
                 path.constData(), qUtf8Printable(qt_error_string(errno)));
        mode &= mode_t(~0070);
    }
    // After the access list: on a file with one, the group's bits set its
    // mask, which so becomes the old file's mask again.
    if (::fchmod(file, mode) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
}

// The rights of the regular file at path (after links), as a copy of it is to
// get them; false (error set) when they cannot be read.
bool RightsOf(const QString& path, SRights* rights, QString* error)
{
    QByteArray real;
    struct stat status {};
    if (!SystemPath(QFile::encodeName(path), &real) || ::stat(real.constData(), &status) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        *error = NotRegularFileError();
        return false;
    }
    const int folder = ::open(FolderOf(real).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    *rights = ReadRights(folder, NameOf(real), real, status);
    ::close(folder);
    return true;
}

// Whether name is that of a temporary file of WriteFileAtomically.
bool IsLeftoverTemporaryFileName(const QString& name)
{
    const QString prefix = QLatin1String(kTemporaryPrefix);
    if (!name.startsWith(prefix) || name.size() != prefix.size() + kTemporaryDigits)
        return false;
    const QStringView digits = QStringView(name).mid(prefix.size());
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error, QString* notice)
{
    STarget target;
    if (!ResolveTarget(path, &target, error))
        return false;
    const int folder = target.folder;
    const QByteArray resolved = Joined(target.folderPath, target.name);

    // The rename at the end replaces whatever the name (after links) is, and
    // as root that may be a device node: only a regular file, or nothing, is
    // ever replaced.
    struct stat old {};
    if (!IsRegularOrMissing(folder, target.name, &old)) {
        ::close(folder);
        *error = NotRegularFileError();
        return false;
    }
    const bool replaces = S_ISREG(old.st_mode);
    // A file the user may not write is not replaced behind its back.
    if (replaces && ::faccessat(folder, target.name.constData(), W_OK, AT_EACCESS) != 0) {
        *error = qt_error_string(errno);
        ::close(folder);
        return false;
    }
    const SRights rights = replaces ? ReadRights(folder, target.name, resolved, old) : SRights();
    QByteArray temporaryName;
    // Only this user may read the copy of an existing file until it has the
    // old file's rights; a new file gets what its making gives it (0666 less
    // the umask, or the folder's default access list).
    const int file = CreateTemporaryFile(folder, replaces ? 0600 : 0666, &temporaryName);
    if (file < 0) {
        *error = FolderRefusedError(target.folderPath, qt_error_string(errno));
        ::close(folder);
        return false;
    }
    bool done = WriteBytes(file, bytes, error) && (!replaces || KeepRights(file, rights, resolved, error, notice))
                && SyncFile(file, error);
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
    if (done)
        SyncFolder(folder, ".", target.folderPath);
    else
        ::unlinkat(folder, temporaryName.constData(), 0);
    ::close(folder);
    return done;
}

ENewFileWrite WriteNewFile(const QString& path, const QByteArray& bytes, QString* error, const QString& rightsFrom)
{
    SRights rights;
    const bool copiesRights = !rightsFrom.isEmpty();
    if (copiesRights && !RightsOf(rightsFrom, &rights, error))
        return ENewFileWrite::Failed;
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL: the name is taken atomically, so nothing that is there, a link
    // included, is ever opened for writing. A copy is for this user alone
    // until it has its original's rights.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                            copiesRights ? 0600 : 0666);
    if (file < 0) {
        if (errno == EEXIST)
            return ENewFileWrite::NameTaken;
        *error = qt_error_string(errno);
        return ENewFileWrite::Failed;
    }
    bool done = WriteBytes(file, bytes, error) && (!copiesRights || KeepRights(file, rights, name, error, nullptr))
                && SyncFile(file, error);
    if (::close(file) != 0 && done) {
        *error = qt_error_string(errno);
        done = false;
    }
    if (!done) {
        // By name: the file is ours, made by the open above, whatever its close said.
        ::unlink(name.constData());
        return ENewFileWrite::Failed;
    }
    const QByteArray folderName = FolderOf(name);
    SyncFolder(AT_FDCWD, folderName.constData(), folderName);
    return ENewFileWrite::Written;
}

void RemoveLeftoverTemporaryFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QLatin1String(kTemporaryPrefix) + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString& name : names) {
        if (!IsLeftoverTemporaryFileName(name))
            continue;
        // A save only ever leaves a regular file: a link of that name is not its.
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(path.constData());
    }
}
