#include "editor/wordchars.h"

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

qsizetype WordRunEnd(QStringView text, qsizetype start)
{
    const bool word = IsWordChar(text.at(start));
    qsizetype end = start + 1;
    while (end < text.size() && IsWordChar(text.at(end)) == word)
        ++end;
    return end;
}

QStringList SplitWordRuns(const QString& text)
{
    QStringList runs;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = WordRunEnd(text, start);
        runs.append(text.mid(start, end - start));
        start = end;
    }
    return runs;
}
