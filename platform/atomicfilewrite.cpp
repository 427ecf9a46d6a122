#include "platform/atomicfilewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // No direct-write fallback: writing into the user's file would truncate
    // it first, and a write cut short would leave only part of it.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that the disk cuts short is flushed
    // without an error, and commit() would then put a truncated file in
    // place of the old one. Written directly, the short count shows, and the
    // retry of the rest fails with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The target itself (a folder, a file that refuses writing) has its
        // own reason; any other failure comes from the temporary file.
        const QFileInfo target(path);
        const bool targetRefused = target.isDir() || (target.exists() && !target.isWritable());
        *error = targetRefused ? file.errorString() : FolderRefusedError(path, file.errorString());
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
