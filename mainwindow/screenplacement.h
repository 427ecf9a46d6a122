#pragma once

class QScreen;
class QString;
class QWidget;

// Which screen shows what: the mirror window goes onto the screen after the
// main window's. Screens are numbered in the order of QGuiApplication::screens().

// The screen that holds widget, or the primary screen when none does.
QScreen* ScreenOf(const QWidget* widget);
// The index of screen among all screens, or 0 when it is not among them.
int ScreenIndex(const QScreen* screen);
// The screen after current, wrapping to 0 after the last of count screens.
int NextScreenIndex(int current, int count);
// Gives widget the whole geometry of screen. The screen is set first, so that
// a platform that lets no client place windows (Wayland) still opens the
// window on it when it can.
void CoverScreen(QWidget* widget, QScreen* screen);
// CoverScreen with screen index (the primary screen for an index out of range).
void MoveToScreen(QWidget* widget, int index);
// Gives widget the whole geometry of the screen after the one that holds it,
// wrapping to the first after the last.
void MoveToNextScreen(QWidget* widget);

// Whether the compositor of the named platform places the windows itself
// (Wayland: the geometry of a top-level window is ignored, but a window shown
// full screen after its screen was set asks for that output).
bool CompositorPlacesWindows(const QString& platformName);
// Shows window over the whole of screen: full screen on it when fullScreen,
// otherwise by its geometry (CoverScreen). A window with
// Qt::WA_ShowWithoutActivating is not activated either way.
void ShowOverScreen(QWidget* window, QScreen* screen, bool fullScreen);
