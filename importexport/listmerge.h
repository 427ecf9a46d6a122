#pragma once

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

// Selects the section's list of exactly this name (the section's own select
// falls back to another list for a name it does not hold); with createMissing
// a list of that name is added first when there is none. False, with nothing
// selected, for an empty name and for a missing list that is not created.
bool SelectExactList(CPresetAutocorrect& section, const QString& name, bool createMissing);

// Puts imported into the section's list name and stores it, which also makes
// it the section's selected list. On equal abbreviations the imported long
// form wins. Afterwards no long form of that list holds U+2029, including the
// entries it had before. False, with the section unchanged, for an empty name,
// for Append or Overwrite naming no list of the section, and for NewList
// naming one it holds (a new list never empties an existing one).
bool MergeIntoList(CPresetAutocorrect& section, Destination destination, const QString& name,
                   const CShortforms& imported);

} // namespace ListMerge
