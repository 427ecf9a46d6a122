#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

// Word characters as the editor sees them: letters, numbers, combining marks and
// the underscore, judged per UTF-16 unit. Everything else separates words.
bool IsWordChar(QChar c);

// The end of the run of word characters, or of other characters, that starts at
// `start` (0 <= start < text.size()): the first index whose kind differs, or the size.
qsizetype WordRunEnd(QStringView text, qsizetype start);

// Splits text into its maximal runs of word characters and of other characters,
// in order; joined again they give the text. An empty text gives no runs.
QStringList SplitWordRuns(const QString& text);
