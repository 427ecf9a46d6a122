#include "editor/longwordscollector.h"

#include <QTextCursor>

bool CLongWordsCollector::IsEnabled() const
{
    return m_bEnabled;
}

bool CLongWordsCollector::HasSuggestion() const
{
    return m_bEnabled && !m_suggestion.isEmpty();
}

QString CLongWordsCollector::GetSuggestion() const
{
    return m_bEnabled ? m_suggestion : QString();
}

bool CLongWordsCollector::MatchesPrefix(const QString& word) const
{
    return m_bEnabled && !m_prefix.isEmpty() && word.compare(m_prefix, Qt::CaseInsensitive) == 0;
}

void CLongWordsCollector::ClearPrefix()
{
    m_prefix.clear();
}

void CLongWordsCollector::UpdateFromCursor(QTextCursor& cursor)
{
    const QString word = WordBeforeCursor(cursor);
    if (word.size() >= 2 && IsAllLetters(word))
        m_prefix = word;
    else
        m_prefix.clear();
}

void CLongWordsCollector::CollectWord(QTextCursor& cursor)
{
    QString word = WordBeforeCursor(cursor);
    if (m_bEnabled)
        CountWord(word);
}

QString CLongWordsCollector::WordBeforeCursor(QTextCursor& cursor)
{
    // Off, the collector only forgets its prefix.
    if (!m_bEnabled) {
        m_prefix.clear();
        return QString();
    }
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

bool CLongWordsCollector::CountWord(QString& word)
{
    if (!m_bEnabled)
        return false;
    m_prefix.clear();
    word = word.trimmed();
    if (!IsAllLetters(word))
        return false;
    if (word.size() < m_iMinimumLength)
        return false;
    ++m_counts[word];
    return true;
}

bool CLongWordsCollector::CountUse(const QString& word)
{
    if (!m_bEnabled)
        return false;
    auto it = m_counts.find(word);
    if (it == m_counts.end())
        return false;
    ++it.value();
    return true;
}

bool CLongWordsCollector::IsAllLetters(const QString& text)
{
    for (QChar c : text) {
        if (!c.isLetter())
            return false;
    }
    return true;
}
