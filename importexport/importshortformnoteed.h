#pragma once

#include "importexport/importshortformfile.h"

// Reads a Note-Ed abbreviation file chosen by the user: lines in pairs, an
// abbreviation and then its long form; a last line without partner is left
// out. Lines and encoding as in AbbreviationFileLines; a pair of which either
// line is not valid text is a damaged entry.
class CImportShortformNoteed : public CImportShortformFile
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
