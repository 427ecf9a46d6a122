// The Microsoft Word pages of the import/export wizard.

#include "importexport/dialogs/importexportpresetsdialog.h"
#include "platform/registry.h"
#include "tests/common/listtext.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/importexport/readerfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using ReaderFixture::AclFile;
using ReaderFixture::WriteFile;
using ScribantTest::child;
using ScribantTest::CScriptedPrompt;

namespace {

// Registry key that foundListsOfInstalledWord and foundListFileErrors add with
// CRegistry::AddKeyForTests before building the wizard. Without it, as in manualPageStates, the
// found-lists stack opens at page 1 and the select radio button is disabled.
const QString kWordShellKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Winword.exe\\shell");

// Two shortform lists, two auto-correction lists and no speaker list.
const QByteArray kMainFile = R"({
  "shortform": {"School": {"shortforms": {}}, "Court": {"shortforms": {"ct": "court"}}},
  "shortform-selection": {"name": "School"},
  "autocorrect": {"<default>": {"list": {"a": "x"}}, "Old": {"list": {"o": "old"}}},
  "autocorrect-selection": {"name": "Old"},
  "meeting": {},
  "unknownkey": "kept"
})";

// In file order; the table shows them by abbreviation: B, a, b, e, zz.
const QList<std::pair<QString, QString>> kAclEntries = {
    {QStringLiteral("zz"), QStringLiteral("last")}, {QStringLiteral("B"), QStringLiteral("Big")},
    {QStringLiteral("a"), QStringLiteral("alpha")}, {QStringLiteral("e"), QString()},
    {QStringLiteral("b"), QStringLiteral("beta")}};

// Compact JSON of the whole root map. QJsonObject keeps its keys sorted, so two equal maps give
// equal bytes, and cancelLeavesMainStore can compare the store before and after with one QCOMPARE.
QByteArray Serialised(const CPresets& store)
{
    return QJsonDocument(QJsonObject::fromVariantMap(store.GetRootMap())).toJson(QJsonDocument::Compact);
}

// Uses a real left mouse click rather than calling click(). A disabled button therefore ignores
// it, which is why the tests that must reach a disabled button's slot call it through
// QMetaObject::invokeMethod instead.
void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Returns item texts in combo order, so tests check the order the wizard gives. For example, the
// shortform combo yields Court, School although kMainFile writes School first.
QStringList comboItems(QWidget* dialog, const char* name)
{
    const auto* combo = child<QComboBox>(dialog, name);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Scrolls first because visualItemRect of a row outside the viewport gives a point the click would
// miss. It then clicks the centre of column 0, so the row becomes current and selected as a user
// would make it.
void clickRow(QTableWidget* table, int row)
{
    table->scrollToItem(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
}

} // namespace

// Each test gets a fresh main store loaded from kMainFile, a fresh .acl fixture and a scripted
// prompt whose queued answers stand in for the user at each question, file dialog and name dialog
// the wizard opens.
class TestImportExportPresetsDialogWord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void manualPageStates_data();
    void manualPageStates();
    void browseStartsAtTheLastValidFile();
    void nextFillsTableAndListChoices();
    void addToSendsTheRowsEntry_data();
    void addToSendsTheRowsEntry();
    void addToWithoutCurrentRowDoesNothing();
    void emptyAclFileGivesAnEmptyTable();
    void addToEmptyKindWaitsForNewList();
    void newWithoutUsableNameChangesNothing_data();
    void newWithoutUsableNameChangesNothing();
    void newWithExistingNameIsRefused_data();
    void newWithExistingNameIsRefused();
    void damagedEntriesAreNamedAndLeftOut_data();
    void damagedEntriesAreNamedAndLeftOut();
    void cancelLeavesMainStore();
    void foundListsOfInstalledWord();
    void foundListFileErrors_data();
    void foundListFileErrors();

private:
    std::unique_ptr<CImportExportPresetsDialog> makeWizard();
    // The wizard on the select page, with the .acl fixture named by hand.
    std::unique_ptr<CImportExportPresetsDialog> selectPage();
    QString officeFolder() const;
    QString mainList(const char* sectionKey, const QString& name) const;
    QString mainSelection(const char* sectionKey) const;

    // Outer temporary folder: it holds home, the lists/ fixture and the user's office folder, and
    // it is the process's current folder during each test, so relative names resolve inside it.
    std::unique_ptr<QTemporaryDir> m_outer;
    std::unique_ptr<QTemporaryDir> m_home;
    // Kept because init changes the process-wide current folder to one that cleanup deletes; it
    // must be restored before that folder goes.
    QString m_savedCurrent;
    // Absolute path of the .acl fixture, rewritten by some tests before the wizard reads it.
    QString m_aclFile;
    // Reset in init; cleanup fails the test if any queued answer was left unused.
    CScriptedPrompt m_prompt;
    std::unique_ptr<CPresets> m_main;
};

