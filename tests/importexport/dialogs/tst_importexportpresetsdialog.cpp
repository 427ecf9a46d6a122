/*
 * Drives the settings import/export wizard through its buttons, fields and check boxes as a user
 * would, and checks the pages it shows, the files it writes and what it does to a main settings
 * store. init gives each test a fresh temporary home, a scripted prompt and a main store loaded
 * from kMainFile. makeWizard builds the shown dialog over that store and prompt, and cleanup fails
 * the test if a queued answer went unused. Message boxes and file dialogs go to the prompt, so
 * each test first queues the answers it expects and afterwards reads the recorded messages and
 * calls. Import tests write an exported file, read it, and compare the store's root map key by key
 * with the file and with its state before.
 */
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "platform/registry.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/importexport/dialogs/settingslimits.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ScribantTest::CScriptedPrompt;

namespace {

using ScribantTest::readAll;
using ScribantTest::writeBytes;

// Invalid JSON or a top-level array yields an empty map, since QJsonDocument::fromJson then gives
// a document whose object() is empty.
QVariantMap json(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object().toVariantMap();
}

// qFatal ends the whole run instead of returning null, so every caller may use the result at once;
// a renamed form widget shows up as a named abort rather than a crash.
template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// QTest::mouseClick sends press and release, so the button's clicked signal and the wizard's slot
// run before this returns, and the caller can check the result on the next line.
void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// The main store's file: each imported section holds a "<default>" entry, beside script and
// playlist sections and an unknown key, so tests can tell which keys an export drops and which it
// keeps.
const QByteArray kMainFile = R"({
  "appearance": {"<default>": {"fontsize": 20}}, "appearance-selection": {"name": "<default>"},
  "general": {"<default>": {"openingtext": "hello"}},
  "shortform": {"<default>": {"shortforms": {"ms": "main shortform"}}}, "shortform-selection": {"name": "<default>"},
  "autocorrect": {"<default>": {"list": {"ma": "main autocorrect"}}},
  "meeting": {"<default>": {"speakers": {"mp": "main speaker"}}},
  "script": {"a": 1}, "script-selection": {"name": "a"}, "playlist": {"b": 2}, "playlist-selection": {"name": "b"},
  "unknownkey": "kept"
})";

// The exported file has no meeting (speakers) section, and its only shortform list is "Court", so
// a section that is replaced whole loses the main store's "<default>" list.
const QByteArray kExportedFile = R"({
  "appearance": {"imported": {"fontsize": 44}}, "appearance-selection": {"name": "imported"},
  "general": {"<default>": {"openingtext": "from the file"}},
  "shortform": {"Court": {"shortforms": {"fs": "file shortform"}}}, "shortform-selection": {"name": "Court"},
  "autocorrect": {"<default>": {"list": {"fa": "file autocorrect"}}}
})";

} // namespace

class TestImportExportPresetsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void productPanels_data();
    void productPanels();
    void exportWritesFileAndAccepts();
    void exportFailureKeepsPage_data();
    void exportFailureKeepsPage();
    void exportWithTheDefaultName_data();
    void exportWithTheDefaultName();
    void browseReplacesFieldOnlyWithAnAnswer();
    void importChosenSections_data();
    void importChosenSections();
    void failedLoadCanBeCorrected_data();
    void failedLoadCanBeCorrected();
    void cancelLeavesMainStore();
    void selectPageSaysSectionsAreReplacedWhole();
    void importBeyondTheFileLimitsIsRefused();

private:
    // Every file a test touches lies in the temporary home, which init creates again for each
    // test.
    QString path(const QString& name) const { return m_home->filePath(name); }
    std::unique_ptr<CImportExportPresetsDialog> makeWizard();

    // Held by pointer so that init can make a new folder per test and cleanup can delete it after
    // the store.
    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
    // The store the wizard exports from and imports into; tests compare its root map before and
    // after.
    std::unique_ptr<CPresets> m_main;
};

