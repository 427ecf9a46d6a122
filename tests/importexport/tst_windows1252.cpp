// Windows-1252 text of any length decodes to one character per byte.
#include "importexport/windows1252.h"

#include "tests/common/testsupport.h"

#include <QTest>

class TestWindows1252 : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void singleBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("nothing") << QByteArray() << QString();
        QTest::addRow("ASCII") << QByteArray("ab") << QStringLiteral("ab");
        QTest::addRow("euro sign") << QByteArray("\x80") << QStringLiteral("\u20ac");
        QTest::addRow("undefined byte passes through") << QByteArray("\x81") << QStringLiteral("\u0081");
        QTest::addRow("zero byte") << QByteArray(1, '\0') << QString(QChar(0));
    }

    void singleBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::optional<QString> decoded = DecodeWindows1252(bytes);
        QVERIFY(decoded);
        QCOMPARE(*decoded, text);
    }

    // Long text is decoded in pieces; every byte value, on either side of a
    // seam between pieces, comes out as it does on its own.
    void longTextDecodesWhole()
    {
        QString single[256];
        for (int value = 0; value < 256; ++value) {
            const std::optional<QString> one = DecodeWindows1252(QByteArray(1, char(value)));
            QVERIFY(one && one->size() == 1);
            single[value] = *one;
        }
        // Not a multiple of the piece size or of 256, so the byte values shift across the seams.
        QByteArray bytes(3 * 1024 * 1024 + 7, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7) % 256);
        const std::optional<QString> decoded = DecodeWindows1252(bytes);
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), bytes.size());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (decoded->at(i) != single[uchar(bytes.at(i))].at(0))
                QFAIL(qPrintable(QStringLiteral("character %1 differs").arg(i)));
        }
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
