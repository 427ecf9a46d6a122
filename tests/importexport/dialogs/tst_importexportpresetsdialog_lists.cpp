// The wizard's ProType, Speedtext and Note-Ed pages, driven through their
// widgets; every box is answered by the scripted prompt.

#include "importexport/dialogs/importexportpresetsdialog.h"
#include "platform/registry.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/importexport/dialogs/settingslimits.h"
#include "tests/importexport/readerfixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <utility>

using ReaderFixture::Wordlist;
using ScribantTest::child;
using ScribantTest::CScriptedPrompt;

namespace {

// The main store as the main window hands it over. The default auto-correction
// list holds a U+2029 of its own; "Danish" is the selected one.
const QByteArray kMainFile = R"({
  "general": {"<default>": {}},
  "appearance": {"<default>": {"fontsize": 20}},
  "autocorrect": {"<default>": {"list": {"a": "main a", "b": "main b", "p": "para\u2029graph"}},
                  "Danish": {"list": {"d": "dansk"}}},
  "autocorrect-selection": {"name": "Danish"},
  "shortform": {"<default>": {"shortforms": {"ms": "main shortform"}},
                "Court": {"shortforms": {"c": "main court", "x": "main x"}}},
  "shortform-selection": {"name": "<default>"},
  "meeting": {"<default>": {"speakers": {"ch": "Chair:"}}}
})";

// Page indices of the main stack and of the sub-stacks.
constexpr int kMainProtype = 4;
// Indices of the main stack stackedWidgetIntroExportImport: ProType, Speedtext and Note-Ed each
// have their own page there.
constexpr int kMainSpeedtext = 5;
constexpr int kMainNoteed = 6;
// Pages of stackedWidgetImportProtype: choose a user, import the Standard list, import situation
// lists, view a list.
constexpr int kProtypeUser = 0;
constexpr int kProtypeStandard = 1;
constexpr int kProtypeSituation = 2;
constexpr int kProtypeViewer = 3;
// Pages that the Speedtext and Note-Ed stacks share: browse for the file, choose a destination,
// inspect the file's entries.
constexpr int kFileBrowse = 0;
constexpr int kFileSelect = 1;
constexpr int kFileInspect = 2;

// Checks that the button is enabled before clicking it, so a click that would do nothing fails
// here with the button's name. A failure inside this helper returns only from the helper, but it
// is still recorded against the running test.
void click(QWidget* dialog, const QString& button)
{
    auto* widget = child<QPushButton>(dialog, button);
    QVERIFY2(widget->isEnabled(), qPrintable(button));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Clicks 6 pixels from the left edge at half height, inside the radio button, then requires it to
// be checked, so a click that misses fails with the radio's name.
void clickRadio(QWidget* dialog, const QString& name)
{
    auto* radio = child<QRadioButton>(dialog, name);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QVERIFY2(radio->isChecked(), qPrintable(name));
}

// Makes the row of that text current with a real click.
void clickRow(QWidget* dialog, const QString& list, const QString& text)
{
    auto* widget = child<QListWidget>(dialog, list);
    // Exactly one row must carry the text, so a name that is missing or appears twice fails here
    // rather than selecting the wrong row.
    const auto items = widget->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // The click lands on the viewport at the centre of the item's rectangle, so the current row
    // changes through the view's own mouse handling and emits the same signals as for a user.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(items.first()).center());
    QCOMPARE(widget->currentItem(), items.first());
}

// Replaces a field's text with key events: select all, Delete, then typing. Unlike setText, this
// way the line edit's textEdited signal fires, as it does for a user.
void typeInto(QWidget* dialog, const QString& field, const QString& text)
{
    auto* edit = child<QLineEdit>(dialog, field);
    QVERIFY(edit->isEnabled());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Returns the texts of all rows in display order, for comparison with an expected QStringList.
QStringList rowTexts(QWidget* dialog, const QString& list)
{
    auto* widget = child<QListWidget>(dialog, list);
    QStringList texts;
    for (int row = 0; row < widget->count(); ++row)
        texts << widget->item(row)->text();
    return texts;
}

// Opens the file page of product ("Speedtext" or "Noteed"), names file and
// goes on to the page that reads it.
void openFile(QWidget* dialog, const QString& product, const QString& file)
{
    // Opens the product's file page, sets the path directly and clicks Next, which must be
    // enabled, to reach the page where the destination is chosen.
    click(dialog, QStringLiteral("pushButtonImport") + product);
    child<QLineEdit>(dialog, QStringLiteral("lineEditFilename") + product)->setText(file);
    click(dialog, QStringLiteral("pushButton") + product + QStringLiteral("Next"));
}

// Returns the current page index of the stacked widget with that object name.
int page(QWidget* dialog, const QString& stack)
{
    return child<QStackedWidget>(dialog, stack)->currentIndex();
}

// A stored list of the store's root as text, taken as it stands (U+2029 shown as "¶").
QString StoredList(const CPresets& presets, const QString& section, const QString& name)
{
    const QString listKey = section == QStringLiteral("shortform") ? QStringLiteral("shortforms") : QStringLiteral("list");
    const QVariantMap list =
        presets.GetRootMap().value(section).toMap().value(name).toMap().value(listKey).toMap();
    QStringList lines;
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        lines << it.key() + QStringLiteral(" -> ") + it.value().toString().replace(QChar(0x2029), QChar(0xb6));
    return lines.join(QLatin1Char('\n'));
}

QString Selection(const CPresets& presets, const QString& section)
{
    // Reads the list name stored under "<section>-selection", for example "Danish" for
    // "autocorrect" as kMainFile loads it.
    return presets.GetRootMap().value(section + QStringLiteral("-selection")).toMap().value(QStringLiteral("name")).toString();
}

QByteArray Serialised(const CPresets& presets)
{
    // Indented JSON of the whole root map, used only to compare the store before and after a step.
    return QJsonDocument(QJsonObject::fromVariantMap(presets.GetRootMap())).toJson();
}

} // namespace

class TestImportExportPresetsDialogLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void protypeImportsStandardAndSituationLists();
    void protypeUserWithoutSituationLists();
    void protypeWithoutUsers();
    void refusalsReadNothingAndKeepThePage_data();
    void refusalsReadNothingAndKeepThePage();
    void failedReadChangesNoSelection();
    void missingFileKeepsBrowsePage_data();
    void missingFileKeepsBrowsePage();
    void fileImport_data();
    void fileImport();
    void newListOfAnExistingNameIsRefused_data();
    void newListOfAnExistingNameIsRefused();
    void appendAsksBeforeReplacing_data();
    void appendAsksBeforeReplacing();
    void replaceQuestionNamesTheFirstTen();
    void replaceQuestionWithoutOtherEntries();
    void damagedEntriesAreNamedAndLeftOut_data();
    void damagedEntriesAreNamedAndLeftOut();
    void repeatedAbbreviationsAreNamed_data();
    void repeatedAbbreviationsAreNamed();
    void viewerHeadingsAreTranslated_data();
    void viewerHeadingsAreTranslated();
    void cancelAfterSeveralImportsLeavesMainStore();
    void importBeyondTheFileLimitsIsRefused_data();
    void importBeyondTheFileLimitsIsRefused();
    void moreEntriesThanTheFileHoldsAreRefusedAtOnce_data();
    void moreEntriesThanTheFileHoldsAreRefusedAtOnce();
    void refusedProtypeListLeavesTheEarlierOne();

private:
    // Path of a file or folder in the temporary home of the current test.
    QString path(const QString& name) const { return m_home->filePath(name); }
    std::unique_ptr<CImportExportPresetsDialog> makeWizard();
    void installProtype();
    // Opens the page of the step named by product, ready for its destination
    // choice; ProType must be installed before the wizard is made.
    void openStep(QWidget* wizard, const QString& product);
    // Checks only the last box shown: its icon, title, text, a lone Ok button and plain-text
    // format, so a name containing markup is shown as written.
    void expectBox(QMessageBox::Icon icon, const QString& title, const QString& text);

    // Temporary home, recreated in init(); every file the tests write lives inside it.
    std::unique_ptr<QTemporaryDir> m_home;
    // The scripted prompt that answers every box of the wizard. The queued answers must all be
    // used by the end of each test, and the recorded messages are what the tests inspect.
    CScriptedPrompt m_prompt;
    // Main store handed to each wizard; Serialised, StoredList and Selection read it to show what
    // the wizard changed.
    std::unique_ptr<CPresets> m_main;
};

void TestImportExportPresetsDialogLists::init()
{
    // The home is sandboxed and the registry cleared before the store is loaded, so nothing from a
    // real home or from an earlier test can reach it.
    ScribantTest::failOnConnectionWarnings();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    ScribantTest::sandboxHome(*m_home);
    CRegistry::ClearForTests();
    m_prompt = CScriptedPrompt();
    m_main = std::make_unique<CPresets>();
    QVERIFY(ReaderFixture::WriteFile(path(QStringLiteral("autocorrect.json")), kMainFile));
    QVERIFY(m_main->LoadFromFile(path(QStringLiteral("autocorrect.json"))));
    m_main->InitAll();
}

void TestImportExportPresetsDialogLists::cleanup()
{
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    // The registry is cleared again, so a ProType installation registered by this test does not
    // carry over into the next one.
    CRegistry::ClearForTests();
    m_main.reset();
    m_home.reset();
}

