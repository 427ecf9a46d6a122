#pragma once

#include "presets/shortforms.h"

#include <QString>
#include <QStringView>

#include <array>
#include <map>
#include <set>
#include <vector>

class QTextDocument;

// The most words an abbreviation may span and still expand. Every word end
// selects back as many words as the longest indexed abbreviation has, so one
// abbreviation of thousands of words would slow down every key; real ones
// have a few words.
inline constexpr int kMaxAbbreviationWords = 32;

// The merged abbreviation dictionary of the editor.
// Precedence: for an abbreviation held by several lists the shortform wins over
// the speaker entry, which wins over the auto-correction. Among several
// abbreviations that match the text before the cursor, the one that sorts first
// (UTF-16 code-unit order) wins, whatever its word count. An abbreviation matches
// as stored, with its first letter upper-cased or all upper-cased, and the long
// form is inserted in the same form.
//
// An abbreviation of more than kMaxAbbreviationWords words stays in its list
// but is not indexed, so it never expands; the log says so once for each.
//
// A look-up reads the words before the cursor once and costs one hash probe
// per distinct word count of the abbreviations, whatever the size of the lists:
// every abbreviation is indexed under the upper-case text of its case forms
// (one key for most), and the few abbreviations under the typed text's upper
// case are then compared exactly.
//
// The dictionary keeps each list as handed over, sharing the caller's data, so
// a list that was not changed since is recognised at once. A changed list (the
// caller's write gave it data of its own) is walked beside a flat copy of the
// old one, comparing string identities rather than text, and only the
// abbreviations that came or went are re-indexed; a changed long form needs no
// index. The old list, which only the dictionary still held, is freed on a pool
// thread. Not thread-safe.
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
        QString longForm;     // the long form as stored
    };

    // Takes over the three lists; a null list counts as empty.
    void SetLists(const CShortforms* shortforms, const CShortforms* speakers, const CShortforms* autocorrections);
    bool IsEmpty() const;

    // The abbreviation that stands before `position` (a position without a
    // selection): the words compared with a key of n words are the n words
    // before the position (StartOfWordsBefore), so they end wherever a word
    // ends.
    Match FindMatch(const QTextDocument* document, int position) const;

private:
    // One entry of a held list: its strings, in the list's node, and the data
    // they held when copied. The held list keeps that data alive and never
    // changes (a caller's write copies the list first), so equal data pointers
    // mean an unchanged entry without reading the node.
    struct ListEntry
    {
        const QString* abbreviation;
        const QString* longForm;
        const QChar* abbreviationData;
        const QChar* longFormData;
    };
    using ListCopy = std::vector<ListEntry>;

    // One cell of the open-addressing table (linear probing). `ref` is 0 for a
    // free cell, else the entry's index + 1.
    struct Slot
    {
        quint32 hash = 0;
        quint32 ref = 0;
    };

    // The abbreviations that came or went, up to a limit.
    struct Changes
    {
        void Note(const QString& abbreviation);
        std::vector<QString> abbreviations;
        size_t limit = 0;
        bool overflow = false; // more than the limit came or went
    };

    // Brings `copy` up to `list`, noting the abbreviations that came or went.
    static void takeOver(const CShortforms& list, ListCopy& copy, Changes& changes);
    // Frees a list that only the dictionary still holds.
    static void release(CShortforms list);
    // Indexes the copies from scratch.
    void rebuild();
    // Indexes or drops one abbreviation as the copies now hold it.
    void update(const QString& abbreviation);
    // The long form of the list that wins, or null when no list holds it.
    const QString* longFormOf(const QString& abbreviation) const;

    // Whether an abbreviation of wordCount words is indexed; the first time a
    // longer one is met, the log says that it does not expand.
    bool indexable(const QString& abbreviation, int wordCount);
    void addEntry(const QString& abbreviation, int wordCount, std::vector<Slot>& pending);
    void removeEntry(quint32 index);
    void countWordCount(int wordCount, int change);

    // Table operations.
    void allocateSlots(size_t entries);
    void insertSlot(Slot slot);
    void eraseSlot(size_t cell);
    // The entry index of an indexed abbreviation, or -1.
    qint64 findEntry(const QString& abbreviation, int wordCount) const;
    // The smallest match for `typed` of `wordCount` words, as entry index * 4 +
    // form kind (1 as stored, 2 first letter upper, 3 all upper), or 0.
    quint32 findTyped(int wordCount, const QString& typed) const;
    bool matchLess(quint32 a, quint32 b) const;

    // Shortforms, speakers, auto-corrections: as handed over, and flat.
    std::array<CShortforms, 3> m_lists;
    std::array<ListCopy, 3> m_copies;
    std::vector<QString> m_entries;        // indexed abbreviations; null when free
    std::vector<quint32> m_freeEntries;
    std::vector<Slot> m_slots;             // size is a power of two (or 0)
    size_t m_usedSlots = 0;
    std::map<int, int> m_wordCountUses;    // word count -> entries of that count
    std::vector<int> m_wordCounts;         // the keys of m_wordCountUses, ascending
    std::set<QString> m_reportedTooLong;   // abbreviations already logged as too long
};

// The number of words an abbreviation spans: its word and non-word runs, not
// counting a run that is exactly one blank ("the car" 2, "a, b" 3, "a  b" 3).
int AbbreviationWordCount(const QString& abbreviation);
