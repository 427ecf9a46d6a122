#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;
class QVBoxLayout;

// A resizable window with a size grip that shows one rich-text document, the
// preview of a printed list overview. It has no buttons: its close button or
// Escape closes it.
class CTextDocumentViewerDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty title keeps the window title "Text viewer".
    CTextDocumentViewerDialog(QWidget* parent, const QString& title);

    // Shows html and runs the window modally; the exec() result.
    int ShowHtml(const QString& html);

private:
    QVBoxLayout* m_verticalLayout;
    QTextBrowser* m_textBrowser;
};
