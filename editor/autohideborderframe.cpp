#include "editor/autohideborderframe.h"

#include <QResizeEvent>
#include <QTimerEvent>

CAutohideBorderFrame::CAutohideBorderFrame(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
}

void CAutohideBorderFrame::SetAutoHideTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds;
    if (m_timeoutMs != 0) {
        RestartTimer();
    } else {
        StopTimer();
        ShowBorder();
    }
}

void CAutohideBorderFrame::ShowBorder()
{
    // An empty sheet lets the enclosing "QFrame#frameEdit" rule draw the border.
    SetSheet(QString());
}

void CAutohideBorderFrame::HideBorder()
{
    // Same width as the visible border, so the text does not jump.
    SetSheet(QLatin1Char('#') + objectName() + QLatin1String("{border:3px solid none;}"));
}

void CAutohideBorderFrame::SetSheet(const QString& sheet)
{
    // Every resize shows the border; re-polishing the whole editor each time
    // for an unchanged sheet would only cost time.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CAutohideBorderFrame::StopTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void CAutohideBorderFrame::RestartTimer()
{
    StopTimer();
    if (m_timeoutMs != 0)
        m_timerId = startTimer(m_timeoutMs);
}

void CAutohideBorderFrame::timerEvent(QTimerEvent* event)
{
    if (m_timerId == 0 || event->timerId() != m_timerId)
        return;
    if (m_timeoutMs != 0)
        HideBorder();
    StopTimer();
}

void CAutohideBorderFrame::enterEvent(QEnterEvent*)
{
    StopTimer();
    ShowBorder();
}

void CAutohideBorderFrame::leaveEvent(QEvent*)
{
    RestartTimer();
}

void CAutohideBorderFrame::resizeEvent(QResizeEvent* event)
{
    // Changing the style sheet sends the frame a resize event of unchanged size;
    // taken as a resize, hiding the border would show it again at once.
    if (event->size() == event->oldSize())
        return;
    RestartTimer();
    ShowBorder();
}
