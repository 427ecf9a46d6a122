#pragma once

#include <QByteArray>
#include <QString>

// Appends bytes to the regular file at path (a link to one is written
// through), creating it when it is missing. The open never waits: a FIFO
// without a reader fails at once, and whatever was opened is refused unless
// it is a regular file, so nothing is ever written into a FIFO, a device or
// a socket. On failure error holds the reason.
bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* error);
