/*
 * Tests CPresetBase through CTestSection, a section with one string field. The root map holds the
 * presets under the section key "s", as a map from preset name to field map. The selected name is
 * kept under "s-selection" in a "name" entry. SelectPreset loads a preset into the fields and
 * StorePreset writes them back. Add, duplicate, remove, import, InitSection and the lookups edit
 * this layout while keeping keys they do not own. jsonOf compares whole roots, so any stray write
 * shows up.
 */
#include "presets/presetbase.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using PresetTestData::mapFromJson;
using PresetTestData::jsonOf;

// A section with one typed field stored under "v" (default "dflt"), bound to
// the key "s", so that the base operations can be watched on their own.
class CTestSection : public CPresetBase
{
public:
    // Bind comes before SetDefaults, so m_value is "dflt" even before any selection. A null root
    // is allowed and used for the unbound cases.
    explicit CTestSection(QVariantMap* root, const QString& key = QStringLiteral("s"))
    {
        Bind(root, key);
        SetDefaults();
    }
    void SetDefaults() override { m_value = QStringLiteral("dflt"); }
    // A preset without "v" reads as "dflt", so an empty preset is indistinguishable from the
    // defaults.
    void FromVariantMap(const QVariantMap& values) override
    {
        m_value = values.value(QStringLiteral("v"), QStringLiteral("dflt")).toString();
    }
    // Only "v" is written; keeping a preset's other keys is up to the base class.
    QVariantMap ToVariantMap() const override { return {{QStringLiteral("v"), m_value}}; }

    QString m_value;
};

} // namespace

class TestPresetBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void presetNamesInCodeUnitOrder_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QStringList>("names");
        // Code-unit order: '1' (0x31) < '<' (0x3C) < 'A' (0x41) < 'b' (0x62).
        QTest::addRow("digits, <default>, upper, lower")
            << QByteArray(R"({"s":{"b":{},"A":{},"1":{},"<default>":{}}})")
            << QStringList{"1", "<default>", "A", "b"};
        QTest::addRow("empty root") << QByteArray("{}") << QStringList();
        QTest::addRow("no such section") << QByteArray(R"({"t":{"a":{}}})") << QStringList();
        // A section that is not an object lists no names, the same as a missing section.
        QTest::addRow("section not an object") << QByteArray(R"({"s":[1]})") << QStringList();
    }

    void presetNamesInCodeUnitOrder()
    {
        QFETCH(QByteArray, root);
        QFETCH(QStringList, names);
        QVariantMap map = mapFromJson(root);
        QCOMPARE(CTestSection(&map).GetPresetNames(), names);
        // An unbound section lists no names either.
        QCOMPARE(CTestSection(nullptr).GetPresetNames(), QStringList());
    }

    void selectPreset_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("selected");
        // handedBack is the name variable after the call, since SelectPreset takes it by reference
        // and may rewrite it. selectionEntry is the name left in "s-selection".
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<QString>("selectedName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectionEntry");

        const QByteArray two = R"("s":{"a":{"v":"A"},"b":{"v":"B"},"<default>":{"v":"D"}})";
        QTest::addRow("empty name takes the selection entry")
            << "{" + two + R"(,"s-selection":{"name":"b"}})" << "" << true << "b" << "b" << "B" << "b";
        QTest::addRow("no selection entry means <default>")
            << "{" + two + "}" << "" << true << "<default>" << "<default>" << "D" << "<default>";
        // "gone" is not a preset, so the first name in code-unit order is taken: "<default>" sorts
        // before "a" and "b".
        QTest::addRow("selection of a removed preset falls back to the first")
            << "{" + two + R"(,"s-selection":{"name":"gone"}})" << "" << true << "<default>" << "<default>"
            << "D" << "<default>";
        // With no selection entry, the name "zzz" is unknown, so "x" is taken, handed back, and
        // written to the selection entry.
        QTest::addRow("unknown name falls back to the first and is handed back")
            << QByteArray(R"({"s":{"x":{"v":"X"},"y":{}}})") << "zzz" << true << "x" << "x" << "X" << "x";
        QTest::addRow("a named preset is taken")
            << "{" + two + R"(,"s-selection":{"name":"b"}})" << "a" << true << "a" << "a" << "A" << "a";
        // The numeric selection name is compared as the text "12".
        QTest::addRow("a number in the selection entry is read as its text")
            << QByteArray(R"({"s":{"12":{"v":"N"},"a":{}},"s-selection":{"name":12}})") << "" << true << "12"
            << "12" << "N" << "12";
        // A preset value that is not a map reads as an empty map, so the field gets its default.
        QTest::addRow("a preset that is not an object reads as empty")
            << QByteArray(R"({"s":{"a":5}})") << "a" << true << "a" << "a" << "dflt" << "a";
        // Nothing can be selected, so the call returns false. The name handed back is still read
        // from the selection entry, the entry is left as it was, and the selected name stays
        // empty.
        QTest::addRow("empty section selects nothing")
            << QByteArray(R"({"s":{},"s-selection":{"name":"q"}})") << "" << false << "q" << "" << "dflt" << "q";
        // Without a selection entry the name handed back is "<default>", yet nothing is written to
        // the root.
        QTest::addRow("section that is not an object selects nothing")
            << QByteArray(R"({"s":"oops"})") << "" << false << "<default>" << "" << "dflt" << "";
        // An empty root leaves the requested name untouched and writes no selection entry.
        QTest::addRow("empty root selects nothing") << QByteArray("{}") << "a" << false << "a" << "" << "dflt" << "";
    }

    void selectPreset()
    {
        QFETCH(QByteArray, root);
        QFETCH(QString, requested);
        QFETCH(bool, selected);
        QFETCH(QString, handedBack);
        QFETCH(QString, selectedName);
        QFETCH(QString, value);
        QFETCH(QString, selectionEntry);

        QVariantMap map = mapFromJson(root);
        CTestSection section(&map);
        QString name = requested;
        QCOMPARE(section.SelectPreset(name), selected);
        QCOMPARE(name, handedBack);
        QCOMPARE(section.m_selectedPresetName, selectedName);
        QCOMPARE(section.m_value, value);
        QCOMPARE(map.value("s-selection").toMap().value("name").toString(), selectionEntry);
    }

    // A failed selection keeps both the earlier selected name and any field value typed since.
    void selectKeepsFieldsWhenNothingToSelect()
    {
        QVariantMap map = mapFromJson(R"({"s":{"a":{"v":"A"}}})");
        CTestSection section(&map);
        QString name;
        QVERIFY(section.SelectPreset(name));
        section.m_value = QStringLiteral("typed");
        map.insert(QStringLiteral("s"), QVariantMap());
        QVERIFY(!section.SelectPreset(name));
        QCOMPARE(section.m_selectedPresetName, QStringLiteral("a"));
        QCOMPARE(section.m_value, QStringLiteral("typed"));
    }

    // Only "v" of the selected preset changes. The extra "keep" key, preset "b", the extra
    // selection key and the unrelated top-level value all come out exactly as before.
    void storeKeepsKeysItDoesNotUse()
    {
        QVariantMap map = mapFromJson(
            R"({"s":{"a":{"v":"old","keep":[1,{"x":null}]},"b":{"v":"B"}},"s-selection":{"name":"a","extra":true},"other":2.5})");
        const QVariantMap before = map;
        CTestSection section(&map);
        QString name;
        QVERIFY(section.SelectPreset(name));
        section.m_value = QStringLiteral("new");
        section.StorePreset();

        QVariantMap expected = before;
        QVariantMap presets = expected.value("s").toMap();
        QVariantMap a = presets.value("a").toMap();
        a.insert("v", "new");
        presets.insert("a", a);
        expected.insert("s", presets);
        QCOMPARE(jsonOf(map), jsonOf(expected));
    }

    void storeCreatesAMissingPreset()
    {
        QVariantMap map = mapFromJson(R"({"s":{"a":{}},"s-selection":{"name":"x"}})");
        CTestSection section(&map);
        QString name = QStringLiteral("a");
        QVERIFY(section.SelectPreset(name));
        // The section is replaced behind the section's back, so "a" no longer exists. StorePreset
        // recreates it with the current field and keeps the sibling "b".
        map.insert("s", mapFromJson(R"({"b":{}})"));
        section.StorePreset();
        QCOMPARE(jsonOf(map), QByteArray(R"({"s":{"a":{"v":"dflt"},"b":{}},"s-selection":{"name":"a"}})"));
    }

    void storeWritesNothingWithoutSelectionOrSection_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<bool>("select");
        QTest::addRow("nothing selected") << QByteArray(R"({"s":{"a":{"v":"A"}}})") << false;
        QTest::addRow("section removed after selecting") << QByteArray(R"({"s":{"a":{"v":"A"}}})") << true;
    }

    void storeWritesNothingWithoutSelectionOrSection()
    {
        QFETCH(QByteArray, root);
        QFETCH(bool, select);
        QVariantMap map = mapFromJson(root);
        CTestSection section(&map);
        QString name;
        if (select) {
            QVERIFY(section.SelectPreset(name));
            // RemoveSection without an argument drops "s" and "s-selection". The unrelated key
            // keeps the root non-empty, so the unchanged root cannot be put down to an empty root.
            QVERIFY(section.RemoveSection());
            map.insert("unrelated", 1);
        }
        const QByteArray before = jsonOf(map);
        section.m_value = QStringLiteral("changed");
        section.StorePreset();
        QCOMPARE(jsonOf(map), before);
    }

    void addAndDuplicateNeverOverwrite_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("section");

        // The section as it must stay after a refused operation.
        const QByteArray start = R"({"a":{"v":"A","k":[1]},"b":{"v":"B"}})";
        QTest::addRow("add a new name") << "add" << "c" << "" << true
                                        << QByteArray(R"({"a":{"k":[1],"v":"A"},"b":{"v":"B"},"c":{}})");
        QTest::addRow("add an existing name is refused") << "add" << "a" << "" << false << start;
        QTest::addRow("add an empty name is refused") << "add" << "" << "" << false << start;
        // Duplicating copies every key of the source, including "k", which CTestSection does not
        // read.
        QTest::addRow("duplicate copies all keys") << "duplicate" << "c" << "a" << true
                                                   << QByteArray(R"({"a":{"k":[1],"v":"A"},"b":{"v":"B"},"c":{"k":[1],"v":"A"}})");
        QTest::addRow("duplicate onto an existing name is refused") << "duplicate" << "b" << "a" << false << start;
        QTest::addRow("duplicate onto itself is refused") << "duplicate" << "a" << "a" << false << start;
        // A missing source is not refused; the new preset is simply empty.
        QTest::addRow("duplicate of a missing preset gives an empty one")
            << "duplicate" << "c" << "zz" << true << QByteArray(R"({"a":{"k":[1],"v":"A"},"b":{"v":"B"},"c":{}})");
        QTest::addRow("duplicate to an empty name is refused") << "duplicate" << "" << "a" << false << start;
    }

    void addAndDuplicateNeverOverwrite()
    {
        QFETCH(QString, operation);
        QFETCH(QString, newName);
        QFETCH(QString, source);
        QFETCH(bool, result);
        QFETCH(QByteArray, section);

        QVariantMap map;
        map.insert("s", mapFromJson(R"({"a":{"v":"A","k":[1]},"b":{"v":"B"}})"));
        map.insert("s-selection", mapFromJson(R"({"name":"a"})"));
        CTestSection presets(&map);
        QString selected = QStringLiteral("b");
        QVERIFY(presets.SelectPreset(selected));
        // Neither adding nor duplicating changes the selection, as the last two checks confirm.
        const bool done = operation == "add" ? presets.AddPreset(newName) : presets.DuplicatePreset(newName, source);
        QCOMPARE(done, result);
        QCOMPARE(jsonOf(map.value("s").toMap()), jsonOf(mapFromJson(section)));
        QCOMPARE(presets.m_selectedPresetName, QStringLiteral("b"));
        QCOMPARE(map.value("s-selection").toMap().value("name").toString(), QStringLiteral("b"));
    }

    // AddPreset creates the missing section in a root that holds other keys. On an empty root,
    // add, duplicate and remove are all refused and write nothing, and an unbound section refuses
    // too.
    void addCreatesAMissingSectionButNeedsARoot()
    {
        QVariantMap map = mapFromJson(R"({"other":1})");
        CTestSection section(&map);
        QVERIFY(section.AddPreset(QStringLiteral("n")));
        QCOMPARE(jsonOf(map), QByteArray(R"({"other":1,"s":{"n":{}}})"));

        QVariantMap empty;
        CTestSection onEmpty(&empty);
        QVERIFY(!onEmpty.AddPreset(QStringLiteral("n")));
        QVERIFY(!onEmpty.DuplicatePreset(QStringLiteral("n"), QStringLiteral("m")));
        QVERIFY(!onEmpty.RemovePreset(QStringLiteral("n")));
        QVERIFY(empty.isEmpty());
        CTestSection unbound(nullptr);
        QVERIFY(!unbound.AddPreset(QStringLiteral("n")));
    }

    void removePreset_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QString>("valueAfter");
        QTest::addColumn<QByteArray>("rootAfter");

        // Removing the selected preset clears the selected name, resets the field to "dflt", and
        // sets the selection entry's name to "<default>" while keeping its other key.
        QTest::addRow("the selected preset") << "a" << "" << "dflt"
                                             << QByteArray(R"({"s":{"b":{"v":"B"}},"s-selection":{"k":1,"name":"<default>"}})");
        QTest::addRow("another preset") << "b" << "a" << "A"
                                        << QByteArray(R"({"s":{"a":{"v":"A"}},"s-selection":{"k":1,"name":"a"}})");
        // A name that does not exist still makes RemovePreset return true and leaves everything
        // unchanged.
        QTest::addRow("a missing preset") << "zz" << "a" << "A"
                                          << QByteArray(R"({"s":{"a":{"v":"A"},"b":{"v":"B"}},"s-selection":{"k":1,"name":"a"}})");
    }

    void removePreset()
    {
        QFETCH(QString, name);
        QFETCH(QString, selectedAfter);
        QFETCH(QString, valueAfter);
        QFETCH(QByteArray, rootAfter);

        QVariantMap map = mapFromJson(R"({"s":{"a":{"v":"A"},"b":{"v":"B"}},"s-selection":{"name":"a","k":1}})");
        CTestSection section(&map);
        QString selected;
        QVERIFY(section.SelectPreset(selected));
        QVERIFY(section.RemovePreset(name));
        QCOMPARE(section.m_selectedPresetName, selectedAfter);
        QCOMPARE(section.m_value, valueAfter);
        QCOMPARE(jsonOf(map), rootAfter);
    }

    void importPresetsFrom_data()
    {
        QTest::addColumn<QByteArray>("mine");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QByteArray>("after");

        // Section and selection entry are each replaced whole from the other root, but only where
        // both roots have that entry. The other top-level key "t" is left alone.
        QTest::addRow("section and selection replaced")
            << QByteArray(R"({"s":{"a":{}},"s-selection":{"name":"a"},"t":{}})")
            << QByteArray(R"({"s":{"x":{"v":"X"}},"s-selection":{"name":"x","e":1}})")
            << QByteArray(R"({"s":{"x":{"v":"X"}},"s-selection":{"e":1,"name":"x"},"t":{}})");
        QTest::addRow("section missing on one side: only the selection")
            << QByteArray(R"({"s-selection":{"name":"a"},"t":{}})")
            << QByteArray(R"({"s":{"x":{}},"s-selection":{"name":"x"}})")
            << QByteArray(R"({"s-selection":{"name":"x"},"t":{}})");
        QTest::addRow("selection missing on one side: only the section")
            << QByteArray(R"({"s":{"a":{}},"s-selection":{"name":"a"}})") << QByteArray(R"({"s":{"x":{}}})")
            << QByteArray(R"({"s":{"x":{}},"s-selection":{"name":"a"}})");
        QTest::addRow("other root empty: nothing")
            << QByteArray(R"({"s":{"a":{}},"s-selection":{"name":"a"}})") << QByteArray("{}")
            << QByteArray(R"({"s":{"a":{}},"s-selection":{"name":"a"}})");
    }

    void importPresetsFrom()
    {
        QFETCH(QByteArray, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, after);

        QVariantMap myRoot = mapFromJson(mine);
        QVariantMap theirRoot = mapFromJson(theirs);
        CTestSection section(&myRoot);
        CTestSection other(&theirRoot);
        QString name = QStringLiteral("a");
        // The result is ignored because in some rows there is no section to select from.
        section.SelectPreset(name);
        const QString selectedBefore = section.m_selectedPresetName;
        section.m_value = QStringLiteral("typed");
        // Importing changes only the root: the selected name and the typed field stay, and the
        // other root is left unchanged.
        section.ImportPresetsFrom(&other);
        QCOMPARE(jsonOf(myRoot), after);
        QCOMPARE(section.m_selectedPresetName, selectedBefore);
        QCOMPARE(section.m_value, QStringLiteral("typed"));
        QCOMPARE(jsonOf(theirRoot), jsonOf(mapFromJson(theirs)));
    }

    void initSection_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("selected");

        // A missing section gets a "<default>" preset holding the defaults, plus a selection
        // entry, and that preset is selected.
        QTest::addRow("missing section gets a <default> preset")
            << QByteArray(R"({"x":1})")
            << QByteArray(R"({"s":{"<default>":{"v":"dflt"}},"s-selection":{"name":"<default>"},"x":1})")
            << "<default>";
        // An empty section is left empty and nothing is selected, yet the selection entry is still
        // written with "<default>".
        QTest::addRow("an empty section stays empty")
            << QByteArray(R"({"s":{}})") << QByteArray(R"({"s":{},"s-selection":{"name":"<default>"}})") << "";
        QTest::addRow("a section that is not an object stays")
            << QByteArray(R"({"s":7})") << QByteArray(R"({"s":7,"s-selection":{"name":"<default>"}})") << "";
        // The unknown selected name "q" is replaced by the first preset "b", and the entry's other
        // key "k" is kept.
        QTest::addRow("selection entry kept, first preset selected when its name is gone")
            << QByteArray(R"({"s":{"b":{"v":"B"}},"s-selection":{"name":"q","k":[]}})")
            << QByteArray(R"({"s":{"b":{"v":"B"}},"s-selection":{"k":[],"name":"b"}})") << "b";
        // A top-level "presets" entry is neither read nor removed by this section.
        QTest::addRow("legacy presets are only for the shortform section")
            << QByteArray(R"({"presets":{"p":{}}})")
            << QByteArray(R"({"presets":{"p":{}},"s":{"<default>":{"v":"dflt"}},"s-selection":{"name":"<default>"}})")
            << "<default>";
    }

    void initSection()
    {
        QFETCH(QByteArray, root);
        QFETCH(QByteArray, after);
        QFETCH(QString, selected);
        QVariantMap map = mapFromJson(root);
        CTestSection section(&map);
        section.InitSection();
        QCOMPARE(jsonOf(map), after);
        QCOMPARE(section.m_selectedPresetName, selected);
    }

    void lookups()
    {
        // GetPresetMap returns an empty map for a non-object preset "n", an empty name, and a
        // missing name. A selection entry without "name" gives "<default>" as the selected name.
        // RemoveSection("t") drops "t" and "t-selection". RemoveSection() then drops this
        // section's pair, and a second call returns false. An unbound section reports an empty
        // selected name.
        QVariantMap map = mapFromJson(R"({"s":{"a":{"v":"A"},"n":3},"s-selection":{"x":1},"t":{},"t-selection":{}})");
        CTestSection section(&map);
        QCOMPARE(jsonOf(section.GetPresetMap("a")), QByteArray(R"({"v":"A"})"));
        QVERIFY(section.GetPresetMap("n").isEmpty());
        QVERIFY(section.GetPresetMap("").isEmpty());
        QVERIFY(section.GetPresetMap("zz").isEmpty());
        QCOMPARE(section.GetSelectedPresetName(), QStringLiteral("<default>"));
        QVERIFY(section.RemoveSection("t"));
        QCOMPARE(jsonOf(map), QByteArray(R"({"s":{"a":{"v":"A"},"n":3},"s-selection":{"x":1}})"));
        QVERIFY(section.RemoveSection());
        QVERIFY(map.isEmpty());
        QVERIFY(!section.RemoveSection());
        QCOMPARE(CTestSection(nullptr).GetSelectedPresetName(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPresetBase)
#include "tst_presetbase.moc"
