#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

// Moves widget's layout, with everything in it, onto a widget inside a
// frameless scroll area that then fills widget (the same kind of layout,
// with its name, margins, spacings and stretches). Where widget has room
// for its contents they fill the area exactly and no scroll bar shows;
// with less room they keep the size they need and scroll. Returns the area,
// or nullptr (and leaves widget as it is) when widget has no grid or box
// layout.
QScrollArea* MakeContentsScrollable(QWidget* widget);
// Whether area was made by MakeContentsScrollable: its contents never get
// less than the room they need.
bool IsContentsScrollArea(const QWidget* area);

// Keeps a window within the room on the screen that holds it (its available
// area less the window's frame), at any screen size and scale, so that none
// of its buttons lies beyond the screen's edge:
// - a fixed-size window has its design size (a size given, or the size its
//   layout asks for, followed when its contents change) wherever that fits,
//   and otherwise that room, its contents scrolling (see
//   MakeContentsScrollable; a window without a layout only has its size
//   kept within the room);
// - a resizable window never needs more than that room (its minimum size is
//   bounded by it), and when shown in its normal state (or when its screen
//   becomes smaller) it is no larger than the room and lies within it.
// The object is a child of the window and lives as long as it does; it fits
// the window again when the window is shown, moves to another screen, its
// screen's available area changes, or its contents ask for another size.
class CWindowScreenFit : public QObject
{
    Q_OBJECT

public:
    // The object of a fixed-size window, made on the first call; design is
    // the fixed size asked for, or an empty size for the size the layout asks for.
    static CWindowScreenFit* FixSize(QWidget* window, QSize design);
    // The object of a resizable window, made on the first call.
    static CWindowScreenFit* KeepOnScreen(QWidget* window);
    // The object of window, or nullptr when it has none.
    static CWindowScreenFit* Of(const QWidget* window);

    // The scroll area of a fixed-size window's contents; nullptr for a
    // resizable window or one without a layout.
    QScrollArea* ScrollArea() const { return m_area; }
    // The size a fixed-size window has wherever it fits.
    QSize DesignSize() const;
    // Fits the window to the room on its screen now, and moves it onto that
    // room unless it is maximised or in full screen.
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Placement { Keep, MoveIn, MoveInWhenPlaced };

    CWindowScreenFit(QWidget* window, bool fixed, QSize design);
    // Fits the size; placement tells whether the window moves onto the room
    // too (MoveInWhenPlaced: only when it was put where it is).
    void Fit(Placement placement);
    static CWindowScreenFit* Make(QWidget* window, bool fixed, QSize design);
    void FitFixed(const QRect& room);
    // sizeToo: a window in its normal state is made no larger than the room.
    void FitResizable(const QRect& room, bool sizeToo);
    // Follows the available area of the screen that now holds the window.
    void WatchScreen(QScreen* screen);

    QWidget* m_window;
    bool m_fixed;
    QSize m_design;
    QScrollArea* m_area = nullptr;
    // The widget whose layout asks for the window's size.
    QWidget* m_contents = nullptr;
    QPointer<QScreen> m_screen;
    // Whether a resizable window's minimum size is bounded by the room
    // (instead of being kept by its layout).
    bool m_minimumBounded = false;
    // The window system's frame at the last fit.
    QMargins m_margins;
};
