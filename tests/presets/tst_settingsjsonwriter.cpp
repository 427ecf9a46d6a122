#include "presets/settingsjsonwriter.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

namespace {

using PresetTestData::mapFromJson;
using PresetTestData::linesOf;

QVariantMap single(const QString& key, const QVariant& value)
{
    QVariantMap map;
    map.insert(key, value);
    return map;
}

} // namespace

class TestSettingsJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void layout_data()
    {
        QTest::addColumn<QVariantMap>("root");
        QTest::addColumn<QByteArray>("expected");

        QTest::addRow("a selection entry alone")
            << mapFromJson(R"({"general-selection":{"name":"<default>"}})")
            << linesOf({"", "{ \"general-selection\" : ", "  { \"name\" : \"<default>\"", "  }", "}"});
        QTest::addRow("empty root") << QVariantMap() << linesOf({"", "{ ", "}"});
        QTest::addRow("members on one line, sorted, nested objects on new lines")
            << mapFromJson(R"({"b":{"y":{},"x":1},"a":true,"B":"s"})")
            << linesOf({"", "{ \"B\" : \"s\", \"a\" : true, \"b\" : ", "  { \"x\" : 1, \"y\" : ", "    { ",
                        "    }", "  }", "}"});
        QTest::addRow("array with an object and an empty array")
            << mapFromJson(R"({"a":[1,{"b":2},[]]})")
            << linesOf({"", "{ \"a\" : ", "  [ 1, ", "    { \"b\" : 2 }, ", "    [ ", "    ]", " ", "  ]", " ",
                        "}"});
        QTest::addRow("deep array indents after its bracket")
            << mapFromJson(R"({"x":{"y":{"z":[null]}}})")
            << linesOf({"", "{ \"x\" : ", "  { \"y\" : ", "    { \"z\" : ", "      [ null", "      ]", "   ", "    }",
                        "  }", "}"});
    }

    void layout()
    {
        QFETCH(QVariantMap, root);
        QFETCH(QByteArray, expected);
        QCOMPARE(SettingsMapToJson(root), expected);
    }

    void values_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("written");

        QTest::addRow("seven escapes") << QVariant(QStringLiteral("q\"b\\n\nt\tr\rb\bf\f"))
                                       << QByteArray("\"q\\\"b\\\\n\\nt\\tr\\rb\\bf\\f\"");
        QTest::addRow("other controls and non-ASCII raw")
            << QVariant(QStringLiteral("\x01\x1f/é ß ") + QChar(0x2029) + QStringLiteral("日本"))
            << QByteArray("\"\x01\x1f/\xc3\xa9 \xc3\x9f \xe2\x80\xa9\xe6\x97\xa5\xe6\x9c\xac\"");
        QTest::addRow("unpaired surrogates as escapes, a pair as UTF-8")
            << QVariant(QChar(0xDC00) + QStringLiteral("a\"") + QChar(0xD800) + QStringLiteral("\U0001F600")
                        + QChar(0xDFFF))
            << QByteArray("\"\\udc00a\\\"\\ud800\xf0\x9f\x98\x80\\udfff\"");
        QTest::addRow("integer") << QVariant(qlonglong(-42)) << QByteArray("-42");
        QTest::addRow("int") << QVariant(26) << QByteArray("26");
        QTest::addRow("big integer stays exact") << QVariant(qlonglong(9007199254740993LL))
                                                 << QByteArray("9007199254740993");
        QTest::addRow("false") << QVariant(false) << QByteArray("false");
        QTest::addRow("null") << QVariant::fromValue(nullptr) << QByteArray("null");
        QTest::addRow("invalid variant") << QVariant() << QByteArray("null");
        QTest::addRow("double with 6 digits") << QVariant(1.5) << QByteArray("1.5");
        QTest::addRow("whole double gets .0") << QVariant(2.0) << QByteArray("2.0");
        QTest::addRow("negative zero keeps its sign") << QVariant(-0.0) << QByteArray("-0.0");
        QTest::addRow("exponent form of printf g") << QVariant(1e300) << QByteArray("1e+300");
        QTest::addRow("small exponent form of printf g") << QVariant(1e-05) << QByteArray("1e-05");
        QTest::addRow("fixed form of printf g") << QVariant(0.0001) << QByteArray("0.0001");
        QTest::addRow("more digits than printf g keeps") << QVariant(123456789.5) << QByteArray("123456789.5");
        QTest::addRow("0.1 + 0.2 exact") << QVariant(0.1 + 0.2) << QByteArray("0.30000000000000004");
        QTest::addRow("infinity would break the file")
            << QVariant(std::numeric_limits<double>::infinity()) << QByteArray("null");
    }

    void values()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, written);
        QCOMPARE(SettingsMapToJson(single(QStringLiteral("k"), value)),
                 QByteArray("\r\n{ \"k\" : ") + written + QByteArray("\r\n}"));
    }

    void numbersReadBackUnchanged()
    {
        const QByteArray json = R"({"a":123456789.5,"b":3,"c":-0.000123456789,"d":1e-300,"e":12345678901234,)"
                                R"("f":2.5e+20,"g":0.1})";
        const QVariantMap root = mapFromJson(json);
        QCOMPARE(mapFromJson(SettingsMapToJson(root)), root);
        QCOMPARE(mapFromJson(SettingsMapToJson(root)).value("b").typeId(), int(QMetaType::LongLong));
    }

    // Whatever the parser accepts comes back as the same value.
    void stringsReadBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("unpaired surrogates in key and value")
            << QByteArray(R"({"k\udc00":"x\ud800y\ud83d\ude00z\udfff","\ud800":"\udbff"})");
        QTest::addRow("control characters") << QByteArray(R"({"a":"\u0001\u001f\u007f\b\f\n\r\t"})");
        QTest::addRow("escaped non-ASCII") << QByteArray(R"({"\u00e9":"\u2029\uffff\ufeff"})");
    }

    void stringsReadBackUnchanged()
    {
        QFETCH(QByteArray, json);
        const QVariantMap root = mapFromJson(json);
        QVERIFY(!root.isEmpty());
        QCOMPARE(mapFromJson(SettingsMapToJson(root)), root);
    }

    void keysAreEscapedLikeValues()
    {
        QCOMPARE(SettingsMapToJson(single(QStringLiteral("a\"b"), 1)), QByteArray("\r\n{ \"a\\\"b\" : 1\r\n}"));
    }

    void sameMapSameBytes()
    {
        const QVariantMap root = mapFromJson(R"({"z":{"b":[1,2,{"c":"d"}],"a":null},"y":"x"})");
        QCOMPARE(SettingsMapToJson(root), SettingsMapToJson(mapFromJson(SettingsMapToJson(root))));
    }

    // A text that would grow beyond the limit is not handed back at all; one
    // that fits exactly is written as without a limit.
    void limitOfTheWrittenSize_data()
    {
        QTest::addColumn<QVariantMap>("root");
        QTest::addRow("lists") << mapFromJson(R"({"shortform":{"<default>":{"shortforms":{"a":"b","c":"d"}}}})");
        QTest::addRow("nested arrays") << mapFromJson(R"({"x":[[[[[[[[1,[[[[2]]]]]]]]]]]],"y":"z"})");
    }

    void limitOfTheWrittenSize()
    {
        QFETCH(QVariantMap, root);
        const QByteArray unlimited = SettingsMapToJson(root);
        QCOMPARE(SettingsMapToJson(root, 0, unlimited.size()), unlimited);
        QVERIFY(SettingsMapToJson(root, 0, unlimited.size() - 1).isEmpty());
        QVERIFY(SettingsMapToJson(root, unlimited.size(), 10).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsJsonWriter)
#include "tst_settingsjsonwriter.moc"
