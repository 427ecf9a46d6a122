// The Note-Ed rule (lines in pairs) and the decoding that Note-Ed and
// Speedtext files share: byte-order marks, Windows-1252 without one, and line
// ends dropped on characters rather than on bytes.
#include "importexport/importshortformnoteed.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QTest>

using namespace ReaderFixture;

// Each data row gives the raw bytes of a Note-Ed file and the list expected from it, written one
// "abbreviation -> long form" line per entry, with an empty string for no entries.
class tst_ImportShortformNoteed : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        // Lines are taken in pairs, the first the abbreviation and the second the long form; the
        // final line feed closes the last pair without opening another.
        QTest::addRow("pairs with LF") << QByteArray("a\nalpha\nb\nbeta\n") << QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("pairs with CR LF") << QByteArray("a\r\nalpha\r\nb\r\nbeta\r\n")
                                          << QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("no line end at the end") << QByteArray("a\r\nalpha") << QStringLiteral("a -> alpha");
        // The lines are "a", "" and "b": the empty second line is a valid empty long form, while
        // "b" has no partner line and adds nothing.
        QTest::addRow("abbreviation, empty line, one more line")
            << QByteArray("a\r\n\r\nb\r\n") << QStringLiteral("a -> ");
        // "\n\n" is two empty lines, so the pair's abbreviation is empty and it never reaches the
        // list; damagedText_data shows it named.
        QTest::addRow("two empty lines are an entry without abbreviation: left out") << QByteArray("\n\n") << QString();
        QTest::addRow("one line alone") << QByteArray("a") << QString();
        // Only the abbreviation is trimmed: " A " becomes "A", while the long form " b " keeps
        // both blanks.
        QTest::addRow("case kept, blanks around the abbreviation go") << QByteArray(" A \n b \n")
                                                                      << QStringLiteral("A ->  b ");
        // Only a line feed splits lines, so "a\rb" is one abbreviation that keeps its carriage
        // return.
        QTest::addRow("lone carriage return stays") << QByteArray("a\rb\nc\n") << QStringLiteral("a\rb -> c");
        // In "b\r\r\n" only the carriage return right before the line feed is removed, leaving
        // "b\r".
        QTest::addRow("only the carriage return before the line feed goes")
            << QByteArray("a\nb\r\r\n") << QStringLiteral("a -> b\r");
        QTest::addRow("carriage return at the very end stays") << QByteArray("a\nb\r") << QStringLiteral("a -> b\r");

        // With no byte-order mark, the single byte 0x80 is the Windows-1252 euro sign and not
        // invalid UTF-8.
        QTest::addRow("0x80 without mark is the euro sign") << Hex("80 0a 45 55 52") << QStringLiteral("€ -> EUR");
        QTest::addRow("UTF-8 without mark, as a Linux editor saves it")
            << QByteArray("mfg\nmit freundlichen Gr\xc3\xbc\xc3\x9f" "en\n") << QStringLiteral("mfg -> mit freundlichen Grüßen");
        QTest::addRow("UTF-8 without mark, a 4-byte character") << Hex("f09f9880 0a 78") << QStringLiteral("\U0001F600 -> x");
        // The line c3bc is valid as UTF-8 and as Windows-1252, while e9 and fc each fit only
        // Windows-1252, so two lines against one decide the whole file and c3bc reads as "Ã¼";
        // with one line each, as in damagedText_data, the file reads as UTF-8.
        QTest::addRow("more lines beyond ASCII in Windows-1252 than in UTF-8: all of it Windows-1252")
            << Hex("c3bc 0a 78 0a e9 0a 79 0a fc 0a 7a") << QStringLiteral("Ã¼ -> x\né -> y\nü -> z");
        // With no mark, the lines still split on the 16-bit units 000D 000A, not on single bytes.
        QTest::addRow("UTF-16LE without a mark") << Hex("6100 0d000a00 e900 0d000a00") << QStringLiteral("a -> é");
        QTest::addRow("UTF-16BE without a mark") << Hex("0061 000a 00e9 000a") << QStringLiteral("a -> é");
        QTest::addRow("Windows-1252 letters") << Hex("e9 0d0a c4d6dc 0d0a") << QStringLiteral("é -> ÄÖÜ");
        // ef bb is only part of the UTF-8 mark, so both bytes stay and decode as Windows-1252
        // letters.
        QTest::addRow("half a UTF-8 mark is Windows-1252") << Hex("efbb 0a 78") << QStringLiteral("ï» -> x");
        // The mark is removed before the first line is cut, so the first abbreviation is "é"
        // alone.
        QTest::addRow("UTF-8 mark never reaches the first key") << Hex("efbbbf c3a9 0d0a 78 0d0a")
                                                                << QStringLiteral("é -> x");
        // U+010D is the unit 0x010D and U+0D0A the unit 0x0D0A: their bytes
        // 0D 01 and 0A 0D must not be taken for line ends.
        QTest::addRow("UTF-16LE with CR LF and 0x0D bytes inside characters")
            << Hex("fffe 0d01 0d000a00 0a0d 0d000a00 6100 0d000a00 6200") << QStringLiteral("a -> b\nč -> ഊ");
        QTest::addRow("UTF-16BE") << Hex("feff 00e9 000d000a 0078") << QStringLiteral("é -> x");
        // fffe0000 starts with the UTF-16LE mark fffe, so the longer UTF-32LE mark must be tried
        // first or 0000 would become a character.
        QTest::addRow("UTF-32LE mark is not taken for UTF-16LE")
            << Hex("fffe0000 61000000 0a000000 62000000") << QStringLiteral("a -> b");
        QTest::addRow("UTF-32BE") << Hex("0000feff 0001f600 0000000a 00000078")
                                  << QStringLiteral("\U0001F600 -> x");
        // A mark and nothing else gives no lines and an empty list.
        QTest::addRow("mark alone") << Hex("fffe") << QString();
        // The odd byte 63 after the last line feed makes no full unit and starts no pair; "a -> b"
        // before it is kept.
        QTest::addRow("UTF-16LE with an odd last byte") << Hex("fffe 6100 0a00 6200 0a00 63")
                                                        << QStringLiteral("a -> b");
    }

    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        VerifyParse<CImportShortformNoteed>(bytes, expected);
    }

    // Bytes that are not valid text in the file's Unicode encoding: the pair
    // that holds them is left out and named by its abbreviation's line; the
    // rest of the file reads as usual.
    void damagedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // Line numbers in "damaged" count from 1, and a CR LF counts as one line end.
        QTest::addColumn<QString>("damaged"); // "line: abbreviation", U+FFFD for the bad parts

        QTest::addRow("invalid UTF-8 in a long form") << Hex("efbbbf 61 0a ff 0a 62 0a 79 0a") << QStringLiteral("b -> y")
                                                      << QStringLiteral("1: a");
        QTest::addRow("invalid UTF-8 in an abbreviation, CR LF lines around it")
            << Hex("efbbbf 61 0d0a 78 0d0a 62 ff 0d0a 79 0d0a 63 0d0a 7a 0d0a") << QStringLiteral("a -> x\nc -> z")
            << QStringLiteral("3: b\ufffd");
        QTest::addRow("UTF-8 cut off in its last character") << Hex("efbbbf 61 0a 78 0a 62 0a c3") << QStringLiteral("a -> x")
                                                             << QStringLiteral("3: b");
        // eda080 encodes a surrogate, which UTF-8 does not allow, so the only pair is dropped and
        // the list is empty.
        QTest::addRow("UTF-8 encoded surrogate") << Hex("efbbbf 61 0a eda080 0a") << QString() << QStringLiteral("1: a");
        // A U+FFFD that the file really holds is kept and names nothing, so the damage check
        // cannot rest on U+FFFD in the decoded text.
        QTest::addRow("a real U+FFFD is valid text") << Hex("efbbbf efbfbd 0a 78 0a") << QStringLiteral("\ufffd -> x")
                                                     << QString();
        QTest::addRow("UTF-16LE lone high surrogate in a long form")
            << Hex("fffe 6100 0a00 00d8 0a00 6200 0a00 7900") << QStringLiteral("b -> y") << QStringLiteral("1: a");
        QTest::addRow("UTF-16BE lone low surrogate in an abbreviation")
            << Hex("feff dc00 000a 0078 000a 0062 000a 0079") << QStringLiteral("b -> y") << QStringLiteral("1: \ufffd");
        // A low surrogate before a high one gives two U+FFFD in the name, one for each unit.
        QTest::addRow("UTF-16LE surrogates in the wrong order")
            << Hex("fffe 6100 00dc 00d8 0a00 7800") << QString() << QStringLiteral("1: a\ufffd\ufffd");
        QTest::addRow("UTF-16LE cut off in the last long form")
            << Hex("fffe 6100 0a00 7800 0a00 6200 0a00 79") << QStringLiteral("a -> x") << QStringLiteral("3: b");
        // Unlike the row above, the half unit comes after the last line feed and starts no pair,
        // so nothing is named.
        QTest::addRow("UTF-16LE cut off after the last line feed starts no entry")
            << Hex("fffe 6100 0a00 7800 0a00 62") << QStringLiteral("a -> x") << QString();
        QTest::addRow("UTF-32LE above U+10FFFF") << Hex("fffe0000 61000000 0a000000 00001100 0a000000")
                                                 << QString() << QStringLiteral("1: a");
        QTest::addRow("UTF-32BE surrogate code point") << Hex("0000feff 0000d800 0000000a 00000078")
                                                       << QString() << QStringLiteral("1: \ufffd");
        QTest::addRow("UTF-32LE cut off in its last character") << Hex("fffe0000 61000000 0a000000 7800")
                                                                << QString() << QStringLiteral("1: a");
        QTest::addRow("a file ending in blank lines: no abbreviation, left out and named")
            << QByteArray("a\r\nfile a\r\n\r\n\r\n") << QStringLiteral("a -> file a") << QStringLiteral("3: ");
        QTest::addRow("a blank abbreviation line among others")
            << QByteArray("\nlost\nb\nbeta\n") << QStringLiteral("b -> beta") << QStringLiteral("1: ");
        // Blanks and a tab trim to an empty abbreviation, so the name is "1: " even though the
        // line was not empty.
        QTest::addRow("an abbreviation line of blanks alone")
            << QByteArray(" \t \r\nlost\r\nb\r\nbeta\r\n") << QStringLiteral("b -> beta") << QStringLiteral("1: ");
        QTest::addRow("UTF-8 with a line that is not: that line is damaged")
            << Hex("c3bc 0a 78 0a e9 0a 79") << QStringLiteral("ü -> x") << QStringLiteral("3: \ufffd");
        QTest::addRow("UTF-16LE without a mark, lone surrogate")
            << Hex("6100 0a00 7800 0a00 6200 0a00 01d8 0a00") << QStringLiteral("a -> x") << QStringLiteral("3: b");
        // Both the NUL in the abbreviation "a" and the one in the long form "y" spoil their pairs;
        // both pairs are named, one per line, with the NUL shown as U+FFFD only where it sits in
        // the abbreviation.
        QTest::addRow("a NUL is never stored") << Hex("61 00 0a 78 0a 62 0a 79 00 0a 63 0a 7a")
                                               << QStringLiteral("c -> z") << QStringLiteral("1: a\ufffd\n3: b");
        // The surrogate pair d83d de00 reads as one character, and nothing is named.
        QTest::addRow("valid UTF-16 names nothing") << Hex("fffe 6100 0a00 3dd8 00de") << QStringLiteral("a -> \U0001F600")
                                                    << QString();
    }

    void damagedText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, damaged);
        // The bytes are checked twice, first with a list that collects the damaged entries and
        // then without one.
        VerifyDamagedParse<CImportShortformNoteed>(bytes, expected, damaged);
        // Without a list for them the damaged entries are still left out.
        VerifyParse<CImportShortformNoteed>(bytes, expected);
    }

    // The undefined Windows-1252 bytes read as the C1 controls of the same value.
    void undefinedWindows1252BytesPassThrough()
    {
        CShortforms list;
        // Five bytes give two full pairs and a third from 9d and 31; each undefined byte must stay
        // a distinct character for the three keys to stay apart.
        QVERIFY(CImportShortformNoteed::Parse(Hex("81 0a 8d 0a 8f 0a 90 0a 9d 0a 31"), &list));
        CShortforms expected;
        expected.insert(QStringLiteral("\u0081"), QStringLiteral("\u008d"));
        expected.insert(QStringLiteral("\u008f"), QStringLiteral("\u0090"));
        expected.insert(QStringLiteral("\u009d"), QStringLiteral("1"));
        QCOMPARE(list, expected);
    }

    void setFileNameStoresEvenAMissingPath()
    {
        // The fixture checks this two-line file through the path that the reader is given.
        VerifyPathIsReadAtImport<CImportShortformNoteed>(QByteArray("a\nb\n"), QStringLiteral("a -> b"));
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(tst_ImportShortformNoteed)
#include "tst_importshortformnoteed.moc"