std::unique_ptr<CImportExportPresetsDialog> TestImportExportPresetsDialogLists::makeWizard()
{
    // The dialog gets the main store and the scripted prompt, with no parent; it is shown so that
    // mouse clicks reach its widgets.
    auto wizard = std::make_unique<CImportExportPresetsDialog>(m_main.get(), nullptr, &m_prompt);
    wizard->show();
    return wizard;
}

// Anna has a Standard list and two situation lists; Bob a Standard list and
// one list too short to read.
void TestImportExportPresetsDialogLists::installProtype()
{
    // InstallProtype prepares the ProType root; the word lists below go into per-user folders
    // under Users. "<i>School" checks that names are shown as plain text, and Bob's "Broken" holds
    // a single byte.
    const QString root = path(QStringLiteral("ProType"));
    ReaderFixture::InstallProtype(root);
    const QString users = root + QStringLiteral("/Users/");
    QVERIFY(ReaderFixture::WriteFile(users + QStringLiteral("Anna/Standard/wordlist.dat"),
                       Wordlist({{"a", "standard a"}, {"s", "standard s"}})));
    QVERIFY(ReaderFixture::WriteFile(users + QStringLiteral("Anna/Court/wordlist.dat"), Wordlist({{"c", "protype court"}})));
    QVERIFY(ReaderFixture::WriteFile(users + QStringLiteral("Anna/<i>School/wordlist.dat"), Wordlist({{"k", "school"}})));
    QVERIFY(ReaderFixture::WriteFile(users + QStringLiteral("Bob/Standard/wordlist.dat"), Wordlist({{"b", "bob b"}})));
    QVERIFY(ReaderFixture::WriteFile(users + QStringLiteral("Bob/Broken/wordlist.dat"), QByteArray(1, '\1')));
}

void TestImportExportPresetsDialogLists::expectBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Fails, rather than reading past the end, when no box has been shown yet.
    QVERIFY(!m_prompt.messages.isEmpty());
    const CScriptedPrompt::MessageCall& box = m_prompt.messages.last();
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    QCOMPARE(box.format, Qt::PlainText);
}

void TestImportExportPresetsDialogLists::openStep(QWidget* wizard, const QString& product)
{
    // For ProType steps, opens the user page and goes on with the first user, Anna, to the
    // Standard page; "ProtypeSituation" then skips the Standard import to reach the situation
    // page. For Speedtext and Note-Ed, writes a one-entry file mapping "a" to "file a", in each
    // product's line format, and opens it.
    if (product.startsWith(QStringLiteral("Protype"))) {
        click(wizard, QStringLiteral("pushButtonImportProtype"));
        click(wizard, QStringLiteral("pushButtonProtypeUserNext"));
        if (product == QStringLiteral("ProtypeSituation"))
            click(wizard, QStringLiteral("pushButtonProtypeSkipAutocorrectNext"));
        return;
    }
    const QString file = path(product + QStringLiteral(".abb"));
    QVERIFY(ReaderFixture::WriteFile(file, product == QStringLiteral("Speedtext") ? "a=file a\n" : "a\nfile a\n"));
    openFile(wizard, product, file);
}

void TestImportExportPresetsDialogLists::protypeImportsStandardAndSituationLists()
{
    installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    click(w, QStringLiteral("pushButtonImportProtype"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetIntroExportImport")), kMainProtype);
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeUser);
    auto* users = child<QComboBox>(w, QStringLiteral("comboBoxProtypeUser"));
    // Anna and Bob are the two users, and Anna is preselected.
    QCOMPARE(users->count(), 2);
    QCOMPARE(users->currentText(), QStringLiteral("Anna"));

    click(w, QStringLiteral("pushButtonProtypeUserNext"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeStandard);
    // The destinations are the main store's auto-correction lists, in key order.
    QCOMPARE(rowTexts(w, QStringLiteral("listWidgetProtypeAutocorrectLists")),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Danish")}));

    // The viewer shows the Standard list and returns to the Standard page.
    click(w, QStringLiteral("pushButtonProtypeStandardView"));
    // The viewer is a page of the ProType stack; it heads the list with its name and shows Anna's
    // two Standard entries.
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeViewer);
    auto* heading = child<QLabel>(w, QStringLiteral("labelProtypeListViewerListname"));
    QCOMPARE(heading->text(), QStringLiteral("Standard wordlist content:"));
    auto* table = child<QTableWidget>(w, QStringLiteral("tableWidgetShortformViewer"));
    QCOMPARE(table->rowCount(), 2);
    // Row 1 is "s": the rows follow the list's entries a, s, and column 1 holds the long form.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("standard s"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    click(w, QStringLiteral("pushButtonProtypeListViewerBack"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeStandard);

    // Standard: appended to "<default>", whose "a" it replaces when asked.
    clickRow(w, QStringLiteral("listWidgetProtypeAutocorrectLists"), QStringLiteral("<default>"));
    // Yes answers "Replace entries?", which is asked because Anna's "a" has another text than the
    // "a" of "<default>".
    m_prompt.answers = {QMessageBox::Yes};
    click(w, QStringLiteral("pushButtonProtypeAutocorrectNext"));
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Replace entries?"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);
    // Only Anna's situation lists are offered, not Standard, in the order "<i>School", "Court".
    QCOMPARE(rowTexts(w, QStringLiteral("listWidgetProtypeWordlists")),
             (QStringList{QStringLiteral("<i>School"), QStringLiteral("Court")}));
    auto* newName = child<QLineEdit>(w, QStringLiteral("lineEditProtypeShortformCreateNewName"));
    // The new-name field already proposes "<i>School" even though no source row is current yet.
    QCOMPARE(newName->text(), QStringLiteral("<i>School"));
    QCOMPARE(rowTexts(w, QStringLiteral("listWidgetProtypeShortformLists")),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Court")}));
    auto* sources = child<QListWidget>(w, QStringLiteral("listWidgetProtypeWordlists"));
    QVERIFY(!sources->currentItem());

    // Viewing without a current row does nothing.
    click(w, QStringLiteral("pushButtonProtypeShortformView"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);

    // A list name is shown as written, not as markup, and Back returns to this page.
    clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), QStringLiteral("<i>School"));
    click(w, QStringLiteral("pushButtonProtypeShortformView"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeViewer);
    QCOMPARE(heading->text(), QStringLiteral("<i>School wordlist content:"));
    QCOMPARE(heading->textFormat(), Qt::PlainText);
    QCOMPARE(table->rowCount(), 1);
    click(w, QStringLiteral("pushButtonProtypeListViewerBack"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);

    // "<i>School" into a new list of its name; the next list is chosen by itself.
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    QCOMPARE(sources->currentItem()->text(), QStringLiteral("Court"));
    QCOMPARE(newName->text(), QStringLiteral("Court"));
    QCOMPARE(rowTexts(w, QStringLiteral("listWidgetProtypeShortformLists")),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("<i>School"), QStringLiteral("Court")}));
    // After an import no destination row is current, so an Append or Overwrite must choose one
    // again.
    QVERIFY(!child<QListWidget>(w, QStringLiteral("listWidgetProtypeShortformLists"))->currentItem());

    // "Court" as a new list, where one of that name exists: refused, as the
    // list pane refuses it; Overwrite is the way to replace that list.
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    expectBox(QMessageBox::Warning, QStringLiteral("Invalid name"),
              QStringLiteral("A list named 'Court' exists already.\nPlease choose another name."));
    QCOMPARE(sources->currentItem()->text(), QStringLiteral("Court"));
    // Overwrite with "Court" as destination; importing it ends the list of sources.
    clickRadio(w, QStringLiteral("radioButtonProtypeShortformOverwrite"));
    clickRow(w, QStringLiteral("listWidgetProtypeShortformLists"), QStringLiteral("Court"));
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    // Court was the last source, so the wizard asks whether the user is done, then clears the
    // current source and the proposed name.
    expectBox(QMessageBox::Information, QStringLiteral("Are you done?"),
              QStringLiteral("The last wordlist is imported. Did you import all lists you desired? Click Done when "
                             "you are ready."));
    QVERIFY(!sources->currentItem());
    QVERIFY(newName->text().isEmpty());

    // A further Next without a current source is refused with its own box.
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"),
              QStringLiteral("Please select a \"situation\" wordlist."));
    // Four boxes in all: Replace entries, Invalid name, Are you done, and the missing-source
    // refusal.
    QCOMPARE(m_prompt.messages.size(), 4);
    // Nothing reached the main store yet.
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("Court")),
             QStringLiteral("c -> main court\nx -> main x"));

    // Done accepts the wizard and only then hands every import to the main store.
    click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Appended over "<default>": "a" was replaced after Yes, "b" stayed, "s" was added, and the
    // merge dropped the U+2029 from "p". "Danish" is untouched, and the selection moves from
    // "Danish" to "<default>".
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>")),
             QStringLiteral("a -> standard a\nb -> main b\np -> paragraph\ns -> standard s"));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("Danish")), QStringLiteral("d -> dansk"));
    QCOMPARE(Selection(*m_main, QStringLiteral("autocorrect")), QStringLiteral("<default>"));
    // Overwrite replaced Court as a whole, so "x" is gone; the new "<i>School" list holds Anna's
    // entry, and the shortform selection becomes Court.
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("Court")),
             QStringLiteral("c -> protype court"));
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("<i>School")), QStringLiteral("k -> school"));
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("<default>")),
             QStringLiteral("ms -> main shortform"));
    QCOMPARE(Selection(*m_main, QStringLiteral("shortform")), QStringLiteral("Court"));
}

