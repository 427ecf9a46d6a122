#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of a Note-Ed or Speedtext abbreviation file. A byte-order mark of
// UTF-8, UTF-16 or UTF-32 (either byte order) selects that encoding and is
// dropped; without one the file is Windows-1252. A carriage return before a
// line feed is dropped, on characters, so UTF-16 code units that hold a 0x0D
// byte stay intact.
QString DecodeAbbreviationFile(const QByteArray& bytes);

// The lines of such a file without their line ends. Empty lines count; a
// line feed at the very end starts no further line, and an empty file has
// no lines.
QStringList AbbreviationFileLines(const QByteArray& bytes);
