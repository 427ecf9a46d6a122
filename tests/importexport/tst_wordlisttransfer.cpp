/*
 * Tests WordListTransfer's helpers: finding a store's list section by ListKind, selecting a
 * section's first list, adding one entry to a named list and starting a new empty list. init
 * writes kSettings into a temporary folder, passes that folder to ScribantTest::sandboxHome, then
 * loads and initialises the store. Each test function therefore starts with two auto-correction
 * lists, one shortform list and an empty speaker section. storedList reads lists through a copy of
 * the store, so checking a list does not change m_store's selection. selection reads the selected
 * name straight from the root map.
 */
#include "importexport/wordlisttransfer.h"

#include "presets/presets.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"
#include "tests/importexport/readerfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using WordListTransfer::ListKind;

// Lets ListKind serve as a QTest data column.
Q_DECLARE_METATYPE(ListKind)

namespace {

// Two auto-correction lists, one shortform list and no speaker list.
const QByteArray kSettings = R"({
  "shortform": {"Court": {"shortforms": {"ct": "court"}}}, "shortform-selection": {"name": "Court"},
  "autocorrect": {"b-list": {"list": {"a": "x", "b": "y"}, "note": "kept"}, "a-list": {"list": {"q": "r"}}},
  "autocorrect-selection": {"name": "b-list"},
  "meeting": {}
})";

} // namespace

class tst_WordListTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sectionOfKind_data();
    void sectionOfKind();
    void selectFirstList();
    void addEntry_data();
    void addEntry();
    void startEmptyList_data();
    void startEmptyList();
    void startEmptyListStoresTheCurrentListFirst();
    void newListInAnEmptySection();

private:
    // The list as the store's root holds it, read through a copy of the store.
    QString storedList(ListKind kind, const QString& name) const;
    QString selection(ListKind kind) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CPresets> m_store;
};

void tst_WordListTransfer::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ScribantTest::sandboxHome(*m_dir);
    const QString path = m_dir->filePath(QStringLiteral("settings.json"));
    QVERIFY(ReaderFixture::WriteFile(path, kSettings));
    m_store = std::make_unique<CPresets>();
    QVERIFY(m_store->LoadFromFile(path));
    m_store->InitAll();
}

void tst_WordListTransfer::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

// The name is checked before SelectPreset, so an unknown list gives "<no list>". selected is a
// separate copy because SelectPreset takes a non-const reference.
QString tst_WordListTransfer::storedList(ListKind kind, const QString& name) const
{
    CPresets copy;
    copy.CopyFrom(*m_store);
    CPresetAutocorrect& section = WordListTransfer::ListSection(copy, kind);
    QString selected = name;
    if (!section.GetPresetNames().contains(name) || !section.SelectPreset(selected))
        return QStringLiteral("<no list>");
    return ScribantTest::ListToText(section.m_list);
}

// The key is the section key plus "-selection". At the start, "autocorrect-selection" holds
// "b-list".
QString tst_WordListTransfer::selection(ListKind kind) const
{
    const CPresetAutocorrect& section = WordListTransfer::ListSection(*m_store, kind);
    return m_store->GetRootMap().value(section.GetSectionKey() + QStringLiteral("-selection")).toMap()
        .value(QStringLiteral("name")).toString();
}

void tst_WordListTransfer::sectionOfKind_data()
{
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("sectionKey");
    QTest::addRow("shortform") << ListKind::Shortform << "shortform";
    QTest::addRow("auto-correction") << ListKind::Autocorrect << "autocorrect";
    // Speaker lists live in the section stored under "meeting".
    QTest::addRow("speaker") << ListKind::Speaker << "meeting";
}

void tst_WordListTransfer::sectionOfKind()
{
    QFETCH(ListKind, kind);
    QFETCH(QString, sectionKey);
    QCOMPARE(WordListTransfer::ListSection(*m_store, kind).GetSectionKey(), sectionKey);
}

