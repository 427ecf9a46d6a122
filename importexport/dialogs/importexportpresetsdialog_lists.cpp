// CImportExportPresetsDialog: the ProType, Speedtext and Note-Ed pages. Every
// list goes into the own store first; only ProType's Done or a Speedtext or
// Note-Ed import hands the own store to the main store.

#include "importexport/dialogs/importexportpresetsdialog.h"

#include "importexport/listmerge.h"
#include "listpanes/autocorrectwidget.h"
#include "listpanes/shortformtable.h"
#include "widgets/enternamedialog.h"
#include "widgets/userprompt.h"

#include "ui_CImportExportPresetsDialog.h"

#include <QFileInfo>

#include <functional>

namespace {

// Further indices of stackedWidgetIntroExportImport, after the start page's; they must match that
// widget's page order.
enum MainPage { kPageProtype = 4, kPageSpeedtext = 5, kPageNoteed = 6 };
// Indices of stackedWidgetImportProtype. The one viewer page serves both the standard and the
// situation lists, and m_protypeReturnPage tells Back which of them to return to.
enum ProtypePage { kProtypeUser, kProtypeStandard, kProtypeSituation, kProtypeViewer };
// Both file products' stacked widgets hold these three pages in this order, so one set of indices
// turns either.
enum FilePageIndex { kFileBrowse, kFileSelect, kFileInspect };

// The list read for the standard step and its viewer.
const QString kStandardList = QStringLiteral("Standard");

// Untranslated source texts, passed to tr() where they are shown.
const char* const kImportFailed = QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Import failed");
const char* const kSelectAutocorrect =
    QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Please select a destination auto-correction list.");
const char* const kNameAutocorrect =
    QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Please specify a name for the new auto-correction list.");
const char* const kReadWordlist =
    QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Something went wrong during the import of the wordlist.");

// The list names of a section, in the store's (code-unit) order, with no row current.
void ShowListNames(QListWidget* widget, const CPresetBase& section)
{
    widget->clear();
    // No row is made current, so an append or overwrite needs the user to click a list first;
    // ImportList checks currentItem for that.
    widget->addItems(section.GetPresetNames());
}

// What failed, and why when the reader knows it (a file refused or not opened).
QString ReadFailure(const QString& text, const CImportShortformBase& reader)
{
    const QString& reason = reader.GetReadError();
    // The reader's reason, when it has one, follows the failure text after a blank line.
    return reason.isEmpty() ? text : text + QStringLiteral("\n\n") + reason;
}

// The list viewers' headings carry list names and are shown as written.
void ShowEntries(QLabel* heading, const QString& text, QTableWidget* table, CShortforms* entries)
{
    heading->setTextFormat(Qt::PlainText);
    heading->setText(text);
    FillShortformTable(entries, table, true);
}

} // namespace

// What distinguishes the four list imports; the procedure is ImportList.
struct CImportExportPresetsDialog::SListStep
{
    // section and reader refer to the dialog's own members, so ListStep builds a step afresh for
    // each use, and the step must not outlive the dialog.
    CPresetAutocorrect& section;
    QListWidget* existingLists;
    QRadioButton* append;
    QRadioButton* overwrite; // neither checked: "Store wordlist in new list:"
    QLineEdit* newName;
    const char* selectText;
    const char* nameText;
    const char* readText;
    const CImportShortformBase& reader;
    // Fills the given list and returns false when reading fails. Each call reads the source again,
    // so the viewer and the import each do their own read.
    std::function<bool(CShortforms*)> read;
};

// The Speedtext or Note-Ed page and its reader.
struct CImportExportPresetsDialog::SFilePage
{
    int mainPage;
    QStackedWidget* pages;
    QLineEdit* fileName;
    QListWidget* existingLists;
    QLineEdit* newName;
    QLabel* heading;
    QTableWidget* table;
    const char* caption;
    const char* filter;
    // False when the reader refuses the path; OpenFile then stays on the browse page.
    std::function<bool(const QString&)> setFileName;
};

