/*
 * Shows, keeps centred and removes the full-screen notice label. Show first deletes any notice
 * already a direct child of the window, then makes a new one that a single-shot timer deletes
 * after lifetimeMs. The constructor styles and centres the label and installs it as an event
 * filter on the window, so every resize of the window centres it again.
 */
#include "mainwindow/fullscreennotice.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

const QSize kNoticeSize(600, 100);

} // namespace

CFullscreenNotice* CFullscreenNotice::Show(QWidget* window, int lifetimeMs)
{
    Dismiss(window);
    auto* notice = new CFullscreenNotice(window);
    notice->show();
    // The notice is the timer's context object: when Dismiss deletes it earlier, the timer's call
    // is dropped and nothing is deleted twice.
    QTimer::singleShot(lifetimeMs, notice, &QObject::deleteLater);
    return notice;
}

void CFullscreenNotice::Dismiss(QWidget* window)
{
    delete window->findChild<CFullscreenNotice*>(QString(), Qt::FindDirectChildrenOnly);
}

CFullscreenNotice::CFullscreenNotice(QWidget* window)
    : QLabel(window)
{
    setObjectName(QStringLiteral("fullscreenNotice"));
    setText(QCoreApplication::translate("MainWindow", "Press F11 to leave full screen mode."));
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: lightgray; color: black; font: 22px;"));
    setFocusPolicy(Qt::NoFocus);
    // Clicks reach the text beneath, as if the notice were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kNoticeSize);
    Centre();
    raise();
    // The window reaches its full-screen size only after the notice is shown.
    window->installEventFilter(this);
}

bool CFullscreenNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        Centre();
    return QLabel::eventFilter(watched, event);
}

void CFullscreenNotice::Centre()
{
    // Example: a 1000x700 window puts the 600x100 notice's top-left corner at (200, 300).
    QRect area(QPoint(0, 0), size());
    area.moveCenter(parentWidget()->rect().center());
    move(area.topLeft());
}