void TestImportExportPresetsDialogLists::protypeUserWithoutSituationLists()
{
    installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    click(w, QStringLiteral("pushButtonImportProtype"));
    // Index 1 is Bob, whose only other list, "Broken", holds one byte.
    child<QComboBox>(w, QStringLiteral("comboBoxProtypeUser"))->setCurrentIndex(1);
    click(w, QStringLiteral("pushButtonProtypeUserNext"));
    clickRadio(w, QStringLiteral("radioButtonProtypeStandardCreatenew"));
    // Choosing Createnew disables the destination list, which an Append or Overwrite would need.
    QVERIFY(!child<QListWidget>(w, QStringLiteral("listWidgetProtypeAutocorrectLists"))->isEnabled());
    typeInto(w, QStringLiteral("lineEditProtypeStandardCreateNewName"), QStringLiteral("Bob's"));

    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeAutocorrectNext"));
    // Bob's one-byte list is not offered as a situation list, so the wizard reports that none were
    // found and disables Next on the situation page.
    expectBox(QMessageBox::Information, QStringLiteral("No wordlist(s) found"),
              QStringLiteral("No additional wordlist(s) were found. This is not an error.\n\nClick Done to finish the "
                             "import process."));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);
    QVERIFY(!child<QPushButton>(w, QStringLiteral("pushButtonProtypeShortformNext"))->isEnabled());
    QCOMPARE(child<QListWidget>(w, QStringLiteral("listWidgetProtypeWordlists"))->count(), 0);
    QCOMPARE(rowTexts(w, QStringLiteral("listWidgetProtypeShortformLists")),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Court")}));

    // Done stores Bob's Standard list under the typed name and selects it.
    click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("Bob's")), QStringLiteral("b -> bob b"));
    QCOMPARE(Selection(*m_main, QStringLiteral("autocorrect")), QStringLiteral("Bob's"));
}

void TestImportExportPresetsDialogLists::protypeWithoutUsers()
{
    installProtype();
    // With the Users folder gone, the wizard shows "No users found!" and stays on the intro page,
    // index 0.
    QVERIFY(QDir(path(QStringLiteral("ProType/Users"))).removeRecursively());
    auto wizard = makeWizard();
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), QStringLiteral("pushButtonImportProtype"));
    expectBox(QMessageBox::Information, QStringLiteral("Problem"), QStringLiteral("No users found!"));
    QCOMPARE(page(wizard.get(), QStringLiteral("stackedWidgetIntroExportImport")), 0);
}

void TestImportExportPresetsDialogLists::refusalsReadNothingAndKeepThePage_data()
{
    QTest::addColumn<QString>("product");     // the step, as openStep names it
    QTest::addColumn<QString>("radio");       // "Append", "Overwrite" or "Createnew"
    QTest::addColumn<QString>("row");         // destination row to make current; empty: none
    QTest::addColumn<QString>("newName");     // typed with Createnew
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Expected texts shared by several rows; "gone" holds the system's message for a missing file.
    const QString failed = QStringLiteral("Import failed");
    const QString selectAutocorrect = QStringLiteral("Please select a destination auto-correction list.");
    const QString nameAutocorrect = QStringLiteral("Please specify a name for the new auto-correction list.");
    // A file that is gone is named with the system's reason.
    const QString gone = QStringLiteral("\n\n") + qt_error_string(ENOENT);
    const QString readWordlist = QStringLiteral("Something went wrong during the import of the wordlist.") + gone;
    // The source is always gone before the import, so a destination refusal
    // shows that nothing was read: the destination is checked first.
    QTest::addRow("Speedtext, append without a destination row")
        << "Speedtext" << "Append" << QString() << QString() << failed << selectAutocorrect;
    QTest::addRow("Speedtext, overwrite without a destination row")
        << "Speedtext" << "Overwrite" << QString() << QString() << failed << selectAutocorrect;
    QTest::addRow("Speedtext, new list without a name")
        << "Speedtext" << "Createnew" << QString() << QString() << QStringLiteral("Invalid name")
        << nameAutocorrect;
    QTest::addRow("Speedtext, new list named with blanks alone")
        << "Speedtext" << "Createnew" << QString() << QStringLiteral("   ") << QStringLiteral("Invalid name")
        << nameAutocorrect;
    // With a destination row chosen, only reading the deleted file can fail, so the box names the
    // system's reason.
    QTest::addRow("Speedtext, file gone") << "Speedtext" << "Append" << QStringLiteral("<default>") << QString()
                                          << failed << readWordlist;
    QTest::addRow("Note-Ed, append without a destination row")
        << "Noteed" << "Append" << QString() << QString() << failed << selectAutocorrect;
    QTest::addRow("Note-Ed, new list without a name")
        << "Noteed" << "Createnew" << QString() << QString() << QStringLiteral("Invalid name")
        << nameAutocorrect;
    QTest::addRow("Note-Ed, file gone") << "Noteed" << "Createnew" << QString() << QStringLiteral("New") << failed
                                        << readWordlist;
    QTest::addRow("ProType Standard, append without a destination row")
        << "ProtypeStandard" << "Append" << QString() << QString() << failed << selectAutocorrect;
    QTest::addRow("ProType Standard, new list without a name")
        << "ProtypeStandard" << "Createnew" << QString() << QString() << QStringLiteral("Invalid name")
        << nameAutocorrect;
    // Overwrite "Danish" with Anna's whole folder removed: the Standard list can no longer be
    // read.
    QTest::addRow("ProType Standard list gone")
        << "ProtypeStandard" << "Overwrite" << QStringLiteral("Danish") << QString() << failed
        << QStringLiteral("Something went wrong during the import of the Standard wordlist.") + gone;
    QTest::addRow("ProType situation, overwrite without a destination row")
        << "ProtypeSituation" << "Overwrite" << QString() << QString() << failed
        << QStringLiteral("Please select a destination shortform list.");
    QTest::addRow("ProType situation, new list without a name")
        << "ProtypeSituation" << "Createnew" << QString() << QString() << QStringLiteral("Invalid name")
        << QStringLiteral("Please specify a name for the new shortform list.");
    // With source and destination both chosen, only reading the deleted situation list can fail.
    QTest::addRow("ProType situation list gone")
        << "ProtypeSituation" << "Append" << QStringLiteral("Court") << QString() << failed << readWordlist;
}

void TestImportExportPresetsDialogLists::refusalsReadNothingAndKeepThePage()
{
    QFETCH(QString, product);
    QFETCH(QString, radio);
    QFETCH(QString, row);
    QFETCH(QString, newName);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QByteArray before = Serialised(*m_main);
    if (product.startsWith(QStringLiteral("Protype")))
        installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, product);

    // Speedtext and Note-Ed widgets are named after the product and land on kFileSelect. The
    // ProType steps use fixed names instead: the situation step's widgets carry
    // "ProtypeShortform".
    QString prefix = product;
    QString destinations;
    QString importButton;
    QString stack;
    int stepPage = kFileSelect;
    if (product == QStringLiteral("ProtypeStandard")) {
        prefix = QStringLiteral("ProtypeStandard");
        destinations = QStringLiteral("listWidgetProtypeAutocorrectLists");
        importButton = QStringLiteral("pushButtonProtypeAutocorrectNext");
        stack = QStringLiteral("stackedWidgetImportProtype");
        stepPage = kProtypeStandard;
    } else if (product == QStringLiteral("ProtypeSituation")) {
        prefix = QStringLiteral("ProtypeShortform");
        destinations = QStringLiteral("listWidgetProtypeShortformLists");
        importButton = QStringLiteral("pushButtonProtypeShortformNext");
        stack = QStringLiteral("stackedWidgetImportProtype");
        stepPage = kProtypeSituation;
        // The source row is there; only the destination is missing.
        clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), QStringLiteral("Court"));
    } else {
        destinations = QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists");
        importButton = QStringLiteral("pushButton") + product + QStringLiteral("ImportDone");
        stack = QStringLiteral("stackedWidgetImport") + product;
    }
    // Confirms the step is on its expected page before any choice is made, so that a later check
    // of the same page means the wizard stayed there.
    QCOMPARE(page(w, stack), stepPage);

    clickRadio(w, QStringLiteral("radioButton") + prefix + radio);
    if (!row.isEmpty())
        clickRow(w, destinations, row);
    if (radio == QStringLiteral("Createnew"))
        typeInto(w, QStringLiteral("lineEdit") + prefix + QStringLiteral("CreateNewName"), newName);
    // The source is removed after every choice is made and just before the import: Anna's whole
    // folder for ProType, the .abb file otherwise.
    if (product.startsWith(QStringLiteral("Protype")))
        QVERIFY(QDir(path(QStringLiteral("ProType/Users/Anna"))).removeRecursively());
    else
        QVERIFY(QFile::remove(path(product + QStringLiteral(".abb"))));

    m_prompt.answers = {QMessageBox::Ok};
    click(w, importButton);
    // Exactly one box: a destination refusal comes before any read, so no second read-failure box
    // follows.
    QCOMPARE(m_prompt.messages.size(), 1);
    expectBox(QMessageBox::Critical, title, text);
    QCOMPARE(page(w, stack), stepPage);
    QVERIFY(wizard->isVisible());
    // The wizard was never accepted, and the serialised store is unchanged.
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    QCOMPARE(Serialised(*m_main), before);
}

