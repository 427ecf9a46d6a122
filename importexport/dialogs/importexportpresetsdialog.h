#pragma once

#include "presets/presets.h"

#include <QDialog>

class CUserPrompt;
class Ui_CImportExportPresetsDialog;

// The settings import/export wizard: one start page with the tasks, a page
// (or a few) per task, and Cancel under every page. It works on a store of
// its own and touches the main store only when a task completes, which also
// closes it accepted; Cancel, Escape or the close button leave the main store
// as it was. There is no way back to the start page.
class CImportExportPresetsDialog : public QDialog
{
    Q_OBJECT

public:
    // prompt answers every box and file dialog; none means the real dialogs.
    CImportExportPresetsDialog(CPresets* mainPresets, QWidget* parent = nullptr, CUserPrompt* prompt = nullptr);
    ~CImportExportPresetsDialog() override;

private slots:
    void on_pushButtonExport_clicked();
    void on_pushButtonBrowseExport_clicked();
    void on_pushButtonWriteFile_clicked();
    void on_pushButtonImport_clicked();
    void on_pushButtonBrowseImport_clicked();
    void on_pushButtonReadFile_clicked();
    void on_pushButtonImportSelected_clicked();

private:
    Ui_CImportExportPresetsDialog* m_ui;
    CPresets* m_mainPresets;
    CPresets m_ownPresets;
    CUserPrompt* m_prompt;
    QString m_aclPath;
};
