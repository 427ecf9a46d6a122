#pragma once

#include <QString>

class QTextCursor;
class QTextDocument;

// The text of a text pane as it leaves for a file (a save in any format, the
// unsaved-text file at a logout, the settings file), for another window or
// for the clipboard: every character the pane holds, no-break spaces
// (U+00A0, U+202F) included, except that the breaks between paragraphs and
// the line separators inside them (U+2029, U+2028) become "\n". The
// toolkit's plain text would also turn U+00A0 into an ordinary space, which
// the reporter's lists put there to keep "z. B." or "§ 12" together.
QString PaneText(const QTextDocument& document);
// The same of the text that cursor selects (empty without a selection).
QString PaneText(const QTextCursor& selection);
