/*
 * Opens the file for appending through OpenRegularFile, gives the descriptor to an unbuffered
 * QFile that closes it, and writes every byte through WriteAll.
 */
#include "platform/regularfileappend.h"

#include "platform/regularfileopen.h"
#include "platform/writeall.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* error)
{
    int descriptor = -1;
    qint64 size = 0;
    if (OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, &descriptor, &size, error) != ERegularFileOpen::Opened)
        return false;
    QFile file;
    // Unbuffered because WriteAll needs each write's own result. Once the open succeeds the QFile
    // owns the descriptor, so only a failed open closes it by hand.
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *error = file.errorString();
        return false;
    }
    return WriteAll(file, bytes, error);
}
