#pragma once

#include "presets/shortforms.h"

#include <QString>
#include <QStringView>

#include <array>
#include <set>
#include <vector>

class QTextDocument;

// The merged abbreviation dictionary of the editor.
// Precedence: for an abbreviation held by several lists the shortform wins over
// the speaker entry, which wins over the auto-correction. Among several
// abbreviations that match the text before the cursor, the one that sorts first
// (UTF-16 code-unit order) wins, whatever its word count. An abbreviation matches
// as stored, with its first letter upper-cased or all upper-cased, and the long
// form is inserted in the same form.
//
// A look-up costs one word selection per distinct word count of the
// abbreviations and one hash probe for each, whatever the size of the lists:
// SetLists indexes, per word count, each case form of every abbreviation to the
// smallest abbreviation that has that form. Not thread-safe; rebuilt as a whole.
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
    // The case forms of an abbreviation, in the order they are tried.
    enum FormKind : quint32 { kAsStored = 1, kFirstUpper = 2, kAllUpper = 3 };

    struct Entry
    {
        QString abbreviation;
        QString longForm;
        int wordCount = 0;
    };

    // One cell of the open-addressing table. `ref` is 0 for a free cell, else
    // entry index * 4 + form kind, so that a smaller ref means a smaller abbreviation.
    struct Slot
    {
        quint32 hash = 0;
        quint32 ref = 0;
    };

    // The forms waiting to be entered, in the order of entry: ascending
    // abbreviation, then stored, first-upper, all-upper.
    struct Pending
    {
        std::vector<Slot> forms;
        std::set<int> wordCounts;
    };

    // Fills m_entries from lists in falling precedence: for an abbreviation in
    // several lists the first list's long form is kept.
    void mergeLists(const std::array<const CShortforms*, 3>& lists, Pending& pending);
    void addEntry(const QString& abbreviation, const QString& longForm, Pending& pending);
    // Enters one form unless a smaller abbreviation of the same word count has it.
    void addForm(Slot form);
    // The text of a form: the abbreviation itself, or `buffer` holding the case form.
    QStringView formText(quint32 ref, QString& buffer) const;
    // The ref of the smallest abbreviation of `wordCount` words that has `form`
    // as one of its case forms, or 0.
    quint32 findForm(int wordCount, QStringView form, quint32 hash) const;
    bool formEquals(quint32 ref, QStringView form) const;

    std::vector<Entry> m_entries;   // merged, ascending by abbreviation, unique
    std::vector<Slot> m_slots;      // size is a power of two (or 0)
    std::vector<int> m_wordCounts;  // the distinct word counts above 0, ascending
};

// The number of words an abbreviation spans for the previous-word movement: its
// word and non-word runs, not counting a run that is exactly one blank.
int AbbreviationWordCount(const QString& abbreviation);
