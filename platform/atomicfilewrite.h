#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file in the same folder: the old
// file is replaced only when every byte reached the new one. The user's file
// is never opened for writing itself, so a write cut short (full disk, size
// limit) cannot truncate it.
//
// Links are followed as the system follows them, once, before anything else
// (a relative link from the folder it really lies in, even when that folder
// is reached through another link; a link whose target does not exist yet
// leads to where the system would create it): that one file is checked, gets
// the temporary file beside it, is replaced, and its folder is the one
// messages name. A link stays a link. Only a regular file (or nothing) is
// ever replaced: a folder, a device, a FIFO or a socket is refused before
// anything is written and again just before the new file takes its place. A
// replaced file keeps its permission bits; a new one gets 0666 less the
// umask. The temporary file's name is short, so a target whose name is as
// long as the system allows is saved over as well. When the folder takes no
// temporary file, nothing is written and error names the folder and the
// system's reason; on any failure error holds the reason, the temporary file
// is gone and the old file is byte for byte unchanged.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Removes from folder the temporary files of writes that the end of the
// process (a kill, a power cut) cut off; nothing else, and never a folder.
// Only for a folder in which no write is under way: the data folder while
// this copy alone uses it.
void RemoveLeftoverTemporaryFiles(const QString& folder);
