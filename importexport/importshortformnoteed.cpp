#include "importexport/importshortformnoteed.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformNoteed::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    return ImportStoredFile(out, Parse);
}

bool CImportShortformNoteed::Parse(const QByteArray& bytes, CShortforms* out)
{
    if (!out)
        return false;
    const std::optional<QStringList> decoded = AbbreviationFileLines(bytes);
    if (!decoded)
        return false;
    const QStringList& lines = *decoded;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        out->insert(lines.at(i), lines.at(i + 1));
    return true;
}