// Any step other than the first three falls through to the Noteed values. The standard step reads
// kStandardList into the autocorrect section, and the situation step reads into the shortform
// section.
CImportExportPresetsDialog::SListStep CImportExportPresetsDialog::ListStep(EListStep step)
{
    Ui_CImportExportPresetsDialog& ui = *m_ui;
    if (step == EListStep::ProtypeStandard) {
        return {m_ownPresets.m_autocorrect,
                ui.listWidgetProtypeAutocorrectLists,
                ui.radioButtonProtypeStandardAppend,
                ui.radioButtonProtypeStandardOverwrite,
                ui.lineEditProtypeStandardCreateNewName,
                kSelectAutocorrect,
                kNameAutocorrect,
                QT_TRANSLATE_NOOP("CImportExportPresetsDialog",
                                  "Something went wrong during the import of the Standard wordlist."),
                m_protypeReader,
                [this](CShortforms* out) { return m_protypeReader.Import(out, ProtypeUser(), kStandardList); }};
    }
    if (step == EListStep::ProtypeSituation) {
        return {m_ownPresets.m_shortform,
                ui.listWidgetProtypeShortformLists,
                ui.radioButtonProtypeShortformAppend,
                ui.radioButtonProtypeShortformOverwrite,
                ui.lineEditProtypeShortformCreateNewName,
                QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Please select a destination shortform list."),
                QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Please specify a name for the new shortform list."),
                kReadWordlist,
                m_protypeReader,
                [this](CShortforms* out) {
                    const QListWidgetItem* source = m_ui->listWidgetProtypeWordlists->currentItem();
                    // The row is read when read is called, not when the step is built, so it
                    // follows the selection; with no row the read fails.
                    return source && m_protypeReader.Import(out, ProtypeUser(), source->text());
                }};
    }
    // The file readers get empty user and list names: they read the file that OpenFile gave them
    // through SetFileName.
    if (step == EListStep::Speedtext) {
        return {m_ownPresets.m_autocorrect,
                ui.listWidgetSpeedtextAutocorrectLists,
                ui.radioButtonSpeedtextAppend,
                ui.radioButtonSpeedtextOverwrite,
                ui.lineEditSpeedtextCreateNewName,
                kSelectAutocorrect,
                kNameAutocorrect,
                kReadWordlist,
                m_speedtextReader,
                [this](CShortforms* out) { return m_speedtextReader.Import(out, QString(), QString()); }};
    }
    // Note-Ed.
    return {m_ownPresets.m_autocorrect,
            ui.listWidgetNoteedAutocorrectLists,
            ui.radioButtonNoteedAppend,
            ui.radioButtonNoteedOverwrite,
            ui.lineEditNoteedCreateNewName,
            kSelectAutocorrect,
            kNameAutocorrect,
            kReadWordlist,
            m_noteedReader,
            [this](CShortforms* out) { return m_noteedReader.Import(out, QString(), QString()); }};
}

// Only the two file steps have a page; any other step gets the Noteed page.
CImportExportPresetsDialog::SFilePage CImportExportPresetsDialog::FilePage(EListStep step)
{
    Ui_CImportExportPresetsDialog& ui = *m_ui;
    if (step == EListStep::Speedtext) {
        return {kPageSpeedtext,
                ui.stackedWidgetImportSpeedtext,
                ui.lineEditFilenameSpeedtext,
                ui.listWidgetSpeedtextAutocorrectLists,
                ui.lineEditSpeedtextCreateNewName,
                ui.labelSpeedtextListViewerListname,
                ui.tableWidgetShortformViewerSpeedtext,
                QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Select your Speedtext .abb file"),
                QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Speedtext abbreviation file(*.abb);;All files (*.* *)"),
                [this](const QString& path) { return m_speedtextReader.SetFileName(path); }};
    }
    // Note-Ed.
    return {kPageNoteed,
            ui.stackedWidgetImportNoteed,
            ui.lineEditFilenameNoteed,
            ui.listWidgetNoteedAutocorrectLists,
            ui.lineEditNoteedCreateNewName,
            ui.labelNoteedListViewerListname,
            ui.tableWidgetShortformViewerNoteed,
            QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Select your Note-Ed .abb file"),
            QT_TRANSLATE_NOOP("CImportExportPresetsDialog", "Note-Ed abbreviation file(*.abb);;All files (*.* *)"),
            [this](const QString& path) { return m_noteedReader.SetFileName(path); }};
}

