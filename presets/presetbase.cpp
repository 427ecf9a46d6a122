#include "presets/presetbase.h"

#include "platform/atomicfilewrite.h"
#include "platform/regularfileread.h"
#include "presets/settingsjsonwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QString kDefaultPresetName = QStringLiteral("<default>");
const QString kNameKey = QStringLiteral("name");
const QString kSelectionSuffix = QStringLiteral("-selection");
const QString kLegacyShortformKey = QStringLiteral("presets");
const QString kShortformSectionKey = QStringLiteral("shortform");
constexpr int kBackupsKept = 50;
// The written layout indents every level by twice its depth, so a save grows
// with the square of the nesting: a file of 240 KB nested 1,000 deep is
// written as hundreds of megabytes. The store's own data nests four deep
// (root, section, preset, list); values of other products get far more room.
constexpr int kMaxNestingDepth = 64;

bool IsObject(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

// parent[key] read as an object: missing or not an object reads as empty.
QVariantMap ObjectAt(const QVariantMap& parent, const QString& key)
{
    const auto it = parent.constFind(key);
    return (it != parent.cend() && IsObject(*it)) ? it->toMap() : QVariantMap();
}

// Changes parent[key] as an object, creating it or replacing a non-object first.
// The object is taken out while it changes, so that it is not shared and a
// write into it does not deep-copy a whole list.
template <typename Edit>
void EditObject(QVariantMap& parent, const QString& key, Edit edit)
{
    QVariantMap object;
    {
        const QVariant old = parent.take(key);
        if (IsObject(old))
            object = old.toMap();
    }
    edit(object);
    parent.insert(key, QVariant(object));
}

// The settings file name split as backups name it: "autocorrect" and "json".
struct FileNameParts
{
    QString folder;
    QString base;   // up to the first "."
    QString suffix; // after the last "."
};

FileNameParts SplitFileName(const QString& path)
{
    const QFileInfo info(path);
    return {info.absolutePath(), info.baseName(), info.suffix()};
}

QString SamePathKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

int LineOfOffset(const QByteArray& bytes, qsizetype offset)
{
    return 1 + int(bytes.left(offset).count('\n'));
}

// What a JSON text holds, seen before the parser builds anything from it.
struct CJsonShape
{
    // The offset of the first bracket that opens an object or array deeper
    // than the depth asked for, or -1; counting stops there.
    qsizetype tooDeepAt = -1;
    // Members of objects and elements of arrays, at every depth.
    qint64 values = 0;
};

// Brackets and commas inside strings do not count. A text that is not JSON
// may be judged wrongly, but the parser refuses it anyway.
CJsonShape ShapeOf(const QByteArray& json, int maxDepth)
{
    CJsonShape shape;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // An object or array was just opened: what follows is its first value, unless it closes.
    bool opened = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (opened && c != '}' && c != ']')
            ++shape.values;
        opened = false;
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
        case '[':
            if (++depth > maxDepth) {
                shape.tooDeepAt = i;
                return shape;
            }
            opened = true;
            break;
        case '}':
        case ']':
            --depth;
            break;
        case ',':
            ++shape.values;
            break;
        default:
            break;
        }
    }
    return shape;
}

} // namespace

CPresetBase::CPresetBase()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

CPresetBase::~CPresetBase() = default;

void CPresetBase::Bind(QVariantMap* root, const QString& sectionKey)
{
    m_root = root;
    m_sectionKey = sectionKey;
}

void CPresetBase::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CPresetBase::SetFileLimits(qint64 maxBytes, qint64 maxValues)
{
    m_maxFileBytes = maxBytes;
    m_maxFileValues = maxValues;
}

QString CPresetBase::SelectionEntryKey() const
{
    return m_sectionKey + kSelectionSuffix;
}

void CPresetBase::WriteSelectionName(const QString& name)
{
    EditObject(*m_root, SelectionEntryKey(), [&](QVariantMap& selection) { selection.insert(kNameKey, name); });
}

