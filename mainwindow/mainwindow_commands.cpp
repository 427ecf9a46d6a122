// MainWindow: the commands of the menus and the command keys.

#include "mainwindow/mainwindow.h"

#include "editor/autocorrectedit.h"
#include "listpanes/addshortformdialog.h"
#include "listpanes/autocorrectwidget.h"
#include "listpanes/shortformtable.h"
#include "mainwindow/appearancesettingswidget.h"
#include "mainwindow/fontsize.h"
#include "presets/shortformedit.h"
#include "widgets/dialogparent.h"
#include "widgets/userprompt.h"

#include "ui_mainwindow.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>

namespace {

// The command codes of the shortcut table.
enum Command : shortcut_command_t {
    kCommandNew = 1,
    kCommandOpen = 2,
    kCommandSave = 3,
    kCommandClock = 4,
    kCommandClearText = 5,
    kCommandShortforms = 6,
    kCommandAppearance = 7,
    kCommandScriptPlayer = 8,
    kCommandQuickAdd = 9,
    kCommandFullscreen = 10,
    kCommandSecondScreen = 11,
    kCommandFontLarger = 12,     // 12 to 15: four keys for the same step
    kCommandFontLargerLast = 15,
    kCommandFontSmaller = 16,
};

} // namespace

void MainWindow::slot_ShortcutEvent(shortcut_command_t Command)
{
    switch (Command) {
    case kCommandNew:
        on_action_New_triggered();
        break;
    case kCommandOpen:
        on_action_Open_triggered();
        break;
    case kCommandSave:
        on_action_Save_triggered();
        break;
    case kCommandClock:
        slot_ShowClock();
        break;
    case kCommandClearText:
        on_action_Clear_text_triggered();
        break;
    case kCommandShortforms:
        on_actionShortforms_triggered();
        break;
    case kCommandAppearance:
        on_actionAppearance_triggered();
        break;
    case kCommandScriptPlayer:
        on_actionScript_player_triggered();
        break;
    case kCommandQuickAdd:
        AddShortformQuickly();
        break;
    case kCommandFullscreen:
        on_actionFullscreen_triggered();
        break;
    case kCommandSecondScreen:
        on_action_Second_screen_triggered();
        break;
    case kCommandFontSmaller:
        DecreaseFontSize();
        break;
    default:
        if (Command >= kCommandFontLarger && Command <= kCommandFontLargerLast)
            IncreaseFontSize();
        break;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that no child took: the same commands as in the editor.
    const shortcut_command_t command = m_shortcutTable.CommandForKeyEvent(event);
    if (command == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    slot_ShortcutEvent(command);
}

void MainWindow::on_action_New_triggered()
{
    TakeEditorText();
    if (!m_document.NewDocument(!m_noSaveMode))
        return;
    {
        const QSignalBlocker blocker(MainEditor());
        MainEditor()->setPlainText(QString());
    }
    UpdateMirror();
}

void MainWindow::on_action_Open_triggered()
{
    TakeEditorText();
    if (!m_document.Open(!m_noSaveMode, QString()))
        return;
    {
        CAutoCorrectEdit* editor = MainEditor();
        const QSignalBlocker blocker(editor);
        editor->setPlainText(m_document.GetText());
        editor->moveCursor(QTextCursor::End);
    }
    m_openingTextState = false;
}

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

void MainWindow::on_action_Clear_text_triggered()
{
    if (!m_noSaveMode
        && m_prompt->Message(DialogParent(this), QMessageBox::Warning, tr("Confirm clearing all text"),
                             tr("You are about to erase all text. This cannot be undone.\n\n"
                                "Are you sure to clear all text?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               != QMessageBox::Yes)
        return;
    // Not blocked: the cleared text counts as a change and ends the opening text.
    MainEditor()->clear();
    UpdateMirror();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

// The menu entry "Preferences" has no effect.
void MainWindow::on_action_Preferences_triggered() {}

void MainWindow::on_actionShortforms_triggered()
{
    // Opens on the first list, walks through the others, then closes.
    QTabWidget* tabs = m_ui->tabWidgetShortforms;
    if (m_shortformsVisible && tabs->currentIndex() < tabs->count() - 1) {
        tabs->setCurrentIndex(tabs->currentIndex() + 1);
        return;
    }
    if (!m_shortformsVisible)
        tabs->setCurrentIndex(0);
    m_shortformsVisible = !m_shortformsVisible;
    m_ui->frameShortforms->setVisible(m_shortformsVisible);
}

void MainWindow::on_toolButtonShortformsFold_clicked()
{
    m_shortformsVisible = false;
    m_ui->frameShortforms->hide();
}

void MainWindow::on_actionAppearance_triggered()
{
    m_appearanceVisible = m_ui->frameAppearance->isHidden();
    m_ui->frameAppearance->setVisible(m_appearanceVisible);
    if (m_appearanceVisible)
        m_ui->widgetAppearanceSettingsMain->GetFontSizeSpinBox()->setFocus(Qt::OtherFocusReason);
    else
        MainEditor()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::on_toolButtonAppearanceFold_clicked()
{
    m_appearanceVisible = false;
    m_ui->frameAppearance->hide();
    MainEditor()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::on_actionScript_player_triggered()
{
    m_scriptplayerVisible = m_ui->frameScriptplayer->isHidden();
    m_ui->frameScriptplayer->setVisible(m_scriptplayerVisible);
}

void MainWindow::on_toolButtonScriptplayerFold_clicked()
{
    m_scriptplayerVisible = false;
    m_ui->frameScriptplayer->hide();
}

void MainWindow::IncreaseFontSize()
{
    SetMainFontSize(StepFontSize(m_presets.m_appearance.m_fontSize, 1));
}

void MainWindow::DecreaseFontSize()
{
    SetMainFontSize(StepFontSize(m_presets.m_appearance.m_fontSize, -1));
}

void MainWindow::SetMainFontSize(int size)
{
    m_presets.m_appearance.m_fontSize = size;
    // The panel shows the new size; taking all its values back stores and applies them.
    UpdatePresetControls();
    slot_MainscreenAppearanceValueChanged();
}

void MainWindow::on_action_Add_new_shortform_quickly_triggered()
{
    AddShortformQuickly();
}

void MainWindow::AddShortformQuickly()
{
    CAddShortformDialog dialog(DialogParent(this), &m_symbolDialog);
    dialog.SetSource(MainEditor(), MainEditor()->GetLastWords(1, false).trimmed());
    // No to the question before a replacement brings the dialog back with
    // what was typed in it, for another abbreviation or list.
    for (;;) {
        const int result = m_prompt->RunDialog(&dialog);
        if (result <= 0 || dialog.Abbreviation().isEmpty())
            return;
        CShortforms* list = &m_presets.m_speakers.m_list;
        CAutoCorrectWidget* pane = m_ui->widgetAutoCorrectMeeting;
        if (result == CAddShortformDialog::kShortforms) {
            list = &m_presets.m_shortform.m_list;
            pane = m_ui->widgetAutoCorrectShortform;
        } else if (result == CAddShortformDialog::kAutoCorrections) {
            list = &m_presets.m_autocorrect.m_list;
            pane = m_ui->widgetAutoCorrectSpelling;
        }
        const QString& key = dialog.Abbreviation();
        // An entry of that abbreviation goes only when the reporter says so.
        if (ReplacesLongForm(*list, key, dialog.Text())
            && !CShortformTable::AskReplaceEntry(m_prompt, this, dialog.windowTitle(), key, list->value(key),
                                                 dialog.Text())) {
            // A session that ended while the question was open is not held up.
            if (m_sessionEndWritten)
                return;
            continue;
        }
        list->insert(key, dialog.Text());
        // Shows the list again and hands all lists to the editor.
        pane->slot_ApplyPresetChange();
        return;
    }
}

