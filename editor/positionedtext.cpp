#include "editor/positionedtext.h"

#include <algorithm>

CPositionedText::CPositionedText(const QString& text, int position)
    : m_text(text)
    , m_position(position)
{
}

void CPositionedText::Clear()
{
    m_text.clear();
    m_position = 0;
}

bool CPositionedText::EndsBefore(const CPositionedText& other) const
{
    return qint64(other.m_position) >= qint64(m_position) + m_text.size();
}

void CPositionedText::Overlay(const CPositionedText& other)
{
    if (m_position < 0)
        m_position = other.m_position;
    // A start before ours keeps none of our text; one past our end keeps all of it.
    const qint64 keep = std::clamp<qint64>(qint64(other.m_position) - m_position, 0, m_text.size());
    m_text.truncate(qsizetype(keep));
    m_text += other.m_text;
}