QStringList CPresetBase::GetPresetNames() const
{
    if (!m_root)
        return {};
    // QMap keys are in QString order, which is UTF-16 code-unit order.
    return ObjectAt(*m_root, m_sectionKey).keys();
}

bool CPresetBase::SelectPreset(QString& name)
{
    if (!m_root || m_root->isEmpty())
        return false;
    if (name.isEmpty()) {
        const QVariantMap selection = ObjectAt(*m_root, SelectionEntryKey());
        const auto it = selection.constFind(kNameKey);
        name = it == selection.cend() ? kDefaultPresetName : it->toString();
    }
    const QVariantMap section = ObjectAt(*m_root, m_sectionKey);
    if (section.isEmpty())
        return false;
    if (name.isEmpty() || !section.contains(name))
        name = section.firstKey();

    m_selectedPresetName = name;
    WriteSelectionName(name);
    m_selectedValues = ObjectAt(section, name);
    FromVariantMap(m_selectedValues);
    return true;
}

void CPresetBase::StorePreset()
{
    if (!m_root || m_selectedPresetName.isEmpty() || !m_root->contains(m_sectionKey))
        return;
    const QVariantMap values = ToVariantMap();
    if (!values.isEmpty()) {
        EditObject(*m_root, m_sectionKey, [&](QVariantMap& section) {
            EditObject(section, m_selectedPresetName, [&](QVariantMap& preset) {
                for (auto it = values.cbegin(); it != values.cend(); ++it)
                    preset.insert(it.key(), it.value());
            });
        });
    }
    WriteSelectionName(m_selectedPresetName);
}

bool CPresetBase::AddPreset(const QString& name)
{
    if (!m_root || m_root->isEmpty() || name.isEmpty())
        return false;
    if (ObjectAt(*m_root, m_sectionKey).contains(name))
        return false;
    EditObject(*m_root, m_sectionKey, [&](QVariantMap& section) { section.insert(name, QVariantMap()); });
    return true;
}

bool CPresetBase::DuplicatePreset(const QString& newName, const QString& sourceName)
{
    if (!m_root || m_root->isEmpty() || newName.isEmpty())
        return false;
    if (ObjectAt(*m_root, m_sectionKey).contains(newName))
        return false;
    EditObject(*m_root, m_sectionKey, [&](QVariantMap& section) {
        section.insert(newName, ObjectAt(section, sourceName));
    });
    return true;
}

bool CPresetBase::RemovePreset(const QString& name)
{
    if (!m_root || m_root->isEmpty())
        return false;
    if (name == m_selectedPresetName) {
        m_selectedPresetName.clear();
        WriteSelectionName(kDefaultPresetName);
        SetDefaults();
    }
    const auto it = m_root->constFind(m_sectionKey);
    if (it != m_root->cend() && IsObject(*it) && it->toMap().contains(name))
        EditObject(*m_root, m_sectionKey, [&](QVariantMap& section) { section.remove(name); });
    if (m_keepsAPreset && ObjectAt(*m_root, m_sectionKey).isEmpty())
        AddDefaultPreset();
    return true;
}

void CPresetBase::KeepAPreset()
{
    m_keepsAPreset = true;
}

void CPresetBase::AddDefaultPreset()
{
    SetDefaults();
    const QVariantMap defaults = ToVariantMap();
    EditObject(*m_root, m_sectionKey, [&](QVariantMap& section) { section.insert(kDefaultPresetName, defaults); });
}

void CPresetBase::ImportPresetsFrom(const CPresetBase* other)
{
    if (!other || !m_root || !other->m_root || m_root->isEmpty() || other->m_root->isEmpty())
        return;
    const QVariantMap& source = *other->m_root;
    for (const QString& key : {m_sectionKey, SelectionEntryKey()}) {
        if (m_root->contains(key) && source.contains(key))
            m_root->insert(key, source.value(key));
    }
}

