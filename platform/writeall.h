#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes all of bytes to file, which must be open unbuffered (a buffered
// write that the disk cuts short only fails later, at a flush or close,
// often without a reason). A write that fits only in part returns its count
// without an error, so the rest is written again: that write fails with the
// system's reason (a full disk, a size limit). False with that first reason
// in error when not all bytes were written.
bool WriteAll(QFileDevice& file, const QByteArray& bytes, QString* error);
