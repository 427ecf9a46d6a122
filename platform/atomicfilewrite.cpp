#include "platform/atomicfilewrite.h"

#include "platform/writeall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

// Why the save was refused, naming the folder that took no temporary file.
QString FolderRefusedError(const QString& path, const QString& reason)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return QCoreApplication::translate("QObject",
                                       "No temporary file can be created in the folder \"%1\" (%2), "
                                       "so the file was left as it was")
        .arg(folder, reason);
}

QString NotRegularFileError()
{
    return QCoreApplication::translate("QObject",
                                       "This is not a regular file (it is a folder, a device or another "
                                       "special file), so nothing was written to it");
}

// False when path, after links, names something that is there and is not a
// regular file.
bool IsRegularOrMissing(const QString& path)
{
    struct stat status {};
    // stat() follows links: what counts is what a write would replace. A path
    // that cannot be looked at is left to the write, which then fails with
    // the system's own reason.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode);
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // The rename at the end replaces whatever the path (after links) names,
    // and as root that may be a device node: only a regular file, or nothing,
    // is ever replaced.
    if (!IsRegularOrMissing(path)) {
        *error = NotRegularFileError();
        return false;
    }
    QSaveFile file(path);
    // No direct-write fallback: writing into the user's file would truncate
    // it first, and a write cut short would leave only part of it.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that the disk cuts short is flushed
    // without an error, and commit() would then put a truncated file in
    // place of the old one. Written directly, the short count shows, and the
    // retry of the rest fails with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The target itself (a file that refuses writing) has its own reason;
        // any other failure comes from the temporary file.
        const QFileInfo target(path);
        const bool targetRefused = target.exists() && !target.isWritable();
        *error = targetRefused ? file.errorString() : FolderRefusedError(path, file.errorString());
        return false;
    }
    if (!WriteAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    // Looked at again just before the rename: the target may have been
    // replaced while the bytes were written.
    if (!IsRegularOrMissing(path)) {
        file.cancelWriting();
        *error = NotRegularFileError();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
