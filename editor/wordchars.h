#pragma once

#include <QChar>
#include <QStringList>

// Word characters as the editor sees them: letters, numbers, combining marks and
// the underscore, judged per UTF-16 unit. Everything else separates words.
bool IsWordChar(QChar c);

// Splits text into its maximal runs of word characters and of other characters,
// in order; joined again they give the text. An empty text gives no runs.
QStringList SplitWordRuns(const QString& text);