void TestImportExportPresetsDialog::init()
{
    ScribantTest::failOnConnectionWarnings();
    // A new folder per test keeps files written by one test, such as exported.json, out of the
    // next.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // From here on QDir::homePath is this folder, as construction checks, so the wizard's proposed
    // paths are predictable.
    ScribantTest::sandboxHome(*m_home);
    // Drops the answers and records left by the previous test, so message counts start at zero.
    m_prompt = CScriptedPrompt();
    m_main = std::make_unique<CPresets>();
    // The store is loaded from a real file so it has a path to save to, as
    // importBeyondTheFileLimitsIsRefused needs.
    QVERIFY(writeBytes(path(QStringLiteral("autocorrect.json")), kMainFile));
    QVERIFY(m_main->LoadFromFile(path(QStringLiteral("autocorrect.json"))));
    m_main->InitAll();
}

void TestImportExportPresetsDialog::cleanup()
{
    // A leftover answer means the wizard asked fewer questions than the test expected.
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    // Registry values set by productPanels would otherwise change which panels later wizards show.
    CRegistry::ClearForTests();
    // The store goes before its home folder, which holds its file.
    m_main.reset();
    m_home.reset();
}

std::unique_ptr<CImportExportPresetsDialog> TestImportExportPresetsDialog::makeWizard()
{
    // The wizard gets the store and the prompt as plain pointers with no parent; the returned
    // pointer owns it, so it is closed before the fixture resets the store.
    auto wizard = std::make_unique<CImportExportPresetsDialog>(m_main.get(), nullptr, &m_prompt);
    // Shown so that visibility, focus and layout checks see a real window.
    wizard->show();
    return wizard;
}

void TestImportExportPresetsDialog::construction()
{
    auto wizard = makeWizard();
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Import / Export settings"));
    QVERIFY(!(wizard->windowFlags() & Qt::WindowContextHelpButtonHint));
    // Equal minimum and maximum sizes: the dialog cannot be resized.
    QCOMPARE(wizard->minimumSize(), wizard->maximumSize());
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->currentIndex(), 0);
    // Seven pages, starting at the intro page 0; export is page 1 and import page 2.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->count(), 7);

    // Joined with the platform's separator: no backslash inside a file name.
    // The fresh home has no desktop folder, so the files are proposed in the home.
    const QString home = QDir::homePath();
    QCOMPARE(home, m_home->path());
    // The name is joined with "/" and only then turned native, so on Windows no backslash ends up
    // inside the file name.
    const QString settingsFile = QDir::toNativeSeparators(home + QStringLiteral("/SurtitraSettings.json"));
    QCOMPARE(child<QLineEdit>(wizard.get(), "lineEditFilenameExport")->text(), settingsFile);
    QCOMPARE(child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->text(), settingsFile);
    QCOMPARE(child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath")->text(),
             QDir::toNativeSeparators(home + QStringLiteral("/*.acl")));

    // The form's own initial states and connections.
    for (const char* box : {"checkBoxImportShortforms", "checkBoxImportAppearance", "checkBoxImportAutocorrect",
                            "checkBoxImportSpeakers"})
        QVERIFY(child<QCheckBox>(wizard.get(), box)->isChecked());
    // The new-name field follows the "create new" choice: disabled at first, enabled when it is
    // chosen, while the list of existing lists is disabled.
    auto* newName = child<QLineEdit>(wizard.get(), "lineEditSpeedtextCreateNewName");
    auto* lists = child<QListWidget>(wizard.get(), "listWidgetSpeedtextAutocorrectLists");
    QVERIFY(!newName->isEnabled());
    child<QRadioButton>(wizard.get(), "radioButtonSpeedtextCreatenew")->setChecked(true);
    QVERIFY(newName->isEnabled());
    QVERIFY(!lists->isEnabled());
    QVERIFY(child<QRadioButton>(wizard.get(), "radioButtonProtypeShortformCreatenew")->isChecked());
    QVERIFY(!child<QListWidget>(wizard.get(), "listWidgetProtypeShortformLists")->isEnabled());
    auto* situations = child<QListWidget>(wizard.get(), "listWidgetProtypeWordlists");
    // Picking row 1, "School", copies its text into the new-name field.
    situations->addItems({QStringLiteral("Court"), QStringLiteral("School")});
    situations->setCurrentRow(1);
    QCOMPARE(child<QLineEdit>(wizard.get(), "lineEditProtypeShortformCreateNewName")->text(), QStringLiteral("School"));
    QCOMPARE(child<QLabel>(wizard.get(), "labelProtypeListViewerListname")->text(), QStringLiteral("-- list name --"));

    // Cancel rejects the dialog exactly once.
    QSignalSpy rejected(wizard.get(), &QDialog::rejected);
    click(wizard.get(), "pushButtonCancel");
    QCOMPARE(rejected.size(), 1);
}

