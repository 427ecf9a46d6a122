#include "mainwindow/textviewerdlg.h"

#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"

#include "ui_textviewerdlg.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

bool IsTypingEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

CTextviewerDlg::CTextviewerDlg(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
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
    m_ui->widgetMPW->SetKeptInView(CMovablePlaintextWidget::EKeptInView::TextEnd);

    // No part takes the focus, so the window itself gets the keys and an
    // input method's text wherever the platform gives it the keyboard; a
    // part that gets the focus anyway passes its keys on as well.
    setAttribute(Qt::WA_InputMethodEnabled);
    const QList<QWidget*> parts = findChildren<QWidget*>();
    for (QWidget* part : parts) {
        part->setFocusPolicy(Qt::NoFocus);
        part->installEventFilter(this);
    }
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

void CTextviewerDlg::SetKeyReceiver(QWidget* receiver)
{
    m_keyReceiver = receiver;
}

QVariant CTextviewerDlg::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // An input method asks where its text goes: where the receiver has its cursor.
    if (m_keyReceiver)
        return m_keyReceiver->inputMethodQuery(query);
    return QDialog::inputMethodQuery(query);
}

bool CTextviewerDlg::event(QEvent* event)
{
    // Before the dialog's own keys: Escape would hide the mirror, Return
    // would press a default button.
    if (ForwardTyping(event))
        return true;
    return QDialog::event(event);
}

bool CTextviewerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (ForwardTyping(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool CTextviewerDlg::ForwardTyping(QEvent* event)
{
    if (!IsTypingEvent(event))
        return false;
    // Through the receiver's own handler, with every rule of the editor; a
    // key it leaves goes on to its parents (the main window's command keys).
    if (m_keyReceiver)
        QCoreApplication::sendEvent(m_keyReceiver, event);
    else
        event->accept();
    return true;
}
