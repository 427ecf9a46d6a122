#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The heading table of a printed list overview: the pane's title, then the
// one list ("Preset:") or all lists ("Presets:", one name per row), then the
// date and time as dd-MM-yyyy hh:mm:ss, with the captions in the user's
// language. The title is the program's own text and goes in as markup; the
// names are escaped and keep their blanks as they stand.
QString ListsOverviewHeading(const QString& title, const QStringList& names, bool allLists, const QDateTime& when);
