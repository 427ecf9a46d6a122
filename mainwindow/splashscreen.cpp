/*
 * Shows a picture in a frameless label that stays on top, centred on the primary screen's
 * available area. Its hiding and deletion are timed on the label itself.
 */
#include "mainwindow/splashscreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

void ShowSplashScreen(const QString& path, int ms, bool scale)
{
    QPixmap picture(path);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the area is empty, so the centre is the origin.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (scale && !picture.isNull())
        picture = picture.scaled(available.width() / 4, available.height(), Qt::KeepAspectRatio, Qt::FastTransformation);

    auto* label = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setPixmap(picture);
    QRect frame = picture.rect();
    frame.moveCenter(available.center());
    label->move(frame.topLeft());
    label->show();

    QTimer::singleShot(ms, label, &QLabel::hide);
    // Deleted 50 ms after the hide, so the hide always runs first.
    QTimer::singleShot(ms + 50, label, &QObject::deleteLater);
    // Painted now, before the caller goes on with slower work.
    QCoreApplication::processEvents();
}
