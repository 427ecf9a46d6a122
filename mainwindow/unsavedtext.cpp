#include "mainwindow/unsavedtext.h"

#include "platform/appdatadir.h"
#include "platform/atomicfilewrite.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried for one time stamp. A session ends once, so even a script that
// ends many copies within one second stays far below this.
constexpr int kMaxNameAttempts = 100;

// Writes bytes into a new file stem[-N].txt in folder; its path, or an empty
// string with the reason in error.
QString WriteIntoFolder(const QString& folder, const QString& stem, const QByteArray& bytes, QString* error)
{
    const QDir dir(folder);
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QString name =
            stem + (attempt ? QStringLiteral("-%1").arg(attempt) : QString()) + QStringLiteral(".txt");
        const QString path = dir.filePath(name);
        switch (WriteNewFile(path, bytes, error)) {
        case ENewFileWrite::Written:
            return path;
        case ENewFileWrite::NameTaken:
            continue;
        case ENewFileWrite::Failed:
            return QString();
        }
    }
    *error = QStringLiteral("every name for %1 is taken").arg(dir.filePath(stem + QStringLiteral(".txt")));
    return QString();
}

// The folders unsaved text may go to, in the order they are tried: folder
// (when given by an absolute path), then the home folder.
QStringList CandidateFolders(const QDir& folder)
{
    QStringList folders;
    if (folder.isAbsolute())
        folders.append(folder.absolutePath());
    const QString home = HomeFolder();
    if (!home.isEmpty() && !folders.contains(home))
        folders.append(home);
    return folders;
}

} // namespace

QString WriteUnsavedText(const QDir& folder, const QString& text, const QDateTime& now, QString* error)
{
    const QString stem = QStringLiteral("Scribant-unsaved-") + now.toString(QStringLiteral("yyyyMMddhhmmss"));
    const QByteArray bytes = text.toUtf8();
    const QStringList folders = CandidateFolders(folder);
    QStringList reasons;
    for (const QString& tried : folders) {
        QString reason;
        const QString path = WriteIntoFolder(tried, stem, bytes, &reason);
        if (!path.isEmpty())
            return path;
        reasons.append(folders.size() > 1 ? QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(tried), reason)
                                          : reason);
    }
    *error = folders.isEmpty() ? QStringLiteral("no folder to write it to") : reasons.join(QStringLiteral("; "));
    return QString();
}

QString WhyFolderTakesNoFile(const QString& folder)
{
    if (folder.isEmpty())
        return qt_error_string(ENOENT);
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return qt_error_string(errno);
    if (!S_ISDIR(info.st_mode))
        return qt_error_string(ENOTDIR);
    // The effective rights, access lists and read-only mounts included;
    // root may write into a folder of mode 0500, and is told nothing.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return qt_error_string(errno);
    return QString();
}

QString UnsavedTextFolder(const QDir& folder)
{
    const QStringList folders = CandidateFolders(folder);
    for (const QString& candidate : folders) {
        if (WhyFolderTakesNoFile(candidate).isEmpty())
            return candidate;
    }
    return QString();
}
