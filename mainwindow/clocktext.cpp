#include "mainwindow/clocktext.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

QString ClockText(const QDateTime& dateTime, const QLocale& locale)
{
    // QDateTime::toString would give English names whatever the locale.
    return locale.toString(dateTime, QStringLiteral("dddd d MMMM yyyy  -  hh:mm"));
}
