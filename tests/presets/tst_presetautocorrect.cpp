/*
 * Tests the list sections, which are the autocorrect section and its shortform and speakers
 * variants. Each keeps an abbreviation-to-long-form map in m_list and stores it inside every
 * preset under its own list key. sectionOf picks one of the three sections from a full CPresets,
 * and sectionOn builds a standalone section over a given root. titleRow and entryRow rebuild the
 * pieces of the HTML table that ListsToHtml is expected to produce.
 */
#include "presets/presets.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

using PresetTestData::mapFromJson;
using PresetTestData::jsonOf;
using PresetTestData::dump;

// The three list sections of one store, picked by name.
CPresetAutocorrect& sectionOf(CPresets& presets, const QString& which)
{
    // Any name other than "shortform" or "meeting" falls through to the autocorrect section, which
    // is how the "autocorrect" rows reach it.
    if (which == "shortform")
        return presets.m_shortform;
    if (which == "meeting")
        return presets.m_speakers;
    return presets.m_autocorrect;
}

// A list section of the given key bound to root.
std::unique_ptr<CPresetAutocorrect> sectionOn(QVariantMap* root, const QString& which)
{
    // The section is bound to the caller's root, so ListsToHtml sees only the presets placed
    // there.
    if (which == "shortform")
        return std::make_unique<CPresetShortform>(root);
    if (which == "meeting")
        return std::make_unique<CPresetSpeakers>(root);
    return std::make_unique<CPresetAutocorrect>(root);
}

// The rows of one list in the overview, as the printed table lays them out.
QString titleRow(const QString& name, int count)
{
    // Two empty rows space each list from the one above; n is the number of entries in that
    // preset's list.
    return "<tr></tr><tr></tr><tr><td colspan='2'><b>" + name + "</b> (n=" + QString::number(count) + ")</td></tr>";
}

QString entryRow(const QString& abbreviation, const QString& longForm)
{
    // Both cells end in three non-breaking spaces.
    return "<tr><td>" + abbreviation + "&nbsp;&nbsp;&nbsp;</td><td>" + longForm + "&nbsp;&nbsp;&nbsp;</td></tr>";
}

} // namespace

