#pragma once

#include <QString>

class CPresetAutocorrect;
class CPresets;

// Sorting the entries of one foreign list, entry by entry, into the store's
// own lists of three kinds. Each change is stored at once, so the store's root
// always holds everything sent so far.
namespace WordListTransfer {

enum class ListKind { Shortform, Autocorrect, Speaker };

// The section of the store that holds the lists of this kind.
CPresetAutocorrect& ListSection(CPresets& presets, ListKind kind);

// Selects the section's first list (names ascending) and returns its name;
// a section without lists gives an empty name and selects nothing.
QString SelectFirstList(CPresetAutocorrect& section);

// Sets abbreviation -> longForm in the section's list listName (replacing the
// long form of an equal abbreviation) and stores that list, which also makes
// it the section's selection. Refused, with nothing changed: an empty long
// form, and a name that is no list of the section.
bool AddEntry(CPresetAutocorrect& section, const QString& listName, const QString& abbreviation,
              const QString& longForm);

// Stores the section's current list, then adds listName as a new, empty list
// of the section and selects it. The name is taken exactly as given. Refused,
// with nothing changed and no selection moved: a name that is empty or only
// blanks, and the name of a list the section holds (never emptied here).
bool StartEmptyList(CPresetAutocorrect& section, const QString& listName);

} // namespace WordListTransfer
