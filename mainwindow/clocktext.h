#pragma once

class QDateTime;
class QLocale;
class QString;

// How long the clock band stays across the top of the main text pane.
constexpr int kClockShownMs = 5000;

// The clock band's text, with day and month names in the locale's language:
// "Wednesday 16 December 2026  -  17:05".
QString ClockText(const QDateTime& dateTime, const QLocale& locale);
