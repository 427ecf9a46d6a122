#include "mainwindow/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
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

void MoveToScreen(QWidget* widget, int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    widget->setScreen(screen);
    widget->setGeometry(screen->geometry());
}

void MoveToNextScreen(QWidget* widget)
{
    MoveToScreen(widget, NextScreenIndex(ScreenIndex(ScreenOf(widget)), int(QGuiApplication::screens().size())));
}
