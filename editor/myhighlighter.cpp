/*
 * Draws a set of independent marking passes over each block of a text document through
 * QSyntaxHighlighter. Setters store each pass's switch and data; most go through Store, which only
 * flags a pending full rehighlight. Each setter then repaints everything, repaints the few blocks
 * its change touches, or leaves the repaint to a later call. Edits reported by the document go to
 * NoteEdit, which flags the full rehighlight when marks sit at absolute positions. highlightBlock
 * runs the passes in a fixed order, and because setFormat replaces earlier formats, a later pass
 * wins where two overlap; the last word start found by a position slot is one value shared by
 * every instance.
 */
#include "editor/myhighlighter.h"

#include "editor/typingrules.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr QChar kSoftHyphen(0x00AD);
constexpr QChar kWordJoiner(0x2060);
constexpr QChar kEnQuad(0x2000);

// The word start that the last position-slot call of any highlighter found;
// -1 when it found none.
int g_lastPositionSlotWordStart = -1;

QTextCharFormat BoldFormat(const QColor& colour)
{
    QTextCharFormat format;
    CMyHighlighter::MakeBold(format);
    format.setForeground(colour);
    return format;
}

// White text on the colour of the kth piece of a line that is too long.
QTextCharFormat PieceFormat(int piece)
{
    // Pieces 0 to 2 get three greens, each darker than the one before, and every later piece is
    // red, so PieceFormat(3) in HighlightLineLength marks the overflow red.
    static const QColor kPieceColours[] = {QColor(0x00, 0xBB, 0x00), QColor(0x00, 0x88, 0x00),
                                           QColor(0x00, 0x55, 0x00)};
    QTextCharFormat format;
    format.setBackground(piece < 3 ? kPieceColours[piece] : QColor(Qt::red));
    format.setForeground(QColor(Qt::white));
    return format;
}

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

bool IsValidSlot(int slot)
{
    return slot >= 0 && slot < CMyHighlighter::kSlotCount;
}

} // namespace

CMyHighlighter::CMyHighlighter(QObject* parent)
    : QSyntaxHighlighter(parent)
    , m_blankMarker(MakeMarkerImage(Qt::black))
{
    m_slotFormats[0].setForeground(QBrush(Qt::darkGreen, Qt::SolidPattern));
    m_slotFormats[1].setUnderlineStyle(QTextCharFormat::SingleUnderline);
    m_slotFormats[1].setUnderlineColor(Qt::green);
    m_slotFormats[2].setForeground(QColor(Qt::red));
    m_slotFormats[3].setBackground(QBrush(QColor::fromRgba(0x32C80000), Qt::SolidPattern));
    // Used where slots 0 and 1 fall on one word: slot 0's dark green text together with slot 1's
    // green underline.
    m_combinedSlotFormat = m_slotFormats[0];
    m_combinedSlotFormat.merge(m_slotFormats[1]);

    // The toolkit installs itself only on a text edit parent, not on a document.
    if (auto* document = qobject_cast<QTextDocument*>(parent)) {
        // With a document as parent, the highlighter attaches at once, seeds the block count and
        // hears every edit. With any other parent none of this is done here, and NoteEdit is not
        // connected.
        setDocument(document);
        m_iBlockCount = document->blockCount();
        connect(document, &QTextDocument::contentsChange, this, [this](int from, int, int) { NoteEdit(from); });
    }
}

template <typename T>
void CMyHighlighter::Store(T& member, const T& value)
{
    // Only a real change flags the pending full rehighlight; the caller decides whether to repaint
    // now. Setters that do nothing more, such as SetComparisonPass, show their change only at the
    // next full rehighlight.
    if (member != value) {
        member = value;
        m_bRehighlightPending = true;
    }
}

void CMyHighlighter::SetComparisonPass(bool on, bool firstLimit, bool secondLimit)
{
    Store(m_bComparisonOn, on);
    Store(m_bFirstLimit, firstLimit);
    Store(m_bSecondLimit, secondLimit);
}

