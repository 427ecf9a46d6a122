#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>

#include <optional>

// The lines of a Note-Ed or Speedtext abbreviation file, without their line
// ends. A byte-order mark of UTF-8, UTF-16 or UTF-32 (either byte order)
// selects that encoding and is dropped. Without one, zero bytes in the places
// of UTF-16's high bytes select UTF-16 of that byte order; otherwise the file
// is UTF-8 when its bytes are valid UTF-8, or when at least as many of its
// lines beyond ASCII are valid UTF-8 as are not (those are then damaged
// lines), and Windows-1252 otherwise. Lines end at a line feed, and a carriage return before it is
// dropped: both on characters, so UTF-16 code units that hold a 0x0A or 0x0D
// byte stay intact. Empty lines count; a line feed at the very end starts no
// further line, and an empty file has no lines.
struct SAbbreviationFileText
{
    QStringList lines;
    // The lines (indices into lines) whose bytes are not valid text in the
    // file's Unicode encoding (UTF-8 included, when chosen without a mark); each invalid part shows there as U+FFFD. A
    // cut-off last character belongs to the last line, also after a final
    // line feed.
    QSet<qsizetype> damagedLines;
};

// Nothing when the text could not be decoded at all.
std::optional<SAbbreviationFileText> AbbreviationFileLines(const QByteArray& bytes);
