#include "importexport/abbreviationfiletext.h"

#include "importexport/windows1252.h"

#include <QStringConverter>
#include <QStringDecoder>

namespace {

std::optional<QString> DecodeAbbreviationFile(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        // The decoder drops the byte-order mark.
        QStringDecoder decoder(*encoding);
        return QString(decoder.decode(bytes));
    }
    return DecodeWindows1252(bytes);
}

} // namespace

std::optional<QStringList> AbbreviationFileLines(const QByteArray& bytes)
{
    const std::optional<QString> decoded = DecodeAbbreviationFile(bytes);
    if (!decoded)
        return std::nullopt;
    const QString& text = *decoded;
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'), start);
        if (lineFeed < 0) {
            // The last line has no line end, so a carriage return there stays.
            lines.append(text.mid(start));
            break;
        }
        const bool carriageReturn = lineFeed > start && text.at(lineFeed - 1) == QLatin1Char('\r');
        lines.append(text.mid(start, lineFeed - start - (carriageReturn ? 1 : 0)));
        start = lineFeed + 1;
    }
    return lines;
}
