/*
 * Tests ListMerge against a CPresets store loaded afresh from kSettings for each test function.
 * MergeIntoList must write imported entries into an auto-correction or shortform list, make that
 * list the section's selection and keep other lists and preset keys. Refused merges must leave the
 * root map exactly as it was. ReplacedEntries must report which abbreviations an append would give
 * another text, reading the stored list without selecting it. Lists are built and compared as text
 * through ListFromText and ListToText, and the expected texts are sorted by abbreviation.
 */
#include "importexport/listmerge.h"

#include "presets/presets.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ListMerge::Destination;
using ListMerge::EqualAbbreviations;
using ScribantTest::ListFromText;
using ScribantTest::ListToText;

// Registers both enums so they can serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ListMerge::Destination)
Q_DECLARE_METATYPE(ListMerge::EqualAbbreviations)

namespace {

// "<default>" holds a U+2029 of its own; "Other" is the selected list.
const QByteArray kSettings = R"({
  "general": {"<default>": {}},
  "autocorrect": {"<default>": {"list": {"a": "x", "b": "y", "p": "one\u2029two"}, "note": "kept"},
                  "Other": {"list": {"o": "other"}}},
  "autocorrect-selection": {"name": "Other"},
  "shortform": {"<default>": {"shortforms": {"s": "short"}}}
})";

// Reads a list from the preset map stored in the section rather than from m_list, so a merge is
// checked in what was written into the root as well as in memory.
CShortforms StoredList(const CPresetAutocorrect& section, const QString& name, const QString& listKey)
{
    CShortforms list;
    VariantMapToShortforms(&list, section.GetPresetMap(name).value(listKey).toMap(), false);
    return list;
}

} // namespace

class tst_ListMerge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void merge_data();
    void merge();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void replacedEntries_data();
    void replacedEntries();

private:
    // Gives the shortform section as a CPresetAutocorrect reference, so the same MergeIntoList and
    // lookup code runs on either section.
    CPresetAutocorrect& section(bool shortform)
    {
        return shortform ? static_cast<CPresetAutocorrect&>(m_presets->m_shortform) : m_presets->m_autocorrect;
    }

    // cleanup resets m_presets before m_dir, so the store is gone before its temporary folder is
    // removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CPresets> m_presets;
};

void tst_ListMerge::init()
{
    ScribantTest::failOnConnectionWarnings();
    // A new folder and settings file for each test function keeps a merge made in one row out of
    // the next row.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("autocorrect.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the written count with the size catches a short write before the store tries to
    // load the file.
    QCOMPARE(file.write(kSettings), kSettings.size());
    file.close();
    m_presets = std::make_unique<CPresets>();
    QVERIFY(m_presets->LoadFromFile(path));
}

void tst_ListMerge::cleanup()
{
    m_presets.reset();
    m_dir.reset();
}

