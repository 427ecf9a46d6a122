/*
 * Counts finished words in a map from word to count and turns that map into completion candidates
 * for the current prefix. While typing, the editor passes the word before the cursor to SetPrefix;
 * when a word is finished, it passes it to CountWord. SelectCandidate filters the counts by the
 * prefix, ranks them and moves the suggestion along that ranked list, which GetCandidates and
 * FillListWidget then read. Word sets swap whole count maps in and out.
 */
#include "editor/longwordscollector.h"

#include <QLabel>
#include <QListWidget>
#include <QTextCursor>

#include <algorithm>
#include <utility>
#include <vector>

void CLongWordsCollector::SetEnabled(bool on)
{
    m_bEnabled = on;
}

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

void CLongWordsCollector::SetMinimumLength(int length)
{
    m_iMinimumLength = length;
}

bool CLongWordsCollector::SetPrefix(const QString& word)
{
    if (!m_bEnabled)
        return false;
    if (word.size() >= 2 && IsAllLetters(word)) {
        m_prefix = word;
        return true;
    }
    m_prefix.clear();
    return false;
}

void CLongWordsCollector::UpdateFromCursor(QTextCursor& cursor)
{
    // The word is read before the check, so that while off the call still empties the prefix. The
    // selected text can hold more than the word itself, such as blanks after it; SetPrefix does no
    // trimming, so such text empties the prefix.
    const QString word = WordBeforeCursor(cursor);
    if (m_bEnabled)
        SetPrefix(word);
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
    // The prefix is emptied even when the word is then refused, so finishing any word ends a
    // completion in progress.
    m_prefix.clear();
    word = word.trimmed();
    if (!IsAllLetters(word))
        return false;
    if (word.size() < m_iMinimumLength)
        return false;
    // Keys keep their case, so "Word" and "word" are counted apart; a new word enters the map with
    // 1.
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

void CLongWordsCollector::ClearCounts()
{
    m_counts.clear();
}

int CLongWordsCollector::FindCandidates(QMap<QString, int>& out, int* prefixLength)
{
    if (!m_bEnabled || m_prefix.isEmpty())
        return 0;
    // out is not emptied first, so entries already in it stay and are counted in the result. The
    // prefix itself, or any word no longer than it, is never a candidate.
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (it.key().size() > m_prefix.size() && it.key().startsWith(m_prefix, Qt::CaseInsensitive))
            out.insert(it.key(), it.value());
    }
    const int found = int(out.size());
    if (found != 0 && prefixLength)
        *prefixLength = int(m_prefix.size());
    return found;
}

int CLongWordsCollector::BuildCandidates(QStringList& out, int* prefixLength)
{
    out.clear();
    QMap<QString, int> found;
    if (FindCandidates(found, prefixLength) == 0)
        return 0;
    std::vector<std::pair<QString, int>> ranked;
    ranked.reserve(size_t(found.size()));
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        ranked.emplace_back(it.key(), it.value());
    // Most frequent first; equal counts in descending UTF-16 order, so a
    // lower-case word comes before the same word in capitals.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // Example: prefix "be" with better 5, Beside 3 and beside 3 gives better, beside, Beside,
        // because 'b' sorts above 'B'.
        return a.second != b.second ? a.second > b.second : a.first > b.first;
    });
    for (const auto& candidate : ranked)
        out.append(candidate.first);
    return int(out.size());
}

void CLongWordsCollector::SelectCandidate(bool next)
{
    BuildCandidates(m_candidates, &m_iPrefixLength);
    // indexOf gives -1 for a suggestion that is no candidate, and next turns that into 0, the best
    // candidate. With candidates a, b, c, suggestion c and next, the index becomes 3, past the
    // last, so the suggestion is emptied.
    qsizetype index = m_candidates.indexOf(m_suggestion);
    if (next)
        ++index;
    if (index >= 0 && index < m_candidates.size()) {
        m_suggestion = m_candidates.at(index);
        m_iCurrentIndex = int(index);
    } else {
        m_suggestion.clear();
        m_iCurrentIndex = -1;
    }
}

void CLongWordsCollector::GetCandidates(QStringList& out, int count) const
{
    out.clear();
    for (qsizetype i = std::max(m_iCurrentIndex, 0); i < m_candidates.size(); ++i) {
        if (count > 0 && out.size() == count)
            break;
        out.append(m_candidates.at(i));
    }
}

void CLongWordsCollector::FillListWidget(QListWidget* view) const
{
    // blockSignals returns the earlier state, which is put back at the end instead of simply
    // switching signals on.
    const bool blocked = view->blockSignals(true);
    view->clear();
    int currentRow = -1;
    for (const QString& candidate : m_candidates) {
        // Rich text: the word is escaped, so that only the underline is markup.
        auto* label = new QLabel(QStringLiteral("<u>%1</u>%2")
                                     .arg(candidate.left(m_iPrefixLength).toHtmlEscaped(),
                                          candidate.mid(m_iPrefixLength).toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        auto* item = new QListWidgetItem(view);
        item->setData(Qt::UserRole, candidate);
        view->setItemWidget(item, label);
        if (currentRow < 0 && candidate == m_suggestion)
            currentRow = view->row(item);
    }
    if (currentRow >= 0)
        view->setCurrentRow(currentRow);
    view->blockSignals(blocked);
}

void CLongWordsCollector::SelectWordSet(const QString& name)
{
    // On the first call the counts so far are stored under name and at once loaded back.
    // operator[] makes an empty map for a name not seen before, so switching to a new set starts
    // with no counts.
    if (m_currentSet.isEmpty())
        m_currentSet = name;
    m_sets[m_currentSet] = m_counts;
    m_counts = m_sets[name];
    m_currentSet = name;
}
