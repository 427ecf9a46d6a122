#pragma once

// The reference for the abbreviation dictionary: the straight walk over every
// abbreviation in ascending order, kept only for the tests, which compare the
// indexed dictionary with it. It is slow on purpose: one word selection over the
// whole text before the position and up to three comparisons per abbreviation.

#include "editor/abbreviationdictionary.h"
#include "editor/wordchars.h"
#include "presets/shortforms.h"

#include <QMap>
#include <QTextCursor>
#include <QTextDocument>

class CDictionaryWalk
{
public:
    // The merged dictionary: an abbreviation held by several lists keeps the long
    // form of the list added last (shortforms over speakers over auto-corrections).
    void SetLists(const CShortforms* shortforms, const CShortforms* speakers, const CShortforms* autocorrections)
    {
        m_entries.clear();
        for (const CShortforms* list : {autocorrections, speakers, shortforms}) {
            if (!list)
                continue;
            for (auto it = list->cbegin(); it != list->cend(); ++it)
                m_entries.insert(it.key(), it.value());
        }
    }

    bool IsEmpty() const { return m_entries.isEmpty(); }

    // Word count by its definition: the word and non-word runs, a run that is
    // exactly one blank not counted.
    static int WordCount(const QString& abbreviation)
    {
        int count = 0;
        for (const QString& run : SplitWordRuns(abbreviation)) {
            if (run != QLatin1String(" "))
                ++count;
        }
        return count;
    }

    static QString FirstUpper(const QString& text)
    {
        if (text.isEmpty())
            return text;
        QString result = text;
        result[0] = result.at(0).toUpper();
        return result;
    }

    CAbbreviationDictionary::Match FindMatch(const QTextDocument* document, int position) const
    {
        CAbbreviationDictionary::Match match;
        if (!document)
            return match;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            const QString& key = it.key();
            if (key.isEmpty() || WordCount(key) > kMaxAbbreviationWords)
                continue;
            QTextCursor cursor(const_cast<QTextDocument*>(document));
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            const QString before = cursor.selectedText();
            const qsizetype start = StartOfWordsBefore(before, before.size(), WordCount(key));
            if (start < 0)
                continue;
            const QString typed = before.mid(start);
            const QString& longForm = it.value();
            QString replacement;
            if (typed == key)
                replacement = longForm;
            else if (typed == FirstUpper(key))
                replacement = FirstUpper(longForm);
            else if (typed == key.toUpper())
                replacement = longForm.toUpper();
            else
                continue;
            match.found = true;
            match.start = int(start);
            match.end = position;
            match.abbreviation = key;
            match.replacement = replacement;
            return match;
        }
        return match;
    }

private:
    QMap<QString, QString> m_entries;
};