// Order matters here: the registry is cleared before anything else so keys added by an earlier
// test are gone, and m_outer must exist before home is made inside it.
void TestImportExportPresetsDialogWord::init()
{
    ScribantTest::failOnConnectionWarnings();
    CRegistry::ClearForTests();
    // Home inside a temporary folder, so that the Word user's folder beside it is inside too.
    m_outer = std::make_unique<QTemporaryDir>();
    QVERIFY(m_outer->isValid());
    // QTemporaryDir replaces XXXXXX with random characters; because home lies inside m_outer,
    // anything written beside home is removed with m_outer too.
    m_home = std::make_unique<QTemporaryDir>(m_outer->filePath(QStringLiteral("home-XXXXXX")));
    QVERIFY(m_home->isValid());
    ScribantTest::sandboxHome(*m_home);
    // officeFolder() builds its path from this same user name, so the two must change together.
    qputenv("USERNAME", "anna");
    m_savedCurrent = QDir::currentPath();
    // From here on, relative names such as "lists/MSO1043.acl" resolve against m_outer.
    QVERIFY(QDir::setCurrent(m_outer->path()));

    m_prompt = CScriptedPrompt();
    // This is the file that the relative row "lists/MSO1043.acl" in manualPageStates_data also
    // names.
    m_aclFile = m_outer->filePath(QStringLiteral("lists/MSO1043.acl"));
    QVERIFY(WriteFile(m_aclFile, AclFile(kAclEntries)));
    const QString settings = m_home->filePath(QStringLiteral("autocorrect.json"));
    QVERIFY(WriteFile(settings, kMainFile));
    m_main = std::make_unique<CPresets>();
    // The store is loaded from a file under the sandboxed home, then InitAll runs; a failed load
    // stops the test here rather than giving misleading results later.
    QVERIFY(m_main->LoadFromFile(settings));
    m_main->InitAll();
}

void TestImportExportPresetsDialogWord::cleanup()
{
    // Checked first, while the failure can still be reported for this test row, before anything is
    // torn down.
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    // Restored before m_outer is removed, so the process is never left in a deleted folder.
    QDir::setCurrent(m_savedCurrent);
    qunsetenv("USERNAME");
    CRegistry::ClearForTests();
    m_main.reset();
    // Home is reset before m_outer because it lies inside it.
    m_home.reset();
    m_outer.reset();
}

std::unique_ptr<CImportExportPresetsDialog> TestImportExportPresetsDialogWord::makeWizard()
{
    // No parent widget; the scripted prompt is passed in so that every question goes to m_prompt.
    // The wizard is shown so that layouts, visibility and geometry hold for the mouse clicks.
    auto wizard = std::make_unique<CImportExportPresetsDialog>(m_main.get(), nullptr, &m_prompt);
    wizard->show();
    return wizard;
}

// Uses qFatal rather than QVERIFY because QVERIFY expands to a bare return, which cannot compile
// in a function returning a unique_ptr.
std::unique_ptr<CImportExportPresetsDialog> TestImportExportPresetsDialogWord::selectPage()
{
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath")->setText(m_aclFile);
    click(wizard.get(), "pushButtonImportMsWordNext");
    // Page 1 of this stack is the select page with the table and the list combos; staying at 0
    // means "Next step" refused the file.
    if (child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex() != 1)
        qFatal("the select page did not open");
    return wizard;
}

QString TestImportExportPresetsDialogWord::officeFolder() const
{
    // Lies beside home inside m_outer, under the user name set in init, so cleanup removes files
    // written here.
    return m_outer->filePath(QStringLiteral("anna/Application Data/Microsoft/Office"));
}

// A list of the main store as its root holds it.
QString TestImportExportPresetsDialogWord::mainList(const char* sectionKey, const QString& name) const
{
    const QVariantMap preset =
        m_main->GetRootMap().value(QLatin1String(sectionKey)).toMap().value(name).toMap();
    // An absent list and a present but empty map both print "<no list>". For example,
    // mainList("meeting", "Board") gives it until a speaker list named Board is written.
    if (preset.isEmpty())
        return QStringLiteral("<no list>");
    CShortforms list;
    // Walks every value of the preset map, so both the "shortforms" key of shortform lists and the
    // "list" key of auto-correction lists are read. For example, Court {"shortforms": {"ct":
    // "court"}} gives "ct -> court".
    for (const QVariant& value : preset)
        VariantMapToShortforms(&list, value.toMap(), true);
    // Lines of "abbreviation -> text" joined by newlines, as the expected strings in the tests
    // spell them.
    return ScribantTest::ListToText(list);
}

QString TestImportExportPresetsDialogWord::mainSelection(const char* sectionKey) const
{
    // For example, "autocorrect" reads "autocorrect-selection" → {"name": "Old"} → "Old"; a
    // missing section gives an empty string.
    return m_main->GetRootMap()
        .value(QLatin1String(sectionKey) + QStringLiteral("-selection"))
        .toMap()
        .value(QStringLiteral("name"))
        .toString();
}

