/*
 * Drives CUtf8DocLoadSaveMechanism through a scripted prompt that records every message box, open
 * dialog and save dialog and answers each from queues the test fills beforehand. Each test gets a
 * fresh temporary home with Documents and work folders, a parent window whose title is the base
 * title, the mechanism, the fake prompt and a shown text pane shaped as the main window's.
 * SetPrompt, SetParent and SetTextPane are called in init before any other call, and cleanup fails
 * a test that left a prepared answer unused or an override cursor set. Saved files are checked
 * byte for byte, or through the external tools pdftotext, pdfinfo and unzip.
 */
#include "editor/autocorrectedit.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/editor/outsidetextshapes.h"
#include "tests/mainwindow/longsave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ScribantTest::readAll;

// Stands between the file name and the parent's title in every title checked below, e.g.
// "minutes.txt", this dash, then the base title.
const QChar kEmDash(0x2014);

// The scripted answers, and a box that can stay open: whileMessageOpen runs
// once, when the next box opens, before it is answered.
class CFakeDialogs : public ScribantTest::CScriptedPrompt
{
public:
    // Empty by default, and then Message answers from the script alone;
    // saveEndingUnderABoxShowsAtOnce sets it from inside the progress callback, just before the
    // call that opens a box.
    std::function<void()> whileMessageOpen;

    // Every box the mechanism raises passes through here, so a test can run code while the box
    // counts as open, then have it recorded and answered as usual.
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton, Qt::TextFormat format,
                                        const ButtonTexts& buttonTexts) override
    {
        // std::exchange empties the member before the call, so a box that opens from inside the
        // callback does not run it a second time.
        if (whileMessageOpen)
            std::exchange(whileMessageOpen, nullptr)();
        // The callback has returned by now, so any waiting it did happened before the box got its
        // scripted answer, as under a real modal box.
        return CScriptedPrompt::Message(parent, icon, title, text, buttons, defaultButton, format, buttonTexts);
    }
};

// The four filter strings must match the save dialog's entries exactly: the mechanism is handed
// one of them back with the chosen name and picks the format from it.
const QString kTextFilter = QStringLiteral("Text files (*.txt)");
const QString kOdtFilter = QStringLiteral("Open Office Document files (*.odt)");
const QString kPdfFilter = QStringLiteral("Portable Document Format files (*.pdf)");
// "*.* *" lets the dialog show names with and without a dot; the saveFormats rows show a name
// without an ending still gets ".txt" under this filter.
const QString kAllFilter = QStringLiteral("All files (*.* *)");

// QVERIFY and QCOMPARE in a void helper only return from the helper: a failed write is recorded as
// a failure, but the calling test carries on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates, so a fixture written over an existing file holds only the new bytes.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs an external tool and returns its standard output read as UTF-8; standard error is dropped,
// and the exit code goes to exitCode when asked for.
QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A tool still running after 60 s is not waited on further; the output read so far is
    // returned.
    process.waitForFinished(60000);
    // -1 for a crash keeps it apart from every real exit code, so QCOMPARE(code, 0) fails when the
    // tool crashed.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text that bytes in a single-byte encoding such as Windows-1252 open
// as: each byte above ASCII is read as U+FFFD (none of them starts a valid
// UTF-8 character here), and CR LF becomes LF.
QString withNonAsciiReplaced(const QByteArray& bytes)
{
    // Builds the expected text byte by byte, e.g. "caf\xe9\r\n" gives "caf", U+FFFD, then "\n"
    // once the CR LF is replaced.
    QString text;
    // Below 0x80 a byte is its own ASCII character; every other byte becomes one replacement
    // character on its own, never joined with its neighbours.
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte) < 0x80 ? QChar(QLatin1Char(byte)) : QChar(QChar::ReplacementCharacter);
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The words of a text, so that layout line breaks and page feeds of the
// extracted PDF text do not matter.
QString words(const QString& text)
{
    // simplified() turns every run of white space, form feeds included, into one space and trims
    // both ends, e.g. "a\n  b\f" gives "a b", so only the order of the words is compared.
    return text.simplified();
}