void CMyHighlighter::SetComparisonSource(const CComparisonSource* source, bool sideSet)
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::red));
    // With the side set the text is plain red; otherwise it also gets a magenta spell-check
    // underline.
    if (!sideSet) {
        format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        format.setUnderlineColor(Qt::magenta);
    }
    Store(m_pComparisonSource, source);
    Store(m_bComparisonSideSet, sideSet);
    Store(m_comparisonFormat, format);
}

void CMyHighlighter::SetBuildLogPass(bool on)
{
    Store(m_bBuildLogOn, on);
}

void CMyHighlighter::SetHighlightLastBlocks(int count, bool on)
{
    Store(m_bLastBlocksOn, on);
    if (count == m_iLastBlocksCount)
        return;
    // The old first block is taken with the old count, and only the blocks that enter or leave the
    // range are repainted. Example: with 50 blocks, a count going from 10 to 15 moves the first
    // block from 40 to 35, so blocks 35 to 39 are repainted.
    const int blockCount = document() ? document()->blockCount() : 0;
    const int oldFirst = FirstLastBlock(blockCount);
    m_iLastBlocksCount = count;
    if (m_bRehighlightPending)
        RehighlightAll();
    else if (m_bLastBlocksOn)
        RehighlightBlockNumbers(oldFirst, FirstLastBlock(blockCount));
}

void CMyHighlighter::SetCharMarker(int position, bool on)
{
    Store(m_bCharMarkerOn, on);
    // A change of on alone returns here, flagged pending but not repainted.
    if (position == m_iMarkedPosition)
        return;
    const int oldPosition = m_iMarkedPosition;
    m_iMarkedPosition = position;
    if (m_bRehighlightPending) {
        RehighlightAll();
    } else if (m_bCharMarkerOn) {
        // Only the block holding the marked position carries the mark.
        if (oldPosition >= 0)
            RehighlightPositions(oldPosition, oldPosition);
        if (position >= 0)
            RehighlightPositions(position, position);
    }
}

void CMyHighlighter::SetLockedPosition(int position, bool on)
{
    Store(m_bLockOn, on);
    if (position == m_iLockPosition)
        return;
    const int oldPosition = m_iLockPosition;
    m_iLockPosition = position;
    // The lock plains everything before its position, so every block between the old and the new
    // position is repainted.
    if (m_bRehighlightPending)
        RehighlightAll();
    else if (m_bLockOn)
        RehighlightPositions(oldPosition, position);
}

void CMyHighlighter::SetLineLengthPass(int maxLength, bool wrapLines, bool on)
{
    // A length below 1 switches the pass off. These fields bypass Store and always repaint
    // everything.
    m_bLineLengthOn = maxLength >= 1 && on;
    m_iMaxLineLength = maxLength;
    m_bWrapLines = wrapLines;
    RehighlightAll();
}

void CMyHighlighter::SetWordSlot(int wordIndex, int length, int slot, bool noRehighlight, bool on)
{
    if (!IsValidSlot(slot))
        return;
    Store(m_bWordSlotOn[slot], on);
    // m_iSlotLength is shared by number with the position slots, so a word slot call also changes
    // the length that the position slot of the same number marks. With noRehighlight the new
    // values are only flagged and wait for a later full rehighlight.
    if (wordIndex == m_iWordSlotIndex[slot] && length == m_iSlotLength[slot])
        return;
    Store(m_iWordSlotIndex[slot], wordIndex);
    Store(m_iSlotLength[slot], length);
    if (!noRehighlight)
        RehighlightAll();
}

void CMyHighlighter::SetWordSlot(int wordIndex, int slot, bool noRehighlight, bool on)
{
    // A length of 1 marks the word's trimmed length, since only lengths of 2 or more are used as
    // given.
    SetWordSlot(wordIndex, 1, slot, noRehighlight, on);
}

void CMyHighlighter::SetPositionSlot(int position, int length, int slot, bool noRehighlight, bool checkWord, bool on)
{
    if (!IsValidSlot(slot))
        return;
    // Unlike SetWordSlot, there is no early return for unchanged values.
    Store(m_bPositionSlotOn[slot], on);
    Store(m_iPositionSlot[slot], position);
    Store(m_iSlotLength[slot], length);
    if (checkWord) {
        // A position that stays in the word found last needs no new formats.
        int wordStart = 0, startInBlock = 0, wordLength = 0, trimmedLength = 0;
        // A position on no word resets the shared start and skips the repaint, even without
        // noRehighlight. The shared start is one value for all highlighters, so a second
        // highlighter whose slot finds the same word start also skips its repaint.
        if (!WordAtPosition(document(), position, wordStart, startInBlock, wordLength, trimmedLength)) {
            g_lastPositionSlotWordStart = -1;
            return;
        }
        if (wordStart == g_lastPositionSlotWordStart)
            return;
        g_lastPositionSlotWordStart = wordStart;
    }
    if (!noRehighlight)
        RehighlightAll();
}

