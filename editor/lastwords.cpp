#include "editor/lastwords.h"

#include "editor/wordchars.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The document's text in [from, to), paragraph breaks as U+2029 as a
// cursor's selection gives them, with soft hyphens and word joiners read as
// letters: they join the letters around them. Same length as the document's.
QString WordText(QTextDocument* document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    for (QChar& c : text) {
        if (c == QChar(0x00AD) || c == QChar(0x2060))
            c = QLatin1Char('_');
    }
    return text;
}

// The start of the piece of at most `piece` characters before end, never
// inside a surrogate pair.
int PieceStart(const QTextDocument* document, int end, int piece)
{
    int from = qMax(0, end - piece);
    if (from > 0 && document->characterAt(from).isLowSurrogate())
        --from;
    return from;
}

// EndOfWordBefore and StartOfWordRunsBefore on the document, read back in
// growing pieces, so that the cost is what the words are long, not the text.
int EndOfWordBeforePosition(QTextDocument* document, int end)
{
    for (int piece = 256;; piece *= 4) {
        const int from = PieceStart(document, end, piece);
        const QString text = WordText(document, from, end);
        const qsizetype wordEnd = EndOfWordBefore(text, text.size());
        if (wordEnd > 0 || from == 0)
            return from + int(wordEnd);
    }
}

int StartOfWordsBeforePosition(QTextDocument* document, int end, int count)
{
    if (count <= 0)
        return end;
    for (int piece = 256;; piece *= 4) {
        const int from = PieceStart(document, end, piece);
        const QString text = WordText(document, from, end);
        int found = 0;
        const qsizetype start = StartOfWordRunsBefore(text, text.size(), count, &found);
        // A word that reaches the piece's start may go on before it.
        if (from == 0 || (found == count && start > 0))
            return from + int(start);
    }
}

// The end of the word the position stands in (word characters on both
// sides of it), else the position.
int EndOfWordAround(QTextDocument* document, int position)
{
    const QTextBlock block = document->findBlock(position);
    const int offset = position - block.position();
    const QString text = WordText(document, block.position(), block.position() + block.length() - 1);
    if (offset <= 0 || offset >= text.size() || EndOfWordBefore(text, offset) != offset || !IsWordCharAt(text, offset))
        return position;
    return block.position() + int(WordRunEnd(text, offset));
}

} // namespace

SLastWords FindLastWords(const QTextCursor& cursor, int count)
{
    QTextDocument* document = cursor.document();
    if (!document)
        return {};
    count = qMax(count, 1);
    if (cursor.hasSelection()) {
        const int from = cursor.selectionStart();
        const QString selected = WordText(document, from, cursor.selectionEnd());
        const qsizetype end = EndOfWordBefore(selected, selected.size());
        if (end > 0) {
            qsizetype start = 0;
            while (!IsWordCharAt(selected, start))
                start += CharacterLength(selected, start);
            const int first = from + int(start);
            return {StartOfWordsBeforePosition(document, first, count - 1), from + int(end)};
        }
    }
    const int end = EndOfWordBeforePosition(document, EndOfWordAround(document, cursor.position()));
    return {StartOfWordsBeforePosition(document, end, count), end};
}
