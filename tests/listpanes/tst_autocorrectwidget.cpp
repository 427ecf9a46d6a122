/*
 * Tests for the list pane that shows one preset section (shortforms, auto-corrections or speakers)
 * in a combo box, a table and quick-insert fields. Each test calls showPane to build the settings
 * root from JSON, a section of the chosen kind over it, an editor and a CPrintTestPane, then
 * drives the pane with real keys, clicks and context menus. Questions go through a scripted prompt
 * that the test loads with answers and reads back afterwards. The print path is observed at two
 * points: an application-wide event filter records and closes the preview window, and the pane's
 * overridden print dialog either rejects or prints to a PDF that pdftotext reads back. cleanup
 * destroys the pane before the editor and section it was given.
 */
#include "editor/autocorrectedit.h"
#include "widgets/lineeditext.h"
#include "listpanes/autocorrectwidget.h"
#include "presets/presetautocorrect.h"
#include "presets/presetshortform.h"
#include "presets/presetspeakers.h"
#include "presets/shortformedit.h"
#include "listpanes/shortformtable.h"
#include "listpanes/textdocumentviewerdialog.h"
#include "tests/listpanes/pickingsymboldialog.h"
#include "tests/listpanes/shortformtablehelpers.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace ShortformTest;

namespace {

// Three shortform presets; "work" is active. One name holds markup.
const char* const kSettings = R"({
  "shortform": {
    "<default>": {"shortforms": {"d": "default entry"}},
    "<b>bold</b>": {"shortforms": {"m": "markup"}},
    "work": {"shortforms": {"a": "alpha", "b": "beta"}}
  },
  "shortform-selection": {"name": "work"}
})";

// kSettings under the keys of the section that a pane of this kind shows.
QByteArray settingsFor(int kind)
{
    // The same presets are rewritten for the other kinds. "shortforms" is replaced first, so that
    // the second pass does not turn it into "autocorrects". For kAutoCorrections,
    // "shortform-selection" becomes "autocorrect-selection" and each list key becomes "list"; for
    // kSpeakers, the section becomes "meeting" and the list key "speakers".
    QByteArray json(kSettings);
    if (kind == CAutoCorrectWidget::kAutoCorrections)
        json.replace("\"shortforms\"", "\"list\"").replace("\"shortform", "\"autocorrect");
    else if (kind == CAutoCorrectWidget::kSpeakers)
        json.replace("\"shortforms\"", "\"speakers\"").replace("\"shortform", "\"meeting");
    return json;
}

QVariantMap rootFromJson(const char* json)
{
    // Parses the JSON into the nested QVariantMap that the preset sections work on; m_root holds
    // the result.
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// The list stored in a preset of the root map, as a dump.
QString storedList(const QVariantMap& root, const QString& section, const QString& preset, const QString& key)
{
    CShortforms list;
    // Walks root -> section -> preset -> list key. A missing level gives an empty map and so an
    // empty dump, which storedList callers compare as "no entries".
    VariantMapToShortforms(&list, root.value(section).toMap().value(preset).toMap().value(key).toMap(), false);
    return ScribantTest::ListToText(list);
}

// A pane whose print dialog is answered by the test: an accepted dialog
// prints to pdfPath as PDF. A print dialog that the test did not expect fails it.
class CPrintTestPane : public CAutoCorrectWidget
{
public:
    // One record per print dialog shown: the document name and colour mode the pane set before
    // showing it, and how many previews had appeared by then (-1 when no counter was given).
    struct PrintCall
    {
        QString docName;
        QPrinter::ColorMode colorMode;
        int previewsBefore;
    };

    QList<bool> printAnswers;
    QList<PrintCall> printCalls;
    QString pdfPath;
    // The colour mode left once the printer writes PDF.
    QPrinter::ColorMode pdfColorMode = QPrinter::Color;
    // Previews shown so far, to see that the preview came first.
    const int* previewCount = nullptr;

protected:
    // Replaces the real print dialog. Each call takes the next queued answer; with none left, the
    // test is failed and the dialog counts as rejected.
    bool ExecPrintDialog(QPrinter* printer) override
    {
        printCalls.append({printer->docName(), printer->colorMode(), previewCount ? *previewCount : -1});
        if (printAnswers.isEmpty()) {
            QTest::qFail("unexpected print dialog", __FILE__, __LINE__);
            return false;
        }
        const bool accept = printAnswers.takeFirst();
        if (accept) {
            // An accepted dialog makes the printer write PDF to pdfPath. The colour mode is read
            // after the format change, because printToPdf checks what is left once PDF is chosen.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
            pdfColorMode = printer->colorMode();
        }
        return accept;
    }
};

// Watches for the preview window: records what it shows as it opens, then
// closes it the way the test chose, as the user would.
class CPreviewWatcher : public QObject
{
public:
    // A snapshot taken when the preview is shown, so that the test can inspect it after the window
    // has been closed.
    struct Preview
    {
        QString title;
        QString text; // plain text, white space simplified
        QStringList cells; // the characters of each table cell as the document holds them
        QWidget* parent;
        bool modal;
    };
    enum class Close { Button, Escape };

    explicit CPreviewWatcher(Close how)
        : m_how(how)
    {
        // The filter is installed on the application so that it sees the Show event of a preview
        // that the pane creates during a call.
        qApp->installEventFilter(this);
    }
    ~CPreviewWatcher() override { qApp->removeEventFilter(this); }

    QList<Preview> previews;
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the Show event of a text document viewer dialog is acted on; every other event
        // passes by untouched.
        auto* dialog = qobject_cast<CTextDocumentViewerDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        const auto* browser = dialog->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        const QString text = browser ? browser->toPlainText().simplified() : QString();
        // Cells begin and end with the document's frame markers.
        static const QRegularExpression cellBounds(QStringLiteral(u"[\uFDD0\uFDD1\u2029]"));
        const QStringList cells =
            browser ? browser->document()->toRawText().split(cellBounds, Qt::SkipEmptyParts) : QStringList();
        previews.append({dialog->windowTitle(), text, cells, dialog->parentWidget(), dialog->isModal()});
        ++count;
        // The close mode is copied so that the queued lambda carries it by value.
        const Close how = m_how;
        // Closing is queued so that the dialog finishes showing and its own loop is running before
        // the Escape key or close call reaches it. The pane's call then returns as it would for a
        // user.
        QMetaObject::invokeMethod(
            dialog,
            [dialog, how] {
                if (how == Close::Escape)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
            },
            Qt::QueuedConnection);
        // Returning false lets the Show event go on to the dialog.
        return false;
    }

private:
    Close m_how;
};

