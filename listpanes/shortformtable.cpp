#include "listpanes/shortformtable.h"

#include "presets/shortformedit.h"
#include "widgets/userprompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <utility>

namespace {

// A question names at most this many characters of an abbreviation or a long
// form, so that a long one still leaves the box on the screen.
constexpr qsizetype kShownTextLength = 200;

QString PromptText()
{
    return QCoreApplication::translate("QObject", "New...");
}

bool IsEditable(const QTableWidget* table)
{
    return table->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// Rows that show entries: all but the prompt row of an editable table.
int EntryRowCount(const QTableWidget* table)
{
    const int rows = table->rowCount();
    return IsEditable(table) && rows > 0 ? rows - 1 : rows;
}

QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* table, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// The first entry row whose abbreviation is not below key: the row that shows
// key, or where it belongs. Entry rows are sorted like the list.
int EntryRowNotBelow(const QTableWidget* table, const QString& key)
{
    int low = 0;
    int high = EntryRowCount(table);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CellText(table, middle, kAbbreviationColumn) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

QString ShownInQuestion(const QString& text)
{
    return text.size() > kShownTextLength ? text.left(kShownTextLength) + QChar(0x2026) : text;
}

} // namespace

void FillShortformTable(CShortforms* list, QTableWidget* table, bool readOnly)
{
    if (!table)
        return;
    table->setRowCount(0);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("QObject", "Abbreviation"),
                                      QCoreApplication::translate("QObject", "Text")});
    const int entries = list ? int(list->size()) : 0;
    table->setRowCount(entries + (readOnly ? 0 : 1));
    if (list && entries > 0) {
        // Every setItem reports its cell to the view; for a long list one
        // report of the whole range at the end is far cheaper.
        QAbstractItemModel* model = table->model();
        {
            const QSignalBlocker quietModel(model);
            int row = 0;
            for (auto it = list->cbegin(); it != list->cend(); ++it, ++row) {
                table->setItem(row, kAbbreviationColumn, new QTableWidgetItem(it.key()));
                table->setItem(row, kTextColumn, new QTableWidgetItem(it.value()));
            }
        }
        emit model->dataChanged(model->index(0, kAbbreviationColumn), model->index(entries - 1, kTextColumn));
    }
    if (readOnly) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setItem(entries, kAbbreviationColumn, new QTableWidgetItem(PromptText()));
    table->setItem(entries, kTextColumn, new QTableWidgetItem(QString()));
}

bool IsShortformPromptRow(const QTableWidget* table, int row)
{
    return table && IsEditable(table) && row >= 0 && row == table->rowCount() - 1;
}

bool ShortformKeyOfRow(const CShortforms& list, const QTableWidget* table, int row, QString* key)
{
    if (!table)
        return false;
    const int entries = EntryRowCount(table);
    if (row < 0 || row >= entries || entries != list.size())
        return false;
    auto it = list.cbegin();
    if (row > 0) {
        it = list.constFind(CellText(table, row - 1, kAbbreviationColumn));
        if (it == list.cend())
            return false;
        ++it;
    }
    if (it == list.cend())
        return false;
    if (row + 1 < entries && !(it.key() < CellText(table, row + 1, kAbbreviationColumn)))
        return false;
    if (key)
        *key = it.key();
    return true;
}

bool ShortformCellEditOfRow(const QTableWidget* table, const QString& rememberedKey, int row, int column,
                            ShortformCellEdit* edit)
{
    if (!table || !edit || !table->item(row, kAbbreviationColumn) || !table->item(row, kTextColumn))
        return false;
    edit->oldKey = rememberedKey;
    edit->key = table->item(row, kAbbreviationColumn)->text();
    edit->text = table->item(row, kTextColumn)->text();
    edit->column = column == kAbbreviationColumn ? kAbbreviationColumn : kTextColumn;
    edit->promptRow = IsShortformPromptRow(table, row);
    return true;
}

