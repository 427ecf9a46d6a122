#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QListWidget;
class QTextCursor;

// Counts the long words the reporter types and offers them as completions of
// the word being typed: after a prefix of at least two letters the counted
// words that begin with it (ignoring case) are candidates, the most frequent
// first. Only words of letters alone are counted or taken as a prefix.
// Off when built; while off it keeps nothing but an empty prefix, so the
// editor's calls change nothing visible. Candidates and the suggestion change
// only through SelectCandidate.
class CLongWordsCollector
{
public:
    void SetEnabled(bool on);
    bool IsEnabled() const;
    // Shortest word, in UTF-16 units, that is counted (7 when built).
    void SetMinimumLength(int length);
    // On and holding a suggestion.
    bool HasSuggestion() const;
    // The suggestion while on, else an empty text.
    QString GetSuggestion() const;
    // On, with a prefix, and word equal to it ignoring case.
    bool MatchesPrefix(const QString& word) const;
    void ClearPrefix();
    // On: word becomes the prefix when it has at least two letters and
    // nothing else (true), else the prefix is emptied (false). Off: false and
    // nothing else.
    bool SetPrefix(const QString& word);
    // On: the word before the cursor is offered to SetPrefix. Off: the prefix
    // is emptied. Moves the cursor.
    void UpdateFromCursor(QTextCursor& cursor);
    // On: counts the word before the cursor. Off: the prefix is emptied.
    void CollectWord(QTextCursor& cursor);
    // On: empties the prefix, trims word in place and counts it when it is all
    // letters and long enough. The result is whether it was counted.
    bool CountWord(QString& word);
    // On and word already counted: its count grows by one and the result is true.
    bool CountUse(const QString& word);
    void ClearCounts();

    // Puts the counted words longer than the prefix that begin with it
    // (ignoring case) into out with their counts; returns the number of
    // entries in out. With a result, *prefixLength (when given) becomes the
    // prefix's length.
    int FindCandidates(QMap<QString, int>& out, int* prefixLength);
    // The candidates, most frequent first, equal counts in descending word
    // order; returns their number.
    int BuildCandidates(QStringList& out, int* prefixLength);
    // Builds the candidates again; the suggestion stays on its candidate (the
    // next one with next, the best one when there was none), and becomes empty
    // when it is no candidate or is moved past the last.
    void SelectCandidate(bool next);
    // Up to count candidates from the current one on (all the rest for 0 or
    // less); with no current candidate from the first on.
    void GetCandidates(QStringList& out, int count) const;
    // One row per candidate, the typed part underlined, the candidate in the
    // item's user data; the suggestion's row becomes the current row. Sends
    // no signal of the view.
    void FillListWidget(QListWidget* view) const;
    // Keeps the counts under the current set's name and loads those of name.
    // The first call gives the counts so far to name.
    void SelectWordSet(const QString& name);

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
    QStringList m_candidates;
    int m_iPrefixLength = 0;
    QString m_suggestion;
    int m_iCurrentIndex = -1;
    QString m_currentSet;
    QMap<QString, QMap<QString, int>> m_sets;
};
