#include "editor/unicodedata.h"

#include <QByteArrayView>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

bool IsSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView TrimmedLine(QByteArrayView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && IsSpaceByte(line.at(begin)))
        ++begin;
    while (end > begin && IsSpaceByte(line.at(end - 1)))
        --end;
    return line.sliced(begin, end - begin);
}

// The whole content of a UCD file, open for the life of this object. The
// compiled-in files are stored uncompressed, so they are mapped rather than
// decompressed and copied, which keeps the load short on the start-up path;
// other files are mapped or read.
class CWholeFile
{
public:
    explicit CWholeFile(QFile& file)
        : m_file(file)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        m_open = true;
        const qint64 size = m_file.size();
        m_mapped = size > 0 ? m_file.map(0, size) : nullptr;
        if (m_mapped)
            m_bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(m_mapped), qsizetype(size));
        else
            m_bytes = m_file.readAll();
    }
    ~CWholeFile()
    {
        m_bytes.clear();
        if (m_mapped)
            m_file.unmap(m_mapped);
        m_file.close();
    }
    CWholeFile(const CWholeFile&) = delete;
    CWholeFile& operator=(const CWholeFile&) = delete;

    bool IsOpen() const { return m_open; }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QFile& m_file;
    QByteArray m_bytes;
    uchar* m_mapped = nullptr;
    bool m_open = false;
};

// An upper bound for the number of data lines, to size a list once.
qsizetype LineCountBound(const QByteArray& bytes)
{
    return std::count(bytes.cbegin(), bytes.cend(), '\n') + 1;
}

// Walks the data lines of a UCD file: lines are counted from 1, trimmed, and
// empty and "#" lines skipped; each other line (up to a NUL byte) goes to
// handleLine(text, lineNumber), which returns a negative value for a line it
// cannot take, else how many items the line added. Returns minus the number
// of the first line refused, else the number of items added.
template <typename HandleLine>
int ForEachDataLine(const QByteArray& bytes, HandleLine handleLine)
{
    int lineNumber = 0;
    int count = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const char* begin = bytes.constData() + pos;
        const void* newline = std::memchr(begin, '\n', size_t(bytes.size() - pos));
        const qsizetype end = newline ? pos + (static_cast<const char*>(newline) - begin) : bytes.size();
        QByteArrayView line = TrimmedLine(QByteArrayView(bytes).sliced(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.isEmpty() || line.front() == '#')
            continue;
        const qsizetype nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        const int added = handleLine(QString::fromUtf8(line), lineNumber);
        if (added < 0)
            return -lineNumber;
        count += added;
    }
    return count;
}

// Reads a "CaseFolding.txt" line ("code; status; mapping; # comment") into its
// code and, for the statuses F (full) and T (Turkic), its folding as UTF-16
// text; the folding is empty for other statuses and for mappings that leave
// the Basic Multilingual Plane. Returns the code, or -1 for fewer than four parts.
int ParseFoldingLine(const QString& line, QString* folding)
{
    const QList<QStringView> parts = QStringView(line).split(u';', Qt::KeepEmptyParts);
    if (parts.size() < 4)
        return -1;
    const uint code = parts.at(0).toUInt(nullptr, 16);
    folding->clear();
    const QStringView status = parts.at(1);
    if (status.contains(u'F') || status.contains(u'T')) {
        const QList<QStringView> values = parts.at(2).split(u' ', Qt::SkipEmptyParts);
        for (QStringView value : values) {
            const uint unit = value.toUInt(nullptr, 16);
            if (unit > 0xFFFF) {
                folding->clear();
                break;
            }
            folding->append(QChar(char16_t(unit)));
        }
    }
    return int(qMin<uint>(code, uint(INT_MAX)));
}

// Reads one record per data line of the file into list: a line whose record
// cannot be parsed fails the load, a record that keep(parse result, record)
// refuses is dropped without a report.
template <typename Record, typename Keep>
int LoadRecords(QFile& source, QList<Record>* list, Keep keep)
{
    const CWholeFile file(source);
    if (!file.IsOpen())
        return 0;
    list->reserve(list->size() + LineCountBound(file.Bytes()));
    return ForEachDataLine(file.Bytes(), [list, &keep](const QString& line, int lineNumber) {
        Record record(line, lineNumber);
        const int result = record.Parse();
        if (result < 0)
            return -1;
        if (!keep(result, record))
            return 0;
        list->append(std::move(record));
        return 1;
    });
}

} // namespace

int CUnicodeData::LoadBlocks()
{
    return LoadRecords(m_blocksFile, &m_blocks, [](int last, const CUnicodeBlock&) { return last <= 0xFFFF; });
}

int CUnicodeData::LoadUnicodeData()
{
    return LoadRecords(m_unicodeDataFile, &m_codepoints, [](int code, const CUnicodeCodepoint& codepoint) {
        return code <= 0xFFFF && !codepoint.IsControl();
    });
}

int CUnicodeData::LoadCaseFolding()
{
    const CWholeFile file(m_caseFoldingFile);
    if (!file.IsOpen())
        return 0;
    QString folding;
    return ForEachDataLine(file.Bytes(), [this, &folding](const QString& line, int lineNumber) {
        const int code = ParseFoldingLine(line, &folding);
        if (code < 0)
            return -1;
        if (code > 0xFFFF || folding.isEmpty())
            return 0;
        const int index = IndexOfCodepoint(quint16(code));
        if (index < 0)
            return -1;
        // A later line for the same code (T after F) replaces the folding.
        CUnicodeCodepoint& codepoint = m_codepoints[index];
        codepoint.m_foldingLine = line;
        codepoint.m_foldingLineNumber = lineNumber;
        codepoint.m_folding = folding;
        return 1;
    });
}

int CUnicodeData::IndexOfCodepoint(quint16 code) const
{
    // The list is in code order after one load: try a binary search first,
    // and search linearly when it misses (a list appended to twice).
    const auto sorted = std::lower_bound(m_codepoints.cbegin(), m_codepoints.cend(), code,
                                         [](const CUnicodeCodepoint& c, quint16 wanted) { return c.m_code < wanted; });
    if (sorted != m_codepoints.cend() && sorted->m_code == code)
        return int(sorted - m_codepoints.cbegin());

    const auto it = std::find_if(m_codepoints.cbegin(), m_codepoints.cend(),
                                 [code](const CUnicodeCodepoint& c) { return c.m_code == code; });
    return it == m_codepoints.cend() ? -1 : int(it - m_codepoints.cbegin());
}

int CUnicodeData::BlockIndexOf(quint16 code) const
{
    const auto it = std::find_if(m_blocks.cbegin(), m_blocks.cend(),
                                 [code](const CUnicodeBlock& b) { return b.Contains(code); });
    return it == m_blocks.cend() ? -1 : int(it - m_blocks.cbegin());
}

bool CUnicodeData::FindCodepoint(quint16 code, int* blockIndex, int* position) const
{
    *blockIndex = BlockIndexOf(code);
    if (*blockIndex < 0)
        return false;
    const CUnicodeBlock& block = m_blocks.at(*blockIndex);

    // The first held character of the block.
    int start = -1;
    for (uint c = block.m_first; c <= block.m_last && start < 0; ++c)
        start = IndexOfCodepoint(quint16(c));
    if (start < 0)
        return false;

    for (int i = start, count = 0; i < m_codepoints.size(); ++i, ++count) {
        if (m_codepoints.at(i).m_code == code) {
            *position = count;
            return true;
        }
    }
    return false;
}
