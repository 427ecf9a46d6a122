/*
 * Shows one preset list in a table, with quick-insert fields for new entries and a menu that
 * duplicates and removes presets. Init binds the widget to an editor and a CPresetAutocorrect
 * section, and it must come first, since the add and preset handlers use m_section without
 * checking it. The section holds the shown list in m_list, and the table works on it by pointer.
 * Each preset switch stores the shown list back, selects the other preset and points the table at
 * m_list again through slot_ApplyPresetChange. Changes leave as sig_ShortformChanged, and a
 * sibling list's changes are passed on as sig_SiblingShortformChanged.
 */
#include "presets/autocorrectwidget.h"

#include "editor/autocorrectedit.h"
#include "presets/enternamedialog.h"
#include "presets/presetautocorrect.h"
#include "presets/shortformtable.h"
#include "ui_autocorrectwidget.h"

#include <QAction>
#include <QIcon>
#include <QMessageBox>

namespace {

// The one preset name that slot_PresetRemove refuses to remove.
const QString kDefaultPreset = QStringLiteral("<default>");
// Put on a key field while its text is already a key of the current list.
const QString kDuplicateStyle = QStringLiteral("QLineEdit{background:red;}");

// Runs a modal message box. Names and other outside text in it must never be
// taken for markup, so the text format is always given.
int ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                Qt::TextFormat format = Qt::PlainText)
{
    // Built by hand so that the text format and default button can be set before exec.
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(format);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

CAutoCorrectWidget::CAutoCorrectWidget(QWidget* parent)
    : QWidget(parent)
    , m_Ui(new Ui_CAutoCorrectWidget)
{
    m_Ui->setupUi(this);

    QAction* action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/book_add.png")),
                                             tr("&Create && duplicate"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetDuplicate);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/book_delete.png")), tr("&Remove"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetRemove);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/action_print.gif")), tr("&Print"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetPrint);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/icon_info.gif")), tr("&Help"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetHelp);
    m_Ui->toolButtonPresetMenu->setMenu(&m_presetMenu);

    // One insert-symbol action and one separator serve the context menus of both text fields; this
    // widget is their parent.
    m_insertSymbolAction = new QAction(tr("Insert &special symbol..."), this);
    m_separatorAction = new QAction(this);
    m_separatorAction->setSeparator(true);
    for (CLineEditExt* field : {m_Ui->lineEditNewShortformText, m_Ui->lineEditNewAutocorrectOut}) {
        field->AddContextAction(m_insertSymbolAction);
        field->AddContextAction(m_separatorAction);
    }
}

CAutoCorrectWidget::~CAutoCorrectWidget()
{
    delete m_Ui;
}