void TestImportExportPresetsDialogLists::failedReadChangesNoSelection()
{
    installProtype();
    const QByteArray before = Serialised(*m_main);
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, QStringLiteral("ProtypeStandard"));
    // Overwrite on "<default>" with Anna's folder removed below, so reading the Standard list
    // fails.
    clickRadio(w, QStringLiteral("radioButtonProtypeStandardOverwrite"));
    // Not the selected list ("Danish"), so that a selection made on the way would show.
    clickRow(w, QStringLiteral("listWidgetProtypeAutocorrectLists"), QStringLiteral("<default>"));
    QVERIFY(QDir(path(QStringLiteral("ProType/Users/Anna"))).removeRecursively());
    // Two Ok answers: the read-failure box and "No wordlist(s) found" after skipping, since Anna's
    // situation lists went with her folder.
    m_prompt.answers = {QMessageBox::Ok, QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeAutocorrectNext"));
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"),
              QStringLiteral("Something went wrong during the import of the Standard wordlist.\n\n")
                  + qt_error_string(ENOENT));
    click(w, QStringLiteral("pushButtonProtypeSkipAutocorrectNext"));
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("No wordlist(s) found"));

    // Done accepts the wizard, yet the store, including its selection of "Danish", stays byte for
    // byte as before: the failed read chose no list.
    click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(Serialised(*m_main), before);
}

void TestImportExportPresetsDialogLists::missingFileKeepsBrowsePage_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("file"); // in the temporary home; empty: the field stays empty
    QTest::addRow("Speedtext, no such file") << "Speedtext" << QStringLiteral("missing.abb");
    QTest::addRow("Speedtext, empty field") << "Speedtext" << QString();
    QTest::addRow("Note-Ed, no such file") << "Noteed" << QStringLiteral("missing.abb");
    // "." names the temporary home itself, a folder, which counts as "not found" just like a
    // missing path or an empty field.
    QTest::addRow("Note-Ed, a folder") << "Noteed" << QStringLiteral(".");
}

void TestImportExportPresetsDialogLists::missingFileKeepsBrowsePage()
{
    QFETCH(QString, product);
    QFETCH(QString, file);
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    click(w, QStringLiteral("pushButtonImport") + product);
    auto* field = child<QLineEdit>(w, QStringLiteral("lineEditFilename") + product);
    QVERIFY(field->text().isEmpty());
    if (!file.isEmpty())
        field->setText(path(file));
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("Next"));
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"), QStringLiteral("The specified file is not found."));
    // The wizard stays on the browse page, and the destination list is still empty because it is
    // filled only when Next succeeds.
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImport") + product), kFileBrowse);
    QCOMPARE(child<QListWidget>(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists"))->count(),
             0);
}

void TestImportExportPresetsDialogLists::fileImport_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("row");     // destination row for Append and Overwrite
    QTest::addColumn<QString>("newName"); // typed for Createnew; empty: the suggested base name
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("expected");

    // UTF-8 with its mark: the long form of n holds U+2029.
    const QByteArray speedtext = "\xef\xbb\xbf" "a=file a\nn=new\xe2\x80\xa9line\nnoise\n";
    // Note-Ed alternates lines: abbreviation, then long form. The expected "né" shows how the
    // wizard reads the lone byte \xe9.
    const QByteArray noteed = "a\nfile a\nq\nn\xe9\n";
    QTest::addRow("Speedtext appended: imported wins, U+2029 leaves every long form")
        << "Speedtext" << speedtext << "Append" << QStringLiteral("<default>") << QString()
        << QStringLiteral("<default>") << QStringLiteral("a -> file a\nb -> main b\nn -> newline\np -> paragraph");
    QTest::addRow("Speedtext overwrites")
        << "Speedtext" << speedtext << "Overwrite" << QStringLiteral("<default>") << QString()
        << QStringLiteral("<default>") << QStringLiteral("a -> file a\nn -> newline");
    // An empty newName keeps the proposal, which is the file name before its first dot:
    // "Noteed.list.abb" gives "Noteed".
    QTest::addRow("Note-Ed into a new list named after the file")
        << "Noteed" << noteed << "Createnew" << QString() << QString() << QStringLiteral("Noteed")
        << QStringLiteral("a -> file a\nq -> n\u00e9");
    // The typed name is trimmed, so " Fresh  " becomes the list "Fresh".
    QTest::addRow("Note-Ed into a new list, its name typed with blanks around it")
        << "Noteed" << noteed << "Createnew" << QString() << QStringLiteral(" Fresh  ") << QStringLiteral("Fresh")
        << QStringLiteral("a -> file a\nq -> n\u00e9");
    // Saved by a Linux editor: UTF-8 without a byte-order mark.
    QTest::addRow("Speedtext in UTF-8 without mark")
        << "Speedtext" << QByteArray("mfg=mit freundlichen Gr\xc3\xbc\xc3\x9f" "en\nzz=zz\n") << "Overwrite"
        << QStringLiteral("<default>") << QString() << QStringLiteral("<default>")
        << QStringLiteral("mfg -> mit freundlichen Grüßen\nzz -> zz");
    // The repeated "zz" line pair is an abbreviation whose long form is also "zz".
    QTest::addRow("Note-Ed in UTF-8 without mark")
        << "Noteed" << QByteArray("mfg\nmit freundlichen Gr\xc3\xbc\xc3\x9f" "en\nzz\nzz\n") << "Overwrite"
        << QStringLiteral("<default>") << QString() << QStringLiteral("<default>")
        << QStringLiteral("mfg -> mit freundlichen Grüßen\nzz -> zz");
}

void TestImportExportPresetsDialogLists::fileImport()
{
    QFETCH(QString, product);
    QFETCH(QByteArray, content);
    QFETCH(QString, radio);
    QFETCH(QString, row);
    QFETCH(QString, newName);
    QFETCH(QString, destination);
    QFETCH(QString, expected);
    // The name has two dots, so the proposed list name can be checked against what precedes the
    // first one.
    const QString file = path(product + QStringLiteral(".list.abb"));
    QVERIFY(ReaderFixture::WriteFile(file, content));
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    const bool speedtext = product == QStringLiteral("Speedtext");
    const QString stack = QStringLiteral("stackedWidgetImport") + product;

    click(w, QStringLiteral("pushButtonImport") + product);
    QCOMPARE(page(w, QStringLiteral("stackedWidgetIntroExportImport")), speedtext ? kMainSpeedtext : kMainNoteed);
    QCOMPARE(page(w, stack), kFileBrowse);

    // Browse: a cancelled dialog keeps the field, an answer replaces it.
    auto* field = child<QLineEdit>(w, QStringLiteral("lineEditFilename") + product);
    // First Browse answer empty, as a cancelled dialog, which keeps the empty field; the second
    // answer fills in the file.
    m_prompt.openAnswers = {QString(), file};
    click(w, QStringLiteral("pushButtonBrowse") + product);
    QVERIFY(field->text().isEmpty());
    click(w, QStringLiteral("pushButtonBrowse") + product);
    QCOMPARE(field->text(), file);
    const QString productName = speedtext ? QStringLiteral("Speedtext") : QStringLiteral("Note-Ed");
    // Caption and filter name the product with its display name, "Note-Ed" rather than "Noteed".
    QCOMPARE(m_prompt.openCalls.first().caption, QStringLiteral("Select your %1 .abb file").arg(productName));
    QCOMPARE(m_prompt.openCalls.first().filter,
             QStringLiteral("%1 abbreviation file(*.abb);;All files (*.* *)").arg(productName));

    click(w, QStringLiteral("pushButton") + product + QStringLiteral("Next"));
    QCOMPARE(page(w, stack), kFileSelect);
    // Next proposes the file name up to its first dot as the name of a new list and fills the
    // destinations from the main store.
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("lineEdit") + product + QStringLiteral("CreateNewName"))->text(),
             product);
    QCOMPARE(rowTexts(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists")),
             (QStringList{QStringLiteral("<default>"), QStringLiteral("Danish")}));

    // The viewer shows the file's entries and returns to the select page.
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("View"));
    QCOMPARE(page(w, stack), kFileInspect);
    QCOMPARE(child<QLabel>(w, QStringLiteral("label") + product + QStringLiteral("ListViewerListname"))->text(),
             QStringLiteral("Wordlist content:"));
    // Two rows for every data row: a and n for Speedtext, a and q for Note-Ed, mfg and zz for the
    // files without a mark.
    QCOMPARE(child<QTableWidget>(w, QStringLiteral("tableWidgetShortformViewer") + product)->rowCount(), 2);
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("ListViewerBack"));
    QCOMPARE(page(w, stack), kFileSelect);

    clickRadio(w, QStringLiteral("radioButton") + product + radio);
    if (!row.isEmpty())
        clickRow(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists"), row);
    if (!newName.isEmpty())
        typeInto(w, QStringLiteral("lineEdit") + product + QStringLiteral("CreateNewName"), newName);
    // An append that replaces "a" asks first; an overwrite replaces the list as a whole unasked.
    const bool append = radio == QStringLiteral("Append");
    if (append)
        m_prompt.answers = {QMessageBox::Yes};
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("ImportDone"));

    // For these products the import itself accepts the wizard; there is no separate Done step as
    // with ProType.
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // Only Append shows a box: the "Replace entries?" question, answered Yes, since every Append
    // row over "<default>" carries another text for "a".
    QCOMPARE(m_prompt.messages.size(), append ? 1 : 0);
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), destination), expected);
    // The destination becomes the selected list; "Danish" and the shortform lists are untouched.
    QCOMPARE(Selection(*m_main, QStringLiteral("autocorrect")), destination);
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("Danish")), QStringLiteral("d -> dansk"));
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("Court")),
             QStringLiteral("c -> main court\nx -> main x"));
}