void TestImportExportPresetsDialog::productPanels_data()
{
    // These two strings are written into the test registry before the wizard is built; their
    // presence decides the pages checked below.
    QTest::addColumn<QString>("protypeCommand"); // empty: no ProType in the registry
    QTest::addColumn<QString>("wordSubkey");     // empty: no Word in the registry
    QTest::addColumn<int>("protypePage");
    QTest::addColumn<bool>("protypeEnabled");
    QTest::addColumn<int>("wordPage");
    // Pages: 0 not found, 1 information.
    QTest::addRow("neither installed, as on Linux") << QString() << QString() << 0 << false << 0;
    QTest::addRow("both installed") << QStringLiteral(R"("C:\Program Files\ProType\protype.exe" "%1")")
                                    << QStringLiteral("shell") << 1 << true << 1;
    // Word counts as installed through this key alone, so its panel moves to page 1 while ProType
    // stays on page 0.
    QTest::addRow("Word through its taskbar key only")
        << QString() << QStringLiteral("TaskbarExceptionsIcons") << 0 << false << 1;
}

void TestImportExportPresetsDialog::productPanels()
{
    QFETCH(QString, protypeCommand);
    QFETCH(QString, wordSubkey);
    QFETCH(int, protypePage);
    QFETCH(bool, protypeEnabled);
    QFETCH(int, wordPage);
    // Start from an empty registry so that a previous row's keys do not leak into this one.
    CRegistry::ClearForTests();
    // ProType is detected by the default value (empty name) of its open command key; the value is
    // a quoted program path followed by "%1".
    if (!protypeCommand.isEmpty())
        CRegistry::SetValueForTests(
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\ProType.Document\\shell\\open\\command"),
            QString(), protypeCommand);
    // Word is detected by the key existing, with no value.
    if (!wordSubkey.isEmpty())
        CRegistry::AddKeyForTests(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Winword.exe\\")
                                  + wordSubkey);

    auto wizard = makeWizard();
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetProtype")->currentIndex(), protypePage);
    QCOMPARE(child<QPushButton>(wizard.get(), "pushButtonImportProtype")->isEnabled(), protypeEnabled);
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetMsWord")->currentIndex(), wordPage);
    // A Word list can always be chosen as a file.
    QVERIFY(child<QPushButton>(wizard.get(), "pushButtonImportMsWord")->isEnabled());
    // The "not supported" pages are never shown.
    QVERIFY(wizard->findChild<QWidget*>(QStringLiteral("pageNotSupported"))->isHidden());
    // Both pages stay hidden in every row, whatever is installed.
    QVERIFY(wizard->findChild<QWidget*>(QStringLiteral("pageNotSupported1"))->isHidden());
}

