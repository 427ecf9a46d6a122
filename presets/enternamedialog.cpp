#include "presets/enternamedialog.h"

#include "ui_enternamedialog.h"

CEnterNameDialog::CEnterNameDialog(QWidget* parent, const QString& checkboxText, const QString& name)
    : QDialog(parent)
    , m_Ui(new Ui_CEnterNameDialog)
{
    m_Ui->setupUi(this);
    m_Ui->lineEditName->setText(name);
    m_Ui->checkBoxOptionalCheckbox->setText(checkboxText);
    m_Ui->checkBoxOptionalCheckbox->setChecked(false);
    m_Ui->checkBoxOptionalCheckbox->setVisible(!checkboxText.isEmpty());
}

CEnterNameDialog::~CEnterNameDialog()
{
    delete m_Ui;
}

void CEnterNameDialog::showEvent(QShowEvent* event)
{
    // The title is the caller's, every time the dialog is shown; the base
    // handler still centres the dialog over its parent.
    setWindowTitle(m_Title);
    QDialog::showEvent(event);
}

void CEnterNameDialog::on_buttonBox_accepted()
{
    // Connected after accept(), but still within the same signal: both values
    // are in place when exec() returns.
    m_Name = m_Ui->lineEditName->text();
    m_Ticked = m_Ui->checkBoxOptionalCheckbox->isChecked();
}
