#include "listpanes/addshortformdialog.h"

#include "editor/autocorrectedit.h"
#include "editor/insertspecialsymbolsdialog.h"
#include "presets/shortformedit.h"
#include "ui_addshortformdialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QStringView>

namespace {

// By code point, so that a capital outside the Basic Multilingual Plane
// (a surrogate pair) counts as well.
bool ContainsCapital(QStringView text)
{
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const QChar::Category category = QChar::category(char32_t(codePoint));
        if (category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase)
            return true;
    }
    return false;
}

} // namespace

CAddShortformDialog::CAddShortformDialog(QWidget* parent, CInsertSpecialSymbolsDialog* symbols)
    : QDialog(parent)
    , m_ui(new Ui_CAddShortformDialog)
    , m_symbols(symbols)
{
    m_ui->setupUi(this);
    m_ui->labelAbbrUppercaseDetected->hide();
    m_ui->toolButtonIncWordcount->hide();
    m_ui->toolButtonDecWordcount->hide();
    m_ui->lineEditShortformAbbr->setFocus();

    m_insertSymbolAction = new QAction(tr("Insert &special symbol..."), this);
    m_separatorAction = new QAction(this);
    m_separatorAction->setSeparator(true);
    m_ui->lineEditShortformText->AddContextAction(m_insertSymbolAction);
    m_ui->lineEditShortformText->AddContextAction(m_separatorAction);
    connect(m_insertSymbolAction, &QAction::triggered, this, &CAddShortformDialog::slot_ShowInsertSpecialSymbolDlg);
}

CAddShortformDialog::~CAddShortformDialog()
{
    delete m_ui;
}

void CAddShortformDialog::SetSource(CAutoCorrectEdit* editor, const QString& text)
{
    m_editor = editor;
    m_ui->toolButtonIncWordcount->show();
    m_ui->toolButtonDecWordcount->show();
    SetText(text);
}

void CAddShortformDialog::SetText(const QString& text)
{
    m_ui->lineEditShortformText->setText(text);
}

void CAddShortformDialog::InsertCharacter(QChar c)
{
    m_ui->lineEditShortformText->insert(QString(c));
}

void CAddShortformDialog::keyPressEvent(QKeyEvent* event)
{
    // The line edits pass Up and Down on, so these work from either field.
    switch (event->key()) {
    case Qt::Key_Up:
        on_toolButtonIncWordcount_clicked();
        break;
    case Qt::Key_Down:
        on_toolButtonDecWordcount_clicked();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CAddShortformDialog::on_toolButtonIncWordcount_clicked()
{
    // Before the first word of the text there is none to add: the count
    // stays, so that the next -1 word takes a word off at once.
    if (m_editor && m_editor->GetLastWords(m_wordCount + 1, false) != m_editor->GetLastWords(m_wordCount, false))
        ++m_wordCount;
    TakeWordsFromEditor();
}

void CAddShortformDialog::on_toolButtonDecWordcount_clicked()
{
    if (m_wordCount > 1)
        --m_wordCount;
    TakeWordsFromEditor();
}

void CAddShortformDialog::TakeWordsFromEditor()
{
    if (!m_editor)
        return;
    // The words as the first fill takes them (the editor's own cursor and
    // selection stay): no mark or blank at either end, a capital the editor
    // made at a sentence start is no part of them.
    SetText(m_editor->GetLastWords(m_wordCount, false));
}

void CAddShortformDialog::on_pushButtonAddShortform_clicked()
{
    Finish(kShortforms);
}

void CAddShortformDialog::on_pushButtonAddAutoCorrection_clicked()
{
    Finish(kAutoCorrections);
}

void CAddShortformDialog::on_pushButtonAddSpeaker_clicked()
{
    Finish(kSpeakers);
}

void CAddShortformDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void CAddShortformDialog::Finish(Result result)
{
    // An empty abbreviation still ends the dialog; the caller then adds nothing.
    m_abbreviation = AbbreviationFromInput(m_ui->lineEditShortformAbbr->text());
    m_text = m_ui->lineEditShortformText->text();
    done(result);
}

void CAddShortformDialog::on_lineEditShortformAbbr_textChanged(const QString& text)
{
    m_ui->labelAbbrUppercaseDetected->setVisible(ContainsCapital(text));
}

void CAddShortformDialog::slot_ShowInsertSpecialSymbolDlg()
{
    if (m_symbols && m_symbols->exec() == QDialog::Accepted)
        InsertCharacter(m_symbols->GetSelectedChar());
}