void TestImportExportPresetsDialogWord::manualPageStates_data()
{
    // "<acl>" is a marker replaced in the test body, because the data function runs before init
    // has set m_aclFile.
    QTest::addColumn<QString>("typed"); // relative names are taken against the current folder
    QTest::addColumn<bool>("valid");
    QTest::addRow("absolute path of a file") << QStringLiteral("<acl>") << true;
    QTest::addRow("relative path of a file") << QStringLiteral("lists/MSO1043.acl") << true;
    // The missing name sits in the same folder as the fixture, so only the file name differs.
    QTest::addRow("missing file") << QStringLiteral("lists/MSO1033.acl") << false;
    // The folder exists but is no file, so existence alone must not make the field valid.
    QTest::addRow("folder") << QStringLiteral("lists") << false;
    QTest::addRow("empty") << QString() << false;
}

// No registry key is added here, so no found lists are offered and only the manual entry is
// possible.
void TestImportExportPresetsDialogWord::manualPageStates()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    // The test expects page 3 of the intro stack after the .acl import button is pressed.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->currentIndex(), 3);
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 0);
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWordFoundLists")->currentIndex(), 1);
    auto* select = child<QRadioButton>(wizard.get(), "radioButtonImportMsWordSelect");
    QVERIFY(!select->isEnabled());
    QVERIFY(!select->isChecked());
    QVERIFY(child<QRadioButton>(wizard.get(), "radioButtonImportMsWordManual")->isChecked());
    QVERIFY(child<QWidget>(wizard.get(), "frameImportMsWordManual")->isEnabled());

    // The field starts with the desktop pattern, which names no file.
    auto* field = child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath");
    auto* next = child<QPushButton>(wizard.get(), "pushButtonImportMsWordNext");
    // The start text is a pattern ending in "*.acl"; as no file has that name, the field is red
    // and "Next step" is disabled from the start.
    QVERIFY(field->text().endsWith(QLatin1String("*.acl")));
    QCOMPARE(field->styleSheet(), QStringLiteral("background: red;"));
    QVERIFY(!next->isEnabled());

    field->clear();
    // keyClicks types character by character, so validation runs on every change; clear() first
    // removes the start pattern.
    QTest::keyClicks(field, typed == QLatin1String("<acl>") ? m_aclFile : typed);
    // A valid name clears the style sheet entirely rather than setting another colour.
    QCOMPARE(field->styleSheet(), valid ? QString() : QStringLiteral("background: red;"));
    QCOMPARE(next->isEnabled(), valid);
    if (!valid)
        return;
    // A name that stops naming a file makes the field red again.
    QTest::keyClick(field, Qt::Key_X);
    QCOMPARE(field->styleSheet(), QStringLiteral("background: red;"));
    QVERIFY(!next->isEnabled());
    // Removing the X restores the file name, so validity follows each edit both ways.
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(next->isEnabled());
    click(wizard.get(), "pushButtonImportMsWordNext");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 1);
    // One row per fixture entry, five, whichever way the name was typed.
    QCOMPARE(child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord")->rowCount(), kAclEntries.size());
    // No message means the fixture produced no damaged-entry question.
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestImportExportPresetsDialogWord::browseStartsAtTheLastValidFile()
{
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    auto* field = child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath");
    const QString start = field->text();
    // One answer per browse click: an empty string (cancelled), the fixture, and an empty string
    // again.
    m_prompt.openAnswers = {QString(), m_aclFile, QString()};
    click(wizard.get(), "pushButtonImportMsWordBrowse");
    // A cancelled dialog leaves the field as it was.
    QCOMPARE(field->text(), start);
    click(wizard.get(), "pushButtonImportMsWordBrowse");
    QCOMPARE(field->text(), m_aclFile);
    QCOMPARE(field->styleSheet(), QString());
    QVERIFY(child<QPushButton>(wizard.get(), "pushButtonImportMsWordNext")->isEnabled());
    // A typed name that names no file, set just before the third browse.
    field->setText(QStringLiteral("missing.acl"));
    click(wizard.get(), "pushButtonImportMsWordBrowse");

    // Each click opens the dialog, cancelled ones included, so three calls are recorded.
    QCOMPARE(m_prompt.openCalls.size(), 3);
    QCOMPARE(m_prompt.openCalls[0].caption, QStringLiteral("Open Ms Word auto-correction file"));
    QCOMPARE(m_prompt.openCalls[0].filter, QStringLiteral("Ms Office acl files (*.acl);;All files (*.* *)"));
    QCOMPARE(m_prompt.openCalls[0].path, start);
    // The cancelled first call picked nothing, so the second still starts at the pattern.
    QCOMPARE(m_prompt.openCalls[1].path, start);
    // The missing name typed last does not replace the last valid file.
    QCOMPARE(m_prompt.openCalls[2].path, m_aclFile);
}

void TestImportExportPresetsDialogWord::nextFillsTableAndListChoices()
{
    auto wizard = selectPage();
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QStringLiteral(" -> ") + table->item(row, 1)->text();
    // Uppercase "B" comes before lowercase "a" because code points order the rows; the empty long
    // form of "e" shows as an empty cell.
    QCOMPARE(rows.join(QLatin1Char('\n')), QStringLiteral("B -> Big\na -> alpha\nb -> beta\ne -> \nzz -> last"));
    // The table is read-only; entries leave it only through the "Add to" buttons.
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    QCOMPARE(comboItems(wizard.get(), "comboBoxImportMsWordShortforms"),
             (QStringList{QStringLiteral("Court"), QStringLiteral("School")}));
    // The combos start at their first item, not at the stored selection: Court although kMainFile
    // selects School, and <default> although it selects Old.
    QCOMPARE(child<QComboBox>(wizard.get(), "comboBoxImportMsWordShortforms")->currentText(), QStringLiteral("Court"));
    QCOMPARE(comboItems(wizard.get(), "comboBoxImportMsWordAutocorrections"),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Old")}));
    QCOMPARE(child<QComboBox>(wizard.get(), "comboBoxImportMsWordAutocorrections")->currentText(),
             QStringLiteral("<default>"));
    // The "meeting" section is empty, so there is no speaker list and its "Add to" button is
    // disabled.
    QVERIFY(comboItems(wizard.get(), "comboBoxImportMsWordSpeakers").isEmpty());
    QVERIFY(child<QPushButton>(wizard.get(), "pushButtonImportMsWordAddShortform")->isEnabled());
    QVERIFY(child<QPushButton>(wizard.get(), "pushButtonImportMsWordAddAutocorrection")->isEnabled());
    QVERIFY(!child<QPushButton>(wizard.get(), "pushButtonImportMsWordAddSpeaker")->isEnabled());

    // Done without any entry sent: each kind's first list is its selection.
    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Done writes the combos' current lists as the selections, replacing School and Old, while the
    // Old list itself stays unchanged.
    QCOMPARE(mainSelection("shortform"), QStringLiteral("Court"));
    QCOMPARE(mainSelection("autocorrect"), QStringLiteral("<default>"));
    QCOMPARE(mainList("autocorrect", QStringLiteral("Old")), QStringLiteral("o -> old"));
}

void TestImportExportPresetsDialogWord::addToSendsTheRowsEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("button");
    // Chosen in the combo before the row is clicked, so it is the list that receives
    // auto-correction entries.
    QTest::addColumn<QString>("listChoice"); // the auto-correction list chosen before
    QTest::addColumn<int>("rowAfter");
    QTest::addColumn<QString>("court");
    QTest::addColumn<QString>("autocorrectDefault");
    QTest::addColumn<QString>("autocorrectOld");
    QTest::addColumn<QString>("autocorrectSelection");
    // The answer to the question before an entry is replaced; NoButton: no question.
    QTest::addColumn<QMessageBox::StandardButton>("answer");

    // NoButton marks rows where the wizard must not ask anything.
    const auto none = QMessageBox::NoButton;
    // Row 0 is "B -> Big"; it goes into Court, the current shortform list, which has no B, and row
    // 1 becomes current.
    QTest::addRow("first row to the shortform list, next row selected")
        << 0 << QByteArray("pushButtonImportMsWordAddShortform") << "<default>" << 1 << "B -> Big\nct -> court"
        << "a -> x" << "o -> old" << "<default>" << none;
    // Row 1 is "a -> alpha", while <default> holds "a -> x"; Yes replaces the text with "alpha"
    // and the row moves on.
    QTest::addRow("existing abbreviation, asked: Replace")
        << 1 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "<default>" << 2 << "ct -> court"
        << "a -> alpha" << "o -> old" << "<default>" << QMessageBox::Yes;
    // No keeps "x" but still counts as handled, so row 2 becomes current.
    QTest::addRow("existing abbreviation, asked: keep the list's, and the next row is up")
        << 1 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "<default>" << 2 << "ct -> court"
        << "a -> x" << "o -> old" << "<default>" << QMessageBox::No;
    // Cancel abandons the add: the row stays at 1 and nothing changes.
    QTest::addRow("existing abbreviation, asked: Cancel keeps the row")
        << 1 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "<default>" << 1 << "ct -> court"
        << "a -> x" << "o -> old" << "<default>" << QMessageBox::Cancel;
    // Old has no "a", so the entry is simply added there with no question, and Done makes Old the
    // selection.
    QTest::addRow("existing abbreviation in another list: not asked")
        << 1 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "Old" << 2 << "ct -> court"
        << "a -> x" << "a -> alpha\no -> old" << "Old" << none;
    QTest::addRow("the chosen list receives it and becomes the selection")
        << 2 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "Old" << 3 << "ct -> court" << "a -> x"
        << "b -> beta\no -> old" << "Old" << none;
    // Row 4, "zz", is the last, so there is no next row and it stays current.
    QTest::addRow("last row stays selected")
        << 4 << QByteArray("pushButtonImportMsWordAddAutocorrection") << "<default>" << 4 << "ct -> court"
        << "a -> x\nzz -> last" << "o -> old" << "<default>" << none;
    // Row 3 is "e" with an empty long form, so nothing is sent and the row does not advance.
    QTest::addRow("empty long form sends nothing and keeps the row")
        << 3 << QByteArray("pushButtonImportMsWordAddShortform") << "<default>" << 3 << "ct -> court" << "a -> x"
        << "o -> old" << "<default>" << none;
}

void TestImportExportPresetsDialogWord::addToSendsTheRowsEntry()
{
    QFETCH(int, row);
    QFETCH(QByteArray, button);
    QFETCH(QString, listChoice);
    QFETCH(int, rowAfter);
    QFETCH(QString, court);
    QFETCH(QString, autocorrectDefault);
    QFETCH(QString, autocorrectOld);
    QFETCH(QString, autocorrectSelection);
    QFETCH(QMessageBox::StandardButton, answer);
    auto wizard = selectPage();
    auto* combo = child<QComboBox>(wizard.get(), "comboBoxImportMsWordAutocorrections");
    // findText gives the index of the chosen name, which must be set before the add for the entry
    // to go to that list.
    combo->setCurrentIndex(combo->findText(listChoice));
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    clickRow(table, row);
    QCOMPARE(table->currentRow(), row);

    if (answer != QMessageBox::NoButton)
        m_prompt.answers = {answer};
    click(wizard.get(), button.constData());
    if (answer != QMessageBox::NoButton) {
        QCOMPARE(m_prompt.messages.size(), 1);
        const CScriptedPrompt::MessageCall& question = m_prompt.messages.first();
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.title, QStringLiteral("Replace entries?"));
        // The text counts the differing abbreviations, 1 here, and lists each as old text →
        // imported text: "x" → "alpha".
        QCOMPARE(question.text, QStringLiteral("The list \"<default>\" already holds 1 of the imported abbreviations, "
                                               "with another text:\n\na: \"x\" would become \"alpha\"\n\nReplace "
                                               "their texts with the imported ones, or keep the list's texts?"));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        // Plain text, so list names and entry texts are shown literally and never read as markup.
        QCOMPARE(question.format, Qt::PlainText);
        QCOMPARE(question.buttonTexts.value(QMessageBox::Yes), QStringLiteral("&Replace"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::No), QStringLiteral("&Keep the list's"));
    }
    QVERIFY(m_prompt.AllAnswered());
    QCOMPARE(table->currentRow(), rowAfter);
    // Exactly one row is selected, the current one, so the next "Add to" cannot send several rows.
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().constFirst().row(), rowAfter);
    // Nothing reaches the main store before "Done".
    QCOMPARE(mainList("shortform", QStringLiteral("Court")), QStringLiteral("ct -> court"));

    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Each list is checked after Done against the row's expectation, for example Court gains "B ->
    // Big" only in the first row.
    QCOMPARE(mainList("shortform", QStringLiteral("Court")), court);
    QCOMPARE(mainList("autocorrect", QStringLiteral("<default>")), autocorrectDefault);
    QCOMPARE(mainList("autocorrect", QStringLiteral("Old")), autocorrectOld);
    QCOMPARE(mainSelection("autocorrect"), autocorrectSelection);
    // A key the wizard does not know survives the write-back of the root map.
    QCOMPARE(m_main->GetRootMap().value(QStringLiteral("unknownkey")).toString(), QStringLiteral("kept"));
}

