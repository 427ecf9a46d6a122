/*
 * Each override first records its arguments in the matching call list, then takes the oldest
 * answer from the matching queue. Each kind of prompt has its own queue, so answers of one kind
 * never serve another. When a queue is empty, the call records a test failure through QTest::qFail
 * and returns a neutral value: NoButton, an empty string, false or Rejected. A test fills the
 * queues before acting, then checks the recorded calls and AllAnswered.
 */
#pragma once

#include "widgets/userprompt.h"

#include <QDialog>
#include <QList>
#include <QTest>
#include <QStringList>

#include <functional>
#include <utility>

namespace ScribantTest {

// Answers every box and dialog from queues given by the test, and records what
// was asked. A box or dialog that the test did not expect fails the test.
class CScriptedPrompt : public CUserPrompt
{
public:
    // Every argument of one Message call, the parent included, so a test can check which window
    // owned the box and what its buttons said.
    struct MessageCall
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Qt::TextFormat format;
        QWidget* parent;
        ButtonTexts buttonTexts;
    };
    // Shared by open, save and folder calls; path holds the folder, the initial path or the
    // folder, and filter stays empty for folder calls.
    struct FileCall
    {
        QString caption;
        QString path;
        QString filter;
        QWidget* parent;
    };
    struct NameCall
    {
        // suggestion is the name the caller passed in, before an answer overwrote it.
        QString title;
        QString checkboxText;
        QString suggestion;
    };
    struct NameAnswer
    {
        // When accept is false, EnterName returns false and leaves name and checked untouched.
        bool accept;
        QString name;
        bool checked;
    };

    QList<MessageCall> messages;
    // One button for each expected message box, in the order the boxes come.
    QList<QMessageBox::StandardButton> answers;
    QList<FileCall> openCalls;
    QStringList openAnswers;
    QList<FileCall> saveCalls;
    QList<std::pair<QString, QString>> saveAnswers; // file name, selected filter
    QList<FileCall> folderCalls;
    QStringList folderAnswers;
    QList<NameCall> nameCalls;
    QList<NameAnswer> nameAnswers;
    QStringList dialogCalls; // object names of the dialogs run
    // Each answers one dialog run: it may fill and press the dialog's widgets
    // with real events, and returns the result code.
    QList<std::function<int(QDialog*)>> dialogAnswers;

    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                        const ButtonTexts& buttonTexts) override;
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                         const QString& filter, QString* selectedFilter) override;
    QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    bool EnterName(QWidget* parent, const QString& title, const QString& checkboxText, QString* name,
                   bool* checked) override;
    int RunDialog(QDialog* dialog) override;

    // True when every queued answer was used.
    bool AllAnswered() const;
};

inline QMessageBox::StandardButton CScriptedPrompt::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                                     const ButtonTexts& buttonTexts)
{
    // Recorded before the queue is checked, so an unexpected box still shows up in messages.
    messages.append({icon, title, text, buttons, defaultButton, format, parent, buttonTexts});
    if (answers.isEmpty()) {
        // The box's text goes into the failure message, so the report names the box that no answer
        // covered.
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__, __LINE__);
        return QMessageBox::NoButton;
    }
    return answers.takeFirst();
}

inline QString CScriptedPrompt::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter)
{
    openCalls.append({caption, folder, filter, parent});
    if (openAnswers.isEmpty()) {
        QTest::qFail("unexpected open dialog", __FILE__, __LINE__);
        return QString();
    }
    return openAnswers.takeFirst();
}

inline QString CScriptedPrompt::SaveFileName(QWidget* parent, const QString& caption, const QString& initialPath,
                                      const QString& filter, QString* selectedFilter)
{
    saveCalls.append({caption, initialPath, filter, parent});
    if (saveAnswers.isEmpty()) {
        QTest::qFail("unexpected save dialog", __FILE__, __LINE__);
        return QString();
    }
    const auto answer = saveAnswers.takeFirst();
    // A caller may pass no selectedFilter, and then the queued filter is dropped.
    if (selectedFilter)
        *selectedFilter = answer.second;
    return answer.first;
}

inline QString CScriptedPrompt::ExistingFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    // Folder dialogs take no filter, so the record holds an empty one.
    folderCalls.append({caption, folder, QString(), parent});
    if (folderAnswers.isEmpty()) {
        QTest::qFail("unexpected folder dialog", __FILE__, __LINE__);
        return QString();
    }
    return folderAnswers.takeFirst();
}

inline bool CScriptedPrompt::EnterName(QWidget*, const QString& title, const QString& checkboxText, QString* name,
                                bool* checked)
{
    // name must not be null, because its incoming value is read and recorded before any answer is
    // checked.
    nameCalls.append({title, checkboxText, *name});
    if (nameAnswers.isEmpty()) {
        QTest::qFail("unexpected name dialog", __FILE__, __LINE__);
        return false;
    }
    const NameAnswer answer = nameAnswers.takeFirst();
    if (!answer.accept)
        return false;
    *name = answer.name;
    // checked is written only when the caller passed a pointer.
    if (checked)
        *checked = answer.checked;
    return true;
}

inline int CScriptedPrompt::RunDialog(QDialog* dialog)
{
    dialogCalls.append(dialog->objectName());
    if (dialogAnswers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + dialog->objectName()), __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    // The answer runs against the live dialog, and whatever code it returns becomes the dialog's
    // result.
    return dialogAnswers.takeFirst()(dialog);
}

inline bool CScriptedPrompt::AllAnswered() const
{
    // Only the answer queues count here; the recorded calls are left for the test to inspect.
    return answers.isEmpty() && openAnswers.isEmpty() && saveAnswers.isEmpty() && folderAnswers.isEmpty()
        && nameAnswers.isEmpty() && dialogAnswers.isEmpty();
}

} // namespace ScribantTest