void TestImportExportPresetsDialog::exportWritesFileAndAccepts()
{
    // A copy taken before the wizard exists, to prove later that exporting leaves the store as it
    // was.
    const QVariantMap before = m_main->GetRootMap();
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonExport");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->currentIndex(), 1);
    auto* field = child<QLineEdit>(wizard.get(), "lineEditFilenameExport");
    field->setText(path(QStringLiteral("export.json")));
    click(wizard.get(), "pushButtonWriteFile");

    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // The export holds every root key except script, playlist and their selections, so the unknown
    // key goes into the file as well.
    QVariantMap expected = before;
    for (const char* key : {"script", "script-selection", "playlist", "playlist-selection"})
        expected.remove(QString::fromLatin1(key));
    QCOMPARE(json(readAll(path(QStringLiteral("export.json")))), expected);
    QCOMPARE(m_main->GetRootMap(), before);
    // A successful export asks nothing and reports nothing.
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestImportExportPresetsDialog::exportFailureKeepsPage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addRow("empty field") << QString();
    QTest::addRow("missing folder") << QStringLiteral("missing/export.json");
}

void TestImportExportPresetsDialog::exportFailureKeepsPage()
{
    QFETCH(QString, target);
    auto wizard = makeWizard();
    // Waited for so that the focus check below sees the wizard as the active window.
    QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
    click(wizard.get(), "pushButtonExport");
    auto* field = child<QLineEdit>(wizard.get(), "lineEditFilenameExport");
    // An empty target stays empty instead of becoming the home folder's path.
    field->setText(target.isEmpty() ? target : path(target));
    // One Ok, for the single information box the failed write shows.
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), "pushButtonWriteFile");

    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Information);
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Problem exporting file"));
    QCOMPARE(m_prompt.messages.last().text,
             QStringLiteral("Unable to write to the specified file! Please check if the destination-folder exists."));
    QCOMPARE(m_prompt.messages.last().buttons, QMessageBox::Ok);
    QVERIFY(wizard->isVisible());
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->currentIndex(), 1);
    // After the message the caret returns to the file name field so the user can correct it.
    QCOMPARE(wizard->focusWidget(), field);
    // The main store's file was not written either.
    QCOMPARE(readAll(path(QStringLiteral("autocorrect.json"))), kMainFile);
}

void TestImportExportPresetsDialog::exportWithTheDefaultName_data()
{
    // Columns: a folder created up front, the desktop name placed in the folder settings, and the
    // folder the file is expected in.
    QTest::addColumn<QString>("made");     // folder made in the home before the wizard opens; empty: none
    QTest::addColumn<QString>("userDirs"); // the desktop named in the user's folder settings; empty: no settings
    QTest::addColumn<QString>("expected"); // the folder written to, in the home; empty: the home itself
    QTest::addRow("fresh home without a desktop folder") << QString() << QString() << QString();
    QTest::addRow("the usual desktop folder") << QStringLiteral("Desktop") << QString() << QStringLiteral("Desktop");
    QTest::addRow("a desktop folder of another name")
        << QStringLiteral("Schreibtisch") << QStringLiteral("Schreibtisch") << QStringLiteral("Schreibtisch");
    // The settings name a desktop that does not exist, so the file falls back to the home even
    // though a Desktop folder is there.
    QTest::addRow("the named desktop folder is missing")
        << QStringLiteral("Desktop") << QStringLiteral("Schreibtisch") << QString();
}

// The proposed export file lies in a folder that exists, so that Export with
// the name as proposed writes it.
void TestImportExportPresetsDialog::exportWithTheDefaultName()
{
    QFETCH(QString, made);
    QFETCH(QString, userDirs);
    QFETCH(QString, expected);
    const QDir home(m_home->path());
    if (!made.isEmpty())
        QVERIFY(home.mkpath(made));
    // The toolkit's test mode ignores the user's folder settings; the
    // sandbox's configuration folder holds them instead.
    const auto restoreTestMode = qScopeGuard([] { QStandardPaths::setTestModeEnabled(true); });
    if (!userDirs.isEmpty()) {
        // The sandbox points this variable into the temporary home, so writing the folder settings
        // there leaves the real configuration untouched.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(config.startsWith(m_home->path()));
        QVERIFY(writeBytes(config + QStringLiteral("/user-dirs.dirs"),
                           "XDG_DESKTOP_DIR=\"$HOME/" + userDirs.toUtf8() + "\"\n"));
        // Test mode off, so QStandardPaths reads the user-dirs.dirs file just written.
        QStandardPaths::setTestModeEnabled(false);
    }
    // Built with "/" and made native in the comparison, as the wizard proposes native paths.
    const QString file = (expected.isEmpty() ? home.path() : home.filePath(expected))
                         + QStringLiteral("/SurtitraSettings.json");
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonExport");
    QCOMPARE(child<QLineEdit>(wizard.get(), "lineEditFilenameExport")->text(), QDir::toNativeSeparators(file));
    click(wizard.get(), "pushButtonWriteFile");

    QVERIFY(m_prompt.messages.isEmpty());
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    // The file exists where proposed and holds the store's contents, the unknown key included.
    QCOMPARE(json(readAll(file)).value(QStringLiteral("unknownkey")).toString(), QStringLiteral("kept"));
}

