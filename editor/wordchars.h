#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

// Word characters as the editor sees them: letters, numbers, combining marks and
// the underscore. Everything else separates words. A character outside the
// first plane (two UTF-16 units) is judged by its code point: an emoji ends a
// word like a comma, a letter of such a script stays in the word.
bool IsWordCodePoint(char32_t c);
// The same for one UTF-16 unit; a surrogate half alone is no word character.
bool IsWordChar(QChar c);
// Whether the character that starts at index i (0 <= i < text.size()) is a
// word character, a surrogate pair judged as one.
bool IsWordCharAt(QStringView text, qsizetype i);

// White space: U+0009..U+000D and the separator categories. QChar::isSpace also
// counts U+0085 (a control character), which is none here.
bool IsWhiteSpace(QChar c);

// The character that starts at index i (0 <= i < text.size()), a surrogate
// pair as one and an unpaired surrogate as itself, with its length in units.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& length);
// Exactly one character: one UTF-16 unit or one surrogate pair.
bool IsOneCharacter(QStringView text);
// The length in UTF-16 units of the character that starts at index i
// (0 <= i < text.size()): 2 for a surrogate pair, else 1.
qsizetype CharacterLength(QStringView text, qsizetype i);

// The end of the run of word characters, or of other characters, that starts at
// `start` (0 <= start < text.size()): the first index whose kind differs, or the size.
qsizetype WordRunEnd(QStringView text, qsizetype start);

// Splits text into its maximal runs of word characters and of other characters,
// in order; joined again they give the text. An empty text gives no runs.
QStringList SplitWordRuns(const QString& text);

// Where the `count` words that end at `end` of text start, or -1 when fewer
// stand before end. Going back from end, white space is passed over, then one
// word is taken: a run of word characters, of paragraph breaks (U+2029, as a
// cursor's selected text shows them) or of other characters that are not
// white space ("x „ts" gives "ts", then "„", then "x"). So a character that
// ends a word never belongs to the word before it, while a key of several
// words spans the blanks and marks between them ("a, b" is 3 words back from
// its end, as AbbreviationWordCount counts it). text's start counts as a
// word boundary.
qsizetype StartOfWordsBefore(QStringView text, qsizetype end, int count);

// The words that quick add and the list panes offer are runs of word
// characters alone: every other character (a mark, white space, a paragraph
// break) only separates them, is never counted and never ends an offer.
// Where the last such word that ends at or before end ends: the characters
// before end that are no word characters are passed over; 0 when no word
// stands before end.
qsizetype EndOfWordBefore(QStringView text, qsizetype end);
// Where the `count` such words that end at or before end start; found (may be
// null) gets how many were found. With fewer words before end, where the
// first of them starts; with none, end.
qsizetype StartOfWordRunsBefore(QStringView text, qsizetype end, int count, int* found = nullptr);
