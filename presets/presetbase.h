#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// A settings file above either limit is not read, and a save that would
// write more is refused. What a start costs grows with the values (members
// of objects and elements of arrays) far more than with the bytes. The worst
// file within both limits, 1,400,000 entries in the three selected lists
// filling 64 MiB, starts in 9 to 13 s with a peak of 1.4 GB
// (bench_mainwindow, BM_StartAndEndWithSettingsFile/0/64/1400); three
// presets of three lists of 150,000 entries each, the largest real case
// thrice, hold 1,350,000 values and still load.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 kMaxSettingsFileValues = 1400000;

// One section of the settings store: the named presets under one key of the
// store's root map, plus the entry "<key>-selection" that names the preset in
// use. A subclass keeps the selected preset's values in typed fields and
// converts them to and from a values map only when a preset is selected or
// stored. Keys the section does not use (in the root, in a preset, in the
// selection entry) are carried along untouched.
//
// The section never owns the root map; all sections of one store point to the
// same map, so a section must not be copied (assignment imports the other
// section's presets instead and keeps this section's own root map).
//
// Loading, saving and backing up work on the whole root map. They never lose
// a user's file: a file that could not be read or parsed is kept under a
// ".damaged-<time>" name before anything writes over it, saving is atomic, and
// backup pruning only touches names of the exact backup pattern. A file that
// is refused unread (not a regular file, or far too large) is neither copied
// nor written over while it is there.
//
// A section that keeps a preset (the list sections) is never emptied by
// RemovePreset: removing its last preset leaves an empty "<default>" in its
// place, so what is put into its list always has a preset to be stored in.
class CPresetBase
{
public:
    using Clock = std::function<QDateTime()>;

    CPresetBase();
    virtual ~CPresetBase();
    CPresetBase(const CPresetBase&) = delete;
    CPresetBase& operator=(const CPresetBase&) = delete;

    virtual void SetDefaults() = 0;
    // Sets the typed fields from a preset's values; a missing key gives the field's default.
    virtual void FromVariantMap(const QVariantMap& values) = 0;
    virtual QVariantMap ToVariantMap() const = 0;

    QStringList GetPresetNames() const;
    // An empty name selects the preset named in the selection entry; an unknown
    // name falls back to the first preset. The chosen name is handed back.
    bool SelectPreset(QString& name);
    void StorePreset();
    // Both refuse (false) a name that is already a preset, so that nothing is
    // emptied or overwritten behind the user's back.
    bool AddPreset(const QString& name);
    bool DuplicatePreset(const QString& newName, const QString& sourceName);
    bool RemovePreset(const QString& name);
    void ImportPresetsFrom(const CPresetBase* other);
    void InitSection();
    QVariantMap GetPresetMap(const QString& name) const;
    QString GetSelectedPresetName() const;
    bool RemoveSection(const QString& key = QString());

    bool LoadFromFile(const QString& path);
    // The last load refused its file unread: the file stays as it is.
    bool IsLoadedFileRefused() const { return m_loadedFile == ELoadedFile::Refused; }
    // An empty path writes to the file of the last load.
    bool SaveToFile(const QString& path = QString());
    bool BackupFile();

    // Error text and line of the last load ("File not found: ...", "QJson: ...", line -1 when
    // there is none), and the error of the last failed save, for the caller to show.
    const QString& GetLastError() const { return m_lastError; }
    int GetErrorLine() const { return m_errorLine; }
    const QString& GetSaveError() const { return m_saveError; }
    // Why the last backup could not be made; empty when it was made, when
    // there was no file to back up, or when a backup of the same second exists.
    const QString& GetBackupError() const { return m_backupError; }
    // Why the last backup left a UTF-16 or UTF-32 file as it was instead of
    // rewriting it as UTF-8 (too large for a save, or the write failed);
    // empty otherwise. The loaded settings are in use either way.
    const QString& GetRewriteError() const { return m_rewriteError; }
    const QString& GetSettingsFilePath() const { return m_settingsFilePath; }
    const QString& GetSectionKey() const { return m_sectionKey; }

    // Time source for backup and damaged-file names; tests set a fixed one.
    void SetClock(Clock clock);
    // The limits of a load and of every write (kMaxSettingsFileBytes and
    // kMaxSettingsFileValues); tests lower them.
    void SetFileLimits(qint64 maxBytes, qint64 maxValues);
    qint64 GetMaxFileBytes() const { return m_maxFileBytes; }
    qint64 GetMaxFileValues() const { return m_maxFileValues; }
    // Whether settings of this root map would be saved: the limit check of
    // every save, for a change to be refused before it is made (an import
    // whose result could never be saved).
    bool FitsFileLimits(const QVariantMap& root) const;

    QString m_selectedPresetName;
    QVariantMap m_selectedValues;

protected:
    void Bind(QVariantMap* root, const QString& sectionKey);
    // From now on the section always has a preset (see the class comment).
    void KeepAPreset();

private:
    // What the last load left at the settings file path.
    enum class ELoadedFile {
        Usable,  // read, missing, or already kept aside
        Damaged, // read but unusable: copied aside before the first write to it
        Refused, // never read: never written over
    };

    QString SelectionEntryKey() const;
    void WriteSelectionName(const QString& name);
    // Puts the fields to their defaults and stores them as the preset "<default>".
    void AddDefaultPreset();
    bool KeepDamagedFile(const QString& target);
    // The reason a write of target was refused for going beyond the limits.
    QString BeyondTheLimitsError(const QString& target) const;
    // The settings file's text of root, or an empty one when it would go
    // beyond the limits.
    QByteArray SettingsTextWithinLimits(const QVariantMap& root) const;
    void MarkUnusable(const QString& error, ELoadedFile state);

    QString m_settingsFilePath;
    QVariantMap* m_root = nullptr;
    QString m_sectionKey;
    QString m_lastError;
    int m_errorLine = -1;

    QString m_saveError;
    QString m_backupError;
    QString m_rewriteError;
    Clock m_clock;
    qint64 m_maxFileBytes = kMaxSettingsFileBytes;
    qint64 m_maxFileValues = kMaxSettingsFileValues;
    ELoadedFile m_loadedFile = ELoadedFile::Usable;
    bool m_keepsAPreset = false;
    // A UTF-16/32 file, already decoded; written back as UTF-8 once a backup of the original exists.
    QByteArray m_pendingUtf8Rewrite;
    // Size of the file last read or written, so that the next save reserves its buffer once.
    qsizetype m_lastFileSize = 0;
};
