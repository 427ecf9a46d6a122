#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file in the same folder: the old
// file is replaced only when every byte reached the new one. The user's file
// is never opened for writing itself, so a write cut short (full disk, size
// limit) cannot truncate it. A link is written through, but only a regular
// file (or nothing) is ever replaced: a path that, after links, names a
// folder, a device, a FIFO or a socket is refused before anything is written
// and again just before the new file takes its place. When the folder takes
// no temporary file, nothing is written and error names the folder and the
// system's reason; on any failure error holds the reason and the old file is
// byte for byte unchanged.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
