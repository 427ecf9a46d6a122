// The Microsoft Word pages of the wizard: pick an .acl list (found in the
// Office folder or named by hand), then send its entries one by one to
// shortform, auto-correction or speaker lists of the own store.

#include "importexport/dialogs/importexportpresetsdialog.h"

#include "listpanes/autocorrectwidget.h"
#include "listpanes/shortformtable.h"
#include "widgets/userprompt.h"

#include "ui_CImportExportPresetsDialog.h"

#include <QFileInfo>
#include <QTextDocument>

using WordListTransfer::ListKind;

namespace {

// Index of the Word page within stackedWidgetIntroExportImport; the two enums below are page
// indices of stackedWidgetImportMsWord and stackedWidgetImportMsWordFoundLists, so their order
// must match the page order in the form.
constexpr int kPageMsWord = 3;
enum MsWordPage { kPageMsWordBrowse, kPageMsWordSelect };
enum FoundListsPage { kPageFoundLists, kPageFoundListsNotFound };

// Marks the manual path field while its text names no existing file; an empty style sheet restores
// the normal look.
const QString kInvalidFieldStyle = QStringLiteral("background: red;");

// The widgets and texts of one destination kind; the steps take everything
// kind-specific from here.
struct MsWordListKind
{
    ListKind kind;
    // A pointer to a member of the generated form, so one table entry names the widget for any
    // dialog; it is read with m_ui->*.
    QComboBox* Ui_CImportExportPresetsDialog::*comboBox;
    QPushButton* Ui_CImportExportPresetsDialog::*addButton;
    // Only marked for translation here; NewMsWordList translates it with tr() when the dialog
    // opens.
    const char* nameDialogTitle;
};

using Ui = Ui_CImportExportPresetsDialog;
// One entry for each ListKind; this order is also the order in which the combo boxes are filled
// after a file is read.
const MsWordListKind kMsWordListKinds[] = {
    {ListKind::Shortform, &Ui::comboBoxImportMsWordShortforms, &Ui::pushButtonImportMsWordAddShortform,
     QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Specify name for new shortform list")},
    {ListKind::Autocorrect, &Ui::comboBoxImportMsWordAutocorrections, &Ui::pushButtonImportMsWordAddAutocorrection,
     QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Specify name for new auto-correction list")},
    {ListKind::Speaker, &Ui::comboBoxImportMsWordSpeakers, &Ui::pushButtonImportMsWordAddSpeaker,
     QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Specify name for new speaker list")},
};

const MsWordListKind& KindEntry(ListKind kind)
{
    for (const MsWordListKind& entry : kMsWordListKinds) {
        if (entry.kind == kind)
            return entry;
    }
    // A kind missing from the table falls back to the shortform entry, so callers always get a
    // valid reference.
    return kMsWordListKinds[0];
}

// A tool tip shows text that looks like markup as markup; a path must read as written.
QString PlainToolTip(const QString& text)
{
    // Qt::mightBeRichText is a guess from the text; when it says markup, the text is escaped and
    // wrapped with white-space:pre so characters, spaces and breaks show as written.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The manual field's text as an absolute path (against the current folder);
// an empty field names no file at all.
QString AbsoluteFilePath(const QString& text)
{
    return text.isEmpty() ? QString() : QFileInfo(text).absoluteFilePath();
}

// The item of the table's current row in column; none without a current row.
QTableWidgetItem* CurrentRowItem(const QTableWidget* table, int column)
{
    const int row = table->currentRow();
    // Even with a current row, the cell may hold no item, so the result can still be null.
    return row < 0 ? nullptr : table->item(row, column);
}

// Selects the row after the current one and makes it current; returns its
// number, or -1 with nothing changed when there is no current or no next row.
int SelectNextRow(QTableWidget* table)
{
    const int row = table->currentRow();
    // With 5 rows and row 4 current, 4 + 1 >= 5 gives -1 and the selection stays.
    if (row < 0 || row + 1 >= table->rowCount())
        return -1;
    table->selectRow(row + 1);
    return row + 1;
}

} // namespace

void CImportExportPresetsDialog::on_pushButtonImportMsWord_clicked()
{
    // Later steps change only this copy of the main presets.
    m_ownPresets.CopyFrom(*m_mainPresets);
    m_ui->stackedWidgetImportMsWord->setCurrentIndex(kPageMsWordBrowse);
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(kPageMsWord);

    // Without Word, the found-lists choice is disabled and the manual field is checked so Next and
    // the field colour match its current text.
    const bool installed = m_msWordReader.IsInstalled();
    m_ui->radioButtonImportMsWordSelect->setEnabled(installed);
    m_ui->radioButtonImportMsWordSelect->setChecked(installed);
    if (!installed) {
        m_ui->stackedWidgetImportMsWordFoundLists->setCurrentIndex(kPageFoundListsNotFound);
        m_ui->radioButtonImportMsWordManual->setChecked(true);
        CheckAclFilePath();
        return;
    }

    m_ui->stackedWidgetImportMsWordFoundLists->setCurrentIndex(kPageFoundLists);
    m_ui->radioButtonImportMsWordManual->setChecked(false);
    QListWidget* found = m_ui->listWidgetImportMsWordFileList;
    found->clear();
    // Only the lists of the first user are shown; with no users, value(0) gives an empty name.
    const QString user = m_msWordReader.GetUsers().value(0);
    for (const QString& path : m_msWordReader.GetLists(user)) {
        const QString language = CImportShortformMsWord::LanguageOfFile(path);
        // The language is shown when the file name yields one, otherwise the path; the full path
        // is kept under Qt::UserRole for the Next step.
        auto* item = new QListWidgetItem(language.isEmpty() ? path : language, found);
        item->setData(Qt::UserRole, path);
        item->setToolTip(PlainToolTip(tr("Location: ") + path));
    }
    UpdateMsWordNextForFoundList();
}

void CImportExportPresetsDialog::on_listWidgetImportMsWordFileList_itemSelectionChanged()
{
    UpdateMsWordNextForFoundList();
}

void CImportExportPresetsDialog::on_listWidgetImportMsWordFileList_itemChanged(QListWidgetItem* /*item*/)
{
    UpdateMsWordNextForFoundList();
}

void CImportExportPresetsDialog::UpdateMsWordNextForFoundList()
{
    // Next is enabled only while a found list is current.
    m_ui->pushButtonImportMsWordNext->setEnabled(m_ui->listWidgetImportMsWordFileList->currentItem() != nullptr);
}

void CImportExportPresetsDialog::on_lineEditImportMsWordFilepath_textChanged(const QString& /*text*/)
{
    CheckAclFilePath();
}

void CImportExportPresetsDialog::CheckAclFilePath()
{
    const QString path = AbsoluteFilePath(m_ui->lineEditImportMsWordFilepath->text());
    // isFile() is false for folders as well as missing paths; m_aclPath keeps the last path that
    // existed, which is where the browse dialog opens.
    const bool exists = QFileInfo(path).isFile();
    if (exists)
        m_aclPath = path;
    m_ui->pushButtonImportMsWordNext->setEnabled(exists);
    m_ui->lineEditImportMsWordFilepath->setStyleSheet(exists ? QString() : kInvalidFieldStyle);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordBrowse_clicked()
{
    const QString path = m_prompt->OpenFileName(this, tr("Open Ms Word auto-correction file"), m_aclPath,
                                                tr("Ms Office acl files (*.acl);;All files (*.* *)"));
    // A cancelled dialog returns an empty path and leaves the field alone; setting the text runs
    // CheckAclFilePath through textChanged.
    if (!path.isEmpty())
        m_ui->lineEditImportMsWordFilepath->setText(path);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordNext_clicked()
{
    QString path;
    if (m_ui->radioButtonImportMsWordManual->isChecked()) {
        // The field is read again here instead of using m_aclPath, so a path that stopped existing
        // is caught by SetFileName below.
        path = AbsoluteFilePath(m_ui->lineEditImportMsWordFilepath->text());
    } else if (const QListWidgetItem* item = m_ui->listWidgetImportMsWordFileList->currentItem()) {
        path = item->data(Qt::UserRole).toString();
    } else {
        return;
    }

    if (!m_msWordReader.SetFileName(path)) {
        m_prompt->ShowInformation(this, tr("Problem"), tr("The file '%1' cannot be found.").arg(path));
        return;
    }
    // Cleared first so entries of an earlier file never mix with this one.
    m_aclEntries.clear();
    // Empty user and list names read the file given to SetFileName.
    if (!m_msWordReader.Import(&m_aclEntries, QString(), QString())) {
        // A file that was refused or not opened has a reason of its own; otherwise its content was the problem.
        const QString& reason = m_msWordReader.GetReadError();
        m_prompt->ShowInformation(
            this, tr("Import failed"),
            reason.isEmpty() ? tr("Unable to read the file '%1'.\nProbably it is not a valid .acl file.").arg(path)
                             : tr("Unable to read the file '%1'.\n%2").arg(path, reason));
        return;
    }
    // Declining the damaged entries drops everything read and stays on the browse page.
    if (!AcceptDamagedEntries(m_msWordReader, EDamagedEntries::AskToImport)) {
        m_aclEntries.clear();
        return;
    }

    m_ui->stackedWidgetImportMsWord->setCurrentIndex(kPageMsWordSelect);
    FillShortformTable(&m_aclEntries, m_ui->tableWidgetShortformViewerMsWord, true);
    for (const MsWordListKind& entry : kMsWordListKinds) {
        // Each destination combo box starts on the first list of its kind in the own presets.
        const QString first = WordListTransfer::SelectFirstList(WordListTransfer::ListSection(m_ownPresets, entry.kind));
        FillMsWordListChoice(entry.kind, first);
    }
}

void CImportExportPresetsDialog::FillMsWordListChoice(ListKind kind, const QString& current)
{
    const MsWordListKind& entry = KindEntry(kind);
    QComboBox* comboBox = m_ui->*entry.comboBox;
    comboBox->clear();
    comboBox->addItems(WordListTransfer::ListSection(m_ownPresets, kind).GetPresetNames());
    // A name not found gives index -1, which leaves the box without a current item; the add button
    // stays disabled while the kind has no list at all.
    comboBox->setCurrentIndex(comboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    (m_ui->*entry.addButton)->setEnabled(comboBox->count() > 0);
}

void CImportExportPresetsDialog::AddAclEntryTo(ListKind kind)
{
    QTableWidget* table = m_ui->tableWidgetShortformViewerMsWord;
    // Column 0 of the viewer holds the abbreviation, the key of m_aclEntries.
    const QTableWidgetItem* item = CurrentRowItem(table, 0);
    if (!item)
        return;
    const QString abbreviation = item->text();
    // value() gives an empty long form when the abbreviation is not a key of m_aclEntries.
    const QString longForm = m_aclEntries.value(abbreviation);
    const QString listName = (m_ui->*KindEntry(kind).comboBox)->currentText();
    CPresetAutocorrect& section = WordListTransfer::ListSection(m_ownPresets, kind);
    // Only an entry with a long form is checked against the chosen list; ReplacedEntries gives
    // what it would overwrite, and the user decides whether to replace, keep the list or cancel.
    if (!longForm.isEmpty()) {
        CShortforms entry;
        entry.insert(abbreviation, longForm);
        switch (AskReplaceEntries(listName, ListMerge::ReplacedEntries(section, listName, entry), false)) {
        case EReplaceAnswer::Cancel:
            return;
        case EReplaceAnswer::KeepList:
            // Decided for this entry, so the next one is up.
            SelectNextRow(table);
            return;
        case EReplaceAnswer::Replace:
            break;
        }
    }
    // When the add fails, the row stays current so the entry can go to another list.
    if (!WordListTransfer::AddEntry(section, listName, abbreviation, longForm))
        return;
    // Moving on after each added entry lets repeated clicks walk through the whole table.
    SelectNextRow(table);
}

void CImportExportPresetsDialog::NewMsWordList(ListKind kind)
{
    const QString title = tr(KindEntry(kind).nameDialogTitle);
    QString name;
    if (!m_prompt->EnterName(this, title, QString(), &name, nullptr))
        return;
    CPresetAutocorrect& section = WordListTransfer::ListSection(m_ownPresets, kind);
    // The short circuit creates the empty list only when the name is not already taken; on success
    // the combo box is refilled with the new list selected.
    if (CAutoCorrectWidget::RefuseExistingListName(m_prompt, this, title, section, name)
        || !WordListTransfer::StartEmptyList(section, name))
        return;
    FillMsWordListChoice(kind, name);
}

// Each add and new-list button only passes its kind, so all kind-specific work stays in
// AddAclEntryTo and NewMsWordList.
void CImportExportPresetsDialog::on_pushButtonImportMsWordAddShortform_clicked()
{
    AddAclEntryTo(ListKind::Shortform);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordAddAutocorrection_clicked()
{
    AddAclEntryTo(ListKind::Autocorrect);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordAddSpeaker_clicked()
{
    AddAclEntryTo(ListKind::Speaker);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordNewShortform_clicked()
{
    NewMsWordList(ListKind::Shortform);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordNewAutocorrection_clicked()
{
    NewMsWordList(ListKind::Autocorrect);
}

void CImportExportPresetsDialog::on_pushButtonImportMsWordNewSpeaker_clicked()
{
    NewMsWordList(ListKind::Speaker);
}

void CImportExportPresetsDialog::on_pushButtonMsWordImportDone_clicked()
{
    FinishListImport();
}
