#include "platform/regularfileappend.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* error)
{
    int descriptor = -1;
    do {
        descriptor = ::open(QFile::encodeName(path).constData(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    // What was opened is what counts.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        *error = QCoreApplication::translate("QObject", "This is not a regular file");
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = qt_error_string(written < 0 ? errno : ENOSPC);
            ::close(descriptor);
            return false;
        }
        done += written;
    }
    ::close(descriptor);
    return true;
}
