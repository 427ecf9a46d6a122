/*
 * Offers a chosen set of Unicode blocks in a combo box and shows the code points of the selected
 * block in a ten-column table, from which one character is inserted or copied. The constructor
 * points the block, character and case-folding data at resource files and loads them. Each offered
 * block is found by its first code point and remembered by its position in the loaded block list,
 * and that sorted list ties each combo entry to a block. Choosing an entry refills the table, and
 * double-clicking a cell jumps through the combo and table to the character's case counterpart.
 * The chosen character is stored in m_selectedChar only when the dialog is accepted with a cell
 * current.
 */
#include "editor/insertspecialsymbolsdialog.h"

#include "widgets/userprompt.h"
#include "widgets/windowfunctions.h"
#include "ui_insertspecialsymbolsdialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>

namespace {

// Each row holds ten cells, so a code point's cell number n goes to row n / 10, column n % 10.
constexpr int kColumns = 10;
constexpr int kColumnWidth = 40;
constexpr int kCellPointSize = 20;

// The offered blocks, by their first code point: their positions in the block
// list differ between Unicode versions.
constexpr quint16 kOfferedBlockStarts[] = {
    0x0000, // Basic Latin
    0x0080, // Latin-1 Supplement
    0x0100, // Latin Extended-A
    0x0180, // Latin Extended-B
    0x1680, // Ogham
    0x2000, // General Punctuation
    0x2070, // Superscripts and Subscripts
    0x20A0, // Currency Symbols
    0x2100, // Letterlike Symbols
    0x2150, // Number Forms
    0x2190, // Arrows
    0x2200, // Mathematical Operators
    0x2300, // Miscellaneous Technical
    0x2460, // Enclosed Alphanumerics
    0x25A0, // Geometric Shapes
    0x2600, // Miscellaneous Symbols
    0x2700, // Dingbats
    0x27C0, // Miscellaneous Mathematical Symbols-A
    0x27F0, // Supplemental Arrows-A
    0x2800, // Braille Patterns
    0x2B00, // Miscellaneous Symbols and Arrows
};

} // namespace

CInsertSpecialSymbolsDialog::CInsertSpecialSymbolsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_CInsertSpecialSymbolsDialog)
{
    m_ui->setupUi(this);
    SetupDialogWindow(this, true, true, 0, 0);

    QPushButton* insert = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    insert->setText(tr("&Insert"));
    insert->setDefault(true);

    // All three file names must be set before LoadData reads them.
    m_data.SetBlocksFileName(QStringLiteral(":/unicode/res/Unicode/Blocks.txt"));
    m_data.SetUnicodeDataFileName(QStringLiteral(":/unicode/res/Unicode/UnicodeData.txt"));
    m_data.SetCaseFoldingFileName(QStringLiteral(":/unicode/res/Unicode/CaseFolding.txt"));
    LoadData();
}

CInsertSpecialSymbolsDialog::~CInsertSpecialSymbolsDialog()
{
    delete m_ui;
}

void CInsertSpecialSymbolsDialog::LoadData()
{
    // If any file yields no entries, the combo stays empty and the table is never filled, so the
    // insert, copy and navigation actions find nothing to act on.
    if (m_data.LoadBlocks() <= 0 || m_data.LoadUnicodeData() <= 0 || m_data.LoadCaseFolding() <= 0)
        return;

    const QList<CUnicodeBlock>& blocks = m_data.Blocks();
    // A start with no matching block in the loaded data is skipped, so the combo may hold fewer
    // entries than the list.
    for (quint16 start : kOfferedBlockStarts) {
        const auto it = std::find_if(blocks.cbegin(), blocks.cend(),
                                     [start](const CUnicodeBlock& b) { return b.m_first == start; });
        if (it != blocks.cend())
            m_offeredBlocks << int(it - blocks.cbegin());
    }
    // Once sorted, the combo follows the order of the block list, and combo index i always names
    // block m_offeredBlocks[i].
    std::sort(m_offeredBlocks.begin(), m_offeredBlocks.end());

    FillBlockCombo();
    m_ui->comboBoxUnicodeBlock->setCurrentIndex(0);
}

void CInsertSpecialSymbolsDialog::FillBlockCombo()
{
    for (int position : std::as_const(m_offeredBlocks)) {
        const CUnicodeBlock& block = m_data.Blocks().at(position);
        m_ui->comboBoxUnicodeBlock->addItem(block.m_name
                                            + QString::asprintf(" (%04X - %04X)", block.m_first, block.m_last));
    }
}

