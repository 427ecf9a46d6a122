#include "mainwindow/fullscreennotice.h"

#include "mainwindow/screenplacement.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

QSplashScreen* ShowFullscreenNotice(QWidget* window, int lifetimeMs)
{
    QScreen* screen = ScreenOf(window);
    QPixmap picture(600, 100);
    picture.fill(Qt::lightGray);
    auto* notice = new QSplashScreen(screen, picture, Qt::WindowStaysOnTopHint);
    notice->setStyleSheet(QStringLiteral("QWidget{font: 22px;}"));
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->showMessage(QCoreApplication::translate("MainWindow", "Press F11 to leave full screen mode."),
                        Qt::AlignHCenter | Qt::AlignVCenter, Qt::black);
    QRect area(0, 0, notice->width(), notice->height());
    area.moveCenter(screen->availableGeometry().center());
    notice->move(area.topLeft());
    notice->show();
    // Not every platform honours WA_ShowWithoutActivating (offscreen and some
    // Wayland compositors activate every new window); the reporter's keys
    // must keep going to the editor.
    window->activateWindow();
    QTimer::singleShot(lifetimeMs, notice, &QObject::deleteLater);
    return notice;
}
