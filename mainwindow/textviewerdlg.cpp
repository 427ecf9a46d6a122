#include "mainwindow/textviewerdlg.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"

#include "ui_textviewerdlg.h"

CTextviewerDlg::CTextviewerDlg(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_ui(new Ui_CTextviewerDlg)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);

    CAutoCorrectEdit* editor = GetEditor();
    editor->setReadOnly(true);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setUndoRedoEnabled(false);
    editor->setTextInteractionFlags(Qt::NoTextInteraction);
    // Without a context menu the editor also hands nothing to the clipboard or to dragging.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
}

CTextviewerDlg::~CTextviewerDlg()
{
    delete m_ui;
}

CMovablePlaintextWidget* CTextviewerDlg::GetMovableWidget() const
{
    return m_ui->widgetMPW;
}

CAutohideBorderFrame* CTextviewerDlg::GetEditFrame() const
{
    return m_ui->widgetMPW->GetEditFrame();
}

CAutoCorrectEdit* CTextviewerDlg::GetEditor() const
{
    return m_ui->widgetMPW->GetEditor();
}
