#pragma once

#include <QDialog>
#include <QPointer>

class CAutoCorrectEdit;
class CAutohideBorderFrame;
class CMovablePlaintextWidget;
class Ui_CTextviewerDlg;

// The mirror window: a frameless window of its own that shows the tail of the
// reporter's text to the audience on a second screen. Its editor only shows
// text: read-only, no cursor, no selection, no context menu, no undo, no
// scroll bar, and it never takes the focus when shown.
// The mirror never takes the reporter's typing: it asks the platform for no
// focus at all, and where the platform gives it the keyboard all the same (a
// Wayland compositor decides that), every key and input-method event that
// reaches it or any of its parts goes on to the key receiver, as if typed
// there. Without a receiver such events are dropped.
// After every change of its size (a beamer settling on another mode, a
// change of scale) the mirror shows the end of the text, as when it was
// filled: the toolkit keeps the top line in place and would hide the newest
// lines until the next word end.
class CTextviewerDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTextviewerDlg(QWidget* parent = nullptr);
    ~CTextviewerDlg() override;

    CMovablePlaintextWidget* GetMovableWidget() const;
    CAutohideBorderFrame* GetEditFrame() const;
    CAutoCorrectEdit* GetEditor() const;

    // The widget that gets what is typed into the mirror (not owned; the
    // main editor).
    void SetKeyReceiver(QWidget* receiver);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sends a typing event on to the receiver; false for any other event.
    bool ForwardTyping(QEvent* event);

    Ui_CTextviewerDlg* m_ui;
    QPointer<QWidget> m_keyReceiver;
};
