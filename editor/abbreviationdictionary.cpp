#include "editor/abbreviationdictionary.h"

#include "editor/wordchars.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

void addList(QMap<QString, QString>& entries, const CShortforms* list)
{
    if (!list)
        return;
    for (auto it = list->cbegin(); it != list->cend(); ++it)
        entries.insert(it.key(), it.value()); // a later list overrides an equal abbreviation
}

QString firstUpper(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result.at(0).toUpper();
    return result;
}

} // namespace

int AbbreviationWordCount(const QString& abbreviation)
{
    int count = 0;
    for (const QString& run : SplitWordRuns(abbreviation)) {
        if (run != QLatin1String(" "))
            ++count;
    }
    return count;
}

void CAbbreviationDictionary::SetLists(const CShortforms* shortforms, const CShortforms* speakers,
                                       const CShortforms* autocorrections)
{
    m_entries.clear();
    addList(m_entries, autocorrections);
    addList(m_entries, speakers);
    addList(m_entries, shortforms);
}

bool CAbbreviationDictionary::IsEmpty() const
{
    return m_entries.isEmpty();
}

CAbbreviationDictionary::Match CAbbreviationDictionary::FindMatch(const QTextDocument* document, int position) const
{
    Match match;
    if (!document)
        return match;
    // Walk every abbreviation in ascending order; the first that matches wins.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString& key = it.key();
        if (key.isEmpty())
            continue;
        QTextCursor cursor(const_cast<QTextDocument*>(document));
        cursor.setPosition(position);
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, AbbreviationWordCount(key));
        const QString typed = cursor.selectedText();
        const QString& longForm = it.value();
        QString replacement;
        if (typed == key)
            replacement = longForm;
        else if (typed == firstUpper(key))
            replacement = firstUpper(longForm);
        else if (typed == key.toUpper())
            replacement = longForm.toUpper();
        else
            continue;
        match.found = true;
        match.start = cursor.selectionStart();
        match.end = cursor.selectionEnd();
        match.abbreviation = key;
        match.replacement = replacement;
        return match;
    }
    return match;
}
