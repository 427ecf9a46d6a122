#pragma once

#include "editor/wordchars.h"

#include <QChar>
#include <QString>

// The typing rules that need no widget: which typed text ends a word, and the
// two capital rules. Each rule takes the text of one key; the editor keeps
// the state between keys and applies the result.

// Whether text has a place where no word boundary lies: two word characters
// or two other characters side by side, with the text's ends counting as
// non-word. Only single word characters separated by single other characters
// ("a", "a b", "a.b") have none; an empty text has one. A surrogate pair is
// one character.
bool ContainsNonBoundary(const QString& text);

// A key ends a word when its text is one non-word character (one UTF-16 unit,
// or a surrogate pair such as an emoji) other than Backspace, Escape, Delete
// and U+001C..U+001F, and Ctrl is not held.
bool IsWordEnd(const QString& text, Qt::KeyboardModifiers modifiers);

bool IsLowerCaseLetter(QChar c);

// A mark that opens a sentence or a quotation ahead of its first letter: the
// opening brackets and quotation marks (Unicode categories Ps and Pi, so
// "„", "«", "(" and "「"), the straight quotation mark and apostrophe, and
// the inverted "¿" and "¡". The capital rules wait over such marks.
bool IsOpeningMark(QChar c);

// Line-start rule: a lower-case letter typed as the first character other than
// white space (IsWhiteSpace: U+0085 carries no pending capital over) and
// opening marks after a typed line break is capitalised. state starts at 0;
// returns whether the capital is due for text.
bool StepLineStartRule(bool on, int& state, const QString& text);

// Punctuation rule: ".", "?" or "!", any straight double quotes, at least one
// white space, any further white space and opening marks, then a lower-case
// letter, which is capitalised. state starts at 0; returns whether the
// capital is due for text.
bool StepPunctuationRule(bool on, int& state, const QString& text);

// The capital due where a text was cleared or replaced, while the cursor
// stands at the start of a line (atLineStart; opening marks typed there
// count as that start): an opening mark keeps it due, any other key uses it
// up. Returns whether the key's character is to become a capital (the
// caller upper-cases only a lower-case letter).
bool StepTextStartRule(bool& due, bool atLineStart, const QString& text);

// Modifier keys pressed alone (Shift, Caps Lock, Alt, AltGr, Meta, Num Lock
// and the like) type nothing: they leave both capital rules' states as they
// were, so that a mark that needs Shift counts like any other.
bool IsModifierKey(int key);

// On Linux, Alt held with a key that no accelerator took still brings the
// key's character, which Windows never types. True for such a key: Alt held
// without Ctrl and text of printable characters only. AltGr characters arrive
// with GroupSwitchModifier and without Alt (checked under X11 with German and
// Dutch layouts), so they type as usual; Alt+Return and other keys whose text
// is a control character keep their meaning.
bool IsAltTypedKey(const QString& text, Qt::KeyboardModifiers modifiers);