void TestImportExportPresetsDialog::browseReplacesFieldOnlyWithAnAnswer()
{
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonExport");
    auto* exportField = child<QLineEdit>(wizard.get(), "lineEditFilenameExport");
    const QString start = exportField->text();
    // The first save dialog answers empty, as on cancel; the second answers a file.
    m_prompt.saveAnswers = {{QString(), QString()}, {path(QStringLiteral("chosen.json")), QString()}};
    click(wizard.get(), "pushButtonBrowseExport");
    // An empty answer leaves the field as it was.
    QCOMPARE(exportField->text(), start);
    click(wizard.get(), "pushButtonBrowseExport");
    QCOMPARE(exportField->text(), path(QStringLiteral("chosen.json")));
    QCOMPARE(m_prompt.saveCalls.first().caption, QStringLiteral("Save settings file as"));
    // The save dialog opens at the field's current text.
    QCOMPARE(m_prompt.saveCalls.first().path, start);
    QCOMPARE(m_prompt.saveCalls.first().filter, QStringLiteral("Karnodex settings files (*.json);;All files (*.* *)"));

    auto wizard2 = makeWizard();
    click(wizard2.get(), "pushButtonImport");
    // One answer for the import page's open dialog.
    m_prompt.openAnswers = {path(QStringLiteral("old.json"))};
    click(wizard2.get(), "pushButtonBrowseImport");
    QCOMPARE(child<QLineEdit>(wizard2.get(), "lineEditFilenameImport")->text(), path(QStringLiteral("old.json")));
    QCOMPARE(m_prompt.openCalls.first().caption, QStringLiteral("Select earlier exported settings file"));
}

void TestImportExportPresetsDialog::importChosenSections_data()
{
    QTest::addColumn<QStringList>("unchecked");
    // Listed keys must equal the file's afterwards; every other key must equal the store's before.
    QTest::addColumn<QStringList>("fromFile"); // root keys that must now equal the file's
    // "general" is in the file yet never listed: the import leaves it alone. The file has no
    // meeting section, so the checked speakers box keeps the store's.
    QTest::addRow("all checked, file without speakers")
        << QStringList()
        << QStringList{QStringLiteral("appearance"), QStringLiteral("appearance-selection"), QStringLiteral("shortform"),
                       QStringLiteral("shortform-selection"), QStringLiteral("autocorrect")};
    QTest::addRow("appearance only")
        << QStringList{QStringLiteral("checkBoxImportShortforms"), QStringLiteral("checkBoxImportAutocorrect"),
                       QStringLiteral("checkBoxImportSpeakers")}
        << QStringList{QStringLiteral("appearance"), QStringLiteral("appearance-selection")};
    // With nothing chosen the wizard still accepts, and the store stays as it was.
    QTest::addRow("nothing checked")
        << QStringList{QStringLiteral("checkBoxImportAppearance"), QStringLiteral("checkBoxImportShortforms"),
                       QStringLiteral("checkBoxImportAutocorrect"), QStringLiteral("checkBoxImportSpeakers")}
        << QStringList();
}

