// The Speedtext rule: one entry per line, split at the first "=". The
// decoding is the one that Note-Ed files use and is tested there.
#include "importexport/importshortformspeedtext.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QTest>

using namespace ReaderFixture;

// Data-driven test of CImportShortformSpeedtext: each row gives raw file bytes and the entries
// they must yield, written as "abbreviation -> long form", one per line.
class tst_ImportShortformSpeedtext : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so this ScribantTest setting covers each row of
    // each test.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        // The endings are mixed and the last line has no newline, so the final entry must still be
        // read. The expected text keeps the file's order of entries.
        QTest::addRow("lines with LF and CR LF") << QByteArray("a=alpha\nb=beta\r\nc=gamma")
                                                 << QStringLiteral("a -> alpha\nb -> beta\nc -> gamma");
        // With "x=y=z" the split at the first "=" gives abbreviation "x" and long form "y=z", so
        // any later "=" stays part of the text.
        QTest::addRow("split at the first =") << QByteArray("x=y=z\n") << QStringLiteral("x -> y=z");
        // "=x" and "==" both have an empty abbreviation and yield no entry. Only "a=b" is left.
        QTest::addRow("line beginning with = skipped") << QByteArray("=x\n==\na=b\n") << QStringLiteral("a -> b");
        QTest::addRow("line without = skipped") << QByteArray("x\n\na=b\n") << QStringLiteral("a -> b");
        // A line that ends right after "=" is still an entry, with an empty long form. The CR
        // before the LF does not become part of that long form.
        QTest::addRow("empty long form") << QByteArray("x=\r\n") << QStringLiteral("x -> ");
        // " A = b " yields "A" and " b ". Blanks are cut from the abbreviation only, and the long
        // form keeps both its leading and its trailing blank.
        QTest::addRow("case kept, blanks around the abbreviation go") << QByteArray(" A = b \n")
                                                                      << QStringLiteral("A ->  b ");
        // A CR with no LF after it does not end a line, so "b\rc" is a single long form.
        QTest::addRow("carriage return inside a line stays") << QByteArray("a=b\rc\n") << QStringLiteral("a -> b\rc");
        QTest::addRow("0x80 without mark is the euro sign") << Hex("45 3d 80 0d0a") << QStringLiteral("E -> €");
        // The literal is split in two because "e" is a hex digit. Without the split, the "\x9f"
        // escape would swallow the following "en".
        QTest::addRow("UTF-8 without mark, as a Linux editor saves it")
            << QByteArray("mfg=mit freundlichen Gr\xc3\xbc\xc3\x9f" "en\r\n") << QStringLiteral("mfg -> mit freundlichen Grüßen");
        QTest::addRow("UTF-16LE with mark") << Hex("fffe 6100 3d00 0d01 0d000a00") << QStringLiteral("a -> č");
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        VerifyParse<CImportShortformSpeedtext>(bytes, expected);
    }

    // An entry on a line that is not valid text is left out and named; the
    // decoding itself is tested with Note-Ed files.
    void damagedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("damaged");
        // The damaged middle entry is reported as "2: b", its line's place in the file and its
        // abbreviation, and the lines around it still load.
        QTest::addRow("invalid UTF-8 in a long form") << Hex("efbbbf 613d78 0a 623dff 0d0a 633d7a") << QStringLiteral("a -> x\nc -> z")
                                                      << QStringLiteral("2: b");
        // Because the damaged line has no "=", it is no entry at all, so the damaged list stays
        // empty.
        QTest::addRow("damaged line without = is no entry") << Hex("efbbbf ff 0a 613d78") << QStringLiteral("a -> x")
                                                            << QString();
        // Abbreviations made only of blanks or a tab become empty and are each named with an empty
        // abbreviation. Several damaged lines are joined with "\n".
        QTest::addRow("an abbreviation of blanks and a tab alone: none, left out and named")
            << QByteArray("  =blank\r\n\t=tab\r\na=b\r\n") << QStringLiteral("a -> b") << QStringLiteral("1: \n2: ");
        // The damaged abbreviation is named with U+FFFD in place of the bad code unit, and the
        // entry on the next line still loads.
        QTest::addRow("UTF-16LE lone surrogate before the =") << Hex("fffe 6100 00d8 3d00 7800 0a00 6200 3d00 7900")
                                                              << QStringLiteral("b -> y") << QStringLiteral("1: a\ufffd");
    }

    void damagedText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, damaged);
        VerifyDamagedParse<CImportShortformSpeedtext>(bytes, expected, damaged);
    }

    void setFileNameStoresEvenAMissingPath()
    {
        VerifyPathIsReadAtImport<CImportShortformSpeedtext>(QByteArray("a=b\n"), QStringLiteral("a -> b"));
    }
};

QTEST_GUILESS_MAIN(tst_ImportShortformSpeedtext)
#include "tst_importshortformspeedtext.moc"
