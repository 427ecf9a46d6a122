#pragma once

#include <QString>

// The most characters that text from outside the keyboard (an opened file,
// the opening text, a paste, a drop, a middle click, the selection copied
// back in the no-save mode) may bring into the editor at once. The toolkit
// lays out a paragraph as a whole, and a long one keeps the window from
// answering for seconds to minutes; a day of reporting is well under 1 MB.
inline constexpr qsizetype kMaxOutsideTextChars = 4 * 1024 * 1024;

// True when text of this many characters may be put into the editor.
bool OutsideTextFits(qsizetype chars);

// The translated message that refuses text longer than kMaxOutsideTextChars,
// naming the limit.
QString OutsideTextTooLongMessage();
