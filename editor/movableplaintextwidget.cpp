#include "editor/movableplaintextwidget.h"

#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "platform/productinfo.h"
#include "ui_movableplaintextwidget.h"

#include <QMouseEvent>

namespace {

// The link goes nowhere: a click only tells the owner to move the label.
QString WeblabelText()
{
    return QStringLiteral("<html><head><style>a { text-decoration: none; color: lightblue; }</style></head>"
                          "<body><a href=\"dummy\">%1</a></body></html>")
        .arg(QString::fromUtf8(kWebLabelText).toHtmlEscaped());
}

// The sizes are taken from the splitter's height for both splitters; without
// stretch factors the splitter treats them as weights over its own length.
void ResetSplitter(QSplitter* splitter)
{
    const int h = splitter->geometry().height();
    const int c = h / 20;
    splitter->setSizes({c, h - 2 * c, c});
}

} // namespace

CMovablePlaintextWidget::CMovablePlaintextWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_CMovablePlaintextWidget)
{
    m_ui->setupUi(this);

    for (QLabel* label : {m_ui->labelWebsiteTop, m_ui->labelWebsite}) {
        label->setTextFormat(Qt::RichText);
        label->setText(WeblabelText());
        label->setOpenExternalLinks(false);
        label->setContextMenuPolicy(Qt::NoContextMenu);
    }
    SetWeblabelTop(false);
}

CMovablePlaintextWidget::~CMovablePlaintextWidget()
{
    delete m_ui;
}

CAutoCorrectEdit* CMovablePlaintextWidget::GetEditor() const
{
    return m_ui->plainTextEditInput;
}

CAutohideBorderFrame* CMovablePlaintextWidget::GetEditFrame() const
{
    return m_ui->frameEdit;
}

QSplitter* CMovablePlaintextWidget::GetSplitterVertical() const
{
    return m_ui->splitterVertical;
}

QSplitter* CMovablePlaintextWidget::GetSplitterHorizontal() const
{
    return m_ui->splitterHorizontal;
}

void CMovablePlaintextWidget::SetWeblabelTop(bool top)
{
    m_ui->labelWebsiteTop->setVisible(top);
    m_ui->labelWebsite->setVisible(!top);
}

void CMovablePlaintextWidget::HideWeblabels()
{
    m_ui->labelWebsiteTop->hide();
    m_ui->labelWebsite->hide();
}

void CMovablePlaintextWidget::ResetMargins()
{
    ResetSplitter(m_ui->splitterVertical);
    ResetSplitter(m_ui->splitterHorizontal);
}

void CMovablePlaintextWidget::mousePressEvent(QMouseEvent* event)
{
    // Only presses on the margins and the border reach the pane; the editor
    // takes its own. Without an editor context menu the right button is free
    // for restoring the margins.
    if (GetEditor()->contextMenuPolicy() == Qt::NoContextMenu && event->button() == Qt::RightButton)
        ResetMargins();
}

void CMovablePlaintextWidget::on_labelWebsiteTop_linkActivated(const QString&)
{
    emit sig_WeblabelPositionChanged(false);
}

void CMovablePlaintextWidget::on_labelWebsite_linkActivated(const QString&)
{
    emit sig_WeblabelPositionChanged(true);
}

void CMovablePlaintextWidget::resizeEvent(QResizeEvent* event)
{
    // The pane's layout has sized the editor before this handler runs.
    QWidget::resizeEvent(event);
    switch (m_keptInView) {
    case EKeptInView::Nothing:
        break;
    case EKeptInView::TextEnd:
        GetEditor()->ScrollToBottom();
        break;
    case EKeptInView::Cursor:
        GetEditor()->ensureCursorVisible();
        break;
    }
}