void CMyHighlighter::SetPositionSlot(int position, int slot, bool noRehighlight, bool checkWord, bool on)
{
    SetPositionSlot(position, 1, slot, noRehighlight, checkWord, on);
}

void CMyHighlighter::SetBlankLineMarking(bool on, const QColor& colour, bool markRest, const QColor& restColour)
{
    m_bBlankLineOn = on;
    m_blankLineColour = colour;
    m_bBlankLineRest = markRest;
    m_blankLineRestColour = restColour;
    RehighlightAll();
}

void CMyHighlighter::SetBlankMarkers(bool leading, bool trailing, const QColor& colour)
{
    m_bMarkLeadingBlanks = leading;
    m_bMarkTrailingBlanks = trailing;
    m_blankMarker = MakeMarkerImage(colour);
    RehighlightAll();
}

void CMyHighlighter::SetBlockWords(const QStringList& words, bool on)
{
    Store(m_bBlockWordsOn, on);
    if (words == m_blockWords)
        return;
    m_blockWords = words;
    RehighlightAll();
}

void CMyHighlighter::SetMatchWords(const QStringList& words, bool on)
{
    Store(m_bMatchWordsOn, on);
    if (words == m_matchWords)
        return;
    m_matchWords = words;
    // Compiled once here, not for every block; a word that is no valid
    // expression is left out, so that it can never disturb the others.
    m_matchExpressions.clear();
    for (const QString& word : words) {
        QRegularExpression expression(word, QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid())
            continue;
        expression.optimize();
        m_matchExpressions.append(expression);
    }
    RehighlightAll();
}

bool CMyHighlighter::WordAtPosition(QTextDocument* document, int position, int& wordStart, int& startInBlock,
                                    int& length, int& trimmedLength)
{
    // Fails for a null or empty document and for positions outside [0, characterCount).
    if (!document || position < 0 || document->isEmpty() || position >= document->characterCount())
        return false;
    QTextCursor cursor(document);
    cursor.setPosition(position);
    // Between words the selection can be empty, giving length 0; the slot passes then still mark
    // at least one character.
    cursor.select(QTextCursor::WordUnderCursor);
    wordStart = cursor.selectionStart();
    startInBlock = wordStart - cursor.block().position();
    length = cursor.selectionEnd() - cursor.selectionStart();
    // trimmedLength leaves out blanks at either end of the selected text.
    trimmedLength = int(cursor.selectedText().trimmed().size());
    return true;
}

bool CMyHighlighter::WordAtIndex(QTextDocument* document, int wordIndex, int& position, int& positionInBlock,
                                 int& length, int& trimmedLength, bool countBlocks)
{
    if (!document || wordIndex < 0 || document->isEmpty())
        return false;
    // Every block boundary takes a next-word step of its own, so the steps
    // grow by the number of blocks passed until the word found stays put.
    int blocksPassed = 0;
    QTextCursor cursor;
    for (;;) {
        cursor = QTextCursor(document);
        // Each try starts again from the document's start. Example: wordIndex 3 whose word is
        // found in block 2 is tried again with 5 steps, and the walk stops once the block found is
        // no later than the steps added.
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, wordIndex + blocksPassed);
        position = cursor.position();
        positionInBlock = cursor.positionInBlock();
        // The selection runs to where one more NextWord step stops, which can take in blanks after
        // the word; trimmedLength drops them.
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        const int blockNumber = cursor.blockNumber();
        // More steps never reach an earlier block, so this always ends.
        if (!countBlocks || blockNumber <= blocksPassed)
            break;
        blocksPassed = blockNumber;
    }
    length = cursor.selectionEnd() - cursor.selectionStart();
    trimmedLength = int(cursor.selectedText().trimmed().size());
    return true;
}

