#include "importexport/listmerge.h"

#include "presets/presetautocorrect.h"

namespace ListMerge {

bool SelectExactList(CPresetAutocorrect& section, const QString& name, bool createMissing)
{
    if (name.isEmpty())
        return false;
    // The store refuses to add a name it holds, so an existing list is taken
    // as it is, never a second one beside it.
    if (!section.GetPresetNames().contains(name) && (!createMissing || !section.AddPreset(name)))
        return false;
    QString selected = name;
    return section.SelectPreset(selected);
}

bool MergeIntoList(CPresetAutocorrect& section, Destination destination, const QString& name,
                   const CShortforms& imported)
{
    const bool newList = destination == Destination::NewList;
    if ((newList && section.GetPresetNames().contains(name)) || !SelectExactList(section, name, newList))
        return false;

    if (destination != Destination::Append)
        section.m_list.clear();
    // Merging also cleans the list's own long forms of U+2029.
    VariantMapToShortforms(&section.m_list, ShortformsToVariantMap(imported), true);
    section.StorePreset();
    return true;
}

} // namespace ListMerge