void TestImportExportPresetsDialogLists::newListOfAnExistingNameIsRefused_data()
{
    QTest::addColumn<QString>("product"); // the step, as openStep names it
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("existing"); // proposed by the wizard, or typed
    QTest::addColumn<QString>("kept");     // that list, which keeps its entries
    QTest::addColumn<QString>("imported"); // the list made under another name afterwards
    QTest::addColumn<int>("boxesAfter");   // boxes the import under another name shows
    const QString danish = QStringLiteral("d -> dansk");
    // A second import of the same file proposes the list name of the first.
    QTest::addRow("Speedtext file named after an existing list")
        << "Speedtext" << "autocorrect" << "Danish" << danish << "a -> file a" << 0;
    QTest::addRow("Note-Ed file named after an existing list")
        << "Noteed" << "autocorrect" << "Danish" << danish << "a -> file a" << 0;
    // For the Standard list the existing name is typed, since the wizard proposes none that
    // clashes.
    QTest::addRow("ProType Standard list, a typed name")
        << "ProtypeStandard" << "autocorrect" << "<default>" << "a -> main a\nb -> main b\np -> para\u00b6graph"
        << "a -> standard a\ns -> standard s" << 0;
    // Court is the last situation list, so importing it under "Fresh" adds one "Are you done?"
    // box.
    QTest::addRow("ProType situation list named as an existing list")
        << "ProtypeSituation" << "shortform" << "Court" << "c -> main court\nx -> main x" << "c -> protype court" << 1;
}

void TestImportExportPresetsDialogLists::newListOfAnExistingNameIsRefused()
{
    QFETCH(QString, product);
    QFETCH(QString, section);
    QFETCH(QString, existing);
    QFETCH(QString, kept);
    QFETCH(QString, imported);
    QFETCH(int, boxesAfter);
    const QByteArray before = Serialised(*m_main);
    const bool protype = product.startsWith(QStringLiteral("Protype"));
    if (protype)
        installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();

    QString prefix = product;
    QString importButton = QStringLiteral("pushButton") + product + QStringLiteral("ImportDone");
    if (protype) {
        openStep(w, product);
        if (product == QStringLiteral("ProtypeStandard")) {
            importButton = QStringLiteral("pushButtonProtypeAutocorrectNext");
        } else {
            prefix = QStringLiteral("ProtypeShortform");
            importButton = QStringLiteral("pushButtonProtypeShortformNext");
            // The form's connection proposes the list's own name.
            clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), existing);
        }
        clickRadio(w, QStringLiteral("radioButton") + prefix + QStringLiteral("Createnew"));
        if (product == QStringLiteral("ProtypeStandard"))
            typeInto(w, QStringLiteral("lineEditProtypeStandardCreateNewName"), existing);
    } else {
        // Writing "<existing>.abb" makes the wizard itself propose the clashing name.
        const QString file = path(existing + QStringLiteral(".abb"));
        QVERIFY(ReaderFixture::WriteFile(file, product == QStringLiteral("Speedtext") ? "a=file a\n" : "a\nfile a\n"));
        openFile(w, product, file);
        clickRadio(w, QStringLiteral("radioButton") + product + QStringLiteral("Createnew"));
    }
    auto* newName = child<QLineEdit>(w, QStringLiteral("lineEdit") + prefix + QStringLiteral("CreateNewName"));
    // The field holds the clashing name, proposed or typed, before the import is tried.
    QCOMPARE(newName->text(), existing);

    m_prompt.answers = {QMessageBox::Ok};
    click(w, importButton);
    QCOMPARE(m_prompt.messages.size(), 1);
    expectBox(QMessageBox::Warning, QStringLiteral("Invalid name"),
              QStringLiteral("A list named '%1' exists already.\nPlease choose another name.").arg(existing));
    QVERIFY(wizard->isVisible());
    // The refusal leaves the wizard open and the store unchanged.
    QCOMPARE(Serialised(*m_main), before);

    // Under a name of its own the list is imported, and the existing one stays as it was.
    typeInto(w, QStringLiteral("lineEdit") + prefix + QStringLiteral("CreateNewName"), QStringLiteral("Fresh"));
    // One Ok per box that the second import shows; none for files and the Standard list, one for
    // the last situation list.
    for (int i = 0; i < boxesAfter; ++i)
        m_prompt.answers.append(QMessageBox::Ok);
    click(w, importButton);
    QCOMPARE(m_prompt.messages.size(), 1 + boxesAfter);
    if (protype)
        click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // The existing list keeps its entries, and the new list "Fresh" holds the import and becomes
    // the selection.
    QCOMPARE(StoredList(*m_main, section, existing), kept);
    QCOMPARE(StoredList(*m_main, section, QStringLiteral("Fresh")), imported);
    QCOMPARE(Selection(*m_main, section), QStringLiteral("Fresh"));
}

void TestImportExportPresetsDialogLists::appendAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("product");   // the step, as openStep names it
    QTest::addColumn<QByteArray>("content"); // Speedtext or Note-Ed file; empty: the ProType list
    QTest::addColumn<QString>("named");     // the entries the question names
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("expected"); // the destination list in the main store; empty: unchanged
    QTest::addColumn<bool>("others");      // the file holds entries besides those named

    // Over "<default>" (a: main a, b: main b, p: para¶graph): "a" gets another
    // text; "b" and "p" would end as they are (U+2029 goes in every merge).
    const QByteArray speedtext = "a=file a\nb=main b\np=paragraph\nn=new\n";
    const QByteArray noteed = "a\nfile a\nb\nmain b\np\nparagraph\nn\nnew\n";
    const QString fileNamed = QStringLiteral("a: \"main a\" would become \"file a\"");
    const QString fileReplaced = QStringLiteral("a -> file a\nb -> main b\nn -> new\np -> paragraph");
    const QString fileKept = QStringLiteral("a -> main a\nb -> main b\nn -> new\np -> paragraph");
    const QString standardNamed = QStringLiteral("a: \"main a\" would become \"standard a\"");
    const QString courtNamed = QStringLiteral("c: \"main court\" would become \"protype court\"");
    // Each product gives three rows: Yes replaces, No keeps the list's texts, Cancel imports
    // nothing.
    const struct
    {
        const char* name;
        const char* product;
        QByteArray content;
        QString named;
        QString replaced;
        QString kept;
        bool others;
    } products[] = {
        {"Speedtext", "Speedtext", speedtext, fileNamed, fileReplaced, fileKept, true},
        {"Note-Ed", "Noteed", noteed, fileNamed, fileReplaced, fileKept, true},
        {"ProType Standard", "ProtypeStandard", QByteArray(), standardNamed,
         QStringLiteral("a -> standard a\nb -> main b\np -> paragraph\ns -> standard s"),
         QStringLiteral("a -> main a\nb -> main b\np -> paragraph\ns -> standard s"), true},
        {"ProType situation", "ProtypeSituation", QByteArray(), courtNamed,
         QStringLiteral("c -> protype court\nx -> main x"), QStringLiteral("c -> main court\nx -> main x"), false},
    };
    for (const auto& p : products) {
        QTest::addRow("%s, Replace", p.name)
            << p.product << p.content << p.named << QMessageBox::Yes << p.replaced << p.others;
        QTest::addRow("%s, keep the list's", p.name)
            << p.product << p.content << p.named << QMessageBox::No << p.kept << p.others;
        // An empty expectation means unchanged, which is checked by serialising the store rather
        // than by StoredList.
        QTest::addRow("%s, Cancel", p.name)
            << p.product << p.content << p.named << QMessageBox::Cancel << QString() << p.others;
    }
}