QImage CMyHighlighter::MakeMarkerImage(const QColor& colour, int width, int height)
{
    // The image is transparent except for a filled square with sides of width, its top a third of
    // the way down. Used as a texture brush, it repeats along the marked blanks.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    painter.drawRect(0, height / 3, width, width);
    return image;
}

void CMyHighlighter::MakeBold(QTextCharFormat& format)
{
    format.setFontWeight(QFont::Bold);
}

void CMyHighlighter::slot_BlockCountChanged(int NewBlockCount)
{
    const int oldCount = m_iBlockCount;
    m_iBlockCount = NewBlockCount;
    // The new count is stored before this check, so that even after a time with the pass off the
    // next change compares with the right old count.
    if (!m_bLastBlocksOn)
        return;
    // Only blocks between the old and the new first block are repainted. Example: with the last 10
    // blocks on, 40 blocks becoming 41 moves the first block from 30 to 31, so block 30, now out
    // of range, is repainted.
    if (m_bRehighlightPending)
        RehighlightAll();
    else
        RehighlightBlockNumbers(FirstLastBlock(oldCount), FirstLastBlock(NewBlockCount));
}

void CMyHighlighter::slot_DiffChanged()
{
    if (ComparisonOn())
        RehighlightAll();
}

void CMyHighlighter::slot_TextChanged()
{
    // Word slots count words from the document's start, so any edit can move them; only slots 0
    // and 1 are checked here.
    if (m_bWordSlotOn[0] || m_bWordSlotOn[1])
        RehighlightAll();
}

bool CMyHighlighter::ComparisonOn() const
{
    return m_bComparisonOn && m_pComparisonSource;
}

bool CMyHighlighter::AnyPassOn() const
{
    return MarksByPosition() || m_bBuildLogOn || m_bLastBlocksOn || m_bCharMarkerOn || m_bLockOn || m_bLineLengthOn
        || m_bBlankLineOn || m_bMarkLeadingBlanks || m_bMarkTrailingBlanks || m_bBlockWordsOn || m_bMatchWordsOn;
}

bool CMyHighlighter::MarksByPosition() const
{
    // These passes mark absolute positions or word counts, which an edit earlier in the text
    // shifts.
    const auto on = [](bool flag) { return flag; };
    return ComparisonOn() || std::any_of(m_bWordSlotOn.begin(), m_bWordSlotOn.end(), on)
        || std::any_of(m_bPositionSlotOn.begin(), m_bPositionSlotOn.end(), on);
}

void CMyHighlighter::RehighlightAll()
{
    // The full repaint settles every flagged change, so the flag is cleared with it.
    m_bRehighlightPending = false;
    rehighlight();
}

void CMyHighlighter::RehighlightPositions(int from, int to)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    if (from > to)
        std::swap(from, to);
    // from is clamped to 0, a from past the end falls back to the last block, and a to past the
    // end runs on to the last block. Both end blocks are included.
    QTextBlock block = doc->findBlock(std::max(from, 0));
    if (!block.isValid())
        block = doc->lastBlock();
    const QTextBlock last = doc->findBlock(to);
    const int lastNumber = last.isValid() ? last.blockNumber() : doc->blockCount() - 1;
    for (; block.isValid() && block.blockNumber() <= lastNumber; block = block.next())
        rehighlightBlock(block);
}

void CMyHighlighter::RehighlightBlockNumbers(int first, int last)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    if (first > last)
        std::swap(first, last);
    // The range is half-open, [first, last), and clamped to the document's blocks.
    first = std::max(first, 0);
    last = std::min(last, doc->blockCount());
    QTextBlock block = doc->findBlockByNumber(first);
    for (int number = first; number < last && block.isValid(); ++number, block = block.next())
        rehighlightBlock(block);
}

// Example: 50 blocks with a count of 10 give 40; a count of 0 or less gives 50, behind the last
// block.
int CMyHighlighter::FirstLastBlock(int blockCount) const
{
    // No count, no range: it starts behind the last block.
    return blockCount - std::max(m_iLastBlocksCount, 0);
}