class TestPresetAutocorrect : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void keys_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("listKey");
        // The section key and the list key inside each preset differ: "shortform" stores
        // "shortforms", "autocorrect" stores "list", and "meeting" stores "speakers".
        QTest::addRow("shortforms") << "shortform" << "shortforms";
        QTest::addRow("auto-corrections") << "autocorrect" << "list";
        QTest::addRow("speakers") << "meeting" << "speakers";
    }

    void keys()
    {
        QFETCH(QString, section);
        QFETCH(QString, listKey);
        CPresets presets;
        presets.InitAll();
        CPresetAutocorrect& list = sectionOf(presets, section);
        QCOMPARE(list.GetSectionKey(), section);
        // After InitAll, the default preset holds the list key with an empty object.
        QCOMPARE(jsonOf(list.GetPresetMap("<default>")), "{\"" + listKey.toUtf8() + "\":{}}");

        list.m_list.insert("b", "Bee");
        list.m_list.insert("A", "Ay");
        list.StorePreset();
        // Stored keys come out in code-unit order, so "A" precedes "b".
        QCOMPARE(jsonOf(list.GetPresetMap("<default>")), "{\"" + listKey.toUtf8() + "\":{\"A\":\"Ay\",\"b\":\"Bee\"}}");
    }

    void select_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("afterStore");

        // A shortform section ignores a "list" key it finds, but StorePreset leaves that key in
        // place next to its own list.
        QTest::addRow("another section's list key is not read, and stays")
            << QByteArray(R"({"list":{"x":"y"}})") << ""
            << QByteArray(R"({"list":{"x":"y"},"shortforms":{"new":"entry"}})");
        // A list key holding a non-object reads as an empty list and is replaced by a proper
        // object on store.
        QTest::addRow("a list key holding a string reads as empty")
            << QByteArray(R"({"shortforms":"text"})") << "" << QByteArray(R"({"shortforms":{"new":"entry"}})");
        QTest::addRow("a list key holding an array reads as empty")
            << QByteArray(R"({"shortforms":[1]})") << "" << QByteArray(R"({"shortforms":{"new":"entry"}})");
        // The paragraph separator is stripped from the long form on reading, and the stripped text
        // is what gets stored back.
        QTest::addRow("paragraph separators are removed and the cleaned form stored")
            << QByteArray("{\"shortforms\":{\"p\":\"one\xe2\x80\xa9two\"}}") << "p -> onetwo"
            << QByteArray(R"({"shortforms":{"new":"entry","p":"onetwo"}})");
        // A number becomes its text and null becomes an empty string, both on reading and on
        // storing.
        QTest::addRow("values of other types become text")
            << QByteArray(R"({"shortforms":{"n":12,"z":null}})") << "n -> 12\nz -> "
            << QByteArray(R"({"shortforms":{"n":"12","new":"entry","z":""}})");
    }

    void select()
    {
        QFETCH(QByteArray, preset);
        QFETCH(QString, list);
        QFETCH(QByteArray, afterStore);

        QVariantMap root;
        // The root has no selection entry and no "<default>" preset, so selecting with an empty
        // name falls back to the only preset, "p".
        root.insert("shortform", QVariantMap{{"p", mapFromJson(preset)}});
        CPresetShortform section(&root);
        // This entry, added before selecting, must vanish: selection replaces the list rather than
        // merging into it.
        section.m_list.insert("typed", "not stored");
        QString name;
        QVERIFY(section.SelectPreset(name));
        QCOMPARE(dump(section.m_list), list);
        section.m_list.insert("new", "entry");
        section.StorePreset();
        QCOMPARE(jsonOf(section.GetPresetMap("p")), afterStore);
    }

    // The list object is never replaced, only its contents. A pointer taken up front keeps seeing
    // each selected preset's entries, and removing the selected preset empties the list in place.
    void listAddressStaysAndRemoveEmptiesIt()
    {
        CPresets presets;
        presets.InitAll();
        CShortforms* pointer = &presets.m_speakers.m_list;
        presets.m_speakers.m_list.insert("MP", "Member");
        presets.m_speakers.StorePreset();
        QVERIFY(presets.m_speakers.AddPreset("other"));
        QString name = QStringLiteral("other");
        QVERIFY(presets.m_speakers.SelectPreset(name));
        QVERIFY(pointer->isEmpty());
        name = QStringLiteral("<default>");
        QVERIFY(presets.m_speakers.SelectPreset(name));
        QCOMPARE(dump(*pointer), QStringLiteral("MP -> Member"));
        QVERIFY(presets.m_speakers.RemovePreset("<default>"));
        QVERIFY(pointer->isEmpty());
        QCOMPARE(&presets.m_speakers.m_list, pointer);
    }

    void assignmentImportsAndCopiesTheList()
    {
        CPresets main;
        main.InitAll();
        // The wizard lives on the heap and is destroyed before the checks, so main must not depend
        // on anything it owned.
        auto wizard = std::make_unique<CPresets>();
        wizard->CopyFrom(main);
        wizard->InitAll();
        QVERIFY(wizard->m_autocorrect.AddPreset("Deutsch"));
        wizard->m_autocorrect.m_list.insert("teh", "the");

        // Assignment copies the entries and imports the wizard's presets. main still selects
        // "<default>", so the following StorePreset writes "teh" into "<default>", not into
        // "Deutsch".
        main.m_autocorrect = wizard->m_autocorrect;
        wizard.reset();
        QCOMPARE(dump(main.m_autocorrect.m_list), QStringLiteral("teh -> the"));
        QCOMPARE(main.m_autocorrect.GetPresetNames(), QStringList({"<default>", "Deutsch"}));
        main.m_autocorrect.StorePreset();
        QCOMPARE(jsonOf(main.m_autocorrect.GetPresetMap("<default>")), QByteArray(R"({"list":{"teh":"the"}})"));
    }

    void listsToHtml_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QByteArray>("presets");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("html");

        // head is only emitted when at least one name is given, as the first row shows.
        const QString head = "<p>heading</p><table style='white-space: pre-wrap'>";
        QTest::addRow("no names give the closing tag alone")
            << "shortform" << QByteArray(R"({"a":{"shortforms":{"x":"y"}}})") << QStringList() << "</table>";
        // Entries sort by code unit: '"' (0x22) comes before '<' (0x3C), so the quoted
        // abbreviation is listed first. Every markup character is escaped in the title and in both
        // cells.
        QTest::addRow("markup characters in names, abbreviations and long forms are escaped")
            << "shortform"
            << QByteArray("{\"<b>Tom & \\\"Jerry\\\"</b>\":{\"shortforms\":{\"<i>\":\"a & b\", \"\\\"q\\\"\":\">\"}}}")
            << QStringList{"<b>Tom & \"Jerry\"</b>"}
            << head + "<tr></tr><tr></tr><tr><td colspan='2'><b>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</b>"
                      " (n=2)</td></tr>"
                      "<tr><td>&quot;q&quot;&nbsp;&nbsp;&nbsp;</td><td>&gt;&nbsp;&nbsp;&nbsp;</td></tr>"
                      "<tr><td>&lt;i&gt;&nbsp;&nbsp;&nbsp;</td><td>a &amp; b&nbsp;&nbsp;&nbsp;</td></tr></table>";
        // Code-unit order puts digits before upper case before lower case, so the entries run 9,
        // A, a, b.
        QTest::addRow("entries in abbreviation order, counted in the title row")
            << "autocorrect" << QByteArray(R"({"l":{"list":{"b":"4","a":"3","A":"2","9":"1"}}})") << QStringList{"l"}
            << head + titleRow("l", 4) + entryRow("9", "1") + entryRow("A", "2") + entryRow("a", "3")
                   + entryRow("b", "4") + "</table>";
        // Titles follow the order of the given names, not the stored order. A name with no preset
        // still gets a title row, with n=0.
        QTest::addRow("presets in the given order, a missing one counted 0")
            << "meeting" << QByteArray(R"({"a":{"speakers":{"x":"X"}},"z":{"speakers":{}}})")
            << QStringList{"z", "gone", "a"}
            << head + titleRow("z", 0) + titleRow("gone", 0) + titleRow("a", 1) + entryRow("x", "X") + "</table>";
        // Within each preset, the keys shortforms, list and speakers are tried in that order,
        // whatever the section. The first one present is used even if it is not an object: preset
        // 3 counts 0 despite its "list", and preset 1 takes "list" over "speakers".
        QTest::addRow("the list keys are tried as shortforms, list, speakers in any section")
            << "shortform"
            << QByteArray(R"({"1":{"speakers":{"s":"S"},"list":{"l":"L"}},"2":{"speakers":{"s":"S"}},)"
                          R"("3":{"shortforms":"text","list":{"l":"L"}},"4":{"other":{"o":"O"}}})")
            << QStringList{"1", "2", "3", "4"}
            << head + titleRow("1", 1) + entryRow("l", "L") + titleRow("2", 1) + entryRow("s", "S") + titleRow("3", 0)
                   + titleRow("4", 0) + "</table>";
        // The separator is removed from long forms only, so the abbreviation still carries it.
        QTest::addRow("paragraph separators leave the long forms, not the abbreviations")
            << "shortform" << QByteArray("{\"p\":{\"shortforms\":{\"a\xe2\x80\xa9\":\"one\xe2\x80\xa9two\"}}}")
            << QStringList{"p"}
            << head + titleRow("p", 1) + entryRow("a" + QString(QChar(0x2029)), "onetwo") + "</table>";
        QTest::addRow("placeholders in names and entries stay as written")
            << "shortform" << QByteArray(R"({"%1 %2":{"shortforms":{"%1":"%2"}}})") << QStringList{"%1 %2"}
            << head + titleRow("%1 %2", 1) + entryRow("%1", "%2") + "</table>";
    }

    void listsToHtml()
    {
        QFETCH(QString, section);
        QFETCH(QByteArray, presets);
        QFETCH(QStringList, names);
        QFETCH(QString, html);

        QVariantMap root;
        // The presets sit under the section key with no selection entry, because ListsToHtml works
        // from the names it is given.
        root.insert(section, mapFromJson(presets));
        const std::unique_ptr<CPresetAutocorrect> list = sectionOn(&root, section);
        QCOMPARE(list->ListsToHtml(names, "<p>heading</p>"), html);
    }
};

QTEST_GUILESS_MAIN(TestPresetAutocorrect)
#include "tst_presetautocorrect.moc"