void TestImportExportPresetsDialogWord::addToWithoutCurrentRowDoesNothing()
{
    auto wizard = selectPage();
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    // Clears the current item, so both "Add to" buttons have no row to send.
    table->setCurrentItem(nullptr);
    click(wizard.get(), "pushButtonImportMsWordAddShortform");
    click(wizard.get(), "pushButtonImportMsWordAddAutocorrection");
    // No row became current as a side effect of the clicks.
    QCOMPARE(table->currentRow(), -1);
    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(mainList("shortform", QStringLiteral("Court")), QStringLiteral("ct -> court"));
    QCOMPARE(mainList("autocorrect", QStringLiteral("<default>")), QStringLiteral("a -> x"));
}

void TestImportExportPresetsDialogWord::emptyAclFileGivesAnEmptyTable()
{
    // An .acl file with no entries is still valid: "Next step" opens the select page with zero
    // rows.
    QVERIFY(WriteFile(m_aclFile, AclFile({})));
    auto wizard = selectPage();
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    QCOMPARE(table->rowCount(), 0);
    // "Add to" on an empty table changes nothing, as the Court check after Done shows.
    click(wizard.get(), "pushButtonImportMsWordAddShortform");
    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(mainList("shortform", QStringLiteral("Court")), QStringLiteral("ct -> court"));
}

