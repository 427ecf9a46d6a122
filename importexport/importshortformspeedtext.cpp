#include "importexport/importshortformspeedtext.h"

#include "importexport/abbreviationfiletext.h"

bool CImportShortformSpeedtext::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    QByteArray bytes;
    return out && ReadStoredFile(&bytes) && Parse(bytes, out);
}

bool CImportShortformSpeedtext::Parse(const QByteArray& bytes, CShortforms* out)
{
    if (!out)
        return false;
    const QStringList lines = AbbreviationFileLines(bytes);
    for (const QString& line : lines) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (separator > 0)
            out->insert(line.left(separator), line.mid(separator + 1));
    }
    return true;
}
