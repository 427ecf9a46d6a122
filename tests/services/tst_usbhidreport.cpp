/*
 * Tests CUsbHidReport, whose buffer is one report-id byte followed by the payload. The tests cover
 * the sizes it reports, access to the id and payload, what Resize keeps, how Assign and copying
 * behave, and an empty buffer. Counting fills a report with known bytes and Bytes reads the whole
 * buffer back, so each check compares complete contents.
 */
#include "services/usbhidreport.h"

#include "tests/common/testsupport.h"

#include <QTest>

namespace {

// A report of size bytes holding 1, 2, 3, ... from first on.
CUsbHidReport Counting(quint16 size, int first)
{
    // Resize gives the buffer exactly size bytes, so Counting(4, 1) holds 01 02 03 04 with no
    // separate id byte; byte 0 is both the id and the first count.
    CUsbHidReport report;
    report.Resize(size);
    for (int i = 0; i < size; ++i)
        report.GetData()[i] = quint8(first + i);
    return report;
}

QByteArray Bytes(const CUsbHidReport& report)
{
    return QByteArray(reinterpret_cast<const char*>(report.GetData()), report.GetSize());
}

} // namespace

class tst_UsbHidReport : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test starts with the shared setting
    // from the test support.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void sizes()
    {
        QCOMPARE(CUsbHidReport().GetSize(), quint16(1));
        CUsbHidReport eight(8);
        // A payload length of 8 gives a 9-byte buffer: one id byte, then 8 payload bytes, all
        // zero.
        QCOMPARE(eight.GetSize(), quint16(9));
        QCOMPARE(eight.GetPayloadLength(), quint16(8));
        QCOMPARE(Bytes(eight), QByteArray(9, '\0'));
        eight.SetLength(300);
        QCOMPARE(eight.GetSize(), quint16(301));
        // A payload of 0xFFFF would need 0x10000 bytes, which quint16 cannot hold; the size stays
        // at 0xFFFF instead of wrapping to 0.
        eight.SetLength(0xFFFF);
        QCOMPARE(eight.GetSize(), quint16(0xFFFF));
    }

    void idAndPayload()
    {
        CUsbHidReport report(3);
        report.SetReportId(7);
        *report.GetPayloadByte(2) = 0x42;
        QCOMPARE(report.GetReportId(), quint8(7));
        // The payload starts right after the id byte, so payload byte 2 is buffer byte 3.
        QCOMPARE(report.GetPayload(), report.GetData() + 1);
        QCOMPARE(Bytes(report), QByteArray("\x07\x00\x00\x42", 4));
        // Index 3 lies past a 3-byte payload, so GetPayloadByte gives null instead of a pointer.
        QVERIFY(!report.GetPayloadByte(3));
    }

    void resizeKeepsContentsOnlyAtTheSameSize()
    {
        CUsbHidReport report = Counting(4, 1);
        report.Resize(4);
        QCOMPARE(Bytes(report), QByteArray("\x01\x02\x03\x04", 4));
        // Any change of size zeroes the whole buffer instead of keeping a prefix.
        report.Resize(6);
        QCOMPARE(Bytes(report), QByteArray(6, '\0'));
    }

    void emptyReportIsSafe()
    {
        CUsbHidReport empty;
        // A 0-byte buffer has no id byte; every accessor must cope, and SetReportId on it must do
        // nothing harmful.
        empty.Resize(0);
        QCOMPARE(empty.GetSize(), quint16(0));
        QVERIFY(!empty.GetData());
        QVERIFY(!empty.GetPayload());
        QVERIFY(!empty.GetPayloadByte(0));
        QCOMPARE(empty.GetPayloadLength(), quint16(0));
        QCOMPARE(empty.GetReportId(), quint8(0));
        empty.SetReportId(3);

        CUsbHidReport target = Counting(3, 1);
        // Assigning from an empty report leaves the target unchanged.
        target.Assign(empty);
        QCOMPARE(Bytes(target), QByteArray("\x01\x02\x03", 3));
        empty.Assign(target);
        QCOMPARE(Bytes(empty), QByteArray("\x01\x02\x03", 3));
    }

    void assign_data()
    {
        QTest::addColumn<int>("targetSize");
        QTest::addColumn<int>("sourceSize");
        QTest::addColumn<QByteArray>("expected");
        // The target counts from 101 (0x65) over 9 bytes; a 5-byte source overwrites only the
        // first five and the rest stay.
        QByteArray kept = QByteArray::fromHex("65666768696a6b6c6d");
        kept.replace(0, 5, QByteArray::fromHex("0102030405"));
        QTest::addRow("smaller source: size kept, start overwritten") << 9 << 5 << kept;
        QTest::addRow("larger source: resized to it") << 9 << 12 << Bytes(Counting(12, 1));
        QTest::addRow("report above 256 bytes copied whole") << 9 << 300 << Bytes(Counting(300, 1));
        // The first 300 bytes come from the source, and target bytes 300 to 399 keep their
        // counting values.
        QTest::addRow("into a larger report above 256 bytes") << 400 << 300
                                                              << Bytes(Counting(300, 1)) + Bytes(Counting(400, 101)).mid(300);
    }

    void assign()
    {
        QFETCH(int, targetSize);
        QFETCH(int, sourceSize);
        QFETCH(QByteArray, expected);
        // The target counts from 101 so its bytes differ from the source's, which count from 1.
        CUsbHidReport target = Counting(quint16(targetSize), 101);
        const CUsbHidReport source = Counting(quint16(sourceSize), 1);
        target.Assign(source);
        QCOMPARE(Bytes(target), expected);
        CUsbHidReport assigned = Counting(quint16(targetSize), 101);
        // Copy assignment must give the same result as Assign for every row.
        assigned = source;
        QCOMPARE(Bytes(assigned), expected);
    }

    void selfAssignmentAndCopiesAreSafe()
    {
        CUsbHidReport report = Counting(300, 1);
        const CUsbHidReport& same = report;
        // Assigning a report to itself through a reference must keep all 300 bytes.
        report = same;
        QCOMPARE(Bytes(report), Bytes(Counting(300, 1)));

        CUsbHidReport copy(report);
        *copy.GetPayloadByte(0) = 0xFF;
        QCOMPARE(report.GetData()[1], quint8(2));
        QCOMPARE(copy.GetSize(), quint16(300));
    }
};

QTEST_GUILESS_MAIN(tst_UsbHidReport)
#include "tst_usbhidreport.moc"