void tst_ListMerge::merge_data()
{
    QTest::addColumn<bool>("shortform");
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<EqualAbbreviations>("equal");

    // The shared import clashes with the existing "a -> x" and adds the new abbreviation "c".
    const QString imported = QStringLiteral("a -> z\nc -> w");
    const QStringList both{QStringLiteral("<default>"), QStringLiteral("Other")};
    QTest::addRow("append keeps the other entries, the imported long form wins")
        << false << Destination::Append << QStringLiteral("<default>") << imported
        << QStringLiteral("a -> z\nb -> y\nc -> w\np -> onetwo") << both << EqualAbbreviations::TakeImported;
    QTest::addRow("overwrite leaves exactly the imported entries")
        << false << Destination::Overwrite << QStringLiteral("<default>") << imported << imported << both
        << EqualAbbreviations::TakeImported;
    QTest::addRow("a new name creates the list")
        << false << Destination::NewList << QStringLiteral("Court") << imported << imported
        << QStringList{QStringLiteral("<default>"), QStringLiteral("Court"), QStringLiteral("Other")}
        << EqualAbbreviations::TakeImported;
    // " Court " keeps its blanks and sorts before "<default>" because a space precedes "<".
    QTest::addRow("a name with blanks is taken as typed")
        << false << Destination::NewList << QStringLiteral(" Court ") << imported << imported
        << QStringList{QStringLiteral(" Court "), QStringLiteral("<default>"), QStringLiteral("Other")}
        << EqualAbbreviations::TakeImported;
    QTest::addRow("U+2029 leaves the imported and the existing long forms")
        << false << Destination::Append << QStringLiteral("<default>")
        << QStringLiteral("n -> new\u2029line\nq -> \u2029") << QStringLiteral("a -> x\nb -> y\nn -> newline\np -> onetwo\nq -> ")
        << both << EqualAbbreviations::TakeImported;
    QTest::addRow("an empty import into a new list gives an empty list")
        << false << Destination::NewList << QStringLiteral("Empty") << QString() << QString()
        << QStringList{QStringLiteral("<default>"), QStringLiteral("Empty"), QStringLiteral("Other")}
        << EqualAbbreviations::TakeImported;
    // The shortform section stores its entries under "shortforms" and has just "<default>", so the
    // result is the import plus the stored "s".
    QTest::addRow("the shortform section keeps its own list key")
        << true << Destination::Append << QStringLiteral("<default>") << imported
        << QStringLiteral("a -> z\nc -> w\ns -> short") << QStringList{QStringLiteral("<default>")}
        << EqualAbbreviations::TakeImported;
    // KeepList keeps "a -> x" and "p -> onetwo" despite the import, and only the new "c" is added.
    QTest::addRow("append keeping the list's long forms")
        << false << Destination::Append << QStringLiteral("<default>") << QStringLiteral("a -> z\nc -> w\np -> new")
        << QStringLiteral("a -> x\nb -> y\nc -> w\np -> onetwo") << both << EqualAbbreviations::KeepList;
    QTest::addRow("an overwrite keeps nothing of the list whatever equal says")
        << false << Destination::Overwrite << QStringLiteral("<default>") << imported << imported << both
        << EqualAbbreviations::KeepList;
}

void tst_ListMerge::merge()
{
    QFETCH(bool, shortform);
    QFETCH(Destination, destination);
    QFETCH(QString, name);
    QFETCH(QString, imported);
    QFETCH(QString, expected);
    QFETCH(QStringList, names);
    QFETCH(EqualAbbreviations, equal);
    // The key under which a preset holds its entries differs by section, matching kSettings.
    const QString listKey = shortform ? QStringLiteral("shortforms") : QStringLiteral("list");
    CPresetAutocorrect& target = section(shortform);
    // Snapshot of the unselected "Other" list, to show that a merge elsewhere leaves it as it was.
    const QVariantMap otherBefore = m_presets->m_autocorrect.GetPresetMap(QStringLiteral("Other"));

    QVERIFY(ListMerge::MergeIntoList(target, destination, name, ListFromText(imported), equal));

    QCOMPARE(ListToText(target.m_list), expected);
    QCOMPARE(ListToText(StoredList(target, name, listKey)), expected);
    QCOMPARE(target.GetPresetNames(), names);
    // The destination is the section's selection, in memory and in the root.
    QCOMPARE(target.m_selectedPresetName, name);
    QCOMPARE(target.GetSelectedPresetName(), name);
    // Other lists and other keys of the preset stay.
    if (!shortform)
        QCOMPARE(m_presets->m_autocorrect.GetPresetMap(QStringLiteral("Other")), otherBefore);
    // Only the "<default>" auto-correction preset has a "note" key, so only there can the test
    // show that the merge keeps keys it does not use.
    if (name == QStringLiteral("<default>") && !shortform)
        QCOMPARE(target.GetPresetMap(name).value(QStringLiteral("note")), QVariant(QStringLiteral("kept")));
}

