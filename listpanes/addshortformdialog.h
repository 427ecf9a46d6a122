#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

class CAutoCorrectEdit;
class CInsertSpecialSymbolsDialog;
class QAction;
class Ui_CAddShortformDialog;

// Quick add: asks for an abbreviation for the words before the editor's
// cursor and for the list it goes to, without leaving the keyboard. Up and
// Down widen and narrow the long form word by word (never below one word, nor
// past the first word of the text); marks and blanks count as no word.
// Built on the caller's stack and run with exec(); the result code names the
// list (see Result), and the caller reads Abbreviation() and Text()
// afterwards. The dialog changes no list and never the editor.
class CAddShortformDialog : public QDialog
{
    Q_OBJECT

public:
    enum Result { kCancelled = 0, kShortforms = 1, kAutoCorrections = 2, kSpeakers = 3 };

    // symbols is lent (not owned) and may be null: then no symbol can be inserted.
    CAddShortformDialog(QWidget* parent, CInsertSpecialSymbolsDialog* symbols);
    ~CAddShortformDialog() override;

    // The editor (not owned) whose words the word buttons take, and the first
    // long form; shows the word buttons.
    void SetSource(CAutoCorrectEdit* editor, const QString& text);
    void SetText(const QString& text);
    // Inserts c at the long-form field's cursor.
    void InsertCharacter(QChar c);

    // Valid once an add button ended the dialog: the abbreviation without
    // white space at its ends, and the long form as typed.
    const QString& Abbreviation() const { return m_abbreviation; }
    const QString& Text() const { return m_text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Handlers of the form, connected by name.
    void on_toolButtonIncWordcount_clicked();
    void on_toolButtonDecWordcount_clicked();
    void on_pushButtonAddShortform_clicked();
    void on_pushButtonAddAutoCorrection_clicked();
    void on_pushButtonAddSpeaker_clicked();
    void on_pushButtonCancel_clicked();
    void on_lineEditShortformAbbr_textChanged(const QString& text);

    void slot_ShowInsertSpecialSymbolDlg();

private:
    // The long form becomes the editor's last m_wordCount words
    // (CAutoCorrectEdit::GetLastWords), as typed.
    void TakeWordsFromEditor();
    void Finish(Result result);

    Ui_CAddShortformDialog* m_ui;
    QAction* m_separatorAction;
    CInsertSpecialSymbolsDialog* m_symbols;
    CAutoCorrectEdit* m_editor = nullptr;
    int m_wordCount = 1;
    QAction* m_insertSymbolAction;
    QString m_abbreviation;
    QString m_text;
};