void CMyHighlighter::NoteEdit(int from)
{
    // With the last-blocks pass on, passes 1 to 4 are cleared in every block,
    // so no absolute position shows.
    if (m_bRehighlightPending || m_bLastBlocksOn)
        return;
    // The lock and the marked character clear build-log formats up to a position.
    const bool clearsByPosition = m_bBuildLogOn
        && ((m_bLockOn && from < m_iLockPosition) || (m_bCharMarkerOn && from <= m_iMarkedPosition));
    // Only flags the change; the repaint waits for the next call that repaints everything.
    if (MarksByPosition() || clearsByPosition)
        m_bRehighlightPending = true;
}

void CMyHighlighter::highlightBlock(const QString& text)
{
    // With no pass on, the block gets no format at all.
    if (!AnyPassOn())
        return;
    const QTextBlock block = currentBlock();
    const int blockStart = block.position();
    const int size = int(text.size());

    // The passes run in this order because each setFormat replaces what an earlier pass set on the
    // same characters. So the lock, line length, blank, block-word and match-word passes show over
    // the passes before them.
    if (ComparisonOn())
        HighlightComparison(text);
    HighlightWordSlots();
    HighlightPositionSlots();
    if (m_bBuildLogOn)
        HighlightBuildLog(text);
    if (m_bLastBlocksOn) {
        // Both formats are empty: with this pass on, passes 1 to 4 show nowhere.
        const bool inRange =
            m_iLastBlocksCount > 0 && block.blockNumber() >= FirstLastBlock(document()->blockCount());
        setFormat(0, size, inRange ? m_plainFormat : QTextCharFormat());
    }
    // Blocks that start after the marked position get no mark; the offset is clamped to the
    // block's length.
    if (m_bCharMarkerOn && m_iMarkedPosition >= 0 && m_iMarkedPosition >= blockStart)
        setFormat(std::min(m_iMarkedPosition - blockStart, size), 1, m_markerFormat);
    // The length can run past the block's text, so a block lying wholly before the lock is plain
    // throughout.
    if (m_bLockOn && blockStart < m_iLockPosition)
        setFormat(0, m_iLockPosition - blockStart, m_plainFormat);
    if (m_bLineLengthOn && size > m_iMaxLineLength) {
        if (m_bWrapLines)
            HighlightWrappedLineLength(text);
        else
            HighlightLineLength(text);
    }
    // A blank line marked as such gets no blank markers; with that pass off, every line goes to
    // HighlightBlanks.
    if (!(m_bBlankLineOn && HighlightBlankLine(text)))
        HighlightBlanks(text);
    if (m_bBlockWordsOn)
        HighlightBlockWords(text);
    if (m_bMatchWordsOn)
        HighlightMatchWords(text);
}

void CMyHighlighter::HighlightComparison(const QString& text)
{
    // With the side set, the first side and its limit flag are read; otherwise the second side and
    // its flag.
    const CComparisonSide& side = m_bComparisonSideSet ? m_pComparisonSource->first : m_pComparisonSource->second;
    const bool limited = m_bComparisonSideSet ? m_bFirstLimit : m_bSecondLimit;
    const qint64 blockStart = currentBlock().position();
    const qint64 blockEnd = blockStart + text.size();
    for (const CComparisonRange& range : side.ranges) {
        const qint64 start = range.start;
        const qint64 end = start + range.length;
        // Ranges are clipped to the block. Example: a block at 100 with 20 characters and a range
        // at 95 of length 10 give setFormat(0, 5).
        if (end <= blockStart || start >= blockEnd)
            continue;
        // From the limit on nothing is marked.
        if (limited && start >= side.limit)
            continue;
        const qint64 from = std::max(start, blockStart);
        setFormat(int(from - blockStart), int(std::min(end, blockEnd) - from), m_comparisonFormat);
    }
}