// The order is: destination, name, read, entry count, damaged entries, replace question, merge,
// size check. Every refusal before the merge returns with the own store unchanged, and a refusal
// after it restores the store.
bool CImportExportPresetsDialog::ImportList(EListStep which)
{
    const SListStep step = ListStep(which);
    // With neither radio checked the list goes into a new list.
    ListMerge::Destination destination = ListMerge::Destination::NewList;
    if (step.append->isChecked())
        destination = ListMerge::Destination::Append;
    else if (step.overwrite->isChecked())
        destination = ListMerge::Destination::Overwrite;

    QString name;
    if (destination == ListMerge::Destination::NewList) {
        // NameFromInput may leave nothing of the input, and an empty name is refused.
        name = CEnterNameDialog::NameFromInput(step.newName->text());
        const QString invalidName = tr("Invalid name");
        if (name.isEmpty()) {
            ShowCritical(invalidName, tr(step.nameText));
            return false;
        }
        // The proposed name is the source's own, which a second import of the
        // same list finds taken: a new list never replaces an existing one.
        if (CAutoCorrectWidget::RefuseExistingListName(m_prompt, this, invalidName, step.section, name))
            return false;
    } else {
        // An append or overwrite needs a selected existing list, which ShowListNames never selects
        // by itself.
        const QListWidgetItem* row = step.existingLists->currentItem();
        if (!row) {
            ShowCritical(tr(kImportFailed), tr(step.selectText));
            return false;
        }
        name = row->text();
    }

    // Read before anything changes, so that a failed read leaves the own store as it was.
    CShortforms imported;
    if (!step.read(&imported)) {
        ShowCritical(tr(kImportFailed), ReadFailure(tr(step.readText), step.reader));
        return false;
    }
    // The count is checked before the damaged-entries box, so the user is never asked about a list
    // that could never be saved.
    if (RefuseEntriesBeyondFileLimits(imported.size()))
        return false;
    if (!AcceptDamagedEntries(step.reader, EDamagedEntries::AskToImport))
        return false;
    // An overwrite or a new list replaces a list as a whole, by the user's
    // choice; an append must not replace its entries unasked.
    ListMerge::EqualAbbreviations equal = ListMerge::EqualAbbreviations::TakeImported;
    if (destination == ListMerge::Destination::Append) {
        const QList<ListMerge::SReplacedEntry> replaced = ListMerge::ReplacedEntries(step.section, name, imported);
        // withOtherEntries holds when some imported entries replace nothing: for example, 10
        // imported with 3 replaced leaves 7 others, and the question says they go in either way.
        switch (AskReplaceEntries(name, replaced, imported.size() > replaced.size())) {
        case EReplaceAnswer::Cancel:
            return false;
        case EReplaceAnswer::KeepList:
            equal = ListMerge::EqualAbbreviations::KeepList;
            break;
        case EReplaceAnswer::Replace:
            break;
        }
    }
    // The own store as it was, should the list make the settings too large to be saved.
    CPresets before;
    // The snapshot is taken after every question, just before the own store changes.
    before.CopyFrom(m_ownPresets);
    if (!ListMerge::MergeIntoList(step.section, destination, name, imported, equal)) {
        // Only a list that vanished from the section gets here.
        ShowCritical(tr(kImportFailed), tr(step.selectText));
        return false;
    }
    // The own store's root map after the merge is checked, so the check covers every list held
    // there, not just this one.
    if (!RefuseBeyondFileLimits(m_ownPresets.GetRootMap()))
        return true;
    m_ownPresets.CopyFrom(before);
    QString selected;
    step.section.SelectPreset(selected);
    return false;
}

void CImportExportPresetsDialog::FinishListImport()
{
    // The own store began as a copy of the main store when the task started, so the main store
    // gets its former content plus this task's lists.
    m_mainPresets->CopyFrom(m_ownPresets);
    accept();
}

