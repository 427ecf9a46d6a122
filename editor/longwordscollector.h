#pragma once

#include <QMap>
#include <QString>

class QTextCursor;

// Counts the long words the reporter types and offers one as the completion of
// the word being typed. Off when built; while off it keeps nothing but an empty
// prefix, so the editor's calls change nothing visible. Holds the part the
// editor's key handler uses.
class CLongWordsCollector
{
public:
    bool IsEnabled() const;
    // On and holding a suggestion.
    bool HasSuggestion() const;
    // The suggestion while on, else an empty text.
    QString GetSuggestion() const;
    // On, with a prefix, and word equal to it ignoring case.
    bool MatchesPrefix(const QString& word) const;
    void ClearPrefix();
    // On: the word before the cursor becomes the prefix when it has at least two
    // letters and nothing else. Off: the prefix is emptied. Moves the cursor.
    void UpdateFromCursor(QTextCursor& cursor);
    // On: counts the word before the cursor. Off: the prefix is emptied.
    void CollectWord(QTextCursor& cursor);
    // On: empties the prefix, trims word in place and counts it when it is all
    // letters and long enough. The result is whether it was counted.
    bool CountWord(QString& word);
    // On and word already counted: its count grows by one and the result is true.
    bool CountUse(const QString& word);

    // Every character is a letter (true for an empty text).
    static bool IsAllLetters(const QString& text);

private:
    // On: selects the word before the cursor and returns it. Off: empties the
    // prefix and returns nothing.
    QString WordBeforeCursor(QTextCursor& cursor);

    bool m_bEnabled = false;
    QMap<QString, int> m_counts;
    QString m_prefix;
    int m_iMinimumLength = 7;
    QString m_suggestion;
};