void CMyHighlighter::HighlightWordSlots()
{
    // Slots 0 and 1 on the same word show it once, in both their looks.
    const bool sameWord = m_bWordSlotOn[0] && m_bWordSlotOn[1] && m_iWordSlotIndex[0] == m_iWordSlotIndex[1];
    const QTextBlock block = currentBlock();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!m_bWordSlotOn[slot] || (slot == 1 && sameWord))
            continue;
        int position = 0, positionInBlock = 0, length = 0, trimmedLength = 0;
        // Only the block holding the word's start marks it; a longer mark is not carried on into
        // the next block.
        if (!WordAtIndex(document(), m_iWordSlotIndex[slot], position, positionInBlock, length, trimmedLength, true)
            || !block.contains(position))
            continue;
        // A slot length of 2 or more is marked as given; otherwise the trimmed word length is
        // marked, at least 1.
        const int marked = m_iSlotLength[slot] >= 2 ? m_iSlotLength[slot] : std::max(trimmedLength, 1);
        setFormat(positionInBlock, marked, slot == 0 && sameWord ? m_combinedSlotFormat : m_slotFormats[slot]);
    }
}

void CMyHighlighter::HighlightPositionSlots()
{
    struct Word
    {
        bool found = false;
        int start = 0;
        int startInBlock = 0;
        int trimmedLength = 0;
    };
    std::array<Word, kSlotCount> words;
    // Each slot's word is looked up once per block call, then marked only in the block that holds
    // its start.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!m_bPositionSlotOn[slot])
            continue;
        Word& word = words[slot];
        int length = 0;
        word.found = WordAtPosition(document(), m_iPositionSlot[slot], word.start, word.startInBlock, length,
                                    word.trimmedLength);
    }
    // Slots 0 and 1 on the same word show it once, in both their looks.
    const bool sameWord = words[0].found && words[1].found
        && (m_iPositionSlot[0] == m_iPositionSlot[1] || words[0].start == words[1].start);
    const QTextBlock block = currentBlock();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Word& word = words[slot];
        if (!word.found || (slot == 1 && sameWord) || !block.contains(word.start))
            continue;
        const int marked = m_iSlotLength[slot] >= 2 ? m_iSlotLength[slot] : std::max(word.trimmedLength, 1);
        setFormat(word.startInBlock, marked, slot == 0 && sameWord ? m_combinedSlotFormat : m_slotFormats[slot]);
    }
}

void CMyHighlighter::HighlightBuildLog(const QString& text)
{
    QColor colour;
    // The first test that matches wins: "Error" in any case or "without prototype" gives red, and
    // "Warning" and "SUCCESS" count only in that exact case. The whole line becomes bold.
    if (text.contains(QLatin1String("Error"), Qt::CaseInsensitive) || text.contains(QLatin1String("without prototype")))
        colour = Qt::red;
    else if (text.contains(QLatin1String("Warning")))
        colour = Qt::magenta;
    else if (text.contains(QLatin1String("SUCCESS")))
        colour = Qt::darkGreen;
    else
        return;
    setFormat(0, int(text.size()), BoldFormat(colour));
}

void CMyHighlighter::HighlightLineLength(const QString& text)
{
    // The first m_iMaxLineLength characters take the first green, and everything past them is red.
    setFormat(0, m_iMaxLineLength, PieceFormat(0));
    setFormat(m_iMaxLineLength, int(text.size()) - m_iMaxLineLength, PieceFormat(3));
}

void CMyHighlighter::HighlightWrappedLineLength(const QString& text)
{
    // Cuts the text into the lines a caption of m_iMaxLineLength characters
    // would show. Soft hyphens, word joiners and en quads take no room. The
    // break points are indexes into the rest still to cut and survive a cut,
    // so a word longer than a line is cut where the old index falls. Every
    // cut takes at least one character, so the walk always ends.
    QStringView rest(text);
    int pieceStart = 0;
    int piece = 0;
    const auto endPiece = [&](qsizetype length) {
        length = std::min(length, rest.size());
        setFormat(pieceStart, int(length), PieceFormat(piece++));
        pieceStart += int(length);
        rest = rest.mid(length);
    };
    // Example with a line of 4 and the text ab, soft hyphen, cdef: the hyphen at 2 becomes the
    // last break. e at 5 makes the count 5, so the first piece, light green, is the three units up
    // to and including the hyphen; cdef then fits and ends in the second green.
    qsizetype lastBreak = 0;
    qsizetype previousBreak = 0;
    int count = 0;
    qsizetype i = 0;
    while (i < rest.size()) {
        const QChar c = rest.at(i);
        if (c != kSoftHyphen && c != kWordJoiner && c != kEnQuad)
            ++count;
        qsizetype pieceLength = 0; // set when the piece ends here
        if (IsLineBreak(c)) {
            pieceLength = i + 1;
        } else if (IsWhiteSpace(c) || c == kSoftHyphen) {
            previousBreak = lastBreak;
            lastBreak = i;
        } else if (count > m_iMaxLineLength) {
            // A soft hyphen right before the character that overflows cannot
            // break the line: the break before it must.
            const bool hyphenBefore = lastBreak == i - 1 && rest.at(lastBreak) == kSoftHyphen;
            pieceLength = (hyphenBefore ? previousBreak : lastBreak) + 1;
        }
        if (pieceLength == 0) {
            ++i;
            continue;
        }
        endPiece(pieceLength);
        // The count starts again at the rest's start, while lastBreak and previousBreak keep their
        // values.
        i = 0;
        count = 0;
    }
    if (!rest.isEmpty())
        endPiece(rest.size());
}

