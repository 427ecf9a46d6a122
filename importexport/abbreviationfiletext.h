#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The lines of a Note-Ed or Speedtext abbreviation file, without their line
// ends. A byte-order mark of UTF-8, UTF-16 or UTF-32 (either byte order)
// selects that encoding and is dropped; without one the file is
// Windows-1252. Lines end at a line feed, and a carriage return before it is
// dropped: both on characters, so UTF-16 code units that hold a 0x0A or 0x0D
// byte stay intact. Empty lines count; a line feed at the very end starts no
// further line, and an empty file has no lines. Nothing when the text could
// not be decoded.
std::optional<QStringList> AbbreviationFileLines(const QByteArray& bytes);
