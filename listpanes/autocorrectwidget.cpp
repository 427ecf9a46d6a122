/*
 * A list pane bound by Init to one CPresetAutocorrect section. The combo box names the section's
 * presets, the table shows and edits the section's own m_list, and the quick-insert fields add
 * entries to that same list. Before switching, duplicating or printing, the shown list is stored
 * back into its preset with StorePreset. Each switch ends in slot_ApplyPresetChange, which rebinds
 * the table and emits sig_ShortformChanged. Every question and name dialog goes through Prompt(),
 * so a substitute prompt can answer them.
 */
#include "listpanes/autocorrectwidget.h"

#include "editor/autocorrectedit.h"
#include "presets/presetautocorrect.h"
#include "listpanes/shortformtable.h"
#include "listpanes/textdocumentviewerdialog.h"
#include "presets/listsoverviewheading.h"
#include "presets/shortformedit.h"
#include "widgets/userprompt.h"
#include "ui_autocorrectwidget.h"

#include <QAction>
#include <QDateTime>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Init adds a list of this name to a section without lists, and slot_PresetRemove refuses to
// remove the list of this name.
const QString kDefaultPreset = QStringLiteral("<default>");
// MarkDuplicate sets this style while an abbreviation field holds an abbreviation already in the
// list; an empty style sheet clears it again.
const QString kDuplicateStyle = QStringLiteral("QLineEdit{background:red;}");
// The question before printing all lists names at most this many of them.
constexpr qsizetype kShownPresetNames = 15;

} // namespace

CAutoCorrectWidget::CAutoCorrectWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_CAutoCorrectWidget)
{
    m_ui->setupUi(this);

    // The menu is a member attached to the tool button, which opens it; each action calls one
    // preset slot.
    QAction* action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/book_add.png")),
                                             tr("&Create && duplicate"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetDuplicate);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/book_delete.png")), tr("&Remove"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetRemove);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/action_print.gif")), tr("&Print"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetPrint);
    action = m_presetMenu.addAction(QIcon(QStringLiteral(":/icons/res/icon_info.gif")), tr("&Help"));
    connect(action, &QAction::triggered, this, &CAutoCorrectWidget::slot_PresetHelp);
    m_ui->toolButtonPresetMenu->setMenu(&m_presetMenu);

    // One action and one separator are shared by both long-form fields' context menus; the action
    // gets no handler here, since the main window connects it through InsertSymbolAction().
    m_insertSymbolAction = new QAction(tr("Insert &special symbol..."), this);
    m_separatorAction = new QAction(this);
    m_separatorAction->setSeparator(true);
    for (CLineEditExt* field : {m_ui->lineEditNewShortformText, m_ui->lineEditNewAutocorrectOut}) {
        field->AddContextAction(m_insertSymbolAction);
        field->AddContextAction(m_separatorAction);
    }
}

CAutoCorrectWidget::~CAutoCorrectWidget()
{
    delete m_ui;
}

