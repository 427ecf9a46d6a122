#pragma once

#include <QString>

// Where the pane's text breaks when it is written as a document of
// paragraphs (OpenDocument text, PDF), so that every writer breaks it alike:
// a line feed, a carriage return (CR LF counts as one), a form feed, U+0085
// (next line) and U+2029 end a paragraph; a vertical tab (the soft line
// break of text copied from presentation programs) and U+2028 break the
// line inside one. A text file keeps each of them as it is.
enum class EDocumentBreak {
    kNone,
    kLine,
    kParagraph,
};

EDocumentBreak DocumentBreakOf(char32_t c);

// The text with each paragraph end as "\n" and each line break as U+2028,
// the two breaks that the toolkit's plain-text layout (QTextDocument::
// setPlainText) draws as such; every other character is kept.
QString WithDocumentBreaks(const QString& text);
