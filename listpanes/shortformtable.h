#pragma once

#include "presets/shortformedit.h"
#include "presets/shortforms.h"

#include <QMap>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTableWidget>

#include <optional>

class CUserPrompt;
class QKeyEvent;

// (Re)builds all rows of a table from a list: column 0 the abbreviation,
// column 1 the long form, in list order. An editable table (readOnly false)
// gets all edit triggers and the "New..." prompt as its last row; a read-only
// one gets no edit triggers and no prompt. Neither blocks nor emits the
// table's own signals: callers that listen to them block them around the call.
void FillShortformTable(CShortforms* list, QTableWidget* table, bool readOnly);

// True for the "New..." prompt row: the last row of an editable table. Judged
// by position only, so an entry that happens to read "New..." is never taken for it.
bool IsShortformPromptRow(const QTableWidget* table, int row);

// Finds the abbreviation of the entry that an entry row shows, also when the
// row's own column-0 cell has just been edited: the table mirrors the list, so
// the entry of row r is the list's successor of row r-1's abbreviation. False
// when the row is no entry row or the table does not mirror the list.
bool ShortformKeyOfRow(const CShortforms& list, const QTableWidget* table, int row, QString* key);

// The committed cell (row, column) of an editable table as an edit for
// ApplyShortformEdit; rememberedKey is the abbreviation the row showed before
// the edit. False for a row without both items.
bool ShortformCellEditOfRow(const QTableWidget* table, const QString& rememberedKey, int row, int column,
                            ShortformCellEdit* edit);

// Brings the rows of the given abbreviations in line with the list (row added
// at its sorted place, long form updated, or row removed) and leaves all other
// rows alone, so one edit does not rebuild a long list. The entry rows must be
// sorted and match the list apart from these abbreviations.
void UpdateShortformRows(const CShortforms& list, QTableWidget* table, const QStringList& keys);

// The table of a list pane: shows one list, edits it in place (change a long
// form or an abbreviation, type a new one into the "New..." row, Delete key or
// "Remove" to drop one; Tab from a typed abbreviation goes on to the long form
// of its entry) and moves entries to the other two lists through its
// context menu. Every change of its own list is announced with
// sig_ShortformChanged, a move with sig_SiblingShortformChanged(target list).
// An edit or a move that would replace an entry the user did not choose (a
// rename onto an existing abbreviation, "New..." given one, a move onto one)
// asks first; No leaves the lists as they were.
// Neither its list nor the sibling lists belong to it. Between calls the entry
// rows always mirror the list; the table redraws only the rows an edit touches.
class CShortformTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit CShortformTable(QWidget* parent = nullptr);

    // Binds the table to a list and shows it (editable), without any signal.
    void SetShortforms(CShortforms* list);
    // Questions go through prompt (not owned); nullptr restores the real boxes.
    void SetPrompt(CUserPrompt* prompt);

    // Redraws the rows of these abbreviations after the list was changed from
    // outside (an entry added in the pane), without rebuilding the other rows.
    void ShowChangedEntries(const QStringList& keys);

    // Registers or replaces a move target; the context menu reads "Remove"
    // followed by the targets' names in ascending order.
    void AddSiblingList(const QString& name, CShortforms* list);

    // For the end of a session, which asks nothing: the text of an open cell
    // editor goes into the list now when it replaces no entry; one that would
    // replace an entry is left out and logged. The editor stays open, since
    // the end may have no display left to close it with. With forGood (the
    // program ends), no later edit asks either: each is handled the same way.
    void TakeOpenEdit(bool forGood);

    // Asks whether the entry key, which holds oldText, may take newText in its
    // place, or another text still to be typed when there is no newText (a
    // warning box titled title, Yes and No, default No); true for Yes. Every
    // change that would replace an entry the user did not choose asks this first.
    static bool AskReplaceEntry(CUserPrompt* prompt, QWidget* parent, const QString& title, const QString& key,
                                const QString& oldText, const std::optional<QString>& newText);

signals:
    void sig_ShortformChanged();
    void sig_SiblingShortformChanged(CShortforms* list);

public slots:
    void on_cellChanged(int row, int column);
    void slot_ContextActionRemove();
    void slot_ContextActionMoveToList();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Redraws what the edit that this editor committed touched, once the
    // editor is gone: removing its row while it is open would pull it away
    // from under the view.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The abbreviation of the current entry row; false on the prompt row or without one.
    bool CurrentEntryKey(QString* key) const;
    // Closes, without taking its text, a cell editor open on the current row
    // (the right click that opens the context menu also opens one), so that
    // a row whose entry goes can go at once.
    void CloseEditorOfCurrentRow();
    // Notes the rows a change of the list touched (or, with refill, that all
    // rows must be filled anew) and redraws them now, or, while a cell editor
    // is open, as soon as it closes.
    void ScheduleRedraw(const QStringList& keys, int staleRow, bool resetPrompt, bool refill = false);
    void RedrawPendingRows();
    // Makes the long-form cell of key's entry current and opens its editor.
    void EditLongForm(const QString& key);
    // Asks about the edit that waits in m_pendingReplace and applies it (Yes)
    // or shows the list as it was (No); tabbed: the edit ended with Tab.
    void AskPendingReplace(bool tabbed);
    CUserPrompt* Prompt() const;
    // Whether an edit that would replace an entry is left out without a
    // question (the end of a session); then it logs that it is, and shows
    // the row as it was.
    bool LeaveOutReplacingEdit(const ShortformCellEdit& edit, const QString& replacedKey, int row);

    CShortforms* m_list = nullptr;
    QMap<QString, CShortforms*> m_siblings;
    // What the last change left to redraw: the abbreviations it touched, an
    // entry row that no longer shows its entry, whether the prompt row must
    // read "New..." again, and whether all rows must be filled anew.
    QStringList m_pendingKeys;
    QPersistentModelIndex m_staleRow;
    bool m_resetPrompt = false;
    bool m_refillPending = false;
    // The abbreviation just committed in column 0 whose long form Tab leads to.
    QString m_longFormToEdit;
    // A committed edit that would replace an entry the user did not choose,
    // waiting for its question until the cell editor has closed: a box over
    // the open editor would take its focus and have it commit once more.
    struct SPendingReplace
    {
        ShortformCellEdit edit;
        QString replacedKey;
        QPersistentModelIndex row;
    };
    std::optional<SPendingReplace> m_pendingReplace;
    CUserPrompt* m_prompt = nullptr;
    // Edits are taken without a question: while TakeOpenEdit commits, and
    // for good once the session has ended.
    bool m_takingWithoutQuestion = false;
    bool m_sessionEnded = false;
};
