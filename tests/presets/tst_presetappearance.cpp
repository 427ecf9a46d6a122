/*
 * Tests the appearance section, which has twelve fields: main and twin colours, background
 * colours, border and scroll flags, font sizes, bold, and rollup. The section reads them from a
 * preset map, writes them back with StorePreset, and copies them on assignment. dump() turns a
 * section into one comparable line, and kDefaults is that line for an untouched section. The read
 * rows probe how loosely each key's type is converted.
 */
#include "presets/presets.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

using PresetTestData::mapFromJson;

// The twelve fields as one line, so that a table row can state them all.
QString dump(const CPresetAppearance& a)
{
    // A fixed "invalid" text keeps an invalid colour apart from any real #rrggbb value in the
    // compared line.
    auto color = [](const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("invalid"); };
    // Each arg() call fills the lowest-numbered markers still left, so the order of calls matters.
    // The four strings fill %1 to %4, and the font size then fills %5. The next four strings take
    // %6 to %9, the twin size takes %10, and the last two strings take %11 and %12.
    return QStringLiteral("%1 on %2, scroll %3, border %4, size %5, bold %6 | %7 on %8, border %9, size %10, bold %11, rollup %12")
        .arg(color(a.m_color), color(a.m_bgColor), a.m_noScroll ? "hidden" : "shown", a.m_noBorder ? "hides" : "stays")
        .arg(a.m_fontSize)
        .arg(a.m_bold ? "yes" : "no", color(a.m_twinColor), color(a.m_twinBgColor), a.m_twinNoBorder ? "hides" : "stays")
        .arg(a.m_twinFontSize)
        .arg(a.m_twinBold ? "yes" : "no", a.m_twinRollup ? "yes" : "no");
}

// The line an unread section produces, and also what an empty preset reads as.
const QString kDefaults = QStringLiteral(
    "#ffff00 on #000000, scroll hidden, border hides, size 26, bold no | #ffff00 on #000000, border hides, size 26, "
    "bold no, rollup yes");

} // namespace

