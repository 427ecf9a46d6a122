#pragma once

class QScreen;
class QWidget;

// Which screen shows what: the mirror window goes onto the screen after the
// main window's. Screens are numbered in the order of QGuiApplication::screens().

// The screen that holds widget, or the primary screen when none does.
QScreen* ScreenOf(const QWidget* widget);
// The index of screen among all screens, or 0 when it is not among them.
int ScreenIndex(const QScreen* screen);
// The screen after current, wrapping to 0 after the last of count screens.
int NextScreenIndex(int current, int count);
// Gives widget the whole geometry of screen index (the primary screen for an
// index out of range). The screen is set first, so that a platform that lets
// no client place windows (Wayland) still opens the window on it when it can.
void MoveToScreen(QWidget* widget, int index);
// Gives widget the whole geometry of the screen after the one that holds it,
// wrapping to the first after the last.
void MoveToNextScreen(QWidget* widget);
