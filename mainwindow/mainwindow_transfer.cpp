// MainWindow: moving settings to and from another computer.

#include "mainwindow/mainwindow.h"

#include "importexport/dialogs/importexportpresetsdialog.h"
#include "widgets/dialogparent.h"

void MainWindow::on_actionImport_Export_settings_triggered()
{
    // The wizard starts from what the user has now, and that is on disk first.
    SaveSettingsFile();

    CImportExportPresetsDialog wizard(&m_presets, DialogParent(this), m_prompt);
    if (wizard.exec() != QDialog::Accepted)
        return;

    // The wizard replaced sections of the store's root: select every section's
    // preset again from it before anything stores a section.
    InitPresetControls();
    UpdatePresetControls();
    slot_ApplyPresetGeneral();
    slot_ApplyPresetAppearance();
    slot_UpdateAutocorrectionSystem();
}
