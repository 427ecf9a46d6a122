#include "widgets/windowfunctions.h"

#include "widgets/screenarea.h"
#include "widgets/windowscreenfit.h"

#include <QDataStream>
#include <QDialog>
#include <QGuiApplication>
#include <QIODevice>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

namespace {

void setFlag(Qt::WindowFlags& flags, Qt::WindowType flag, bool on)
{
    if (on)
        flags |= flag;
    else
        flags &= ~Qt::WindowFlags(flag);
}

void clearContextHelp(QWidget* widget)
{
    widget->setWindowFlags(widget->windowFlags() & ~Qt::WindowFlags(Qt::WindowContextHelpButtonHint));
}

// Customised title bar without "?", minimise and maximise buttons.
void setCustomTitle(QWidget* widget)
{
    Qt::WindowFlags flags = widget->windowFlags() | Qt::CustomizeWindowHint;
    flags &= ~Qt::WindowFlags(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint);
    widget->setWindowFlags(flags);
}

// Both sizes must be non-zero for an explicit size; otherwise the layout
// decides and the window follows it when its contents change. Either way
// the size stays within the room on the window's screen.
void applyFixedSize(QWidget* widget, int width, int height)
{
    if (width != 0 && height != 0)
        CWindowScreenFit::FixSize(widget, QSize(width, height));
    else if (widget->layout())
        CWindowScreenFit::FixSize(widget, QSize());
}

// Resizable: resized only when both sizes are positive; otherwise fixed.
// Either way the window keeps within the room on its screen.
void applySize(QWidget* widget, bool resizable, int width, int height)
{
    if (!resizable) {
        applyFixedSize(widget, width, height);
        return;
    }
    if (width > 0 && height > 0)
        widget->resize(width, height);
    CWindowScreenFit::KeepOnScreen(widget);
}

void applyDialogSize(QDialog* dialog, bool resizable, bool sizeGrip, int width, int height)
{
    if (resizable)
        dialog->setSizeGripEnabled(sizeGrip);
    applySize(dialog, resizable, width, height);
}

void setMainWindowFlags(QMainWindow* window, bool minimizeButton, bool maximizeButton)
{
    Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint;
    setFlag(flags, Qt::WindowMinimizeButtonHint, minimizeButton);
    setFlag(flags, Qt::WindowMaximizeButtonHint, maximizeButton);
    flags &= ~Qt::WindowFlags(Qt::WindowContextHelpButtonHint);
    window->setWindowFlags(flags);
}

// statusBar() makes an empty, unnamed bar when there is none; such a bar was
// not part of the form and is discarded again.
void applyStatusBarRule(QMainWindow* window, bool sizeGrip)
{
    QStatusBar* bar = window->statusBar();
    if (bar->objectName().isEmpty())
        window->setStatusBar(nullptr);
    else
        bar->setSizeGripEnabled(sizeGrip);
}

} // namespace

void SetupDialogWindow(QDialog* dialog, bool resizable, bool sizeGrip, int width, int height)
{
    clearContextHelp(dialog);
    applyDialogSize(dialog, resizable, sizeGrip, width, height);
}

void SetupFixedSizeWindow(QWidget* widget, int width, int height)
{
    clearContextHelp(widget);
    applyFixedSize(widget, width, height);
}

void SetupCustomTitleDialogWindow(QDialog* dialog, bool resizable, bool sizeGrip, bool stayOnTop,
                                  int width, int height)
{
    setCustomTitle(dialog);
    if (stayOnTop)
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    applyDialogSize(dialog, resizable, sizeGrip, width, height);
}

void SetupCustomTitleFixedSizeWindow(QWidget* widget, int width, int height)
{
    setCustomTitle(widget);
    applyFixedSize(widget, width, height);
}

void SetupMainWindow(QMainWindow* window, bool resizable, bool minimizeButton, bool maximizeButton,
                     bool sizeGrip, int width, int height)
{
    setMainWindowFlags(window, minimizeButton, maximizeButton && resizable);
    applyStatusBarRule(window, resizable && sizeGrip);
    applySize(window, resizable, width, height);
}