void CInsertSpecialSymbolsDialog::FillTable(const CUnicodeBlock& block)
{
    QTableWidget* table = m_ui->tableWidgetUnicodeCodepoints;
    // Setting zero rows drops the previous block's cells before the table is refilled.
    table->setRowCount(0);
    table->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column)
        table->setColumnWidth(column, kColumnWidth);

    const QFont font(QStringLiteral("Arial"), kCellPointSize, QFont::Normal);
    int cell = 0;
    for (const CUnicodeCodepoint& codepoint : m_data.Codepoints()) {
        if (!codepoint.IsInBlock(block))
            continue;
        // For example, the block's twenty-fourth code point (cell 23) lands in row 2, column 3.
        const int row = cell / kColumns;
        const int column = cell % kColumns;
        // Row 0 is opened only when the block's first code point is found, so a block without
        // loaded code points leaves an empty table.
        if (cell == 0)
            table->insertRow(0);

        auto* item = new QTableWidgetItem(QString(QChar(codepoint.m_code)));
        item->setFont(font);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setToolTip(codepoint.m_oldName.isEmpty() ? codepoint.m_name : codepoint.m_oldName);
        // Blue marks a code point with a lower-case mapping and yellow one with only a title-case
        // mapping; the double-click handler follows the same two fields.
        if (codepoint.m_lower != 0)
            item->setBackground(QColor(QStringLiteral("lightblue")));
        else if (codepoint.m_title != 0)
            item->setBackground(QColor(QStringLiteral("yellow")));
        table->setItem(row, column, item);
        ++cell;
        // A row is opened after every tenth cell, so a block whose count is a
        // multiple of ten ends with an empty row.
        if (cell % kColumns == 0)
            table->insertRow(row + 1);
    }
}

void CInsertSpecialSymbolsDialog::on_comboBoxUnicodeBlock_currentIndexChanged(int index)
{
    if (index < 0 || index >= m_offeredBlocks.size())
        return;
    FillTable(m_data.Blocks().at(m_offeredBlocks.at(index)));
}

bool CInsertSpecialSymbolsDialog::GetCurrentChar(QChar* character) const
{
    const QTableWidgetItem* item = m_ui->tableWidgetUnicodeCodepoints->currentItem();
    // Returns false when there is no current cell; otherwise it yields the first UTF-16 unit of
    // the cell's text.
    if (!item || item->text().isEmpty())
        return false;
    *character = item->text().at(0);
    return true;
}

bool CInsertSpecialSymbolsDialog::JumpToCodepoint(quint16 code)
{
    int blockIndex = -1;
    int position = -1;
    if (!m_data.FindCodepoint(code, &blockIndex, &position))
        return false;
    // A code point outside the offered blocks has no table to show it in, so the jump fails.
    const int entry = int(m_offeredBlocks.indexOf(blockIndex));
    if (entry < 0)
        return false;

    // Changing the entry refills the table for the target block through the index-changed handler
    // before the cell is selected.
    m_ui->comboBoxUnicodeBlock->setCurrentIndex(entry);
    QTableWidget* table = m_ui->tableWidgetUnicodeCodepoints;
    const int columns = table->columnCount();
    // The position is read as a cell number within the block, as FillTable placed it: position 23
    // with ten columns selects row 2, column 3.
    table->setCurrentCell(position / columns, position % columns, QItemSelectionModel::ClearAndSelect);
    return true;
}

void CInsertSpecialSymbolsDialog::on_tableWidgetUnicodeCodepoints_itemDoubleClicked(QTableWidgetItem* item)
{
    if (!item || item->text().isEmpty())
        return;
    const QChar character = item->text().at(0);
    const int index = m_data.IndexOfCodepoint(character.unicode());
    if (index < 0)
        return;

    const CUnicodeCodepoint& codepoint = m_data.Codepoints().at(index);
    // The lower-case mapping wins over the title-case one, and a code point with neither does
    // nothing.
    const quint16 target = codepoint.m_lower != 0 ? codepoint.m_lower : codepoint.m_title;
    if (target == 0)
        return;
    // This is reached when the counterpart is not found in the data or lies outside the offered
    // blocks.
    if (!JumpToCodepoint(target))
        ShowSymbolNotFound(character);
}

CUserPrompt* CInsertSpecialSymbolsDialog::Prompt() const
{
    // Falls back to CUserPrompt::Default() while m_prompt is null.
    return m_prompt ? m_prompt : CUserPrompt::Default();
}

void CInsertSpecialSymbolsDialog::ShowSymbolNotFound(QChar character)
{
    Prompt()->Message(this, QMessageBox::Information, tr("Symbol not found"),
                      tr("The upper/lower case counterpart of ' %1 ' is not part of the provided character set. "
                         "Sorry.")
                          .arg(character),
                      QMessageBox::Ok, QMessageBox::NoButton);
}

void CInsertSpecialSymbolsDialog::on_buttonBox_accepted()
{
    QChar character;
    // With no current cell the dialog stays open and m_selectedChar keeps its value.
    if (!GetCurrentChar(&character))
        return;
    m_selectedChar = character;
    accept();
}

void CInsertSpecialSymbolsDialog::on_buttonBox_rejected()
{
    reject();
}

void CInsertSpecialSymbolsDialog::on_toolButtonUnicodeBlockPrev_clicked()
{
    QComboBox* combo = m_ui->comboBoxUnicodeBlock;
    // The block buttons stop at the first and last entries instead of wrapping around.
    if (combo->currentIndex() > 0)
        combo->setCurrentIndex(combo->currentIndex() - 1);
}

void CInsertSpecialSymbolsDialog::on_toolButtonUnicodeBlockNext_clicked()
{
    QComboBox* combo = m_ui->comboBoxUnicodeBlock;
    if (combo->currentIndex() + 1 < combo->count())
        combo->setCurrentIndex(combo->currentIndex() + 1);
}

void CInsertSpecialSymbolsDialog::on_pushButtonCopyToClipboard_clicked()
{
    QChar character;
    // Nothing is copied when no cell is current.
    if (GetCurrentChar(&character))
        QGuiApplication::clipboard()->setText(QString(character));
}
