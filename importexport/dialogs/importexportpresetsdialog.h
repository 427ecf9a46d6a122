#pragma once

#include "importexport/importshortformmsword.h"
#include "importexport/importshortformnoteed.h"
#include "importexport/importshortformprotype.h"
#include "importexport/importshortformspeedtext.h"
#include "importexport/listmerge.h"
#include "importexport/wordlisttransfer.h"
#include "presets/presets.h"
#include "presets/shortforms.h"

#include <QDialog>

class CUserPrompt;
class QListWidgetItem;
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

    // Microsoft Word lists (importexportpresetsdialog_word.cpp).
    void on_pushButtonImportMsWord_clicked();
    void on_listWidgetImportMsWordFileList_itemSelectionChanged();
    void on_listWidgetImportMsWordFileList_itemChanged(QListWidgetItem* item);
    void on_lineEditImportMsWordFilepath_textChanged(const QString& text);
    void on_pushButtonImportMsWordBrowse_clicked();
    void on_pushButtonImportMsWordNext_clicked();
    void on_pushButtonImportMsWordAddShortform_clicked();
    void on_pushButtonImportMsWordAddAutocorrection_clicked();
    void on_pushButtonImportMsWordAddSpeaker_clicked();
    void on_pushButtonImportMsWordNewShortform_clicked();
    void on_pushButtonImportMsWordNewAutocorrection_clicked();
    void on_pushButtonImportMsWordNewSpeaker_clicked();
    void on_pushButtonMsWordImportDone_clicked();

    // ProType, Speedtext and Note-Ed lists (importexportpresetsdialog_lists.cpp).
    void on_pushButtonImportProtype_clicked();
    void on_pushButtonProtypeUserNext_clicked();
    void on_pushButtonProtypeStandardView_clicked();
    void on_pushButtonProtypeAutocorrectNext_clicked();
    void on_pushButtonProtypeSkipAutocorrectNext_clicked();
    void on_pushButtonProtypeShortformView_clicked();
    void on_pushButtonProtypeShortformNext_clicked();
    void on_pushButtonProtypeListViewerBack_clicked();
    void on_pushButtonProtypeDone_clicked();
    void on_pushButtonImportSpeedtext_clicked();
    void on_pushButtonBrowseSpeedtext_clicked();
    void on_pushButtonSpeedtextNext_clicked();
    void on_pushButtonSpeedtextView_clicked();
    void on_pushButtonSpeedtextListViewerBack_clicked();
    void on_pushButtonSpeedtextImportDone_clicked();
    void on_pushButtonImportNoteed_clicked();
    void on_pushButtonBrowseNoteed_clicked();
    void on_pushButtonNoteedNext_clicked();
    void on_pushButtonNoteedView_clicked();
    void on_pushButtonNoteedListViewerBack_clicked();
    void on_pushButtonNoteedImportDone_clicked();

private:
    // The four steps that import one list into a list of the own store.
    enum class EListStep { ProtypeStandard, ProtypeSituation, Speedtext, Noteed };
    struct SListStep;
    struct SFilePage;
    SListStep ListStep(EListStep step);
    // Speedtext or Note-Ed: the widgets and reader of that product's page.
    SFilePage FilePage(EListStep step);
    // The destination choice and merge of one step; false when the user was
    // told why nothing was imported.
    bool ImportList(EListStep step);
    void ShowProtypeSituationLists();
    void ShowProtypeListViewer(const QString& list, const QString& heading);
    QString ProtypeUser() const;
    void StartFileImport(EListStep step);
    void BrowseFile(EListStep step);
    void OpenFile(EListStep step);
    void ViewFile(EListStep step);
    void FileViewerBack(EListStep step);
    // Hands the own store's lists to the main store and closes accepted.
    void FinishListImport();
    // Refuses, with a box that says why, settings of this root map that the
    // main store could not save (beyond its file limits); true when refused.
    bool RefuseBeyondFileLimits(const QVariantMap& root);
    // The same for a list of that many entries read from a file, which no
    // store could save however it went in: refused before any work on it.
    bool RefuseEntriesBeyondFileLimits(qsizetype entries);
    void ShowBeyondFileLimits();
    void ShowCritical(const QString& title, const QString& text);
    // Scrolls the contents, where the screen is lower than the wizard, back
    // to the top of the page now shown.
    void ShowPageTop();

    // How the user learns of the entries that a reader left out (bytes that
    // are not valid text, no abbreviation) and of the abbreviations that the
    // list holds more than once: asked whether to import the list so, or
    // told (a viewer, which takes nothing over).
    enum class EDamagedEntries { AskToImport, Tell };
    // True when the reader's last Import left nothing out and found no
    // repeated abbreviation, or the user was told, or chose to import the
    // list as read.
    bool AcceptDamagedEntries(const CImportShortformBase& reader, EDamagedEntries how);

    // Asked once before an import gives abbreviations of the list listName
    // another text: replace them, keep the list's texts (the import's other
    // entries still go in, which the question says withOtherEntries), or
    // import nothing. Replace, unasked, when nothing would be replaced.
    enum class EReplaceAnswer { Replace, KeepList, Cancel };
    EReplaceAnswer AskReplaceEntries(const QString& listName, const QList<ListMerge::SReplacedEntry>& replaced,
                                     bool withOtherEntries);

    // Microsoft Word lists (importexportpresetsdialog_word.cpp).
    // The manual .acl field: red and "Next step" disabled unless it names an
    // existing file, which then becomes m_aclPath.
    void CheckAclFilePath();
    void UpdateMsWordNextForFoundList();
    // Fills the kind's combo box with the own store's lists of that kind; its
    // "Add to" button is usable only while there is a list to add to.
    void FillMsWordListChoice(WordListTransfer::ListKind kind, const QString& current);
    void AddAclEntryTo(WordListTransfer::ListKind kind);
    void NewMsWordList(WordListTransfer::ListKind kind);

    Ui_CImportExportPresetsDialog* m_ui;
    CPresets* m_mainPresets;
    CPresets m_ownPresets;
    CUserPrompt* m_prompt;
    QString m_aclPath;
    CImportShortformMsWord m_msWordReader;
    CShortforms m_aclEntries; // the .acl file being sorted into lists
    CImportShortformProtype m_protypeReader;
    // The ProType page that the list viewer's Back returns to.
    int m_protypeReturnPage = 0;
    CImportShortformSpeedtext m_speedtextReader;
    CImportShortformNoteed m_noteedReader;
};
