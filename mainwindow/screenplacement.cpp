#include "mainwindow/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>

QScreen* ScreenOf(const QWidget* widget)
{
    QScreen* screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

int ScreenIndex(const QScreen* screen)
{
    const int index = int(QGuiApplication::screens().indexOf(screen));
    return index < 0 ? 0 : index;
}

int NextScreenIndex(int current, int count)
{
    return current + 1 < count ? current + 1 : 0;
}

void CoverScreen(QWidget* widget, QScreen* screen)
{
    widget->setScreen(screen);
    widget->setGeometry(screen->geometry());
}

void MoveToScreen(QWidget* widget, int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    CoverScreen(widget, index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen());
}

void MoveToNextScreen(QWidget* widget)
{
    MoveToScreen(widget, NextScreenIndex(ScreenIndex(ScreenOf(widget)), int(QGuiApplication::screens().size())));
}

bool CompositorPlacesWindows(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-brcm", …
    return platformName.startsWith(QLatin1String("wayland"));
}

void ShowOverScreen(QWidget* window, QScreen* screen, bool fullScreen)
{
    // The geometry too: the toolkit takes a window's screen from its geometry
    // when it creates or places the window, also where the compositor then
    // ignores that geometry.
    CoverScreen(window, screen);
    // Not showFullScreen(): that also activates the window.
    if (fullScreen)
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    window->show();
}
