#pragma once

// Title-bar and size set-up shared by the dialogs and windows, called once in
// each constructor after the form is set up. The functions keep no state:
// they start from the window's current flags, change only the named bits, and
// size the window either explicitly or through its layout.
//
// Two size tests are part of the contract: a size is given for a resize when
// width > 0 and height > 0, and for a fixed size when width != 0 and
// height != 0. Pass 0, 0 to leave the size to the layout or the form.
//
// A fixed size is the window's design size only where it fits: on a smaller
// screen (or at a larger scale) the window takes the room its screen has and
// its contents scroll; a resizable window never needs more room than its
// screen has (see CWindowScreenFit).

class QByteArray;
class QDialog;
class QMainWindow;
class QWidget;

// Clears only the "?" button; resizable: size grip on or off, resize when a
// size is given; otherwise fixed at the given size or at the layout's size.
void SetupDialogWindow(QDialog* dialog, bool resizable, bool sizeGrip, int width, int height);

// Clears only the "?" button and fixes the size.
void SetupFixedSizeWindow(QWidget* widget, int width, int height);

// A customised title bar without "?", minimise and maximise buttons, on top
// of other windows when stayOnTop; sizes as in SetupDialogWindow.
void SetupCustomTitleDialogWindow(QDialog* dialog, bool resizable, bool sizeGrip, bool stayOnTop,
                                  int width, int height);

// A customised title bar without "?", minimise and maximise buttons, fixed size.
void SetupCustomTitleFixedSizeWindow(QWidget* widget, int width, int height);

// A customised title bar with the asked minimise and maximise buttons (no
// maximise when not resizable). A status bar without an object name (one the
// toolkit made on demand) is removed; a named one keeps a size grip only when
// resizable and asked for.
void SetupMainWindow(QMainWindow* window, bool resizable, bool minimizeButton, bool maximizeButton,
                     bool sizeGrip, int width, int height);

// As SetupMainWindow for a window that is never resizable.
void SetupFixedSizeMainWindow(QMainWindow* window, bool minimizeButton, int width, int height);

// The fixed-size rule alone, for a window that needs no title-bar set-up or
// whose fixed size changes after its set-up: fixed at width x height, or at
// its layout's size when either is 0, within the room on its screen.
void SetFixedWindowSize(QWidget* window, int width, int height);

// Keeps a resizable window that needs no other set-up (the main window)
// within the room on its screen: its minimum size never exceeds it, and
// shown in its normal state it lies within it.
void KeepWindowOnScreen(QWidget* window);

// Moves a window whose geometry came from elsewhere (a saved layout) onto
// the available area of the screen it lies on most, or of the primary
// screen when it lies on none: its size reduced to that area, its position
// moved in. A maximised or full-screen window gets its normal geometry
// fitted, which it returns to later.
void FitWindowToScreen(QWidget* window);

// saved (from QWidget::saveGeometry) with the width of the screen it was
// saved on replaced by width; saved as it is when it is not such a geometry
// or is of a version that records no width.
QByteArray WithSavedScreenWidth(const QByteArray& saved, int width);

// Restores a window's geometry and state from saved as
// QWidget::restoreGeometry does, also when it was saved on a screen of
// another width (or at another scale), which the toolkit refuses: the place
// and size come back as they were left, for FitWindowToScreen to fit. False
// when saved holds no geometry.
bool RestoreWindowGeometry(QWidget* window, const QByteArray& saved);

// Centres the window's frame on the available area of the primary screen
// (not the screen the window is on).
void CenterOnScreen(QWidget* window);
