/*
 * Checks how a string-descriptor GET_DESCRIPTOR control request is built, and how the descriptor
 * bytes that come back are decoded into a string or a language list. Each decode row gives its
 * input as hex text that QByteArray::fromHex turns into bytes, ignoring the spaces. Byte 0 is the
 * claimed length, byte 1 must be 3, and the rest is read as little-endian 16-bit units.
 * ChooseUsbLanguage is then applied to the decoded list.
 */
#include "platform/usbstringdescriptor.h"

#include "tests/common/testsupport.h"

#include <QTest>

class tst_UsbStringDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void request_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("value");
        // In every row: device-to-host, standard, to the device (0x80);
        // GET_DESCRIPTOR (6); room for the longest descriptor (255).
        QTest::addRow("the language list") << 0 << 0 << 0x0300;
        // The value is 0x03 in the high byte and the string index in the low byte: string 2 gives
        // 0x0302, string 255 gives 0x03FF.
        QTest::addRow("string 2 in US English") << 2 << 0x0409 << 0x0302;
        QTest::addRow("string 255 in German") << 255 << 0x0407 << 0x03FF;
    }

    void request()
    {
        QFETCH(int, index);
        QFETCH(int, language);
        QFETCH(int, value);
        const CUsbControlRequest request = UsbStringDescriptorRequest(quint8(index), quint16(language));
        QCOMPARE(request.requestType, quint8(0x80));
        QCOMPARE(request.request, quint8(0x06));
        QCOMPARE(request.value, quint16(value));
        // The language id goes into the request's index field unchanged.
        QCOMPARE(request.index, quint16(language));
        QCOMPARE(request.length, quint16(255));
    }

    void decodeString_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        // 0x0a is 10 bytes: the 2-byte header plus 4 units, which spell "Karn".
        QTest::addRow("normal") << QByteArray("0a 03 4b 00 61 00 72 00 6e 00") << true << QStringLiteral("Karn");
        QTest::addRow("characters above U+00FF stay whole")
            << QByteArray("08 03 41 00 ac 20 42 00") << true << QStringLiteral("A\u20acB");
        QTest::addRow("a lone surrogate stays as it came")
            << QByteArray("06 03 41 00 00 d8") << true << QString(QChar(u'A')) + QChar(char16_t(0xD800));
        // The length 7 leaves 5 bytes after the header: 2 whole units, and the fifth byte is
        // dropped.
        QTest::addRow("odd length: the half unit is dropped")
            << QByteArray("07 03 4b 00 61 00 72 00") << true << QStringLiteral("Ka");
        // 0x40 claims 64 bytes, but only 5 arrived after the header, so the result is 2 whole
        // units and the lone 0x72 is dropped.
        QTest::addRow("length byte larger than what arrived: what arrived, whole units")
            << QByteArray("40 03 4b 00 61 00 72") << true << QStringLiteral("Ka");
        // The length 4 leaves one unit after the header, so only "K" is read.
        QTest::addRow("length byte smaller than what arrived: the rest is ignored")
            << QByteArray("04 03 4b 00 61 00 72 00") << true << QStringLiteral("K");
        QTest::addRow("just the header: an empty string") << QByteArray("02 03") << true << QString();
        // A length below 2, or a type other than 3, makes the descriptor invalid.
        QTest::addRow("zero length") << QByteArray("00 03 4b 00") << false << QString();
        QTest::addRow("length 1") << QByteArray("01 03 4b 00") << false << QString();
        QTest::addRow("another descriptor type") << QByteArray("04 01 4b 00") << false << QString();
        QTest::addRow("one byte") << QByteArray("04") << false << QString();
        QTest::addRow("nothing") << QByteArray() << false << QString();
    }

    void decodeString()
    {
        QFETCH(QByteArray, hex);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        // This marker shows that a failed decode leaves the output string unwritten.
        QString decoded = QStringLiteral("untouched");
        QCOMPARE(DecodeUsbStringDescriptor(QByteArray::fromHex(hex), &decoded), valid);
        QCOMPARE(decoded, valid ? text : QStringLiteral("untouched"));
    }

    void decodeLanguageList_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<QList<quint16>>("languages");
        QTest::addColumn<int>("chosen");
        QTest::addRow("US English alone") << QByteArray("04 03 09 04") << QList<quint16>{0x0409} << 0x0409;
        // 0x0409 is chosen whenever the list holds it; otherwise the first nonzero id is chosen.
        QTest::addRow("US English wins where offered")
            << QByteArray("06 03 07 04 09 04") << QList<quint16>{0x0407, 0x0409} << 0x0409;
        QTest::addRow("else the first") << QByteArray("06 03 07 04 0c 04") << QList<quint16>{0x0407, 0x040C}
                                        << 0x0407;
        // A zero id stays in the decoded list but is never chosen.
        QTest::addRow("language 0 is passed over") << QByteArray("06 03 00 00 13 04")
                                                   << QList<quint16>{0x0000, 0x0413} << 0x0413;
        // 0xff claims more than arrived: 3 bytes follow the header, giving one whole id, 0x0407.
        QTest::addRow("length byte larger than what arrived")
            << QByteArray("ff 03 07 04 09") << QList<quint16>{0x0407} << 0x0407;
        // With no ids in the list, the choice is 0.
        QTest::addRow("no languages") << QByteArray("02 03") << QList<quint16>() << 0;
        QTest::addRow("zero length") << QByteArray("00 03 09 04") << QList<quint16>() << 0;
        QTest::addRow("another descriptor type") << QByteArray("04 02 09 04") << QList<quint16>() << 0;
        QTest::addRow("nothing arrived") << QByteArray() << QList<quint16>() << 0;
    }

    void decodeLanguageList()
    {
        QFETCH(QByteArray, hex);
        QFETCH(QList<quint16>, languages);
        QFETCH(int, chosen);
        const QList<quint16> decoded = DecodeUsbLanguageList(QByteArray::fromHex(hex));
        QCOMPARE(decoded, languages);
        QCOMPARE(ChooseUsbLanguage(decoded), quint16(chosen));
    }
};

QTEST_GUILESS_MAIN(tst_UsbStringDescriptor)
#include "tst_usbstringdescriptor.moc"
