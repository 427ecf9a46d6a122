#pragma once

#include <QString>
#include <QStringView>

// Bounds for text from outside the keyboard (an opened file, the opening
// text, a paste, a drop, a middle click, the selection copied back in the
// no-save mode): text within all four may be put into the editor at once.
// Measured with bench_openatlimit on an 8-core machine, on every way in and
// at the worst shape for each bound, the window answers again within 0.9 s
// at the bound (ideographs or mixed right-to-left text in one paragraph,
// blank lines), which leaves room for a slower machine under a 2 s target.
//
// The toolkit lays out a paragraph as a whole: the cost follows the longest
// paragraph, and, steeply (about the square), the longest run without a
// break opportunity in it. Building the document costs about 5 us for each
// paragraph, whatever its length. Each of these has its own bound; the bound
// on the whole text keeps the memory and the text's own handling in check.
inline constexpr qsizetype kMaxOutsideTextChars = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxOutsideParagraphs = 128 * 1024;
inline constexpr qsizetype kMaxOutsideParagraphChars = 256 * 1024;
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
