#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QScreen>

class QWidget;

// Keeps a shown window over the whole of one screen: after every change of
// that screen's geometry (a beamer settling on its mode, a monitor beside it
// changed) the window covers the screen again (CoverScreen). When the screen
// goes away, sig_ScreenRemoved tells the owner, who decides what becomes of
// the window; from then on nothing is followed until the next Follow.
// A hidden window is left where it is, and so is a window that was in full
// screen when Follow was called and has left it since; one still in full
// screen stays in it.
class CScreenFollower : public QObject
{
    Q_OBJECT

public:
    // window is not owned and must outlive the follower.
    explicit CScreenFollower(QWidget* window, QObject* parent = nullptr);

    // Follows screen from now on (nullptr: nothing).
    void Follow(QScreen* screen);
    void Stop() { Follow(nullptr); }
    // Puts the window over the followed screen now, by the rules above.
    void Cover();

signals:
    void sig_ScreenRemoved();

private slots:
    void slot_GeometryChanged();
    void slot_ScreenRemoved(QScreen* screen);

private:
    QWidget* m_window;
    QPointer<QScreen> m_screen;
    bool m_fullScreen = false;
    QMetaObject::Connection m_geometryConnection;
    QMetaObject::Connection m_availableGeometryConnection;
};