// An append that would give abbreviations of the list another text asks
// once first: replace them, keep the list's texts, or import nothing.
void TestImportExportPresetsDialogLists::appendAsksBeforeReplacing()
{
    QFETCH(QString, product);
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, expected);
    QFETCH(bool, others);
    const QByteArray before = Serialised(*m_main);
    const bool protype = product.startsWith(QStringLiteral("Protype"));
    if (protype)
        installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, product);
    // Files and the Standard list append to auto-correction "<default>"; the situation step
    // appends Court onto shortform "Court".
    QString section = QStringLiteral("autocorrect");
    QString list = QStringLiteral("<default>");
    QString importButton = QStringLiteral("pushButton") + product + QStringLiteral("ImportDone");
    QString stack = QStringLiteral("stackedWidgetImport") + product;
    int stepPage = kFileSelect;
    if (product == QStringLiteral("ProtypeStandard")) {
        clickRadio(w, QStringLiteral("radioButtonProtypeStandardAppend"));
        clickRow(w, QStringLiteral("listWidgetProtypeAutocorrectLists"), list);
        importButton = QStringLiteral("pushButtonProtypeAutocorrectNext");
        stack = QStringLiteral("stackedWidgetImportProtype");
        stepPage = kProtypeStandard;
    } else if (product == QStringLiteral("ProtypeSituation")) {
        section = QStringLiteral("shortform");
        list = QStringLiteral("Court");
        clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), list);
        clickRadio(w, QStringLiteral("radioButtonProtypeShortformAppend"));
        clickRow(w, QStringLiteral("listWidgetProtypeShortformLists"), list);
        importButton = QStringLiteral("pushButtonProtypeShortformNext");
        stack = QStringLiteral("stackedWidgetImportProtype");
        stepPage = kProtypeSituation;
    } else {
        // The file that openStep wrote is replaced after Next; the expected lists contain b, n and
        // p, showing that the import reads the file again.
        QVERIFY(ReaderFixture::WriteFile(path(product + QStringLiteral(".abb")), content));
        clickRadio(w, QStringLiteral("radioButton") + product + QStringLiteral("Append"));
        clickRow(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists"), list);
    }

    m_prompt.answers = {answer};
    // The last situation list imported asks whether the user is done.
    if (product == QStringLiteral("ProtypeSituation") && answer != QMessageBox::Cancel)
        m_prompt.answers.append(QMessageBox::Ok);
    click(w, importButton);
    QVERIFY(!m_prompt.messages.isEmpty());
    const CScriptedPrompt::MessageCall& question = m_prompt.messages.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.title, QStringLiteral("Replace entries?"));
    // For example, with Speedtext: list "<default>", the single line for "a", and the closing
    // sentence about other entries, because the file also holds "n".
    QCOMPARE(question.text, QStringLiteral("The list \"%1\" already holds 1 of the imported abbreviations, with "
                                           "another text:\n\n%2\n\nReplace their texts with the imported ones, or "
                                           "keep the list's texts?%3")
                                .arg(list, named,
                                     others ? QStringLiteral(" The other entries are imported either way.") : QString()));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel is the default button, so a bare Enter would import nothing.
    QCOMPARE(question.defaultButton, QMessageBox::Cancel);
    QCOMPARE(question.format, Qt::PlainText);
    QCOMPARE(question.buttonTexts.value(QMessageBox::Yes), QStringLiteral("&Replace"));
    QCOMPARE(question.buttonTexts.value(QMessageBox::No), QStringLiteral("&Keep the list's"));
    // Every queued answer was used: the question, plus the "Are you done?" box for the situation
    // step.
    QVERIFY(m_prompt.AllAnswered());

    if (answer == QMessageBox::Cancel) {
        // Nothing was imported, and the step can be taken again.
        QCOMPARE(m_prompt.messages.size(), 1);
        QVERIFY(wizard->isVisible());
        QCOMPARE(page(w, stack), stepPage);
        // Done is clicked for ProType after the Cancel; since nothing was imported, the store
        // stays as before.
        if (protype)
            click(w, QStringLiteral("pushButtonProtypeDone"));
        QCOMPARE(Serialised(*m_main), before);
        return;
    }
    if (protype)
        click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, section, list), expected);
    // After Yes or No the destination list becomes the selection.
    QCOMPARE(Selection(*m_main, section), list);
}

// A question about many entries names the first ten, each text shortened,
// and counts the others.
void TestImportExportPresetsDialogLists::replaceQuestionNamesTheFirstTen()
{
    // Builds a "<default>" list of twelve entries k10 to k21 holding "old 0" to "old 11"; the file
    // gives each of them another text.
    QByteArray settings = R"({"general": {"<default>": {}}, "autocorrect": {"<default>": {"list": {)";
    QByteArray file;
    QStringList named;
    const QString longText = QStringLiteral("a text that is much longer than forty characters");
    for (int i = 0; i < 12; ++i) {
        const QByteArray key = "k" + QByteArray::number(i + 10);
        settings += (i ? ", \"" : "\"") + key + "\": \"old " + QByteArray::number(i) + "\"";
        // k10 gets a text longer than forty characters, so its line in the question is cut to 40
        // characters and followed by "…".
        file += key + "=" + (i == 0 ? longText.toUtf8() : "new " + QByteArray::number(i)) + "\n";
        // Only the first ten keys, k10 to k19, are named; the other two are counted.
        if (i < 10)
            named << QStringLiteral("%1: \"old %2\" would become \"%3\"")
                         .arg(QString::fromLatin1(key), QString::number(i),
                              i == 0 ? longText.left(40) + QChar(0x2026) : QStringLiteral("new %1").arg(i));
    }
    // Closes the list, "<default>", "autocorrect" and the root object.
    settings += "}}}}";
    // One entry the list lacks: the others are imported either way.
    file += "k99=other\n";
    QVERIFY(ReaderFixture::WriteFile(path(QStringLiteral("many.json")), settings));
    // The main store is reloaded from many.json, replacing kMainFile's content for this test.
    QVERIFY(m_main->LoadFromFile(path(QStringLiteral("many.json"))));
    m_main->InitAll();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, QStringLiteral("Speedtext"));
    // Replaces the one-entry file from openStep; the import reads this content.
    QVERIFY(ReaderFixture::WriteFile(path(QStringLiteral("Speedtext.abb")), file));
    clickRadio(w, QStringLiteral("radioButtonSpeedtextAppend"));
    clickRow(w, QStringLiteral("listWidgetSpeedtextAutocorrectLists"), QStringLiteral("<default>"));
    m_prompt.answers = {QMessageBox::Yes};
    click(w, QStringLiteral("pushButtonSpeedtextImportDone"));
    QCOMPARE(m_prompt.messages.size(), 1);
    // Twelve clashes: ten named, "and 2 more", plus the sentence about other entries, since the
    // file also holds k99.
    QCOMPARE(m_prompt.messages.first().text,
             QStringLiteral("The list \"<default>\" already holds 12 of the imported abbreviations, with another "
                            "text:\n\n%1\nand 2 more\n\nReplace their texts with the imported ones, or keep the "
                            "list's texts? The other entries are imported either way.")
                 .arg(named.join(QLatin1Char('\n'))));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    const QString list = StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>"));
    // After Yes, k11 to k21 hold "new 1" to "new 11", which is 11 occurrences; k10 holds the long
    // text, and k99 "other".
    QCOMPARE(list.count(QStringLiteral("new ")), 11);
}

// A file whose every entry would replace one of the list holds no other
// entries: the question does not say that others are imported.
void TestImportExportPresetsDialogLists::replaceQuestionWithoutOtherEntries()
{
    QVERIFY(ReaderFixture::WriteFile(
        path(QStringLiteral("two.json")),
        R"({"general": {"<default>": {}}, "autocorrect": {"<default>": {"list": {"ab": "alpha", "ef": "echo"}}}})"));
    QVERIFY(m_main->LoadFromFile(path(QStringLiteral("two.json"))));
    m_main->InitAll();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, QStringLiteral("Speedtext"));
    // CRLF line ends are read like LF: ab and ef, both already in the list.
    QVERIFY(ReaderFixture::WriteFile(path(QStringLiteral("Speedtext.abb")), "ab=ALPHA\r\nef=ECHO\r\n"));
    clickRadio(w, QStringLiteral("radioButtonSpeedtextAppend"));
    clickRow(w, QStringLiteral("listWidgetSpeedtextAutocorrectLists"), QStringLiteral("<default>"));
    // No keeps the list's texts, so the list stays as it was loaded.
    m_prompt.answers = {QMessageBox::No};
    click(w, QStringLiteral("pushButtonSpeedtextImportDone"));
    QCOMPARE(m_prompt.messages.size(), 1);
    // Both entries clash and there is nothing else, so the question ends without the sentence
    // about other entries.
    QCOMPARE(m_prompt.messages.first().text,
             QStringLiteral("The list \"<default>\" already holds 2 of the imported abbreviations, with another "
                            "text:\n\nab: \"alpha\" would become \"ALPHA\"\nef: \"echo\" would become \"ECHO\"\n\n"
                            "Replace their texts with the imported ones, or keep the list's texts?"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>")),
             QStringLiteral("ab -> alpha\nef -> echo"));
}

