/*
 * Builds the store, binding each section to m_root, and hands whole-file work to m_file.
 */
#include "presets/presets.h"

CPresets::CPresetDummy::CPresetDummy(QVariantMap* root)
{
    Bind(root, QString());
}

CPresets::CPresets()
    : m_appearance(&m_root)
    , m_general(&m_root)
    , m_shortform(&m_root)
    , m_autocorrect(&m_root)
    , m_speakers(&m_root)
    , m_file(&m_root)
{
}

std::array<CPresetBase*, 5> CPresets::Sections()
{
    // m_file is left out, so StoreAll and InitAll never touch it.
    return {&m_appearance, &m_general, &m_shortform, &m_autocorrect, &m_speakers};
}

void CPresets::StoreAll()
{
    for (CPresetBase* section : Sections())
        section->StorePreset();
}

void CPresets::InitAll()
{
    for (CPresetBase* section : Sections())
        section->InitSection();
}

bool CPresets::LoadFromFile(const QString& path)
{
    return m_file.LoadFromFile(path);
}

bool CPresets::SaveToFile(const QString& path)
{
    return m_file.SaveToFile(path);
}

bool CPresets::BackupFile()
{
    return m_file.BackupFile();
}

void CPresets::CopyFrom(const CPresets& other)
{
    // Only the map is copied; the sections still point to this store's m_root and keep their
    // fields until a preset is selected again.
    if (this != &other)
        m_root = other.m_root;
}
