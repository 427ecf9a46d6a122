#pragma once

#include "presets/shortforms.h"

#include <QMap>
#include <QString>

class QTextDocument;

// The merged abbreviation dictionary of the editor.
// Precedence: for an abbreviation held by several lists the shortform wins over
// the speaker entry, which wins over the auto-correction. Among several
// abbreviations that match the text before the cursor, the one that sorts first
// (UTF-16 code-unit order) wins, whatever its word count. An abbreviation matches
// as stored, with its first letter upper-cased or all upper-cased, and the long
// form is inserted in the same form.
class CAbbreviationDictionary
{
public:
    struct Match
    {
        bool found = false;
        int start = 0;        // the typed abbreviation is [start, end) of the document
        int end = 0;
        QString abbreviation; // as stored in the list
        QString replacement;  // the long form in the typed case form
    };

    // Rebuilds the dictionary from the three lists; a null list is skipped.
    void SetLists(const CShortforms* shortforms, const CShortforms* speakers, const CShortforms* autocorrections);
    bool IsEmpty() const;

    // The abbreviation that stands before `position` (a position without a
    // selection), found as the editor's previous-word movement selects words.
    Match FindMatch(const QTextDocument* document, int position) const;

private:
    // abbreviation -> long form of the winning list (lists are added in rising precedence).
    QMap<QString, QString> m_entries;
};

// The number of words an abbreviation spans for the previous-word movement: its
// word and non-word runs, not counting a run that is exactly one blank.
int AbbreviationWordCount(const QString& abbreviation);
