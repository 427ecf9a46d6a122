#pragma once

#include <QLabel>

// How long the notice stays after the window went to full screen.
constexpr int kFullscreenNoticeMs = 3000;

// The short notice that says how to leave full screen: a light-grey band
// drawn inside the window, above everything else in it, and kept centred
// while the window changes size. Being part of the window, it is seen under
// any window manager (a window manager keeps the active full-screen window
// above other windows), and it never takes the focus from the editor. It
// deletes itself after its time, or earlier when dismissed.
class CFullscreenNotice : public QLabel
{
    Q_OBJECT

public:
    // Shows the notice in window for lifetimeMs, in place of one still shown
    // there. The pointer is only for a look at it.
    static CFullscreenNotice* Show(QWidget* window, int lifetimeMs);
    // Removes the notice from window at once, when one is shown there: once
    // full screen is left, it would only tell something untrue.
    static void Dismiss(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CFullscreenNotice(QWidget* window);
    void Centre();
};
