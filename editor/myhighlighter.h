#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

class QTextDocument;

// One stretch of document positions that an outside comparison marks.
struct CComparisonRange
{
    int start = 0;
    int length = 0;
};

// One side of an outside comparison: its ranges and the position at which,
// when the highlighter's limit for that side is on, marking stops.
struct CComparisonSide
{
    QList<CComparisonRange> ranges;
    int limit = 0;
};

// What the comparison pass marks; the caller keeps it alive while it is set.
struct CComparisonSource
{
    CComparisonSide first;
    CComparisonSide second;
};

// Display formats for the editor's document; changes only formats, never the
// text. highlightBlock runs up to twelve passes, each switched by its own
// flag, in a fixed order; a later pass replaces an earlier one's format on the
// same characters:
//   1 comparison ranges, 2 word slots, 3 position slots, 4 build-log words,
//   5 last blocks, 6 marked character, 7 locked region, 8 line length,
//   9 blank lines, 10 leading and trailing blanks, 11 block words, 12 match words.
// Every pass is off until its setter switches it on; with all off,
// highlightBlock formats nothing.
//
// Setters store their values first. A stored change that no rehighlight has
// shown yet leaves a full rehighlight pending, and the next setter that
// rehighlights does it in full. Otherwise the setters that only move a
// position or a count (last blocks, block count, marked character, lock)
// rehighlight just the blocks whose formats can change, which gives the same
// formats as a full rehighlight at a fraction of its cost on a long text.
class CMyHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    static constexpr int kSlotCount = 4;

    explicit CMyHighlighter(QObject* parent);

    // None of these three rehighlights.
    void SetComparisonPass(bool on, bool firstLimit, bool secondLimit);
    // sideSet chooses the first side of source (else the second), and the
    // second side's ranges get a magenta wavy underline besides the red text.
    void SetComparisonSource(const CComparisonSource* source, bool sideSet);
    void SetBuildLogPass(bool on);

    // A changed count rehighlights (the blocks entering or leaving the range).
    void SetHighlightLastBlocks(int count, bool on);
    // A changed position rehighlights (the blocks at the old and new position).
    void SetCharMarker(int position, bool on);
    // A changed position rehighlights (the blocks between the old and new lock).
    void SetLockedPosition(int position, bool on);
    // On only with maxLength 1 or more; always rehighlights.
    void SetLineLengthPass(int maxLength, bool wrapLines, bool on);
    // Marks the word at wordIndex (counted in next-word steps from the start);
    // a changed index or length rehighlights unless noRehighlight.
    void SetWordSlot(int wordIndex, int length, int slot, bool noRehighlight, bool on);
    void SetWordSlot(int wordIndex, int slot, bool noRehighlight, bool on);
    // Marks the word at a document position. With checkWord no rehighlight
    // happens while the position stays in the word the last call of any
    // highlighter found.
    void SetPositionSlot(int position, int length, int slot, bool noRehighlight, bool checkWord, bool on);
    void SetPositionSlot(int position, int slot, bool noRehighlight, bool checkWord, bool on);
    // These four always rehighlight.
    void SetBlankLineMarking(bool on, const QColor& colour, bool markRest, const QColor& restColour);
    void SetBlankMarkers(bool leading, bool trailing, const QColor& colour);
    // Changed words rehighlight.
    void SetBlockWords(const QStringList& words, bool on);
    // Each word is a case-insensitive regular expression; an invalid one marks nothing.
    void SetMatchWords(const QStringList& words, bool on);

    // The word under a cursor at position: its start, its start in its block,
    // the selection's length and the selected text's length without blanks.
    // False for a negative position, an empty document or a position at or
    // past the document's character count.
    static bool WordAtPosition(QTextDocument* document, int position, int& wordStart, int& startInBlock,
                               int& length, int& trimmedLength);
    // The word wordIndex next-word steps from the start; with countBlocks the
    // steps grow by the block number of the word found until it stays put.
    static bool WordAtIndex(QTextDocument* document, int wordIndex, int& position, int& positionInBlock,
                            int& length, int& trimmedLength, bool countBlocks);
    // Transparent, with a filled square of width by width a third down.
    static QImage MakeMarkerImage(const QColor& colour, int width = 7, int height = 24);
    static void MakeBold(QTextCharFormat& format);