void CPresetBase::InitSection()
{
    if (!m_root)
        return;
    if (!m_root->contains(m_sectionKey)) {
        m_root->insert(m_sectionKey, QVariantMap());
        if (m_sectionKey == kShortformSectionKey && m_root->contains(kLegacyShortformKey)) {
            const QVariant legacy = m_root->take(kLegacyShortformKey);
            m_root->insert(m_sectionKey, IsObject(legacy) ? legacy : QVariant(QVariantMap()));
        } else {
            AddDefaultPreset();
        }
    }
    if (!m_root->contains(SelectionEntryKey())) {
        QVariantMap selection;
        selection.insert(kNameKey, kDefaultPresetName);
        m_root->insert(SelectionEntryKey(), selection);
    }
    QString name;
    SelectPreset(name);
}

QVariantMap CPresetBase::GetPresetMap(const QString& name) const
{
    if (!m_root || m_root->isEmpty() || name.isEmpty())
        return {};
    return ObjectAt(ObjectAt(*m_root, m_sectionKey), name);
}

QString CPresetBase::GetSelectedPresetName() const
{
    if (!m_root)
        return {};
    const QVariantMap selection = ObjectAt(*m_root, SelectionEntryKey());
    const auto it = selection.constFind(kNameKey);
    return it == selection.cend() ? kDefaultPresetName : it->toString();
}

bool CPresetBase::RemoveSection(const QString& key)
{
    if (!m_root || m_root->isEmpty())
        return false;
    const QString section = key.isEmpty() ? m_sectionKey : key;
    m_root->remove(section);
    m_root->remove(section + kSelectionSuffix);
    return true;
}

void CPresetBase::MarkUnusable(const QString& error, ELoadedFile state)
{
    m_root->clear();
    m_lastError = error;
    m_loadedFile = state;
}

bool CPresetBase::LoadFromFile(const QString& path)
{
    if (!m_root)
        return false;
    m_settingsFilePath = QDir::toNativeSeparators(path);
    m_loadedFile = ELoadedFile::Usable;
    m_pendingUtf8Rewrite.clear();

    if (!QFile::exists(path)) {
        m_lastError = QCoreApplication::translate("QObject", "File not found: %1").arg(m_settingsFilePath);
        return false;
    }
    // Raw bytes, no text mode: a text-mode read would drop 0x0D bytes inside UTF-16 text.
    QByteArray bytes;
    QString reason;
    switch (ReadRegularFile(path, m_maxFileBytes, &bytes, &reason)) {
    case ERegularFileRead::Read:
        break;
    case ERegularFileRead::Refused:
        MarkUnusable(QCoreApplication::translate("QObject", "The file \"%1\" was not read: %2")
                         .arg(m_settingsFilePath, reason),
                     ELoadedFile::Refused);
        return false;
    case ERegularFileRead::Failed:
        MarkUnusable(
            QCoreApplication::translate("QObject", "Cannot read file: %1: %2").arg(m_settingsFilePath, reason),
            ELoadedFile::Damaged);
        return false;
    }
    m_lastFileSize = bytes.size();

    // A UTF-8 byte-order mark is left to the parser; UTF-16 and UTF-32 files are decoded here.
    bool reencoded = false;
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        const QString text = decoder.decode(bytes);
        // The decoder lets a cut-off last character and unpaired surrogates
        // through; either would come back changed, so such a file counts as damaged.
        QStringEncoder encoder(*encoding, QStringConverter::Flag::WriteBom);
        const QByteArray utf8 = text.toUtf8();
        if (decoder.hasError() || QByteArray(encoder.encode(text)) != bytes || QString::fromUtf8(utf8) != text) {
            MarkUnusable(
                QCoreApplication::translate("QObject", "Invalid Unicode text in file: %1").arg(m_settingsFilePath),
                ELoadedFile::Damaged);
            return false;
        }
        bytes = utf8;
        reencoded = true;
    }

    // Both looked at before parsing, which takes far more time and memory
    // than the text itself.
    const CJsonShape shape = ShapeOf(bytes, kMaxNestingDepth);
    if (shape.tooDeepAt >= 0) {
        // Saved, such nesting would grow far beyond what is read here.
        MarkUnusable(QCoreApplication::translate("QObject", "QJson: the values are nested more than %1 levels deep")
                         .arg(kMaxNestingDepth),
                     ELoadedFile::Damaged);
        m_errorLine = LineOfOffset(bytes, shape.tooDeepAt);
        return false;
    }
    if (shape.values > m_maxFileValues) {
        MarkUnusable(QCoreApplication::translate("QObject", "The file \"%1\" was not read: %2")
                         .arg(m_settingsFilePath,
                              QCoreApplication::translate("QObject",
                                                          "The file holds more than %1 values (list entries and "
                                                          "settings)")
                                  .arg(QLocale().toString(m_maxFileValues))),
                     ELoadedFile::Refused);
        return false;
    }
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        MarkUnusable(QCoreApplication::translate("QObject", "QJson: %1").arg(parseError.errorString()),
                     ELoadedFile::Damaged);
        m_errorLine = LineOfOffset(bytes, parseError.offset);
        return false;
    }
    m_errorLine = -1;
    if (!document.isObject()) {
        MarkUnusable(QCoreApplication::translate("QObject", "QJson: the file does not hold a JSON object"),
                     ELoadedFile::Damaged);
        return false;
    }
    if (reencoded)
        m_pendingUtf8Rewrite = bytes;
    bytes.clear(); // the parsed document and the map need the memory more
    const QJsonObject object = document.object();
    document = QJsonDocument();
    *m_root = object.toVariantMap();
    m_lastError.clear();
    return true;
}

