#include "importexport/listmerge.h"

#include "presets/presetautocorrect.h"

namespace ListMerge {

bool MergeIntoList(CPresetAutocorrect& section, Destination destination, const QString& name,
                   const CShortforms& imported)
{
    if (name.isEmpty())
        return false;
    const bool exists = section.GetPresetNames().contains(name);
    if (!exists && destination != Destination::NewList)
        return false;
    // The store refuses to add a name it holds, so a new list of an existing
    // name is that list overwritten, never a second list beside it.
    if (!exists && !section.AddPreset(name))
        return false;
    QString selected = name;
    if (!section.SelectPreset(selected))
        return false;

    if (destination != Destination::Append)
        section.m_list.clear();
    // Merging also cleans the list's own long forms of U+2029.
    VariantMapToShortforms(&section.m_list, ShortformsToVariantMap(imported), true);
    section.StorePreset();
    return true;
}

} // namespace ListMerge
