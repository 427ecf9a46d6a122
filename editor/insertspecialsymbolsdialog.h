#pragma once

#include "editor/unicodedata.h"

#include <QChar>
#include <QDialog>
#include <QList>

class CUserPrompt;
class QTableWidgetItem;
class Ui_CInsertSpecialSymbolsDialog;

// Lets the reporter pick one character from 21 Unicode blocks, shown ten to a
// row, and hand it to the caller (Insert) or copy it to the clipboard.
// Upper-case letters are marked light blue, lower-case ones yellow, and a
// double click jumps to the case counterpart. Callers run it modally and read
// GetSelectedChar() after an accepted run; the dialog keeps its block, cell
// and character between runs. The Unicode data is loaded once, at
// construction; when it cannot be loaded the dialog offers nothing.
class CInsertSpecialSymbolsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CInsertSpecialSymbolsDialog(QWidget* parent = nullptr);
    ~CInsertSpecialSymbolsDialog() override;

    QChar GetSelectedChar() const { return m_selectedChar; }
    // Messages go through prompt (not owned); nullptr restores the real boxes.
    void SetPrompt(CUserPrompt* prompt) { m_prompt = prompt; }

private slots:
    void on_comboBoxUnicodeBlock_currentIndexChanged(int index);
    void on_tableWidgetUnicodeCodepoints_itemDoubleClicked(QTableWidgetItem* item);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_toolButtonUnicodeBlockPrev_clicked();
    void on_toolButtonUnicodeBlockNext_clicked();
    void on_pushButtonCopyToClipboard_clicked();

private:
    void LoadData();
    void FillBlockCombo();
    void FillTable(const CUnicodeBlock& block);
    bool JumpToCodepoint(quint16 code);
    // The character of the current cell; false without a current cell or text.
    bool GetCurrentChar(QChar* character) const;
    // Tells that the case counterpart of character lies outside the offered blocks.
    void ShowSymbolNotFound(QChar character);
    CUserPrompt* Prompt() const;

    Ui_CInsertSpecialSymbolsDialog* m_ui;
    QChar m_selectedChar;
    CUnicodeData m_data;
    // Positions in the data's block list, ascending; the n-th combo entry
    // shows the n-th of them.
    QList<int> m_offeredBlocks;
    CUserPrompt* m_prompt = nullptr;
};
