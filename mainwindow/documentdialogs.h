#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The questions and file dialogs of the document controller, in one place so
// that a test (or a window test) can answer them without a person. The base
// class shows the toolkit's real dialogs; message texts are always plain text,
// since they carry file names and paths.
class CDocumentDialogs
{
public:
    virtual ~CDocumentDialogs();

    // A message box; defaultButton NoButton means no default. Returns the
    // button chosen (Escape gives the box's escape button).
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);

    // The chosen file, or an empty string when the dialog was closed without one.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter);

    // The chosen file name and, in selectedFilter, the filter chosen with it;
    // an empty string when the dialog was closed without a name.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                                 const QString& filter, QString* selectedFilter);
};
