// The Speedtext rule: one entry per line, split at the first "=". The
// decoding is the one that Note-Ed files use and is tested there.
#include "importexport/importshortformspeedtext.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QTest>

using namespace ReaderFixture;

class tst_ImportShortformSpeedtext : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        QTest::addRow("lines with LF and CR LF") << QByteArray("a=alpha\nb=beta\r\nc=gamma")
                                                 << QStringLiteral("a -> alpha\nb -> beta\nc -> gamma");
        QTest::addRow("split at the first =") << QByteArray("x=y=z\n") << QStringLiteral("x -> y=z");
        QTest::addRow("line beginning with = skipped") << QByteArray("=x\n==\na=b\n") << QStringLiteral("a -> b");
        QTest::addRow("line without = skipped") << QByteArray("x\n\na=b\n") << QStringLiteral("a -> b");
        QTest::addRow("empty long form") << QByteArray("x=\r\n") << QStringLiteral("x -> ");
        QTest::addRow("blanks and case kept") << QByteArray(" A = b \n") << QStringLiteral(" A  ->  b ");
        QTest::addRow("carriage return inside a line stays") << QByteArray("a=b\rc\n") << QStringLiteral("a -> b\rc");
        QTest::addRow("0x80 without mark is the euro sign") << Hex("45 3d 80 0d0a") << QStringLiteral("E -> €");
        QTest::addRow("UTF-16LE with mark") << Hex("fffe 6100 3d00 0d01 0d000a00") << QStringLiteral("a -> č");
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        VerifyParse<CImportShortformSpeedtext>(bytes, expected);
    }

    void setFileNameStoresEvenAMissingPath()
    {
        VerifyPathIsReadAtImport<CImportShortformSpeedtext>(QByteArray("a=b\n"), QStringLiteral("a -> b"));
    }
};

QTEST_GUILESS_MAIN(tst_ImportShortformSpeedtext)
#include "tst_importshortformspeedtext.moc"
