#pragma once

class QSplashScreen;
class QWidget;

// How long the notice stays after the window went to full screen.
constexpr int kFullscreenNoticeMs = 3000;

// Shows, centred on the available area of window's screen, the short notice
// that says how to leave full screen. window keeps the focus; the notice
// deletes itself after lifetimeMs, so the pointer is only for a look at it.
QSplashScreen* ShowFullscreenNotice(QWidget* window, int lifetimeMs);
