#include "importexport/listmerge.h"

#include "presets/presets.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ListMerge::Destination;
using ScribantTest::ListFromText;
using ScribantTest::ListToText;

Q_DECLARE_METATYPE(ListMerge::Destination)

namespace {

// "<default>" holds a U+2029 of its own; "Other" is the selected list.
const QByteArray kSettings = R"({
  "general": {"<default>": {}},
  "autocorrect": {"<default>": {"list": {"a": "x", "b": "y", "p": "one\u2029two"}, "note": "kept"},
                  "Other": {"list": {"o": "other"}}},
  "autocorrect-selection": {"name": "Other"},
  "shortform": {"<default>": {"shortforms": {"s": "short"}}}
})";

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

private:
    CPresetAutocorrect& section(bool shortform)
    {
        return shortform ? static_cast<CPresetAutocorrect&>(m_presets->m_shortform) : m_presets->m_autocorrect;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CPresets> m_presets;
};

void tst_ListMerge::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("autocorrect.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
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

    const QString imported = QStringLiteral("a -> z\nc -> w");
    const QStringList both{QStringLiteral("<default>"), QStringLiteral("Other")};
    QTest::addRow("append keeps the other entries, the imported long form wins")
        << false << Destination::Append << QStringLiteral("<default>") << imported
        << QStringLiteral("a -> z\nb -> y\nc -> w\np -> onetwo") << both;
    QTest::addRow("overwrite leaves exactly the imported entries")
        << false << Destination::Overwrite << QStringLiteral("<default>") << imported << imported << both;
    QTest::addRow("a new name creates the list")
        << false << Destination::NewList << QStringLiteral("Court") << imported << imported
        << QStringList{QStringLiteral("<default>"), QStringLiteral("Court"), QStringLiteral("Other")};
    QTest::addRow("a name with blanks is taken as typed")
        << false << Destination::NewList << QStringLiteral(" Court ") << imported << imported
        << QStringList{QStringLiteral(" Court "), QStringLiteral("<default>"), QStringLiteral("Other")};
    QTest::addRow("U+2029 leaves the imported and the existing long forms")
        << false << Destination::Append << QStringLiteral("<default>")
        << QStringLiteral("n -> new\u2029line\nq -> \u2029") << QStringLiteral("a -> x\nb -> y\nn -> newline\np -> onetwo\nq -> ")
        << both;
    QTest::addRow("an empty import into a new list gives an empty list")
        << false << Destination::NewList << QStringLiteral("Empty") << QString() << QString()
        << QStringList{QStringLiteral("<default>"), QStringLiteral("Empty"), QStringLiteral("Other")};
    QTest::addRow("the shortform section keeps its own list key")
        << true << Destination::Append << QStringLiteral("<default>") << imported
        << QStringLiteral("a -> z\nc -> w\ns -> short") << QStringList{QStringLiteral("<default>")};
}

void tst_ListMerge::merge()
{
    QFETCH(bool, shortform);
    QFETCH(Destination, destination);
    QFETCH(QString, name);
    QFETCH(QString, imported);
    QFETCH(QString, expected);
    QFETCH(QStringList, names);
    const QString listKey = shortform ? QStringLiteral("shortforms") : QStringLiteral("list");
    CPresetAutocorrect& target = section(shortform);
    const QVariantMap otherBefore = m_presets->m_autocorrect.GetPresetMap(QStringLiteral("Other"));

    QVERIFY(ListMerge::MergeIntoList(target, destination, name, ListFromText(imported)));

    QCOMPARE(ListToText(target.m_list), expected);
    QCOMPARE(ListToText(StoredList(target, name, listKey)), expected);
    QCOMPARE(target.GetPresetNames(), names);
    // The destination is the section's selection, in memory and in the root.
    QCOMPARE(target.m_selectedPresetName, name);
    QCOMPARE(target.GetSelectedPresetName(), name);
    // Other lists and other keys of the preset stay.
    if (!shortform)
        QCOMPARE(m_presets->m_autocorrect.GetPresetMap(QStringLiteral("Other")), otherBefore);
    if (name == QStringLiteral("<default>") && !shortform)
        QCOMPARE(target.GetPresetMap(name).value(QStringLiteral("note")), QVariant(QStringLiteral("kept")));
}

void tst_ListMerge::refusalChangesNothing_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("name");
    QTest::addRow("append to a list that does not exist") << Destination::Append << QStringLiteral("Missing");
    QTest::addRow("overwrite a list that does not exist") << Destination::Overwrite << QStringLiteral("Missing");
    QTest::addRow("new list without a name") << Destination::NewList << QString();
    QTest::addRow("new list with the name of an existing list, which keeps its entries")
        << Destination::NewList << QStringLiteral("<default>");
    QTest::addRow("new list with the name of a list that is not selected") << Destination::NewList
                                                                            << QStringLiteral("Other");
    QTest::addRow("append without a name") << Destination::Append << QString();
}

void tst_ListMerge::refusalChangesNothing()
{
    QFETCH(Destination, destination);
    QFETCH(QString, name);
    const QVariantMap before = m_presets->GetRootMap();
    QVERIFY(!ListMerge::MergeIntoList(m_presets->m_autocorrect, destination, name,
                                      ListFromText(QStringLiteral("a -> z"))));
    QCOMPARE(m_presets->GetRootMap(), before);
    QVERIFY(m_presets->m_autocorrect.m_selectedPresetName.isEmpty());
    QVERIFY(m_presets->m_autocorrect.m_list.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ListMerge)
#include "tst_listmerge.moc"
