/*
 * Checks the path with stat before the open and the descriptor with fstat after it, so only a
 * descriptor on a regular file is handed back. Every other outcome closes what was opened and sets
 * a translated reason.
 */
#include "platform/regularfileopen.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ERegularFileOpen OpenRegularFile(const QString& path, int flags, int* descriptor, qint64* size, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // A missing path passes this check, so O_CREAT can still make the file; a stat that fails for
    // any other reason is left for open() to report.
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        *error = NotRegularFileReason();
        return ERegularFileOpen::NotRegular;
    }
    // Without blocking: if a FIFO took the file's place since, open() returns at once.
    int opened = -1;
    // An open that a signal interrupts is tried again; any other failure keeps its errno for the
    // reason.
    do {
        opened = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (opened < 0 && errno == EINTR);
    if (opened < 0) {
        *error = qt_error_string(errno);
        return ERegularFileOpen::Failed;
    }
    // What was opened is what counts.
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(opened);
        *error = NotRegularFileReason();
        return ERegularFileOpen::NotRegular;
    }
    *descriptor = opened;
    *size = status.st_size;
    return ERegularFileOpen::Opened;
}

QString NotRegularFileReason()
{
    return QCoreApplication::translate("QObject", "This is not a regular file");
}