bool CPresetBase::KeepDamagedFile(const QString& target)
{
    if (!QFileInfo::exists(target)) {
        m_loadedFile = ELoadedFile::Usable;
        return true;
    }
    // Only a regular file is copied: an open of a FIFO put there since would
    // block. The write refuses anything else as well.
    if (!QFileInfo(target).isFile())
        return true;
    const FileNameParts parts = SplitFileName(target);
    const QString stem = parts.base + QStringLiteral(".damaged") + m_clock().toString(QStringLiteral("-yyyyMMddhhmmss"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = stem + (attempt ? QStringLiteral("-%1").arg(attempt) : QString())
                             + QLatin1Char('.') + parts.suffix;
        const QString copyPath = QDir(parts.folder).filePath(name);
        if (QFileInfo::exists(copyPath))
            continue;
        if (QFile::copy(target, copyPath)) {
            m_loadedFile = ELoadedFile::Usable;
            return true;
        }
        break;
    }
    m_saveError = QCoreApplication::translate(
                      "QObject", "The unreadable settings file could not be kept aside, so it was not overwritten: %1")
                      .arg(QDir::toNativeSeparators(target));
    return false;
}

bool CPresetBase::SaveToFile(const QString& path)
{
    m_saveError.clear();
    if (!m_root)
        return false;
    const QString target = path.isEmpty() ? m_settingsFilePath : QDir::toNativeSeparators(path);
    if (target.isEmpty())
        return false;
    if (m_loadedFile != ELoadedFile::Usable && SamePathKey(target) == SamePathKey(m_settingsFilePath)) {
        // A file that was never read is never written over; once it is gone, the path is free again.
        if (m_loadedFile == ELoadedFile::Refused && QFileInfo::exists(target)) {
            m_saveError = QCoreApplication::translate("QObject",
                                                      "The settings file \"%1\" could not be read, so it was not "
                                                      "overwritten")
                              .arg(target);
            return false;
        }
        if (!KeepDamagedFile(target))
            return false;
    }

    // What is written must load again at the next start.
    const QByteArray json = SettingsTextWithinLimits(*m_root);
    if (json.isEmpty()) {
        m_saveError = BeyondTheLimitsError(target);
        return false;
    }
    m_lastFileSize = json.size();
    QString error;
    if (!WriteFileAtomically(target, json, &error)) {
        m_saveError = QCoreApplication::translate("QObject", "Cannot write file: %1: %2").arg(target, error);
        return false;
    }
    // The file is UTF-8 now and holds newer content than the load: a later
    // backup must not write the loaded text back over it.
    if (SamePathKey(target) == SamePathKey(m_settingsFilePath))
        m_pendingUtf8Rewrite.clear();
    return true;
}

QByteArray CPresetBase::SettingsTextWithinLimits(const QVariantMap& root) const
{
    return SettingsMapToJson(root, m_lastFileSize, m_maxFileBytes, m_maxFileValues);
}

bool CPresetBase::FitsFileLimits(const QVariantMap& root) const
{
    return !SettingsTextWithinLimits(root).isEmpty();
}

QString CPresetBase::BeyondTheLimitsError(const QString& target) const
{
    return QCoreApplication::translate("QObject",
                                       "Written, the settings would take more than %1 or hold more than %2 "
                                       "values (list entries and settings), more than Scribant reads at "
                                       "start, so the file \"%3\" was left as it was")
        .arg(QLocale().formattedDataSize(m_maxFileBytes, 0), QLocale().toString(m_maxFileValues), target);
}

bool CPresetBase::BackupFile()
{
    m_backupError.clear();
    m_rewriteError.clear();
    const QFileInfo info(m_settingsFilePath);
    // A refused file is not copied either: it may be of any size.
    if (m_settingsFilePath.isEmpty() || !info.isFile() || m_loadedFile == ELoadedFile::Refused)
        return false;
    const FileNameParts parts = SplitFileName(m_settingsFilePath);
    const QDir folder(parts.folder);
    const QString backupName = parts.base + m_clock().toString(QStringLiteral("-yyyyMMddhhmmss.")) + parts.suffix;
    const QString backupPath = folder.filePath(backupName);
    // The copy gets the rights of the file it copies, not what the folder's
    // default access list would give: it holds the same lists.
    QByteArray bytes;
    QString error;
    ENewFileWrite written = ENewFileWrite::Failed;
    if (ReadRegularFile(info.absoluteFilePath(), m_maxFileBytes, &bytes, &error) == ERegularFileRead::Read)
        written = WriteNewFile(backupPath, bytes, &error, info.absoluteFilePath());
    const bool copied = written == ENewFileWrite::Written;
    // A second start within the same second finds its backup made already.
    if (written == ENewFileWrite::NameTaken && !QFileInfo(backupPath).isFile())
        error = QCoreApplication::translate("QObject", "something else of that name is there");
    if (!copied && !error.isEmpty())
        m_backupError = QCoreApplication::translate("QObject", "Cannot copy %1 to %2: %3")
                            .arg(m_settingsFilePath, QDir::toNativeSeparators(backupPath), error);

    // Only now, with the original safe in the backup, may the file become
    // UTF-8, and only within the limits of every save: UTF-8 takes up to half
    // as much room again as UTF-16, and a file the next start refuses would
    // lose the lists.
    if (copied && !m_pendingUtf8Rewrite.isEmpty()) {
        // The text was loaded, so its values are within the limit; its size may not be.
        if (m_pendingUtf8Rewrite.size() > m_maxFileBytes)
            m_rewriteError = BeyondTheLimitsError(m_settingsFilePath);
        else if (!WriteFileAtomically(info.absoluteFilePath(), m_pendingUtf8Rewrite, &error))
            m_rewriteError =
                QCoreApplication::translate("QObject", "Cannot write file: %1: %2").arg(m_settingsFilePath, error);
    }
    m_pendingUtf8Rewrite.clear();

    // Exactly "<base>-<14 digits>.<suffix>": a user's own "autocorrect-copy.json" is never pruned.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(parts.base)
                                     + QStringLiteral("-[0-9]{14}\\.") + QRegularExpression::escape(parts.suffix)
                                     + QLatin1Char('$'));
    QStringList backups;
    const QStringList names = folder.entryList(QDir::Files | QDir::CaseSensitive);
    for (const QString& name : names) {
        if (pattern.match(name).hasMatch())
            backups.append(folder.absoluteFilePath(name));
    }
    std::sort(backups.begin(), backups.end());
    for (qsizetype i = 0; i < backups.size() - kBackupsKept; ++i)
        QFile::remove(backups.at(i));
    return copied;
}
