#include "importexport/abbreviationfiletext.h"

#include "importexport/windows1252.h"
#include "platform/exacttext.h"

#include <QStringConverter>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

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

// UTF-16 without a byte-order mark, told by where its zero bytes stand: the
// units of Latin letters, digits, "=" and line ends have a zero high byte,
// which is the second byte of a unit in little-endian and the first in
// big-endian. It is UTF-16 when at least one unit in kZeroShare has a zero
// byte on one side, that side holds at least kZeroDominance times as many
// zero bytes as the other, and the line feeds are mostly UTF-16 units (at
// least one, and no fewer than the other 0x0A bytes). Text in an 8-bit
// encoding holds no zero bytes, or a stray few that do not stand beside its
// line feeds; other data (and UTF-32) holds them on both sides.
constexpr qsizetype kZeroShare = 8;
constexpr qsizetype kZeroDominance = 8;

std::optional<QStringConverter::Encoding> Utf16ByZeroBytes(QByteArrayView bytes)
{
    if (!bytes.contains('\0'))
        return std::nullopt;
    qsizetype zeros[2] = {0, 0};
    // Line feed units that start at an even offset: 0A 00 (LE), 00 0A (BE).
    qsizetype lineFeedUnits[2] = {0, 0};
    qsizetype lineFeedBytes = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\0') {
            ++zeros[i & 1];
        } else if (byte == '\n') {
            ++lineFeedBytes;
            if ((i & 1) == 0 && i + 1 < bytes.size() && bytes[i + 1] == '\0')
                ++lineFeedUnits[1];
            else if ((i & 1) == 1 && bytes[i - 1] == '\0')
                ++lineFeedUnits[0];
        }
    }
    const qsizetype units = bytes.size() / 2;
    // high: the side of the high bytes, 1 for little-endian.
    const auto isUtf16 = [&](int high) {
        const qsizetype lineFeeds = lineFeedUnits[high];
        return zeros[high] * kZeroShare >= units && zeros[1 - high] * kZeroDominance <= zeros[high] && lineFeeds > 0
            && lineFeeds >= lineFeedBytes - lineFeeds;
    };
    if (isUtf16(1))
        return QStringConverter::Utf16LE;
    if (isUtf16(0))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Eight bytes at a time: this runs over every line of a Windows-1252 list.
bool IsAscii(QByteArrayView bytes)
{
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (word & kHighBits)
            return false;
    }
    return std::all_of(bytes.begin() + i, bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// For bytes that are not valid UTF-8 as a whole: whether they are UTF-8 with
// some damaged lines rather than Windows-1252. The lines vote: a line that
// holds characters beyond ASCII in valid UTF-8 speaks for UTF-8, a line that
// is not valid UTF-8 against it. Windows-1252 letters beyond ASCII almost
// never form valid UTF-8, so a true Windows-1252 list has (next to) no votes
// for UTF-8, while a UTF-8 list with a few damaged lines has many; a list of
// lines in both encodings goes with the more numerous kind, and on a tie to
// UTF-8, which names the other lines as damaged rather than reading the
// UTF-8 ones as other letters without a word.
bool IsDamagedUtf8(QByteArrayView bytes)
{
    qsizetype utf8 = 0;
    qsizetype other = 0;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        if (!IsAscii(line)) {
            if (line.isValidUtf8())
                ++utf8;
            else
                ++other;
        }
        start = end + 1;
    }
    return utf8 >= other;
}

SAbbreviationFileText DecodeUnicode(QStringConverter::Encoding encoding, QByteArrayView body)
{
    QString text;
    if (DecodeExactly(encoding, body, &text))
        return SAbbreviationFileText{SplitLines(text), {}};
    return SplitDamagedLines(encoding, body);
}

} // namespace

std::optional<SAbbreviationFileText> AbbreviationFileLines(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes))
        return DecodeUnicode(*encoding, QByteArrayView(bytes).sliced(ByteOrderMarkSize(*encoding)));
    // ASCII as UTF-16 is valid UTF-8 too, with a NUL in every other byte.
    if (const auto utf16 = Utf16ByZeroBytes(bytes))
        return DecodeUnicode(*utf16, bytes);
    // Without a mark, bytes that are valid UTF-8 are read as UTF-8 (a list
    // saved by a Linux editor), and so is UTF-8 with a few damaged lines;
    // everything else as Windows-1252, the products' own encoding. Plain
    // ASCII reads the same either way.
    QString utf8;
    if (DecodeExactly(QStringConverter::Utf8, bytes, &utf8))
        return SAbbreviationFileText{SplitLines(utf8), {}};
    if (IsDamagedUtf8(bytes))
        return SplitDamagedLines(QStringConverter::Utf8, bytes);
    const std::optional<QString> text = DecodeWindows1252(bytes);
    if (!text)
        return std::nullopt;
    return SAbbreviationFileText{SplitLines(*text), {}};
}
