#pragma once

#include <QDialog>

class CAutoCorrectEdit;
class CAutohideBorderFrame;
class CMovablePlaintextWidget;
class Ui_CTextviewerDlg;

// The mirror window: a frameless window of its own that shows the tail of the
// reporter's text to the audience on a second screen. Its editor only shows
// text: read-only, no cursor, no selection, no context menu, no undo, no
// scroll bar, and it never takes the focus when shown.
class CTextviewerDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTextviewerDlg(QWidget* parent = nullptr);
    ~CTextviewerDlg() override;

    CMovablePlaintextWidget* GetMovableWidget() const;
    CAutohideBorderFrame* GetEditFrame() const;
    CAutoCorrectEdit* GetEditor() const;

private:
    Ui_CTextviewerDlg* m_ui;
};