// The kind picks the quick-insert page and the label. The page that is not shown gets an Ignored
// size policy, so it does not set the size of the stack; any other kind hides both pages.
void CAutoCorrectWidget::Init(CAutoCorrectEdit* editor, CPresetAutocorrect* section, int kind)
{
    m_editor = editor;
    m_section = section;

    QStackedWidget* pages = m_Ui->stackedWidgetQuickInsertField;
    const QSizePolicy ignored(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pages->setVisible(true);
    switch (kind) {
    case kShortforms:
        pages->setCurrentWidget(m_Ui->pageHorizontal);
        m_Ui->pageVertical->setSizePolicy(ignored);
        break;
    case kAutoCorrections:
        pages->setCurrentWidget(m_Ui->pageVertical);
        m_Ui->pageHorizontal->setSizePolicy(ignored);
        m_Ui->labelPreset->setText(tr("Language:"));
        break;
    case kSpeakers:
        pages->setCurrentWidget(m_Ui->pageHorizontal);
        m_Ui->pageVertical->setSizePolicy(ignored);
        m_Ui->labelPreset->setText(tr("Meeting:"));
        break;
    default:
        pages->setVisible(false);
        m_Ui->labelPreset->setText(QStringLiteral("???"));
        break;
    }

    // name starts empty and goes to SelectPreset as a modifiable string, then chooses the combo
    // entry.
    QString name;
    m_section->SelectPreset(name);
    FillPresetCombo(name);
    // Set so that the first key typed into the abbreviation field proposes the editor's last word.
    m_added = true;

    // The table already shows its own edits, so they are passed on without
    // having the table rebuild the whole list.
    CShortformTable* table = m_Ui->tableWidgetShortform;
    // UniqueConnection lets Init run again without relaying each signal twice.
    connect(table, &CShortformTable::sig_ShortformChanged, this, &CAutoCorrectWidget::sig_ShortformChanged,
            Qt::UniqueConnection);
    connect(table, &CShortformTable::sig_SiblingShortformChanged, this,
            &CAutoCorrectWidget::slot_SiblingShortformChanged, Qt::UniqueConnection);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::SetTitle(const QString& title)
{
    m_title = title;
}

void CAutoCorrectWidget::AddSiblingList(const QString& name, CShortforms* list)
{
    m_Ui->tableWidgetShortform->AddSiblingList(name, list);
}

// Inserts at the cursor of the text field on the page shown: the autocorrect output on the
// vertical page, the shortform text otherwise.
void CAutoCorrectWidget::InsertCharacter(QChar c)
{
    QLineEdit* field = m_Ui->stackedWidgetQuickInsertField->currentWidget() == m_Ui->pageVertical
                           ? static_cast<QLineEdit*>(m_Ui->lineEditNewAutocorrectOut)
                           : static_cast<QLineEdit*>(m_Ui->lineEditNewShortformText);
    field->insert(QString(c));
}

void CAutoCorrectWidget::slot_ApplyPresetChange()
{
    // Runs after every preset change: the table is pointed at the section's list again, and
    // listeners hear of it.
    m_Ui->tableWidgetShortform->SetShortforms(&m_section->m_list);
    emit sig_ShortformChanged();
}

void CAutoCorrectWidget::slot_SiblingShortformChanged(CShortforms* list)
{
    emit sig_SiblingShortformChanged(list);
}

// Refills the combo from the section's preset names and picks name by an exact, case-sensitive
// match; with no match, findText gives -1 and no entry is current.
void CAutoCorrectWidget::FillPresetCombo(const QString& name)
{
    QComboBox* combo = m_Ui->comboBoxPreset;
    combo->clear();
    combo->addItems(m_section->GetPresetNames());
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CAutoCorrectWidget::on_comboBoxPreset_textActivated(const QString& name)
{
    // The list as shown goes back into its preset before another one is loaded.
    m_section->StorePreset();
    // A copy, since SelectPreset takes a modifiable string.
    QString chosen = name;
    m_section->SelectPreset(chosen);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::on_toolButtonPresetMenu_clicked()
{
    // The button opens its menu by itself.
}

// Compares the text as typed with the keys of the current list; before Init there is no section
// and nothing is marked.
void CAutoCorrectWidget::MarkDuplicate(QLineEdit* field)
{
    const bool duplicate = m_section && m_section->m_list.contains(field->text());
    field->setStyleSheet(duplicate ? kDuplicateStyle : QString());
}

void CAutoCorrectWidget::on_lineEditNewShortformAbbr_textChanged(const QString&)
{
    MarkDuplicate(m_Ui->lineEditNewShortformAbbr);
}

void CAutoCorrectWidget::on_lineEditNewAutocorrectIn_textChanged(const QString&)
{
    MarkDuplicate(m_Ui->lineEditNewAutocorrectIn);
}

// textEdited fires only for the user's typing, not for setText, so filling the fields in code
// proposes nothing.
void CAutoCorrectWidget::on_lineEditNewShortformAbbr_textEdited(const QString&)
{
    // After Init or an add, the first key typed proposes the word just typed in the editor.
    if (!m_added)
        return;
    // Cleared first, so only the first key after Init or an add proposes a word; later keys leave
    // the text field alone.
    m_added = false;
    if (m_editor)
        m_Ui->lineEditNewShortformText->setText(m_editor->GetLastWords(1, false).toLower());
}

// Inserts the trimmed key with the text field's text into the current list; an empty key adds
// nothing. In both cases focus goes back to the key field with its text selected, so the next key
// types over it.
void CAutoCorrectWidget::AddEntry(QLineEdit* keyField, QLineEdit* textField)
{
    const QString key = keyField->text().trimmed();
    if (!key.isEmpty()) {
        m_section->m_list.insert(key, textField->text());
        // Only the changed key is shown again, not the whole list.
        m_Ui->tableWidgetShortform->ShowChangedEntries({key});
        emit sig_ShortformChanged();
        m_added = true;
    }
    keyField->setFocus();
    keyField->selectAll();
}

void CAutoCorrectWidget::on_toolButtonAddHorizontal_clicked()
{
    AddEntry(m_Ui->lineEditNewShortformAbbr, m_Ui->lineEditNewShortformText);
}

void CAutoCorrectWidget::on_lineEditNewShortformText_returnPressed()
{
    AddEntry(m_Ui->lineEditNewShortformAbbr, m_Ui->lineEditNewShortformText);
}

void CAutoCorrectWidget::on_toolButtonAddVertical_clicked()
{
    AddEntry(m_Ui->lineEditNewAutocorrectIn, m_Ui->lineEditNewAutocorrectOut);
}

void CAutoCorrectWidget::on_lineEditNewAutocorrectOut_returnPressed()
{
    AddEntry(m_Ui->lineEditNewAutocorrectIn, m_Ui->lineEditNewAutocorrectOut);
}

// The dialog's tick chooses between DuplicatePreset from the shown preset and AddPreset under the
// new name.
void CAutoCorrectWidget::slot_PresetDuplicate()
{
    const QString current = m_Ui->comboBoxPreset->currentText();
    const QString title = tr("Specify name for new shortform list");
    CEnterNameDialog dialog(this, tr("Create duplicate from list '%1'.").arg(current), QString());
    dialog.m_Title = title;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.m_Name;

    // Creating under a name in use would empty or overwrite that list.
    if (name.isEmpty()) {
        ShowMessage(this, QMessageBox::Warning, title, tr("Please enter a name for the new list."),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The name must differ exactly from every existing preset name.
    if (m_section->GetPresetNames().contains(name)) {
        ShowMessage(this, QMessageBox::Warning, title,
                    tr("A list named '%1' exists already.\nPlease choose another name.").arg(name),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }

    // The shown list goes back into its preset before it is duplicated or the selection moves away
    // from it.
    m_section->StorePreset();
    const bool created = dialog.m_Ticked ? m_section->DuplicatePreset(name, current) : m_section->AddPreset(name);
    if (!created) {
        ShowMessage(this, QMessageBox::Warning, title, tr("The list '%1' could not be created.").arg(name),
                    QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The combo is refilled so it holds the new name and shows it; the section then switches to
    // it, and the table follows.
    FillPresetCombo(name);
    QString chosen = name;
    m_section->SelectPreset(chosen);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::slot_PresetRemove()
{
    const QString name = m_Ui->comboBoxPreset->currentText();
    if (name == kDefaultPreset)
        return;
    const int answer = ShowMessage(this, QMessageBox::Warning, tr("Remove shortform list"),
                                   tr("Are you sure to remove the shortform list '%1'?").arg(name),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_section->RemovePreset(name);
    const QStringList names = m_section->GetPresetNames();
    // The first remaining preset is shown next; value(0) gives an empty name when none is left.
    QString first = names.value(0);
    FillPresetCombo(first);
    m_section->SelectPreset(first);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::slot_PresetPrint()
{
    // The printed overview of the lists is not part of this pane yet.
}

void CAutoCorrectWidget::slot_PresetHelp()
{
    // %1 is filled with the same character before each step.
    const QString text = tr("<b>Managing shortforms is easy:</b><br><br>%1 To define a new shortform, double click \"New...\" "
                      "and fill in the abbreviation + hit ENTER.<br>Then fill in the text field + hit ENTER.<br><br>%1 "
                      "To change a shortform's text, double click the text, modify it + hit ENTER.<br><br>%1 To change "
                      "a shortform's abbreviation, double click the abbreviation, modify it + hit ENTER.<br><br>%1 To "
                      "remove a shortform, double click the abbreviation field, clear it + hit ENTER.<br><br><b>You "
                      "can also add a new shortform quickly while typing:</b><br><br>%1 Hit the F9 function key, fill "
                      "in the abbreviation + hit TAB.<br>Then fill in the text field + hit ENTER.<br><br>TIP: Try a "
                      "right-click on the textinput field to insert special symbol.<br><br>")
                       .arg(QChar(0x00B7));
    // Fixed text of our own with its markup; no outside text goes into it.
    ShowMessage(this, QMessageBox::Information, tr("Surtitra"), text, QMessageBox::Ok, QMessageBox::NoButton,
                Qt::RichText);
}
