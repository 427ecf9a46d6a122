/*
 * Keeps one document's file state: its path, the modified flag, the running save and the recent
 * files. The new, open and save steps are built on that state. Each step first refuses while a
 * save runs, then asks about unsaved changes, then asks for a file through Prompt(). The window
 * title is rebuilt from the file name, the modified star and the title taken in SetParent.
 */
#include "mainwindow/documentloadsavemechanism.h"

#include "widgets/dialogparent.h"
#include "widgets/userprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QChar kEmDash(0x2014);

} // namespace

// All texts are translated once, when the object is built; a later language change does not reach
// them.
CDocumentLoadSaveMechanism::CDocumentLoadSaveMechanism()
    : m_newTitle(QCoreApplication::translate("QObject", "Warning"))
    , m_newText(QCoreApplication::translate(
          "QObject", "Your work has not been saved! Sure you want to start with an empty document?"))
    , m_saveQuestionTitle(QCoreApplication::translate("QObject", "Warning"))
    , m_saveQuestionText(QCoreApplication::translate(
          "QObject", "Your work has not been saved!\n\nDo you want to save the changes?"))
    , m_openCaption(QCoreApplication::translate("QObject", "Open text file"))
    , m_openFilter(QCoreApplication::translate("QObject", "Text files (*.txt);;All files (*.* *)"))
    , m_saveCaption(QCoreApplication::translate("QObject", "Save file as"))
    , m_saveFilter(QCoreApplication::translate(
          "QObject", "Text files (*.txt);;Open Office Document files (*.odt);;"
                     "Portable Document Format files (*.pdf);;All files (*.* *)"))
    , m_readErrorTitle(QCoreApplication::translate("QObject", "Error"))
    , m_readErrorText(QCoreApplication::translate("QObject", "Cannot read file \"%1\":\n%2."))
    , m_writeErrorTitle(QCoreApplication::translate("QObject", "Error"))
    , m_writeErrorText(QCoreApplication::translate("QObject", "Cannot write file \"%1\":\n%2."))
{
}

CDocumentLoadSaveMechanism::~CDocumentLoadSaveMechanism() = default;

void CDocumentLoadSaveMechanism::SetParent(QWidget* parent, bool setParentTitle)
{
    m_parent = parent;
    m_setParentTitle = setParentTitle;
    // The parent's title at this moment becomes the base of every later title; a null parent keeps
    // the previous base.
    if (parent)
        m_baseTitle = parent->windowTitle();
}

void CDocumentLoadSaveMechanism::SetPrompt(CUserPrompt* prompt)
{
    m_prompt = prompt;
}

CUserPrompt* CDocumentLoadSaveMechanism::Prompt() const
{
    return m_prompt ? m_prompt : CUserPrompt::Default();
}

void CDocumentLoadSaveMechanism::UpdateTitle(bool force)
{
    // Unless forced, the title is rebuilt only when the modified flag differs from the one last
    // shown, so repeated SetModified calls cost nothing after the first. A change of file needs
    // force.
    if (int(m_modified) == m_lastShownState && !force)
        return;
    m_lastShownState = int(m_modified);
    if (!m_currentFile.isEmpty()) {
        m_title = (m_modified ? QStringLiteral("*") : QString()) + QFileInfo(m_currentFile).fileName()
            + QLatin1Char(' ') + kEmDash + QLatin1Char(' ') + m_baseTitle;
    } else {
        m_title = m_baseTitle.isEmpty() ? QStringLiteral("<not set>") : m_baseTitle;
    }
    if (m_parent && m_setParentTitle)
        m_parent->setWindowTitle(m_title);
}

void CDocumentLoadSaveMechanism::SetModified()
{
    m_modified = true;
    ++m_changeCount;
    UpdateTitle(false);
}

bool CDocumentLoadSaveMechanism::MustAsk(bool askSave) const
{
    // IsEmpty is false as defined here, so a modified text is asked about whenever askSave is set.
    return m_modified && askSave && !IsEmpty();
}

bool CDocumentLoadSaveMechanism::NewDocument(bool askSave)
{
    if (RefuseWhileSaving())
        return false;
    if (MustAsk(askSave) && !AskYesNo(m_newTitle, m_newText))
        return false;
    // Clears only the file name and the modified flag and shows the untitled title; the text
    // itself is not touched here.
    ForgetFile(false);
    return true;
}

void CDocumentLoadSaveMechanism::ForgetFile(bool modified)
{
    m_currentFile.clear();
    m_modified = modified;
    UpdateTitle(true);
}

