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
// leads to where the system would create it), and no further than the system
// does (more than 40 links in a row are refused): that one file is checked,
// gets the temporary file beside it, is replaced, and its folder is the one
// messages name. A link stays a link. Only a regular file (or nothing) is
// ever replaced: a folder, a device, a FIFO or a socket is refused before
// anything is written and again just before the new file takes its place.
//
// A replaced file keeps its rights: its permission bits, its attributes (its
// access list among them), and its owner and group where this process may set
// them. What cannot be kept is logged, and no one gets more rights than the
// old file gave (a group that cannot be kept gets no rights, for instance). A
// new file gets 0666 less the umask, or what the folder's default access
// list gives. The temporary file's name is short, so a target whose name is
// as long as the system allows is saved over as well. The new file and the
// folder's entry for it are on the disk (fsync) before this returns. When the
// folder takes no temporary file, nothing is written and error names the
// folder and the system's reason; on any failure error holds the reason, the
// temporary file is gone and the old file is byte for byte unchanged.
//
// A file whose group cannot be kept loses only its owning group's rights:
// the named users and groups of its access list keep theirs. When the file
// could not keep its owner and so now belongs to this user, notice (where
// given) says so in words for the user; otherwise it is left as it was.
//
// A link in a sticky folder that anybody may write to (/tmp) is followed
// only when it belongs to this user or to the folder's owner, the rule the
// system applies to programs that open such a link (fs.protected_symlinks);
// another is refused, and error names it.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error, QString* notice = nullptr);

enum class ENewFileWrite {
    Written,   // the file is made, holds bytes and is on the disk
    NameTaken, // something has that name already: nothing was written
    Failed,    // error says why; nothing is left
};

// Makes path as a new file (0666 less the umask), never over anything that
// has its name (a link included), writes bytes into it and puts the file and
// the folder's entry for it on the disk (fsync) before it returns, as
// WriteFileAtomically does. A file begun is removed again on failure.
// With rightsFrom, the path of a regular file, the new file is a copy of
// that one and gets its rights, as a file saved over keeps them (permission
// bits, access list and other attributes, never more than it gave), not what
// the folder's default access list would give.
ENewFileWrite WriteNewFile(const QString& path, const QByteArray& bytes, QString* error,
                           const QString& rightsFrom = QString());

// Removes from folder the temporary files of writes that the end of the
// process (a kill, a power cut) cut off: regular files named as its
// temporary files are, ".scribant-unfinished-" and 16 hexadecimal digits (a
// name no user gives a file), nothing else. Only for a folder in which no
// write is under way: the data folder while this copy alone uses it. The
// shorter names of earlier versions (".scribant-" and up to 7 letters or
// digits) are left alone: ".scribant-notes" could as well be the user's.
void RemoveLeftoverTemporaryFiles(const QString& folder);
