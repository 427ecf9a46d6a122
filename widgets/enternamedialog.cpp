#include "widgets/enternamedialog.h"

#include "ui_enternamedialog.h"

CEnterNameDialog::CEnterNameDialog(QWidget* parent, const QString& checkboxText, const QString& name)
    : QDialog(parent)
    , m_ui(new Ui_CEnterNameDialog)
{
    m_ui->setupUi(this);
    m_ui->lineEditName->setText(name);
    m_ui->checkBoxOptionalCheckbox->setText(checkboxText);
    m_ui->checkBoxOptionalCheckbox->setChecked(false);
    m_ui->checkBoxOptionalCheckbox->setVisible(!checkboxText.isEmpty());
}

CEnterNameDialog::~CEnterNameDialog()
{
    delete m_ui;
}

QString CEnterNameDialog::NameFromInput(const QString& typed)
{
    return typed.trimmed();
}

void CEnterNameDialog::showEvent(QShowEvent* event)
{
    // The title is the caller's, every time the dialog is shown; the base
    // handler still centres the dialog over its parent.
    setWindowTitle(m_title);
    QDialog::showEvent(event);
}

void CEnterNameDialog::on_buttonBox_accepted()
{
    // Connected after accept(), but still within the same signal: both values
    // are in place when exec() returns.
    m_name = NameFromInput(m_ui->lineEditName->text());
    m_ticked = m_ui->checkBoxOptionalCheckbox->isChecked();
}
