/*
 * Real dialogs behind the prompt interface. Every message goes through Message, which builds a box
 * with CreateMessageBox and runs it with RunMessageBox. AskYesNo, ShowWarning and ShowInformation
 * are fixed button sets over Message, so an override of Message answers them too. File and folder
 * questions pass straight to QFileDialog's static functions, and EnterName and RunDialog run a
 * dialog modally with exec().
 */
#include "widgets/userprompt.h"

#include "widgets/enternamedialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>

#include <memory>

CUserPrompt::~CUserPrompt() = default;

CUserPrompt* CUserPrompt::Default()
{
    // Created on the first call and kept until the program ends; every caller gets the same
    // object.
    static CUserPrompt prompt;
    return &prompt;
}

QMessageBox* CUserPrompt::CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                           const ButtonTexts& buttonTexts)
{
    // The caller owns the returned box; deleting it, as Message does, also takes it out of
    // parent's children.
    auto* box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(format);
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it) {
        // button() gives null for a button not in buttons, so a text for such a button is ignored.
        if (QAbstractButton* button = box->button(it.key()))
            button->setText(it.value());
    }
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return box;
}

QMessageBox::StandardButton CUserPrompt::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                 const QString& text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                                 const ButtonTexts& buttonTexts)
{
    // The box is deleted as soon as the answer has been read.
    const std::unique_ptr<QMessageBox> box(
        CreateMessageBox(parent, icon, title, text, buttons, defaultButton, format, buttonTexts));
    return RunMessageBox(box.get());
}

QMessageBox::StandardButton CUserPrompt::RunMessageBox(QMessageBox* box)
{
    // Whether a part gets a window of its own is decided when the box is
    // first shown; exec() then finds it shown and only waits. The modality
    // is what exec() would have set before showing it.
    box->setWindowModality(Qt::ApplicationModal);
    const bool nativeWindows = QCoreApplication::testAttribute(Qt::AA_NativeWindows);
    // The attribute is cleared only around show() and then set back to what it was, so widgets
    // made later follow the program's own setting.
    QCoreApplication::setAttribute(Qt::AA_NativeWindows, false);
    box->show();
    QCoreApplication::setAttribute(Qt::AA_NativeWindows, nativeWindows);
    // exec() returns the chosen standard button's value, hence the cast.
    return QMessageBox::StandardButton(box->exec());
}

bool CUserPrompt::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // Any answer other than Yes gives false.
    return Message(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void CUserPrompt::ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    Message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CUserPrompt::ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    Message(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QString CUserPrompt::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString CUserPrompt::SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                                  const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, initialPath, filter, selectedFilter);
}

QString CUserPrompt::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

bool CUserPrompt::EnterName(QWidget* parent, const QString& title, const QString& checkboxText, QString* name,
                            bool* checked)
{
    // name is read before the dialog runs, so it must not be null; checked may be.
    CEnterNameDialog dialog(parent, checkboxText, *name);
    dialog.m_title = title;
    // On cancel, name and checked are left as they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *name = dialog.m_name;
    if (checked)
        *checked = dialog.m_ticked;
    return true;
}

int CUserPrompt::RunDialog(QDialog* dialog)
{
    // The base class only runs exec(); the result is whatever the dialog was closed with.
    return dialog->exec();
}
