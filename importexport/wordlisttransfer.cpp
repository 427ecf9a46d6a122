/*
 * Thin helpers over CPresetAutocorrect that pick a section by list kind, select a section's first
 * list, add one entry to a named list and open a new empty list. Each change that succeeds is
 * stored into its preset at once with StorePreset.
 */
#include "importexport/wordlisttransfer.h"

#include "importexport/listmerge.h"
#include "presets/presets.h"

namespace WordListTransfer {

CPresetAutocorrect& ListSection(CPresets& presets, ListKind kind)
{
    // ListKind::Autocorrect, and any value outside the enum, falls through to the autocorrect
    // section below the switch.
    switch (kind) {
    case ListKind::Shortform:
        return presets.m_shortform;
    case ListKind::Speaker:
        return presets.m_speakers;
    case ListKind::Autocorrect:
        break;
    }
    return presets.m_autocorrect;
}

QString SelectFirstList(CPresetAutocorrect& section)
{
    QString first = section.GetPresetNames().value(0);
    // A name that SelectPreset refuses is cleared, so the caller never receives a name it could
    // not select.
    if (!first.isEmpty() && !section.SelectPreset(first))
        first.clear();
    return first;
}

bool AddEntry(CPresetAutocorrect& section, const QString& listName, const QString& abbreviation,
              const QString& longForm)
{
    if (longForm.isEmpty() || !ListMerge::SelectExactList(section, listName, false))
        return false;
    section.m_list.insert(abbreviation, longForm);
    section.StorePreset();
    return true;
}

bool StartEmptyList(CPresetAutocorrect& section, const QString& listName)
{
    if (listName.trimmed().isEmpty() || section.GetPresetNames().contains(listName))
        return false;
    section.StorePreset();
    if (!ListMerge::SelectExactList(section, listName, true))
        return false;
    // Stored at once, so that the new list holds the section's keys like every list.
    section.StorePreset();
    return true;
}

} // namespace WordListTransfer
