#include "editor/unicodecodepoint.h"

#include "editor/unicodeblock.h"

#include <QStringView>

#include <array>
#include <climits>

namespace {

constexpr qsizetype kFieldCount = 15;

// The fields of a ";"-separated line, empty ones kept: the first
// kFieldCount of them, and how many the line has. Splits without allocating,
// since this runs for every line of a 2 MB file at start-up.
struct Fields
{
    std::array<QStringView, kFieldCount> at;
    qsizetype count = 0;
};

Fields SplitFields(QStringView line)
{
    Fields fields;
    qsizetype start = 0;
    for (;;) {
        const qsizetype separator = line.indexOf(u';', start);
        const qsizetype end = separator < 0 ? line.size() : separator;
        if (fields.count < kFieldCount)
            fields.at[fields.count] = line.sliced(start, end - start);
        ++fields.count;
        if (separator < 0)
            return fields;
        start = separator + 1;
    }
}

// Empty and non-hexadecimal fields read as 0.
quint16 MappingField(QStringView field)
{
    return quint16(field.toUInt(nullptr, 16));
}

} // namespace

CUnicodeCodepoint::CUnicodeCodepoint(const QString& line, int lineNumber)
    : m_line(line)
    , m_lineNumber(lineNumber)
{
}

int CUnicodeCodepoint::Parse()
{
    const Fields fields = SplitFields(m_line);
    if (fields.count < 14)
        return -1;
    const auto& parts = fields.at;
    // Read into 32 bits first: "1007F" must not become 0.
    const uint code = parts.at(0).toUInt(nullptr, 16);
    m_code = quint16(code);
    m_name = parts.at(1).trimmed().toString();
    const QStringView oldName = parts.at(10).trimmed();
    m_oldName = oldName.isEmpty() ? m_name : oldName.toString();
    m_upper = MappingField(parts.at(12));
    m_lower = MappingField(parts.at(13));
    const QStringView title = fields.count > 14 ? parts.at(14) : QStringView();
    m_title = title.isEmpty() ? m_upper : MappingField(title);
    return int(qMin<uint>(code, uint(INT_MAX)));
}

bool CUnicodeCodepoint::IsInBlock(const CUnicodeBlock& block) const
{
    return block.m_first <= m_code && m_code <= block.m_last;
}

bool CUnicodeCodepoint::IsControl() const
{
    return m_name.compare(QLatin1String("<control>"), Qt::CaseInsensitive) == 0;
}
