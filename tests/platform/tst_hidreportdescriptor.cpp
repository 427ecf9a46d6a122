/*
 * Checks ParseHidReportDescriptor against descriptors written as hex text, each turned into bytes
 * before parsing. Accepted descriptors must give the expected input, output and feature lengths
 * and whether the reports are numbered. Refused descriptors must make the parser return false and
 * leave the caller's lengths as they were. Caps builds the expected value that each accepting row
 * compares field by field.
 */
#include "platform/hidreportdescriptor.h"

#include "tests/common/testsupport.h"

#include <QTest>

// Lets CHidCapabilities be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CHidCapabilities)

namespace {

// A standard USB boot keyboard: 8 input bytes (modifiers,
// reserved, six keys) and one output byte (five LEDs and padding).
const char* const kBootKeyboard =
    "05 01 09 06 A1 01 05 07 19 E0 29 E7 15 00 25 01 75 01 95 08 81 02 95 01 75 08 81 01"
    " 95 05 75 01 05 08 19 01 29 05 91 02 95 01 75 03 91 01"
    " 95 06 75 08 15 00 25 65 05 07 19 00 29 65 81 00 C0";

// Numbered reports: inputs 1 (3 bytes) and 2 (7 bytes), feature 3 (64
// bytes), output 4 (32 bytes).
const char* const kNumbered =
    "05 01 09 00 A1 01"
    " 85 01 75 08 95 03 81 02"
    " 85 02 75 08 95 07 81 02"
    " 85 03 75 08 95 40 B1 02"
    " 85 04 75 08 95 20 91 02 C0";

// Builds an expected result from the four fields the tests compare.
CHidCapabilities Caps(quint16 input, quint16 output, quint16 feature, bool numbered)
{
    CHidCapabilities caps;
    caps.inputLength = input;
    caps.outputLength = output;
    caps.featureLength = feature;
    caps.numbered = numbered;
    return caps;
}

} // namespace

class tst_HidReportDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void lengths_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<CHidCapabilities>("expected");
        // Each expected length is one byte more than the report data: the keyboard's 8 input bytes
        // give 9, and its 1 output byte gives 2.
        QTest::addRow("boot keyboard") << QByteArray(kBootKeyboard) << Caps(9, 2, 0, false);
        // The largest input, report 2 with 7 bytes, gives 8. Output 32 gives 33, and feature 64
        // gives 65.
        QTest::addRow("numbered reports: the largest of each type") << QByteArray(kNumbered) << Caps(8, 33, 65, true);
        // An empty descriptor is accepted, not refused, and gives all zeros.
        QTest::addRow("empty descriptor: no reports") << QByteArray() << Caps(0, 0, 0, false);
        QTest::addRow("12 bits round up to 2 bytes") << QByteArray("75 01 95 0C 81 02") << Caps(3, 0, 0, false);
        QTest::addRow("pop restores size and count")
            << QByteArray("75 08 95 04 A4 75 10 95 01 81 02 B4 81 02") << Caps(7, 0, 0, false);
        QTest::addRow("long item skipped") << QByteArray("FE 02 10 AA BB 75 08 95 01 81 02") << Caps(2, 0, 0, false);
        QTest::addRow("two-byte count: a report above 256 bytes")
            << QByteArray("75 08 96 00 01 81 02") << Caps(257, 0, 0, false);
        QTest::addRow("four-byte size") << QByteArray("77 08 00 00 00 95 01 81 02") << Caps(2, 0, 0, false);
        QTest::addRow("largest report the kernel allows")
            << QByteArray("75 08 96 FF 3F 81 02") << Caps(16384, 0, 0, false);
        // Two collections with the same report id add up to one report, so their sizes are summed
        // rather than counted apart.
        QTest::addRow("items of one id add up across collections")
            << QByteArray("A1 01 85 05 75 08 95 02 81 02 C0 A1 01 85 05 95 03 81 02 C0") << Caps(6, 0, 0, true);
    }

    void lengths()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(CHidCapabilities, expected);
        CHidCapabilities caps;
        // fromHex skips the spaces between byte pairs, so each row can be written as readable hex.
        QVERIFY(ParseHidReportDescriptor(QByteArray::fromHex(descriptor), &caps));
        QCOMPARE(caps.inputLength, expected.inputLength);
        QCOMPARE(caps.outputLength, expected.outputLength);
        QCOMPARE(caps.featureLength, expected.featureLength);
        QCOMPARE(caps.numbered, expected.numbered);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addRow("item data cut short") << QByteArray("75");
        QTest::addRow("two-byte item cut short") << QByteArray("75 08 96 00");
        QTest::addRow("long item cut short") << QByteArray("FE 05 10 00");
        QTest::addRow("report id 0") << QByteArray("85 00 75 08 95 01 81 02");
        QTest::addRow("report id above 255") << QByteArray("86 00 01 75 08 95 01 81 02");
        QTest::addRow("pop without push") << QByteArray("B4");
        QTest::addRow("global stack deeper than the kernel's") << QByteArray("A4 A4 A4 A4 A4");
        QTest::addRow("report longer than a hidraw buffer") << QByteArray("75 08 96 00 40 81 02");
        QTest::addRow("huge size times count") << QByteArray("77 FF FF FF FF 97 FF FF FF FF 81 02 81 02");
    }

    void refused()
    {
        QFETCH(QByteArray, descriptor);
        // Non-zero starting values show that a refusal leaves the lengths as they were. The
        // numbered flag is not checked.
        CHidCapabilities caps = Caps(1, 2, 3, true);
        QVERIFY(!ParseHidReportDescriptor(QByteArray::fromHex(descriptor), &caps));
        QCOMPARE(caps.inputLength, quint16(1));
        QCOMPARE(caps.outputLength, quint16(2));
        QCOMPARE(caps.featureLength, quint16(3));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_HidReportDescriptor)
#include "tst_hidreportdescriptor.moc"