void TestImportExportPresetsDialogWord::addToEmptyKindWaitsForNewList()
{
    auto wizard = selectPage();
    auto* addSpeaker = child<QPushButton>(wizard.get(), "pushButtonImportMsWordAddSpeaker");
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    clickRow(table, 0);
    QVERIFY(!addSpeaker->isEnabled());
    // Even when pressed by other means, there is no list to add to.
    QVERIFY(QMetaObject::invokeMethod(wizard.get(), "on_pushButtonImportMsWordAddSpeaker_clicked"));
    QCOMPARE(table->currentRow(), 0);

    // The name dialog is accepted with "Board".
    m_prompt.nameAnswers = {{true, QStringLiteral("Board"), false}};
    click(wizard.get(), "pushButtonImportMsWordNewSpeaker");
    QCOMPARE(m_prompt.nameCalls.size(), 1);
    QCOMPARE(m_prompt.nameCalls[0].title, QStringLiteral("Specify name for new speaker list"));
    // The dialog for a new list offers no checkbox and no suggested name.
    QVERIFY(m_prompt.nameCalls[0].checkboxText.isEmpty());
    QVERIFY(m_prompt.nameCalls[0].suggestion.isEmpty());
    QCOMPARE(comboItems(wizard.get(), "comboBoxImportMsWordSpeakers"), QStringList{QStringLiteral("Board")});
    QCOMPARE(child<QComboBox>(wizard.get(), "comboBoxImportMsWordSpeakers")->currentText(), QStringLiteral("Board"));
    // The new list is added, made current, and enables its "Add to" button.
    QVERIFY(addSpeaker->isEnabled());

    click(wizard.get(), "pushButtonImportMsWordAddSpeaker");
    // Row 0, "B -> Big", goes into Board and the current row moves to 1.
    QCOMPARE(table->currentRow(), 1);
    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(mainList("meeting", QStringLiteral("Board")), QStringLiteral("B -> Big"));
    QCOMPARE(mainSelection("meeting"), QStringLiteral("Board"));
}

