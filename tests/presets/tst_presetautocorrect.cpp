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
    if (which == "shortform")
        return presets.m_shortform;
    if (which == "meeting")
        return presets.m_speakers;
    return presets.m_autocorrect;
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
        QCOMPARE(jsonOf(list.GetPresetMap("<default>")), "{\"" + listKey.toUtf8() + "\":{}}");

        list.m_list.insert("b", "Bee");
        list.m_list.insert("A", "Ay");
        list.StorePreset();
        QCOMPARE(jsonOf(list.GetPresetMap("<default>")), "{\"" + listKey.toUtf8() + "\":{\"A\":\"Ay\",\"b\":\"Bee\"}}");
    }

    void select_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("afterStore");

        QTest::addRow("another section's list key is not read, and stays")
            << QByteArray(R"({"list":{"x":"y"}})") << ""
            << QByteArray(R"({"list":{"x":"y"},"shortforms":{"new":"entry"}})");
        QTest::addRow("a list key holding a string reads as empty")
            << QByteArray(R"({"shortforms":"text"})") << "" << QByteArray(R"({"shortforms":{"new":"entry"}})");
        QTest::addRow("a list key holding an array reads as empty")
            << QByteArray(R"({"shortforms":[1]})") << "" << QByteArray(R"({"shortforms":{"new":"entry"}})");
        QTest::addRow("paragraph separators are removed and the cleaned form stored")
            << QByteArray("{\"shortforms\":{\"p\":\"one\xe2\x80\xa9two\"}}") << "p -> onetwo"
            << QByteArray(R"({"shortforms":{"new":"entry","p":"onetwo"}})");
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
        root.insert("shortform", QVariantMap{{"p", mapFromJson(preset)}});
        CPresetShortform section(&root);
        section.m_list.insert("typed", "not stored");
        QString name;
        QVERIFY(section.SelectPreset(name));
        QCOMPARE(dump(section.m_list), list);
        section.m_list.insert("new", "entry");
        section.StorePreset();
        QCOMPARE(jsonOf(section.GetPresetMap("p")), afterStore);
    }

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
        auto wizard = std::make_unique<CPresets>();
        wizard->CopyFrom(main);
        wizard->InitAll();
        QVERIFY(wizard->m_autocorrect.AddPreset("Deutsch"));
        wizard->m_autocorrect.m_list.insert("teh", "the");

        main.m_autocorrect = wizard->m_autocorrect;
        wizard.reset();
        QCOMPARE(dump(main.m_autocorrect.m_list), QStringLiteral("teh -> the"));
        QCOMPARE(main.m_autocorrect.GetPresetNames(), QStringList({"<default>", "Deutsch"}));
        main.m_autocorrect.StorePreset();
        QCOMPARE(jsonOf(main.m_autocorrect.GetPresetMap("<default>")), QByteArray(R"({"list":{"teh":"the"}})"));
    }
};

QTEST_GUILESS_MAIN(TestPresetAutocorrect)
#include "tst_presetautocorrect.moc"
