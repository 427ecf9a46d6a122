#pragma once

#include <QByteArray>
#include <QString>

// How a read of a file from outside ended.
enum class ERegularFileRead {
    Read,    // bytes hold the whole file
    Refused, // not a regular file, or larger than allowed: nothing was read
    Failed,  // the file could not be opened or read
};

// Reads the whole file at path when it is a regular file (or a link to one)
// of at most maxBytes bytes. A FIFO would block the window in open() and a
// device such as /dev/zero would never end, so anything else is refused
// before a byte is read, and so is a file above maxBytes: its size is checked
// before reading, and a file that grows while it is read is refused once it
// passes the limit. Raw bytes, without line-end translation. On Refused and
// Failed, bytes is empty and error holds a translated reason for the user.
ERegularFileRead ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error);