// One entry of a zip file, as unzip gives it.
QByteArray unzipEntry(const QString& path, const QString& name)
{
    // unzip -p writes the entry's bytes to standard output; an entry that is not in the archive
    // gives empty bytes, which then fail the comparisons that use them.
    QProcess process;
    process.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The text of content.xml as an OpenDocument reader takes it (ODF 1.2,
// white-space characters): in character data a tab, line feed or carriage
// return is a blank, and a blank is dropped at the start of a paragraph and
// after another blank of character data; <text:s text:c="n"/> is n blanks,
// <text:tab/> a tab, <text:line-break/> a line break (given as U+2028).
// Paragraphs are joined with "\n". Markup that is not XML gives an error.
QString readOpenDocumentText(const QByteArray& content)
{
    // Elements of other namespaces (office, style and the like) are passed over; only text:p,
    // text:s, text:tab and text:line-break shape the result.
    const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    QXmlStreamReader xml(content);
    QStringList paragraphs;
    QString paragraph;
    // Character data is taken only while depth is above zero, so text outside any text:p adds
    // nothing.
    int depth = 0; // inside a paragraph
    // Set only by a blank of character data; the s, tab and line-break elements clear it, so in
    // "a<text:s/> b" the data blank after the element is kept and the paragraph reads "a" and two
    // blanks and "b".
    bool afterDataBlank = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == textNs) {
            const QStringView name = xml.name();
            if (name == QLatin1String("p")) {
                // A new paragraph starts empty with the flag cleared, so a blank at its very start
                // in character data is dropped.
                paragraph.clear();
                afterDataBlank = false;
                ++depth;
            } else if (depth > 0 && name == QLatin1String("s")) {
                // Without a c attribute one blank is added; c="3" adds three; a value toInt cannot
                // read gives 0 and adds none.
                const QStringView count = xml.attributes().value(textNs, QStringLiteral("c"));
                paragraph += QString(count.isEmpty() ? 1 : count.toInt(), QLatin1Char(' '));
                afterDataBlank = false;
            } else if (depth > 0 && name == QLatin1String("tab")) {
                paragraph += QLatin1Char('\t');
                afterDataBlank = false;
            } else if (depth > 0 && name == QLatin1String("line-break")) {
                paragraph += QChar(QChar::LineSeparator);
                afterDataBlank = false;
            }
        } else if (xml.isEndElement() && xml.namespaceUri() == textNs && xml.name() == QLatin1String("p")) {
            --depth;
            paragraphs << paragraph;
        } else if (xml.isCharacters() && depth > 0) {
            // Only leading blanks and blanks right after a data blank are dropped; a trailing
            // blank stays, so "  x  y " in one text node reads as "x y ".
            for (QChar c : xml.text()) {
                const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
                if (blank && (paragraph.isEmpty() || afterDataBlank))
                    continue;
                paragraph += blank ? QChar(u' ') : c;
                afterDataBlank = blank;
            }
        }
    }
    // The parser's reason takes the text's place, so a comparison against expected text fails and
    // shows why instead of showing half a document.
    if (xml.hasError())
        return QStringLiteral("<error: ") + xml.errorString() + QLatin1Char('>');
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

// Every slot runs on the m_ members that init builds and cleanup tears down, so no test sees
// another's files, answers or pane.
class TestUtf8DocLoadSaveMechanism : public QObject
{
    Q_OBJECT

private slots:
    // Called once before the whole case, and again in init before each test function.
    void initTestCase() { ScribantTest::failOnConnectionWarnings(); }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // A new temporary folder per test; sandboxHome is given it, and the tests then expect the
        // open dialog to start in the Documents folder inside it.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        ScribantTest::sandboxHome(*m_dir);
        m_documents = m_dir->filePath("Documents");
        // Made here because the dialog falls back to the home folder when it is missing, which
        // only missingDocumentsFolderFallsBackToHome wants.
        QVERIFY(QDir().mkpath(m_documents));
        m_work = m_dir->filePath("work");
        QVERIFY(QDir().mkpath(m_work));
        // The window's title is the base the mechanism builds on: with no file it stays as it is,
        // with one it follows the file name and the dash.
        m_window.reset(new QWidget);
        m_window->setWindowTitle(QStringLiteral("Scribant"));
        m_doc.reset(new CUtf8DocLoadSaveMechanism);
        m_dialogs.reset(new CFakeDialogs);
        // The prompt is set first, so every box and dialog of the test goes to the fake; true lets
        // the mechanism write its title onto m_window.
        m_doc->SetPrompt(m_dialogs.get());
        m_doc->SetParent(m_window.get(), true);
        // The text pane that opened text goes into, as the main window has it.
        m_pane.reset(new CAutoCorrectEdit);
        m_pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
        OutsideTextShapes::ShapeAsPane(*m_pane, OutsideTextShapes::kDefaultLineWidth);
        m_doc->SetTextPane(m_pane.get());
    }

    void cleanup()
    {
        // An answer left over means a box or dialog the test prepared for never came, which these
        // checks turn into a failure.
        QVERIFY2(m_dialogs->answers.isEmpty(), "a prepared answer was not used");
        QVERIFY2(m_dialogs->openAnswers.isEmpty(), "a prepared file name was not used");
        QVERIFY2(m_dialogs->saveAnswers.isEmpty(), "a prepared file name was not used");
        // A save or load that sets a busy cursor must have restored it by the time the call
        // returns.
        QVERIFY(!QApplication::overrideCursor());
        // The mechanism goes first, while the pane, window and prompt it was handed still exist;
        // the temporary folder goes last, after everything that may use its files.
        m_doc.reset();
        m_pane.reset();
        m_window.reset();
        m_dialogs.reset();
        m_dir.reset();
    }

    // --- window title -------------------------------------------------------

    void titleWithoutFile_data()
    {
        QTest::addColumn<QString>("parentTitle");
        QTest::addColumn<QString>("expected");
        QTest::addRow("parent title") << "Scribant" << "Scribant";
        // With an empty parent title the title built is the placeholder "<not set>", and that is
        // also put on the window.
        QTest::addRow("empty parent title") << "" << "<not set>";
    }

    void titleWithoutFile()
    {
        QFETCH(QString, parentTitle);
        QFETCH(QString, expected);
        m_window->setWindowTitle(parentTitle);
        // A mechanism of its own, with no prompt and no pane, to show that SetParent alone builds
        // no title.
        CUtf8DocLoadSaveMechanism doc;
        doc.SetParent(m_window.get(), true);
        QCOMPARE(doc.GetTitle(), QString()); // setting the parent builds no title
        doc.UpdateTitle(true);
        QCOMPARE(doc.GetTitle(), expected);
        QCOMPARE(m_window->windowTitle(), expected);
        // Without a file the title stays as it was built, modified or not.
        doc.SetModified(); // without a file the star is not shown
        QCOMPARE(m_window->windowTitle(), expected);
    }

    void titleFollowsFileAndModifiedState()
    {
        const QString path = m_work + "/minutes.txt";
        // SetCurrentFileSaved names the file and leaves the text unmodified, so the title shows no
        // star.
        m_doc->SetCurrentFileSaved(path);
        const QString clean = "minutes.txt " + QString(kEmDash) + " Scribant";
        QCOMPARE(m_window->windowTitle(), clean);

        m_doc->SetModified();
        QCOMPARE(m_window->windowTitle(), "*" + clean);
        QCOMPARE(m_doc->GetTitle(), "*" + clean);
        // Only the first change rebuilds the title.
        m_window->setWindowTitle(QStringLiteral("changed elsewhere"));
        m_doc->SetModified();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("changed elsewhere"));

        m_doc->SetText(QStringLiteral("text"));
        // With a current file Save writes it without a dialog (saveCalls stays empty) and drops
        // the star again.
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(m_window->windowTitle(), clean);
        QVERIFY(!m_doc->IsModified());
        QVERIFY(m_dialogs->saveCalls.isEmpty());
    }

    void titleNotSetOnParentWhenNotAsked()
    {
        CUtf8DocLoadSaveMechanism doc;
        // false keeps the mechanism's hands off the window: GetTitle is built, the window's own
        // title stays.
        doc.SetParent(m_window.get(), false);
        doc.SetCurrentFile(m_work + "/a.txt");
        QCOMPARE(doc.GetTitle(), "a.txt " + QString(kEmDash) + " Scribant");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Scribant"));
    }

    // --- questions ----------------------------------------------------------

    void newDocument_data()
    {
        // answer is a QMessageBox button cast to int; expected is what NewDocument returns.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("askSave");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("expected");

        QTest::addRow("unchanged text asks nothing") << false << "words" << true << 0 << true;
        // Text made only of blanks counts as nothing to lose, so even modified text is cleared
        // without a question.
        QTest::addRow("changed blank text asks nothing") << true << " \n\t " << true << 0 << true;
        // askSave false clears changed text without a question.
        QTest::addRow("no-save mode asks nothing") << true << "words" << false << 0 << true;
        QTest::addRow("changed text, Yes clears") << true << "words" << true << int(QMessageBox::Yes) << true;
        QTest::addRow("changed text, No keeps") << true << "words" << true << int(QMessageBox::No) << false;
    }

    void newDocument()
    {
        QFETCH(bool, modified);
        QFETCH(QString, text);
        QFETCH(bool, askSave);
        QFETCH(int, answer);
        QFETCH(bool, expected);

        const QString path = m_work + "/a.txt";
        // The file is named first; SetModified then marks the text changed and SetText does not
        // clear that mark, an order the other tests keep too.
        m_doc->SetCurrentFile(path);
        if (modified)
            m_doc->SetModified();
        m_doc->SetText(text);
        // With no answer queued no box is expected, and cleanup would catch a queued answer that
        // was never asked for.
        if (answer)
            m_dialogs->answers.append(QMessageBox::StandardButton(answer));

        QCOMPARE(m_doc->NewDocument(askSave), expected);
        if (answer) {
            QCOMPARE(m_dialogs->messages.size(), 1);
            const auto& box = m_dialogs->messages.first();
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.title, QStringLiteral("Warning"));
            QCOMPARE(box.text,
                     QStringLiteral("Your work has not been saved! Sure you want to start with an empty document?"));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            // No is the default button, so pressing Enter on the box keeps the text.
            QCOMPARE(box.defaultButton, QMessageBox::No);
            QCOMPARE(box.parent, m_window.get());
        } else {
            QVERIFY(m_dialogs->messages.isEmpty());
        }
        // A cleared document has no file, is unmodified and shows the parent's title; kept text
        // keeps its file and mark.
        if (expected) {
            QCOMPARE(m_doc->GetCurrentFile(), QString());
            QVERIFY(!m_doc->IsModified());
            QCOMPARE(m_window->windowTitle(), QStringLiteral("Scribant"));
        } else {
            QCOMPARE(m_doc->GetCurrentFile(), path);
            QVERIFY(m_doc->IsModified());
        }
    }

    void maybeSave_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<int>("answer");
        // An empty name stands for a dialog the user cancelled; "-" for no dialog at all.
        QTest::addColumn<QString>("saveName"); // for the save dialog; "-" when none is shown
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("written");

        // MaybeSave returns 0 to go on after saving or when nothing changed, 1 after No, and -1 to
        // keep the window open.
        QTest::addRow("unchanged: nothing asked") << false << true << 0 << "-" << 0 << false;
        QTest::addRow("No declines") << true << true << int(QMessageBox::No) << "-" << 1 << false;
        QTest::addRow("Cancel keeps the window") << true << true << int(QMessageBox::Cancel) << "-" << -1 << false;
        QTest::addRow("Yes saves the current file") << true << true << int(QMessageBox::Yes) << "-" << 0 << true;
        QTest::addRow("Yes without file asks for a name")
            << true << false << int(QMessageBox::Yes) << "doc.txt" << 0 << true;
        // Cancelling the name dialog after Yes gives -1, as Cancel on the box does, so the text is
        // not lost.
        QTest::addRow("Yes, then no name chosen") << true << false << int(QMessageBox::Yes) << "" << -1 << false;
    }

    void maybeSave()
    {
        QFETCH(bool, modified);
        QFETCH(bool, hasFile);
        QFETCH(int, answer);
        QFETCH(QString, saveName);
        QFETCH(int, expected);
        QFETCH(bool, written);

        const QString path = m_work + "/doc.txt";
        if (hasFile)
            m_doc->SetCurrentFile(path);
        if (modified)
            m_doc->SetModified();
        m_doc->SetText(QStringLiteral("unsaved words"));
        if (answer)
            m_dialogs->answers.append(QMessageBox::StandardButton(answer));
        if (saveName != QLatin1String("-"))
            m_dialogs->saveAnswers.append({saveName.isEmpty() ? QString() : m_work + "/" + saveName, kTextFilter});

        QCOMPARE(m_doc->MaybeSave(QString()), expected);
        if (answer) {
            const auto& box = m_dialogs->messages.first();
            QCOMPARE(box.text, QStringLiteral("Your work has not been saved!\n\nDo you want to save the changes?"));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(box.defaultButton, QMessageBox::Yes);
        }
        QCOMPARE(m_dialogs->messages.size(), answer ? 1 : 0);
        // The file holds the text exactly when a save was made.
        QCOMPARE(readAll(path) == "unsaved words", written);
        // Only a save clears the mark: after No or Cancel the changed text stays modified.
        QCOMPARE(m_doc->IsModified(), modified && !written);
    }

    void maybeSaveWithFailedSaveKeepsTheWindowOpen()
    {
        // The folder "gone" does not exist, so the save fails; the second answer, Ok, closes the
        // error box.
        m_doc->SetCurrentFile(m_dir->filePath("gone/doc.txt"));
        m_doc->SetModified();
        m_doc->SetText(QStringLiteral("words"));
        m_dialogs->answers << QMessageBox::Yes << QMessageBox::Ok;
        // A failed save returns -1, the same as Cancel, so the window stays open with the text
        // still modified.
        QCOMPARE(m_doc->MaybeSave(QString()), -1);
        QCOMPARE(m_dialogs->messages.size(), 2);
        QCOMPARE(m_dialogs->messages.at(1).title, QStringLiteral("Error"));
        QVERIFY(m_doc->IsModified());
    }

    // --- open -----------------------------------------------------------------

    void openLoadsTheChosenFile()
    {
        const QString path = m_work + "/notes.txt";
        // The CR LF of the first line becomes a line feed when loaded.
        writeBytes(path, "first line\r\nsecond line\n");
        m_dialogs->openAnswers << path;
        QVERIFY(m_doc->Open(true, QString()));

        QCOMPARE(m_dialogs->openCalls.size(), 1);
        const auto& call = m_dialogs->openCalls.first();
        QCOMPARE(call.caption, QStringLiteral("Open text file"));
        // Both filters go to the dialog as one string joined by ";;".
        QCOMPARE(call.filter, QStringLiteral("Text files (*.txt);;All files (*.* *)"));
        // With no current file the dialog starts in the Documents folder.
        QCOMPARE(call.path, m_documents);
        QCOMPARE(call.parent, m_window.get());
        QCOMPARE(m_doc->GetText(), QStringLiteral("first line\nsecond line\n"));
        QCOMPARE(m_doc->GetCurrentFile(), path);
        QVERIFY(!m_doc->IsModified());
        QCOMPARE(m_window->windowTitle(), "notes.txt " + QString(kEmDash) + " Scribant");

        // The next dialog starts in the current file's folder.
        m_dialogs->openAnswers << QString();
        QVERIFY(!m_doc->Open(true, QString()));
        QCOMPARE(m_dialogs->openCalls.at(1).path, m_work);
        QCOMPARE(m_doc->GetCurrentFile(), path);
    }

    void openAsksToSaveChangedText_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogShown");
        // The start folder of the open dialog, as a code replaced in the test.
        QTest::addColumn<QString>("startFolder"); // of the open dialog: "~" Documents, "@" the saved file's folder
        QTest::addRow("Cancel ends the open") << int(QMessageBox::Cancel) << false << "";
        QTest::addRow("No goes on to the dialog") << int(QMessageBox::No) << true << "~";
        // The start folder is taken after the question: the text just saved
        // has a file now, and the dialog opens beside it.
        QTest::addRow("Yes saves, then the dialog starts beside the saved file")
            << int(QMessageBox::Yes) << true << "@";
    }

    void openAsksToSaveChangedText()
    {
        QFETCH(int, answer);
        QFETCH(bool, dialogShown);
        QFETCH(QString, startFolder);
        const QString path = m_work + "/other.txt";
        writeBytes(path, "other");
        const QString savedFolder = m_work + "/saved";
        QVERIFY(QDir().mkpath(savedFolder));
        m_doc->SetText(QStringLiteral("changed"));
        m_doc->SetModified();
        m_dialogs->answers << QMessageBox::StandardButton(answer);
        // After Yes the question saves the unnamed text, so a save dialog comes before the open
        // dialog.
        if (answer == QMessageBox::Yes)
            m_dialogs->saveAnswers.append({savedFolder + "/first.txt", kTextFilter});
        if (dialogShown)
            m_dialogs->openAnswers << path;
        // Open returns true only when a file was loaded; Cancel on the question ends before any
        // dialog.
        QCOMPARE(m_doc->Open(true, QString()), dialogShown);
        QCOMPARE(m_dialogs->openCalls.size(), dialogShown ? 1 : 0);
        QCOMPARE(m_doc->GetText(), dialogShown ? QStringLiteral("other") : QStringLiteral("changed"));
        if (dialogShown)
            QCOMPARE(m_dialogs->openCalls.first().path, startFolder == QLatin1String("@") ? savedFolder : m_documents);
        if (answer == QMessageBox::Yes)
            QCOMPARE(readAll(savedFolder + "/first.txt"), QByteArray("changed"));
    }

    void openWithoutAskingInNoSaveMode()
    {
        const QString path = m_work + "/other.txt";
        writeBytes(path, "other");
        m_doc->SetText(QStringLiteral("changed"));
        m_doc->SetModified();
        m_dialogs->openAnswers << path;
        // false skips the question, though the text is modified.
        QVERIFY(m_doc->Open(false, QString()));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void missingDocumentsFolderFallsBackToHome()
    {
        QVERIFY(QDir(m_documents).removeRecursively());
        m_dialogs->openAnswers << QString();
        QVERIFY(!m_doc->Open(true, QString()));
        // With no Documents folder the dialog starts in the home folder.
        QCOMPARE(m_dialogs->openCalls.first().path, QDir::homePath());
    }

    void openAsUntitled()
    {
        const QString path = m_work + "/template.txt";
        writeBytes(path, "template text");
        m_doc->SetCurrentFileSaved(m_work + "/current.txt");
        m_dialogs->openAnswers << path;
        // OpenAsUntitled takes its start folder, filter and caption from its arguments, as the
        // dialog call shows.
        QVERIFY(m_doc->OpenAsUntitled(m_work, QStringLiteral("Any (*)"), QStringLiteral("Pick"), true, QString()));
        QCOMPARE(m_dialogs->openCalls.first().caption, QStringLiteral("Pick"));
        QCOMPARE(m_dialogs->openCalls.first().filter, QStringLiteral("Any (*)"));
        QCOMPARE(m_dialogs->openCalls.first().path, m_work);
        QCOMPARE(m_doc->GetText(), QStringLiteral("template text"));
        // The loaded text gets no file, is marked modified so that closing asks, leaves the title
        // at the base and stays out of the recent files.
        QCOMPARE(m_doc->GetCurrentFile(), QString());
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Scribant"));
        QVERIFY(!m_doc->GetRecentFiles().contains(path));
    }

    // Byte-order marks choose the encoding; without one the bytes are UTF-8.
    void loadEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Letters with accents, a sign, a character outside the 16-bit range (stored as a
        // surrogate pair) and a CR LF line end.
        const QString text = QStringLiteral("Grüße \u20ac \U0001F600\r\nline two\n");
        QStringEncoder u8(QStringConverter::Utf8);
        // WriteBom makes each encoder put its byte-order mark in front.
        QStringEncoder u16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QStringEncoder u16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QStringEncoder u32le(QStringConverter::Utf32LE, QStringConverter::Flag::WriteBom);
        QStringEncoder u32be(QStringConverter::Utf32BE, QStringConverter::Flag::WriteBom);
        QTest::addRow("UTF-8 without mark") << QByteArray(u8.encode(text));
        // The UTF-8 mark is put in front by hand, since the encoder above writes none.
        QTest::addRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" + QByteArray(u8.encode(text)));
        QTest::addRow("UTF-16 LE") << QByteArray(u16le.encode(text));
        QTest::addRow("UTF-16 BE") << QByteArray(u16be.encode(text));
        QTest::addRow("UTF-32 LE") << QByteArray(u32le.encode(text));
        QTest::addRow("UTF-32 BE") << QByteArray(u32be.encode(text));
    }

    // Loads with each mark and saves back as UTF-8 text without a mark, with
    // the platform's line ends (LF here).
    void loadEncodings()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_work + "/in.txt";
        writeBytes(path, bytes);
        QVERIFY(m_doc->LoadFile(path, true));
        // Every row loads to the same text, with the CR LF turned into a line feed.
        const QString expected = QStringLiteral("Grüße \u20ac \U0001F600\nline two\n");
        QCOMPARE(m_doc->GetText(), expected);
        QVERIFY(m_dialogs->messages.isEmpty());

        m_doc->SetModified();
        // Save writes to the same path, so a file read as UTF-16 or UTF-32 is now UTF-8.
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(readAll(path), expected.toUtf8());
        QCOMPARE(m_doc->GetCurrentFile(), path);
    }

    // Bytes that do not decode exactly are replaced (U+FFFD) or kept as an
    // unpaired surrogate that UTF-8 cannot hold, and the reporter is told so.
    // Saving over the file would write the replacements in place of what was
    // not read: Save and the question before closing ask for a new name (the
    // next number beside the file), and the file keeps its bytes.
    void inexactTextLoadsWithAWarning_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // One byte that does not start valid UTF-8 gives one replacement character.
        QTest::addRow("invalid UTF-8 inside") << QByteArray("caf\xe9 ok") << QStringLiteral("caf\uFFFD ok");
        // The two bytes of an unfinished character at the end give one replacement character each.
        QTest::addRow("UTF-8 cut off at the end") << QByteArray("5 \xe2\x82") << QStringLiteral("5 \uFFFD\uFFFD");
        QTest::addRow("odd-length UTF-16") << QByteArray::fromHex("fffe 6100 6200 63") << QStringLiteral("ab\uFFFD");
        // The lone surrogate is kept in the text, not replaced, which is why such a file too is
        // counted as inexact.
        QTest::addRow("unpaired UTF-16 surrogate")
            << QByteArray::fromHex("fffe 6100 00d8 6200") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
        QTest::addRow("partial last UTF-32 unit")
            << QByteArray::fromHex("fffe0000 61000000 6200") << QStringLiteral("a\uFFFD");
        // Thirty times the same line: a longer text is still read as UTF-8 with replacements.
        QTest::addRow("Latin-1 accents in a longer text")
            << QByteArray("Le caf\xe9 est servi.\n").repeated(30)
            << QStringLiteral("Le caf\uFFFD est servi.\n").repeated(30);
        // However many letters lie outside ASCII, text in another encoding
        // opens: one letter in five of a word list, 17 in a line of 78.
        const QByteArray swedish = QStringLiteral(u"\u00e5r\r\n\u00e4ta\r\nh\u00f6ra\r\nf\u00f6r\u00e4ldrar\r\n"
                                                  u"b\u00e5t\r\nsj\u00f6\r\nr\u00e4ka\r\nk\u00e4rlek\r\n"
                                                  u"m\u00e5ne\r\nsk\u00f6n\r\n\u00f6ver\r\n\u00e4ven\r\n"
                                                  u"g\u00e5\r\nl\u00e4sa\r\nd\u00f6rr\r\nt\u00e5g\r\n"
                                                  u"br\u00f6d\r\nsm\u00f6r\r\nh\u00e4st\r\nf\u00e5gel\r\n")
                                       .toLatin1();
        QTest::addRow("Swedish word list in Windows-1252") << swedish << withNonAsciiReplaced(swedish);
        const QByteArray dutch = QStringLiteral(u"ge\u00efnteresseerd\n\u00e9\u00e9n\nru\u00efne\nco\u00f6rdinatie\n"
                                                u"be\u00efnvloeden\nre\u00ebel\nna\u00efef\nzee\u00ebn\n"
                                                u"idee\u00ebn\nknie\u00ebn\nru\u00efneren\nco\u00f6peratie\n")
                                     .toLatin1();
        QTest::addRow("Dutch word list in Windows-1252") << dutch << withNonAsciiReplaced(dutch);
        const QByteArray french = QStringLiteral(u"\u00c0 l'\u00e9t\u00e9, \u00e0 c\u00f4t\u00e9 du ch\u00e2teau, "
                                                 u"l'\u00e9l\u00e8ve \u00e9mu r\u00eave d'\u00e9t\u00e9s "
                                                 u"pr\u00e9c\u00e9dents et \u00e0 No\u00ebl. Oui.")
                                      .toLatin1();
        QTest::addRow("French line with 17 accents in 78 characters") << french << withNonAsciiReplaced(french);
        // Every fifth byte can never occur in UTF-8, so one in five characters is a replacement.
        const QByteArray notUtf8 = QByteArray("abcd\xff").repeated(20);
        QTest::addRow("one byte in five not UTF-8") << notUtf8 << withNonAsciiReplaced(notUtf8);
        // Ninety bytes give ninety replacement characters, one per byte.
        QTest::addRow("only bytes that are not UTF-8")
            << QByteArray("\xfd\xfe\xff").repeated(30) << QString(90, QChar::ReplacementCharacter);
        // The text pane would make a paragraph break of each, saved as a line end.
        QTest::addRow("U+FDD0 between two lines")
            << QByteArray("erste Zeile\xef\xb7\x90zweite Zeile") << QStringLiteral("erste Zeile\uFFFDzweite Zeile");
        QTest::addRow("U+FDD1 in UTF-16")
            << QByteArray::fromHex("fffe 6100 d1fd 6200") << QStringLiteral("a\uFFFDb");
        // Four lines of 2000 noncharacters each followed by a blank: 4 × 4001 = 16004 characters,
        // none of them left as a noncharacter.
        QTest::addRow("lines of U+FDD0 and a blank")
            << QByteArray("\xef\xb7\x90 ").repeated(2000).append('\n').repeated(4)
            << QStringLiteral("\uFFFD ").repeated(2000).append(QLatin1Char('\n')).repeated(4);
    }

    void inexactTextLoadsWithAWarning()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The name holds markup characters, and the box text is compared with the path exactly as
        // written.
        const QString path = m_work + "/<b>latin1&amp;.txt";
        writeBytes(path, bytes);
        // Ok closes the warning box about replaced characters.
        m_dialogs->answers << QMessageBox::Ok;
        QVERIFY(m_doc->LoadFile(path, true));
        QCOMPARE(m_doc->GetText(), text);
        QCOMPARE(m_doc->GetCurrentFile(), path);
        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, "Some characters of the file \"" + path + "\" could not be read and were replaced.\n"
                 "Save will ask for a new name, so that this file stays as it is.");
        QCOMPARE(box.buttons, QMessageBox::Ok);

        // Typed on, then closing: Yes to saving asks for a name; none given.
        m_doc->SetText(text + QStringLiteral("typed"));
        m_doc->SetModified();
        // Yes to the closing question leads to a save dialog, since the file was read inexactly.
        m_dialogs->answers << QMessageBox::Yes;
        m_dialogs->saveAnswers.append({QString(), QString()});
        QCOMPARE(m_doc->MaybeSave(QString()), -1);
        QCOMPARE(m_dialogs->saveCalls.size(), 1);
        // The suggested name is the next number beside the file: the base has no number, so "_1"
        // is added.
        QCOMPARE(m_dialogs->saveCalls.first().path, m_work + "/<b>latin1&amp;_1.txt");
        // Save asks too; a new name is written and becomes the file.
        const QString copy = m_work + "/copy.txt";
        m_dialogs->saveAnswers.append({copy, kTextFilter});
        // Save asks too, though a current file exists; the file read inexactly keeps its bytes.
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(m_dialogs->saveCalls.size(), 2);
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(m_doc->GetCurrentFile(), copy);
        // That file was written by Scribant: Save writes over it again.
        m_doc->SetText(QStringLiteral("again"));
        m_doc->SetModified();
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(m_dialogs->saveCalls.size(), 2);
        QCOMPARE(readAll(copy), QByteArray("again"));
        QCOMPARE(readAll(path), bytes);
    }

    // Loading an exactly read file after an inexact one lets Save write over
    // it again.
    void exactFileAfterAnInexactOneIsSavedInPlace()
    {
        const QString inexact = m_work + "/latin1.txt";
        writeBytes(inexact, "caf\xe9");
        const QString exact = m_work + "/utf8.txt";
        writeBytes(exact, "caf\xc3\xa9");
        // Ok answers the warning of the first load only; the exact second load raises no box.
        m_dialogs->answers << QMessageBox::Ok;
        QVERIFY(m_doc->LoadFile(inexact, true));
        QVERIFY(m_doc->LoadFile(exact, true));
        m_doc->SetText(QStringLiteral("saved in place"));
        m_doc->SetModified();
        // Loading the exact file clears the inexact state, so Save writes in place without asking.
        QVERIFY(m_doc->Save(QString()));
        QVERIFY(m_dialogs->saveCalls.isEmpty());
        QCOMPARE(readAll(exact), QByteArray("saved in place"));
        QCOMPARE(readAll(inexact), QByteArray("caf\xe9"));
    }

    void unreadableFileChangesNothing_data()
    {
        // "@" is replaced by the work folder; "/dev/null" is used as written.
        QTest::addColumn<QString>("path"); // "@" stands for the work folder
        QTest::addColumn<QString>("reason"); // empty: the system's
        QTest::addRow("missing file") << "@/missing.txt" << "";
        QTest::addRow("a folder") << "@/folder" << "This is not a regular file";
        // Reading either would block the window or never end.
        QTest::addRow("a FIFO") << "@/fifo" << "This is not a regular file";
        QTest::addRow("a device") << "/dev/null" << "This is not a regular file";
        // makeRefusedFile sizes its file from the mechanism's own kMaxTextFileBytes.
        QTest::addRow("above 64 MB") << "@/large.txt" << "The file is larger than 64 MiB";
        // Files that are not text are never opened, so never saved over:
        // each holds a NUL character, which no text holds.
        const QString notText = QStringLiteral("This is not a text file in UTF-8, UTF-16 or UTF-32");
        QTest::addRow("OpenDocument text written by Scribant") << "@/written.odt" << notText;
        QTest::addRow("a PNG picture") << "@/picture.png" << notText;
        QTest::addRow("a NUL byte in text") << "@/nul.txt" << notText;
        QTest::addRow("a NUL byte after one that is not UTF-8") << "@/nul1252.txt" << notText;
        QTest::addRow("UTF-16 without its mark") << "@/utf16.txt" << notText;
        QTest::addRow("UTF-16 with its mark holding U+0000") << "@/utf16nul.txt" << notText;
        QTest::addRow("UTF-32 with its mark holding U+0000") << "@/utf32nul.txt" << notText;
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // Only "@" is replaced, so paths that do not use it pass unchanged.
        path.replace('@', m_work);
        QVERIFY(QDir().mkpath(m_work + "/folder"));
        // mkfifo returns 0 on success; 0600 lets the owner read and write.
        QCOMPARE(mkfifo(QFile::encodeName(m_work + "/fifo").constData(), 0600), 0);
        QVERIFY(ScribantTest::makeRefusedFile(m_work + "/large.txt", QStringLiteral("large"),
                                              CUtf8DocLoadSaveMechanism::kMaxTextFileBytes));
        QString error;
        // A package the mechanism wrote itself, whose bytes hold NULs, so opening its own output
        // is refused as well.
        QVERIFY(CUtf8DocLoadSaveMechanism::WriteOdt(m_work + "/written.odt", QStringLiteral("the minutes"), &error));
        // The length 14 is given so that the NUL and the text after it are kept; built from the
        // literal alone the array would stop at the NUL.
        writeBytes(m_work + "/nul.txt", QByteArray("text\0more text", 14));
        // Without a mark the bytes are taken as UTF-8, and the zero byte in each two-byte unit is
        // then a NUL.
        writeBytes(m_work + "/utf16.txt", QByteArray::fromHex("6100 6200 6300"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(m_work + "/picture.png", "PNG"));
        // Ten bytes: the byte that is not UTF-8 comes before the NUL, so the NUL is still found
        // after a replacement.
        writeBytes(m_work + "/nul1252.txt", QByteArray("caf\xe9\0 noir", 10));
        writeBytes(m_work + "/utf16nul.txt", QByteArray::fromHex("fffe 6100 0000 6200"));
        writeBytes(m_work + "/utf32nul.txt", QByteArray::fromHex("fffe0000 61000000 00000000"));
        // The state before the failed load: file, text, modified mark and recent files must all be
        // the same after it.
        const QString current = m_work + "/current.txt";
        writeBytes(current, "current");
        m_doc->SetCurrentFile(current);
        m_doc->SetText(QStringLiteral("kept"));
        m_doc->SetModified();
        const QStringList recent = m_doc->GetRecentFiles();

        m_dialogs->answers << QMessageBox::Ok;
        QVERIFY(!m_doc->LoadFile(path, true));
        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.title, QStringLiteral("Error"));
        // Every reason is framed as the quoted path, a colon, a line break, and a closing period.
        QVERIFY(box.text.startsWith("Cannot read file \"" + path + "\":\n"));
        QVERIFY(box.text.endsWith(QLatin1Char('.')));
        if (!reason.isEmpty())
            QCOMPARE(box.text, "Cannot read file \"" + path + "\":\n" + reason + ".");
        // A box with no default button.
        QCOMPARE(box.defaultButton, QMessageBox::NoButton);
        QCOMPARE(m_doc->GetText(), QStringLiteral("kept"));
        QCOMPARE(m_doc->GetCurrentFile(), current);
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_doc->GetRecentFiles(), recent);
    }

    // Text opens only within the bounds of the text pane it goes into: at
    // most kMaxOutsideTextChars characters, counted after CR LF became LF,
    // not in bytes, in at most kMaxOutsideParagraphs paragraphs, each of them
    // laid out in the pane within the budget. Text over a bound is refused
    // with the pane's own message naming it, and nothing changes. Costly
    // shapes are far on either side of the budget.
    void textLongerThanTheEditorTakes_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<EOutsideTextBound>("bound");
        // Each at-the-bound row is limit / 64 lines of 64 characters: 63 two-byte letters and a
        // line feed (127 bytes), or 63 letters and a CR LF (65 bytes, 64 characters once the CR LF
        // is one line feed).
        const qsizetype limit = kMaxOutsideTextChars;
        // Two bytes per character: the bytes are above the bound, the text is not.
        QTest::addRow("two-byte characters at the bound")
            << (QByteArray("\xc3\xa9").repeated(63) + '\n').repeated(limit / 64) << EOutsideTextBound::kFits;
        // The line ends become one character each.
        QTest::addRow("CR LF lines at the bound")
            << (QByteArray(63, 'x') + "\r\n").repeated(limit / 64) << EOutsideTextBound::kFits;
        // The same lines with one more letter at the end: one character over where the other rows
        // fit.
        QTest::addRow("LF lines just above the bound")
            << (QByteArray(63, 'x') + '\n').repeated(limit / 64) + 'x' << EOutsideTextBound::kLength;
        // n line feeds split the text into n + 1 paragraphs, so kMaxOutsideParagraphs of them give
        // one paragraph over the bound.
        QTest::addRow("blank lines just above the bound of paragraphs")
            << QByteArray(kMaxOutsideParagraphs, '\n') << EOutsideTextBound::kParagraphs;
        // A day's typing as Scribant saved it: 1.5 Mi characters in lines of
        // a few hundred.
        QByteArray day;
        // The phrase is 31 bytes, repeated 3 to 17 times a line, so lines run from 94 to 528
        // characters with the line feed, until the text reaches 3 × 512 × 1024 = 1572864 bytes.
        for (int line = 0; day.size() < 3 * 512 * 1024; ++line)
            day += QByteArray("the committee agreed to report ").repeated(3 + line % 15) + '\n';
        QTest::addRow("a day's typing") << day << EOutsideTextBound::kFits;
        QTest::addRow("a reporter's paragraph of 256 Ki characters of words")
            << MakeText(EShape::kWords, 256 * 1024).toUtf8() << EOutsideTextBound::kFits;
        QTest::addRow("numbers with a blank every four or five characters")
            << MakeText(EShape::kNumbers, 40000).toUtf8() << EOutsideTextBound::kFits;
        QTest::addRow("one line of 96 Ki letters without a space")
            << MakeText(EShape::kNoBreak, 96 * 1024).toUtf8() << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("directions mixed letter by letter")
            << MakeText(EShape::kMixed, 65535).toUtf8() << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("Korean syllables without spaces")
            << MakeText(EShape::kKorean, 96 * 1024).toUtf8() << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("many lines that each take a while")
            << ManyParagraphsThatTakeAWhile().toUtf8() << EOutsideTextBound::kSlowText;
    }

    void textLongerThanTheEditorTakes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(EOutsideTextBound, bound);
        const bool loads = bound == EOutsideTextBound::kFits;
        const QString path = m_work + "/long.txt";
        writeBytes(path, bytes);
        // The expected length counts characters after CR LF became LF, as the bound does; the
        // bytes are not used again after this count.
        const qsizetype chars = QString::fromUtf8(bytes).remove(QLatin1Char('\r')).size();
        bytes.clear();
        const QString current = m_work + "/current.txt";
        m_doc->SetCurrentFile(current);
        m_doc->SetText(QStringLiteral("kept"));
        m_doc->SetModified();
        // Taken after the mark is set, so it already holds the star that must stay.
        const QString title = m_window->windowTitle();
        if (!loads)
            m_dialogs->answers << QMessageBox::Ok;

        // LoadFile returns false for every refused row, with one Warning box.
        QCOMPARE(m_doc->LoadFile(path, true), loads);
        if (loads) {
            QCOMPARE(m_doc->GetText().size(), chars);
            QCOMPARE(m_doc->GetCurrentFile(), path);
            QVERIFY(m_dialogs->messages.isEmpty());
            return;
        }
        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The text refusing the file is the pane's own for the bound that was hit.
        QCOMPARE(box.text, OutsideTextTooLongMessage(bound));
        QCOMPARE(box.buttons, QMessageBox::Ok);
        QCOMPARE(box.parent, m_window.get());
        QCOMPARE(m_doc->GetText(), QStringLiteral("kept"));
        QCOMPARE(m_doc->GetCurrentFile(), current);
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_window->windowTitle(), title);
        QVERIFY(!m_doc->GetRecentFiles().contains(path));
    }

    // File > Open of the shapes that held the window up, into the text pane
    // at its default width and at a wide one: far over the budget of a
    // paragraph, each is refused with the pane's message and nothing
    // changes; far within it, the text opens into the pane (as the main
    // window puts it there), and the next key typed at its end goes in.
    void shapesOpenIntoThePane_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");

        // For each width every costly shape is tried far over and far within its paragraph budget;
        // the numbers row opens at both widths.
        for (const int lineWidth : {kDefaultLineWidth, kWideLineWidth}) {
            const char* const width = lineWidth == kDefaultLineWidth ? "default" : "wide";
            for (const auto& [shape, name] : kCostlyShapes) {
                QTest::addRow("%s, %s, over", width, name)
                    << lineWidth << MakeText(shape, FarOverTheBudget(shape, lineWidth)) << false;
                QTest::addRow("%s, %s, within", width, name)
                    << lineWidth << MakeText(shape, FarWithinTheBudget(shape)) << true;
            }
            QTest::addRow("%s, numbers", width) << lineWidth << MakeText(EShape::kNumbers, 40000) << true;
        }
    }

    void shapesOpenIntoThePane()
    {
        QFETCH(int, lineWidth);
        QFETCH(QString, text);
        QFETCH(bool, opens);
        // The pane is reshaped for the row before loading, since its width decides which shapes
        // fit.
        OutsideTextShapes::ShapeAsPane(*m_pane, lineWidth);
        const QString path = m_work + "/shape.txt";
        writeBytes(path, text.toUtf8());
        m_doc->SetText(QStringLiteral("kept"));
        if (!opens)
            m_dialogs->answers << QMessageBox::Ok;
        QCOMPARE(m_doc->LoadFile(path, true), opens);
        if (!opens) {
            QCOMPARE(m_dialogs->messages.size(), 1);
            QCOMPARE(m_dialogs->messages.first().text, OutsideTextTooLongMessage(EOutsideTextBound::kSlowParagraph));
            QCOMPARE(m_doc->GetText(), QStringLiteral("kept"));
            return;
        }
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(m_doc->GetText(), text);
        // The text is put into the pane the way the main window does, then one key is typed at its
        // end.
        m_pane->setPlainText(m_doc->GetText());
        m_pane->moveCursor(QTextCursor::End);
        QTest::keyClick(m_pane.get(), Qt::Key_K);
        // PaneText reads the pane's document back, so the typed "k" must follow the loaded text
        // with nothing lost or added.
        QCOMPARE(PaneText(*m_pane->document()), text + QLatin1Char('k'));
    }

    // --- save -----------------------------------------------------------------

    // The name chosen in the dialog is the file written: a typed ending of
    // the three formats decides the format, whatever the filter; only a name
    // without an ending gets the filter's. A file the dialog asked about and
    // the user agreed to replace is replaced without a second question.
    void saveFormats_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        // The existing file is written before the save, and no box is expected about it.
        QTest::addColumn<bool>("existing"); // the chosen file exists, and the dialog confirmed it
        QTest::addColumn<QString>("written");
        // "" means a text file; "pdf" and "odt" the other two formats.
        QTest::addColumn<QString>("format");

        QTest::addRow("text filter adds .txt") << "minutes" << kTextFilter << false << "minutes.txt" << "";
        QTest::addRow("pdf filter adds .pdf") << "minutes" << kPdfFilter << false << "minutes.pdf" << "pdf";
        // The ending typed in capitals is kept as typed and still chooses PDF.
        QTest::addRow("pdf ending in other case is kept")
            << "minutes.PDF" << kPdfFilter << false << "minutes.PDF" << "pdf";
        QTest::addRow("odt filter adds .odt") << "minutes" << kOdtFilter << false << "minutes.odt" << "odt";
        QTest::addRow("all files adds .txt to a name without ending")
            << "minutes" << kAllFilter << false << "minutes.txt" << "";
        QTest::addRow("text ending kept") << "minutes.TXT" << kTextFilter << false << "minutes.TXT" << "";
        QTest::addRow("text filter, typed .odt") << "bericht.odt" << kTextFilter << false << "bericht.odt" << "odt";
        QTest::addRow("all files, typed .odt") << "y.odt" << kAllFilter << false << "y.odt" << "odt";
        QTest::addRow("all files, typed .pdf") << "z.pdf" << kAllFilter << false << "z.pdf" << "pdf";
        // A typed ".txt" writes text, though the PDF filter is chosen.
        QTest::addRow("pdf filter, typed .txt") << "w.txt" << kPdfFilter << false << "w.txt" << "";
        QTest::addRow("all files, the existing file the dialog confirmed")
            << "m1.odt" << kAllFilter << true << "m1.odt" << "odt";
        // An ending that names none of the three formats is kept, and the filter decides the
        // format.
        QTest::addRow("an ending of the user's own is kept") << "notes.md" << kTextFilter << false << "notes.md" << "";
        QTest::addRow("an ending of the user's own with the pdf filter")
            << "report.v2" << kPdfFilter << false << "report.v2" << "pdf";
        // "12. May" has a dot followed by a blank, which starts no ending, so ".txt" is added
        // after "May".
        QTest::addRow("a dot before a blank starts no ending")
            << "Hearing 12. May" << kTextFilter << false << "Hearing 12. May.txt" << "";
        // A name that starts with a dot has no ending, so the filter's ".odt" is added.
        QTest::addRow("a hidden name has no ending") << ".minutes" << kOdtFilter << false << ".minutes.odt" << "odt";
    }

    void saveFormats()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(bool, existing);
        QFETCH(QString, written);
        QFETCH(QString, format);

        // No-break spaces (U+00A0, U+202F) are written as they are.
        const QString text =
            QStringLiteral(u"Hearing of 12\u00a0May\nThe chair opens the session \u00e9t\u00e9 at 5\u202f%.\n");
        m_doc->SetText(text);
        m_doc->SetModified();
        if (existing)
            writeBytes(m_work + "/" + chosen, "the old file");
        // The fake returns the chosen name and filter, as the dialog would.
        m_dialogs->saveAnswers.append({m_work + "/" + chosen, filter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        QVERIFY(m_dialogs->messages.isEmpty());

        const QString path = m_work + "/" + written;
        // Hidden files are listed too, so a temporary file left beside the written one would show
        // here.
        QCOMPARE(QDir(m_work).entryList(QDir::Files | QDir::Hidden), QStringList({written}));
        QCOMPARE(m_doc->GetCurrentFile(), path);
        QCOMPARE(m_doc->GetLastSaveFormat(), format);
        QVERIFY(!m_doc->IsModified());
        // A saved file goes to the front of the recent files.
        QCOMPARE(m_doc->GetRecentFiles().first(), path);

        if (format.isEmpty()) {
            // Text is written as UTF-8 without a mark, line feeds kept.
            QCOMPARE(readAll(path), text.toUtf8());
        } else if (format == QLatin1String("pdf")) {
            QVERIFY(readAll(path).startsWith("%PDF-"));
            int code = -1;
            // pdftotext must read back the same words, and exit with 0.
            QCOMPARE(words(runTool("pdftotext", {"-enc", "UTF-8", path, "-"}, &code)), words(text));
            QCOMPARE(code, 0);
            const QString info = runTool("pdfinfo", {path});
            QVERIFY2(info.contains(QLatin1String("(A4)")), qPrintable(info));
            // The text starts one centimetre (28.35 pt) from the top left.
            const QString boxes = runTool("pdftotext", {"-bbox", "-l", "1", path, "-"});
            static const QRegularExpression firstWord(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
            const QRegularExpressionMatch match = firstWord.match(boxes);
            QVERIFY2(match.hasMatch(), qPrintable(boxes));
            // One centimetre is 72 / 2.54 = 28.35 pt; a first word whose box starts within 1.5 pt
            // of that point in both directions passes.
            QVERIFY(qAbs(match.captured(1).toDouble() - 28.35) < 1.5);
            QVERIFY(qAbs(match.captured(2).toDouble() - 28.35) < 1.5);
        } else {
            int code = -1;
            // unzip -tq tests every entry of the package and exits with 0 when all are whole.
            runTool("unzip", {"-tq", path}, &code);
            QCOMPARE(code, 0);
            QCOMPARE(runTool("unzip", {"-p", path, "mimetype"}), QStringLiteral("application/vnd.oasis.opendocument.text"));
            // The type stands first and stored, where readers look for it.
            const QByteArray package = readAll(path);
            // The file starts with a zip local header, whose bytes 8 and 9 give the compression
            // method; zero there means stored.
            QCOMPARE(package.mid(0, 4), QByteArray("PK\x03\x04"));
            QCOMPARE(package.mid(8, 2), QByteArray(2, '\0'));
            // The fixed part of a local header is 30 bytes, so the entry name starts at offset 30;
            // "mimetype" (8 bytes) followed directly by the 39-byte type makes 47, which only
            // holds when the header has no extra field.
            QCOMPARE(package.mid(30, 47), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));
            const QByteArray content = unzipEntry(path, "content.xml");
            // The text as a reader takes it must equal what was saved, blanks and line ends
            // included.
            QCOMPARE(readOpenDocumentText(content), text);
            QVERIFY(content.contains("fo:font-family=\"Arial\""));
            QVERIFY(content.contains("fo:font-size=\"12pt\""));
            // A4 with margins of one centimetre.
            const QByteArray styles = unzipEntry(path, "styles.xml");
            QVERIFY(styles.contains("fo:page-width=\"21cm\" fo:page-height=\"29.7cm\""));
            for (const char* margin : {"top", "bottom", "left", "right"})
                QVERIFY(styles.contains("fo:margin-" + QByteArray(margin) + "=\"1cm\""));
            const QByteArray manifest = unzipEntry(path, "META-INF/manifest.xml");
            // The manifest names the package root and both XML entries.
            for (const char* entry : {"\"/\"", "\"content.xml\"", "\"styles.xml\""})
                QVERIFY(manifest.contains("manifest:full-path=" + QByteArray(entry)));
        }
    }

    // OpenDocument holds every character of the pane that XML can hold, so
    // that a reader reads the text back as it was (line breaks as U+2028,
    // paragraphs joined with "\n").
    void openDocumentHoldsEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // A vertical tab and U+2028 both become a line break inside the paragraph, read back as
        // U+2028.
        QTest::addRow("a vertical tab and U+2028 break the line")
            << QStringLiteral(u"line one\vsoft break\u2028third") << QStringLiteral(u"line one\u2028soft break\u2028third");
        QTest::addRow("a form feed starts a paragraph") << "page one\fpage two" << "page one\npage two";
        // The reader drops a blank at a paragraph's start in character data, so the writer must
        // write such a blank as an element.
        QTest::addRow("a paragraph's leading blank") << "first\n second" << "first\n second";
        // Runs of blanks, blanks at both ends and blanks beside tabs and breaks all come back,
        // which needs elements where character data would collapse them.
        QTest::addRow("blanks at both ends, in runs, beside tabs and breaks")
            << "  two  three \t x \v y  " << QStringLiteral(u"  two  three \t x \u2028 y  ");
        // Empty paragraphs, a trailing one included, are kept.
        QTest::addRow("empty paragraphs") << "a\n\n\nb\n" << "a\n\n\nb\n";
        QTest::addRow("paragraph separator") << QStringLiteral(u"one\u2029two") << "one\ntwo";
        QTest::addRow("next line (U+0085) starts a paragraph") << QStringLiteral(u"one\u0085two") << "one\ntwo";
        QTest::addRow("CR LF and a lone CR") << "one\r\ntwo\rthree" << "one\ntwo\nthree";
        // Markup characters are escaped in the XML and read back as typed.
        QTest::addRow("markup characters") << "<b>&amp;</b> ]]> \"q\" 'a'" << "<b>&amp;</b> ]]> \"q\" 'a'";
        const QString others = QStringLiteral(u"12\u00a0May 5\u202f% e\u0301 \u00ad \U0001F600 \uFDD0");
        // U+FDD0, no-break spaces, a soft hyphen, a combining mark and a character outside the
        // 16-bit range are all legal in XML and come back unchanged.
        QTest::addRow("no-break spaces, marks, other planes") << others << others;
    }

    void openDocumentHoldsEveryCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        m_doc->SetText(text);
        m_doc->SetModified();
        const QString path = m_work + "/text.odt";
        m_dialogs->saveAnswers.append({path, kOdtFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(readOpenDocumentText(unzipEntry(path, "content.xml")), read);
    }

    // The PDF breaks the text where the OpenDocument text does: each break
    // starts a new line, and no break is drawn as a character or vanishes.
    void pdfKeepsEveryBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("form feed") << "form\ffeed" << QStringList({"form", "feed"});
        QTest::addRow("vertical tab") << "vertical\vtab" << QStringList({"vertical", "tab"});
        QTest::addRow("next line (U+0085)") << QStringLiteral(u"next\u0085line") << QStringList({"next", "line"});
        QTest::addRow("line separator") << QStringLiteral(u"line\u2028separator") << QStringList({"line", "separator"});
        QTest::addRow("paragraph separator")
            << QStringLiteral(u"paragraph\u2029separator") << QStringList({"paragraph", "separator"});
        QTest::addRow("CR LF and a lone CR") << "one\r\ntwo\rthree" << QStringList({"one", "two", "three"});
        // Breaks in a row give one new line, not empty lines, since SkipEmptyParts drops those
        // below.
        QTest::addRow("every break in a row, among words")
            << QStringLiteral(u"alpha beta\f\vgamma delta\u0085\u2028epsilon\n\u2029zeta")
            << QStringList({"alpha beta", "gamma delta", "epsilon", "zeta"});
    }

    void pdfKeepsEveryBreak()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // Skipped where the tool is not on the search path.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        m_doc->SetText(text);
        m_doc->SetModified();
        const QString path = m_work + "/breaks.pdf";
        m_dialogs->saveAnswers.append({path, kPdfFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        QVERIFY(m_dialogs->messages.isEmpty());
        int code = -1;
        const QString read = runTool("pdftotext", {"-enc", "UTF-8", path, "-"}, &code);
        QCOMPARE(code, 0);
        // pdftotext ends the page with a form feed and may leave empty lines
        // between paragraphs; what stands on each line is the text's.
        QStringList got = read.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        got.removeAll(QStringLiteral("\f"));
        QCOMPARE(got, lines);
    }

    // Characters that XML cannot hold are named before an OpenDocument save,
    // which leaves them out only when the user agrees; a text file keeps them.
    void openDocumentNamesWhatItCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("read"); // the OpenDocument text after Yes
        QTest::addColumn<QByteArray>("txt"); // the text file; empty: not tried

        // Each character is named once, in the order it first appears: the second U+0001 is not
        // named again.
        QTest::addRow("control characters and U+FFFE, Yes leaves them out")
            << QStringLiteral(u"a\u0001b\uFFFEc\u0001\u001f") << "U+0001, U+FFFE, U+001F" << int(QMessageBox::Yes)
            << "abc" << QByteArray("a\x01" "b\xef\xbf\xbe" "c\x01\x1f");
        QTest::addRow("an unpaired surrogate, No writes nothing")
            << QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") << "U+D800" << int(QMessageBox::No) << ""
            << QByteArray();
        // Twelve characters XML cannot hold, each followed by " x"; the box names the first ten
        // and ends with an ellipsis, and after Yes the text is "many" and twelve " x".
        QString many = QStringLiteral("many");
        for (char16_t c : {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0E, 0x0F, 0x10, 0x11})
            many += QChar(c) + QStringLiteral(" x");
        QTest::addRow("more than ten are cut short")
            << many << QStringLiteral(u"U+0001, U+0002, U+0003, U+0004, U+0005, U+0006, U+0007, U+0008, U+000E, U+000F, \u2026")
            << int(QMessageBox::Yes) << "many x x x x x x x x x x x x" << many.toUtf8();
    }

    void openDocumentNamesWhatItCannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        QFETCH(int, answer);
        QFETCH(QString, read);
        QFETCH(QByteArray, txt);
        const bool saves = answer == QMessageBox::Yes;
        m_doc->SetText(text);
        m_doc->SetModified();
        // The name holds markup characters, and the box's format is checked to be plain text, so
        // they show as written.
        const QString path = m_work + "/<odd>.odt";
        m_dialogs->saveAnswers.append({path, kOdtFilter});
        m_dialogs->answers << QMessageBox::StandardButton(answer);
        // SaveAs returns true only after Yes; after No no file is written at all.
        QCOMPARE(m_doc->SaveAs(QString(), false), saves);

        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(box.text, "OpenDocument text cannot hold these characters of the text: " + named + ".\n"
                     "They would be left out of \"" + path + "\"; a text file (.txt) keeps them.\n\n"
                     "Save without them?");
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(m_doc->IsModified(), !saves);
        // After No the text still has no file.
        QCOMPARE(m_doc->GetCurrentFile(), saves ? path : QString());
        if (saves)
            QCOMPARE(readOpenDocumentText(unzipEntry(path, "content.xml")), read);
        else
            QVERIFY(!QFile::exists(path));

        // Rows with empty txt stop here.
        if (txt.isEmpty())
            return;
        const QString textPath = m_work + "/odd.txt";
        m_dialogs->saveAnswers.append({textPath, kTextFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        // Saving as text raises no box: the count stays at the one above.
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(readAll(textPath), txt);
    }

    // A save that takes long shows the pages written in a band inside the
    // window, never in a window of its own, while the window's events go on:
    // typing meanwhile (the owner then marks the text modified and hands
    // over the new text) reaches neither the file nor the saved state.
    void longSaveShowsItsProgress()
    {
        showWindow();
        // Shows the progress at once, whatever this machine's speed.
        m_doc->SetProgressDelay(0);
        // Long enough for a PDF of over a hundred pages.
        const QString text = ScribantTest::dayTranscript();
        m_doc->SetText(text);
        m_doc->SetModified();
        const QString path = m_work + "/day.pdf";
        m_dialogs->saveAnswers.append({path, kPdfFilter});
        ScribantTest::CSaveProgressWatcher watcher;
        bool typedDuringTheSave = false;
        // Runs once, while the save is running: it marks the text modified and hands over new
        // text, as the owner does when the user types.
        watcher.onFirstShow = [&] {
            typedDuringTheSave = m_doc->IsSaving();
            m_doc->SetModified();
            m_doc->SetText(QStringLiteral("typed while saving"));
        };
        QVERIFY(m_doc->SaveAs(QString(), false));
        QVERIFY(m_dialogs->messages.isEmpty());
        // The band is gone once SaveAs returns.
        QVERIFY(!ScribantTest::CSaveProgressWatcher::AnyProgress());
        QVERIFY(!m_doc->IsSaving());

        QCOMPARE(watcher.shows, 1);
        // Any top-level window shown during the save is listed here by name.
        QVERIFY2(watcher.windowsShown.isEmpty(), qPrintable(watcher.windowsShown.join(QLatin1Char(' '))));
        QVERIFY(typedDuringTheSave);
        QVERIFY(!watcher.sights.isEmpty());
        // The page count is taken from the "Pages:" line of pdfinfo.
        const int pages = runTool("pdfinfo", {path}).section(QStringLiteral("Pages:"), 1).section('\n', 0, 0).toInt();
        QVERIFY(pages > 100);
        static const QRegularExpression pageLabel(QStringLiteral("^Saving \"day\\.pdf\": (\\d+) of (\\d+) pages written$"));
        QSet<int> written;
        int last = 0;
        for (const auto& sight : watcher.sights) {
            QCOMPARE(sight.window, m_window.get());
            QVERIFY(!sight.isWindow);
            // The label before the pages are counted has no numbers and is skipped.
            if (sight.label == QStringLiteral(u"Saving \"day.pdf\"\u2026"))
                continue; // laid out, pages not yet counted
            const QRegularExpressionMatch match = pageLabel.match(sight.label);
            QVERIFY2(match.hasMatch(), qPrintable(sight.label));
            // Every counted label names the PDF's page count as the total, the bar's value matches
            // the pages written, and that value never goes back.
            QCOMPARE(match.captured(2).toInt(), pages);
            QCOMPARE(sight.maximum, pages);
            QCOMPARE(sight.value, match.captured(1).toInt());
            QVERIFY(sight.value >= last);
            last = sight.value;
            written.insert(sight.value);
        }
        // Seen while the pages were being written, not only at the end.
        QVERIFY2(written.size() > 1, qPrintable(QString::number(written.size())));

        // Text typed during the save keeps the mark: the title shows the star and the saved name,
        // and the file holds the text as it was when the save began.
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_doc->GetCurrentFile(), path);
        QCOMPARE(m_window->windowTitle(), "*day.pdf " + QString(kEmDash) + " Scribant");
        QCOMPARE(words(runTool("pdftotext", {"-enc", "UTF-8", path, "-"})), words(text));
    }

    // A save that ends within about a second shows no progress window.
    void shortSaveShowsNoProgress()
    {
        // Built before the save, so any band shown during it is counted.
        ScribantTest::CSaveProgressWatcher watcher;
        m_doc->SetText(QStringLiteral("a few words"));
        m_dialogs->saveAnswers.append({m_work + "/short.pdf", kPdfFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        // The progress delay is left at its default, and a few words are saved before any band
        // shows.
        QCOMPARE(watcher.shows, 0);
        QVERIFY(!ScribantTest::CSaveProgressWatcher::AnyProgress());
    }

    // A save that ends while a box about it is open (here the one that
    // refuses a second save) shows at once what it did: the band is gone and
    // the title names the saved file before the box is closed.
    void saveEndingUnderABoxShowsAtOnce()
    {
        showWindow();
        m_doc->SetProgressDelay(0);
        // A shorter text than in longSaveShowsItsProgress, still long enough for the band to show
        // with no delay.
        m_doc->SetText(ScribantTest::dayTranscript().left(150000));
        m_doc->SetModified();
        const QString path = m_work + "/minutes.pdf";
        m_dialogs->saveAnswers.append({path, kPdfFilter});
        m_dialogs->answers << QMessageBox::Ok;
        const QString savedTitle = "minutes.pdf " + QString(kEmDash) + " Scribant";
        bool shownUnderTheBox = false;
        bool refused = false;
        ScribantTest::CSaveProgressWatcher watcher;
        // When the band first shows, the box callback is armed, then Save is called while the
        // first save runs; Save's refusal opens the box, and the callback waits under it.
        watcher.onFirstShow = [&] {
            m_dialogs->whileMessageOpen = [&] {
                // The box's own event loop, as a person reads it.
                shownUnderTheBox = QTest::qWaitFor(
                    [&] {
                        // While the box is open, events keep running, so the save can end: the
                        // band goes and the title shows the saved file.
                        return !ScribantTest::CSaveProgressWatcher::AnyProgress()
                            && m_window->windowTitle() == savedTitle;
                    },
                    120000);
            };
            // Save returns false while another save runs, with the one box that this test expects.
            refused = !m_doc->Save(QString());
        };
        QVERIFY(m_doc->SaveAs(QString(), false));

        QCOMPARE(watcher.shows, 1);
        QVERIFY(refused);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(shownUnderTheBox);
        // After the box the title still names the saved file, and the text is unmodified.
        QCOMPARE(m_window->windowTitle(), savedTitle);
        QVERIFY(!m_doc->IsModified());
        QVERIFY(!m_doc->IsSaving());
    }

    // While a save runs, whatever would change the file it writes or the
    // modified flag it clears is refused with a box; afterwards all works.
    void commandsWaitForARunningSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addRow("Save") << "Save";
        QTest::addRow("Save as") << "Save as";
        QTest::addRow("New") << "New";
        QTest::addRow("Open") << "Open";
        QTest::addRow("Open as untitled") << "Open as untitled";
        QTest::addRow("the save question") << "question";
    }

    void commandsWaitForARunningSave()
    {
        QFETCH(QString, command);
        showWindow();
        m_doc->SetProgressDelay(0);
        const QString text = ScribantTest::dayTranscript().left(150000);
        m_doc->SetText(text);
        m_doc->SetModified();
        const QString path = m_work + "/<i>first&amp;.pdf";
        m_dialogs->saveAnswers.append({path, kPdfFilter});
        m_dialogs->answers << QMessageBox::Ok;
        ScribantTest::CSaveProgressWatcher watcher;
        // Holds the bool of most commands, or the int that MaybeSave returns.
        int result = 1; // 1 for true, 0 for false
        watcher.onFirstShow = [&] {
            if (command == QLatin1String("Save"))
                result = m_doc->Save(QString());
            else if (command == QLatin1String("Save as"))
                result = m_doc->SaveAs(QString(), false);
            else if (command == QLatin1String("New"))
                result = m_doc->NewDocument(true);
            else if (command == QLatin1String("Open"))
                result = m_doc->Open(true, QString());
            else if (command == QLatin1String("Open as untitled"))
                result = m_doc->OpenAsUntitled(m_work, kAllFilter, QStringLiteral("Pick"), true, QString());
            else
                result = m_doc->MaybeSave(QString());
        };
        // The commands run from the callback, during this save.
        QVERIFY(m_doc->SaveAs(QString(), false));

        // Every command is refused: false for all, -1 from the question, which keeps the window
        // open.
        QCOMPARE(result, command == QLatin1String("question") ? -1 : 0);
        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(box.text, "The text is still being saved to \"" + path + "\".\nTry again when the save is done.");
        QCOMPARE(box.buttons, QMessageBox::Ok);
        QCOMPARE(box.parent, m_window.get());
        // Only the first save's dialog was shown; none of the refused commands opened a dialog.
        QCOMPARE(m_dialogs->saveCalls.size(), 1);
        QVERIFY(m_dialogs->openCalls.isEmpty());
        QCOMPARE(m_doc->GetCurrentFile(), path);
        QVERIFY(!m_doc->IsModified());
        // The running save was not disturbed: the file holds the first text.
        QCOMPARE(words(runTool("pdftotext", {"-enc", "UTF-8", path, "-"})), words(text));

        // Done: the commands work again.
        m_doc->SetText(QStringLiteral("second"));
        m_doc->SetModified();
        // The current file is a PDF, so Save writes a PDF again.
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(words(runTool("pdftotext", {"-enc", "UTF-8", path, "-"})), QStringLiteral("second"));
    }

    // When the program ends during a save (a logout ends every event loop),
    // the save stops: nothing is written and nothing asked, and the text
    // stays modified.
    void programEndDuringASaveWritesNothing()
    {
        showWindow();
        m_doc->SetProgressDelay(0);
        m_doc->SetText(ScribantTest::dayTranscript());
        m_doc->SetModified();
        const QString path = m_work + "/day.pdf";
        m_dialogs->saveAnswers.append({path, kPdfFilter});
        ScribantTest::CSaveProgressWatcher watcher;
        // Ends the event loop from inside the save when the band first shows; SaveAs then returns
        // false.
        watcher.onFirstShow = [] { QCoreApplication::exit(0); };
        QVERIFY(!m_doc->SaveAs(QString(), false));
        // Until the main loop runs once, every event loop would end at once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        QCOMPARE(watcher.shows, 1);
        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(!m_doc->IsSaving());
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_doc->GetCurrentFile(), QString());
        // No file is left behind in the folder, hidden ones included.
        QCOMPARE(QDir(m_work).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void saveDialogSuggestsFolderAndName_data()
    {
        QTest::addColumn<QString>("current"); // relative to the work folder; empty: no file
        QTest::addColumn<QString>("expectedPath"); // "@" stands for the work folder, "~" for Documents
        // With no file the dialog gets the Documents folder and no name.
        QTest::addRow("no file: documents folder, no name") << "" << "~/";
        // Beside the current file the name takes its next number: "07" becomes "08", zeros kept.
        QTest::addRow("file: its folder and the next number") << "Hearing 07.txt" << "@/Hearing 08.txt";
        QTest::addRow("file in a missing folder: documents folder")
            << "gone/minutes.txt" << "~/minutes_1.txt";
    }

    void saveDialogSuggestsFolderAndName()
    {
        QFETCH(QString, current);
        QFETCH(QString, expectedPath);
        if (!current.isEmpty())
            m_doc->SetCurrentFile(m_work + "/" + current);
        // The dialog is cancelled: only the arguments it was called with matter here.
        m_dialogs->saveAnswers.append({QString(), QString()});
        QVERIFY(!m_doc->SaveAs(QString(), false));
        const auto& call = m_dialogs->saveCalls.first();
        QCOMPARE(call.caption, QStringLiteral("Save file as"));
        QCOMPARE(call.filter, QStringLiteral("Text files (*.txt);;Open Office Document files (*.odt);;"
                                             "Portable Document Format files (*.pdf);;All files (*.* *)"));
        QCOMPARE(call.path, expectedPath.replace('@', m_work).replace('~', m_documents));
        QCOMPARE(call.parent, m_window.get());
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // Save without a chosen filter keeps the current file's format and never
    // stacks a second ending on it.
    void saveKeepsTheCurrentFilesFormat()
    {
        m_doc->SetText(QStringLiteral("as pdf"));
        // A name without an ending under the PDF filter gives "report.pdf".
        m_dialogs->saveAnswers.append({m_work + "/report", kPdfFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        QCOMPARE(m_doc->GetLastSaveFormat(), QStringLiteral("pdf"));

        // An opened text file is saved as text under its own name.
        const QString notes = m_work + "/notes.txt";
        writeBytes(notes, "old");
        QVERIFY(m_doc->LoadFile(notes, true));
        m_doc->SetText(QStringLiteral("new notes"));
        m_doc->SetModified();
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(readAll(notes), QByteArray("new notes"));
        // The text file gets no ".pdf" added, though the last save was a PDF.
        QVERIFY(!QFile::exists(notes + ".pdf"));
        // Saving as text resets the remembered format.
        QCOMPARE(m_doc->GetLastSaveFormat(), QString());

        // Saving the PDF again writes a PDF, not text over it.
        m_doc->SetCurrentFileSaved(m_work + "/report.pdf");
        m_doc->SetText(QStringLiteral("second version"));
        QVERIFY(m_doc->Save(QString()));
        QVERIFY(readAll(m_work + "/report.pdf").startsWith("%PDF-"));
        QCOMPARE(words(runTool("pdftotext", {m_work + "/report.pdf", "-"})), QStringLiteral("second version"));
        // Only the two files exist: no second ending was added to either.
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList({"notes.txt", "report.pdf"}));
    }

    // Save writes the current file under its own name: an opened file
    // without an ending stays that file, and a file saved in a format that
    // its ending does not name is saved in that format again.
    void saveWritesTheCurrentFileAsNamed()
    {
        const QString readme = m_work + "/README";
        writeBytes(readme, "old");
        // A file without an ending is saved as text under its own name.
        QVERIFY(m_doc->LoadFile(readme, true));
        m_doc->SetText(QStringLiteral("new readme"));
        m_doc->SetModified();
        QVERIFY(m_doc->Save(QString()));
        QCOMPARE(readAll(readme), QByteArray("new readme"));

        const QString report = m_work + "/report.v2";
        m_doc->SetText(QStringLiteral("first version"));
        m_dialogs->saveAnswers.append({report, kPdfFilter});
        // The PDF filter writes "report.v2" as a PDF; the ending does not name a format.
        QVERIFY(m_doc->SaveAs(QString(), false));
        m_doc->SetText(QStringLiteral("second version"));
        m_doc->SetModified();
        // Save writes the PDF format again, not text.
        QVERIFY(m_doc->Save(QString()));
        QVERIFY(readAll(report).startsWith("%PDF-"));
        QCOMPARE(words(runTool("pdftotext", {report, "-"})), QStringLiteral("second version"));
        QCOMPARE(QDir(m_work).entryList(QDir::Files), QStringList({"README", "report.v2"}));
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // The dialog confirmed the chosen name only; an added ending that names
    // another existing file is asked about.
    void addedEndingAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addRow("No keeps the file") << int(QMessageBox::No);
        QTest::addRow("Yes replaces it") << int(QMessageBox::Yes);
    }

    void addedEndingAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        const bool replace = answer == QMessageBox::Yes;
        // The chosen name has no ending; the ODT filter adds ".odt", which names this existing
        // file.
        const QString existing = m_work + "/<i>x&amp;.odt";
        writeBytes(existing, "precious");
        m_doc->SetText(QStringLiteral("new"));
        m_doc->SetModified();
        m_dialogs->answers << QMessageBox::StandardButton(answer);
        m_dialogs->saveAnswers.append({m_work + "/<i>x&amp;", kOdtFilter});

        QCOMPARE(m_doc->SaveAs(QString(), false), replace);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, "The file \"" + existing + "\" already exists.\nDo you want to replace it?");
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(readAll(existing) == "precious", !replace);
        // After No nothing was saved: the text stays modified, with no file and no remembered
        // format.
        QCOMPARE(m_doc->IsModified(), !replace);
        QCOMPARE(m_doc->GetCurrentFile(), replace ? existing : QString());
        QCOMPARE(m_doc->GetLastSaveFormat(), replace ? QStringLiteral("odt") : QString());
    }

    // The name chosen already carries its ending, so the dialog's confirmation stands and no box
    // is raised.
    void chosenNameWithItsEndingIsNotAskedAgain()
    {
        const QString existing = m_work + "/x.txt";
        writeBytes(existing, "old");
        m_doc->SetText(QStringLiteral("new"));
        m_dialogs->saveAnswers.append({existing, kTextFilter});
        QVERIFY(m_doc->SaveAs(QString(), false));
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(readAll(existing), QByteArray("new"));
    }

    // A write that fails leaves the old file whole, the text modified, the
    // file and the remembered format as they were, and says so.
    void failedWrite_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("target"); // "full": the disk fills up; "locked": a read-only folder; else a missing folder
        QTest::addRow("text, missing folder") << kTextFilter << "missing";
        QTest::addRow("odt, missing folder") << kOdtFilter << "missing";
        QTest::addRow("pdf, missing folder") << kPdfFilter << "missing";
        QTest::addRow("text, disk full") << kTextFilter << "full";
        QTest::addRow("odt, disk full") << kOdtFilter << "full";
        QTest::addRow("pdf, disk full") << kPdfFilter << "full";
        // The file itself stays writable: the save must still never write
        // into it, where a full disk would leave it cut short.
        QTest::addRow("text, read-only folder, disk full") << kTextFilter << "locked";
        QTest::addRow("odt, read-only folder, disk full") << kOdtFilter << "locked";
        QTest::addRow("pdf, read-only folder, disk full") << kPdfFilter << "locked";
    }

    void failedWrite()
    {
        QFETCH(QString, filter);
        QFETCH(QString, target);
        const bool locked = target == QLatin1String("locked");
        // Skipped for root, who may create files in a read-only folder.
        if (locked && geteuid() == 0)
            QSKIP("Runs as root, which may create files in a read-only folder");
        // The locked rows fill the disk as well, so a save that wrote into the old file would cut
        // it short.
        const bool full = target == QLatin1String("full") || locked;
        const QString extension = filter == kPdfFilter ? ".pdf" : filter == kOdtFilter ? ".odt" : ".txt";
        const QString folder = locked ? m_work + "/locked" : m_work;
        QVERIFY(QDir().mkpath(folder));
        // Full and locked rows write over an existing file; the others write a new file into a
        // missing folder.
        const QString path = full ? folder + "/old" + extension : m_work + "/missing/new" + extension;
        const QByteArray old("old contents that must survive");
        if (full)
            writeBytes(path, old);
        // The folder keeps read and search rights but loses write rights, so no new file can be
        // made beside the old one.
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
        if (locked)
            QVERIFY(QFile::setPermissions(folder, readOnly));

        const QString previous = m_work + "/previous.txt";
        // The state before the failed save, compared after it.
        m_doc->SetCurrentFileSaved(previous);
        m_doc->SetModified();
        const QString title = m_window->windowTitle();
        // Small enough to be buffered whole: a buffered write that the disk
        // cuts short must still count as failed.
        m_doc->SetText(QString(1500, QLatin1Char('x')) + QStringLiteral("\nmore words\n").repeated(50));
        m_dialogs->saveAnswers.append({path, filter});
        m_dialogs->answers << QMessageBox::Ok;
        bool saved = true;
        {
            // The limit holds only inside this block, and RLIM_INFINITY leaves it unlimited for
            // the missing-folder rows.
            const ScribantTest::CFullDisk limit(full ? 512 : RLIM_INFINITY);
            saved = m_doc->SaveAs(QString(), false);
        }
        // Write rights come back before any check, since a failed QVERIFY returns at once and the
        // locked folder would stay behind.
        if (locked)
            QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::WriteUser);
        QVERIFY(!saved);
        QCOMPARE(m_dialogs->messages.size(), 1);
        const auto& box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.startsWith("Cannot write file \"" + path + "\":\n"), qPrintable(box.text));
        // The reason after the colon is not empty.
        QVERIFY(box.text.size() > QString("Cannot write file \"" + path + "\":\n.").size());
        QVERIFY2(!box.text.contains(QLatin1String("Unknown error")), qPrintable(box.text));
        if (locked) {
            // With a locked folder the message names the folder and the refused permission.
            QVERIFY2(box.text.contains("\"" + folder + "\""), qPrintable(box.text));
            QVERIFY2(box.text.contains("Permission denied"), qPrintable(box.text));
        }
        QCOMPARE(box.buttons, QMessageBox::Ok);
        QVERIFY(m_doc->IsModified());
        QCOMPARE(m_doc->GetCurrentFile(), previous);
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(m_doc->GetLastSaveFormat(), QString());
        if (full) {
            // The old file keeps its bytes, and no other file is left in its folder.
            QCOMPARE(readAll(path), old);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"old" + extension}));
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    // --- names and lists ------------------------------------------------------

    void nextNumberedName_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<bool>("increment");
        QTest::addColumn<bool>("appendNumber");
        QTest::addColumn<QString>("expected");

        // With no current file the suggestion is returned unchanged.
        QTest::addRow("no file: the suggestion") << "" << "given.txt" << true << true << "given.txt";
        QTest::addRow("number with leading zero") << "Hearing 07.txt" << "" << true << false << "Hearing 08.txt";
        QTest::addRow("no number") << "minutes.txt" << "" << true << false << "minutes_1.txt";
        QTest::addRow("underscore number") << "minutes_1.txt" << "" << true << false << "minutes_2.txt";
        QTest::addRow("number grows wider") << "report99.pdf" << "" << true << false << "report100.pdf";
        // The first character never counts, so "2021" is a number of three digits after "2" and
        // becomes "2022".
        QTest::addRow("first character never counts") << "2021.txt" << "" << true << false << "2022.txt";
        // The only digit is the first character, so it does not count, and "_1" is added.
        QTest::addRow("single digit") << "9.txt" << "" << true << false << "9_1.txt";
        // Only the last ending is kept: "archive.tar.gz" becomes "archive_1.gz".
        QTest::addRow("two endings") << "archive.tar.gz" << "" << true << false << "archive_1.gz";
        QTest::addRow("empty base") << ".txt" << "" << true << false << "_1.txt";
        QTest::addRow("no ending") << "notes" << "" << true << false << "notes_1";
        QTest::addRow("without increment") << "take 009.txt" << "" << false << false << "take 009.txt";
        // The number grows past the largest 32-bit value.
        QTest::addRow("largest 32-bit number") << "n2147483647.txt" << "" << true << false << "n2147483648.txt";
        // A run too long to read counts as 0 and becomes 1, padded to the run's width of eleven
        // digits.
        QTest::addRow("too long a run counts as 0") << "n99999999999.txt" << "" << true << false << "n00000000001.txt";
        QTest::addRow("suggestion without number")
            << "minutes_4.txt" << "Session.odt" << true << false << "Session.odt";
        // appendNumber puts the current file's next number on the suggestion: after "minutes_4"
        // comes "Session_5".
        QTest::addRow("suggestion with number") << "minutes_4.txt" << "Session.odt" << true << true << "Session_5.odt";
        QTest::addRow("suggestion with underscore number")
            << "minutes.txt" << "Session.odt" << true << true << "Session_1.odt";
        // A suggestion that ends with "/" has no file name and is returned unchanged.
        QTest::addRow("suggestion without file name") << "minutes.txt" << "dir/" << true << true << "dir/";
    }

    void nextNumberedName()
    {
        QFETCH(QString, current);
        QFETCH(QString, suggestion);
        QFETCH(bool, increment);
        QFETCH(bool, appendNumber);
        QFETCH(QString, expected);
        if (!current.isEmpty())
            m_doc->SetCurrentFile(m_work + "/" + current);
        QCOMPARE(m_doc->NextNumberedName(suggestion, increment, appendNumber), expected);
    }

    void sanitizeFileName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("expected");
        // Empty text gives an empty name, with no extension or separator even with prefix.
        QTest::addRow("empty text") << "" << ".txt" << true << "";
        QTest::addRow("special characters")
            << " a/b\\c|d@e!f?g*h<i>j.k:l'm\"n " << ".txt" << false << "a_b_c_d_e_f_g_h_i_j_k_l_m_n.txt";
        QTest::addRow("white-space runs") << "one \t two\n\nthree" << "" << false << "one two three";
        // prefix puts "/" before the name.
        QTest::addRow("separator in front") << "Case 7" << ".pdf" << true << "/Case 7.pdf";
        // White space as the toolkit knows it, not only ASCII: no-break
        // spaces, the editor's paragraph separator, the ideographic space.
        QTest::addRow("Unicode white-space runs")
            << "\u00a0Case\u00a0\u00a07\u2029day\u3000two\u2029" << ".txt" << false << "Case 7 day two.txt";
    }

    void sanitizeFileName()
    {
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(bool, prefix);
        QFETCH(QString, expected);
        QCOMPARE(CDocumentLoadSaveMechanism::SanitizeFileName(text, extension, prefix), expected);
    }

    void recentFiles()
    {
        // 11 files pushed on top of one from the settings leave 10: file10 first, down to file1;
        // file0 and the file from the settings fall off.
        m_doc->SetRecentFiles({"/x/from-ini.txt"});
        for (int i = 0; i < 11; ++i)
            m_doc->SetCurrentFile(QStringLiteral("/x/file%1.txt").arg(i));
        QStringList expected;
        for (int i = 10; i > 0; --i)
            expected << QStringLiteral("/x/file%1.txt").arg(i);
        QCOMPARE(m_doc->GetRecentFiles(), expected);

        // Opening a listed file moves it to the front without a second entry, and the list stays
        // at 10.
        m_doc->SetCurrentFile(QStringLiteral("/x/file5.txt"));
        QCOMPARE(m_doc->GetRecentFiles().first(), QStringLiteral("/x/file5.txt"));
        QCOMPARE(m_doc->GetRecentFiles().count(QStringLiteral("/x/file5.txt")), 1);
        QCOMPARE(m_doc->GetRecentFiles().size(), 10);
    }

    void isEmpty_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empty");
        QTest::addRow("nothing") << "" << true;
        // U+2029, the pane's paragraph separator, counts as white space.
        QTest::addRow("white space only") << " \n\t\u2029 " << true;
        QTest::addRow("a character") << "  .  " << false;
    }

    void isEmpty()
    {
        QFETCH(QString, text);
        QFETCH(bool, empty);
        m_doc->SetText(text);
        QCOMPARE(m_doc->IsEmpty(), empty);
    }

private:
    // The saving window on the screen, where the progress of a save shows.
    void showWindow()
    {
        // The progress band shows inside this window, so it must be on screen and exposed before
        // the save.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Deleted last in cleanup, after everything that may use its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_documents;
    // The folder most tests write their files into.
    QString m_work;
    // The parent window: its title is checked, and boxes and dialogs name it as their parent.
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    // Holds pointers to the window, the prompt and the pane, so it is reset first in cleanup.
    std::unique_ptr<CUtf8DocLoadSaveMechanism> m_doc;
    std::unique_ptr<CAutoCorrectEdit> m_pane;
};

// QTEST_MAIN with widgets included gives a QApplication, which the window, the pane and the
// override cursor need.
QTEST_MAIN(TestUtf8DocLoadSaveMechanism)
#include "tst_utf8docloadsavemechanism.moc"
