#include "platform/regularfileread.h"

#include "platform/regularfileopen.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Read in pieces, so that a file that grows while it is read is noticed
// before it has taken more than one piece beyond the limit.
constexpr qint64 kPieceBytes = 1024 * 1024;

QString TooLargeError(qint64 maxBytes)
{
    return QCoreApplication::translate("QObject", "The file is larger than %1")
        .arg(QLocale().formattedDataSize(maxBytes, 0));
}

} // namespace

ERegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error)
{
    bytes->clear();
    error->clear();
    int descriptor = -1;
    qint64 size = 0;
    switch (OpenRegularFile(path, O_RDONLY, &descriptor, &size, error)) {
    case ERegularFileOpen::NotRegular:
        return ERegularFileRead::Refused;
    case ERegularFileOpen::Failed:
        return ERegularFileRead::Failed;
    case ERegularFileOpen::Opened:
        break;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *error = file.errorString();
        return ERegularFileRead::Failed;
    }
    if (size > maxBytes) {
        *error = TooLargeError(maxBytes);
        return ERegularFileRead::Refused;
    }

    QByteArray data;
    data.reserve(qsizetype(size + kPieceBytes));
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
