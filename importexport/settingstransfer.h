#pragma once

#include <QFlags>
#include <QString>

class CPresets;

// Moving settings between computers through an exported settings file. The
// main store is the one in use; the transfer store is a second store of the
// caller's own, so that nothing reaches the main store before the user
// chooses what to take over.
namespace SettingsTransfer {

enum class Section {
    Appearance = 0x1,
    Shortforms = 0x2,
    Autocorrect = 0x4,
    Speakers = 0x8,
};
Q_DECLARE_FLAGS(Sections, Section)

// Writes everything the main store holds, known keys or not, except the other
// product's script and playlist keys, to path through the transfer store. An
// empty path is refused (the store would take it for the file it last loaded).
bool ExportSettings(const CPresets& main, CPresets& transfer, const QString& path);

// Loads an exported file into the transfer store. Refused: an empty path, a
// file that cannot be read or parsed, and one whose root holds no settings.
// Only reads: the file and its folder stay exactly as they were, also for a
// file in UTF-16 or UTF-32 (decoded in memory, never rewritten or copied).
bool LoadSettingsFile(CPresets& transfer, const QString& path);

// Replaces each chosen section of the main store, with its selection, by the
// loaded file's. A section the file lacks, or holds as anything but an
// object, stays as it was. The general section is never taken. The sections'
// typed values become the transfer store's (its defaults), so the caller must
// select every section's preset again before anything stores one.
void ImportSections(CPresets& main, const CPresets& transfer, Sections sections);

} // namespace SettingsTransfer

Q_DECLARE_OPERATORS_FOR_FLAGS(SettingsTransfer::Sections)
