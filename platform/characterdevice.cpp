#include "platform/characterdevice.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenCharacterDevice(const QString& path, int accessMode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), accessMode | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Checked on the opened descriptor, so the node cannot be swapped in between.
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) {
        ::close(fd);
        errno = ENODEV;
        return -1;
    }
    return fd;
}
