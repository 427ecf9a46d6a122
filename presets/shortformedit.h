#pragma once

#include "presets/shortforms.h"

#include <QStringList>

// The rules of the list table as operations on a list, so that they can be
// checked without a table. The table only works out which entry a row shows
// and hands the committed texts here.
//
// Rows of an editable table: one per entry in list order, then the "New..."
// prompt row. The prompt is recognised by its position, never by its text, so
// a real entry whose abbreviation reads "New..." is an ordinary entry.

// The table's columns.
enum ShortformColumn : int {
    kAbbreviationColumn = 0,
    kTextColumn = 1,
};

// An abbreviation as the user typed or pasted it, made one that can be typed:
// without the white space (blanks, tabs, line breaks) at its ends, with which
// it could never expand. Every place where the user enters an abbreviation
// (the pane's fields, the table's cells, quick add) takes it through here.
QString AbbreviationFromInput(const QString& typed);

// True when putting key -> text into list would overwrite a long form: the
// list holds key with another long form. Equal texts lose nothing.
bool ReplacesLongForm(const CShortforms& list, const QString& key, const QString& text);

// One committed cell of the list table.
struct ShortformCellEdit {
    QString oldKey;        // the abbreviation the row showed before; ignored on the prompt row
    QString key;           // column 0 as it reads now, as typed (the rules trim it)
    QString text;          // column 1 as it reads now (the long form is never trimmed)
    int column = kTextColumn;
    bool promptRow = false; // the edit happened on the "New..." row
};

// Applies one committed cell to the list and returns the abbreviations whose
// rows must be redrawn (empty when the list did not change). The abbreviation
// counts as AbbreviationFromInput gives it.
// - Entry row, text column: the entry gets the text (created when missing).
// - Entry row, abbreviation column: the old entry goes; a non-empty key then
//   gets the row's text, so a rename keeps the long form, renaming onto an
//   existing abbreviation replaces that entry's long form, and an emptied
//   abbreviation removes the entry.
// - Prompt row, abbreviation column: a non-empty key that the list does not
//   hold yet becomes a new entry with the row's text. An abbreviation that is
//   already there keeps its long form: typing it into the prompt must not blank it.
// - Prompt row, text column: nothing; no entry is made under the prompt text,
//   and the table shows the prompt row empty again.
QStringList ApplyShortformEdit(CShortforms* list, const ShortformCellEdit& edit);

// The entry that the edit would replace although the user did not choose it,
// which the table asks about before ApplyShortformEdit: a rename onto, or a
// "New..." row given, an abbreviation that the list holds with another long
// form. Its abbreviation, or an empty string when the edit replaces nothing
// unasked (long-form edits change only the row's own entry).
QString ShortformEditReplaces(const CShortforms& list, const ShortformCellEdit& edit);

// Whether MoveShortform(source, key, target) would replace another long form
// that the target holds under key, which the table asks about first.
bool MoveReplacesEntry(const CShortforms& source, const QString& key, const CShortforms& target);
