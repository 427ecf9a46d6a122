/*
 * Keeps the non-empty records Diff makes, oldest first, and replays the first few onto a copy of a
 * text, optionally dropping those it replayed.
 */
#include "editor/textdeltalist.h"

#include <algorithm>

CTextDelta CTextDeltaList::Push(CPositionedText& oldText, const CPositionedText& newText)
{
    CTextDelta delta;
    if (!delta.Diff(oldText, newText, 0, 0))
        m_deltas.append(delta);
    return delta;
}

CTextDelta CTextDeltaList::TakeFirst()
{
    return m_deltas.isEmpty() ? CTextDelta() : m_deltas.takeFirst();
}

namespace {

qsizetype RecordsToApply(int count, qsizetype size)
{
    return count < 0 ? size : std::min<qsizetype>(count, size);
}

} // namespace

QString CTextDeltaList::Apply(const QString& text, int count, bool fromEnd) const
{
    const qsizetype n = RecordsToApply(count, m_deltas.size());
    QString result = text;
    for (qsizetype k = 0; k < n; ++k)
        CTextDelta(m_deltas.at(k)).Apply(result, fromEnd);
    return result;
}

QString CTextDeltaList::TakeAndApply(const QString& text, int count, bool fromEnd)
{
    const QString result = Apply(text, count, fromEnd);
    m_deltas.remove(0, RecordsToApply(count, m_deltas.size()));
    return result;
}