void CAutoCorrectWidget::Init(CAutoCorrectEdit* editor, CPresetAutocorrect* section, int kind)
{
    m_editor = editor;
    m_section = section;

    // Only one quick-insert page is shown; the other page's size policy becomes Ignored, so the
    // stacked layout leaves its size out of the stack's size hint.
    QStackedWidget* pages = m_ui->stackedWidgetQuickInsertField;
    const QSizePolicy ignored(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Made visible first, so that a later Init with a known kind shows again the fields that an
    // unknown kind hid.
    pages->setVisible(true);
    switch (kind) {
    case kShortforms:
        pages->setCurrentWidget(m_ui->pageHorizontal);
        m_ui->pageVertical->setSizePolicy(ignored);
        break;
    case kAutoCorrections:
        pages->setCurrentWidget(m_ui->pageVertical);
        m_ui->pageHorizontal->setSizePolicy(ignored);
        m_ui->labelPreset->setText(tr("Language:"));
        break;
    case kSpeakers:
        pages->setCurrentWidget(m_ui->pageHorizontal);
        m_ui->pageVertical->setSizePolicy(ignored);
        m_ui->labelPreset->setText(tr("Meeting:"));
        break;
    default:
        pages->setVisible(false);
        m_ui->labelPreset->setText(QStringLiteral("???"));
        break;
    }

    // A section without lists (an empty one in the file) gets an empty
    // "<default>", so that what is typed into the pane has a list to be stored in.
    if (m_section->GetPresetNames().isEmpty())
        m_section->AddPreset(kDefaultPreset);
    // SelectPreset takes the name by reference; whatever name it leaves there is the one the combo
    // box makes current.
    QString name;
    m_section->SelectPreset(name);
    FillPresetCombo(name);
    // Lets the first key typed into the abbreviation field propose the editor's last word.
    m_added = true;

    // The table already shows its own edits, so they are passed on without
    // having the table rebuild the whole list.
    CShortformTable* table = m_ui->tableWidgetShortform;
    connect(table, &CShortformTable::sig_ShortformChanged, this, &CAutoCorrectWidget::sig_ShortformChanged,
            Qt::UniqueConnection);
    connect(table, &CShortformTable::sig_SiblingShortformChanged, this,
            &CAutoCorrectWidget::slot_SiblingShortformChanged, Qt::UniqueConnection);
    // Binds the table to the selected list and announces it, on a repeated Init as well.
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::SetTitle(const QString& title)
{
    m_title = title;
}

void CAutoCorrectWidget::AddSiblingList(const QString& name, CShortforms* list)
{
    m_ui->tableWidgetShortform->AddSiblingList(name, list);
}

void CAutoCorrectWidget::InsertCharacter(QChar c)
{
    // The vertical page is the auto-correction column, whose long form is the "By" field;
    // otherwise the row's long-form field receives c.
    QLineEdit* field = m_ui->stackedWidgetQuickInsertField->currentWidget() == m_ui->pageVertical
                           ? static_cast<QLineEdit*>(m_ui->lineEditNewAutocorrectOut)
                           : static_cast<QLineEdit*>(m_ui->lineEditNewShortformText);
    field->insert(QString(c));
}

void CAutoCorrectWidget::slot_ApplyPresetChange()
{
    // The table gets a pointer to the section's own m_list, so its edits change the list that
    // StorePreset later writes into the preset.
    m_ui->tableWidgetShortform->SetShortforms(&m_section->m_list);
    emit sig_ShortformChanged();
}

void CAutoCorrectWidget::slot_SiblingShortformChanged(CShortforms* list)
{
    // Passes on the table's signal for an entry moved into a sibling list.
    emit sig_SiblingShortformChanged(list);
}

void CAutoCorrectWidget::FillPresetCombo(const QString& name)
{
    QComboBox* combo = m_ui->comboBoxPreset;
    combo->clear();
    combo->addItems(m_section->GetPresetNames());
    // findText gives -1 for a name the section lacks, which leaves the combo box with no current
    // item.
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CAutoCorrectWidget::on_comboBoxPreset_textActivated(const QString& name)
{
    // The list as shown goes back into its preset before another one is loaded.
    m_section->StorePreset();
    // SelectPreset takes a non-const name, so it is given a copy of the activated text.
    QString chosen = name;
    m_section->SelectPreset(chosen);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::on_toolButtonPresetMenu_clicked()
{
    // The button opens its menu by itself.
}

void CAutoCorrectWidget::MarkDuplicate(QLineEdit* field)
{
    // Red for the entry that adding would replace: the abbreviation as it is added.
    const bool duplicate = m_section && m_section->m_list.contains(AbbreviationFromInput(field->text()));
    field->setStyleSheet(duplicate ? kDuplicateStyle : QString());
}

void CAutoCorrectWidget::on_lineEditNewShortformAbbr_textChanged(const QString&)
{
    MarkDuplicate(m_ui->lineEditNewShortformAbbr);
}

void CAutoCorrectWidget::on_lineEditNewAutocorrectIn_textChanged(const QString&)
{
    MarkDuplicate(m_ui->lineEditNewAutocorrectIn);
}

void CAutoCorrectWidget::on_lineEditNewShortformAbbr_textEdited(const QString&)
{
    // After Init or an add, the first key typed proposes the word just typed in
    // the editor, unless the user has put a long form of their own there first.
    if (!m_added)
        return;
    m_added = false;
    CLineEditExt* textField = m_ui->lineEditNewShortformText;
    // An empty long form, or one still equal to the last proposal or added text, may be replaced;
    // anything else stays. Example: after adding "tq" with "thank you", typing "g" finds "thank
    // you" replaceable and puts the editor's last word there.
    if (!m_editor || (!textField->text().isEmpty() && textField->text() != m_replaceableText))
        return;
    // Lowered as a whole, so an editor word "Meeting" is proposed as "meeting".
    m_replaceableText = m_editor->GetLastWords(1, false).toLower();
    textField->setText(m_replaceableText);
}

void CAutoCorrectWidget::AddEntry(QLineEdit* keyField, QLineEdit* textField)
{
    const QString key = AbbreviationFromInput(keyField->text());
    // An empty abbreviation adds nothing, but focus still returns to the abbreviation field below.
    if (!key.isEmpty()) {
        m_section->m_list.insert(key, textField->text());
        // Only the added key is refreshed in the table instead of rebuilding the whole list.
        m_ui->tableWidgetShortform->ShowChangedEntries({key});
        emit sig_ShortformChanged();
        m_added = true;
        // The long form is now kept in the list, so the next proposal may replace it.
        m_replaceableText = textField->text();
    }
    // Focus and a full selection go back to the abbreviation, so the next entry can be typed over
    // it at once.
    keyField->setFocus();
    keyField->selectAll();
}

void CAutoCorrectWidget::on_toolButtonAddHorizontal_clicked()
{
    AddEntry(m_ui->lineEditNewShortformAbbr, m_ui->lineEditNewShortformText);
}

void CAutoCorrectWidget::on_lineEditNewShortformText_returnPressed()
{
    AddEntry(m_ui->lineEditNewShortformAbbr, m_ui->lineEditNewShortformText);
}

void CAutoCorrectWidget::on_toolButtonAddVertical_clicked()
{
    AddEntry(m_ui->lineEditNewAutocorrectIn, m_ui->lineEditNewAutocorrectOut);
}

void CAutoCorrectWidget::on_lineEditNewAutocorrectOut_returnPressed()
{
    AddEntry(m_ui->lineEditNewAutocorrectIn, m_ui->lineEditNewAutocorrectOut);
}

void CAutoCorrectWidget::SetPrompt(CUserPrompt* prompt)
{
    m_prompt = prompt;
    m_ui->tableWidgetShortform->SetPrompt(prompt);
}

CUserPrompt* CAutoCorrectWidget::Prompt() const
{
    return m_prompt ? m_prompt : CUserPrompt::Default();
}

void CAutoCorrectWidget::slot_PresetDuplicate()
{
    const QString current = m_ui->comboBoxPreset->currentText();
    const QString title = tr("Specify name for new shortform list");
    QString name;
    bool duplicate = false;
    // EnterName fills name and the duplicate choice; a false return ends here with nothing
    // changed.
    if (!Prompt()->EnterName(this, title, tr("Create duplicate from list '%1'.").arg(current), &name, &duplicate))
        return;

    // Creating under a name in use would empty or overwrite that list.
    if (name.isEmpty()) {
        Prompt()->Message(this, QMessageBox::Warning, title, tr("Please enter a name for the new list."),
                          QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (RefuseExistingListName(Prompt(), this, title, *m_section, name))
        return;

    // The shown list is stored first, so its unsaved edits are kept and a duplicate of the current
    // list includes them.
    m_section->StorePreset();
    // A copy of the current list or a new empty one, as the user chose in the name dialog.
    const bool created = duplicate ? m_section->DuplicatePreset(name, current) : m_section->AddPreset(name);
    if (!created) {
        Prompt()->Message(this, QMessageBox::Warning, title, tr("The list '%1' could not be created.").arg(name),
                          QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The combo box is refilled before selecting, so that the new name is in it and can become
    // current.
    FillPresetCombo(name);
    QString chosen = name;
    m_section->SelectPreset(chosen);
    slot_ApplyPresetChange();
}

bool CAutoCorrectWidget::RefuseExistingListName(CUserPrompt* prompt, QWidget* parent, const QString& title,
                                                const CPresetBase& section, const QString& name)
{
    // QStringList::contains compares case-sensitively by default, so "Work" and "work" count as
    // different names.
    if (!section.GetPresetNames().contains(name))
        return false;
    prompt->Message(parent, QMessageBox::Warning, title,
                    tr("A list named '%1' exists already.\nPlease choose another name.").arg(name), QMessageBox::Ok,
                    QMessageBox::Ok);
    return true;
}

void CAutoCorrectWidget::slot_PresetRemove()
{
    const QString name = m_ui->comboBoxPreset->currentText();
    // The list named "<default>" cannot be removed from this menu.
    if (name == kDefaultPreset)
        return;
    const int answer = Prompt()->Message(this, QMessageBox::Warning, tr("Remove shortform list"),
                                         tr("Are you sure to remove the shortform list '%1'?").arg(name),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_section->RemovePreset(name);
    const QStringList names = m_section->GetPresetNames();
    // The first remaining name becomes current; with no list left it is an empty name.
    QString first = names.value(0);
    FillPresetCombo(first);
    m_section->SelectPreset(first);
    slot_ApplyPresetChange();
}

void CAutoCorrectWidget::slot_PresetPrint()
{
    // The list as shown is what gets printed.
    m_section->StorePreset();
    const QStringList names = m_section->GetPresetNames();
    const QString current = m_ui->comboBoxPreset->currentText();
    const QString title = tr("Print out an overview of shortforms");

    // Preset names may come from an imported file: all placeholders are filled
    // in one pass, so that a "%2" in a name is printed as it stands.
    QMessageBox::StandardButton answer;
    // With zero or one list there is no choice between all lists and one, so only Ok or Cancel is
    // asked, and Ok prints the active list.
    if (names.size() < 2) {
        answer = Prompt()->Message(this, QMessageBox::Question, title,
                                   tr("Sure you want to print an overview of the active list: %1 ?\n").arg(current),
                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    } else {
        // Example: with 20 lists the box shows the first 15 names and a "..." line, while %1 still
        // says 20.
        QStringList shown = names.mid(0, kShownPresetNames);
        if (names.size() > kShownPresetNames)
            shown << QStringLiteral("...");
        answer = Prompt()->Message(
            this, QMessageBox::Question, title,
            tr("Do you want to print an overview of ALL %1 lists together?\n  - %2\n\nChoose No to only print the "
               "active list: %3\nChoose Cancel to cancel.")
                .arg(QString::number(names.size()), shown.join(QStringLiteral("\n  - ")), current),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Cancel, or any other answer, stops here; Yes prints every list, No and Ok only the active
    // one.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No && answer != QMessageBox::Ok)
        return;

    // The heading is built from the same covered names, the pane's title and the time taken before
    // the question was answered.
    const bool allLists = answer == QMessageBox::Yes;
    const QStringList covered = allLists ? names : QStringList{current};
    const QString html = m_section->ListsToHtml(covered, ListsOverviewHeading(m_title, covered, allLists, now));

    // However the preview is closed, the print dialog follows.
    CTextDocumentViewerDialog preview(this, tr("Preview"));
    preview.ShowHtml(html);

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(m_title);
    printer.setColorMode(QPrinter::GrayScale);
    // A refused print dialog ends here, after the preview, with nothing printed.
    if (!ExecPrintDialog(&printer))
        return;
    // The HTML is laid out again in a document of its own for the printer, apart from the
    // preview's.
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}

bool CAutoCorrectWidget::ExecPrintDialog(QPrinter* printer)
{
    QPrintDialog dialog(printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void CAutoCorrectWidget::slot_PresetHelp()
{
    // Each %1 becomes a middle dot that opens one tip of the help text.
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
    Prompt()->Message(this, QMessageBox::Information, tr("Surtitra"), text, QMessageBox::Ok, QMessageBox::NoButton,
                      Qt::RichText);
}
