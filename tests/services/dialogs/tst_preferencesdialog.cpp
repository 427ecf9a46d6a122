/*
 * Tests the preferences dialog against a presets object loaded from a JSON file in a temporary
 * home folder. Before each test, init writes kSettings to autocorrect.json, loads it into CPresets
 * and runs InitAll, so every test starts with "Court" selected. Each test then builds a dialog
 * over that object. The tests cover the designed form, the values the dialog opens with, what
 * clicking the publish box writes into memory and into the selected preset, and that the
 * placeholder service browser and install button change nothing. Several tests end by comparing
 * the file on disk with kSettings to show that nothing was saved.
 */
#include "services/dialogs/preferencesdialog.h"

#include "presets/presets.h"
#include "tests/common/testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Two general presets, "Court" selected, with a key of another program in it.
const QByteArray kSettings(R"({"general":{"<default>":{"quorvanedocname":"first"},)"
                           R"("Court":{"quorvanedocname":"Hearing","other-key":7}},)"
                           R"("general-selection":{"name":"Court"}})");

// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails the
// comparison with kSettings.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches all descendants by object name and returns null when no child of type T has that name.
template<typename T>
T* Child(const QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class tst_PreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test gets a new temporary folder and a freshly
    // loaded CPresets.
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        ScribantTest::sandboxHome(*m_home);
        m_path = m_home->filePath(QStringLiteral("autocorrect.json"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Comparing the byte count catches a short write, which would otherwise leave LoadFromFile
        // reading truncated JSON.
        QCOMPARE(file.write(kSettings), kSettings.size());
        file.close();
        m_presets = std::make_unique<CPresets>();
        QVERIFY(m_presets->LoadFromFile(m_path));
        m_presets->InitAll();
        // The selection comes from the "general-selection" entry of kSettings, not from the first
        // preset or "<default>".
        QCOMPARE(m_presets->m_general.m_selectedPresetName, QStringLiteral("Court"));
    }

    // Presets are released before the folder their file lives in is deleted, the reverse of the
    // order in init.
    void cleanup()
    {
        m_presets.reset();
        m_home.reset();
    }

    // Pins the form's layout: object names, texts with their & mnemonics, label buddies, word wrap
    // and frame shapes.
    void formAsDesigned()
    {
        CPreferencesDialog dialog(m_presets.get());
        QCOMPARE(dialog.objectName(), QStringLiteral("CPreferencesDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(dialog.size(), QSize(510, 384));
        auto* tabs = Child<QTabWidget>(dialog, "tabWidget");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tabQuorvane"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("&Quorvane connection"));

        auto* required = Child<QLabel>(dialog, "labelBonjourServiceRequired");
        QVERIFY(required && required->wordWrap());
        QCOMPARE(required->text(), QStringLiteral("-- Bonjour is required text --"));
        QCOMPARE(Child<QPushButton>(dialog, "pushButtonInstallBonjour")->text(),
                 QStringLiteral("&Install Bonjour Service"));
        auto* group = Child<QGroupBox>(dialog, "groupBoxQuorvane");
        QVERIFY(group && !group->isCheckable());
        QCOMPARE(group->title(), QStringLiteral("Quorvane connection"));
        auto* nameLabel = Child<QLabel>(dialog, "label");
        QCOMPARE(nameLabel->text(), QStringLiteral("Document &name:"));
        // The buddy makes the label's &n mnemonic move focus to the name field.
        QCOMPARE(nameLabel->buddy(), Child<QLineEdit>(dialog, "lineEditQuorvaneDocumentName"));
        QCOMPARE(Child<QCheckBox>(dialog, "checkBoxQuorvanePublishDocument")->text(),
                 QStringLiteral("&Publish document"));
        QCOMPARE(Child<QFrame>(dialog, "line")->frameShape(), QFrame::HLine);
        auto* details = Child<QLabel>(dialog, "labelQuorvaneConnectionDetails");
        QVERIFY(details->wordWrap());
        QCOMPARE(details->frameShape(), QFrame::StyledPanel);
        QCOMPARE(details->text(), QStringLiteral("-- ConnectionDetails --"));
        QCOMPARE(Child<QLabel>(dialog, "label_2")->text(), QStringLiteral("Bonjour browser:"));
        QCOMPARE(Child<QLabel>(dialog, "label_3")->text(), QStringLiteral("TextLabel"));
    }

    // The dialog is built once with publishing on and once with it off.
    void opensWithTheStoredValues_data()
    {
        QTest::addColumn<bool>("publish");
        QTest::addRow("publishing on") << true;
        QTest::addRow("publishing off") << false;
    }

    // The flag is set in memory before construction, so the box state shows the dialog reads
    // m_publish when it is built. The name "Hearing" comes from the selected "Court" preset, not
    // from "<default>".
    void opensWithTheStoredValues()
    {
        QFETCH(bool, publish);
        m_presets->m_general.m_publish = publish;
        CPreferencesDialog dialog(m_presets.get());
        QCOMPARE(Child<QCheckBox>(dialog, "checkBoxQuorvanePublishDocument")->isChecked(), publish);
        auto* name = Child<QLineEdit>(dialog, "lineEditQuorvaneDocumentName");
        QCOMPARE(name->text(), QStringLiteral("Hearing"));
        // Only a click switches the field.
        QVERIFY(name->isEnabled());
    }

    // The first click turns publishing on and disables the name field. It also stores the typed
    // name in m_quorvaneDocName and in the Court preset only. The second click turns the flag off
    // and enables the field again.
    void aClickStoresTheFlagInMemoryAndTheNameInThePreset()
    {
        CPreferencesDialog dialog(m_presets.get());
        // The dialog must be shown and exposed before key and mouse events reach its widgets.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = Child<QCheckBox>(dialog, "checkBoxQuorvanePublishDocument");
        auto* name = Child<QLineEdit>(dialog, "lineEditQuorvaneDocumentName");
        name->setFocus();
        // Selecting all first makes the typed "Session 4" replace "Hearing" instead of being
        // appended to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Session 4"));

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(!name->isEnabled());
        QVERIFY(m_presets->m_general.m_publish);
        QCOMPARE(m_presets->m_general.m_quorvaneDocName, QStringLiteral("Session 4"));
        const QVariantMap court = m_presets->m_general.GetPresetMap(QStringLiteral("Court"));
        QCOMPARE(court.value(QStringLiteral("quorvanedocname")).toString(), QStringLiteral("Session 4"));
        // other-key still being 7 shows the preset map was updated in place, not rebuilt from the
        // dialog's fields.
        QCOMPARE(court.value(QStringLiteral("other-key")).toInt(), 7);
        // The publish flag lives only in memory and is never written into the preset.
        QVERIFY(!court.contains(QStringLiteral("publish")));
        QCOMPARE(m_presets->m_general.GetPresetMap(QStringLiteral("<default>"))
                     .value(QStringLiteral("quorvanedocname")).toString(),
                 QStringLiteral("first"));

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(name->isEnabled());
        QVERIFY(!m_presets->m_general.m_publish);

        // The unchanged file shows that neither click saved anything to disk.
        QCOMPARE(ReadFile(m_path), kSettings);
    }

    void theServiceBrowserShowsItsPlaceholderAndDoesNothing()
    {
        CPreferencesDialog dialog(m_presets.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = Child<QListWidget>(dialog, "listWidgetBonjourBrowser");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("<Bonjour browser not initialized>"));

        // The whole root map is taken as a snapshot, so any change made by either click shows up
        // in the comparison.
        const QVariantMap before = m_presets->GetRootMap();
        QTest::mouseClick(Child<QPushButton>(dialog, "pushButtonInstallBonjour"), Qt::LeftButton);
        // Item views take mouse events on their viewport, so the click lands at the centre of the
        // placeholder item's rectangle there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(list->item(0)->isSelected());
        QCOMPARE(list->count(), 1);
        QCOMPARE(m_presets->GetRootMap(), before);
        QVERIFY(!m_presets->m_general.m_publish);
        QVERIFY(dialog.isVisible());
        QCOMPARE(ReadFile(m_path), kSettings);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<CPresets> m_presets;
    QString m_path;
};

QTEST_MAIN(tst_PreferencesDialog)
#include "tst_preferencesdialog.moc"
