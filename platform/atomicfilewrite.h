#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file: the old file is replaced only
// when every byte reached the new one. On failure error holds the system's
// reason and the old file is untouched.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