// Returns -1 to stop (a save is running, Cancel or Escape was chosen, or the save failed), 0 when
// nothing is left unsaved, and 1 when the user chose to discard.
int CDocumentLoadSaveMechanism::MaybeSave(const QString& suggestion)
{
    if (RefuseWhileSaving())
        return -1;
    if (!m_modified)
        return 0;
    const QMessageBox::StandardButton answer =
        ShowMessage(QMessageBox::Warning, m_saveQuestionTitle, m_saveQuestionText,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return 1;
    if (answer != QMessageBox::Yes)
        return -1;
    return Save(suggestion) ? 0 : -1;
}

bool CDocumentLoadSaveMechanism::MaySaveBeforeOpen(bool askSave, const QString& suggestion)
{
    // Asks only when MustAsk holds; a No (1) or a successful save (0) lets the open go on.
    return !MustAsk(askSave) || MaybeSave(suggestion) != -1;
}

bool CDocumentLoadSaveMechanism::Open(bool askSave, const QString& suggestion)
{
    if (RefuseWhileSaving())
        return false;
    if (!MaySaveBeforeOpen(askSave, suggestion))
        return false;
    // Only now: a save in the question may have given the text a file, and
    // the dialog then starts beside it.
    const QString path =
        Prompt()->OpenFileName(DialogParent(m_parent), m_openCaption, DefaultFolder(DocumentsFolder()), m_openFilter);
    if (path.isEmpty())
        return false;
    return LoadFile(path, true);
}

bool CDocumentLoadSaveMechanism::OpenAsUntitled(const QString& folder, const QString& filter, const QString& caption,
                                                bool askSave, const QString& suggestion)
{
    if (RefuseWhileSaving())
        return false;
    if (!MaySaveBeforeOpen(askSave, suggestion))
        return false;
    const QString path = Prompt()->OpenFileName(DialogParent(m_parent), caption, folder, filter);
    // The loaded text is then detached from its file and marked modified, so a later Save asks for
    // a name instead of writing back to the opened file.
    if (path.isEmpty() || !LoadFile(path, false))
        return false;
    ForgetFile(true);
    return true;
}

bool CDocumentLoadSaveMechanism::Save(const QString& suggestion)
{
    if (RefuseWhileSaving())
        return false;
    // With no current file, or one not marked writable, Save goes through the Save As dialog.
    if (!m_currentFile.isEmpty() && m_currentFileWritable)
        return SaveFile(m_currentFile, QString());
    return SaveAs(suggestion, false);
}

bool CDocumentLoadSaveMechanism::SaveAs(const QString& suggestion, bool appendNumber)
{
    if (RefuseWhileSaving())
        return false;
    const QString folder = DefaultFolder(DocumentsFolder());
    const QString name = NextNumberedName(suggestion, true, appendNumber);
    QString selectedFilter;
    const QString path = Prompt()->SaveFileName(DialogParent(m_parent), m_saveCaption,
                                                  folder + QDir::separator() + name, m_saveFilter, &selectedFilter);
    if (path.isEmpty())
        return false;
    return SaveFile(path, selectedFilter);
}

void CDocumentLoadSaveMechanism::SetCurrentFile(const QString& path)
{
    m_currentFile = path;
    m_currentFileWritable = true;
    UpdateTitle(true);
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > m_maxRecentFiles)
        m_recentFiles.removeLast();
}

void CDocumentLoadSaveMechanism::SetCurrentFileSaved(const QString& path)
{
    // The flag is cleared before SetCurrentFile, so its forced title update already drops the
    // star.
    m_modified = false;
    SetCurrentFile(path);
}

