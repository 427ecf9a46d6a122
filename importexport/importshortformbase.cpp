#include "importexport/importshortformbase.h"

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
    // A reader whose file was never set has an empty path: nothing to open.
    if (!out || path.isEmpty())
        return false;
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxListFileBytes, &bytes, &m_readError) != ERegularFileRead::Read)
        return false;
    return parse(bytes, out, &m_damaged);
}

void CImportShortformBase::InsertEntry(CShortforms* out, DamagedEntries* damaged, qsizetype line,
                                       const QString& abbreviation, const QString& longForm)
{
    // Blanks alone could never expand either: such an entry has no abbreviation.
    if (AbbreviationFromInput(abbreviation).isEmpty()) {
        if (damaged)
            damaged->append({line, QString()});
        return;
    }
    out->insert(abbreviation, longForm);
}

bool CImportShortformBase::IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
