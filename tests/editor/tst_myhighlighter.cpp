/*
 * A Qt Test suite that checks each formatting pass of CMyHighlighter by reading back the format
 * ranges left in every block's layout and comparing them, as compact strings, with expected ones.
 * CHighlighted builds a plain-text document with a CCountingHighlighter attached. formatsOf and
 * describe turn the layout's ranges into text such as "0+8 bold fg=#ff0000 / ". m_calls counts
 * highlightBlock calls, so a test can tell a full rehighlight, a partial one and none apart. Most
 * tests are data-driven: a _data slot adds rows and its twin fetches them. Tests that measure
 * rehighlighting reset m_calls after setup, so only the change under test is counted.
 */
#include "editor/myhighlighter.h"
#include "tests/common/testsupport.h"

#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Counts the blocks it formats, so that a test can tell a full rehighlight
// from a partial one or from none.
class CCountingHighlighter : public CMyHighlighter
{
public:
    using CMyHighlighter::CMyHighlighter;
    // Public so tests can zero it right before the step they measure; it otherwise keeps counting
    // across every rehighlight since construction.
    int m_calls = 0;

protected:
    // Counts first, then defers to the base, so the formats a test reads are exactly those
    // CMyHighlighter sets.
    void highlightBlock(const QString& text) override
    {
        ++m_calls;
        CMyHighlighter::highlightBlock(text);
    }
};

// Opaque colours print as #rrggbb, others as #aarrggbb, so slot 3's translucent background reads
// "bg=#32c80000".
QString colourName(const QColor& colour)
{
    return colour.alpha() == 255 ? colour.name() : colour.name(QColor::HexArgb);
}

// "bold fg=#ff0000 bg=#00bb00 ul=single/#00ff00": the attributes the passes set.
QString describe(const QTextCharFormat& format)
{
    // Only attributes present on the format are listed, so a format that sets nothing describes as
    // an empty string.
    QStringList parts;
    if (format.hasProperty(QTextFormat::FontWeight))
        parts << (format.fontWeight() == QFont::Bold ? QStringLiteral("bold")
                                                     : QStringLiteral("weight=%1").arg(format.fontWeight()));
    // The order weight, foreground, background, underline is fixed; expected strings must list
    // attributes in this order, e.g. "bold fg=#ff0000".
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << QStringLiteral("fg=") + colourName(format.foreground().color());
    if (format.hasProperty(QTextFormat::BackgroundBrush)) {
        const QBrush brush = format.background();
        // A texture brush is what the blank markers use and Dense5 is what blank-line marking
        // uses; any other style prints as a plain colour.
        if (brush.style() == Qt::TexturePattern)
            parts << QStringLiteral("bg=texture");
        else if (brush.style() == Qt::Dense5Pattern)
            parts << QStringLiteral("bg=dense5:") + colourName(brush.color());
        else
            parts << QStringLiteral("bg=") + colourName(brush.color());
    }
    // Read without a hasProperty check because the default style adds nothing; a wave shows up as
    // SpellCheckUnderline.
    if (format.underlineStyle() == QTextCharFormat::SingleUnderline)
        parts << QStringLiteral("ul=single/") + colourName(format.underlineColor());
    else if (format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
        parts << QStringLiteral("ul=wave/") + colourName(format.underlineColor());
    return parts.join(QLatin1Char(' '));
}

// The formats of every block as the layout holds them: "start+length
// attributes" joined by " | " within a block, blocks joined by " / ".
QString formatsOf(const QTextDocument& document)
{
    QStringList blocks;
    // Every block is visited, empty or not, so a two-block document with no ranges yields " / ",
    // and a one-block document yields "".
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList ranges;
        // The ranges appear in the layout's own order; the expected strings depend on that order.
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            ranges << QStringLiteral("%1+%2 %3").arg(range.start).arg(range.length).arg(describe(range.format));
        blocks << ranges.join(QStringLiteral(" | "));
    }
    return blocks.join(QStringLiteral(" / "));
}

// Expected-string pieces shared by several tests, written in the order describe emits.
const QString kRed = QStringLiteral("fg=#ff0000");
const QString kBoldRed = QStringLiteral("bold fg=#ff0000");
const QString kBoldYellow = QStringLiteral("bold fg=#ffff00");
// White text on three backgrounds for the first, second and third wrapped piece of a long line;
// kPieceRed marks the overflow.
const QString kPiece0 = QStringLiteral("fg=#ffffff bg=#00bb00");
const QString kPiece1 = QStringLiteral("fg=#ffffff bg=#008800");
const QString kPiece2 = QStringLiteral("fg=#ffffff bg=#005500");
const QString kPieceRed = QStringLiteral("fg=#ffffff bg=#ff0000");

