/*
 * Reads Speedtext files line by line, splitting each at its first "=" into abbreviation and long
 * form for one entry sink per parse; lines without "=" are ignored, not reported.
 */
#include "importexport/importshortformspeedtext.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformSpeedtext::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    return ImportStoredFile(out, Parse);
}

bool CImportShortformSpeedtext::Parse(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged,
                                      DuplicateEntries* duplicates)
{
    if (!out)
        return false;
    const std::optional<SAbbreviationFileText> decoded = AbbreviationFileLines(bytes);
    if (!decoded)
        return false;
    CEntrySink sink(out, damaged, duplicates, bytes);
    const QStringList& lines = decoded->lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Invalid bytes never hide an "=": they decode as U+FFFD.
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (separator < 0)
            continue;
        // A damaged line reports only its text before "="; otherwise "bg=best=regards" gives "bg"
        // and "best=regards", at line i + 1.
        if (decoded->damagedLines.contains(i))
            sink.LeaveOut(i + 1, line.left(separator));
        else
            sink.Insert(i + 1, line.left(separator), line.mid(separator + 1));
    }
    return true;
}
