/*
 * Stateless helpers that keep a window's rectangle within a screen's available area. RoomOnScreen
 * picks a screen through ScreenForArea and takes the window's FrameMargins off that screen's
 * available area. FitFrameIntoArea grows a client rectangle by its frame, fits it with FitIntoArea
 * and shrinks it back, so the frame rather than the client ends up inside the area.
 */
#include "widgets/screenarea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// How far start must move so that [start, start + length) lies within
// [areaStart, areaStart + areaLength); length is at most areaLength.
int MovedIn(int start, int length, int areaStart, int areaLength)
{
    // Example: start 900, length 300, area 0 to 1024 gives clamp(900, 0, 724) = 724, so the span
    // ends on the area's last pixel; a start of -50 becomes 0.
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

qint64 SharedPixels(const QRect& a, const QRect& b)
{
    const QRect shared = a.intersected(b);
    // Width times height is formed in 64 bits; rectangles that do not overlap count 0.
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

} // namespace

QRect FitIntoArea(const QRect& rect, const QRect& area)
{
    if (area.isEmpty())
        return rect;
    // A negative width counts as 0, and no size exceeds the area's, which keeps MovedIn's
    // precondition.
    const int width = std::clamp(rect.width(), 0, area.width());
    const int height = std::clamp(rect.height(), 0, area.height());
    return QRect(MovedIn(rect.x(), width, area.x(), area.width()), MovedIn(rect.y(), height, area.y(), area.height()),
                 width, height);
}

QRect FitFrameIntoArea(const QRect& client, const QMargins& frame, const QRect& area)
{
    if (area.isEmpty())
        return client;
    // Example: client 100,100 800x600 with frame 8,30,8,8 is fitted as an 816x638 rectangle at
    // 92,70.
    const QRect fitted = FitIntoArea(client + frame, area);
    // A frame wider than the area leaves no room for the client.
    return QRect(fitted.x() + frame.left(), fitted.y() + frame.top(),
                 std::max(0, fitted.width() - frame.left() - frame.right()),
                 std::max(0, fitted.height() - frame.top() - frame.bottom()));
}

QScreen* ScreenForArea(const QRect& rect)
{
    QScreen* best = nullptr;
    qint64 bestShared = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const qint64 shared = SharedPixels(rect, screen->availableGeometry());
        // Only a strictly larger share replaces the best, so a tie goes to the screen listed
        // first.
        if (shared > bestShared) {
            best = screen;
            bestShared = shared;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

QRect RoomOnScreen(const QWidget* window)
{
    QScreen* screen = nullptr;
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
        screen = ScreenForArea(window->frameGeometry());
    else if (const QWidget* parent = window->parentWidget())
        screen = ScreenForArea(parent->window()->frameGeometry());
    else
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    return screen->availableGeometry() - FrameMargins(window);
}
