#include "importexport/importshortformspeedtext.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformSpeedtext::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    return ImportStoredFile(out, Parse);
}

bool CImportShortformSpeedtext::Parse(const QByteArray& bytes, CShortforms* out)
{
    if (!out)
        return false;
    const std::optional<QStringList> decoded = AbbreviationFileLines(bytes);
    if (!decoded)
        return false;
    const QStringList& lines = *decoded;
    for (const QString& line : lines) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (separator > 0)
            out->insert(line.left(separator), line.mid(separator + 1));
    }
    return true;
}