class TestPresetAppearance : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Constructing a section binds it to root but writes nothing into it.
    void constructedWithDefaults()
    {
        QVariantMap root;
        CPresetAppearance appearance(&root);
        QCOMPARE(dump(appearance), kDefaults);
        QCOMPARE(appearance.GetSectionKey(), QStringLiteral("appearance"));
        QVERIFY(root.isEmpty());
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("fields");

        // read() first sets the size to 99 and the colour to green, so this row shows that keys
        // absent from the preset fall back to defaults rather than keeping earlier values.
        QTest::addRow("empty preset gives the defaults") << QByteArray("{}") << kDefaults;
        // Colour names and the short "#00f" form are accepted; each colour dumps as six-digit hex.
        QTest::addRow("every key")
            << QByteArray("{\"color\":\"#102030\",\"bgcolor\":\"white\",\"no-scroll\":false,\"no-border\":false,\"fontsize\":40,"
                          "\"bold\":true,\"twin_color\":\"red\",\"twin_bgcolor\":\"#00f\",\"twin_no-border\":false,"
                          "\"twin_fontsize\":12,\"twin_bold\":true,\"twin_rollup\":false}")
            << "#102030 on #ffffff, scroll shown, border stays, size 40, bold yes | #ff0000 on #0000ff, border "
               "stays, size 12, bold yes, rollup no";
        // An unknown name, an eight-digit hex value, a '#' value with a leading blank and a number
        // all come out as invalid colours. By contrast, the next row shows blanks around plain
        // names are ignored.
        QTest::addRow("colour names the parser refuses are invalid")
            << QByteArray("{\"color\":\"notacolour\",\"bgcolor\":\"#80ff0000\",\"twin_color\":\" #ff0000\",\"twin_bgcolor\":12}")
            << "invalid on invalid, scroll hidden, border hides, size 26, bold no | invalid on invalid, border hides, "
               "size 26, bold no, rollup yes";
        QTest::addRow("names in any case, blanks and tabs ignored")
            << QByteArray("{\"color\":\" red \",\"bgcolor\":\"Dark Blue\",\"twin_color\":\"\\tWHITE\"}")
            << "#ff0000 on #00008b, scroll hidden, border hides, size 26, bold no | #ffffff on #000000, border hides, "
               "size 26, bold no, rollup yes";
        // The twelve-digit value uses four hex digits per channel, so it reads as pure red. The
        // transparent colour dumps as #000000 because name() leaves out alpha.
        QTest::addRow("12-digit colour and transparent")
            << QByteArray("{\"color\":\"#ffff00000000\",\"bgcolor\":\"transparent\"}")
            << "#ff0000 on #000000, scroll hidden, border hides, size 26, bold no | #ffff00 on #000000, border hides, "
               "size 26, bold no, rollup yes";
        // A numeric string converts, but a present key that does not convert gives 0, not the
        // default 26.
        QTest::addRow("sizes from text, a word reads as 0")
            << QByteArray("{\"fontsize\":\"30\",\"twin_fontsize\":\"big\"}")
            << "#ffff00 on #000000, scroll hidden, border hides, size 30, bold no | #ffff00 on #000000, border hides, "
               "size 0, bold no, rollup yes";
        // 0 clears no-scroll, so the scroll shows; 2 sets bold, null clears twin_bold, and the
        // text "false" clears rollup, overriding its default of yes.
        QTest::addRow("flags from numbers and null")
            << QByteArray("{\"no-scroll\":0,\"bold\":2,\"twin_bold\":null,\"twin_rollup\":\"false\"}")
            << "#ffff00 on #000000, scroll shown, border hides, size 26, bold yes | #ffff00 on #000000, border hides, "
               "size 26, bold no, rollup no";
    }

    void read()
    {
        QFETCH(QByteArray, preset);
        QFETCH(QString, fields);
        QVariantMap root;
        CPresetAppearance appearance(&root);
        appearance.m_fontSize = 99;
        appearance.m_color = Qt::green;
        appearance.FromVariantMap(mapFromJson(preset));
        QCOMPARE(dump(appearance), fields);
    }

    // After StorePreset, a freshly added preset holds all twelve keys with typed values: colours
    // as #rrggbb text, sizes as int, flags as bool.
    void storedPresetHasAllKeysAndKeepsOthers()
    {
        CPresets presets;
        presets.InitAll();
        QVERIFY(presets.m_appearance.AddPreset("new"));
        QString name = QStringLiteral("new");
        QVERIFY(presets.m_appearance.SelectPreset(name));
        // The added preset starts as an empty map, so selecting it yields exactly the defaults.
        QCOMPARE(dump(presets.m_appearance), kDefaults);
        presets.m_appearance.m_color = QColor(QStringLiteral("red"));
        presets.m_appearance.m_bgColor = QColor();
        presets.m_appearance.StorePreset();

        const QVariantMap stored = presets.m_appearance.GetPresetMap("new");
        QCOMPARE(stored.keys(), QStringList({"bgcolor", "bold", "color", "fontsize", "no-border", "no-scroll",
                                             "twin_bgcolor", "twin_bold", "twin_color", "twin_fontsize",
                                             "twin_no-border", "twin_rollup"}));
        QCOMPARE(stored.value("color"), QVariant("#ff0000"));
        QCOMPARE(stored.value("bgcolor"), QVariant("#000000"));
        QCOMPARE(stored.value("fontsize").typeId(), int(QMetaType::Int));
        QCOMPARE(stored.value("bold").typeId(), int(QMetaType::Bool));
    }

    // Assigning one appearance section to another copies the field values and brings in the
    // source's presets. The target keeps its own section key and ends with "<default>" selected.
    void assignmentTakesPresetsAndFieldsNotTheSelection()
    {
        CPresets main;
        main.InitAll();
        CPresets other;
        other.CopyFrom(main);
        other.InitAll();
        QVERIFY(other.m_appearance.AddPreset("dark"));
        other.m_appearance.m_fontSize = 77;
        other.m_appearance.m_twinRollup = false;

        // other was filled from main by CopyFrom, so the "dark" preset exists only on the source
        // side before this assignment.
        main.m_appearance = other.m_appearance;
        QCOMPARE(main.m_appearance.m_fontSize, 77);
        QVERIFY(!main.m_appearance.m_twinRollup);
        QCOMPARE(main.m_appearance.GetPresetNames(), QStringList({"<default>", "dark"}));
        QCOMPARE(main.m_appearance.m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(main.m_appearance.GetSectionKey(), QStringLiteral("appearance"));
    }
};

QTEST_GUILESS_MAIN(TestPresetAppearance)
#include "tst_presetappearance.moc"