void tst_WordListTransfer::selectFirstList()
{
    CPresetAutocorrect& autocorrect = WordListTransfer::ListSection(*m_store, ListKind::Autocorrect);
    // "a-list" is chosen although "b-list" was selected, because it sorts first. The choice also
    // reaches m_list and the root.
    QCOMPARE(WordListTransfer::SelectFirstList(autocorrect), QStringLiteral("a-list"));
    QCOMPARE(autocorrect.m_selectedPresetName, QStringLiteral("a-list"));
    QCOMPARE(ScribantTest::ListToText(autocorrect.m_list), QStringLiteral("q -> r"));
    QCOMPARE(selection(ListKind::Autocorrect), QStringLiteral("a-list"));

    const QVariantMap before = m_store->GetRootMap();
    CPresetAutocorrect& speakers = WordListTransfer::ListSection(*m_store, ListKind::Speaker);
    // An empty section gives an empty name, selects nothing and leaves the root unchanged.
    QCOMPARE(WordListTransfer::SelectFirstList(speakers), QString());
    QVERIFY(speakers.m_selectedPresetName.isEmpty());
    QCOMPARE(m_store->GetRootMap(), before);
}

void tst_WordListTransfer::addEntry_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("longForm");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("bList");
    QTest::addColumn<QString>("aList");
    QTest::addColumn<QString>("selected");
    // The last three columns are the stored texts of "b-list" and "a-list" and the root's
    // selection after the call.
    QTest::addRow("new abbreviation") << "b-list" << "c" << "z" << true << "a -> x\nb -> y\nc -> z" << "q -> r"
                                      << "b-list";
    QTest::addRow("existing abbreviation gets the new long form")
        << "b-list" << "a" << "new" << true << "a -> new\nb -> y" << "q -> r" << "b-list";
    // Adding to a list that is not selected moves the selection to it.
    QTest::addRow("list that was not selected becomes the selection")
        << "a-list" << "s" << "t" << true << "a -> x\nb -> y" << "q -> r\ns -> t" << "a-list";
    QTest::addRow("empty long form refused") << "b-list" << "a" << "" << false << "a -> x\nb -> y" << "q -> r"
                                             << "b-list";
    QTest::addRow("unknown list refused") << "c-list" << "c" << "z" << false << "a -> x\nb -> y" << "q -> r"
                                          << "b-list";
    QTest::addRow("no list name refused") << "" << "c" << "z" << false << "a -> x\nb -> y" << "q -> r" << "b-list";
    // "B-list" does not match "b-list", so the entry is refused.
    QTest::addRow("list names are case-sensitive") << "B-list" << "c" << "z" << false << "a -> x\nb -> y" << "q -> r"
                                                   << "b-list";
}

void tst_WordListTransfer::addEntry()
{
    QFETCH(QString, listName);
    QFETCH(QString, abbreviation);
    QFETCH(QString, longForm);
    QFETCH(bool, added);
    QFETCH(QString, bList);
    QFETCH(QString, aList);
    QFETCH(QString, selected);
    const QVariantMap before = m_store->GetRootMap();
    CPresetAutocorrect& section = WordListTransfer::ListSection(*m_store, ListKind::Autocorrect);
    QCOMPARE(WordListTransfer::AddEntry(section, listName, abbreviation, longForm), added);
    QCOMPARE(storedList(ListKind::Autocorrect, QStringLiteral("b-list")), bList);
    QCOMPARE(storedList(ListKind::Autocorrect, QStringLiteral("a-list")), aList);
    QCOMPARE(selection(ListKind::Autocorrect), selected);
    // A refused entry must leave the whole root unchanged, not just the two lists.
    if (!added)
        QCOMPARE(m_store->GetRootMap(), before);
    // Keys of a preset that the store does not use stay.
    QCOMPARE(section.GetPresetMap(QStringLiteral("b-list")).value(QStringLiteral("note")).toString(),
             QStringLiteral("kept"));
}

