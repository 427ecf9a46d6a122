#include "importexport/settingstransfer.h"

#include "presets/presets.h"

namespace SettingsTransfer {

namespace {

// The other product's own sections: meaningless on another computer. Removing
// a section also removes its "-selection" entry.
const char* const kForeignSections[] = {"script", "playlist"};

bool IsObject(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

template <typename TSection>
void ImportSection(TSection& target, const TSection& source, const QVariantMap& sourceRoot)
{
    if (IsObject(sourceRoot.value(source.GetSectionKey())))
        target = source;
}

} // namespace

bool ExportSettings(const CPresets& main, CPresets& transfer, const QString& path)
{
    if (path.isEmpty())
        return false;
    transfer.CopyFrom(main);
    for (const char* key : kForeignSections)
        transfer.m_general.RemoveSection(QString::fromLatin1(key));
    return transfer.SaveToFile(path);
}

bool LoadSettingsFile(CPresets& transfer, const QString& path)
{
    // The load decodes a UTF-16 or UTF-32 file in memory. Only the program's
    // own settings file is rewritten as UTF-8, by its start-up backup; that
    // backup is never made here, since it would also rewrite the chosen file
    // and prune files of its folder that merely look like backups.
    return !path.isEmpty() && transfer.LoadFromFile(path) && !transfer.GetRootMap().isEmpty();
}

void ImportSections(CPresets& main, const CPresets& transfer, Sections sections)
{
    const QVariantMap& root = transfer.GetRootMap();
    if (sections & Section::Appearance)
        ImportSection(main.m_appearance, transfer.m_appearance, root);
    if (sections & Section::Shortforms)
        ImportSection(main.m_shortform, transfer.m_shortform, root);
    if (sections & Section::Autocorrect)
        ImportSection(main.m_autocorrect, transfer.m_autocorrect, root);
    if (sections & Section::Speakers)
        ImportSection(main.m_speakers, transfer.m_speakers, root);
}

} // namespace SettingsTransfer
