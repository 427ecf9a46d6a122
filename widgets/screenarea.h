#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window may lie: the available area (the desktop less panels) of a
// screen that exists. A window whose rectangle lies on no screen (a screen
// that was removed, a hand-edited position) belongs to the primary screen.

// rect made to lie within area: its size reduced to the area's, then moved
// in by as little as needed. An empty area leaves rect as it is.
QRect FitIntoArea(const QRect& rect, const QRect& area);

// The geometry (client area) of a window whose frame, frame margins around
// it, lies within area: the frame fitted as FitIntoArea fits a rectangle.
// An empty area leaves client as it is.
QRect FitFrameIntoArea(const QRect& client, const QMargins& frame, const QRect& area);

// The screen whose available area shares the most with rect, or the primary
// screen when none shares any (nullptr only without any screen).
QScreen* ScreenForArea(const QRect& rect);

// The frame the window system puts around window (title bar, borders) as far
// as it is known yet; none before the window was first shown.
QMargins FrameMargins(const QWidget* window);

// The room window has on the screen that holds it (where it lies when shown
// or placed, else the screen of its parent's window, else its own screen):
// that screen's available area less window's frame. An empty rectangle
// without any screen.
QRect RoomOnScreen(const QWidget* window);