void TestImportExportPresetsDialogLists::damagedEntriesAreNamedAndLeftOut_data()
{
    QTest::addColumn<QByteArray>("content"); // a Note-Ed file
    QTest::addColumn<int>("rowsShown");     // by the viewer
    QTest::addColumn<QString>("intro");      // what the boxes say first
    QTest::addColumn<QString>("named");      // the entries the boxes name
    QTest::addColumn<bool>("importOthers");  // the answer to the question
    QTest::addColumn<QString>("expected");   // "<default>" in the main store afterwards

    // UTF-8 with its mark; the long form of b is not valid UTF-8, and the
    // main store's "<default>" has a b of its own, which must stay.
    const QByteArray content = "\xef\xbb\xbf" "a\nfile a\nb\nbad \xff\nc\nfile c\n";
    // StoredList shows U+2029 as "¶"; "unchanged" still holds it because no merge ran.
    const QString unchanged = QStringLiteral("a -> main a\nb -> main b\np -> para\u00b6graph");
    const QString notText = QStringLiteral("The list holds bytes that are not valid text. These entries are affected and "
                                           "are left out:\n\n");
    const QString damagedEntries = QStringLiteral("These entries of the list are damaged (without an abbreviation, which "
                                                  "can never expand, or with bytes that are not valid text) and are left "
                                                  "out:\n\n");
    QTest::addRow("No: nothing is imported") << content << 2 << notText << QStringLiteral("line 3: b") << false
                                             << unchanged;
    // Yes imports a, after its own Replace question, and c; the main store's b stays, and the
    // merge drops the U+2029 of p.
    QTest::addRow("Yes: the others are imported")
        << content << 2 << notText << QStringLiteral("line 3: b") << true
        << QStringLiteral("a -> file a\nb -> main b\nc -> file c\np -> paragraph");
    // A file ending in blank lines: the last two make an entry without abbreviation.
    QTest::addRow("blank lines at the end, Yes: the others are imported")
        << QByteArray("a\r\nfile a\r\nc\r\nfile c\r\n\r\n\r\n") << 2 << damagedEntries
        << QStringLiteral("line 5: (no abbreviation)") << true
        << QStringLiteral("a -> file a\nb -> main b\nc -> file c\np -> paragraph");

    // Each entry damaged by a lone surrogate; the boxes name the first 20.
    QByteArray many = "\xff\xfe";
    QStringList named;
    for (int i = 0; i < 25; ++i) {
        // Keys k00 to k24, zero-padded to two digits.
        const QString key = QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
        // Each entry is key, newline, a lone high surrogate, newline, written as UTF-16 with the
        // low byte first.
        for (const QChar unit : key + QLatin1Char('\n') + QChar(0xd800) + QLatin1Char('\n')) {
            many += char(unit.unicode() & 0xff);
            many += char(unit.unicode() >> 8);
        }
        if (i < 20)
            named << QStringLiteral("line %1: %2").arg(2 * i + 1).arg(key);
    }
    // 25 damaged entries less the 20 named leaves "and 5 more".
    named << QStringLiteral("and 5 more");
    // Nothing is added, but the merge still cleans the list of U+2029.
    QTest::addRow("25 damaged entries, Yes") << many << 0 << notText << named.join(QLatin1Char('\n')) << true
                                             << QStringLiteral("a -> main a\nb -> main b\np -> paragraph");
}

// The wizard says which entries of a list are not valid text: the viewer
// leaves them out and tells, the import asks (default No) whether to take
// the others without them.
void TestImportExportPresetsDialogLists::damagedEntriesAreNamedAndLeftOut()
{
    QFETCH(QByteArray, content);
    QFETCH(int, rowsShown);
    QFETCH(QString, intro);
    QFETCH(QString, named);
    QFETCH(bool, importOthers);
    QFETCH(QString, expected);
    const QByteArray before = Serialised(*m_main);
    const QString file = path(QStringLiteral("damaged.abb"));
    QVERIFY(ReaderFixture::WriteFile(file, content));
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openFile(w, QStringLiteral("Noteed"), file);

    const QString told = intro + named;
    // View shows an Information box about the damaged entries before its table.
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonNoteedView"));
    expectBox(QMessageBox::Information, QStringLiteral("Damaged list"), told);
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportNoteed")), kFileInspect);
    QCOMPARE(child<QTableWidget>(w, QStringLiteral("tableWidgetShortformViewerNoteed"))->rowCount(), rowsShown);
    click(w, QStringLiteral("pushButtonNoteedListViewerBack"));

    clickRow(w, QStringLiteral("listWidgetNoteedAutocorrectLists"), QStringLiteral("<default>"));
    // The Yes or No of the damaged-list question; a further Yes is queued when "a" would replace
    // the list's "a".
    m_prompt.answers = {importOthers ? QMessageBox::Yes : QMessageBox::No};
    // The file's "a" replaces the list's when asked, after the damaged entries.
    const bool replaces = importOthers && (content.contains("a\nfile a") || content.contains("a\r\nfile a"));
    if (replaces)
        m_prompt.answers.append(QMessageBox::Yes);
    click(w, QStringLiteral("pushButtonNoteedImportDone"));
    // Two or three boxes: the viewer's, the damaged-list question, and the Replace question when
    // one follows.
    QCOMPARE(m_prompt.messages.size(), replaces ? 3 : 2);
    if (replaces)
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Replace entries?"));
    // Index 1 is the question: index 0 is the viewer's box, and any Replace question comes after
    // it.
    const CScriptedPrompt::MessageCall& question = m_prompt.messages.at(1);
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.title, QStringLiteral("Damaged list"));
    QCOMPARE(question.text, told + QStringLiteral("\n\nImport the other entries without them?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so a bare Enter imports nothing.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(question.format, Qt::PlainText);

    if (!importOthers) {
        QVERIFY(wizard->isVisible());
        // After No the wizard stays on the select page and the store is unchanged.
        QCOMPARE(page(w, QStringLiteral("stackedWidgetImportNoteed")), kFileSelect);
        QCOMPARE(Serialised(*m_main), before);
        return;
    }
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>")), expected);
}

void TestImportExportPresetsDialogLists::repeatedAbbreviationsAreNamed_data()
{
    QTest::addColumn<QByteArray>("content"); // a Speedtext file
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("told");     // what the viewer's box says
    QTest::addColumn<QString>("question"); // what the import adds to it
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("expected"); // "<default>" in the main store afterwards

    const QString unchanged = QStringLiteral("a -> main a\nb -> main b\np -> para\u00b6graph");
    const QString repeated = QStringLiteral("These abbreviations stand more than once in the list; only the last "
                                            "text of each is kept:\n\nline 4: d, kept: second");
    // A line without "=" is no entry, but counts as a line.
    const QByteArray twice = "d=first\r\ne=one\r\nnone\r\nd=second\r\n";
    QTest::addRow("repeated only, No: nothing is imported")
        << twice << QStringLiteral("Repeated abbreviations") << repeated
        << QStringLiteral("Import the list with these texts?") << false << unchanged;
    QTest::addRow("repeated only, Yes: the last text is kept")
        << twice << QStringLiteral("Repeated abbreviations") << repeated
        << QStringLiteral("Import the list with these texts?") << true
        << QStringLiteral("a -> main a\nb -> main b\nd -> second\ne -> one\np -> paragraph");
    // The damaged "=orphan" changes the title to "Damaged list", and the text names the damaged
    // entry first, then the repeated one.
    QTest::addRow("repeated and without abbreviation, Yes")
        << QByteArray("d=first\r\n=orphan\r\ne=one\r\nd=second\r\n") << QStringLiteral("Damaged list")
        << QStringLiteral("These entries of the list are damaged (without an abbreviation, which can never expand, "
                          "or with bytes that are not valid text) and are left out:\n\nline 2: (no abbreviation)\n\n")
            + repeated
        << QStringLiteral("Import the other entries without them?") << true
        << QStringLiteral("a -> main a\nb -> main b\nd -> second\ne -> one\np -> paragraph");
}

// An abbreviation that a list holds more than once with different texts is
// named, with the text kept, in the box that names damaged entries.
void TestImportExportPresetsDialogLists::repeatedAbbreviationsAreNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, title);
    QFETCH(QString, told);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    QFETCH(QString, expected);
    const QByteArray before = Serialised(*m_main);
    const QString file = path(QStringLiteral("twice.abb"));
    QVERIFY(ReaderFixture::WriteFile(file, content));
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openFile(w, QStringLiteral("Speedtext"), file);

    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonSpeedtextView"));
    expectBox(QMessageBox::Information, title, told);
    click(w, QStringLiteral("pushButtonSpeedtextListViewerBack"));

    clickRow(w, QStringLiteral("listWidgetSpeedtextAutocorrectLists"), QStringLiteral("<default>"));
    m_prompt.answers = {answer ? QMessageBox::Yes : QMessageBox::No};
    click(w, QStringLiteral("pushButtonSpeedtextImportDone"));
    // Two boxes: the viewer's and the import's question, whose text is the viewer's text followed
    // by the question.
    QCOMPARE(m_prompt.messages.size(), 2);
    const CScriptedPrompt::MessageCall& asked = m_prompt.messages.last();
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.text, told + QStringLiteral("\n\n") + question);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    // After No the store is unchanged and the wizard stays open.
    if (!answer) {
        QVERIFY(wizard->isVisible());
        QCOMPARE(Serialised(*m_main), before);
        return;
    }
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>")), expected);
}

void TestImportExportPresetsDialogLists::viewerHeadingsAreTranslated_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("heading");
    QTest::addRow("ProType Standard list") << "ProtypeStandard" << "pushButtonProtypeStandardView"
                                           << "«Standard wordlist content:»";
    // The situation viewer's heading uses the name of the source row, "Court".
    QTest::addRow("ProType situation list") << "ProtypeSituation" << "pushButtonProtypeShortformView"
                                            << "«Court wordlist content:»";
    QTest::addRow("Speedtext file") << "Speedtext" << "pushButtonSpeedtextView" << "«Wordlist content:»";
}

