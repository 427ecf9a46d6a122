/*
 * Classifies UTF-16 text by code point, pairing surrogate halves where both are present, into word
 * characters, white space and the rest. It walks text forward in runs of one kind and backward
 * over words. The forward helpers need a start index inside the text. The backward ones take an
 * end from 0 to the size and stop at the text's start.
 */
#include "editor/wordchars.h"

namespace {

// The code point that ends at index end (end > 0), and its length in units.
char32_t CodePointBefore(QStringView text, qsizetype end, qsizetype& length)
{
    const QChar c = text.at(end - 1);
    // A low half counts as a pair only with a high half right before it; an unpaired half is
    // returned alone with length 1.
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(text.at(end - 2), c);
    }
    length = 1;
    return c.unicode();
}

// What the words before a position are made of: runs of word characters,
// of paragraph breaks and of other characters, with white space between them.
enum class Kind { Word, Break, Other, White };

Kind KindOf(char32_t c)
{
    if (IsWordCodePoint(c))
        return Kind::Word;
    if (c == QChar::ParagraphSeparator)
        return Kind::Break;
    // Non-word code points above U+FFFF and lone surrogates fall to Other, so an emoji forms a
    // word of its own.
    return c <= 0xFFFF && IsWhiteSpace(QChar(char16_t(c))) ? Kind::White : Kind::Other;
}

} // namespace

char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& length)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    length = 1;
    return c.unicode();
}

bool IsWordCodePoint(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_';
}

bool IsWordChar(QChar c)
{
    return !c.isSurrogate() && IsWordCodePoint(c.unicode());
}

bool IsWordCharAt(QStringView text, qsizetype i)
{
    qsizetype length = 0;
    return IsWordCodePoint(CodePointAt(text, i, length));
}

bool IsWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    // Tab through carriage return are in no separator category, so they are tested by value.
    if (u >= 0x09 && u <= 0x0D)
        return true;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool IsOneCharacter(QStringView text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}

qsizetype CharacterLength(QStringView text, qsizetype i)
{
    qsizetype length = 0;
    CodePointAt(text, i, length);
    return length;
}

qsizetype WordRunEnd(QStringView text, qsizetype start)
{
    qsizetype length = 0;
    // The first character fixes the kind, and white space is non-word: in "ab, c", from 0 the run
    // ends at 2, from 2 it ends at 4.
    const bool word = IsWordCodePoint(CodePointAt(text, start, length));
    qsizetype end = start + length;
    while (end < text.size() && IsWordCodePoint(CodePointAt(text, end, length)) == word)
        end += length;
    return end;
}

QStringList SplitWordRuns(const QString& text)
{
    QStringList runs;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = WordRunEnd(text, start);
        runs.append(text.mid(start, end - start));
        start = end;
    }
    return runs;
}

qsizetype StartOfWordsBefore(QStringView text, qsizetype end, int count)
{
    qsizetype start = end;
    qsizetype length = 0;
    for (int word = 0; word < count; ++word) {
        while (start > 0 && KindOf(CodePointBefore(text, start, length)) == Kind::White)
            start -= length;
        // Blanks are skipped before this test, so index 0 is only a failure when a word is still
        // to be taken there.
        if (start == 0)
            return -1;
        const Kind kind = KindOf(CodePointBefore(text, start, length));
        // For "x „ts" with end 5 and count 3, the steps go back to 3, then 2, then past the blank
        // to 0.
        while (start > 0 && KindOf(CodePointBefore(text, start, length)) == kind)
            start -= length;
    }
    return start;
}

qsizetype EndOfWordBefore(QStringView text, qsizetype end)
{
    qsizetype length = 0;
    // For "ab, " with end 4 this gives 2.
    while (end > 0 && !IsWordCodePoint(CodePointBefore(text, end, length)))
        end -= length;
    return end;
}

qsizetype StartOfWordRunsBefore(QStringView text, qsizetype end, int count, int* found)
{
    qsizetype start = end;
    qsizetype length = 0;
    int words = 0;
    while (words < count) {
        const qsizetype wordEnd = EndOfWordBefore(text, start);
        // 0 means no word character is left before start, so the loop stops short of count.
        if (wordEnd == 0)
            break;
        start = wordEnd;
        while (start > 0 && IsWordCodePoint(CodePointBefore(text, start, length)))
            start -= length;
        ++words;
    }
    if (found)
        *found = words;
    // For "a, bc" with end 5 and count 3, two words are found and 0 is returned; a count of 0 or
    // less returns end.
    return start;
}
