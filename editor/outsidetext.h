#pragma once

#include <QString>

// The most characters that text from outside the keyboard (an opened file,
// the opening text, a paste, a drop, a middle click, the selection copied
// back in the no-save mode) may bring into the editor at once. The toolkit
// lays out a paragraph as a whole, and a long one keeps the window from
// answering for seconds to minutes. Measured on a busy 8-core machine: a
// file of this many characters in one line, the worst shape, keeps the
// window from answering for 1.2 to 1.5 s (bench_openatlimit; the program
// under Xvfb with a 1024- or 1280-pixel wide window, peak 140 MB), in lines
// of 80 characters for 0.1 s; twice as many in one line took 2.2 to 6 s.
// Any file under 1 MiB of UTF-8 fits, and a day of reporting is under 1 MB.
inline constexpr qsizetype kMaxOutsideTextChars = 1024 * 1024;

// True when text of this many characters may be put into the editor.
bool OutsideTextFits(qsizetype chars);

// The translated message that refuses text longer than kMaxOutsideTextChars,
// naming the limit.
QString OutsideTextTooLongMessage();
