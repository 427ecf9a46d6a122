// A list pane always has a list to store what is typed into it: when its
// section has no "<default>" (as after importing a file whose section holds
// only other lists), removing every list leaves an empty "<default>", and a
// section without any list gets one when the pane is bound to it.
#include "editor/autocorrectedit.h"
#include "listpanes/autocorrectwidget.h"
#include "presets/presets.h"
#include "tests/common/listtext.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/listpanes/shortformtablehelpers.h"
#include "widgets/lineeditext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using ScribantTest::child;

namespace {

// Reads the combo's entries in index order, so a comparison also checks their order.
QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Maps the pane kind to the matching section of the presets; every kind other than the two tested
// here falls through to the shortform section.
CPresetAutocorrect& sectionOf(CPresets& presets, int kind)
{
    if (kind == CAutoCorrectWidget::kAutoCorrections)
        return presets.m_autocorrect;
    if (kind == CAutoCorrectWidget::kSpeakers)
        return presets.m_speakers;
    return presets.m_shortform;
}

} // namespace

// Each test writes a presets file into the sandboxed home, loads it and drives a pane bound to one
// of its sections. It saves from inside a scope that destroys the pane, then reloads the file to
// check what reached disk.
class TestAutoCorrectWidgetLastPreset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_home.isValid());
        // The home directory is replaced by the temporary one before any test runs, so reading and
        // writing presets never touches the real user's files.
        ScribantTest::sandboxHome(m_home);
    }
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Each row holds two lists, "home" and "work", with "work" selected, and no "<default>" list.
    // One row uses the row-based shortform page and one the column-based auto-correction page.
    void removeEveryListThenAdd_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addRow("shortforms, row page") << int(CAutoCorrectWidget::kShortforms)
            << QByteArray(R"({"shortform": {"home": {"shortforms": {"h": "home"}}, "work": {"shortforms": {"w": "work"}}},
                              "shortform-selection": {"name": "work"}})");
        QTest::addRow("auto-corrections, column page") << int(CAutoCorrectWidget::kAutoCorrections)
            << QByteArray(R"({"autocorrect": {"home": {"list": {"h": "home"}}, "work": {"list": {"w": "work"}}},
                              "autocorrect-selection": {"name": "work"}})");
    }

    void removeEveryListThenAdd()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        const QString path = m_home.filePath(QStringLiteral("autocorrect.json"));
        QVERIFY(ScribantTest::writeBytes(path, file));
        // The prompt is declared outside the inner block, so it outlives the pane that points to
        // it.
        ScribantTest::CScriptedPrompt prompt;
        {
            CPresets presets;
            QVERIFY(presets.LoadFromFile(path));
            presets.InitAll();
            CAutoCorrectEdit editor;
            CAutoCorrectWidget pane;
            pane.SetPrompt(&prompt);
            // The pane is bound to the section chosen by kind, so the same steps cover both page
            // layouts.
            pane.Init(&editor, &sectionOf(presets, kind), kind);
            pane.resize(400, 400);
            pane.show();
            pane.activateWindow();
            // Key clicks below need an active window; otherwise the typed text could go nowhere.
            QVERIFY(QTest::qWaitForWindowActive(&pane));
            auto* combo = child<QComboBox>(&pane, "comboBoxPreset");
            QCOMPARE(comboItems(combo), QStringList({"home", "work"}));
            QCOMPARE(combo->currentText(), QStringLiteral("work"));

            // "work", then "home": the last one leaves an empty "<default>" behind.
            prompt.answers = {QMessageBox::Yes};
            // Removing "work" selects the one list that is left, "home"; removing that one too
            // would leave nothing, so the pane creates "<default>" in its place.
            removeCurrentList(&pane);
            QCOMPARE(comboItems(combo), QStringList{QStringLiteral("home")});
            QCOMPARE(combo->currentText(), QStringLiteral("home"));
            prompt.answers = {QMessageBox::Yes};
            removeCurrentList(&pane);
            QVERIFY(prompt.AllAnswered());
            QCOMPARE(prompt.messages.last().text, QStringLiteral("Are you sure to remove the shortform list 'home'?"));
            QCOMPARE(comboItems(combo), QStringList{QStringLiteral("<default>")});
            QCOMPARE(combo->currentText(), QStringLiteral("<default>"));
            auto* table = child<QTableWidget>(&pane, "tableWidgetShortform");
            // Only the prompt row is left, so the new "<default>" list starts empty.
            QCOMPARE(ShortformTest::TableDump(table), QStringLiteral("New... -> "));

            // The auto-correction page names its two quick-insert fields differently, so column
            // picks the right pair.
            const bool column = kind == CAutoCorrectWidget::kAutoCorrections;
            auto* keyField = child<QLineEdit>(&pane, column ? "lineEditNewAutocorrectIn" : "lineEditNewShortformAbbr");
            auto* textField =
                child<CLineEditExt>(&pane, column ? "lineEditNewAutocorrectOut" : "lineEditNewShortformText");
            QTest::mouseClick(keyField, Qt::LeftButton);
            QTest::keyClicks(keyField, QStringLiteral("ts"));
            QTest::mouseClick(textField, Qt::LeftButton);
            // selectAll makes the typed text replace whatever the text field holds rather than add
            // to it.
            textField->selectAll();
            QTest::keyClicks(textField, QStringLiteral("test"));
            QTest::keyClick(textField, Qt::Key_Return);
            QCOMPARE(ShortformTest::TableDump(table), QStringLiteral("ts -> test\nNew... -> "));

            // StoreAll copies the widgets' state into the presets before SaveToFile writes them;
            // the block then ends, destroying the pane and editor before the file is read again.
            presets.StoreAll();
            QVERIFY(presets.SaveToFile());
        }
        // Reloading into a new object proves the empty "<default>" list and its single entry were
        // written to the file.
        CPresets reloaded;
        QVERIFY(reloaded.LoadFromFile(path));
        reloaded.InitAll();
        const CPresetAutocorrect& lists = sectionOf(reloaded, kind);
        QCOMPARE(lists.GetPresetNames(), QStringList{QStringLiteral("<default>")});
        QCOMPARE(lists.m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(ScribantTest::ListToText(lists.m_list), QStringLiteral("ts -> test"));
    }

    void emptySectionGetsADefaultList()
    {
        const QString path = m_home.filePath(QStringLiteral("autocorrect.json"));
        // The speakers section holds no lists at all and selects a name that does not exist; after
        // InitAll nothing is selected.
        QVERIFY(ScribantTest::writeBytes(path, R"({"meeting": {}, "meeting-selection": {"name": "Board"}})"));
        {
            CPresets presets;
            QVERIFY(presets.LoadFromFile(path));
            presets.InitAll();
            QVERIFY(presets.m_speakers.m_selectedPresetName.isEmpty());
            CAutoCorrectEdit editor;
            CAutoCorrectWidget pane;
            // No prompt is set here because binding the pane and adding an entry ask nothing.
            pane.Init(&editor, &presets.m_speakers, CAutoCorrectWidget::kSpeakers);
            pane.show();
            QVERIFY(QTest::qWaitForWindowExposed(&pane));
            auto* combo = child<QComboBox>(&pane, "comboBoxPreset");
            QCOMPARE(comboItems(combo), QStringList{QStringLiteral("<default>")});
            QCOMPARE(combo->currentText(), QStringLiteral("<default>"));

            auto* keyField = child<QLineEdit>(&pane, "lineEditNewShortformAbbr");
            auto* textField = child<CLineEditExt>(&pane, "lineEditNewShortformText");
            QTest::keyClicks(keyField, QStringLiteral("ch"));
            textField->selectAll();
            QTest::keyClicks(textField, QStringLiteral("Chair:"));
            QTest::keyClick(textField, Qt::Key_Return);
            // The new entry must be stored and saved under "<default>" for the reload below to
            // find it.
            presets.StoreAll();
            QVERIFY(presets.SaveToFile());
        }
        CPresets reloaded;
        QVERIFY(reloaded.LoadFromFile(path));
        reloaded.InitAll();
        QCOMPARE(reloaded.m_speakers.m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(ScribantTest::ListToText(reloaded.m_speakers.m_list), QStringLiteral("ch -> Chair:"));
    }

private:
    // The preset menu's "&Remove", as the menu delivers it.
    static void removeCurrentList(CAutoCorrectWidget* pane)
    {
        // The Remove action is found by its text in the tool button's menu and triggered directly,
        // as a choice from the open menu would trigger it.
        const QMenu* menu = child<QToolButton>(pane, "toolButtonPresetMenu")->menu();
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("&Remove")) {
                action->trigger();
                return;
            }
        }
        QFAIL("no Remove entry in the preset menu");
    }

    QTemporaryDir m_home;
};

QTEST_MAIN(TestAutoCorrectWidgetLastPreset)
#include "tst_autocorrectwidget_lastpreset.moc"
