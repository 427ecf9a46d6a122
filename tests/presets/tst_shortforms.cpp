/*
 * Unit tests for the CShortforms abbreviation list and its free helpers. They cover key ordering,
 * conversion to and from a QVariantMap with and without merging, and moving one entry between
 * lists. Lists are built in code with listOf or parsed from "abbreviation -> long form" lines with
 * ListFromText. Results are compared as text through ListToText, so each expectation reads as
 * sorted lines joined by newlines.
 */
#include "presets/shortforms.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using ScribantTest::ListFromText;
using ScribantTest::ListToText;

// Inserts the pairs in the order given, so a test can start from an unsorted set and still check
// the list's own ordering.
CShortforms listOf(std::initializer_list<std::pair<QString, QString>> entries)
{
    CShortforms list;
    for (const auto& e : entries)
        list.insert(e.first, e.second);
    return list;
}

// Invalid JSON yields an empty object and so an empty map. JSON numbers, booleans, objects, arrays
// and null arrive as their QVariant forms, which the "values of other types" case depends on.
QVariantMap mapFromJson(const char* json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// The Unicode paragraph separator. The fromMap cases expect it to be stripped from long forms but
// kept in abbreviations.
const QString kPara(QChar(0x2029));

} // namespace

class TestShortforms : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so this setup is repeated for each one.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void orderIsCodeUnitOrder()
    {
        // Space is 0x20, '9' 0x39, '<' 0x3C, 'A' 0x41, 'Z' 0x5A and 'a' 0x61, so keys sort by raw
        // UTF-16 code unit, not by locale or case; "Z" lands before "a".
        const CShortforms list = listOf({{"a", "1"}, {"Z", "2"}, {"A", "3"}, {"9", "4"}, {" x", "5"}, {"<", "6"}});
        QCOMPARE(list.keys(), QStringList({" x", "9", "<", "A", "Z", "a"}));
    }

    void fromMap_data()
    {
        QTest::addColumn<CShortforms>("before");
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("expected");

        // Without merge the old entries are discarded first, so an empty map leaves an empty list
        // and ListToText gives an empty string.
        QTest::addRow("empty map, no merge empties the list")
            << listOf({{"x", "y"}}) << QVariantMap() << false << QString();
        QTest::addRow("no merge drops unnamed entries")
            << listOf({{"x", "y"}}) << mapFromJson(R"({"a":"b"})") << false << QStringLiteral("a -> b");
        QTest::addRow("merge keeps others, replaces equal keys")
            << listOf({{"x", "y"}, {"a", "old"}}) << mapFromJson(R"({"a":"new"})") << true
            << QStringLiteral("a -> new\nx -> y");
        // The existing value "y", separator, "z" becomes "yz", so cleaning applies to the whole
        // list after a merge, not only to the new entries.
        QTest::addRow("merge cleans earlier entries too")
            << listOf({{"x", "y" + kPara + "z"}}) << mapFromJson(R"({"a":"b"})") << true
            << QStringLiteral("a -> b\nx -> yz");
        // Numbers and booleans keep their text (12, 1.5, true), while the object, the array and
        // null become empty long forms; all six keys still appear, sorted d, l, n, o, t, z.
        QTest::addRow("values of other types")
            << CShortforms() << mapFromJson(R"({"n":12,"t":true,"o":{"k":1},"l":[1],"z":null,"d":1.5})") << false
            << QStringLiteral("d -> 1.5\nl -> \nn -> 12\no -> \nt -> true\nz -> ");
        // Built by hand rather than from JSON so that the key itself contains the separator.
        QVariantMap withSeparator;
        withSeparator.insert("k" + kPara, "one" + kPara + "two");
        QTest::addRow("separator leaves the long form, not the abbreviation")
            << CShortforms() << withSeparator << false << QString("k" + kPara + " -> onetwo");
    }

    void fromMap()
    {
        QFETCH(CShortforms, before);
        QFETCH(QVariantMap, map);
        QFETCH(bool, merge);
        QFETCH(QString, expected);
        // Modifies before in place through the pointer; merge decides whether entries absent from
        // the map survive.
        VariantMapToShortforms(&before, map, merge);
        QCOMPARE(ListToText(before), expected);
    }

    void roundTrip()
    {
        const CShortforms list = listOf({{"Zb", "Zebra"}, {"ab", "about"}, {"9x", ""}, {"mfg", "met vriendelijke groet"}});
        const QVariantMap map = ShortformsToVariantMap(list);
        // One map key per entry, and the value must be stored as a QString variant rather than
        // some other type.
        QCOMPARE(map.size(), list.size());
        QCOMPARE(map.value("ab").typeId(), int(QMetaType::QString));
        CShortforms back;
        // Reading back into an empty list without merge must reproduce every entry, including "9x"
        // with its empty long form.
        VariantMapToShortforms(&back, map, false);
        QCOMPARE(ListToText(back), ListToText(list));
        QVERIFY(ShortformsToVariantMap(CShortforms()).isEmpty());
    }

    void move_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<bool>("nullTarget");
        QTest::addColumn<QString>("sourceAfter");
        QTest::addColumn<QString>("targetAfter");

        // The target always starts as "zz -> ZZ".
        QTest::addRow("moves the entry") << "ab -> about\ncd -> CD" << "ab" << false << "cd -> CD" << "ab -> about\nzz -> ZZ";
        // Moving an absent abbreviation still creates it in the target with an empty long form;
        // the source is left as it was.
        QTest::addRow("missing entry arrives empty") << "ab -> about" << "qq" << false << "ab -> about" << "qq -> \nzz -> ZZ";
        // An existing key in the target is overwritten by the moved value, and the source ends
        // empty.
        QTest::addRow("overwrites the target") << "zz -> zed" << "zz" << false << "" << "zz -> zed";
        QTest::addRow("null target changes nothing") << "ab -> about" << "ab" << true << "ab -> about" << "zz -> ZZ";
    }

    void move()
    {
        QFETCH(QString, source);
        QFETCH(QString, abbreviation);
        QFETCH(bool, nullTarget);
        CShortforms from = ListFromText(source);
        CShortforms to = ListFromText(QStringLiteral("zz -> ZZ"));
        MoveShortform(&from, abbreviation, nullTarget ? nullptr : &to);
        // QTEST compares against the column named in its second argument, so no QFETCH is needed
        // for the expected texts.
        QTEST(ListToText(from), "sourceAfter");
        QTEST(ListToText(to), "targetAfter");
    }

    void moveOntoItsOwnListKeepsTheEntry()
    {
        CShortforms list = listOf({{"ab", "about"}});
        // The same list as both source and target must keep the entry rather than lose it.
        MoveShortform(&list, "ab", &list);
        QCOMPARE(ListToText(list), QStringLiteral("ab -> about"));
    }
};

// The GUI-less main needs no widgets, which suits these pure data tests.
QTEST_GUILESS_MAIN(TestShortforms)
#include "tst_shortforms.moc"
