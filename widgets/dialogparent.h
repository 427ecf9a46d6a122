#pragma once

class QWidget;

// The parent of a dialog or box that the program opens for widget: widget's
// window, brought to the front and given the keyboard first. The dialog then
// opens over that window, on its screen, and takes the keyboard there, also
// when the key that asked for it reached another window of the program (the
// mirror passes its keys on to the main window): a Wayland compositor puts a
// new window on the output that has the keyboard, behind a full-screen
// window there. The platform is waited for a short while at most, with the
// user's input kept queued for the dialog; where it refuses the window the
// keyboard, the dialog opens all the same. nullptr gives nullptr.
QWidget* DialogParent(QWidget* widget);