// A document with a counting highlighter on it.
struct CHighlighted
{
    // The layout is set before the text and the highlighter is made last, so the highlighter
    // starts on a fully laid-out document.
    explicit CHighlighted(const QString& text)
    {
        // The editor's layout: without a layout the document reports no edits.
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        document.setPlainText(text);
        highlighter = new CCountingHighlighter(&document);
    }
    // A snapshot of what the layouts hold now, with no rehighlight forced.
    QString Formats() const { return formatsOf(document); }
    QTextDocument document;
    CCountingHighlighter* highlighter = nullptr; // owned by the document
};

// Many blocks that the build-log pass marks, so that the lock, the marker
// and the last-blocks range have formats to clear.
QString buildLogText(int blocks)
{
    QStringList lines;
    for (int i = 0; i < blocks; ++i)
        lines << QStringLiteral("Error in line %1  ").arg(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestMyHighlighter : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Four blocks, two of them blank or padded, so the blank, build-log and comparison passes
    // would each have text to mark if any pass were on.
    void allPassesOffSetNoFormat()
    {
        CHighlighted doc(QStringLiteral("Error here\n   \n  lead and trail  \nWarning"));
        CComparisonSource source;
        // Identical ranges on both sides, but no pass is enabled, so nothing may be formatted.
        source.first.ranges = {{0, 5}};
        source.second.ranges = {{0, 5}};
        doc.highlighter->SetComparisonSource(&source, true); // a source alone switches nothing on
        doc.highlighter->rehighlight();
        // Exactly one call per block from the explicit rehighlight.
        QCOMPARE(doc.highlighter->m_calls, 4);
        QCOMPARE(doc.Formats(), QStringLiteral(" /  /  / "));
    }

    void comparison_data()
    {
        // sideSet picks the first side when true and the second when false; each limit flag
        // switches on that side's limit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sideSet");
        QTest::addColumn<bool>("firstLimit");
        QTest::addColumn<bool>("secondLimit");
        QTest::addColumn<QString>("expected");
        // Blocks: "abc def" at 0..6, "ghi" at 8..10. First side: 4+3, 10+5.
        // Second side: 0+2 and 5+4, limit 5.
        const QString text = QStringLiteral("abc def\nghi");
        const QString wave = kRed + QStringLiteral(" ul=wave/#ff00ff");
        // First side: 4+3 is "def". 10+5 starts at block-local 2 of "ghi" and is cut to 1 at the
        // block end.
        QTest::addRow("first side: red, cut at the block ends")
            << text << true << false << false << QStringLiteral("4+3 %1 / 2+1 %1").arg(kRed);
        // Second side: 5+4 covers document positions 5 to 8. Block one ends at 6, giving 5+2, and
        // position 8 is block two's 0+1.
        QTest::addRow("second side: red with a magenta wave, a range across blocks in both")
            << text << false << false << false << QStringLiteral("0+2 %1 | 5+2 %1 / 0+1 %1").arg(wave);
        // The limit of 5 drops the range that starts at 5, leaving only 0+2.
        QTest::addRow("second side's limit: a range starting at the limit is skipped")
            << text << false << false << true << QStringLiteral("0+2 %1 / ").arg(wave);
        QTest::addRow("the other side's limit does not apply")
            << text << false << true << false << QStringLiteral("0+2 %1 | 5+2 %1 / 0+1 %1").arg(wave);
        // The first side's limit drops the range at 10 but keeps the one at 4.
        QTest::addRow("first side's limit: a range after it is skipped")
            << text << true << true << false << QStringLiteral("4+3 %1 / ").arg(kRed);
    }

    void comparison()
    {
        QFETCH(QString, text);
        QFETCH(bool, sideSet);
        QFETCH(bool, firstLimit);
        QFETCH(bool, secondLimit);
        QFETCH(QString, expected);
        CComparisonSource source;
        source.first.ranges = {{4, 3}, {10, 5}};
        source.first.limit = 5;
        source.second.ranges = {{0, 2}, {5, 4}};
        source.second.limit = 5;
        CHighlighted doc(text);
        doc.highlighter->SetComparisonSource(&source, sideSet);
        doc.highlighter->SetComparisonPass(true, firstLimit, secondLimit);
        // Zeroed so that calls made while setting the source and the pass are not counted.
        doc.highlighter->m_calls = 0;
        doc.highlighter->slot_DiffChanged();
        // Both blocks are re-formatted by the diff slot alone.
        QCOMPARE(doc.highlighter->m_calls, 2);
        QCOMPARE(doc.Formats(), expected);
    }

    void wordSlots_data()
    {
        // Trailing values that do not make a whole triple are ignored by the loop below.
        QTest::addColumn<QList<int>>("settings"); // slot, word index, length; repeated
        QTest::addColumn<QString>("expected");
        // "one two three" / "four five": the block boundary takes a next-word
        // step of its own, which the block correction makes up for, so "four"
        // is word 3 and "five" word 4.
        const QString green = QStringLiteral("fg=#008000");
        const QString underline = QStringLiteral("ul=single/#00ff00");
        // Word 1 is "two" at 4..6; a length of 1 marks the whole word.
        QTest::addRow("slot 0: dark green") << QList<int>{0, 1, 1} << QStringLiteral("4+3 %1 / ").arg(green);
        QTest::addRow("slot 1: green underline") << QList<int>{1, 2, 1} << QStringLiteral("8+5 %1 / ").arg(underline);
        // Word 0 with length 7 gives 0+7, i.e. "one two", not just "one".
        QTest::addRow("slot 2: red, a length of 2 or more is taken as it is")
            << QList<int>{2, 0, 7} << QStringLiteral("0+7 %1 / ").arg(kRed);
        QTest::addRow("slot 3: translucent red background")
            << QList<int>{3, 1, 1} << QStringLiteral("4+3 bg=#32c80000 / ");
        // "four" is document position 14, block-local 0; "five" is block-local 5.
        QTest::addRow("a word in the second block")
            << QList<int>{0, 3, 1, 2, 4, 1} << QStringLiteral(" / 0+4 %1 | 5+4 %2").arg(green, kRed);
        QTest::addRow("slots 0 and 1 on one word: both looks at once")
            << QList<int>{0, 2, 1, 1, 2, 1} << QStringLiteral("8+5 %1 %2 / ").arg(green, underline);
        QTest::addRow("slots 0 and 1 on one word leave slot 2 its own look")
            << QList<int>{0, 0, 1, 1, 0, 1, 2, 4, 1}
            << QStringLiteral("0+3 %1 %2 / 5+4 %3").arg(green, underline, kRed);
        QTest::addRow("slot 2 alone keeps its own look") << QList<int>{2, 1, 1} << QStringLiteral("4+3 %1 / ").arg(kRed);
        // With the only setting rejected, both blocks stay empty.
        QTest::addRow("a negative index marks nothing") << QList<int>{0, -1, 1} << QStringLiteral(" / ");
    }

    void wordSlots()
    {
        QFETCH(QList<int>, settings);
        QFETCH(QString, expected);
        CHighlighted doc(QStringLiteral("one two three\nfour five"));
        // Arguments go in as word index, length, slot, then two flags set to true.
        for (qsizetype i = 0; i + 2 < settings.size(); i += 3)
            doc.highlighter->SetWordSlot(settings[i + 1], settings[i + 2], settings[i], true, true);
        doc.highlighter->slot_TextChanged(); // rehighlights only while slot 0 or 1 is on
        // A full rehighlight follows either way, so the expected strings do not depend on which
        // slot the previous call reacted to.
        doc.highlighter->rehighlight();
        QCOMPARE(doc.Formats(), expected);
    }

    void positionSlots_data()
    {
        QTest::addColumn<QList<int>>("settings"); // slot, position, length; repeated
        QTest::addColumn<QString>("expected");
        const QString green = QStringLiteral("fg=#008000");
        const QString underline = QStringLiteral("ul=single/#00ff00");
        // Position 5 falls inside "two" (4..6), so the range widens to the word, 4+3.
        QTest::addRow("slot 0 inside a word marks the whole word")
            << QList<int>{0, 5, 1} << QStringLiteral("4+3 %1 / ").arg(green);
        // Position 20 lies in "five" (19..22), which is 5+4 within the second block.
        QTest::addRow("slot 2 in the second block") << QList<int>{2, 20, 1} << QStringLiteral(" / 5+4 %1").arg(kRed);
        // Position 8 with length 2 is taken literally, 8+2, not widened to "three".
        QTest::addRow("a given length of 2 or more") << QList<int>{2, 8, 2} << QStringLiteral("8+2 %1 / ").arg(kRed);
        QTest::addRow("slots 0 and 1 at two places of one word: both looks")
            << QList<int>{0, 8, 1, 1, 11, 1} << QStringLiteral("8+5 %1 %2 / ").arg(green, underline);
        QTest::addRow("slots 0 and 1 on different words")
            << QList<int>{0, 0, 1, 1, 5, 1} << QStringLiteral("0+3 %1 | 4+3 %2 / ").arg(green, underline);
        QTest::addRow("slot 3 alone keeps its own look")
            << QList<int>{3, 0, 1} << QStringLiteral("0+3 bg=#32c80000 / ");
        // Position 99 is past the document's end, so no word is found.
        QTest::addRow("a position past the end marks nothing") << QList<int>{0, 99, 1} << QStringLiteral(" / ");
    }

    void positionSlots()
    {
        QFETCH(QList<int>, settings);
        QFETCH(QString, expected);
        CHighlighted doc(QStringLiteral("one two three\nfour five"));
        for (qsizetype i = 0; i + 2 < settings.size(); i += 3)
            doc.highlighter->SetPositionSlot(settings[i + 1], settings[i + 2], settings[i], true, false, true);
        doc.highlighter->rehighlight();
        QCOMPARE(doc.Formats(), expected);
    }

    void positionSlotInTheSameWordDoesNotRehighlight()
    {
        CHighlighted doc(QStringLiteral("one two three\nfour five"));
        // The five-argument form is used here; its fourth argument turns the same-word check on or
        // off.
        doc.highlighter->SetPositionSlot(0, 0, false, true, true); // "one"
        doc.highlighter->m_calls = 0;
        doc.highlighter->SetPositionSlot(9, 0, false, true, true); // "three": a new word
        // The move to a different word re-formats both blocks.
        QCOMPARE(doc.highlighter->m_calls, 2);
        QCOMPARE(doc.Formats(), QStringLiteral("8+5 fg=#008000 / "));
        doc.highlighter->m_calls = 0;
        doc.highlighter->SetPositionSlot(11, 0, false, true, true); // still "three"
        // Position 11 is still inside "three" (8..12), so no block is re-formatted.
        QCOMPARE(doc.highlighter->m_calls, 0);
        doc.highlighter->SetPositionSlot(12, 0, false, false, true); // without the word check
        QCOMPARE(doc.highlighter->m_calls, 2);
    }

    void wordLookUps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("found");
        // Expected outputs: absolute word start, start within its block, length and trimmed
        // length.
        QTest::addColumn<QList<int>>("word"); // start, start in block, length, trimmed length
        // Position 4 lies in "cd", which starts at 3 in a block that starts at 0.
        QTest::addRow("inside a word") << "ab cd\nef" << 4 << true << QList<int>{3, 3, 2, 2};
        // Position 7 lies in "ef", which starts at 6 and at 0 within the second block.
        QTest::addRow("in the second block") << "ab cd\nef" << 7 << true << QList<int>{6, 0, 2, 2};
        QTest::addRow("negative position") << "ab cd" << -1 << false << QList<int>{};
        // "ab cd" has six characters counting the closing paragraph separator, so 6 is one past
        // the last valid position.
        QTest::addRow("at the character count") << "ab cd" << 6 << false << QList<int>{};
        QTest::addRow("empty document") << "" << 0 << false << QList<int>{};
    }

    void wordLookUps()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(bool, found);
        QFETCH(QList<int>, word);
        // A bare document with no highlighter: the look-ups are static and need only the document.
        QTextDocument document(text);
        int start = -1, startInBlock = -1, length = -1, trimmed = -1;
        QCOMPARE(CMyHighlighter::WordAtPosition(&document, position, start, startInBlock, length, trimmed), found);
        // Outputs are only checked on success; their values after a failed look-up are not relied
        // on.
        if (found)
            QCOMPARE((QList<int>{start, startInBlock, length, trimmed}), word);
    }

    void wordAtIndexCountsBlocks()
    {
        // Positions: "one" 0, "two" 4, "three" 8, "four" 14, "five" 19.
        QTextDocument document(QStringLiteral("one two\nthree four\nfive"));
        int position = -1, inBlock = -1, length = -1, trimmed = -1;
        // The last argument selects whether the extra step taken at a block boundary is subtracted
        // again.
        QVERIFY(CMyHighlighter::WordAtIndex(&document, 3, position, inBlock, length, trimmed, true));
        QCOMPARE(position, 14); // "four": three steps, plus one for the block boundary passed
        QCOMPARE(inBlock, 6);
        QCOMPARE(trimmed, 4);
        QVERIFY(CMyHighlighter::WordAtIndex(&document, 3, position, inBlock, length, trimmed, false));
        QCOMPARE(position, 8); // "three": the boundary's step is not made up for
        // A negative index and an empty document both report no word.
        QVERIFY(!CMyHighlighter::WordAtIndex(&document, -1, position, inBlock, length, trimmed, true));
        QTextDocument empty;
        QVERIFY(!CMyHighlighter::WordAtIndex(&empty, 0, position, inBlock, length, trimmed, true));
    }

    void slotOutOfRangeIsIgnored()
    {
        CHighlighted doc(QStringLiteral("one two"));
        // Slot 4 here and slot -1 below lie outside 0..3 and are dropped without any formatting.
        doc.highlighter->SetWordSlot(0, 1, 4, false, true);
        doc.highlighter->SetPositionSlot(0, 1, -1, false, false, true);
        doc.highlighter->rehighlight();
        // One block with no ranges prints as an empty string.
        QCOMPARE(doc.Formats(), QString());
    }

    void buildLog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Lower-case "error" counts, and the whole block, not just the word, gets the format.
        QTest::addRow("error in lower case: bold red") << "compile error in line 3" << "0+23 " + kBoldRed;
        QTest::addRow("without prototype: bold red") << "f() without prototype" << "0+21 " + kBoldRed;
        QTest::addRow("Warning: bold magenta") << "Warning: x unused" << "0+17 bold fg=#ff00ff";
        // Both words appear, and the block takes the error colour.
        QTest::addRow("an error beats a warning") << "Warning: Error" << "0+14 " + kBoldRed;
        QTest::addRow("SUCCESS: bold dark green") << "Build SUCCESS" << "0+13 bold fg=#008000";
        // Only capitalised "Warning:" counts as a warning, so this block is left plain.
        QTest::addRow("warning in lower case: nothing") << "a warning" << "";
        QTest::addRow("ordinary text: nothing") << "all fine" << "";
    }

    void buildLog()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        doc.highlighter->SetBuildLogPass(true);
        doc.highlighter->rehighlight();
        QCOMPARE(doc.Formats(), expected);
    }

    // Passes 5, 6 and 7 give their ranges the empty format: they clear what
    // passes 1 to 4 set there.
    void clearingPasses_data()
    {
        // -1 stands for "pass off"; other values are passed on with the pass switched on.
        QTest::addColumn<int>("lastBlocks"); // -1: pass off
        QTest::addColumn<int>("marker");     // -1: pass off
        QTest::addColumn<int>("lock");       // -1: pass off
        QTest::addColumn<QString>("expected");
        // "Error ab" at 0..7, "Error cd" at 9..16.
        const QString full = "0+8 " + kBoldRed;
        // Without a clearing pass both blocks keep the full-length bold red.
        QTest::addRow("build log alone") << -1 << -1 << -1 << full + " / " + full;
        // Count 1 would cover only the last block, yet both blocks come out empty.
        QTest::addRow("last blocks clear every block, in the range or not")
            << 1 << -1 << -1 << QStringLiteral(" / ");
        QTest::addRow("last blocks with count 0 clear too") << 0 << -1 << -1 << QStringLiteral(" / ");
        // Position 11 is block-local 2 of "Error cd", so only that character is cleared, splitting
        // the range into 0+2 and 3+5.
        QTest::addRow("marked character") << -1 << 11 << -1 << full + " / 0+2 " + kBoldRed + " | 3+5 " + kBoldRed;
        QTest::addRow("marked character past the end clears nothing")
            << -1 << 40 << -1 << full + " / " + full;
        // Position 12 is block-local 3: everything before it is cleared, including the whole first
        // block.
        QTest::addRow("lock inside the second block")
            << -1 << -1 << 12 << QStringLiteral(" / 3+5 ") + kBoldRed;
        // The lock at 9 is the second block's start, so only the first block is cleared.
        QTest::addRow("lock at a block start leaves that block") << -1 << -1 << 9 << " / " + full;
    }

    void clearingPasses()
    {
        QFETCH(int, lastBlocks);
        QFETCH(int, marker);
        QFETCH(int, lock);
        QFETCH(QString, expected);
        CHighlighted doc(QStringLiteral("Error ab\nError cd"));
        doc.highlighter->SetBuildLogPass(true);
        // qMax keeps the count at 0 or more when the row says -1; on/off travels in the flag.
        doc.highlighter->SetHighlightLastBlocks(qMax(lastBlocks, 0), lastBlocks >= 0);
        doc.highlighter->SetCharMarker(marker, marker >= 0);
        doc.highlighter->SetLockedPosition(qMax(lock, 0), lock >= 0);
        doc.highlighter->rehighlight();
        QCOMPARE(doc.Formats(), expected);
    }

    void lineLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("expected");
        // Fifteen characters against a maximum of 10: the first ten get piece 0 and the last five
        // the overflow colour.
        QTest::addRow("too long: the line green, the rest red")
            << "abcdefghijklmno" << 10 << false << QStringLiteral("0+10 %1 | 10+5 %2").arg(kPiece0, kPieceRed);
        QTest::addRow("ten characters fit") << "abcdefghij" << 10 << false << "";
        // With a maximum of 5 the text breaks after each blank: "aaa " 0+4, "bbb " 4+4, "ccc "
        // 8+4, then 12+7 from the fourth piece on in red.
        QTest::addRow("wrapped at blanks: one colour per line, red from the fourth")
            << "aaa bbb ccc ddd eee" << 5 << true
            << QStringLiteral("0+4 %1 | 4+4 %2 | 8+4 %3 | 12+7 %4").arg(kPiece0, kPiece1, kPiece2, kPieceRed);
        QTest::addRow("wrapped text that fits is not formatted") << "aaa bbb" << 7 << true << "";
        QTest::addRow("soft hyphens take no room")
            << QStringLiteral("aaaa\u00ADbb cc") << 6 << true << QStringLiteral("0+8 %1 | 8+2 %2").arg(kPiece0, kPiece1);
        QTest::addRow("word joiner and en quad take no room")
            << QStringLiteral("ab\u2060c\u2000d") << 5 << true << QStringLiteral("0+6 %1").arg(kPiece0);
        QTest::addRow("a soft hyphen right before the overflow breaks at the blank before it")
            << QStringLiteral("aa bbb\u00ADcc") << 6 << true << QStringLiteral("0+3 %1 | 3+6 %2").arg(kPiece0, kPiece1);
        QTest::addRow("a soft hyphen further back breaks the line")
            << QStringLiteral("aa\u00ADbbbbb") << 5 << true << QStringLiteral("0+3 %1 | 3+5 %2").arg(kPiece0, kPiece1);
        // The separator at 2 ends the first piece, 0+3; "cdefgh" then does not fit three columns
        // and is cut into 3+1, 4+1 and 5+4.
        QTest::addRow("a line separator ends a line; a long word is cut where the old break falls")
            << QStringLiteral("ab\u2028cdefgh") << 3 << true
            << QStringLiteral("0+3 %1 | 3+1 %2 | 4+1 %3 | 5+4 %4").arg(kPiece0, kPiece1, kPiece2, kPieceRed);
    }

    void lineLength()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(bool, wrap);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        // The setter re-formats by itself, so the formats are read with no explicit rehighlight.
        doc.highlighter->SetLineLengthPass(maxLength, wrap, true);
        QCOMPARE(doc.Formats(), expected);
        doc.highlighter->SetLineLengthPass(0, wrap, true); // a length of 0 switches the pass off
        // With the pass off, the single block holds no ranges.
        QCOMPARE(doc.Formats(), QString());
    }

    void blankLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rest");
        QTest::addColumn<QString>("expected");
        // The first blank gets the first colour in the Dense5 pattern; without the rest flag the
        // others stay plain.
        QTest::addRow("three blanks: the first marked") << "   " << false << "0+1 bg=dense5:#0000ff";
        QTest::addRow("three blanks with the rest")
            << "   " << true << "0+1 bg=dense5:#0000ff | 1+2 bg=dense5:#00ff00";
        QTest::addRow("one blank with the rest") << " " << true << "0+1 bg=dense5:#0000ff";
        // The tab is treated as a blank, so the rest colour covers it.
        QTest::addRow("a tab counts as blank") << "\t " << true << "0+1 bg=dense5:#0000ff | 1+1 bg=dense5:#00ff00";
        // A block with text is not a blank line, so only the leading-blank marker from
        // SetBlankMarkers applies.
        QTest::addRow("text with blanks: the blank markers take over") << "  ab" << true << "0+2 bg=texture";
        QTest::addRow("empty block") << "" << true << "";
    }

    void blankLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, rest);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        // Leading markers are on here so that the "  ab" row can show that they, not blank-line
        // marking, format that block.
        doc.highlighter->SetBlankMarkers(true, false, Qt::black);
        doc.highlighter->SetBlankLineMarking(true, Qt::blue, rest, Qt::green);
        QCOMPARE(doc.Formats(), expected);
    }

    void blankMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leading");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("leading") << "  ab  " << true << false << "0+2 bg=texture";
        QTest::addRow("trailing") << "  ab  " << false << true << "4+2 bg=texture";
        QTest::addRow("both") << "  ab  " << true << true << "0+2 bg=texture | 4+2 bg=texture";
        // With both kinds on, a block of blanks only is marked once, as leading.
        QTest::addRow("only blanks, both: all as leading") << "   " << true << true << "0+3 bg=texture";
        // With only trailing on, the first blank is left out, 1+2; a lone blank therefore gets
        // nothing.
        QTest::addRow("only blanks, trailing: not the first") << "   " << false << true << "1+2 bg=texture";
        QTest::addRow("one blank is not trailing") << " " << false << true << "";
        QTest::addRow("no blanks") << "ab" << true << true << "";
    }

    void blankMarkers()
    {
        QFETCH(QString, text);
        QFETCH(bool, leading);
        QFETCH(bool, trailing);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        doc.highlighter->SetBlankMarkers(leading, trailing, Qt::blue);
        QCOMPARE(doc.Formats(), expected);
        if (expected.isEmpty())
            return;
        // The texture is the marker drawn in the given colour.
        const QImage texture = doc.document.begin().layout()->formats().constFirst().format.background().textureImage();
        QCOMPARE(texture, CMyHighlighter::MakeMarkerImage(Qt::blue));
    }

    void markerImage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Width 7 and height 24 put the square on rows 8 to 14.
        QTest::addRow("the blank marker") << 7 << 24;
        // Width 5 and height 30 put the square on rows 10 to 14.
        QTest::addRow("another size") << 5 << 30;
    }

    void markerImage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage image = CMyHighlighter::MakeMarkerImage(Qt::blue, width, height);
        QCOMPARE(image.size(), QSize(width, height));
        // A width-by-width square a third down, transparent elsewhere.
        for (int y = 0; y < height; ++y) {
            // height / 3 is integer division, e.g. 24 / 3 = 8, so the square starts at row 8.
            const bool inSquare = y >= height / 3 && y < height / 3 + width;
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixelColor(x, y), inSquare ? QColor(Qt::blue) : QColor(Qt::transparent));
        }
    }

    void blockWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Case is ignored and the whole block is formatted, 0+13, not just the word.
        QTest::addRow("a word ignoring case: the whole block") << QStringList{"secret"} << "a SECRET plan" << "0+13 " + kBoldRed;
        QTest::addRow("any word of the list") << QStringList{"x", "plan"} << "a plan" << "0+6 " + kBoldRed;
        // A plain substring match: "cret" inside "secrets" is enough.
        QTest::addRow("inside another word too") << QStringList{"cret"} << "secrets" << "0+7 " + kBoldRed;
        QTest::addRow("no word") << QStringList{"secret"} << "an open plan" << "";
    }

    void blockWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        doc.highlighter->SetBlockWords(words, true);
        QCOMPARE(doc.Formats(), expected);
    }

    void matchWords_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("every match, ignoring case")
            << QStringList{"ab"} << "ab xab AB" << QStringLiteral("0+2 %1 | 4+2 %1 | 7+2 %1").arg(kBoldYellow);
        QTest::addRow("a regular expression")
            << QStringList{"t\\w+"} << "the test" << QStringLiteral("0+3 %1 | 4+4 %1").arg(kBoldYellow);
        // "(" does not compile as a regular expression; the test expects only "b" to be marked at
        // 1+1.
        QTest::addRow("an invalid expression is skipped, the next still marks")
            << QStringList{"(", "b"} << "abc" << QStringLiteral("1+1 %1").arg(kBoldYellow);
        // Empty matches are not formatted: only "xx" at 1 and "x" at 4 are marked.
        QTest::addRow("an expression that also matches empty text")
            << QStringList{"x*"} << "axxbx" << QStringLiteral("1+2 %1 | 4+1 %1").arg(kBoldYellow);
        QTest::addRow("an expression that matches only empty text") << QStringList{"(?=b)"} << "abab" << "";
        QTest::addRow("an empty word") << QStringList{""} << "abc" << "";
        // The emoji takes UTF-16 indices 1 and 2; every match of "z*" is empty, so no range
        // appears.
        QTest::addRow("empty matches beside a surrogate pair")
            << QStringList{"z*"} << QStringLiteral("a\U0001F600b") << "";
        // "b" sits at index 3, after the two UTF-16 units of the emoji.
        QTest::addRow("matches after a surrogate pair")
            << QStringList{"b?"} << QStringLiteral("a\U0001F600b") << QStringLiteral("3+1 %1").arg(kBoldYellow);
    }

    void matchWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CHighlighted doc(text);
        doc.highlighter->SetMatchWords(words, true);
        QCOMPARE(doc.Formats(), expected);
    }

    void passOrder()
    {
        // Match words come last and replace the block word's format on their match.
        CHighlighted doc(QStringLiteral("a secret plan"));
        doc.highlighter->SetBlockWords({QStringLiteral("secret")}, true);
        doc.highlighter->SetMatchWords({QStringLiteral("plan")}, true);
        // The block word's range is shortened to 0+9 where the match range 9+4 takes over.
        QCOMPARE(doc.Formats(), QStringLiteral("0+9 %1 | 9+4 %2").arg(kBoldRed, kBoldYellow));
    }

    void setterWithUnchangedValueDoesNotRehighlight_data()
    {
        QTest::addColumn<bool>("on");
        // Off with count 0 and on with count 0 are both repeated unchanged three times.
        QTest::addRow("last blocks off, count 0") << false;
        QTest::addRow("last blocks on, same count") << true;
    }

    void setterWithUnchangedValueDoesNotRehighlight()
    {
        QFETCH(bool, on);
        CHighlighted doc(QStringLiteral("one\ntwo\nthree"));
        doc.highlighter->SetHighlightLastBlocks(0, on);
        doc.highlighter->m_calls = 0;
        for (int i = 0; i < 3; ++i)
            doc.highlighter->SetHighlightLastBlocks(0, on);
        // Empty lists with the pass off are already the current state, so these must not re-format
        // either.
        doc.highlighter->SetBlockWords({}, false);
        doc.highlighter->SetMatchWords({}, false);
        QCOMPARE(doc.highlighter->m_calls, 0);
    }

    // Moving a position or a count rehighlights only some blocks; the formats
    // must be those of a full rehighlight.
    void partialRehighlightEqualsFull_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("partial");
        QTest::addRow("lock moves forward") << "lock 200" << true;
        QTest::addRow("lock moves back") << "lock 10" << true;
        QTest::addRow("marked character moves") << "marker 333" << true;
        QTest::addRow("last-blocks count grows") << "last 12" << true;
        QTest::addRow("last-blocks count shrinks") << "last 1" << true;
        QTest::addRow("Return at the end with the last-blocks pass on") << "return end" << true;
        QTest::addRow("two blocks joined in the middle with the last-blocks pass on") << "join" << true;
        QTest::addRow("a pass switched on without a rehighlight makes the next one full")
            << "pending lock 200" << false;
        QTest::addRow("an edit before the lock makes the next move full") << "edit lock 200" << false;
    }

    void partialRehighlightEqualsFull()
    {
        QFETCH(QString, change);
        QFETCH(bool, partial);
        // The last-blocks pass is on only for rows whose change involves it.
        const bool lastBlocks = change.startsWith(QLatin1String("last")) || change.startsWith(QLatin1String("return"))
            || change == QLatin1String("join");
        // Forty blocks of about seventeen characters each, so positions 50, 100, 200 and 333 fall
        // in different blocks.
        CHighlighted doc(buildLogText(40));
        CCountingHighlighter& highlighter = *doc.highlighter;
        // Block-count changes from Return and join reach the highlighter only through this
        // connection.
        connect(&doc.document, &QTextDocument::blockCountChanged, &highlighter,
                &CMyHighlighter::slot_BlockCountChanged);
        // For the pending row the build-log pass is switched on later, after the first
        // rehighlight.
        if (!change.startsWith(QLatin1String("pending")))
            highlighter.SetBuildLogPass(true);
        highlighter.SetBlankMarkers(true, true, Qt::blue);
        highlighter.SetLineLengthPass(12, true, true);
        highlighter.SetMatchWords({QStringLiteral("line \\d+")}, true);
        // The lock at 100, the marker at 50 and the last-blocks count of 5 are the positions the
        // changes below move.
        highlighter.SetLockedPosition(100, true);
        highlighter.SetCharMarker(50, true);
        highlighter.SetHighlightLastBlocks(5, lastBlocks);
        highlighter.rehighlight();
        QTextCursor cursor(&doc.document);
        // Switched on with no rehighlight in between, so the next change has to re-format every
        // block.
        if (change.startsWith(QLatin1String("pending"))) {
            highlighter.SetBuildLogPass(true);
        } else if (change.startsWith(QLatin1String("edit"))) {
            // Position 40 lies before the lock at 100, so the following lock move has to re-format
            // every block.
            cursor.setPosition(40);
            cursor.insertText(QStringLiteral("Error xx"));
        }

        highlighter.m_calls = 0;
        // The row's last word as a number; "end" and "join" give 0, which those branches do not
        // use.
        const int number = change.section(QLatin1Char(' '), -1).toInt();
        // Matches only "return end"; it adds a block at the end of the document.
        if (change.endsWith(QLatin1String("end"))) {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("\n"));
        } else if (change == QLatin1String("join")) {
            // Deleting the character before block 20's start removes the separator, joining blocks
            // 19 and 20 into one.
            cursor.setPosition(doc.document.findBlockByNumber(20).position());
            cursor.deletePreviousChar();
        } else if (change.contains(QLatin1String("lock"))) {
            highlighter.SetLockedPosition(number, true);
        } else if (change.startsWith(QLatin1String("marker"))) {
            highlighter.SetCharMarker(number, true);
        } else {
            highlighter.SetHighlightLastBlocks(number, true);
        }
        // Counted after the change, so the join row compares against 39 blocks.
        const int blocks = doc.document.blockCount();
        // A partial rehighlight calls highlightBlock for fewer blocks than the document has; the
        // last two rows expect every block.
        QCOMPARE(highlighter.m_calls < blocks, partial);
        const QString afterChange = doc.Formats();
        highlighter.rehighlight();
        // Whatever the partial update produced must match a fresh full rehighlight exactly.
        QCOMPARE(afterChange, doc.Formats());
    }
};

// Supplies main: it builds the application object and runs each private slot as a test, with init
// before each one.
QTEST_MAIN(TestMyHighlighter)
#include "tst_myhighlighter.moc"