void TestImportExportPresetsDialogWord::newWithoutUsableNameChangesNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("name");
    // Cancelled, empty and whitespace-only names are all treated as no name.
    QTest::addRow("cancelled") << false << QString();
    QTest::addRow("empty name") << true << QString();
    QTest::addRow("blank name") << true << QStringLiteral("  \t");
}

void TestImportExportPresetsDialogWord::newWithoutUsableNameChangesNothing()
{
    QFETCH(bool, accept);
    QFETCH(QString, name);
    auto wizard = selectPage();
    auto* combo = child<QComboBox>(wizard.get(), "comboBoxImportMsWordAutocorrections");
    // A list other than the first is chosen, so a refused name visibly leaves the current list as
    // it was.
    combo->setCurrentIndex(1); // "Old"
    m_prompt.nameAnswers = {{accept, name, false}};
    click(wizard.get(), "pushButtonImportMsWordNewAutocorrection");
    QCOMPARE(m_prompt.nameCalls.constLast().title, QStringLiteral("Specify name for new auto-correction list"));
    QCOMPARE(comboItems(wizard.get(), "comboBoxImportMsWordAutocorrections"),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Old")}));
    QCOMPARE(combo->currentText(), QStringLiteral("Old"));

    click(wizard.get(), "pushButtonMsWordImportDone");
    // QVariantMap keys are sorted, so the comparison also shows that no third list was created.
    QCOMPARE(m_main->GetRootMap().value(QStringLiteral("autocorrect")).toMap().keys(),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Old")}));
    // The selection is still the one "Next step" made.
    QCOMPARE(mainSelection("autocorrect"), QStringLiteral("<default>"));
}

void TestImportExportPresetsDialogWord::newWithExistingNameIsRefused_data()
{
    QTest::addColumn<QByteArray>("newButton");
    QTest::addColumn<QByteArray>("addButton");
    QTest::addColumn<QByteArray>("comboBox");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sectionKey");
    QTest::addColumn<QString>("name");
    // Each name equals the list that is already current in its combo after "Next step".
    QTest::addColumn<QString>("after"); // that list after "Add to" with the first row, and "Done"
    QTest::addRow("shortform list")
        << QByteArray("pushButtonImportMsWordNewShortform") << QByteArray("pushButtonImportMsWordAddShortform")
        << QByteArray("comboBoxImportMsWordShortforms") << "Specify name for new shortform list" << "shortform"
        << "Court" << "B -> Big\nct -> court";
    QTest::addRow("auto-correction list <default>")
        << QByteArray("pushButtonImportMsWordNewAutocorrection") << QByteArray("pushButtonImportMsWordAddAutocorrection")
        << QByteArray("comboBoxImportMsWordAutocorrections") << "Specify name for new auto-correction list"
        << "autocorrect" << "<default>" << "B -> Big\na -> x";
}

// A new list never empties an existing one: the name is refused as the list
// pane refuses it, and the list keeps its entries.
void TestImportExportPresetsDialogWord::newWithExistingNameIsRefused()
{
    QFETCH(QByteArray, newButton);
    QFETCH(QByteArray, addButton);
    QFETCH(QByteArray, comboBox);
    QFETCH(QString, title);
    QFETCH(QString, sectionKey);
    QFETCH(QString, name);
    QFETCH(QString, after);
    auto wizard = selectPage();
    auto* combo = child<QComboBox>(wizard.get(), comboBox.constData());
    const QStringList lists = comboItems(wizard.get(), comboBox.constData());
    // The refused name is the current list, so any replacement of that list would show in the
    // entries checked after Done.
    QCOMPARE(combo->currentText(), name);

    m_prompt.nameAnswers = {{true, name, false}};
    // Answers the warning with its only button.
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), newButton.constData());
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(m_prompt.messages[0].title, title);
    QCOMPARE(m_prompt.messages[0].text,
             QStringLiteral("A list named '%1' exists already.\nPlease choose another name.").arg(name));
    QCOMPARE(m_prompt.messages[0].buttons, QMessageBox::Ok);
    // The items and the current list are exactly as before the attempt.
    QCOMPARE(comboItems(wizard.get(), comboBox.constData()), lists);
    QCOMPARE(combo->currentText(), name);

    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    clickRow(table, 0);
    click(wizard.get(), addButton.constData());
    // "B -> Big" from row 0 joins the existing list, which keeps its own entry, "ct -> court" or
    // "a -> x".
    click(wizard.get(), "pushButtonMsWordImportDone");
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(mainList(qPrintable(sectionKey), name), after);
    QCOMPARE(mainSelection(qPrintable(sectionKey)), name);
}

