#include "importexport/abbreviationfiletext.h"

#include "importexport/windows1252.h"
#include "platform/exacttext.h"

#include <QStringConverter>
#include <QStringEncoder>

namespace {

QStringList SplitLines(const QString& text)
{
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

// For a text that is not valid as a whole: the lines are split on the bytes,
// a line feed unit at a time, and each is decoded by itself, so that the
// damage is pinned to the lines that hold it. The lines are the ones that
// SplitLines gives, apart from a cut-off last character after the last line
// feed, which makes a damaged line of its own.
SAbbreviationFileText SplitDamagedLines(QStringConverter::Encoding encoding, QByteArrayView body)
{
    QStringEncoder encoder(encoding);
    const QByteArray lineFeed = encoder.encode(u"\n");
    const qsizetype unit = lineFeed.size();
    SAbbreviationFileText text;
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = start;
        while (end + unit <= body.size() && body.sliced(end, unit) != QByteArrayView(lineFeed))
            end += unit;
        const bool ended = end + unit <= body.size();
        if (!ended)
            end = body.size();
        QString line;
        if (!DecodeExactly(encoding, body.sliced(start, end - start), &line)) {
            text.damagedLines.insert(text.lines.size());
            // Shown like every other invalid part.
            ReplaceUnpairedSurrogates(&line);
        }
        if (ended && line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        text.lines.append(line);
        start = ended ? end + unit : end;
    }
    return text;
}

} // namespace

std::optional<SAbbreviationFileText> AbbreviationFileLines(const QByteArray& bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding) {
        // Without a mark, bytes that are valid UTF-8 are read as UTF-8 (a list
        // saved by a Linux editor), everything else as Windows-1252, the
        // products' own encoding. Plain ASCII reads the same either way, and
        // Windows-1252 text with letters beyond it is almost never valid UTF-8.
        QString utf8;
        if (DecodeExactly(QStringConverter::Utf8, bytes, &utf8))
            return SAbbreviationFileText{SplitLines(utf8), {}};
        const std::optional<QString> text = DecodeWindows1252(bytes);
        if (!text)
            return std::nullopt;
        return SAbbreviationFileText{SplitLines(*text), {}};
    }
    const QByteArrayView body = QByteArrayView(bytes).sliced(ByteOrderMarkSize(*encoding));
    QString text;
    if (DecodeExactly(*encoding, body, &text))
        return SAbbreviationFileText{SplitLines(text), {}};
    return SplitDamagedLines(*encoding, body);
}
