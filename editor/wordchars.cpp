#include "editor/wordchars.h"

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

QStringList SplitWordRuns(const QString& text)
{
    QStringList runs;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (i == text.size() || IsWordChar(text.at(i)) != IsWordChar(text.at(start))) {
            runs.append(text.mid(start, i - start));
            start = i;
        }
    }
    return runs;
}