// Settings with the given shortform presets, each holding one entry named
// after it; active is the selected one.
QByteArray presetsJson(const QStringList& names, const QString& active)
{
    // For example, names {"x"} with active "x" give {"shortform": {"x": {"shortforms": {"k x":
    // "long x"}}}, "shortform-selection": {"name": "x"}}. Every list therefore has exactly one
    // entry and prints as "(n=1)".
    QJsonObject section;
    for (const QString& name : names)
        section.insert(name, QJsonObject{{"shortforms", QJsonObject{{"k " + name, "long " + name}}}});
    return QJsonDocument(QJsonObject{{"shortform", section}, {"shortform-selection", QJsonObject{{"name", active}}}})
        .toJson();
}

// The text that pdftotext reads from a PDF file, table rows kept on their lines.
QString pdfText(const QString& path)
{
    QProcess process;
    // The -layout option keeps the columns of a table row on one line, and "-" sends the text to
    // standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Waits up to 60 seconds; a timeout or non-zero exit yields an empty string, which then fails
    // the row regex in printToPdf.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestAutoCorrectWidget : public QObject
{
    Q_OBJECT

private:
    // The settings root that the section edits in place; storedList reads stored lists from it.
    QVariantMap m_root;
    std::unique_ptr<CPresetAutocorrect> m_section;
    std::unique_ptr<CAutoCorrectEdit> m_editor;
    std::unique_ptr<CPrintTestPane> m_pane;
    // Reassigned in every showPane, so answers and recorded calls never carry over from one test
    // to the next.
    ScribantTest::CScriptedPrompt m_prompt;

    template <typename T> T* child(const char* name) const
    {
        return m_pane->findChild<T*>(QString::fromLatin1(name));
    }
    CShortformTable* table() const { return child<CShortformTable>("tableWidgetShortform"); }
    QComboBox* combo() const { return child<QComboBox>("comboBoxPreset"); }

    // A shown pane bound to a section of the given kind, read from json.
    bool showPane(int kind, const char* json = kSettings)
    {
        // The section is built over m_root before the pane, because Init takes the editor and the
        // section.
        m_root = rootFromJson(json);
        if (kind == CAutoCorrectWidget::kAutoCorrections)
            m_section = std::make_unique<CPresetAutocorrect>(&m_root);
        else if (kind == CAutoCorrectWidget::kSpeakers)
            m_section = std::make_unique<CPresetSpeakers>(&m_root);
        else
            m_section = std::make_unique<CPresetShortform>(&m_root);
        m_editor = std::make_unique<CAutoCorrectEdit>();
        m_pane = std::make_unique<CPrintTestPane>();
        m_pane->resize(400, 400);
        m_pane->Init(m_editor.get(), m_section.get(), kind);
        // The prompt is reset and handed to the pane before showing it, so that questions asked
        // from then on use this test's answers.
        m_prompt = ScribantTest::CScriptedPrompt();
        m_pane->SetPrompt(&m_prompt);
        m_pane->show();
        m_pane->activateWindow();
        // Waiting for an active window makes the key events that follow reach the pane's widgets.
        return QTest::qWaitForWindowActive(m_pane.get());
    }

    QAction* menuAction(const QString& text) const
    {
        // The preset menu is reached through its tool button; entries are matched by their visible
        // text, ampersands included.
        const QMenu* menu = child<QToolButton>("toolButtonPresetMenu")->menu();
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    QString shownTable() const { return TableDump(table()); }

    // The printer's platform layer reads the user's printer options from home.
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // Connection warnings are turned into failures before any pane exists.
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_home.isValid());
        // The home directory is pointed at the temporary one, so the printer layer reads and
        // writes no real user options.
        ScribantTest::sandboxHome(m_home);
    }
    void init() { ScribantTest::failOnConnectionWarnings(); }
    void cleanup()
    {
        // The pane goes first, then the editor and section that Init handed to it.
        m_pane.reset();
        m_editor.reset();
        m_section.reset();
    }

    void initByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page"); // empty: the quick-insert fields are hidden

        QTest::addRow("shortforms: the row page") << 0 << "Preset:" << "pageHorizontal";
        QTest::addRow("auto-corrections: the column page") << 1 << "Language:" << "pageVertical";
        QTest::addRow("speakers: the row page") << 2 << "Meeting:" << "pageHorizontal";
        QTest::addRow("unknown kind: no fields") << 5 << "???" << QString();
    }

    void initByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, page);

        QVERIFY(showPane(kind, settingsFor(kind).constData()));

        QCOMPARE(child<QLabel>("labelPreset")->text(), label);
        auto* pages = child<QStackedWidget>("stackedWidgetQuickInsertField");
        QCOMPARE(pages->isVisible(), !page.isEmpty());
        if (!page.isEmpty())
            QCOMPARE(pages->currentWidget()->objectName(), page);
        QStringList names;
        for (int i = 0; i < combo()->count(); ++i)
            names << combo()->itemText(i);
        // The combo box lists the preset names in sorted order: "<" (0x3C) sorts before "w", and
        // "<b" before "<d".
        QCOMPARE(names, QStringList({"<b>bold</b>", "<default>", "work"}));
        QCOMPARE(combo()->currentText(), QStringLiteral("work"));
        // The table shows the active list plus a trailing prompt row "New..." whose second cell is
        // empty.
        QCOMPARE(shownTable(), QStringLiteral("a -> alpha\nb -> beta\nNew... -> "));
    }

    void initAnnouncesTheListOnceAndConnectsOnce()
    {
        QVERIFY(showPane(0));
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        // A second Init on the same pane must announce the list once more, and only once.
        m_pane->Init(m_editor.get(), m_section.get(), 0);
        QCOMPARE(changed.count(), 1);
        changed.clear();
        // One edit in the table, one signal, however often Init ran.
        QVERIFY(TypeIntoCell(table(), 0, 1, "ALPHA"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), QStringLiteral("a -> ALPHA\nb -> beta"));
    }

    // The combo box is connected through textActivated: switching with real
    // keys must store the shown list and load the chosen one.
    void switchingPresetsThroughTheComboBox()
    {
        QVERIFY(showPane(0));
        // The edit is in the table only; the stored "work" list in m_root still holds "beta" until
        // the pane stores it.
        QVERIFY(TypeIntoCell(table(), 1, 1, "edited")); // b -> edited, not stored yet
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);

        combo()->setFocus();
        // In sorted order "<default>" is just above "work", so Up switches to it through
        // textActivated.
        QTest::keyClick(combo(), Qt::Key_Up); // "work" -> "<default>"
        QCOMPARE(combo()->currentText(), QStringLiteral("<default>"));
        QCOMPARE(m_section->m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(shownTable(), QStringLiteral("d -> default entry\nNew... -> "));
        QCOMPARE(changed.count(), 1);
        // Switching away stored the shown list into "work", including the unstored edit.
        QCOMPARE(storedList(m_root, "shortform", "work", "shortforms"), QStringLiteral("a -> alpha\nb -> edited"));

        QTest::keyClick(combo(), Qt::Key_Down); // back to "work"
        QCOMPARE(shownTable(), QStringLiteral("a -> alpha\nb -> edited\nNew... -> "));
        // Each switch announces the newly loaded list, so switching back brings the count to 2.
        QCOMPARE(changed.count(), 2);
    }

    void createOrDuplicate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("active");      // preset active afterwards
        QTest::addColumn<QString>("shown");       // its list
        QTest::addColumn<bool>("refused");        // a warning box said no

        QTest::addRow("unticked: a new empty list") << "new list" << false << "new list" << QString() << false;
        QTest::addRow("ticked: a copy of the shown list, edits included")
            << "copy" << true << "copy" << "a -> alpha\nb -> edited" << false;
        QTest::addRow("name with a blank inside") << "spaced name" << false << "spaced name" << QString() << false;
        QTest::addRow("existing name is refused, unticked")
            << "<default>" << false << "work" << "a -> alpha\nb -> edited" << true;
        QTest::addRow("existing name is refused, ticked")
            << "<b>bold</b>" << true << "work" << "a -> alpha\nb -> edited" << true;
        QTest::addRow("empty name is refused") << QString() << false << "work" << "a -> alpha\nb -> edited" << true;
    }

    void createOrDuplicate()
    {
        QFETCH(QString, name);
        QFETCH(bool, tick);
        QFETCH(QString, active);
        QFETCH(QString, shown);
        QFETCH(bool, refused);

        QVERIFY(showPane(0));
        QVERIFY(TypeIntoCell(table(), 1, 1, "edited"));
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        // The scripted name answer gives, in order, whether the name dialog was accepted, the name
        // typed and the state of the duplicate check box.
        m_prompt.nameAnswers = {{true, name, tick}};
        if (refused)
            m_prompt.answers = {QMessageBox::Ok};
        menuAction(QStringLiteral("&Create && duplicate"))->trigger();

        QCOMPARE(m_prompt.nameCalls.size(), 1);
        QCOMPARE(m_prompt.nameCalls.first().title, QStringLiteral("Specify name for new shortform list"));
        QCOMPARE(m_prompt.nameCalls.first().checkboxText, QStringLiteral("Create duplicate from list 'work'."));
        QCOMPARE(m_prompt.messages.size(), refused ? 1 : 0);
        QVERIFY(m_prompt.AllAnswered());
        QCOMPARE(combo()->currentText(), active);
        QCOMPARE(m_section->m_selectedPresetName, active);
        // After a refusal the shown list stays "work" with its unstored edit; a ticked duplicate
        // copies the same list into the new preset.
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), shown);
        QCOMPARE(shownTable(), shown.isEmpty() ? QStringLiteral("New... -> ") : shown + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), refused ? 0 : 1);
        // The other lists are untouched, whatever was typed.
        QCOMPARE(storedList(m_root, "shortform", "<default>", "shortforms"), QStringLiteral("d -> default entry"));
        QCOMPARE(storedList(m_root, "shortform", "<b>bold</b>", "shortforms"), QStringLiteral("m -> markup"));
        if (refused) {
            const auto box = m_prompt.messages.first();
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.icon, QMessageBox::Warning);
            if (!name.isEmpty())
                QVERIFY2(box.text.contains(QStringLiteral("'") + name + QStringLiteral("'")), qPrintable(box.text));
        } else {
            // A created name appears in the combo box exactly, case included.
            QVERIFY(combo()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0);
        }
    }

    // Through the real name dialog: the name is taken without blanks at its
    // ends, and one of blanks alone is refused like an empty one, so no list
    // shows as an empty line in the chooser.
    void createWithANameTypedIntoTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("active");
        QTest::addRow("blanks around the name go") << "  Court " << "Court";
        QTest::addRow("blanks alone are refused") << "   " << "work";
    }

    void createWithANameTypedIntoTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, active);
        QVERIFY(showPane(0));
        // Stands in for the prompt only for the name request. It queues typing into the real name
        // dialog and then opens that dialog through the base CUserPrompt, so the name is taken
        // exactly as the dialog takes it.
        class CRealNameDialog : public ScribantTest::CScriptedPrompt
        {
        public:
            QString typed;
            bool EnterName(QWidget* parent, const QString& title, const QString& checkboxText, QString* name,
                           bool* checked) override
            {
                // The zero-delay timer fires inside the modal dialog's loop, when that dialog is
                // the active modal widget.
                QTimer::singleShot(0, parent, [this] {
                    QWidget* dialog = QApplication::activeModalWidget();
                    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("lineEditName")) : nullptr;
                    QVERIFY(field);
                    QTest::keyClicks(field, typed);
                    QTest::keyClick(field, Qt::Key_Return);
                });
                // The base implementation shows the real dialog, and Return accepts it with
                // whatever was typed.
                return CUserPrompt::EnterName(parent, title, checkboxText, name, checked);
            }
        } prompt;
        prompt.typed = typed;
        // In the data, "work" as the expected active list marks the refused row.
        const bool refused = active == QLatin1String("work");
        if (refused)
            prompt.answers = {QMessageBox::Ok};
        m_pane->SetPrompt(&prompt);
        menuAction(QStringLiteral("&Create && duplicate"))->trigger();
        // The member prompt is handed back before the local one is destroyed at the end of this
        // test.
        m_pane->SetPrompt(&m_prompt);

        QCOMPARE(prompt.messages.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(prompt.messages.first().text, QStringLiteral("Please enter a name for the new list."));
        QCOMPARE(combo()->currentText(), active);
        QStringList names;
        for (int i = 0; i < combo()->count(); ++i)
            names << combo()->itemText(i);
        QCOMPARE(names, refused ? QStringList({"<b>bold</b>", "<default>", "work"})
                                : QStringList({"<b>bold</b>", "<default>", "Court", "work"}));
    }

    // The table asks through the pane's prompt before an edit replaces an entry.
    void tableAsksThroughThePanesPrompt()
    {
        QVERIFY(showPane(0));
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        m_prompt.answers = {QMessageBox::No};
        // Renaming "a" to "b" would replace the existing entry "b", so the table asks first; the
        // answer No leaves the list and the signal count unchanged.
        QVERIFY(TypeIntoCell(table(), 0, 0, "b"));
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.first().title, QStringLiteral("Rename abbreviation"));
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), QStringLiteral("a -> alpha\nb -> beta"));
        QCOMPARE(changed.count(), 0);
    }

    void cancelledCreateChangesNothing()
    {
        QVERIFY(showPane(0));
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        // A rejected name dialog must add no preset, even with a name and a ticked box in the
        // answer.
        m_prompt.nameAnswers = {{false, QStringLiteral("never"), true}};
        menuAction(QStringLiteral("&Create && duplicate"))->trigger();
        QCOMPARE(combo()->count(), 3);
        QCOMPARE(combo()->currentText(), QStringLiteral("work"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m_root.value("shortform").toMap().contains(QStringLiteral("never")));
    }

    void remove_data()
    {
        QTest::addColumn<QString>("preset");   // made active first
        // NoButton means the pane must ask nothing, so no answer is queued and AllAnswered proves
        // that none was used.
        QTest::addColumn<int>("answer");       // QMessageBox button; NoButton: no box expected
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<QString>("activeAfter");

        const QStringList all = {"<b>bold</b>", "<default>", "work"};
        QTest::addRow("<default> is never removed, without asking")
            << "<default>" << int(QMessageBox::NoButton) << all << "<default>";
        QTest::addRow("No keeps the list") << "work" << int(QMessageBox::No) << all << "work";
        // After "work" is removed, "<b>bold</b>" is first in sorted order and becomes active.
        QTest::addRow("Yes removes it and the first list becomes active")
            << "work" << int(QMessageBox::Yes) << QStringList({"<b>bold</b>", "<default>"} ) << "<b>bold</b>";
        // The box uses plain text, so the markup in the name is shown as written.
        QTest::addRow("a name with markup is asked about as plain text")
            << "<b>bold</b>" << int(QMessageBox::Yes) << QStringList({"<default>", "work"}) << "<default>";
    }

    void remove()
    {
        QFETCH(QString, preset);
        QFETCH(int, answer);
        QFETCH(QStringList, namesAfter);
        QFETCH(QString, activeAfter);

        QVERIFY(showPane(0));
        combo()->setFocus();
        // Every preset in the data sits at or above "work" in the sorted combo box, so pressing Up
        // reaches it.
        while (combo()->currentText() != preset)
            QTest::keyClick(combo(), Qt::Key_Up);
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        if (answer != QMessageBox::NoButton)
            m_prompt.answers = {QMessageBox::StandardButton(answer)};
        menuAction(QStringLiteral("&Remove"))->trigger();

        QCOMPARE(m_prompt.messages.size(), answer != QMessageBox::NoButton ? 1 : 0);
        QVERIFY(m_prompt.AllAnswered());
        if (!m_prompt.messages.isEmpty()) {
            const auto box = m_prompt.messages.first();
            QCOMPARE(box.title, QStringLiteral("Remove shortform list"));
            QCOMPARE(box.text, QStringLiteral("Are you sure to remove the shortform list '%1'?").arg(preset));
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton, QMessageBox::No);
        }
        QStringList names;
        for (int i = 0; i < combo()->count(); ++i)
            names << combo()->itemText(i);
        QCOMPARE(names, namesAfter);
        QCOMPARE(m_section->GetPresetNames(), namesAfter);
        QCOMPARE(combo()->currentText(), activeAfter);
        QCOMPARE(m_section->m_selectedPresetName, activeAfter);
        // Whatever list ends up active, the section and the table must match what m_root stores
        // under that name.
        const QString expected = storedList(m_root, "shortform", activeAfter, "shortforms");
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), expected);
        QCOMPARE(shownTable(), expected + QStringLiteral("\nNew... -> "));
        // Only a removal that takes place announces the newly active list.
        QCOMPARE(changed.count(), answer == QMessageBox::Yes ? 1 : 0);
    }

    void help()
    {
        QVERIFY(showPane(0));
        m_prompt.answers = {QMessageBox::Ok};
        menuAction(QStringLiteral("&Help"))->trigger();
        QCOMPARE(m_prompt.messages.size(), 1);
        const auto box = m_prompt.messages.first();
        QCOMPARE(box.format, Qt::RichText);
        QCOMPARE(box.title, QStringLiteral("Surtitra"));
        QCOMPARE(box.icon, QMessageBox::Information);
        // Help shows one rich-text information box with only an Ok button.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.text.startsWith(QStringLiteral("<b>Managing shortforms is easy:</b><br><br>\u00b7 To define")));
        QVERIFY(!box.text.contains(QStringLiteral("%1")));
        // The five middle dots are the five bullet points of the help text.
        QCOMPARE(box.text.count(QChar(0x00B7)), 5);
    }

    void menuEntries()
    {
        QVERIFY(showPane(0));
        QStringList texts;
        for (const QAction* action : child<QToolButton>("toolButtonPresetMenu")->menu()->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({"&Create && duplicate", "&Remove", "&Print", "&Help"}));
        // InstantPopup opens the menu on any click of the tool button.
        QCOMPARE(child<QToolButton>("toolButtonPresetMenu")->popupMode(), QToolButton::InstantPopup);
    }

    void duplicateMarking_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("red");

        // Kind 0 uses the row page's abbreviation field and kind 1 the column page's. An
        // abbreviation that is already in the active list turns the field red.
        QTest::addRow("row page: existing abbreviation") << 0 << "lineEditNewShortformAbbr" << "a" << true;
        // Adding takes the abbreviation without blanks at its ends, so it would replace that entry.
        QTest::addRow("row page: a blank in front names it too")
            << 0 << "lineEditNewShortformAbbr" << " a" << true;
        QTest::addRow("row page: a blank inside is another abbreviation")
            << 0 << "lineEditNewShortformAbbr" << "a b" << false;
        // The match is case-sensitive, so "A" does not name "a".
        QTest::addRow("row page: case counts") << 0 << "lineEditNewShortformAbbr" << "A" << false;
        QTest::addRow("row page: new abbreviation") << 0 << "lineEditNewShortformAbbr" << "c" << false;
        QTest::addRow("column page: existing abbreviation") << 1 << "lineEditNewAutocorrectIn" << "b" << true;
        QTest::addRow("column page: new abbreviation") << 1 << "lineEditNewAutocorrectIn" << "bb" << false;
    }

    void duplicateMarking()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, red);

        QVERIFY(showPane(kind, settingsFor(kind).constData()));
        auto* edit = m_pane->findChild<QLineEdit*>(field);
        QTest::keyClicks(edit, typed);
        // An unmarked field has an empty style sheet rather than some other colour.
        QCOMPARE(edit->styleSheet(), red ? QStringLiteral("QLineEdit{background:red;}") : QString());
    }

    void add_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("listAfter");

        QTest::addRow("row page, button") << 0 << "c" << "gamma" << false << "a -> alpha\nb -> beta\nc -> gamma";
        QTest::addRow("row page, Return") << 0 << "c" << "gamma" << true << "a -> alpha\nb -> beta\nc -> gamma";
        // "  c " is added as "c", and " gamma " keeps its blanks, hence the double blank after the
        // arrow in the dump.
        QTest::addRow("blanks around the abbreviation are dropped, the text is kept")
            << 0 << "  c " << " gamma " << false << "a -> alpha\nb -> beta\nc ->  gamma ";
        QTest::addRow("an existing abbreviation gets the new long form")
            << 0 << "a" << "ALPHA" << false << "a -> ALPHA\nb -> beta";
        // A blank abbreviation must add nothing and send no signal.
        QTest::addRow("a blank abbreviation adds nothing") << 0 << "   " << "x" << false << "a -> alpha\nb -> beta";
        QTest::addRow("column page, button") << 1 << "teh" << "the" << false << "a -> alpha\nb -> beta\nteh -> the";
        QTest::addRow("column page, Return") << 1 << "teh" << "the" << true << "a -> alpha\nb -> beta\nteh -> the";
        // In the expected dump, "S1" comes before "a" because capital "S" (0x53) sorts before "a"
        // (0x61).
        QTest::addRow("speakers, Return") << 2 << "S1" << "Mr Smith:" << true << "S1 -> Mr Smith:\na -> alpha\nb -> beta";
    }

    void add()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, byReturn);
        QFETCH(QString, listAfter);

        QVERIFY(showPane(kind, settingsFor(kind).constData()));
        const bool column = kind == 1;
        // Kind 1 uses the column page's In/Out fields and its own add button; kinds 0 and 2 use
        // the row page.
        auto* keyField = child<QLineEdit>(column ? "lineEditNewAutocorrectIn" : "lineEditNewShortformAbbr");
        auto* textField = child<CLineEditExt>(column ? "lineEditNewAutocorrectOut" : "lineEditNewShortformText");
        auto* button = child<QToolButton>(column ? "toolButtonAddVertical" : "toolButtonAddHorizontal");
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);

        QTest::keyClicks(keyField, key);
        // Typing the abbreviation may have proposed a word into the long form (see
        // lastWordFillsTheLongForm); clearing it leaves only the text typed next.
        textField->clear();
        QTest::keyClicks(textField, text);
        if (byReturn)
            QTest::keyClick(textField, Qt::Key_Return);
        else
            QTest::mouseClick(button, Qt::LeftButton);

        // A row counts as added when the list differs from the starting "a -> alpha\nb -> beta";
        // the rows that add nothing also expect no signal.
        const bool added = listAfter != QStringLiteral("a -> alpha\nb -> beta");
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), listAfter);
        QCOMPARE(shownTable(), listAfter + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), added ? 1 : 0);
        // Neither field is cleared; the abbreviation is selected for the next one.
        QCOMPARE(keyField->text(), key);
        QCOMPARE(textField->text(), text);
        // QTRY_VERIFY is used because the focus move back to the abbreviation field may arrive
        // after the click has returned.
        QTRY_VERIFY(keyField->hasFocus());
        QCOMPARE(keyField->selectedText(), key);
    }

    void lastWordFillsTheLongForm()
    {
        QVERIFY(showPane(0));
        CAutoCorrectEdit* editor = m_editor.get();
        editor->setPlainText(QStringLiteral("We met Hello WORLD"));
        editor->moveCursor(QTextCursor::End);
        auto* keyField = child<QLineEdit>("lineEditNewShortformAbbr");
        auto* textField = child<CLineEditExt>("lineEditNewShortformText");

        QTest::keyClicks(keyField, QStringLiteral("w"));
        // The first key in the abbreviation field proposes the editor's last word in small
        // letters, so "WORLD" becomes "world".
        QCOMPARE(textField->text(), QStringLiteral("world"));
        textField->setText(QStringLiteral("my own"));
        // Once the long form is no longer the proposal, further keys in the abbreviation field
        // leave it alone.
        QTest::keyClicks(keyField, QStringLiteral("x")); // later edits leave it alone
        QCOMPARE(textField->text(), QStringLiteral("my own"));

        QTest::mouseClick(child<QToolButton>("toolButtonAddHorizontal"), Qt::LeftButton);
        QCOMPARE(m_section->m_list.value(QStringLiteral("wx")), QStringLiteral("my own"));
        editor->setPlainText(QStringLiteral("Again"));
        editor->moveCursor(QTextCursor::End);
        // setText is no user edit, so nothing is proposed.
        keyField->setText(QStringLiteral("set by program")); // not an edit
        QCOMPARE(textField->text(), QStringLiteral("my own"));
        // After the add, a Backspace in the abbreviation field is an edit, so the editor's new
        // last word "Again" is proposed as "again" over the long form that was added.
        QTest::keyClick(keyField, Qt::Key_Backspace);
        QCOMPARE(textField->text(), QStringLiteral("again"));
    }

    // The word proposed is bounded as the expansion bounds words: no mark or
    // blank at either end.
    void lastWordWithoutMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proposed");

        // Marks and blanks at both ends are dropped and the word is put in small letters; for
        // example, "it went well. " proposes "well".
        QTest::addRow("a full stop and a blank") << "it went well. " << "well";
        QTest::addRow("German quotation marks") << QStringLiteral(u"sagte \u201eHallo\u201c ") << "hallo";
        QTest::addRow("guillemets") << QStringLiteral(u"\u00abbonjour\u00bb") << "bonjour";
        QTest::addRow("an inverted question mark") << QStringLiteral(u"x \u00bfQu\u00e9") << QStringLiteral(u"qu\u00e9");
    }

    void lastWordWithoutMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, proposed);

        QVERIFY(showPane(0));
        m_editor->setPlainText(text);
        m_editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(child<QLineEdit>("lineEditNewShortformAbbr"), QStringLiteral("w"));
        QCOMPARE(child<CLineEditExt>("lineEditNewShortformText")->text(), proposed);
    }

    // The last word is proposed only into an empty long-form field or over the
    // previous proposal: a long form the user typed or built there stays.
    void ownLongFormIsNotReplaced_data()
    {
        QTest::addColumn<bool>("addFirst");  // an entry was added by proposal before
        QTest::addColumn<bool>("symbol");    // the long form ends with a special symbol
        QTest::addColumn<QString>("typed");  // keys typed into the long-form field

        QTest::addRow("typed into the empty field") << false << false << "Prime Minister";
        QTest::addRow("typed over the long form of the last add") << true << false << "Prime Minister";
        QTest::addRow("built with a special symbol") << false << true << "Prime";
        QTest::addRow("a special symbol alone") << false << true << "";
    }

    void ownLongFormIsNotReplaced()
    {
        QFETCH(bool, addFirst);
        QFETCH(bool, symbol);
        QFETCH(QString, typed);

        QVERIFY(showPane(0));
        m_editor->setPlainText(QStringLiteral("See you tomorrow"));
        m_editor->moveCursor(QTextCursor::End);
        auto* keyField = child<QLineEdit>("lineEditNewShortformAbbr");
        auto* textField = child<CLineEditExt>("lineEditNewShortformText");
        // The expected list starts as the stored "work" list and grows with each add the test
        // makes.
        CShortforms expected = ScribantTest::ListFromText("a -> alpha\nb -> beta");
        if (addFirst) {
            QTest::keyClicks(keyField, QStringLiteral("tm"));
            QCOMPARE(textField->text(), QStringLiteral("tomorrow"));
            // Return in the long-form field adds "tm" with the proposed "tomorrow", so the field
            // then holds the long form of the last add.
            QTest::keyClick(textField, Qt::Key_Return);
            expected.insert(QStringLiteral("tm"), QStringLiteral("tomorrow"));
        }

        // The reporter writes the long form first...
        textField->setFocus();
        // Ctrl+A and Backspace empty the field as keys, so everything that follows counts as the
        // reporter's own text.
        QTest::keyClick(textField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(textField, Qt::Key_Backspace);
        QTest::keyClicks(textField, typed);
        ShortformTest::CPickingSymbolDialog symbols;
        if (symbol) {
            // ...picking a symbol from the field's context menu, which the main
            // window answers with the symbol dialog.
            connect(m_pane->InsertSymbolAction(), &QAction::triggered, m_pane.get(), [this, &symbols] {
                if (symbols.exec() == QDialog::Accepted)
                    m_pane->InsertCharacter(symbols.GetSelectedChar());
            });
            // The context menu runs its own loop inside sendEvent. After 50 ms this timer clicks
            // the insert action in it, or closes a menu without that action so the test goes on.
            QTimer::singleShot(50, this, [this] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction* insert = m_pane->InsertSymbolAction();
                if (!menu->actions().contains(insert)) {
                    menu->close();
                    return;
                }
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(insert).center());
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), textField->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(textField, &event);
            // Exactly one run of the picking dialog proves that the click reached the action
            // through the menu.
            QCOMPARE(symbols.m_runs, 1);
        }
        // For the row with nothing typed, the long form is the symbol alone.
        const QString longForm = typed + (symbol ? QString(symbols.m_offered) : QString());
        QCOMPARE(textField->text(), longForm);

        // ...then the abbreviation, and adds.
        keyField->setFocus();
        // Ctrl+A selects the whole abbreviation, so typing "prm" replaces it without a separate
        // Backspace.
        QTest::keyClick(keyField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keyField, QStringLiteral("prm"));
        // Keys in the abbreviation field must not replace a long form that the reporter typed or
        // built.
        QCOMPARE(textField->text(), longForm);
        QTest::keyClick(textField, Qt::Key_Return);
        expected.insert(QStringLiteral("prm"), longForm);
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), ScribantTest::ListToText(expected));
        QCOMPARE(shownTable(), ScribantTest::ListToText(expected) + QStringLiteral("\nNew... -> "));
    }

    void insertCharacter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addRow("shortforms") << 0 << "lineEditNewShortformText";
        QTest::addRow("auto-corrections") << 1 << "lineEditNewAutocorrectOut";
        QTest::addRow("speakers") << 2 << "lineEditNewShortformText";
    }

    void insertCharacter()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QVERIFY(showPane(kind, settingsFor(kind).constData()));
        auto* edit = m_pane->findChild<QLineEdit*>(field);
        edit->setText(QStringLiteral("ab"));
        edit->setCursorPosition(1);
        // The character goes in at the cursor of the long-form field of the page that is shown;
        // "ab" with the cursor at 1 gives "a" + é + "b".
        m_pane->InsertCharacter(QChar(0x00E9));
        QCOMPARE(edit->text(), QStringLiteral("a\u00e9b"));
        // No other quick-insert field may receive the character.
        for (QLineEdit* other : m_pane->findChildren<QLineEdit*>()) {
            if (other != edit && other->objectName().startsWith(QStringLiteral("lineEditNew")))
                QVERIFY(!other->text().contains(QChar(0x00E9)));
        }
    }

    void longFormFieldsOfferTheSymbolAction_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addRow("row page") << "lineEditNewShortformText";
        QTest::addRow("column page") << "lineEditNewAutocorrectOut";
    }

    void longFormFieldsOfferTheSymbolAction()
    {
        QFETCH(QString, field);
        // The column page belongs to kind 1, and the field name tells which page is meant.
        QVERIFY(showPane(field.contains(QStringLiteral("Autocorrect")) ? 1 : 0));
        auto* edit = m_pane->findChild<CLineEditExt*>(field);
        QVERIFY(edit->isVisible());
        QStringList seen;
        // As in ownLongFormIsNotReplaced, the menu is read and closed from a timer while its own
        // loop runs inside sendEvent.
        QTimer::singleShot(50, this, [&seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    seen << (action->isSeparator() ? QStringLiteral("--") : action->text());
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &event);
        // The menu must hold more than the symbol action and its separator, so the field's usual
        // entries follow them.
        QVERIFY(seen.size() > 2);
        QCOMPARE(seen.first(), QStringLiteral("Insert &special symbol..."));
        QCOMPARE(seen.at(1), QStringLiteral("--"));
        QCOMPARE(m_pane->InsertSymbolAction()->text(), QStringLiteral("Insert &special symbol..."));
    }

    void moveIsPassedOn()
    {
        QVERIFY(showPane(0));
        CShortforms speakers;
        // Registers a sibling list under a move-action text; the list lives on this stack frame
        // for the whole test.
        m_pane->AddSiblingList(QStringLiteral("Move to Speakers"), &speakers);
        QSignalSpy moved(m_pane.get(), &CAutoCorrectWidget::sig_SiblingShortformChanged);
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        QVERIFY(MakeCurrent(table(), 0));
        // The table's second action is the one that the test expects to move the current row into
        // the sibling list.
        table()->actions().at(1)->trigger();
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), QStringLiteral("b -> beta"));
        QCOMPARE(ScribantTest::ListToText(speakers), QStringLiteral("a -> alpha"));
        QCOMPARE(moved.count(), 1);
        // The sibling signal carries the list that was changed, so the receiver knows which one to
        // store.
        QCOMPARE(moved.first().first().value<CShortforms*>(), &speakers);
        // Moving must not announce the pane's own list as changed.
        QCOMPARE(changed.count(), 0);
    }

    void tableEditsReachTheSectionWithoutRebuildingTheTable()
    {
        QVERIFY(showPane(0));
        // This is the item of the "b" row. After "a" is renamed to "c", the rows are re-sorted and
        // "b" comes first, yet the same item object must be there, showing that the table was not
        // rebuilt.
        QTableWidgetItem* untouched = table()->item(1, 0);
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        QVERIFY(TypeIntoCell(table(), 0, 0, "c"));
        QCOMPARE(ScribantTest::ListToText(m_section->m_list), QStringLiteral("b -> beta\nc -> alpha"));
        QCOMPARE(table()->item(0, 0), untouched);
        QCOMPARE(changed.count(), 1);
    }

    void applyPresetChangeShowsOutsideChanges()
    {
        QVERIFY(showPane(0));
        QSignalSpy changed(m_pane.get(), &CAutoCorrectWidget::sig_ShortformChanged);
        // The list is changed behind the pane's back; slot_ApplyPresetChange must show it, and
        // "F9" sorts before "a".
        m_section->m_list.insert(QStringLiteral("F9"), QStringLiteral("quick add"));
        m_pane->slot_ApplyPresetChange();
        QCOMPARE(shownTable(), QStringLiteral("F9 -> quick add\na -> alpha\nb -> beta\nNew... -> "));
        QCOMPARE(changed.count(), 1);
    }

    void printQuestion_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("printed"); // the lists of the overview; empty: nothing shown

        // With several presets the question names each list and offers Yes for all, No for the
        // active one only and Cancel.
        const QString allQuestion = "Do you want to print an overview of ALL 3 lists together?\n  - <b>bold</b>\n"
                                    "  - <default>\n  - work\n\nChoose No to only print the active list: work\n"
                                    "Choose Cancel to cancel.";
        QTest::addRow("one list: Ok prints it")
            << presetsJson({"<default>"}, "<default>") << int(QMessageBox::Ok)
            << "Sure you want to print an overview of the active list: <default> ?\n" << QStringList{"<default>"};
        QTest::addRow("one list: Cancel prints nothing")
            << presetsJson({"<default>"}, "<default>") << int(QMessageBox::Cancel)
            << "Sure you want to print an overview of the active list: <default> ?\n" << QStringList();
        QTest::addRow("several lists: Yes prints all") << QByteArray(kSettings) << int(QMessageBox::Yes) << allQuestion
                                                       << QStringList{"<b>bold</b>", "<default>", "work"};
        QTest::addRow("several lists: No prints the active one")
            << QByteArray(kSettings) << int(QMessageBox::No) << allQuestion << QStringList{"work"};
        QTest::addRow("several lists: Cancel prints nothing")
            << QByteArray(kSettings) << int(QMessageBox::Cancel) << allQuestion << QStringList();
        // Answering NoButton stands for closing the box, which must print nothing as Cancel does.
        QTest::addRow("several lists: closing the box prints nothing")
            << QByteArray(kSettings) << int(QMessageBox::NoButton) << allQuestion << QStringList();
    }

    void printQuestion()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, printed);

        QVERIFY(showPane(0, settings.constData()));
        m_pane->SetTitle(QStringLiteral("Shortforms"));
        // The watcher closes the preview with its close button, and its count lets ExecPrintDialog
        // record how many previews came first.
        CPreviewWatcher watcher(CPreviewWatcher::Close::Button);
        m_pane->previewCount = &watcher.count;
        m_prompt.answers = {QMessageBox::StandardButton(answer)};
        // When something is to be printed, one rejected print dialog is queued; an unexpected
        // second dialog fails the test.
        if (!printed.isEmpty())
            m_pane->printAnswers = {false};
        // An entry typed but not yet stored: printing stores it, whatever the answer.
        m_section->m_list.insert(QStringLiteral("unstored"), QStringLiteral("typed"));
        menuAction(QStringLiteral("&Print"))->trigger();

        QCOMPARE(m_prompt.messages.size(), 1);
        const auto box = m_prompt.messages.first();
        const bool severalLists = m_section->GetPresetNames().size() > 1;
        QCOMPARE(box.title, QStringLiteral("Print out an overview of shortforms"));
        QCOMPARE(box.text, question);
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.parent, m_pane.get());
        // A single list is asked about with Ok and Cancel, several lists with Yes, No and Cancel;
        // the first button is the default in both cases.
        QCOMPARE(box.buttons, severalLists ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                           : QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, severalLists ? QMessageBox::Yes : QMessageBox::Ok);
        const QString active = combo()->currentText();
        QVERIFY(storedList(m_root, "shortform", active, "shortforms").contains(QStringLiteral("unstored -> typed")));

        QCOMPARE(watcher.previews.size(), printed.isEmpty() ? 0 : 1);
        QCOMPARE(m_pane->printCalls.size(), printed.isEmpty() ? 0 : 1);
        QVERIFY(m_prompt.AllAnswered());
        if (printed.isEmpty())
            return;

        const auto preview = watcher.previews.first();
        QCOMPARE(preview.title, QStringLiteral("Preview"));
        QCOMPARE(preview.parent, m_pane.get());
        QVERIFY(preview.modal);
        QVERIFY(preview.text.startsWith(QStringLiteral("Hardcopy of:")));
        QVERIFY(preview.text.contains(printed.size() > 1 ? QStringLiteral("Presets:") : QStringLiteral("Preset:")));
        for (const QString& name : m_section->GetPresetNames()) {
            const QString stored = storedList(m_root, "shortform", name, "shortforms");
            // The title row counts the stored entries: "work" with a, b and unstored is a
            // three-line dump with two line breaks, so it prints as "work (n=3)".
            const qsizetype count = stored.isEmpty() ? 0 : stored.count('\n') + 1;
            const QString titleRow = name + " (n=" + QString::number(count) + ")";
            QCOMPARE(preview.text.contains(titleRow), printed.contains(name));
        }
        // The unstored entry appears in the preview only when the active list is among those
        // printed.
        QCOMPARE(preview.text.contains(QStringLiteral("unstored")), printed.contains(active));

        const auto print = m_pane->printCalls.first();
        // A count of one preview before the print dialog shows that the preview came first.
        QCOMPARE(print.previewsBefore, 1);
        QCOMPARE(print.docName, QStringLiteral("Shortforms"));
        QCOMPARE(print.colorMode, QPrinter::GrayScale);
    }

    void printQuestionWithManyLists()
    {
        // Twenty lists; one name holds a placeholder, which the question shows as it stands.
        QStringList names{"list %2"};
        // The list numbers are zero-padded ("list 01" to "list 19"). Since "%" (0x25) sorts before
        // "0", "list %2" stays first, so the sorted order equals the order of names.
        for (int i = 1; i < 20; ++i)
            names << QStringLiteral("list %1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(showPane(0, presetsJson(names, "list 17").constData()));
        CPreviewWatcher watcher(CPreviewWatcher::Close::Button);
        m_prompt.answers = {QMessageBox::Yes};
        m_pane->printAnswers = {false};
        menuAction(QStringLiteral("&Print"))->trigger();

        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.first().text,
                 "Do you want to print an overview of ALL 20 lists together?\n  - "
                     + names.mid(0, 15).join("\n  - ")
                     + "\n  - ...\n\nChoose No to only print the active list: list 17\nChoose Cancel to cancel.");
        QCOMPARE(watcher.previews.size(), 1);
        const QString text = watcher.previews.first().text;
        for (const QString& name : names)
            QVERIFY2(text.contains(name + " (n=1)"), qPrintable(name));
        QCOMPARE(m_pane->printCalls.size(), 1);
    }

    void printToPdf_data()
    {
        QTest::addColumn<int>("close");
        QTest::addColumn<bool>("accept");

        QTest::addRow("preview closed by its close button, print accepted")
            << int(CPreviewWatcher::Close::Button) << true;
        QTest::addRow("preview closed with Escape, print accepted") << int(CPreviewWatcher::Close::Escape) << true;
        QTest::addRow("print dialog cancelled: nothing printed") << int(CPreviewWatcher::Close::Button) << false;
    }

    // The overview prints entries and names as they stand: runs of blanks,
    // blanks at either end and tabs are not merged as HTML would merge them
    // (the preview shows the markup that is printed).
    void overviewPrintsEntriesAsTheyStand()
    {
        // A single list whose name and entries hold runs of blanks, blanks at the ends and tabs;
        // with one list the question is Ok/Cancel.
        const char* json = R"({"shortform": {"two  lists": {"shortforms": {"a  b": "x   y  z", "t": "\tone\t two "}}}})";
        QVERIFY(showPane(0, json));
        CPreviewWatcher watcher(CPreviewWatcher::Close::Button);
        m_prompt.answers = {QMessageBox::Ok};
        m_pane->printAnswers = {false};
        menuAction(QStringLiteral("&Print"))->trigger();

        QCOMPARE(watcher.previews.size(), 1);
        const QStringList cells = watcher.previews.first().cells;
        // Every entry cell in the expected list ends with three non-breaking spaces, while the
        // name cells do not.
        const QString spacer(3, QChar::Nbsp);
        const QStringList expected = {QStringLiteral("two  lists"), QStringLiteral("two  lists (n=2)"),
                                      QStringLiteral("a  b") + spacer, QStringLiteral("x   y  z") + spacer,
                                      QStringLiteral("t") + spacer, QStringLiteral("\tone\t two ") + spacer};
        for (const QString& cell : expected)
            QVERIFY2(cells.contains(cell), qPrintable(cells.join(QLatin1Char('|'))));
    }

    void printToPdf()
    {
        QFETCH(int, close);
        QFETCH(bool, accept);
        // The row skips nothing without the external tool: it fails with this message.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the printed overview");

        // "<x>" and "&" must reach the PDF as written, not be taken as markup.
        const char* json = R"({"shortform": {"<default>": {"shortforms": {"<x>": "Tom & Jerry", "zz": "last"}}}})";
        QVERIFY(showPane(0, json));
        m_pane->SetTitle(QStringLiteral("Shortforms"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        m_pane->pdfPath = dir.filePath(QStringLiteral("overview.pdf"));
        // The data column holds the close mode as an int, which is cast back to the enum here.
        CPreviewWatcher watcher{CPreviewWatcher::Close(close)};
        m_pane->previewCount = &watcher.count;
        m_prompt.answers = {QMessageBox::Ok};
        m_pane->printAnswers = {accept};
        menuAction(QStringLiteral("&Print"))->trigger();

        QCOMPARE(watcher.previews.size(), 1);
        QCOMPARE(m_pane->printCalls.size(), 1);
        QCOMPARE(m_pane->printCalls.first().previewsBefore, 1);
        QFile pdf(m_pane->pdfPath);
        // A rejected print dialog must leave no file behind.
        QCOMPARE(pdf.exists(), accept);
        if (!accept)
            return;
        QCOMPARE(m_pane->pdfColorMode, QPrinter::GrayScale);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF file begins with the bytes "%PDF".
        QVERIFY(pdf.read(4) == "%PDF");
        const QString text = pdfText(m_pane->pdfPath);
        // One printed line per table row, in this order.
        const QString rows = QStringLiteral(
            "Hardcopy of:\\s+Shortforms\\n"
            "Preset:\\s+<default>\\n"
            "Date:\\s+\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\\n"
            "\\s*<default> \\(n=2\\)\\n"
            "<x>\\s+Tom & Jerry\\n"
            "zz\\s+last\\n");
        QVERIFY2(text.contains(QRegularExpression(rows)), qPrintable(text));
    }
};

QTEST_MAIN(TestAutoCorrectWidget)
#include "tst_autocorrectwidget.moc"
