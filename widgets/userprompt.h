#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// Every question, message and file or name dialog that the program shows goes
// through one of these, so that a test can answer them by script instead of a
// person. The base class shows the toolkit's real dialogs. Message texts are
// always plain text, since they carry file names, paths and list names.
class CUserPrompt
{
public:
    virtual ~CUserPrompt();

    // Texts of our own for standard buttons whose usual text says too little
    // (e.g. "Close anyway"); the button keeps its role and its result.
    using ButtonTexts = QMap<QMessageBox::StandardButton, QString>;

    // The program's real dialogs; a caller given no prompt uses this one.
    static CUserPrompt* Default();

    // A message box; defaultButton NoButton means no default. Returns the
    // button chosen (Escape gives the box's escape button). Rich text only
    // for fixed texts of our own that carry no outside text.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton,
                                                Qt::TextFormat format = Qt::PlainText,
                                                const ButtonTexts& buttonTexts = {});
    // Runs box modally and gives the button chosen. Its parts are drawn into
    // the box's own window even where every widget gets a window of its own:
    // under X11 a part with a window of its own that grows while the box is
    // first laid out is sometimes not drawn where it grew, which cut a
    // message's text off after a line or two.
    static QMessageBox::StandardButton RunMessageBox(QMessageBox* box);

    // The box that Message shows, for a look at it without running it.
    static QMessageBox* CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                         const ButtonTexts& buttonTexts = {});

    // A warning box with Yes and No, default No; true for Yes.
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text);
    // Boxes with Ok alone.
    void ShowWarning(QWidget* parent, const QString& title, const QString& text);
    void ShowInformation(QWidget* parent, const QString& title, const QString& text);

    // The chosen file, or an empty string when the dialog was closed without one.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter);

    // The chosen file name and, in selectedFilter, the filter chosen with it;
    // an empty string when the dialog was closed without a name.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                                 const QString& filter, QString* selectedFilter);

    // The chosen folder, or an empty string when the dialog was closed without one.
    virtual QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder);

    // The name dialog: true when accepted, with the typed name in name (given
    // in as the suggestion) and, when checkboxText is not empty, the check
    // box's state in checked.
    virtual bool EnterName(QWidget* parent, const QString& title, const QString& checkboxText, QString* name,
                           bool* checked);

    // Runs a dialog that the caller built and filled, modally; returns its
    // result code. The caller reads the dialog's values afterwards.
    virtual int RunDialog(QDialog* dialog);
};
