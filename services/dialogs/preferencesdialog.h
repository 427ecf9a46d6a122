#pragma once

#include <QDialog>

class CPresets;
class QListWidgetItem;
class Ui_CPreferencesDialog;

// The preferences: the name under which the document is published and the
// switch for publishing, both in the general section of the store. A click on
// the switch stores both (the name in the selected general preset, the
// switch in memory only); the dialog never saves the settings file and has no
// OK handling of its own. The service-browser controls stand ready and do
// nothing. Built on the caller's stack and run modally.
class CPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // presets is not owned and must outlive the dialog.
    explicit CPreferencesDialog(CPresets* presets, QWidget* parent = nullptr);
    ~CPreferencesDialog() override;

private slots:
    void on_checkBoxQuorvanePublishDocument_clicked(bool checked);
    // The service browser has no service behind it yet: these do nothing.
    void on_pushButtonInstallBonjour_clicked();
    void on_listWidgetBonjourBrowser_itemClicked(QListWidgetItem* item);
    void on_listWidgetBonjourBrowser_itemSelectionChanged();

private:
    Ui_CPreferencesDialog* m_ui;
    CPresets* m_presets;
};