void CImportExportPresetsDialog::ShowCritical(const QString& title, const QString& text)
{
    m_prompt->Message(this, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QString CImportExportPresetsDialog::ProtypeUser() const
{
    // Read at each use, so the lists and entries always belong to the user shown in the combo box.
    return m_ui->comboBoxProtypeUser->currentText();
}

void CImportExportPresetsDialog::on_pushButtonImportProtype_clicked()
{
    const QStringList users = m_protypeReader.GetUsers();
    // With no users the wizard stays on the start page, and the own store is not reset.
    if (users.isEmpty()) {
        m_prompt->ShowInformation(this, tr("Problem"), tr("No users found!"));
        return;
    }
    // The own store is reset to the main store each time this task starts.
    m_ownPresets.CopyFrom(*m_mainPresets);
    m_ui->comboBoxProtypeUser->clear();
    m_ui->comboBoxProtypeUser->addItems(users);
    m_ui->comboBoxProtypeUser->setCurrentIndex(0);
    m_ui->stackedWidgetImportProtype->setCurrentIndex(kProtypeUser);
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(kPageProtype);
}

void CImportExportPresetsDialog::on_pushButtonProtypeUserNext_clicked()
{
    ShowListNames(m_ui->listWidgetProtypeAutocorrectLists, m_ownPresets.m_autocorrect);
    m_ui->stackedWidgetImportProtype->setCurrentIndex(kProtypeStandard);
}

void CImportExportPresetsDialog::on_pushButtonProtypeStandardView_clicked()
{
    ShowProtypeListViewer(kStandardList, tr("Standard wordlist content:"));
}

void CImportExportPresetsDialog::on_pushButtonProtypeAutocorrectNext_clicked()
{
    // Moves on only after a successful import; after a refusal the page stays, so the user can
    // choose again.
    if (ImportList(EListStep::ProtypeStandard))
        ShowProtypeSituationLists();
}

void CImportExportPresetsDialog::on_pushButtonProtypeSkipAutocorrectNext_clicked()
{
    // Moves on without importing the standard list.
    ShowProtypeSituationLists();
}

void CImportExportPresetsDialog::ShowProtypeSituationLists()
{
    m_ui->stackedWidgetImportProtype->setCurrentIndex(kProtypeSituation);
    const QStringList lists = m_protypeReader.GetLists(ProtypeUser());
    m_ui->listWidgetProtypeWordlists->clear();
    // With no situation lists Next is disabled and only Done is left; otherwise the first list's
    // name is proposed for a new list.
    if (lists.isEmpty()) {
        m_ui->pushButtonProtypeShortformNext->setEnabled(false);
        m_prompt->ShowInformation(this, tr("No wordlist(s) found"),
                                  tr("No additional wordlist(s) were found. This is not an error.\n\nClick Done to "
                                     "finish the import process."));
    } else {
        m_ui->listWidgetProtypeWordlists->addItems(lists);
        m_ui->lineEditProtypeShortformCreateNewName->setText(lists.first());
    }
    // Refilled so that lists made by the standard step can't be confused with shortform lists.
    ShowListNames(m_ui->listWidgetProtypeShortformLists, m_ownPresets.m_shortform);
}

void CImportExportPresetsDialog::on_pushButtonProtypeShortformView_clicked()
{
    const QListWidgetItem* source = m_ui->listWidgetProtypeWordlists->currentItem();
    if (source)
        ShowProtypeListViewer(source->text(), tr("%1 wordlist content:").arg(source->text()));
}

void CImportExportPresetsDialog::ShowProtypeListViewer(const QString& list, const QString& heading)
{
    CShortforms entries;
    // A failed read shows its reason and leaves the current page showing.
    if (!m_protypeReader.Import(&entries, ProtypeUser(), list)) {
        ShowCritical(tr(kImportFailed), ReadFailure(tr(kReadWordlist), m_protypeReader));
        return;
    }
    ShowEntries(m_ui->labelProtypeListViewerListname, heading, m_ui->tableWidgetShortformViewer, &entries);
    // The page is recorded before the switch, so Back returns to the standard or the situation
    // page, whichever opened the viewer.
    m_protypeReturnPage = m_ui->stackedWidgetImportProtype->currentIndex();
    m_ui->stackedWidgetImportProtype->setCurrentIndex(kProtypeViewer);
    // Shown after the page turn so the table is visible behind the box; its answer is not needed.
    AcceptDamagedEntries(m_protypeReader, EDamagedEntries::Tell);
}

void CImportExportPresetsDialog::on_pushButtonProtypeShortformNext_clicked()
{
    QListWidget* sources = m_ui->listWidgetProtypeWordlists;
    // Checked here so that a missing choice gets its own message rather than the generic read
    // failure.
    if (!sources->currentItem()) {
        ShowCritical(tr(kImportFailed), tr("Please select a \"situation\" wordlist."));
        return;
    }
    if (!ImportList(EListStep::ProtypeSituation))
        return;
    // A list just created is a destination for the next one.
    ShowListNames(m_ui->listWidgetProtypeShortformLists, m_ownPresets.m_shortform);
    // For example, with 3 lists, importing row 0 selects row 1; after row 2, next is 3, which
    // equals the count.
    const int next = sources->currentRow() + 1;
    if (next < sources->count()) {
        // The form's connection makes its name the new list's name.
        sources->setCurrentRow(next);
        return;
    }
    // Clearing the selection makes a further Next ask for a list instead of importing the last one
    // again.
    sources->setCurrentRow(-1);
    m_prompt->ShowInformation(this, tr("Are you done?"),
                              tr("The last wordlist is imported. Did you import all lists you desired? Click Done "
                                 "when you are ready."));
}

void CImportExportPresetsDialog::on_pushButtonProtypeListViewerBack_clicked()
{
    m_ui->stackedWidgetImportProtype->setCurrentIndex(m_protypeReturnPage);
}

void CImportExportPresetsDialog::on_pushButtonProtypeDone_clicked()
{
    // Done commits whatever the earlier steps put into the own store; with no import the main
    // store gets back an identical copy.
    FinishListImport();
}

void CImportExportPresetsDialog::StartFileImport(EListStep step)
{
    const SFilePage page = FilePage(step);
    // The own store is reset from the main store each time a file task starts.
    m_ownPresets.CopyFrom(*m_mainPresets);
    page.pages->setCurrentIndex(kFileBrowse);
    m_ui->stackedWidgetIntroExportImport->setCurrentIndex(page.mainPage);
}

void CImportExportPresetsDialog::BrowseFile(EListStep step)
{
    const SFilePage page = FilePage(step);
    const QString path = m_prompt->OpenFileName(this, tr(page.caption), page.fileName->text(), tr(page.filter));
    if (!path.isEmpty())
        page.fileName->setText(path);
}

void CImportExportPresetsDialog::OpenFile(EListStep step)
{
    const SFilePage page = FilePage(step);
    const QString path = page.fileName->text();
    // The reader refused the path, so the wizard stays on the browse page.
    if (!page.setFileName(path)) {
        ShowCritical(tr(kImportFailed), tr("The specified file is not found."));
        return;
    }
    // baseName stops at the first dot: "my.list.abb" proposes "my" as the new list's name.
    page.newName->setText(QFileInfo(path).baseName());
    ShowListNames(page.existingLists, m_ownPresets.m_autocorrect);
    page.pages->setCurrentIndex(kFileSelect);
}

void CImportExportPresetsDialog::ViewFile(EListStep step)
{
    const SFilePage page = FilePage(step);
    const SListStep list = ListStep(step);
    CShortforms entries;
    // The viewer reads through the same read closure as the import, so it shows what the import
    // would take.
    if (!list.read(&entries)) {
        ShowCritical(tr(kImportFailed), ReadFailure(tr(list.readText), list.reader));
        return;
    }
    ShowEntries(page.heading, tr("Wordlist content:"), page.table, &entries);
    page.pages->setCurrentIndex(kFileInspect);
    // Only tells about left-out or repeated entries, since the viewer takes nothing over.
    AcceptDamagedEntries(list.reader, EDamagedEntries::Tell);
}

void CImportExportPresetsDialog::FileViewerBack(EListStep step)
{
    FilePage(step).pages->setCurrentIndex(kFileSelect);
}

void CImportExportPresetsDialog::on_pushButtonImportSpeedtext_clicked()
{
    StartFileImport(EListStep::Speedtext);
}

void CImportExportPresetsDialog::on_pushButtonBrowseSpeedtext_clicked()
{
    BrowseFile(EListStep::Speedtext);
}

void CImportExportPresetsDialog::on_pushButtonSpeedtextNext_clicked()
{
    OpenFile(EListStep::Speedtext);
}

void CImportExportPresetsDialog::on_pushButtonSpeedtextView_clicked()
{
    ViewFile(EListStep::Speedtext);
}

void CImportExportPresetsDialog::on_pushButtonSpeedtextListViewerBack_clicked()
{
    FileViewerBack(EListStep::Speedtext);
}

void CImportExportPresetsDialog::on_pushButtonSpeedtextImportDone_clicked()
{
    // The wizard commits and closes only after a successful import; after a refusal it stays on
    // the page.
    if (ImportList(EListStep::Speedtext))
        FinishListImport();
}

void CImportExportPresetsDialog::on_pushButtonImportNoteed_clicked()
{
    StartFileImport(EListStep::Noteed);
}

void CImportExportPresetsDialog::on_pushButtonBrowseNoteed_clicked()
{
    BrowseFile(EListStep::Noteed);
}

void CImportExportPresetsDialog::on_pushButtonNoteedNext_clicked()
{
    OpenFile(EListStep::Noteed);
}

void CImportExportPresetsDialog::on_pushButtonNoteedView_clicked()
{
    ViewFile(EListStep::Noteed);
}

void CImportExportPresetsDialog::on_pushButtonNoteedListViewerBack_clicked()
{
    FileViewerBack(EListStep::Noteed);
}

void CImportExportPresetsDialog::on_pushButtonNoteedImportDone_clicked()
{
    if (ImportList(EListStep::Noteed))
        FinishListImport();
}