void UpdateShortformRows(const CShortforms& list, QTableWidget* table, const QStringList& keys)
{
    if (!table)
        return;
    for (const QString& key : keys) {
        const int entries = EntryRowCount(table);
        const int low = EntryRowNotBelow(table, key);
        const bool shown = low < entries && CellText(table, low, kAbbreviationColumn) == key;
        const auto it = list.constFind(key);
        if (it == list.cend()) {
            if (shown)
                table->removeRow(low);
        } else if (shown) {
            if (CellText(table, low, kTextColumn) != it.value())
                SetCellText(table, low, kTextColumn, it.value());
        } else {
            table->insertRow(low);
            table->setItem(low, kAbbreviationColumn, new QTableWidgetItem(key));
            table->setItem(low, kTextColumn, new QTableWidgetItem(it.value()));
        }
    }
}

CShortformTable::CShortformTable(QWidget* parent)
    : QTableWidget(parent)
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(tr("Remove"), this);
    connect(remove, &QAction::triggered, this, &CShortformTable::slot_ContextActionRemove);
    addAction(remove);
    connect(this, &QTableWidget::cellChanged, this, &CShortformTable::on_cellChanged);
}

void CShortformTable::SetShortforms(CShortforms* list)
{
    m_list = list;
    m_pendingKeys.clear();
    m_staleRow = QPersistentModelIndex();
    m_resetPrompt = false;
    m_refillPending = false;
    m_longFormToEdit.clear();
    m_pendingReplace.reset();
    const QSignalBlocker blocker(this);
    FillShortformTable(m_list, this, false);
}

void CShortformTable::SetPrompt(CUserPrompt* prompt)
{
    m_prompt = prompt;
}

CUserPrompt* CShortformTable::Prompt() const
{
    return m_prompt ? m_prompt : CUserPrompt::Default();
}

bool CShortformTable::AskReplaceEntry(CUserPrompt* prompt, QWidget* parent, const QString& title,
                                      const QString& key, const QString& oldText,
                                      const std::optional<QString>& newText)
{
    const QString text =
        newText ? tr("The abbreviation '%1' exists already, with the text '%2'.\n\nReplace that text with '%3'?")
                      .arg(ShownInQuestion(key), ShownInQuestion(oldText), ShownInQuestion(*newText))
                : tr("The abbreviation '%1' exists already, with the text '%2'.\n\nReplace that text?")
                      .arg(ShownInQuestion(key), ShownInQuestion(oldText));
    return prompt->AskYesNo(parent, title, text);
}

void CShortformTable::ShowChangedEntries(const QStringList& keys)
{
    ScheduleRedraw(keys, -1, false);
}

void CShortformTable::AddSiblingList(const QString& name, CShortforms* list)
{
    m_siblings.insert(name, list);
    const QList<QAction*> all = actions();
    for (qsizetype i = all.size() - 1; i >= 1; --i) {
        removeAction(all.at(i));
        delete all.at(i);
    }
    for (auto it = m_siblings.cbegin(); it != m_siblings.cend(); ++it) {
        auto* move = new QAction(it.key(), this);
        move->setObjectName(it.key());
        connect(move, &QAction::triggered, this, &CShortformTable::slot_ContextActionMoveToList);
        addAction(move);
    }
}

void CShortformTable::on_cellChanged(int row, int column)
{
    if (!m_list)
        return;
    m_longFormToEdit.clear();
    if (item(row, kAbbreviationColumn)) {
        const bool prompt = IsShortformPromptRow(this, row);
        QString oldKey;
        ShortformCellEdit edit;
        if (!prompt && !ShortformKeyOfRow(*m_list, this, row, &oldKey)) {
            // The rows no longer tell which entry was edited (the list was
            // changed behind the table's back): show the list as it is rather
            // than guess and touch the wrong entry. An open cell editor must
            // close before its row may go.
            ScheduleRedraw({}, -1, false, true);
        } else if (ShortformCellEditOfRow(this, oldKey, row, column, &edit)) {
            const QString replaced = ShortformEditReplaces(*m_list, edit);
            if (!replaced.isEmpty() && LeaveOutReplacingEdit(edit, replaced, row))
                return;
            if (!replaced.isEmpty()) {
                m_pendingReplace =
                    SPendingReplace{edit, replaced, QPersistentModelIndex(model()->index(row, kAbbreviationColumn))};
                if (state() != QAbstractItemView::EditingState)
                    AskPendingReplace(false);
                return;
            }
            const QStringList touched = ApplyShortformEdit(m_list, edit);
            if (column == kAbbreviationColumn) {
                // Should Tab end this edit, it leads to the long form of the
                // entry this abbreviation names now.
                const QString key = AbbreviationFromInput(edit.key);
                if (m_list->contains(key))
                    m_longFormToEdit = key;
            }
            if (prompt)
                // Whatever was typed into it, the prompt row reads "New..." and
                // an empty long form again, as after a full fill.
                ScheduleRedraw(touched, -1, true);
            else if (column != kAbbreviationColumn)
                ScheduleRedraw(touched, -1, false);
            else
                // The edited row shows neither the old entry nor, in its
                // place, the new one: it goes, and both are redrawn.
                ScheduleRedraw(touched, row, false);
        }
    }
    emit sig_ShortformChanged();
}

