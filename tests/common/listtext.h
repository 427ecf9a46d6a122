#pragma once

#include "presets/shortforms.h"

#include <QStringList>

namespace ScribantTest {

// Lists written as text in tests: one "abbreviation -> long form" per line.
// The abbreviation keeps its blanks, so " x -> y" names the key " x".
inline CShortforms ListFromText(const QString& text)
{
    CShortforms list;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype arrow = line.indexOf(QStringLiteral(" -> "));
        list.insert(line.left(arrow), line.mid(arrow + 4));
    }
    return list;
}

inline QString ListToText(const CShortforms& list)
{
    QStringList lines;
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        lines << it.key() + QStringLiteral(" -> ") + it.value();
    return lines.join(QLatin1Char('\n'));
}


} // namespace ScribantTest
