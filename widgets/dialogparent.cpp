#include "widgets/dialogparent.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for a compositor's answer, short enough not to be noticed
// where it never comes.
constexpr int kActivationWaitMs = 500;

} // namespace

QWidget* DialogParent(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (!window->isVisible() || window->isActiveWindow())
        return window;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    if (window->isActiveWindow())
        return window;
    // Keys typed meanwhile stay queued and go to the dialog once it is up.
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, window] {
        if (window->isActiveWindow())
            loop.quit();
    });
    QTimer::singleShot(kActivationWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return window;
}
