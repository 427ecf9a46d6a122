#pragma once

#include "presets/presetappearance.h"
#include "presets/presetautocorrect.h"
#include "presets/presetbase.h"
#include "presets/presetgeneral.h"
#include "presets/presetshortform.h"
#include "presets/presetspeakers.h"

#include <array>

// The settings store: the whole settings file as one root map, and the five
// preset sections bound to it. Every section of a store points to this
// store's own root map; two stores never share one (CopyFrom copies), and a
// store cannot be copied, so no section can outlive the map it points to.
class CPresets
{
public:
    // The section for whole-file operations (load, save, backup); it has no fields.
    class CPresetDummy : public CPresetBase
    {
    public:
        explicit CPresetDummy(QVariantMap* root);
        void SetDefaults() override {}
        void FromVariantMap(const QVariantMap&) override {}
        QVariantMap ToVariantMap() const override { return {}; }
    };

    CPresets();
    CPresets(const CPresets&) = delete;
    CPresets& operator=(const CPresets&) = delete;

    void StoreAll();
    void InitAll();
    bool LoadFromFile(const QString& path);
    // An empty path writes to the file of the last load.
    bool SaveToFile(const QString& path = QString());
    bool BackupFile();
    // The root map becomes a copy of the other store's; selections and fields stay.
    void CopyFrom(const CPresets& other);

    // Texts for the caller to show: the last load's error and line, the last
    // failed save's error, why the last backup was not made or left the file
    // unconverted.
    const QString& GetLastError() const { return m_file.GetLastError(); }
    int GetErrorLine() const { return m_file.GetErrorLine(); }
    const QString& GetSaveError() const { return m_file.GetSaveError(); }
    const QString& GetBackupError() const { return m_file.GetBackupError(); }
    // Why the last backup left a UTF-16 or UTF-32 file unconverted to UTF-8.
    const QString& GetRewriteError() const { return m_file.GetRewriteError(); }
    // The last load refused its file unread; saving will not write over it.
    bool IsLoadedFileRefused() const { return m_file.IsLoadedFileRefused(); }
    void SetClock(CPresetBase::Clock clock) { m_file.SetClock(std::move(clock)); }
    // Tests lower the limits of loads and writes.
    void SetFileLimits(qint64 maxBytes, qint64 maxValues) { m_file.SetFileLimits(maxBytes, maxValues); }
    qint64 GetMaxFileBytes() const { return m_file.GetMaxFileBytes(); }
    qint64 GetMaxFileValues() const { return m_file.GetMaxFileValues(); }
    // Whether this store would save settings of that root map (its file
    // limits), so that a change can be refused before it is made.
    bool FitsFileLimits(const QVariantMap& root) const { return m_file.FitsFileLimits(root); }
    const QVariantMap& GetRootMap() const { return m_root; }

private:
    // Declared first so that it exists before the sections that point to it.
    QVariantMap m_root;

public:
    CPresetAppearance m_appearance;
    CPresetGeneral m_general;
    CPresetShortform m_shortform;
    CPresetAutocorrect m_autocorrect;
    CPresetSpeakers m_speakers;

private:
    // The five sections in the order StoreAll and InitAll use.
    std::array<CPresetBase*, 5> Sections();

    CPresetDummy m_file;
};
