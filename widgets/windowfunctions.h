#pragma once

// Title-bar and size set-up shared by the dialogs and windows, called once in
// each constructor after the form is set up. The functions keep no state:
// they start from the window's current flags, change only the named bits, and
// size the window either explicitly or through its layout.
//
// Two size tests are part of the contract: a size is given for a resize when
// width > 0 and height > 0, and for a fixed size when width != 0 and
// height != 0. Pass 0, 0 to leave the size to the layout or the form.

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

// Centres the window's frame on the available area of the primary screen
// (not the screen the window is on).
void CenterOnScreen(QWidget* window);
