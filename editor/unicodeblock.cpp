/*
 * Parses one "Blocks.txt" line into a code-point range and a name. The constructor only stores the
 * line, so Parse must run before m_first, m_last and m_name hold anything.
 */
#include "editor/unicodeblock.h"

#include <QList>
#include <QStringView>

#include <climits>

namespace {

// Splits at every run of "." and ";" characters, keeping empty parts.
QList<QStringView> SplitAtDotsAndSemicolons(QStringView line)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == u'.' || c == u';') {
            parts << line.mid(start, i - start);
            // A whole run counts as one separator: "0000..007F; Basic Latin" gives "0000", "007F"
            // and " Basic Latin".
            while (i < line.size() && (line.at(i) == u'.' || line.at(i) == u';'))
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    parts << line.mid(start);
    return parts;
}

} // namespace

CUnicodeBlock::CUnicodeBlock(const QString& line, int lineNumber)
    : m_line(line)
    , m_lineNumber(lineNumber)
{
}

int CUnicodeBlock::Parse()
{
    const QList<QStringView> parts = SplitAtDotsAndSemicolons(m_line);
    if (parts.size() < 3)
        return -1;
    // Read into 32 bits first: "10000" must not become 0.
    const uint first = parts.at(0).toUInt(nullptr, 16);
    const uint last = parts.at(1).toUInt(nullptr, 16);
    m_first = quint16(first);
    m_last = quint16(last);
    // Only the third part is kept, so a name that holds a further "." or ";" is cut there.
    m_name = parts.at(2).trimmed().toString();
    // The clamp keeps a large value from turning negative and reading as the -1 failure.
    return int(qMin<uint>(last, uint(INT_MAX)));
}
