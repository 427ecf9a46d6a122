#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file in the same folder: the old
// file is replaced only when every byte reached the new one. The user's file
// is never opened for writing itself, so a write cut short (full disk, size
// limit) cannot truncate it. When the folder takes no temporary file, nothing
// is written and error names the folder and the system's reason; on any
// failure error holds the reason and the old file is byte for byte unchanged.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