void tst_WordListTransfer::startEmptyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("names");
    // The new list sorts first, because upper-case "M" precedes lower-case "a".
    QTest::addRow("new name") << "Meeting" << true
                              << QStringList{QStringLiteral("Meeting"), QStringLiteral("a-list"), QStringLiteral("b-list")};
    QTest::addRow("existing name refused: that list keeps its entries")
        << "b-list" << false << QStringList{QStringLiteral("a-list"), QStringLiteral("b-list")};
    QTest::addRow("the current list's name refused")
        << "a-list" << false << QStringList{QStringLiteral("a-list"), QStringLiteral("b-list")};
    // " c " is accepted with its blanks and sorts first because a space precedes letters.
    QTest::addRow("name kept untrimmed") << " c " << true
                                         << QStringList{QStringLiteral(" c "), QStringLiteral("a-list"), QStringLiteral("b-list")};
    QTest::addRow("empty name refused") << "" << false << QStringList{QStringLiteral("a-list"), QStringLiteral("b-list")};
    // A name of blanks and a tab alone is refused, although blanks around other characters are
    // kept.
    QTest::addRow("blank name refused") << " \t " << false
                                        << QStringList{QStringLiteral("a-list"), QStringLiteral("b-list")};
}

void tst_WordListTransfer::startEmptyList()
{
    QFETCH(QString, name);
    QFETCH(bool, started);
    QFETCH(QStringList, names);
    CPresetAutocorrect& section = WordListTransfer::ListSection(*m_store, ListKind::Autocorrect);
    // Selecting "a-list" first gives a known current list, which the refusal cases check is still
    // in use.
    QString current = QStringLiteral("a-list");
    QVERIFY(section.SelectPreset(current));
    const QVariantMap before = m_store->GetRootMap();

    QCOMPARE(WordListTransfer::StartEmptyList(section, name), started);
    QCOMPARE(section.GetPresetNames(), names);
    if (!started) {
        QCOMPARE(m_store->GetRootMap(), before);
        QCOMPARE(section.m_selectedPresetName, QStringLiteral("a-list"));
        QCOMPARE(ScribantTest::ListToText(section.m_list), QStringLiteral("q -> r"));
        QCOMPARE(storedList(ListKind::Autocorrect, QStringLiteral("b-list")), QStringLiteral("a -> x\nb -> y"));
        return;
    }
    // On success the new name is selected in memory and in the root, and it starts with no
    // entries.
    QCOMPARE(section.m_selectedPresetName, name);
    QCOMPARE(selection(ListKind::Autocorrect), name);
    QVERIFY(section.m_list.isEmpty());
    QCOMPARE(storedList(ListKind::Autocorrect, name), QString());
    QCOMPARE(storedList(ListKind::Autocorrect, QStringLiteral("a-list")), QStringLiteral("q -> r"));
    // Only this store's list was emptied; other sections are untouched.
    QCOMPARE(storedList(ListKind::Shortform, QStringLiteral("Court")), QStringLiteral("ct -> court"));
}

void tst_WordListTransfer::startEmptyListStoresTheCurrentListFirst()
{
    CPresetAutocorrect& section = WordListTransfer::ListSection(*m_store, ListKind::Autocorrect);
    QString current = QStringLiteral("a-list");
    QVERIFY(section.SelectPreset(current));
    // The entry is put into m_list only, so it can reach "a-list" only if StartEmptyList stores
    // the current list before switching.
    section.m_list.insert(QStringLiteral("unsaved"), QStringLiteral("kept"));
    QVERIFY(WordListTransfer::StartEmptyList(section, QStringLiteral("New")));
    QCOMPARE(storedList(ListKind::Autocorrect, QStringLiteral("a-list")), QStringLiteral("q -> r\nunsaved -> kept"));
}

void tst_WordListTransfer::newListInAnEmptySection()
{
    CPresetAutocorrect& speakers = WordListTransfer::ListSection(*m_store, ListKind::Speaker);
    QVERIFY(speakers.GetPresetNames().isEmpty());
    // The speaker section has no lists yet, so the new list must be created before AddEntry can
    // take it by name.
    QVERIFY(WordListTransfer::StartEmptyList(speakers, QStringLiteral("Board")));
    QVERIFY(WordListTransfer::AddEntry(speakers, QStringLiteral("Board"), QStringLiteral("ch"), QStringLiteral("Chair")));
    QCOMPARE(storedList(ListKind::Speaker, QStringLiteral("Board")), QStringLiteral("ch -> Chair"));
    QCOMPARE(selection(ListKind::Speaker), QStringLiteral("Board"));
}

QTEST_GUILESS_MAIN(tst_WordListTransfer)
#include "tst_wordlisttransfer.moc"
