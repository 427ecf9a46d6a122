#pragma once

class QTextCursor;

// Where the words end that quick add (F9) and the list panes offer as a long
// form: the count words that end at or before the cursor, a word being a run
// of word characters (EndOfWordBefore, StartOfWordRunsBefore), so that marks
// and blanks are never counted and never stand at either end. A word the
// cursor stands in is taken whole. A selection, made in either direction,
// is the first word: the count - 1 words before it are added, and the marks
// and blanks at its ends are left out (a selection without a word counts as
// a cursor at its end). Soft hyphens and word joiners stand inside words.
// [start, end) of the cursor's document; empty when no word stands there.
struct SLastWords
{
    int start = 0;
    int end = 0;
};
SLastWords FindLastWords(const QTextCursor& cursor, int count);
