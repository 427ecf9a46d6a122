#pragma once

#include <QString>

// How an open of a file from outside ended.
enum class ERegularFileOpen {
    Opened,     // the descriptor is open on a regular file
    NotRegular, // the path, or what the open reached, is not a regular file
    Failed,     // the system refused the open
};

// Opens path with the open() flags given (a link to a regular file is
// followed) and never waits: a FIFO would block an open without O_NONBLOCK.
// What the path names is looked at before the open (a socket cannot be
// opened at all) and what was opened after it, so nothing but a regular file
// is ever kept open. A file that O_CREAT makes gets mode 0600. On Opened,
// *descriptor (to be closed by the caller) and its *size are set; otherwise
// error holds a translated reason.
ERegularFileOpen OpenRegularFile(const QString& path, int flags, int* descriptor, qint64* size, QString* error);

// The reason given for a path that is not a regular file.
QString NotRegularFileReason();
