#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <QTextOption>

// Bounds for text from outside the keyboard (an opened file, the opening
// text, a paste, a drop, a middle click, the selection copied back in the
// no-save mode, an input-method commit): text within them may be put into a
// text pane at once, and every key typed afterwards still answers quickly.
//
// Two bounds are exact: the whole length, which keeps the memory and the
// text's own handling in check, and the number of paragraphs (building the
// document costs about 4 us for each, whatever its length).
//
// The third is what showing the text costs. The toolkit lays out a paragraph
// as a whole, when it comes into view and again at every key typed into it,
// and how long that takes depends on the text, the font, the width and the
// toolkit's line breaking in ways no model of them foresees (a run without a
// place to break, mixed writing directions letter by letter, scripts that a
// line-break finder breaks but the layout does not). So each paragraph the
// text will make, joined with the text before and after the place where it
// goes, is laid out beforehand exactly as the pane lays it out, and the text
// is refused when one paragraph takes longer than the budget of a paragraph,
// in processor time of this thread on the running machine, or when the
// trials together take longer than the budget of the text. A trial stops as
// soon as its budget is spent: it lays out growing pieces of the paragraph,
// line by line, so a paragraph that would take minutes is found out after
// about the budget (twice at most: the first trial over its budget is made
// once more, since the first layout of a script pays for looking up fonts).
//
// The base budget of a paragraph is chosen so that a key typed into a
// paragraph at the budget answers well within a second (the pane lays such a
// paragraph out once or twice for a key) and its insertion takes about a
// second at most (three to five layouts). A reporter's own paragraph, words
// up to kReporterParagraphChars, takes about a third of it (bench_openatlimit),
// and needs no trial (below). Long paragraphs of words that are not plain
// (other scripts, marks, words in both directions) may need more on a busy or
// slow machine: when a base budget is spent on a paragraph or a text long
// enough to be a reporter's, the reporter's paragraph is laid out at the
// place, here and now, and the budgets grow to half again what it cost (a
// paragraph) and to the whole length in such paragraphs (the text).
//
// A paragraph too short for any shape to take much of the budget needs no
// trial: at the worst shape known (mixed writing directions letter by
// letter), kUntriedParagraphChars take about a third of it with one letter to
// a line, the narrowest a pane can be, and a ninth in the default pane.
// Typed text, in lines of a few hundred characters, thus opens as fast as
// without the trials.
//
// Nor does a paragraph of plain words up to kUntriedWordsChars
// (IsPlainWordsParagraph): a reporter's own text, whatever the clock says.
// Its cost grows with its length; at twice the reporter's longest it takes
// about a quarter of the base budget in the default pane, and about three
// times the budget with one letter to a line, the narrowest a pane can be,
// where every key typed into such a paragraph costs as much anyway
// (bench_openatlimit, Untried/plainwords). A measure of time would hold it
// only by a margin that a busy or a slow machine (the sanitizers make layout
// three times slower) can use up.
inline constexpr qsizetype kMaxOutsideTextChars = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxOutsideParagraphs = 128 * 1024;
inline constexpr qint64 kParagraphLayoutBudgetNs = 200 * 1000 * 1000;
inline constexpr qint64 kTextLayoutBudgetNs = 1000 * 1000 * 1000;
inline constexpr qsizetype kReporterParagraphChars = 256 * 1024;
inline constexpr qsizetype kUntriedParagraphChars = 2048;
inline constexpr qsizetype kUntriedWordsChars = 2 * kReporterParagraphChars;
// The longest run of plain words' characters without a blank that still makes
// plain words: longer runs are broken inside, at the width of a line.
inline constexpr qsizetype kPlainWordChars = 32;

// Which bound text from outside goes over, if any.
enum class EOutsideTextBound {
    kFits,
    kLength,        // the whole text is too long
    kParagraphs,    // it has too many paragraphs
    kSlowParagraph, // a paragraph it makes takes the pane too long to lay out
    kSlowText       // its paragraphs together take too long to try out
};

// Where text from outside goes in: how the pane lays out a paragraph, and the
// text that the paragraph at that place keeps around the insertion. A pane
// gives it (CBoundedTextEdit::OutsideTextPlace).
struct COutsideTextPlace
{
    QFont font;          // the pane's font
    QTextOption option;  // its wrapping, direction and tabs
    qreal lineWidth = 0; // the width of a line of text; 0: lines are not wrapped
    QString before;      // the paragraph's text before the insertion
    QString after;       // and after it
};

// The first bound that text goes over when it goes in at place (the whole
// length, the paragraphs, then each paragraph it makes in order), or kFits.
// Paragraphs end where the document starts a new one: at a line end ("\r\n"
// is one) and at U+2029, U+FDD0 and U+FDD1. This is the one check for every
// way in; the text is checked as it will be inserted (after
// WithoutUnholdableCharacters and any other change).
EOutsideTextBound CheckOutsideText(QStringView text, const COutsideTextPlace& place);

// Whether paragraph (the whole paragraph the document will hold) is plain
// words: letters, digits, punctuation and symbols of the Latin, Greek and
// Cyrillic alphabets and the general punctuation, all written from left to
// right, without combining marks or format characters, in words of at most
// kPlainWordChars between blanks (spaces, tabs, line separators).
bool IsPlainWordsParagraph(QStringView paragraph);

// The translated sentence that names the bound text goes over.
QString OutsideTextBoundMessage(EOutsideTextBound bound);
// The translated message that refuses text over the bound.
QString OutsideTextTooLongMessage(EOutsideTextBound bound);

// Whether a text pane's document cannot hold c as itself: NUL, which a
// clipboard owner can send and which no saved text may hold, and U+FDD0 and
// U+FDD1, of which the toolkit's document makes a paragraph break (saved
// again, they would become line ends). Every other character stays as it is.
bool IsUnholdableCharacter(QChar c);

// Text from outside as the editor takes it: without the characters it cannot
// hold as themselves (IsUnholdableCharacter).
QString WithoutUnholdableCharacters(QString text);