void TestImportExportPresetsDialog::importChosenSections()
{
    QFETCH(QStringList, unchecked);
    QFETCH(QStringList, fromFile);
    const QVariantMap before = m_main->GetRootMap();
    QVERIFY(writeBytes(path(QStringLiteral("exported.json")), kExportedFile));
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImport");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetIntroExportImport")->currentIndex(), 2);
    child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(path(QStringLiteral("exported.json")));
    click(wizard.get(), "pushButtonReadFile");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportScribant")->currentIndex(), 1);
    // Every box starts checked, so one click each unchecks it.
    for (const QString& name : unchecked)
        QTest::mouseClick(child<QCheckBox>(wizard.get(), qPrintable(name)), Qt::LeftButton);
    click(wizard.get(), "pushButtonImportSelected");

    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    const QVariantMap file = json(kExportedFile);
    const QVariantMap& after = m_main->GetRootMap();
    // The import adds no root key and removes none.
    QCOMPARE(after.keys(), before.keys());
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // For example, with only appearance chosen, "shortform" must still equal the store's
        // "<default>" list and not the file's "Court".
        const QVariant expected = fromFile.contains(it.key()) ? file.value(it.key()) : before.value(it.key());
        // The failure message names the key that differs.
        QVERIFY2(it.value() == expected, qPrintable(it.key()));
    }
    QVERIFY(m_prompt.messages.isEmpty());
}

void TestImportExportPresetsDialog::failedLoadCanBeCorrected_data()
{
    // An empty content means no file is written, so the path does not exist.
    QTest::addColumn<QByteArray>("content"); // empty: no file at the path
    QTest::addColumn<bool>("emptyField");
    QTest::addRow("empty field") << QByteArray() << true;
    QTest::addRow("missing file") << QByteArray() << false;
    QTest::addRow("invalid JSON") << QByteArray("{\"appearance\"") << false;
    // "{}" is valid JSON but holds no settings, and is refused like the other rows.
    QTest::addRow("no settings") << QByteArray("{}") << false;
}

void TestImportExportPresetsDialog::failedLoadCanBeCorrected()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, emptyField);
    const QString file = path(QStringLiteral("exported.json"));
    if (!content.isEmpty())
        QVERIFY(writeBytes(file, content));
    auto wizard = makeWizard();
    // Needed for the focus check after the message box.
    QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
    click(wizard.get(), "pushButtonImport");
    auto* field = child<QLineEdit>(wizard.get(), "lineEditFilenameImport");
    field->setText(emptyField ? QString() : file);
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), "pushButtonReadFile");

    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Information);
    QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Problem loading file"));
    QCOMPARE(m_prompt.messages.last().text,
             QStringLiteral("Unable to read the specified file! Please check if the file exists and it is a "
                            "genuine exported file."));
    // The wizard stays on the page with the file field rather than moving to the selection page.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportScribant")->currentIndex(), 0);
    QCOMPARE(wizard->focusWidget(), field);

    // The same wizard reads a valid file afterwards, so one failure does not block a retry.
    QVERIFY(writeBytes(file, kExportedFile));
    field->setText(file);
    click(wizard.get(), "pushButtonReadFile");
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportScribant")->currentIndex(), 1);
}

void TestImportExportPresetsDialog::cancelLeavesMainStore()
{
    const QVariantMap before = m_main->GetRootMap();
    QVERIFY(writeBytes(path(QStringLiteral("exported.json")), kExportedFile));
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImport");
    child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(path(QStringLiteral("exported.json")));
    click(wizard.get(), "pushButtonReadFile");
    // Escape after reading rejects the dialog; reading a file alone changes nothing in the store.
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    QCOMPARE(wizard->result(), int(QDialog::Rejected));
    QCOMPARE(m_main->GetRootMap(), before);
}

