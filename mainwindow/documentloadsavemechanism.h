#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class CUserPrompt;
class QWidget;

// Everything about the text as a file, except its format: which file the text
// belongs to, whether it changed since it was loaded, saved or cleared, the
// window title that shows both, the questions before the text is replaced or
// the window closes, the open and save dialogs with their start folders and
// suggested names, and the recent-file list (newest first, no duplicates, at
// most 10). The text itself and how it is read and written belong to a
// derived class. Not a QObject: it emits nothing; the owner calls it.
// While a save runs, the window answers events; New, Open, Save, Save as
// and the save question are then refused with a box, so that nothing
// changes the file and flag that the save's end sets.
class CDocumentLoadSaveMechanism
{
public:
    CDocumentLoadSaveMechanism();
    virtual ~CDocumentLoadSaveMechanism();

    // Parent of every dialog and box; when setParentTitle, it also receives
    // the window title. Its current title becomes the base title.
    void SetParent(QWidget* parent, bool setParentTitle);
    // Questions and file dialogs go through prompt (not owned); nullptr
    // restores the toolkit's real dialogs.
    void SetPrompt(CUserPrompt* prompt);

    void UpdateTitle(bool force);
    // The text changed: modified, with the title's star.
    void SetModified();
    // Drops the modified flag without rebuilding the title.
    void ClearModified() { m_modified = false; }
    bool IsModified() const { return m_modified; }

    // True when the text may be cleared (file and modified flag are dropped).
    bool NewDocument(bool askSave);
    // True when a file was loaded into the text.
    bool Open(bool askSave, const QString& suggestion);
    // Writes the current file; asks for a name when the text has none or
    // its file may not be written over.
    bool Save(const QString& suggestion);
    bool SaveAs(const QString& suggestion, bool appendNumber);
    // 0: nothing to save, or saved; 1: declined; -1: cancelled or failed.
    int MaybeSave(const QString& suggestion);
    // Loads a chosen file as new, changed text without a file.
    bool OpenAsUntitled(const QString& folder, const QString& filter, const QString& caption, bool askSave,
                        const QString& suggestion);

    // The text belongs to path from now on, and Save may write over it.
    void SetCurrentFile(const QString& path);
    void SetCurrentFileSaved(const QString& path);
    QString GetCurrentFile() const { return m_currentFile; }
    QString GetTitle() const { return m_title; }

    void SetRecentFiles(const QStringList& files) { m_recentFiles = files; }
    QStringList GetRecentFiles() const { return m_recentFiles; }

    // The save dialog's suggested name: the current file's name with the
    // number that ends its base raised by one at the same width, or "_1".
    QString NextNumberedName(const QString& suggestion, bool increment, bool appendNumber) const;
    // The current file's folder when it exists, else fallback.
    QString DefaultFolder(const QString& fallback) const;

    // A file name made from a text: trimmed, characters that file systems or
    // shells treat specially become "_", white-space runs one blank.
    static QString SanitizeFileName(const QString& text, const QString& extension, bool prefixSeparator);

    // True while a save runs.
    bool IsSaving() const { return !m_savingTo.isEmpty(); }
    // While a save runs: a box says that it must end first, and true.
    bool RefuseWhileSaving() const;

    virtual bool IsEmpty() const;
    virtual bool LoadFile(const QString& path, bool makeCurrent) = 0;
    virtual bool SaveFile(const QString& path, const QString& selectedFilter) = 0;

protected:
    // Marks a save of path as running for its own lifetime.
    class CSavingGuard
    {
    public:
        CSavingGuard(CDocumentLoadSaveMechanism* document, const QString& path);
        ~CSavingGuard();
        CSavingGuard(const CSavingGuard&) = delete;
        CSavingGuard& operator=(const CSavingGuard&) = delete;

    private:
        CDocumentLoadSaveMechanism* m_document;
    };

    // The number of SetModified calls so far: a save clears the modified
    // flag only when the text did not change after the save took it.
    quint64 ChangeCount() const { return m_changeCount; }

    // Save asks for a new name instead of writing over the current file,
    // until the text belongs to another file: the file's text could not be
    // read exactly, and writing it back would destroy what was not read.
    void KeepCurrentFileUnwritten() { m_currentFileWritable = false; }

    CUserPrompt* Prompt() const;
    QWidget* Parent() const { return m_parent; }

    QMessageBox::StandardButton ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) const;
    // A warning box with Yes and No, default No; true for Yes.
    bool AskYesNo(const QString& title, const QString& text) const;
    // A warning box with Ok alone.
    void ShowWarning(const QString& title, const QString& text) const;
    void ShowReadError(const QString& path, const QString& reason) const;
    void ShowWriteError(const QString& path, const QString& reason) const;

private:
    // The text no longer belongs to a file; the title is rebuilt.
    void ForgetFile(bool modified);
    // The user's documents folder, or the home folder when it does not exist.
    static QString DocumentsFolder();
    // Whether replacing the text needs the save question first: changed,
    // not blank, and the caller asks (not in the no-save mode).
    bool MustAsk(bool askSave) const;
    // The save question before an open, when it is due; false when the user
    // cancelled it or the save failed.
    bool MaySaveBeforeOpen(bool askSave, const QString& suggestion);

    const QString m_newTitle;
    const QString m_newText;
    const QString m_saveQuestionTitle;
    const QString m_saveQuestionText;
    const QString m_openCaption;
    const QString m_openFilter;
    const QString m_saveCaption;
    const QString m_saveFilter;
    const QString m_readErrorTitle;
    const QString m_readErrorText;
    const QString m_writeErrorTitle;
    const QString m_writeErrorText;

    QString m_currentFile;
    bool m_currentFileWritable = true;
    bool m_modified = false;
    quint64 m_changeCount = 0;
    // The file a running save writes; empty when none runs.
    QString m_savingTo;
    QWidget* m_parent = nullptr;
    QString m_baseTitle;
    bool m_setParentTitle = false;
    int m_lastShownState = -1;
    QString m_title;
    int m_maxRecentFiles = 10;
    QStringList m_recentFiles;
    CUserPrompt* m_prompt = nullptr;
};
