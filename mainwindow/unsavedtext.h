#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>

// Keeps text that would otherwise be lost when the program is ended without
// a question (a logout, a shutdown, a closed terminal): writes it as UTF-8
// into a new file "Scribant-unsaved-<yyyyMMddhhmmss>.txt" in folder, with
// "-1", "-2"... added when that name is taken. When folder takes no such file
// (a settings folder that could not be made, a drive gone, a full disk), the
// file goes into the user's home folder instead (HomeFolder()); a folder
// given by a relative path is none and is passed over, so nothing lands in
// the current folder. It never writes over an existing file, the user's own
// text file included. The file and its folder's entry are on the disk
// (fsync) before it returns, so a power cut right after the end of a session
// does not lose them. Returns the path written, or an empty string with the
// reason in error: for each folder tried, its path and the system's reason
// (e.g. "No space left on device"); a file begun is removed again.
QString WriteUnsavedText(const QDir& folder, const QString& text, const QDateTime& now, QString* error);

// Why folder takes no new file as the system says it ("Permission denied",
// "Read-only file system", "No such file or directory", "Not a directory"),
// judged with this process's own rights; empty when it takes one.
QString WhyFolderTakesNoFile(const QString& folder);

// Where WriteUnsavedText would keep text now: folder when it takes a new
// file, else the home folder when that does; empty when neither does, so
// that the text cannot be kept. What the user is told names this place.
QString UnsavedTextFolder(const QDir& folder);
