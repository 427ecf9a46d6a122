/*
 * Checks the general section of the presets: the values a fresh section starts with, how
 * FromVariantMap reads a preset map, how the opening text and the publish flag carry over when
 * presets are switched, and that storing keeps keys the section does not read. Each test builds a
 * CPresetGeneral on its own root map, or takes the one inside an initialised CPresets. It then
 * sets members directly and compares members or stored maps.
 */
#include "presets/presets.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using PresetTestData::mapFromJson;

// Expected default opening text, line breaks included; the defaults and carry-over tests compare
// m_openingText against it, so it must match the section's default exactly.
const QString kDefaultText = QStringLiteral(
    "My name is Rolo Quenby, your interpreter.\n\nIf this text is not well readable, please tell me so.");

} // namespace

class TestPresetGeneral : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void defaults()
    {
        QVariantMap root;
        // Built on an empty root map, so every member starts at its default.
        CPresetGeneral general(&root);
        QCOMPARE(general.m_openingText, kDefaultText);
        QVERIFY(general.m_enterIsNewline && general.m_autoCapital && general.m_autoCapitalAfterFinalPunct);
        QVERIFY(general.m_triggerOn && general.m_avoidOn && general.m_forceCtrlSpace);
        QVERIFY(!general.m_weblinkAtTop && !general.m_publish);
        QCOMPARE(general.m_quorvaneDocName, QString());
        // QVariantMap keys come back sorted, so this is the exact set of keys the section writes;
        // publish has no key, and the weblink flag is stored under weblinkposition.
        QCOMPARE(general.ToVariantMap().keys(),
                 QStringList({"ac_avoid", "ac_forcectrlspace", "ac_trigger", "autocapital",
                              "autocapitalafterfinalpunct", "enter-is-newline", "openingtext", "quorvanedocname",
                              "weblinkposition"}));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("openingText");
        QTest::addColumn<QString>("docName");
        QTest::addColumn<bool>("forceCtrlSpace");
        QTest::addColumn<bool>("weblinkAtTop");

        // A missing openingtext leaves the member as it was before the read, while a missing
        // quorvanedocname resets the name to empty instead of keeping the earlier one.
        QTest::addRow("missing opening text keeps the current one, document name empties")
            << QByteArray(R"({"ac_forcectrlspace":false})") << "before" << "" << false << false;
        QTest::addRow("values of every key")
            << QByteArray(R"({"openingtext":"Hi","quorvanedocname":"doc","weblinkposition":true})") << "Hi" << "doc"
            << true << true;
        // JSON numbers convert: 12 becomes the text "12", 0 reads as false and 1 as true.
        QTest::addRow("numbers read as text and flags")
            << QByteArray(R"({"openingtext":12,"ac_forcectrlspace":0,"weblinkposition":1})") << "12" << "" << false
            << true;
    }

    void read()
    {
        QFETCH(QByteArray, preset);
        QFETCH(QString, openingText);
        QFETCH(QString, docName);
        QFETCH(bool, forceCtrlSpace);
        QFETCH(bool, weblinkAtTop);

        QVariantMap root;
        CPresetGeneral general(&root);
        general.m_openingText = QStringLiteral("before");
        general.m_quorvaneDocName = QStringLiteral("previous");
        // Set before reading so the last check shows that FromVariantMap leaves publish alone.
        general.m_publish = true;
        general.FromVariantMap(mapFromJson(preset));
        QCOMPARE(general.m_openingText, openingText);
        QCOMPARE(general.m_quorvaneDocName, docName);
        QCOMPARE(general.m_forceCtrlSpace, forceCtrlSpace);
        QCOMPARE(general.m_weblinkAtTop, weblinkAtTop);
        QVERIFY(general.m_publish);
    }

    void openingTextCarriesOverBetweenPresets()
    {
        CPresets presets;
        presets.InitAll();
        auto& general = presets.m_general;
        QVERIFY(general.AddPreset("bare"));
        QVERIFY(general.AddPreset("texted"));
        QString name = QStringLiteral("texted");
        QVERIFY(general.SelectPreset(name));
        general.m_openingText = QStringLiteral("Welcome");
        // Stores the text only into "texted"; "bare" was added before and holds no openingtext
        // key.
        general.StorePreset();

        // Right after start-up a preset without text keeps the translated default.
        QVariantMap root = mapFromJson(R"({"general":{"bare":{}}})");
        CPresetGeneral fresh(&root);
        name = QStringLiteral("bare");
        QVERIFY(fresh.SelectPreset(name));
        QCOMPARE(fresh.m_openingText, kDefaultText);

        // Inside the running store, switching from "texted" to "bare" keeps "Welcome", because a
        // preset without text keeps the current one.
        name = QStringLiteral("bare");
        QVERIFY(general.SelectPreset(name));
        QCOMPARE(general.m_openingText, QStringLiteral("Welcome"));
    }

    void publishIsNeverStoredAndSurvives()
    {
        CPresets presets;
        presets.InitAll();
        auto& general = presets.m_general;
        general.m_publish = true;
        general.StorePreset();
        // publish is kept out of the stored preset map even while it is set.
        QVERIFY(!general.GetPresetMap("<default>").contains("publish"));
        QVERIFY(general.AddPreset("second"));
        QString name = QStringLiteral("second");
        QVERIFY(general.SelectPreset(name));
        QVERIFY(general.m_publish);
        // Switching presets keeps publish; only SetDefaults clears it.
        general.SetDefaults();
        QVERIFY(!general.m_publish);
    }

    void storeKeepsKeysTheSectionDoesNotUse()
    {
        QVariantMap root = mapFromJson(R"({"general":{"p":{"future-key":[1,2],"autocapital":false}}})");
        CPresetGeneral general(&root);
        // An empty name is passed, and the section ends up on "p", the one preset in the map, as
        // the autocapital check shows.
        QString name;
        QVERIFY(general.SelectPreset(name));
        QVERIFY(!general.m_autoCapital);
        general.m_autoCapital = true;
        general.StorePreset();
        const QVariantMap stored = general.GetPresetMap("p");
        QCOMPARE(stored.value("future-key"), QVariant(QVariantList{1, 2}));
        QCOMPARE(stored.value("autocapital"), QVariant(true));
        // Ten keys: the nine the section writes plus future-key.
        QCOMPARE(stored.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TestPresetGeneral)
#include "tst_presetgeneral.moc"
