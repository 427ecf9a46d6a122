/*
 * Reads Note-Ed files as alternating abbreviation and long-form lines, feeding each pair to one
 * entry sink per parse; a damaged line on either side drops the pair.
 */
#include "importexport/importshortformnoteed.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformNoteed::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    return ImportStoredFile(out, Parse);
}

bool CImportShortformNoteed::Parse(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged,
                                   DuplicateEntries* duplicates)
{
    if (!out)
        return false;
    const std::optional<SAbbreviationFileText> decoded = AbbreviationFileLines(bytes);
    if (!decoded)
        return false;
    CEntrySink sink(out, damaged, duplicates, bytes);
    const QStringList& lines = decoded->lines;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (decoded->damagedLines.contains(i) || decoded->damagedLines.contains(i + 1))
            sink.LeaveOut(i + 1, lines.at(i));
        else
            sink.Insert(i + 1, lines.at(i), lines.at(i + 1));
    }
    return true;
}
