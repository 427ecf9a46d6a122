#include "importexport/settingstransfer.h"

#include "presets/presets.h"

#include <QFile>
#include <QStringConverter>

namespace SettingsTransfer {

namespace {

// The other product's own sections: meaningless on another computer. Removing
// a section also removes its "-selection" entry.
const char* const kForeignSections[] = {"script", "playlist"};

bool IsObject(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

// True for a file that starts with a UTF-16 or UTF-32 byte-order mark.
bool IsWideUnicodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto encoding = QStringConverter::encodingForData(file.read(4));
    return encoding && *encoding != QStringConverter::Utf8;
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
    if (path.isEmpty() || !transfer.LoadFromFile(path) || transfer.GetRootMap().isEmpty())
        return false;
    // The store decodes such a file in memory; it rewrites the file as UTF-8
    // only once a backup of the original exists.
    if (IsWideUnicodeFile(path))
        transfer.BackupFile();
    return true;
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
