#pragma once

#include <QString>
#include <QStringView>

// Bounds for text from outside the keyboard (an opened file, the opening
// text, a paste, a drop, a middle click, the selection copied back in the
// no-save mode): text within all four may be put into the editor at once.
//
// The toolkit lays out a paragraph as a whole: the cost follows the longest
// paragraph, and, steeply (about the square), the longest run without a
// break opportunity in it; it lays out about four paragraphs at once when
// text comes in (the first and those around the cursor). Building the
// document costs about 4 us for each paragraph, whatever its length. Each of
// these has its own bound; the bound on the whole text keeps the memory and
// the text's own handling in check.
//
// Measured with bench_openatlimit on an 8-core machine, on every way in, at
// each bound and its worst shape: the window answers again within 1 s
// (paragraphs of ideographs, or of runs without a break opportunity, each at
// its bound up to the whole text: 0.7 to 0.96 s; blank lines: 0.5 s), which
// leaves room for a slower machine under a 2 s target. A day's typing
// (1.5 Mi characters in lines of a few hundred) is far within all four.
inline constexpr qsizetype kMaxOutsideTextChars = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxOutsideParagraphs = 128 * 1024;
inline constexpr qsizetype kMaxOutsideParagraphChars = 64 * 1024;
inline constexpr qsizetype kMaxOutsideUnbrokenChars = 32 * 1024;

// Which bound text from outside goes over, if any.
enum class EOutsideTextBound { kFits, kLength, kParagraphs, kParagraph, kUnbroken };

// The first bound that text goes over (the whole text, then the paragraphs
// in order), or kFits.
EOutsideTextBound CheckOutsideText(QStringView text);

// The translated sentence that names the bound text goes over.
QString OutsideTextBoundMessage(EOutsideTextBound bound);
// The translated message that refuses text over the bound, naming the limit.
QString OutsideTextTooLongMessage(EOutsideTextBound bound);

// Text from outside as the editor takes it: without NUL characters, which a
// clipboard owner can send and which no saved text may hold.
QString WithoutNul(QString text);
