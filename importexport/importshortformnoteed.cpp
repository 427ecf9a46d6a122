#include "importexport/importshortformnoteed.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformNoteed::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    QByteArray bytes;
    return out && ReadStoredFile(&bytes) && Parse(bytes, out);
}

bool CImportShortformNoteed::Parse(const QByteArray& bytes, CShortforms* out)
{
    if (!out)
        return false;
    const QStringList lines = AbbreviationFileLines(bytes);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        out->insert(lines.at(i), lines.at(i + 1));
    return true;
}