// Without a current file, the suggestion comes back unchanged. Otherwise the trailing digit run of
// the current base name is raised by one when increment is set, keeping its width. "report_07.txt"
// gives "08" and, with no suggestion, "report_08.txt". "notes.txt" has no run and gives
// "notes_1.txt".
QString CDocumentLoadSaveMechanism::NextNumberedName(const QString& suggestion, bool increment,
                                                     bool appendNumber) const
{
    if (m_currentFile.isEmpty())
        return suggestion;

    QString base;
    QString suffix;
    QString number;
    const QFileInfo current(m_currentFile);
    if (!current.fileName().isEmpty()) {
        base = current.baseName();
        suffix = current.suffix();
        if (!suffix.isEmpty())
            suffix.prepend(QLatin1Char('.'));
        // The digit run that ends the base; its first character never counts.
        qsizetype start = base.size();
        // start > 1 keeps the first character out of the run, so a base of "123" keeps "1" and
        // becomes "124". The width only pads, so "99" becomes "100".
        while (start > 1 && base.at(start - 1) >= QLatin1Char('0') && base.at(start - 1) <= QLatin1Char('9'))
            --start;
        const qsizetype runLength = base.size() - start;
        if (runLength == 0) {
            number = QStringLiteral("_1");
        } else {
            bool ok = false;
            // A run too long for int fails to parse and counts as 0, so "x99999999999" becomes
            // "x00000000001".
            const int parsed = base.mid(start).toInt(&ok, 10);
            // 64 bits, so that the largest 32-bit number still goes up by one.
            const qint64 value = qint64(ok ? parsed : 0) + (increment ? 1 : 0);
            number = QString::number(value).rightJustified(runLength, QLatin1Char('0'));
            base.truncate(start);
        }
    }

    if (suggestion.isEmpty())
        return base + number + suffix;
    const QFileInfo suggested(suggestion);
    if (suggested.fileName().isEmpty())
        return suggestion;
    QString result = suggested.baseName();
    // A "_1" already has its separator, while a kept run gets "_" before it. With suggestion
    // "Minutes.txt" and current "report_07.txt", the result is "Minutes_08.txt".
    if (appendNumber && !number.isEmpty()) {
        if (!number.startsWith(QLatin1Char('_')))
            result += QLatin1Char('_');
        result += number;
    }
    if (!suggested.suffix().isEmpty())
        result += QLatin1Char('.') + suggested.suffix();
    return result;
}

QString CDocumentLoadSaveMechanism::DefaultFolder(const QString& fallback) const
{
    if (!m_currentFile.isEmpty()) {
        const QFileInfo info(m_currentFile);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    return fallback;
}

// Trims the text, turns each listed special character (slashes, dot, colon, quotes and others)
// into "_" and each run of white space into one space, then adds extension. " a/b.c " with ".txt"
// gives "a_b_c.txt".
QString CDocumentLoadSaveMechanism::SanitizeFileName(const QString& text, const QString& extension,
                                                     bool prefixSeparator)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression special(QStringLiteral("[/\\\\|@!?*<>.:'\"]"));
    // Unicode white space, as trimmed() knows it, not only ASCII.
    static const QRegularExpression space(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QString name = text.trimmed();
    name.replace(special, QStringLiteral("_"));
    name.replace(space, QStringLiteral(" "));
    if (prefixSeparator)
        name.prepend(QDir::separator());
    return name + extension;
}

// Every entry point calls this first, since events keep being served while a background save runs;
// it warns with the target path and refuses.
bool CDocumentLoadSaveMechanism::RefuseWhileSaving() const
{
    if (!IsSaving())
        return false;
    const QString text = QCoreApplication::translate(
        "QObject", "The text is still being saved to \"%1\".\nTry again when the save is done.");
    ShowWarning(QCoreApplication::translate("QObject", "Warning"), text.arg(QDir::toNativeSeparators(m_savingTo)));
    return true;
}

// Marks the save to path as running for the guard's lifetime; the destructor clears the mark on
// any exit from the scope.
CDocumentLoadSaveMechanism::CSavingGuard::CSavingGuard(CDocumentLoadSaveMechanism* document, const QString& path)
    : m_document(document)
{
    m_document->m_savingTo = path;
}

CDocumentLoadSaveMechanism::CSavingGuard::~CSavingGuard()
{
    m_document->m_savingTo.clear();
}

bool CDocumentLoadSaveMechanism::IsEmpty() const
{
    return false;
}

// Falls back to the home folder when the platform names no documents folder or that folder does
// not exist.
QString CDocumentLoadSaveMechanism::DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QMessageBox::StandardButton CDocumentLoadSaveMechanism::ShowMessage(QMessageBox::Icon icon, const QString& title,
                                                                     const QString& text,
                                                                     QMessageBox::StandardButtons buttons,
                                                                     QMessageBox::StandardButton defaultButton) const
{
    return Prompt()->Message(DialogParent(m_parent), icon, title, text, buttons, defaultButton);
}

bool CDocumentLoadSaveMechanism::AskYesNo(const QString& title, const QString& text) const
{
    // No is the default, so pressing Enter answers no.
    return ShowMessage(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void CDocumentLoadSaveMechanism::ShowWarning(const QString& title, const QString& text) const
{
    ShowMessage(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CDocumentLoadSaveMechanism::ShowReadError(const QString& path, const QString& reason) const
{
    ShowWarning(m_readErrorTitle, m_readErrorText.arg(QDir::toNativeSeparators(path), reason));
}

void CDocumentLoadSaveMechanism::ShowWriteError(const QString& path, const QString& reason) const
{
    ShowWarning(m_writeErrorTitle, m_writeErrorText.arg(QDir::toNativeSeparators(path), reason));
}
