#include "mainwindow/screenfollower.h"

#include "mainwindow/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

CScreenFollower::CScreenFollower(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &CScreenFollower::slot_ScreenRemoved);
}

void CScreenFollower::Follow(QScreen* screen)
{
    disconnect(m_geometryConnection);
    disconnect(m_availableGeometryConnection);
    m_screen = screen;
    m_fullScreen = m_window->isFullScreen();
    if (!screen)
        return;
    m_geometryConnection = connect(screen, &QScreen::geometryChanged, this, &CScreenFollower::slot_GeometryChanged);
    // A panel that comes or goes changes only the available area; the
    // window manager may have pushed the window meanwhile.
    m_availableGeometryConnection =
        connect(screen, &QScreen::availableGeometryChanged, this, &CScreenFollower::slot_GeometryChanged);
}

void CScreenFollower::Cover()
{
    if (!m_screen || !m_window->isVisible() || (m_fullScreen && !m_window->isFullScreen()))
        return;
    CoverScreen(m_window, m_screen);
    // Some platforms end full screen when a window is given a geometry.
    if (m_fullScreen && !m_window->isFullScreen())
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
}

void CScreenFollower::slot_GeometryChanged()
{
    Cover();
}

void CScreenFollower::slot_ScreenRemoved(QScreen* screen)
{
    if (!m_screen || screen != m_screen)
        return;
    Stop();
    emit sig_ScreenRemoved();
}
