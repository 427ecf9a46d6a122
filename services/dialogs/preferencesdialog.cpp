/*
 * Connects the preferences dialog's controls to the general section of the presets. The publish
 * switch and the document name start from the stored values, and a click on the switch writes both
 * back and stores the preset.
 */
#include "services/dialogs/preferencesdialog.h"

#include "presets/presets.h"

#include "ui_preferencesdialog.h"

CPreferencesDialog::CPreferencesDialog(CPresets* presets, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_CPreferencesDialog)
    , m_presets(presets)
{
    m_ui->setupUi(this);
    // The browser list starts with one placeholder line.
    m_ui->listWidgetBonjourBrowser->addItem(QStringLiteral("<Bonjour browser not initialized>"));
    // setChecked emits no clicked(), so the name field stays editable.
    m_ui->checkBoxQuorvanePublishDocument->setChecked(m_presets->m_general.m_publish);
    m_ui->lineEditQuorvaneDocumentName->setText(m_presets->m_general.m_quorvaneDocName);
}

CPreferencesDialog::~CPreferencesDialog()
{
    delete m_ui;
}

void CPreferencesDialog::on_checkBoxQuorvanePublishDocument_clicked(bool checked)
{
    m_presets->m_general.m_publish = checked;
    // The name is taken from the field only here, so editing the name alone stores nothing until
    // the switch is clicked.
    m_presets->m_general.m_quorvaneDocName = m_ui->lineEditQuorvaneDocumentName->text();
    m_presets->m_general.StorePreset();
}

void CPreferencesDialog::on_pushButtonInstallBonjour_clicked()
{
}

void CPreferencesDialog::on_listWidgetBonjourBrowser_itemClicked(QListWidgetItem*)
{
}

void CPreferencesDialog::on_listWidgetBonjourBrowser_itemSelectionChanged()
{
}