public slots:
    // Rehighlights the blocks entering or leaving the last-blocks range.
    void slot_BlockCountChanged(int NewBlockCount);
    void slot_DiffChanged();
    void slot_TextChanged();

protected:
    void highlightBlock(const QString& text) override;

private:
    bool AnyPassOn() const;
    bool ComparisonOn() const;
    // The comparison or a word or position slot is on: passes that mark
    // absolute document positions.
    bool MarksByPosition() const;
    // Stores value; a change leaves a full rehighlight pending.
    template <typename T>
    void Store(T& member, const T& value);
    void RehighlightAll();
    // Rehighlights the blocks holding positions from to to (inclusive, any order).
    void RehighlightPositions(int from, int to);
    // Rehighlights the blocks numbered from first up to but not including last (any order).
    void RehighlightBlockNumbers(int first, int last);
    // The first block number of the last-blocks range for blockCount blocks.
    int FirstLastBlock(int blockCount) const;
    // An edit moves text against the absolute positions that passes 1 to 3,
    // 6 and 7 use; where that can show, a full rehighlight becomes pending.
    void NoteEdit(int from);

    void HighlightComparison(const QString& text);
    void HighlightWordSlots();
    void HighlightPositionSlots();
    void HighlightBuildLog(const QString& text);
    void HighlightLineLength(const QString& text);
    void HighlightWrappedLineLength(const QString& text);
    // Pass 9; false when the block is not blank, so that pass 10 runs.
    bool HighlightBlankLine(const QString& text);
    void HighlightBlanks(const QString& text);
    void HighlightBlockWords(const QString& text);
    void HighlightMatchWords(const QString& text);

    std::array<bool, kSlotCount> m_bWordSlotOn{};
    std::array<bool, kSlotCount> m_bPositionSlotOn{};
    bool m_bComparisonOn = false;
    bool m_bBuildLogOn = false;
    bool m_bLastBlocksOn = false;
    bool m_bCharMarkerOn = false;
    bool m_bLockOn = false;
    bool m_bLineLengthOn = false;
    bool m_bMarkLeadingBlanks = false;
    bool m_bMarkTrailingBlanks = false;
    bool m_bBlankLineOn = false;
    bool m_bBlankLineRest = false;
    bool m_bBlockWordsOn = false;
    bool m_bMatchWordsOn = false;
    std::array<int, kSlotCount> m_iWordSlotIndex{-1, -1, -1, -1};
    std::array<int, kSlotCount> m_iPositionSlot{-1, -1, -1, -1};
    std::array<int, kSlotCount> m_iSlotLength{};
    const CComparisonSource* m_pComparisonSource = nullptr;
    bool m_bComparisonSideSet = false;
    bool m_bFirstLimit = false;
    bool m_bSecondLimit = false;
    int m_iLastBlocksCount = 0;
    int m_iMarkedPosition = -1;
    int m_iLockPosition = 0;
    int m_iMaxLineLength = 0;
    bool m_bWrapLines = false;
    QStringList m_blockWords;
    QStringList m_matchWords;
    QList<QRegularExpression> m_matchExpressions;
    QColor m_blankLineColour = Qt::black;
    QColor m_blankLineRestColour = Qt::red;
    QImage m_blankMarker;
    std::array<QTextCharFormat, kSlotCount> m_slotFormats;
    QTextCharFormat m_combinedSlotFormat;
    QTextCharFormat m_comparisonFormat;
    QTextCharFormat m_plainFormat;
    QTextCharFormat m_markerFormat;
    // The block count the last-blocks range was last drawn for.
    int m_iBlockCount = 1;
    bool m_bRehighlightPending = false;
};