// Before "Import selected items" the page says what an import does: each
// chosen section replaces this computer's as a whole.
void TestImportExportPresetsDialog::selectPageSaysSectionsAreReplacedWhole()
{
    QVERIFY(writeBytes(path(QStringLiteral("exported.json")), kExportedFile));
    auto wizard = makeWizard();
    // Exposed so that visibility and geometry below come from a real layout.
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    click(wizard.get(), "pushButtonImport");
    child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(path(QStringLiteral("exported.json")));
    click(wizard.get(), "pushButtonReadFile");
    auto* notice = child<QLabel>(wizard.get(), "labelImportSelectReplaces");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Each chosen section replaces the same section of this computer as a "
                                            "whole: its lists, or its appearance configurations, that the file does "
                                            "not hold are gone afterwards. Sections not chosen stay as they are."));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    QVERIFY(notice->wordWrap());
    // The whole text fits the page it stands on, above the button.
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    auto* button = child<QPushButton>(wizard.get(), "pushButtonImportSelected");
    // The label's bottom edge, mapped into the wizard, lies at or above the button's top edge, so
    // they do not overlap.
    QVERIFY(notice->mapTo(wizard.get(), QPoint(0, notice->height())).y() <= button->mapTo(wizard.get(), QPoint()).y());

    // And so it is: the main store's shortform list "<default>" is gone, the file has only "Court".
    click(wizard.get(), "pushButtonImportSelected");
    // The file held only "Court", so replacing the section whole removed "<default>".
    const QVariantMap shortforms = m_main->GetRootMap().value(QStringLiteral("shortform")).toMap();
    QCOMPARE(shortforms.keys(), QStringList{QStringLiteral("Court")});
}

// Sections that would take the settings beyond what a save writes are
// refused before anything changes; fewer sections may still be taken.
void TestImportExportPresetsDialog::importBeyondTheFileLimitsIsRefused()
{
    // A shortform list "Court" with 50 entries, "k0": "v0" up to "k49": "v49", plus an appearance
    // section.
    QByteArray exported = R"({"shortform": {"Court": {"shortforms": {)";
    for (int i = 0; i < 50; ++i)
        exported += (i ? ", " : "") + QByteArray("\"k%1\": \"v%1\"").replace("%1", QByteArray::number(i));
    exported += R"(}}}, "appearance": {"imported": {"fontsize": 44}}})";
    QVERIFY(writeBytes(path(QStringLiteral("exported.json")), exported));
    // 20 values more than the main store holds now: the 50 entries do not fit.
    SettingsLimits::LimitToMoreValues(*m_main, 20);
    // Taken after setting the limits, so the check below proves the refused import changed
    // nothing.
    const QVariantMap before = m_main->GetRootMap();
    auto wizard = makeWizard();
    click(wizard.get(), "pushButtonImport");
    child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(path(QStringLiteral("exported.json")));
    click(wizard.get(), "pushButtonReadFile");
    // One Ok, for the critical message.
    m_prompt.answers = {QMessageBox::Ok};
    click(wizard.get(), "pushButtonImportSelected");

    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_prompt.messages.first().title, QStringLiteral("Import failed"));
    // The expected text is built from the store's own limits, so it follows whatever
    // LimitToMoreValues set.
    QCOMPARE(m_prompt.messages.first().text, SettingsLimits::BeyondTheLimits(*m_main));
    QVERIFY(wizard->isVisible());
    // The wizard stays open on the selection page, so the user can choose fewer sections.
    QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportScribant")->currentIndex(), 1);
    QCOMPARE(m_main->GetRootMap(), before);

    // The appearance alone fits.
    QTest::mouseClick(child<QCheckBox>(wizard.get(), "checkBoxImportShortforms"), Qt::LeftButton);
    // Without the shortform list the import fits the limits and is accepted.
    click(wizard.get(), "pushButtonImportSelected");
    QCOMPARE(wizard->result(), int(QDialog::Accepted));
    QCOMPARE(m_main->GetRootMap().value(QStringLiteral("appearance")).toMap().keys(),
             QStringList{QStringLiteral("imported")});
    QCOMPARE(m_main->GetRootMap().value(QStringLiteral("shortform")), before.value(QStringLiteral("shortform")));
    // The store after the import still fits its limits, so a save writes it.
    QVERIFY(m_main->SaveToFile());
}

QTEST_MAIN(TestImportExportPresetsDialog)
#include "tst_importexportpresetsdialog.moc"
