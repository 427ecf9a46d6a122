#pragma once

#include <QFrame>

class QEnterEvent;

// The frame around the editor of a text pane. With a non-zero time-out its
// border disappears that long after the pointer left the frame or the frame
// was last resized, and comes back as soon as the pointer enters or the frame
// is resized again, so that the audience sees only the text.
// The border itself comes from an enclosing style sheet; hiding it sets a rule
// of the same width on the frame, so the text never moves.
class CAutohideBorderFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CAutohideBorderFrame(QWidget* parent = nullptr);

    // 0 switches auto-hide off and shows the border; any other value restarts
    // the hide timer with that delay and leaves the border as it is.
    void SetAutoHideTimeout(int milliseconds);
    int GetAutoHideTimeout() const { return m_timeoutMs; }
    bool IsTimerRunning() const { return m_timerId != 0; }

    void ShowBorder();
    void HideBorder();
    void StopTimer();
    void RestartTimer();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetSheet(const QString& sheet);

    int m_timerId = 0;
    int m_timeoutMs = 5000;
};
