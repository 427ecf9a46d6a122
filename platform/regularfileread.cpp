#include "platform/regularfileread.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read in pieces, so that a file that grows while it is read is noticed
// before it has taken more than one piece beyond the limit.
constexpr qint64 kPieceBytes = 1024 * 1024;

QString NotRegularError()
{
    return QCoreApplication::translate("QObject", "This is not a regular file");
}

QString TooLargeError(qint64 maxBytes)
{
    return QCoreApplication::translate("QObject", "The file is larger than %1")
        .arg(QLocale().formattedDataSize(maxBytes, 0));
}

bool IsRegular(const struct stat& status)
{
    return S_ISREG(status.st_mode);
}

} // namespace

ERegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error)
{
    bytes->clear();
    error->clear();
    const QByteArray name = QFile::encodeName(path);
    // A socket cannot be opened at all, so the kind is looked at first.
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !IsRegular(status)) {
        *error = NotRegularError();
        return ERegularFileRead::Refused;
    }
    // Without blocking: if a FIFO took the file's place since, open() returns at once.
    int descriptor = -1;
    do {
        descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        *error = qt_error_string(errno);
        return ERegularFileRead::Failed;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *error = file.errorString();
        return ERegularFileRead::Failed;
    }
    // What was opened is what counts.
    if (::fstat(descriptor, &status) != 0 || !IsRegular(status)) {
        *error = NotRegularError();
        return ERegularFileRead::Refused;
    }
    if (status.st_size > maxBytes) {
        *error = TooLargeError(maxBytes);
        return ERegularFileRead::Refused;
    }

    QByteArray data;
    data.reserve(qsizetype(status.st_size + kPieceBytes));
    for (;;) {
        // One byte more than allowed is asked for, so that a file that grew past the limit shows.
        const qsizetype piece = qsizetype(qMin(kPieceBytes, maxBytes + 1 - data.size()));
        const qsizetype before = data.size();
        data.resize(before + piece);
        const qint64 got = file.read(data.data() + before, piece);
        if (got < 0) {
            *error = file.errorString();
            return ERegularFileRead::Failed;
        }
        data.resize(before + qsizetype(got));
        if (data.size() > maxBytes) {
            *error = TooLargeError(maxBytes);
            return ERegularFileRead::Refused;
        }
        if (got == 0)
            break;
    }
    *bytes = std::move(data);
    return ERegularFileRead::Read;
}