void TestImportExportPresetsDialogWord::damagedEntriesAreNamedAndLeftOut_data()
{
    QTest::addColumn<bool>("importOthers");
    // No leaves the wizard on the file page, index 0 of the stack.
    QTest::addRow("No: the file page stays") << false;
    QTest::addRow("Yes: the table without the damaged entry") << true;
}

// An entry with an unpaired surrogate is no text: "Next step" names it and
// asks (default No) whether to go on with the other entries.
void TestImportExportPresetsDialogWord::damagedEntriesAreNamedAndLeftOut()
{
    QFETCH(bool, importOthers);
    // Entry "a" is damaged and entry "b" is sound, so the message names only "a".
    QVERIFY(WriteFile(m_aclFile, AclFile({{QStringLiteral("a"), QString(QChar(0xd800))},
                                          {QStringLiteral("b"), QStringLiteral("beta")}})));
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath")->setText(m_aclFile);
    // The question defaults to No, so the answer is always given explicitly.
    m_prompt.answers = {importOthers ? QMessageBox::Yes : QMessageBox::No};
    click(wizard.get(), "pushButtonImportMsWordNext");

    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(m_prompt.messages[0].title, QStringLiteral("Damaged list"));
    QCOMPARE(m_prompt.messages[0].text,
             QStringLiteral("The list holds bytes that are not valid text. These entries are affected and are left "
                            "out:\n\na\n\nImport the other entries without them?"));
    QCOMPARE(m_prompt.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_prompt.messages[0].defaultButton, QMessageBox::No);
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), importOthers ? 1 : 0);
    if (!importOthers)
        return;
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    // Only the sound entry reaches the table.
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("b"));
}

void TestImportExportPresetsDialogWord::cancelLeavesMainStore()
{
    // A snapshot taken before the wizard opens.
    const QByteArray before = Serialised(*m_main);
    auto wizard = selectPage();
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    clickRow(table, 0);
    // Row 0, "B -> Big", goes to Court; row 1, "a -> alpha", is then current.
    click(wizard.get(), "pushButtonImportMsWordAddShortform");
    // "a" of the auto-correction list gets another text.
    m_prompt.answers = {QMessageBox::Yes};
    click(wizard.get(), "pushButtonImportMsWordAddAutocorrection");
    m_prompt.nameAnswers = {{true, QStringLiteral("Board"), false}};
    // A new speaker list, Board, is then filled with row 2, "b -> beta".
    click(wizard.get(), "pushButtonImportMsWordNewSpeaker");
    click(wizard.get(), "pushButtonImportMsWordAddSpeaker");
    click(wizard.get(), "pushButtonCancel");
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    // After Cancel the store serialises exactly as before, so none of the three kinds of change
    // reached it.
    QCOMPARE(Serialised(*m_main), before);
}

