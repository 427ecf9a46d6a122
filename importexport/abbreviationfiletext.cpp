#include "importexport/abbreviationfiletext.h"

#include "importexport/windows1252.h"

#include <QStringConverter>
#include <QStringDecoder>

QString DecodeAbbreviationFile(const QByteArray& bytes)
{
    QString text;
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        // The decoder drops the byte-order mark.
        QStringDecoder decoder(*encoding);
        text = decoder.decode(bytes);
    } else {
        text = DecodeWindows1252(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QStringList AbbreviationFileLines(const QByteArray& bytes)
{
    const QString text = DecodeAbbreviationFile(bytes);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}
