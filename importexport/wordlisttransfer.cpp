#include "importexport/wordlisttransfer.h"

#include "presets/presets.h"

namespace WordListTransfer {

CPresetAutocorrect& ListSection(CPresets& presets, ListKind kind)
{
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
    if (!first.isEmpty() && !section.SelectPreset(first))
        first.clear();
    return first;
}

bool AddEntry(CPresetAutocorrect& section, const QString& listName, const QString& abbreviation,
              const QString& longForm)
{
    // Selecting an unknown name would fall back to another list.
    if (longForm.isEmpty() || !section.GetPresetNames().contains(listName))
        return false;
    QString name = listName;
    if (!section.SelectPreset(name))
        return false;
    section.m_list.insert(abbreviation, longForm);
    section.StorePreset();
    return true;
}

bool StartEmptyList(CPresetAutocorrect& section, const QString& listName)
{
    if (listName.trimmed().isEmpty())
        return false;
    section.StorePreset();
    // The store refuses to add a name that exists; that list is emptied instead.
    if (!section.GetPresetNames().contains(listName) && !section.AddPreset(listName))
        return false;
    QString name = listName;
    if (!section.SelectPreset(name))
        return false;
    section.m_list.clear();
    section.StorePreset();
    return true;
}

} // namespace WordListTransfer
