/*
 * Shows one HTML document in a text browser that fills a vertically laid-out dialog; the
 * constructor only builds and sizes the window, and ShowHtml loads the document before running the
 * dialog modally.
 */
#include "listpanes/textdocumentviewerdialog.h"

#include "widgets/windowfunctions.h"

#include <QTextBrowser>
#include <QVBoxLayout>

CTextDocumentViewerDialog::CTextDocumentViewerDialog(QWidget* parent, const QString& title)
    : QDialog(parent)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_textBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("CTextDocumentViewerDialog"));
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_verticalLayout->addWidget(m_textBrowser);
    resize(475, 421);
    setWindowTitle(tr("Text viewer"));

    SetupDialogWindow(this, true, true, 0, 0);
    // Set after SetupDialogWindow and the default above, so a given title is the one that stays.
    if (!title.isEmpty())
        setWindowTitle(title);
}

int CTextDocumentViewerDialog::ShowHtml(const QString& html)
{
    m_textBrowser->setHtml(html);
    return exec();
}
