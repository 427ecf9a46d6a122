#include "importexport/importshortformbase.h"

#include "platform/exacttext.h"
#include "platform/regularfileread.h"
#include "presets/shortformedit.h"

namespace {

// A list file above this size is not read: a list of 150,000 entries takes a
// few MB, while reading a file of gigabytes whole would fill the memory.
constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

} // namespace

CImportShortformBase::~CImportShortformBase() = default;

bool CImportShortformBase::IsInstalled() const
{
    return false;
}

QStringList CImportShortformBase::GetUsers() const
{
    return {};
}

QStringList CImportShortformBase::GetLists(const QString& /*user*/) const
{
    return {};
}

bool CImportShortformBase::Import(CShortforms* /*out*/, const QString& /*user*/, const QString& /*list*/) const
{
    return false;
}

bool CImportShortformBase::ImportFile(const QString& path, CShortforms* out, Parser parse) const
{
    m_readError.clear();
    m_damaged.clear();
    m_duplicates.clear();
    // A reader whose file was never set has an empty path: nothing to open.
    if (!out || path.isEmpty())
        return false;
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxListFileBytes, &bytes, &m_readError) != ERegularFileRead::Read)
        return false;
    return parse(bytes, out, &m_damaged, &m_duplicates);
}

CImportShortformBase::CEntrySink::CEntrySink(CShortforms* out, DamagedEntries* damaged, DuplicateEntries* duplicates,
                                             const QByteArray& bytes)
    : m_out(out)
    , m_damaged(damaged)
    , m_duplicates(duplicates)
    , m_mayHoldNul(bytes.contains('\0'))
    , m_callers(*out)
{
}

void CImportShortformBase::CEntrySink::Insert(qsizetype line, const QString& abbreviation, const QString& longForm)
{
    // The settings file would keep a NUL, which no typed text holds.
    if (m_mayHoldNul && (!CanBeText(abbreviation) || !CanBeText(longForm))) {
        LeaveOut(line, abbreviation);
        return;
    }
    const QString key = AbbreviationFromInput(abbreviation);
    // Blanks alone could never expand either: such an entry has no abbreviation.
    if (key.isEmpty()) {
        if (m_damaged)
            m_damaged->append({line, QString()});
        return;
    }
    // One search, as the plain insert: the size tells whether the key was there.
    const qsizetype before = m_out->size();
    m_out->insert(key, longForm);
    if (m_out->size() != before)
        return;
    // It was there: the caller's entry, which the file may replace once, or
    // one that the file itself holds before.
    if (m_callers.contains(key) && !m_replacedCallers.contains(key)) {
        m_replacedCallers.insert(key);
    } else if (m_duplicates) {
        const auto noted = m_duplicateIndex.constFind(key);
        if (noted == m_duplicateIndex.cend()) {
            m_duplicateIndex.insert(key, m_duplicates->size());
            m_duplicates->append({line, key, longForm});
        } else {
            SDuplicateEntry& entry = (*m_duplicates)[*noted];
            entry.line = line;
            entry.keptLongForm = longForm;
        }
    }
}

void CImportShortformBase::CEntrySink::LeaveOut(qsizetype line, const QString& abbreviation)
{
    if (!m_damaged)
        return;
    QString shown = abbreviation;
    shown.replace(QChar(0), QChar::ReplacementCharacter);
    m_damaged->append({line, shown});
}

bool CImportShortformBase::IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