bool CShortformTable::LeaveOutReplacingEdit(const ShortformCellEdit& edit, const QString& replacedKey, int row)
{
    if (!m_takingWithoutQuestion && !m_sessionEnded)
        return false;
    if (edit.promptRow) {
        qWarning("At the end of the session, the new abbreviation '%s' was left out: the entry of that "
                 "abbreviation stays",
                 qUtf8Printable(replacedKey));
        ScheduleRedraw({}, -1, true);
    } else {
        qWarning("At the end of the session, renaming the abbreviation '%s' to '%s' was left out: it would have "
                 "replaced that entry",
                 qUtf8Printable(edit.oldKey), qUtf8Printable(replacedKey));
        ScheduleRedraw({edit.oldKey}, row, false);
    }
    return true;
}

void CShortformTable::TakeOpenEdit(bool forGood)
{
    m_sessionEnded = m_sessionEnded || forGood;
    const QScopedValueRollback<bool> noQuestion(m_takingWithoutQuestion, true);
    const int row = currentRow();
    for (int column : {kAbbreviationColumn, kTextColumn}) {
        if (QWidget* editor = indexWidget(model()->index(row, column)))
            commitData(editor);
    }
    // An edit committed before, whose question waits for its editor to close.
    if (m_pendingReplace)
        AskPendingReplace(false);
}

void CShortformTable::AskPendingReplace(bool tabbed)
{
    const SPendingReplace pending = *m_pendingReplace;
    m_pendingReplace.reset();
    const ShortformCellEdit& edit = pending.edit;
    if (LeaveOutReplacingEdit(edit, pending.replacedKey, pending.row.isValid() ? pending.row.row() : -1))
        return;
    CShortforms* const list = m_list;
    // On the "New..." row the text that replaces the entry's own is typed afterwards.
    const bool replace =
        AskReplaceEntry(Prompt(), this, edit.promptRow ? tr("New abbreviation") : tr("Rename abbreviation"),
                        pending.replacedKey, list->value(pending.replacedKey),
                        edit.promptRow ? std::nullopt : std::optional<QString>(edit.text));
    // While the box was open the table may have been given another list,
    // which it then shows afresh.
    if (m_list != list)
        return;
    const int row = pending.row.isValid() ? pending.row.row() : -1;
    if (edit.promptRow) {
        // The list stays as it is either way; Yes leads to the long form of
        // the entry, for the text that replaces its own.
        ScheduleRedraw({}, -1, true);
        if (replace)
            EditLongForm(pending.replacedKey);
        return;
    }
    if (!replace) {
        // The row shows its entry again.
        ScheduleRedraw({edit.oldKey}, row, false);
        return;
    }
    ScheduleRedraw(ApplyShortformEdit(m_list, edit), row, false);
    if (tabbed)
        EditLongForm(pending.replacedKey);
    emit sig_ShortformChanged();
}

void CShortformTable::ScheduleRedraw(const QStringList& keys, int staleRow, bool resetPrompt, bool refill)
{
    m_pendingKeys += keys;
    m_refillPending = m_refillPending || refill;
    if (staleRow >= 0)
        m_staleRow = QPersistentModelIndex(model()->index(staleRow, kAbbreviationColumn));
    m_resetPrompt = m_resetPrompt || resetPrompt;
    if (state() != QAbstractItemView::EditingState)
        RedrawPendingRows();
}

void CShortformTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The next cell by position is no good after an abbreviation was typed:
    // on the prompt row it is the prompt's own long form, which makes no
    // entry, and the entry's row moves to its sorted place anyway.
    const QString key = std::exchange(m_longFormToEdit, QString());
    const bool toLongForm = hint == QAbstractItemDelegate::EditNextItem && !key.isEmpty();
    const bool asking = m_pendingReplace.has_value();
    QTableWidget::closeEditor(editor, toLongForm || asking ? QAbstractItemDelegate::NoHint : hint);
    if (asking) {
        AskPendingReplace(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    RedrawPendingRows();
    if (toLongForm)
        EditLongForm(key);
}

void CShortformTable::EditLongForm(const QString& key)
{
    const int row = EntryRowNotBelow(this, key);
    if (!m_list || row >= EntryRowCount(this) || CellText(this, row, kAbbreviationColumn) != key)
        return;
    const QModelIndex cell = model()->index(row, kTextColumn);
    setCurrentIndex(cell);
    if (state() != QAbstractItemView::EditingState)
        edit(cell);
}

void CShortformTable::RedrawPendingRows()
{
    if (!m_list || (m_pendingKeys.isEmpty() && !m_staleRow.isValid() && !m_resetPrompt && !m_refillPending))
        return;
    if (m_refillPending) {
        SetShortforms(m_list);
        return;
    }
    const QStringList keys = m_pendingKeys;
    const int staleRow = m_staleRow.isValid() ? m_staleRow.row() : -1;
    const bool resetPrompt = m_resetPrompt;
    m_pendingKeys.clear();
    m_staleRow = QPersistentModelIndex();
    m_resetPrompt = false;

    const QSignalBlocker blocker(this);
    // When rows come and go the current cell moves with them; it must not
    // open an editor on whatever row slides under it.
    const QSignalBlocker quietCurrent(selectionModel());
    if (resetPrompt && rowCount() > 0) {
        const int prompt = rowCount() - 1;
        SetCellText(this, prompt, kTextColumn, QString());
        SetCellText(this, prompt, kAbbreviationColumn, PromptText());
    }
    if (staleRow >= 0)
        removeRow(staleRow);
    UpdateShortformRows(*m_list, this, keys);
    if (EntryRowCount(this) != m_list->size())
        FillShortformTable(m_list, this, false);
    viewport()->update();
}

bool CShortformTable::CurrentEntryKey(QString* key) const
{
    const int row = currentRow();
    if (!m_list || row < 0 || IsShortformPromptRow(this, row) || !item(row, kAbbreviationColumn))
        return false;
    *key = item(row, kAbbreviationColumn)->text();
    return true;
}

void CShortformTable::CloseEditorOfCurrentRow()
{
    const int row = currentRow();
    for (int column : {kAbbreviationColumn, kTextColumn}) {
        if (QWidget* editor = indexWidget(model()->index(row, column)))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CShortformTable::slot_ContextActionRemove()
{
    QString key;
    if (!CurrentEntryKey(&key))
        return;
    CloseEditorOfCurrentRow();
    m_list->remove(key);
    ScheduleRedraw({key}, -1, false);
    emit sig_ShortformChanged();
}

void CShortformTable::slot_ContextActionMoveToList()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    QString key;
    if (!action || !CurrentEntryKey(&key))
        return;
    CShortforms* target = m_siblings.value(action->objectName());
    if (!target || target == m_list)
        return;
    CloseEditorOfCurrentRow();
    // The action's text names the target list: it titles the question.
    CShortforms* const list = m_list;
    if (MoveReplacesEntry(*list, key, *target)
        && (!AskReplaceEntry(Prompt(), this, action->text(), key, target->value(key), list->value(key))
            || m_list != list))
        return;
    MoveShortform(m_list, key, target);
    ScheduleRedraw({key}, -1, false);
    emit sig_SiblingShortformChanged(target);
}

void CShortformTable::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        if (event->modifiers() == Qt::NoModifier) {
            // Clearing the abbreviation runs the normal edit path, which removes the entry.
            const int row = currentRow();
            if (row >= 0 && !IsShortformPromptRow(this, row))
                if (QTableWidgetItem* cell = item(row, kAbbreviationColumn))
                    cell->setText(QString());
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Let focus move on instead of trapping it in the table.
        event->ignore();
        return;
    default:
        break;
    }
    // Every other key is swallowed: editing starts with the mouse only.
    event->accept();
}
