/*
 * Shows the toolkit's real dialogs behind the virtual calls; each call blocks in the dialog's own
 * event loop until the dialog is closed.
 */
#include "mainwindow/documentdialogs.h"

#include <QFileDialog>

CDocumentDialogs::~CDocumentDialogs() = default;

QMessageBox::StandardButton CDocumentDialogs::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                      const QString& text, QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // With NoButton the box picks its default itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the chosen StandardButton as an int, which is cast back here.
    return QMessageBox::StandardButton(box.exec());
}

QString CDocumentDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString CDocumentDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                                       const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, initialPath, filter, selectedFilter);
}
