#pragma once

#include <QList>
#include <QString>

class CPresetAutocorrect;
class CShortforms;

// Putting a list read from another product's file into one list of a list
// section (auto-corrections, shortforms or speakers).
namespace ListMerge {

// Where the imported entries go.
enum class Destination {
    Append,    // into the named list, which keeps its other entries
    Overwrite, // the named list holds exactly the imported entries afterwards
    NewList,   // a list of that name is created; never one the section holds
};

// What happens to an abbreviation that both the list and the import hold.
enum class EqualAbbreviations {
    TakeImported, // the imported long form replaces the list's
    KeepList,     // the list's long form stays; the imported one is left out
};

// An entry of a list to which an import would give another long form.
struct SReplacedEntry
{
    QString abbreviation;
    QString listText;
    QString importedText;
};

// The entries of the section's stored list name that imported would give
// another long form, in abbreviation order. Long forms are compared as a merge
// leaves them, without U+2029, so an entry that would end as it is counts as
// unchanged. None for a name that is no list of the section. Changes nothing,
// not even the section's selection.
QList<SReplacedEntry> ReplacedEntries(const CPresetAutocorrect& section, const QString& name,
                                      const CShortforms& imported);

// Selects the section's list of exactly this name (the section's own select
// falls back to another list for a name it does not hold); with createMissing
// a list of that name is added first when there is none. False, with nothing
// selected, for an empty name and for a missing list that is not created.
bool SelectExactList(CPresetAutocorrect& section, const QString& name, bool createMissing);

// Puts imported into the section's list name and stores it, which also makes
// it the section's selected list. On equal abbreviations the imported long
// form wins unless equal says to keep the list's. Afterwards no long form of
// that list holds U+2029, including the entries it had before. False, with the section unchanged, for an empty name,
// for Append or Overwrite naming no list of the section, and for NewList
// naming one it holds (a new list never empties an existing one).
bool MergeIntoList(CPresetAutocorrect& section, Destination destination, const QString& name,
                   const CShortforms& imported, EqualAbbreviations equal = EqualAbbreviations::TakeImported);

} // namespace ListMerge