void SetupFixedSizeMainWindow(QMainWindow* window, bool minimizeButton, int width, int height)
{
    setMainWindowFlags(window, minimizeButton, false);
    applyStatusBarRule(window, false);
    applyFixedSize(window, width, height);
}

void SetFixedWindowSize(QWidget* window, int width, int height)
{
    applyFixedSize(window, width, height);
}

void KeepWindowOnScreen(QWidget* window)
{
    CWindowScreenFit::KeepOnScreen(window);
}

void FitWindowToScreen(QWidget* window)
{
    const Qt::WindowStates states = window->windowState();
    const Qt::WindowStates placed = states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    // A maximised or full-screen window comes back to its normal geometry:
    // that one must lie on a screen too.
    const QRect normal = placed ? window->normalGeometry() : window->geometry();
    const QMargins frame = FrameMargins(window);
    QScreen* screen = ScreenForArea(normal + frame);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize least = window->minimumSize().boundedTo((available - frame).size());
    if (least != window->minimumSize())
        window->setMinimumSize(least);
    const QRect fitted = FitFrameIntoArea(normal, frame, available);
    if (!placed) {
        if (fitted != normal)
            window->setGeometry(fitted);
        return;
    }
    if (fitted == normal && window->geometry() == normal)
        return;
    // The toolkit keeps the normal geometry only through a change of state.
    window->setWindowState(states & ~placed);
    window->setGeometry(fitted);
    window->setWindowState(states);
}

namespace {

// What QWidget::saveGeometry writes, as far as the screen width: the
// version, and where the width lies. Versions from 2 on record it.
struct SSavedGeometryHead
{
    qint32 screenNumber = 0;
    qint64 widthAt = -1; // -1: no width recorded, or not a saved geometry
};

SSavedGeometryHead ReadSavedGeometryHead(const QByteArray& saved)
{
    constexpr quint32 kMagic = 0x1D9D0CB;
    SSavedGeometryHead head;
    QDataStream in(saved);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    in >> magic >> major >> minor;
    if (in.status() != QDataStream::Ok || magic != kMagic || major < 2)
        return head;
    QRect frame;
    QRect normal;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    in >> frame >> normal >> head.screenNumber >> maximized >> fullScreen;
    const qint64 at = in.device()->pos();
    if (in.status() == QDataStream::Ok && at + qint64(sizeof(qint32)) <= saved.size())
        head.widthAt = at;
    return head;
}

} // namespace

QByteArray WithSavedScreenWidth(const QByteArray& saved, int width)
{
    const SSavedGeometryHead head = ReadSavedGeometryHead(saved);
    if (head.widthAt < 0)
        return saved;
    QByteArray result = saved;
    QDataStream out(&result, QIODevice::ReadWrite);
    out.setVersion(QDataStream::Qt_4_0);
    out.device()->seek(head.widthAt);
    out << qint32(width);
    return result;
}

bool RestoreWindowGeometry(QWidget* window, const QByteArray& saved)
{
    // The toolkit takes the screen numbered in saved, or the first one when
    // there is no such screen, and refuses a width that differs from that
    // screen's by more than a quarter: a window left beside a smaller screen
    // would come back maximised. The width is told to be the screen's, and
    // what the geometry asks for is fitted afterwards.
    const SSavedGeometryHead head = ReadSavedGeometryHead(saved);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* screen = screens.value(head.screenNumber < screens.size() ? head.screenNumber : 0, nullptr);
    if (head.widthAt < 0 || !screen)
        return window->restoreGeometry(saved);
    return window->restoreGeometry(WithSavedScreenWidth(saved, screen->geometry().width()));
}

void CenterOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // right() and bottom() are the last pixels; the division truncates.
    const QPoint centre((available.left() + available.right()) / 2,
                        (available.top() + available.bottom()) / 2);
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    window->move(frame.topLeft());
}
