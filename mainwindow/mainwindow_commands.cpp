// MainWindow: the commands of the menus and the command keys.

#include "mainwindow/mainwindow.h"

void MainWindow::on_action_Save_triggered()
{
    if (m_noSaveMode)
        return;
    TakeEditorText();
    m_document.Save(QString());
}

void MainWindow::on_actionSave_as_triggered()
{
    if (m_noSaveMode)
        return;
    TakeEditorText();
    m_document.SaveAs(QString(), false);
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

// The menu entry "Preferences" has no effect.
void MainWindow::on_action_Preferences_triggered() {}

// Not built yet: the remaining commands, the mirror window, full screen, the
// clock, quick add, the settings wizard, the about box and the update check.
void MainWindow::on_action_New_triggered() {}
void MainWindow::on_action_Open_triggered() {}
void MainWindow::on_action_Clear_text_triggered() {}
void MainWindow::on_actionShortforms_triggered() {}
void MainWindow::on_toolButtonShortformsFold_clicked() {}
void MainWindow::on_actionAppearance_triggered() {}
void MainWindow::on_toolButtonAppearanceFold_clicked() {}
void MainWindow::on_actionScript_player_triggered() {}
void MainWindow::on_toolButtonScriptplayerFold_clicked() {}
void MainWindow::on_action_Add_new_shortform_quickly_triggered() {}
void MainWindow::on_actionImport_Export_settings_triggered() {}
void MainWindow::on_actionWhat_is_the_time_triggered() {}
void MainWindow::on_action_Second_screen_triggered() {}
void MainWindow::on_actionFullscreen_triggered() {}
void MainWindow::on_actionAbout_triggered() {}
void MainWindow::slot_Startup() {}
void MainWindow::slot_NewWord(quint16, bool, bool) {}
void MainWindow::slot_PossibleEdit(quint16) {}
void MainWindow::slot_ShortcutEvent(shortcut_command_t) {}
void MainWindow::slot_ShowClock() {}
void MainWindow::slot_HideClock() {}