// The list viewers' headings are in the user's language, with the list's name filled in.
void TestImportExportPresetsDialogLists::viewerHeadingsAreTranslated()
{
    QFETCH(QString, product);
    QFETCH(QString, view);
    QFETCH(QString, heading);
    installProtype();
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, product);
    if (product == QStringLiteral("ProtypeSituation"))
        clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), QStringLiteral("Court"));
    // The marking translator is created just before View; the expected headings show its marks
    // around the whole text, with the list name already filled in.
    const ScribantTest::CMarkingTranslator marking;
    click(w, view);
    // Both ProType steps share one viewer, whose label carries "Protype".
    const QString viewer = product.startsWith(QStringLiteral("Protype")) ? QStringLiteral("Protype") : product;
    QCOMPARE(child<QLabel>(w, QStringLiteral("label") + viewer + QStringLiteral("ListViewerListname"))->text(), heading);
}

void TestImportExportPresetsDialogLists::cancelAfterSeveralImportsLeavesMainStore()
{
    installProtype();
    const QByteArray before = Serialised(*m_main);
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, QStringLiteral("ProtypeStandard"));
    // Overwrite of "Danish" asks nothing, then "<i>School" is imported as a new list and Court is
    // appended onto it, so the wizard holds several imports.
    clickRadio(w, QStringLiteral("radioButtonProtypeStandardOverwrite"));
    clickRow(w, QStringLiteral("listWidgetProtypeAutocorrectLists"), QStringLiteral("Danish"));
    click(w, QStringLiteral("pushButtonProtypeAutocorrectNext"));
    clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), QStringLiteral("<i>School"));
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    clickRadio(w, QStringLiteral("radioButtonProtypeShortformAppend"));
    clickRow(w, QStringLiteral("listWidgetProtypeShortformLists"), QStringLiteral("<i>School"));
    // The one Ok is for "Are you done?", since Court is the last source.
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Are you done?"));

    // Cancel rejects the wizard, and none of the three imports reaches the main store.
    click(w, QStringLiteral("pushButtonCancel"));
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    QCOMPARE(Serialised(*m_main), before);
}

void TestImportExportPresetsDialogLists::importBeyondTheFileLimitsIsRefused_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("radio");
    QTest::addRow("Speedtext appended") << "Speedtext" << "Append";
    QTest::addRow("Speedtext overwriting") << "Speedtext" << "Overwrite";
    QTest::addRow("Note-Ed into a new list") << "Noteed" << "Createnew";
}

// A list that would take the settings beyond what a save writes is refused
// before anything changes: the main store could never be saved again, and
// every list change of the session would be lost with it.
void TestImportExportPresetsDialogLists::importBeyondTheFileLimitsIsRefused()
{
    QFETCH(QString, product);
    QFETCH(QString, radio);
    // LimitToMoreValues with 20 sets the store's file limits; the 50-entry file below exceeds what
    // they allow.
    SettingsLimits::LimitToMoreValues(*m_main, 20);
    const QByteArray before = Serialised(*m_main);
    QByteArray content;
    // Fifty entries k0=v0 to k49=v49, in Speedtext or Note-Ed line format.
    for (int i = 0; i < 50; ++i)
        content += product == QStringLiteral("Speedtext") ? QByteArray("k%1=v%1\n").replace("%1", QByteArray::number(i))
                                                          : QByteArray("k%1\nv%1\n").replace("%1", QByteArray::number(i));
    const QString file = path(QStringLiteral("large.abb"));
    QVERIFY(ReaderFixture::WriteFile(file, content));
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openFile(w, product, file);
    clickRadio(w, QStringLiteral("radioButton") + product + radio);
    if (radio != QStringLiteral("Createnew"))
        clickRow(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists"), QStringLiteral("<default>"));

    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("ImportDone"));
    QCOMPARE(m_prompt.messages.size(), 1);
    // BeyondTheLimits builds the expected refusal text from the store's own limits.
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"), SettingsLimits::BeyondTheLimits(*m_main));
    QVERIFY(wizard->isVisible());
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImport") + product), kFileSelect);
    QCOMPARE(Serialised(*m_main), before);
    // The refused import left the store able to be saved.
    QVERIFY(m_main->SaveToFile());

    // Escape rejects the wizard; the store still equals the snapshot.
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(Serialised(*m_main), before);
}

void TestImportExportPresetsDialogLists::moreEntriesThanTheFileHoldsAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("radio");
    QTest::addRow("Speedtext appended") << "Speedtext" << "Append";
    QTest::addRow("Note-Ed overwriting") << "Noteed" << "Overwrite";
}

// A file of more entries than the settings file holds values is refused as
// soon as it is read: no question about its damaged entries or about the
// entries it would replace comes first, and nothing is merged.
void TestImportExportPresetsDialogLists::moreEntriesThanTheFileHoldsAreRefusedAtOnce()
{
    QFETCH(QString, product);
    QFETCH(QString, radio);
    constexpr int kMaxValues = 100;
    // Keeps the byte limit and sets the value limit to 100; the file below holds 102 lines of
    // entries, more than that.
    m_main->SetFileLimits(kMaxSettingsFileBytes, kMaxValues);
    const QByteArray before = Serialised(*m_main);
    const bool speedtext = product == QStringLiteral("Speedtext");
    // "a" replaces the list's, and an entry without abbreviation is damaged.
    QByteArray content = speedtext ? "a=other\n  =lost\n" : "a\nother\n  \nlost\n";
    const QByteArray entry = speedtext ? "k%1=v%1\n" : "k%1\nv%1\n";
    for (int i = 0; i < kMaxValues; ++i)
        content += QByteArray(entry).replace("%1", QByteArray::number(i));
    const QString file = path(QStringLiteral("huge.abb"));
    QVERIFY(ReaderFixture::WriteFile(file, content));
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openFile(w, product, file);
    clickRadio(w, QStringLiteral("radioButton") + product + radio);
    const QString lists = QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists");
    clickRow(w, lists, QStringLiteral("<default>"));

    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButton") + product + QStringLiteral("ImportDone"));
    // Only the refusal box, which shows that the count is checked before any question and before
    // any merge.
    QCOMPARE(m_prompt.messages.size(), 1);
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"), SettingsLimits::BeyondTheLimits(*m_main));
    QVERIFY(wizard->isVisible());
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImport") + product), kFileSelect);
    QCOMPARE(Serialised(*m_main), before);
}

// A ProType situation list that would take the settings beyond the limits is
// refused, and Done hands over the lists imported before it, without it.
void TestImportExportPresetsDialogLists::refusedProtypeListLeavesTheEarlierOne()
{
    installProtype();
    QList<std::pair<QByteArray, QByteArray>> many;
    // Replaces Anna's Court list with 50 entries k0 to k49.
    for (int i = 0; i < 50; ++i)
        many.append({"k" + QByteArray::number(i), "v" + QByteArray::number(i)});
    QVERIFY(ReaderFixture::WriteFile(path(QStringLiteral("ProType/Users/Anna/Court/wordlist.dat")), Wordlist(many)));
    SettingsLimits::LimitToMoreValues(*m_main, 20);
    auto wizard = makeWizard();
    QWidget* w = wizard.get();
    openStep(w, QStringLiteral("ProtypeStandard"));
    clickRadio(w, QStringLiteral("radioButtonProtypeStandardAppend"));
    clickRow(w, QStringLiteral("listWidgetProtypeAutocorrectLists"), QStringLiteral("<default>"));
    // The Standard list is appended to "<default>" first and stays pending in the wizard.
    m_prompt.answers = {QMessageBox::Yes}; // "a" is replaced
    click(w, QStringLiteral("pushButtonProtypeAutocorrectNext"));
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);
    // Messages are cleared so that the count below covers only the situation step.
    m_prompt.messages.clear();

    clickRow(w, QStringLiteral("listWidgetProtypeWordlists"), QStringLiteral("Court"));
    clickRadio(w, QStringLiteral("radioButtonProtypeShortformAppend"));
    clickRow(w, QStringLiteral("listWidgetProtypeShortformLists"), QStringLiteral("Court"));
    m_prompt.answers = {QMessageBox::Ok};
    click(w, QStringLiteral("pushButtonProtypeShortformNext"));
    QCOMPARE(m_prompt.messages.size(), 1);
    expectBox(QMessageBox::Critical, QStringLiteral("Import failed"), SettingsLimits::BeyondTheLimits(*m_main));
    // The refused list keeps the wizard on the situation page.
    QCOMPARE(page(w, QStringLiteral("stackedWidgetImportProtype")), kProtypeSituation);

    // Done hands over the Standard import only; Court keeps its two entries.
    click(w, QStringLiteral("pushButtonProtypeDone"));
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(StoredList(*m_main, QStringLiteral("autocorrect"), QStringLiteral("<default>")),
             QStringLiteral("a -> standard a\nb -> main b\np -> paragraph\ns -> standard s"));
    QCOMPARE(StoredList(*m_main, QStringLiteral("shortform"), QStringLiteral("Court")),
             QStringLiteral("c -> main court\nx -> main x"));
    // The store can still be saved with the Standard import in it.
    QVERIFY(m_main->SaveToFile());
}

QTEST_MAIN(TestImportExportPresetsDialogLists)
#include "tst_importexportpresetsdialog_lists.moc"
