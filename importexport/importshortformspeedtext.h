#pragma once

#include "importexport/importshortformfile.h"

// Reads a Speedtext abbreviation file chosen by the user: one entry per line,
// split at the first "=" (the long form keeps any further "="); lines without
// "=" are skipped, and a line that begins with it is an entry without an
// abbreviation, left out as damaged. Lines and encoding as in
// AbbreviationFileLines; an entry whose line is not valid text is damaged.
class CImportShortformSpeedtext : public CImportShortformFile
{
public:
    // Reads the stored file; user and list are not used.
    bool Import(CShortforms* out, const QString& user, const QString& list) const override;

    // The parse of a whole file's bytes; false for a null map or text that
    // could not be decoded. Damaged entries are left out and, when damaged
    // is given, appended to it; abbreviations that stand more than once are
    // appended to duplicates when given.
    static bool Parse(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged = nullptr,
                      DuplicateEntries* duplicates = nullptr);
};
