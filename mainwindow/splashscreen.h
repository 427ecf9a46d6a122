#pragma once

class QString;

// Shows the picture centred on the primary screen for ms milliseconds, as a
// frameless window on top of the others; scaled (fast, keeping its aspect)
// into a quarter of the screen's width and its full height when scale. The
// window deletes itself afterwards. A picture that cannot be loaded gives an
// empty, transparent window that disappears on time.
void ShowSplashScreen(const QString& path, int ms, bool scale);
