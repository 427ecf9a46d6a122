#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>

// Keeps text that would otherwise be lost when the program is ended without
// a question (a logout, a shutdown, a closed terminal): writes it as UTF-8
// into a new file "Scribant-unsaved-<yyyyMMddhhmmss>.txt" in folder, with
// "-1", "-2"... added when that name is taken. It never writes over an
// existing file, the user's own text file included. Returns the path
// written, or an empty string with the reason of the first failure in error
// (e.g. "No space left on device"); a file begun is removed again.
QString WriteUnsavedText(const QDir& folder, const QString& text, const QDateTime& now, QString* error);