void TestImportExportPresetsDialogWord::foundListsOfInstalledWord()
{
    // With the key present, the wizard looks for lists in the user's office folder.
    CRegistry::AddKeyForTests(kWordShellKey);
    const QDir office(officeFolder());
    const QString custom = office.filePath(QStringLiteral("Custom.acl"));
    const QString english = office.filePath(QStringLiteral("MSO1033.acl"));
    const QString markup = office.filePath(QStringLiteral("<i>x.acl"));
    // Each file holds one entry whose text is its own file name, so the table shown later tells
    // which file was read.
    for (const QString& path : {custom, english, markup})
        QVERIFY(WriteFile(path, AclFile({{QStringLiteral("w"), QFileInfo(path).fileName()}})));

    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    // Page 0 of this stack shows the found lists; the select radio button is enabled and checked
    // instead of manual entry.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWordFoundLists")->currentIndex(), 0);
    auto* select = child<QRadioButton>(wizard.get(), "radioButtonImportMsWordSelect");
    QVERIFY(select->isEnabled());
    QVERIFY(select->isChecked());
    QVERIFY(!child<QRadioButton>(wizard.get(), "radioButtonImportMsWordManual")->isChecked());

    auto* found = child<QListWidget>(wizard.get(), "listWidgetImportMsWordFileList");
    QVERIFY(found->isEnabled());
    QCOMPARE(found->count(), 3);
    // The expected order and texts: full paths for the first two, and a language name for
    // MSO1033.acl; UserRole keeps the path in every case.
    const QStringList texts{markup, custom, QStringLiteral("English U.S.")};
    const QStringList paths{markup, custom, english};
    for (int i = 0; i < found->count(); ++i) {
        QCOMPARE(found->item(i)->text(), texts[i]);
        QCOMPARE(found->item(i)->data(Qt::UserRole).toString(), paths[i]);
        // Shown as written, also a path that looks like markup.
        QTextDocument shown;
        shown.setHtml(found->item(i)->toolTip());
        // If the tooltip might be rich text it is rendered before comparing, so "<i>" in a path
        // must be escaped to survive; plain text is compared as written.
        QCOMPARE(Qt::mightBeRichText(found->item(i)->toolTip()) ? shown.toPlainText() : found->item(i)->toolTip(),
                 QStringLiteral("Location: ") + paths[i]);
    }
    QCOMPARE(found->item(1)->toolTip(), QStringLiteral("Location: ") + custom);

    auto* next = child<QPushButton>(wizard.get(), "pushButtonImportMsWordNext");
    // Listing alone makes no item current, so "Next step" starts disabled.
    QVERIFY(!next->isEnabled());
    // Without a current item, "Next step" does nothing even when pressed by other means.
    QVERIFY(QMetaObject::invokeMethod(wizard.get(), "on_pushButtonImportMsWordNext_clicked"));
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 0);

    // Clicks the third item, MSO1033.acl, which makes it current and enables "Next step".
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(found->item(2)).center());
    QVERIFY(next->isEnabled());
    click(wizard.get(), "pushButtonImportMsWordNext");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 1);
    auto* table = child<QTableWidget>(wizard.get(), "tableWidgetShortformViewerMsWord");
    QCOMPARE(table->rowCount(), 1);
    // The single entry's text names the file that was read.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("MSO1033.acl"));
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestImportExportPresetsDialogWord::foundListFileErrors_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the file's path
    // "%1" is filled with the file's path in the test body.
    QTest::addRow("file removed after listing") << true << "Problem" << "The file '%1' cannot be found.";
    QTest::addRow("shorter than the header") << false << "Import failed"
                                             << "Unable to read the file '%1'.\nProbably it is not a valid .acl file.";
}

void TestImportExportPresetsDialogWord::foundListFileErrors()
{
    QFETCH(bool, removeFile);
    QFETCH(QString, title);
    QFETCH(QString, text);
    CRegistry::AddKeyForTests(kWordShellKey);
    const QString path = QDir(officeFolder()).filePath(QStringLiteral("MSO1053.acl"));
    // Nineteen zero bytes, which the second data row describes as shorter than the header. Both
    // rows write the file so that it is listed.
    QVERIFY(WriteFile(path, QByteArray(19, '\0')));

    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImportMsWord");
    auto* found = child<QListWidget>(wizard.get(), "listWidgetImportMsWordFileList");
    QCOMPARE(found->count(), 1);
    // The test expects MSO1053.acl to be offered under a language name.
    QCOMPARE(found->item(0)->text(), QStringLiteral("Swedish"));
    // setCurrentRow stands for the user's choice without a mouse click.
    found->setCurrentRow(0);
    if (removeFile)
        QVERIFY(QFile::remove(path));
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), "pushButtonImportMsWordNext");

    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages[0].icon, QMessageBox::Information);
    QCOMPARE(m_prompt.messages[0].title, title);
    QCOMPARE(m_prompt.messages[0].text, text.arg(path));
    QCOMPARE(m_prompt.messages[0].buttons, QMessageBox::Ok);
    // Plain text, so the path is shown literally.
    QCOMPARE(m_prompt.messages[0].format, Qt::PlainText);
    // On either error the wizard stays on the file page.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 0);
}

// QTEST_MAIN supplies main and the application object; these tests need no special screen.
QTEST_MAIN(TestImportExportPresetsDialogWord)
#include "tst_importexportpresetsdialog_word.moc"