void tst_ListMerge::refusalChangesNothing_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("name");
    // Append and Overwrite need an existing list, so a missing name is refused.
    QTest::addRow("append to a list that does not exist") << Destination::Append << QStringLiteral("Missing");
    QTest::addRow("overwrite a list that does not exist") << Destination::Overwrite << QStringLiteral("Missing");
    QTest::addRow("new list without a name") << Destination::NewList << QString();
    // NewList must not take an existing name, which would replace that list's entries.
    QTest::addRow("new list with the name of an existing list, which keeps its entries")
        << Destination::NewList << QStringLiteral("<default>");
    // This is refused even though "Other" is not the selected list.
    QTest::addRow("new list with the name of a list that is not selected") << Destination::NewList
                                                                            << QStringLiteral("Other");
    QTest::addRow("append without a name") << Destination::Append << QString();
}

void tst_ListMerge::refusalChangesNothing()
{
    QFETCH(Destination, destination);
    QFETCH(QString, name);
    // The whole root is compared after the refusal, not just the target list.
    const QVariantMap before = m_presets->GetRootMap();
    QVERIFY(!ListMerge::MergeIntoList(m_presets->m_autocorrect, destination, name,
                                      ListFromText(QStringLiteral("a -> z"))));
    QCOMPARE(m_presets->GetRootMap(), before);
    // After a refusal nothing is selected in memory and m_list stays empty, as it was after
    // loading.
    QVERIFY(m_presets->m_autocorrect.m_selectedPresetName.isEmpty());
    QVERIFY(m_presets->m_autocorrect.m_list.isEmpty());
}

void tst_ListMerge::replacedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QStringList>("replaced"); // "abbreviation: list text -> imported text"
    // "<default>" holds a: x, b: y, p: one¶two.
    QTest::addRow("only entries that would get another text")
        << QStringLiteral("<default>") << QStringLiteral("a -> z\nb -> y\nc -> w")
        << QStringList{QStringLiteral("a: x -> z")};
    QTest::addRow("a long form that ends as it is, without U+2029, is no change")
        << QStringLiteral("<default>") << QStringLiteral("p -> onetwo") << QStringList();
    QTest::addRow("U+2029 on the imported side is compared without it")
        << QStringLiteral("<default>") << QStringLiteral("b -> \u2029y\np -> one two")
        << QStringList{QStringLiteral("p: onetwo -> one two")};
    // The import gives "b" before "a", but the report is sorted by abbreviation.
    QTest::addRow("in abbreviation order") << QStringLiteral("<default>") << QStringLiteral("b -> 2\na -> 1")
                                           << QStringList{QStringLiteral("a: x -> 1"), QStringLiteral("b: y -> 2")};
    // "a" is not in "Other", so only "o" is reported.
    QTest::addRow("another list of the section") << QStringLiteral("Other") << QStringLiteral("a -> z\no -> new")
                                                 << QStringList{QStringLiteral("o: other -> new")};
    // An unknown list gives an empty report.
    QTest::addRow("no such list") << QStringLiteral("Missing") << QStringLiteral("a -> z") << QStringList();
}

// What an append would replace is told from the stored list, and telling it
// selects nothing.
void tst_ListMerge::replacedEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, imported);
    QFETCH(QStringList, replaced);
    // The root snapshot shows that ReplacedEntries writes nothing into the store.
    const QVariantMap before = m_presets->GetRootMap();
    QStringList found;
    for (const ListMerge::SReplacedEntry& entry :
         ListMerge::ReplacedEntries(m_presets->m_autocorrect, name, ListFromText(imported)))
        found << entry.abbreviation + QStringLiteral(": ") + entry.listText + QStringLiteral(" -> ")
                     + entry.importedText;
    QCOMPARE(found, replaced);
    QCOMPARE(m_presets->GetRootMap(), before);
    QVERIFY(m_presets->m_autocorrect.m_selectedPresetName.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ListMerge)
#include "tst_listmerge.moc"
