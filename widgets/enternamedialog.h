#pragma once

#include <QDialog>
#include <QString>

class Ui_CEnterNameDialog;

// Asks for the name of a new preset or list, with an optional check box whose
// text the caller gives. Built on the caller's stack and run with exec(); the
// caller sets m_title before and reads m_name and m_ticked afterwards. The
// name is handed over as NameFromInput gives it; the dialog checks nothing
// else, so an empty name is for the caller to refuse.
class CEnterNameDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty checkboxText hides the check box.
    CEnterNameDialog(QWidget* parent, const QString& checkboxText, const QString& name);
    ~CEnterNameDialog() override;

    // A list or preset name as the user typed it, without the white space at
    // its ends: a name of blanks alone is no name (it would show as an empty
    // line), and blanks around one are never meant. Every field where a new
    // list is named takes its text through here.
    static QString NameFromInput(const QString& typed);

private:
    Ui_CEnterNameDialog* m_ui;

public:
    QString m_title;         // window title, set by the caller before exec()
    QString m_name;          // the line edit's text when OK was pressed
    bool m_ticked = false;   // the check box state when OK was pressed

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_accepted();
};
