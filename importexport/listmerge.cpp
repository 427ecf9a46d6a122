#include "importexport/listmerge.h"

#include "presets/presetautocorrect.h"

#include <QVariantMap>

namespace ListMerge {

namespace {

// A long form as a merge leaves it.
QString Merged(QString text)
{
    return text.remove(QChar(0x2029));
}

} // namespace

QList<SReplacedEntry> ReplacedEntries(const CPresetAutocorrect& section, const QString& name,
                                      const CShortforms& imported)
{
    QList<SReplacedEntry> replaced;
    if (name.isEmpty() || !section.GetPresetNames().contains(name))
        return replaced;
    // Looked up in the stored list, so that the section's selection stays.
    const QVariantMap list = section.GetPresetMap(name).value(section.GetListKey()).toMap();
    for (auto it = imported.cbegin(); it != imported.cend(); ++it) {
        const auto stored = list.constFind(it.key());
        if (stored == list.cend())
            continue;
        const QString listText = Merged(stored->toString());
        const QString importedText = Merged(it.value());
        if (listText != importedText)
            replaced.append({it.key(), listText, importedText});
    }
    return replaced;
}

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
                   const CShortforms& imported, EqualAbbreviations equal)
{
    const bool newList = destination == Destination::NewList;
    if ((newList && section.GetPresetNames().contains(name)) || !SelectExactList(section, name, newList))
        return false;

    CShortforms& list = section.m_list;
    if (destination != Destination::Append)
        list.clear();
    // Straight from map to map: a list of 150,000 entries would otherwise take
    // a detour through as many variants. An empty list shares the imported
    // map, which costs nothing until a long form holds U+2029.
    if (list.isEmpty()) {
        list = imported;
    } else {
        const bool keepList = equal == EqualAbbreviations::KeepList;
        for (auto it = imported.cbegin(); it != imported.cend(); ++it) {
            if (!keepList || !list.contains(it.key()))
                list.insert(it.key(), it.value());
        }
    }
    // Merging also cleans the list's own long forms of U+2029.
    RemoveParagraphSeparators(&list);
    section.StorePreset();
    return true;
}

} // namespace ListMerge