bool CMyHighlighter::HighlightBlankLine(const QString& text)
{
    // Only a non-empty line of whitespace alone counts. Its first character takes the colour, and
    // the rest takes the second colour when that is asked for.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), IsWhiteSpace))
        return false;
    QTextCharFormat first;
    first.setBackground(QBrush(m_blankLineColour, Qt::Dense5Pattern));
    setFormat(0, 1, first);
    if (m_bBlankLineRest && text.size() > 1) {
        QTextCharFormat rest;
        rest.setBackground(QBrush(m_blankLineRestColour, Qt::Dense5Pattern));
        setFormat(1, int(text.size()) - 1, rest);
    }
    return true;
}

void CMyHighlighter::HighlightBlanks(const QString& text)
{
    if (!(m_bMarkLeadingBlanks || m_bMarkTrailingBlanks) || text.isEmpty())
        return;
    QTextCharFormat format;
    format.setBackground(QBrush(m_blankMarker));
    const int size = int(text.size());
    int leading = 0;
    while (leading < size && IsWhiteSpace(text.at(leading)))
        ++leading;
    if (m_bMarkLeadingBlanks)
        setFormat(0, leading, format);
    const bool onlyBlanks = leading == size;
    // On a line of blanks only with leading marking on, this is skipped, since the leading mark
    // already covers the line. The scan stops at 1, so the first character is never trailing.
    // Example: two blanks, ab, two blanks marks 0 to 1 as leading and 4 to 5 as trailing.
    if (m_bMarkTrailingBlanks && (!onlyBlanks || !m_bMarkLeadingBlanks) && size > 1) {
        int trailingStart = size;
        while (trailingStart > 1 && IsWhiteSpace(text.at(trailingStart - 1)))
            --trailingStart;
        setFormat(trailingStart, size - trailingStart, format);
    }
}

void CMyHighlighter::HighlightBlockWords(const QString& text)
{
    // Any listed text found, ignoring case, makes the whole line bold red; an empty entry is found
    // in every line.
    for (const QString& word : std::as_const(m_blockWords)) {
        if (text.contains(word, Qt::CaseInsensitive)) {
            setFormat(0, int(text.size()), BoldFormat(Qt::red));
            return;
        }
    }
}

void CMyHighlighter::HighlightMatchWords(const QString& text)
{
    // Every match of every expression takes this same bold yellow format.
    const QTextCharFormat format = BoldFormat(Qt::yellow);
    for (const QRegularExpression& expression : std::as_const(m_matchExpressions)) {
        qsizetype offset = 0;
        // offset may equal the size, so an empty match at the block's end is still found.
        while (offset <= text.size()) {
            const QRegularExpressionMatch match = expression.match(text, offset);
            if (!match.hasMatch())
                break;
            if (match.capturedLength() == 0) {
                // An empty match would be found here again: move on by one
                // unit, or two over a surrogate pair, inside which no search
                // can start (it would end the search for this block).
                offset = match.capturedStart() + 1;
                if (offset < text.size() && text.at(offset).isLowSurrogate() && text.at(offset - 1).isHighSurrogate())
                    ++offset;
                continue;
            }
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
            offset = match.capturedEnd();
        }
    }
}
