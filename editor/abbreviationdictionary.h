#pragma once

#include "presets/shortforms.h"

#include <QString>
#include <QStringView>

#include <array>
#include <map>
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
// abbreviations and one hash probe for each, whatever the size of the lists: each
// case form of every abbreviation is indexed under its text and word count.
//
// The dictionary keeps its own copies of the three lists. They share their data
// with the caller's lists until the caller changes one, so SetLists can tell what
// changed: a list still shared costs nothing, and a list with a few changed
// abbreviations re-indexes only those; long forms are read from the lists at a
// match and need no index. Not thread-safe.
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

    // Takes over the three lists; a null list counts as empty.
    void SetLists(const CShortforms* shortforms, const CShortforms* speakers, const CShortforms* autocorrections);
    bool IsEmpty() const;

    // The abbreviation that stands before `position` (a position without a
    // selection), found as the editor's previous-word movement selects words.
    Match FindMatch(const QTextDocument* document, int position) const;

private:
    // The lists in falling precedence: shortforms, speakers, auto-corrections.
    using Lists = std::array<CShortforms, 3>;

    // An indexed abbreviation; its index in m_entries never changes while it
    // is indexed. A free entry has word count 0.
    struct Entry
    {
        QString abbreviation;
        int wordCount = 0;
    };

    // One cell of the open-addressing table (linear probing). `ref` is 0 for a
    // free cell, else entry index * 4 + form kind.
    struct Slot
    {
        quint32 hash = 0;
        quint32 ref = 0;
    };

    // Indexes the lists from scratch.
    void rebuild();
    // The abbreviations added to or removed from one list, in `changed`; false
    // (and `changed` incomplete) once there are more than `limit`.
    static bool collectChanges(const CShortforms& before, const CShortforms& after, qsizetype limit,
                               std::vector<QString>& changed);
    // Indexes or drops one abbreviation as the lists now hold it.
    void update(const QString& abbreviation);
    bool isHeld(const QString& abbreviation) const;

    void addEntry(const QString& abbreviation, int wordCount, std::vector<Slot>& forms);
    void removeEntry(quint32 index);
    void countWordCount(int wordCount, int change);

    // Table operations.
    void allocateSlots(size_t forms);
    void insertSlot(Slot slot);
    void eraseSlot(size_t cell);
    // The cell holding the entry's stored form, or the table size when none.
    size_t findStored(const QString& abbreviation, int wordCount) const;
    // The ref of the smallest (abbreviation, form kind) of `wordCount` words
    // that has `form` as one of its case forms, or 0.
    quint32 findForm(int wordCount, QStringView form, quint32 hash) const;
    bool formEquals(quint32 ref, QStringView form) const;
    bool refLess(quint32 a, quint32 b) const;

    Lists m_lists;
    std::vector<Entry> m_entries;
    std::vector<quint32> m_freeEntries;
    std::vector<Slot> m_slots;             // size is a power of two (or 0)
    size_t m_usedSlots = 0;
    std::map<int, int> m_wordCountUses;    // word count -> entries of that count
    std::vector<int> m_wordCounts;         // the keys of m_wordCountUses, ascending
};

// The number of words an abbreviation spans for the previous-word movement: its
// word and non-word runs, not counting a run that is exactly one blank.
int AbbreviationWordCount(const QString& abbreviation);
