/*
 * Checks CUnicodeData, which loads block ranges, character records and case foldings from three
 * text files into lists limited to the first plane. initTestCase loads the compiled-in resource
 * files once into a shared member that most slots only read. The loader tests instead write small
 * files into a temporary directory and load them into a fresh object each time. Each loader
 * returns the count of lines it stored, 0 for a missing or empty file, and the negated number of
 * the first bad line on failure. Case folding must load after the character data, because a
 * folding file loaded alone fails.
 */
#include "editor/unicodedata.h"
#include "tests/common/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Resource paths of the compiled-in files; missingFiles points at a name in the same resource
// folder that does not exist.
const QString kBlocks = QStringLiteral(":/unicode/res/Unicode/Blocks.txt");
const QString kUnicodeData = QStringLiteral(":/unicode/res/Unicode/UnicodeData.txt");
const QString kCaseFolding = QStringLiteral(":/unicode/res/Unicode/CaseFolding.txt");

// A UnicodeData.txt line with the given code, name and the three mappings.
QByteArray charLine(const char* code, const char* name, const char* upper = "", const char* lower = "",
                    const char* title = "")
{
    // Builds the semicolon-separated fields: code, name, a fixed run of category fields, then
    // upper, lower and title as fields 13, 14 and 15. Example: charLine("0041", "A", "", "0061")
    // gives "0041;A;Lu;0;L;;;;;N;;;;0061;\n".
    return QByteArray(code) + ';' + name + ";Lu;0;L;;;;;N;;;" + upper + ';' + lower + ';' + title + '\n';
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Any open failure or short write yields an empty path instead of the file's path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestUnicodeData : public QObject
{
    Q_OBJECT

private:
    // Filled once in initTestCase from the compiled-in files, then read by the slots after it.
    CUnicodeData m_data;
    // What each loader returned, kept to compare against the sizes of the lists it filled.
    int m_blockCount = 0;
    int m_charCount = 0;
    int m_foldingCount = 0;

    // The assert fires in debug builds on a code that is not held, so only codes known to be in
    // the data may be passed.
    const CUnicodeCodepoint& codepoint(quint16 code) const
    {
        const int index = m_data.IndexOfCodepoint(code);
        Q_ASSERT(index >= 0);
        return m_data.Codepoints().at(index);
    }

private slots:
    // Blocks, then character data, then case folding: foldings attach only to characters already
    // loaded, so that step must come last.
    void initTestCase()
    {
        ScribantTest::failOnConnectionWarnings();
        m_data.SetBlocksFileName(kBlocks);
        m_data.SetUnicodeDataFileName(kUnicodeData);
        m_data.SetCaseFoldingFileName(kCaseFolding);
        m_blockCount = m_data.LoadBlocks();
        m_charCount = m_data.LoadUnicodeData();
        m_foldingCount = m_data.LoadCaseFolding();
    }

    void init() { ScribantTest::failOnConnectionWarnings(); }

    // The compiled-in UCD 15.0.0 files.
    void compiledInCounts()
    {
        QCOMPARE(m_blockCount, 164);
        QCOMPARE(m_data.Blocks().size(), 164);
        QCOMPARE(m_charCount, 16827);
        QCOMPARE(m_data.Codepoints().size(), 16827);
        QCOMPARE(m_foldingCount, 106);
        // Besides the counts, each block must run from a first code at or below its last, and the
        // final block must end at U+FFFF.
        for (const CUnicodeBlock& block : m_data.Blocks())
            QVERIFY(block.m_first <= block.m_last);
        QCOMPARE(m_data.Blocks().last().m_last, quint16(0xFFFF));
        // Strictly rising codes mean the list is sorted and holds no duplicate.
        for (qsizetype i = 1; i < m_data.Codepoints().size(); ++i)
            QVERIFY(m_data.Codepoints().at(i - 1).m_code < m_data.Codepoints().at(i).m_code);
    }

    void blocks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addRow("first") << 0 << "Basic Latin" << 0x0000 << 0x007F;
        QTest::addRow("Latin-1") << 1 << "Latin-1 Supplement" << 0x0080 << 0x00FF;
        QTest::addRow("Ogham") << 42 << "Ogham" << 0x1680 << 0x169F;
        QTest::addRow("Miscellaneous Symbols and Arrows") << 95 << "Miscellaneous Symbols and Arrows" << 0x2B00
                                                          << 0x2BFF;
        QTest::addRow("last of the plane") << 163 << "Specials" << 0xFFF0 << 0xFFFF;
    }

    void blocks()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, last);
        const CUnicodeBlock& block = m_data.Blocks().at(index);
        QCOMPARE(block.m_name, name);
        QCOMPARE(int(block.m_first), first);
        QCOMPARE(int(block.m_last), last);
        // m_line keeps the source line, which begins with the range in four upper-case hex digits,
        // for example "0080..00FF;" for Latin-1.
        QVERIFY(block.m_line.startsWith(QString::asprintf("%04X..%04X;", first, last)));
    }

    void blockLineNumbers()
    {
        // Comment and empty lines count: the first data line is line 35.
        QCOMPARE(m_data.Blocks().first().m_lineNumber, 35);
        QCOMPARE(m_data.Blocks().first().m_line, QStringLiteral("0000..007F; Basic Latin"));
        // Linear B Syllabary starts beyond U+FFFF, so the loader must leave it out rather than cut
        // its range down to 16 bits.
        for (const CUnicodeBlock& block : m_data.Blocks())
            QVERIFY(block.m_name != QLatin1String("Linear B Syllabary"));
    }

    // NUL, U+001F, DEL, U+009F and unassigned codes are not held. Of the CJK range only the code
    // on its first line is held, so U+4E00 is found and U+4E01 is not.
    void heldCharacters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("held");
        QTest::addRow("NUL") << 0x0000 << false;
        QTest::addRow("U+001F") << 0x001F << false;
        QTest::addRow("space") << 0x0020 << true;
        QTest::addRow("tilde") << 0x007E << true;
        QTest::addRow("DEL") << 0x007F << false;
        QTest::addRow("U+009F") << 0x009F << false;
        QTest::addRow("no-break space") << 0x00A0 << true;
        QTest::addRow("first CJK line") << 0x4E00 << true;
        QTest::addRow("inside the CJK range") << 0x4E01 << false;
        QTest::addRow("unassigned") << 0x0378 << false;
        QTest::addRow("replacement character") << 0xFFFD << true;
    }

    void heldCharacters()
    {
        QFETCH(int, code);
        QFETCH(bool, held);
        QCOMPARE(m_data.IndexOfCodepoint(quint16(code)) >= 0, held);
    }

    void characters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("title");
        // A mapping of 0 means none. The rows expect title to copy upper when the file gives no
        // title, and oldName to repeat the name for characters such as A and digit one.
        QTest::addRow("A") << 0x0041 << "LATIN CAPITAL LETTER A" << "LATIN CAPITAL LETTER A" << 0 << 0x0061 << 0;
        QTest::addRow("A with ring") << 0x00C5 << "LATIN CAPITAL LETTER A WITH RING ABOVE"
                                     << "LATIN CAPITAL LETTER A RING" << 0 << 0x00E5 << 0;
        QTest::addRow("a with ring: title falls back to upper")
            << 0x00E5 << "LATIN SMALL LETTER A WITH RING ABOVE" << "LATIN SMALL LETTER A RING" << 0x00C5 << 0
            << 0x00C5;
        QTest::addRow("Dz with caron") << 0x01C5 << "LATIN CAPITAL LETTER D WITH SMALL LETTER Z WITH CARON"
                                       << "LATIN LETTER CAPITAL D SMALL Z HACEK" << 0x01C4 << 0x01C6 << 0x01C5;
        QTest::addRow("digit one") << 0x0031 << "DIGIT ONE" << "DIGIT ONE" << 0 << 0 << 0;
        QTest::addRow("sharp s") << 0x00DF << "LATIN SMALL LETTER SHARP S" << "LATIN SMALL LETTER SHARP S" << 0 << 0
                                 << 0;
    }

    void characters()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, oldName);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(int, title);
        const CUnicodeCodepoint& c = codepoint(quint16(code));
        QCOMPARE(int(c.m_code), code);
        QCOMPARE(c.m_name, name);
        QCOMPARE(c.m_oldName, oldName);
        QCOMPARE(int(c.m_upper), upper);
        QCOMPARE(int(c.m_lower), lower);
        QCOMPARE(int(c.m_title), title);
        QVERIFY(c.m_line.startsWith(QString::asprintf("%04X;", code)));
        // Every row is a letter or a digit, so none may report IsControl.
        QVERIFY(!c.IsControl());
    }

    void caseFolding_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("folding");
        QTest::addColumn<int>("lineNumber");
        // Only full (F) and Turkic (T) foldings are stored, each with its line and line number; a
        // simple (C) line leaves the folding empty with line number -1. A later line overwrites an
        // earlier one for the same code, so U+0130 ends up with its Turkic line.
        QTest::addRow("sharp s folds fully to ss") << 0x00DF << "ss" << 121;
        QTest::addRow("dotted capital I keeps the Turkic line") << 0x0130 << "i" << 147;
        QTest::addRow("simple (C) foldings are not stored") << 0x0041 << "" << -1;
        QTest::addRow("no folding at all") << 0x0031 << "" << -1;
    }

    void caseFolding()
    {
        QFETCH(int, code);
        QFETCH(QString, folding);
        QFETCH(int, lineNumber);
        const CUnicodeCodepoint& c = codepoint(quint16(code));
        QCOMPARE(c.m_folding, folding);
        QCOMPARE(c.m_foldingLineNumber, lineNumber);
        // An empty stored line and a negative line number must always go together.
        QCOMPARE(c.m_foldingLine.isEmpty(), lineNumber < 0);
        if (lineNumber > 0)
            QVERIFY(c.m_foldingLine.startsWith(QString::asprintf("%04X;", code)));
    }

    void findCodepoint_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("position");
        // position counts held characters from the first held one in the block. Basic Latin's
        // controls are not held, so space sits at 0 and A at 0x41 - 0x20 = 33. Likewise U+00FF is
        // 0xFF - 0xA0 = 95 and U+0178 is 0x178 - 0x100 = 120. A block of -1 means no block holds
        // the code.
        QTest::addRow("A: space is the block's first cell") << 0x0041 << true << 0 << 33;
        QTest::addRow("space") << 0x0020 << true << 0 << 0;
        QTest::addRow("y with diaeresis") << 0x00FF << true << 1 << 95;
        QTest::addRow("capital Y with diaeresis") << 0x0178 << true << 2 << 120;
        QTest::addRow("control character in a block") << 0x0010 << false << 0 << -1;
        QTest::addRow("unassigned code in a block") << 0x0378 << false << 7 << -1;
        QTest::addRow("code in no block") << 0x2FE0 << false << -1 << -1;
    }

    void findCodepoint()
    {
        QFETCH(int, code);
        QFETCH(bool, found);
        QFETCH(int, block);
        QFETCH(int, position);
        // Start values the call should overwrite, so the test sees that the block index is written
        // even when FindCodepoint returns false; pos is compared only when the code is found.
        int blockIndex = -2;
        int pos = -1;
        QCOMPARE(m_data.FindCodepoint(quint16(code), &blockIndex, &pos), found);
        QCOMPARE(blockIndex, block);
        // BlockIndexOf must agree with the block index FindCodepoint reports.
        QCOMPARE(m_data.BlockIndexOf(quint16(code)), block);
        if (found)
            QCOMPARE(pos, position);
    }

    // Loaders on files of our own: results and what they hold.
    void loaders_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("held");

        // result is the loader's return and held is the number of entries kept afterwards. A bad
        // third line gives -3 while the line before it stays loaded. \r\n line ends are accepted,
        // and codes beyond U+FFFF or controls are dropped without counting.
        QTest::addRow("blocks: plane 1 dropped, not read as 0")
            << "blocks" << QByteArray("# c\n\n0000..007F; Basic Latin\r\n10000..1007F; Linear B Syllabary\n") << 1 << 1;
        QTest::addRow("blocks: too few parts") << "blocks" << QByteArray("# c\n0000..007F; A\n0080\n") << -3 << 1;
        QTest::addRow("blocks: empty file") << "blocks" << QByteArray() << 0 << 0;
        QTest::addRow("characters: plane 1 and controls dropped")
            << "chars"
            << (charLine("0000", "<control>") + charLine("0041", "A") + charLine("1007F", "LINEAR B")
                + charLine("0085", "<CONTROL>"))
            << 1 << 1;
        QTest::addRow("characters: 13 fields fail with the line number")
            << "chars" << (QByteArray("# x\n") + charLine("0041", "A") + "0042;B;Lu;0;L;;;;;N;;;\n") << -3 << 1;
        QTest::addRow("characters: missing 15th field is empty")
            << "chars" << QByteArray("0041;A;Lu;0;L;;;;;N;;;;0061\n") << 1 << 1;
        QTest::addRow("characters: a NUL byte ends the line")
            << "chars" << QByteArray("0041;A\0;Lu;0;L;;;;;N;;;;0061;\n", 30) << -1 << 0;
    }

    void loaders()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(int, held);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeFile(dir, QStringLiteral("data.txt"), content);
        QVERIFY(!path.isEmpty());
        CUnicodeData data;
        if (which == QLatin1String("blocks")) {
            data.SetBlocksFileName(path);
            QCOMPARE(data.LoadBlocks(), result);
            QCOMPARE(data.Blocks().size(), held);
        } else {
            data.SetUnicodeDataFileName(path);
            QCOMPARE(data.LoadUnicodeData(), result);
            QCOMPARE(data.Codepoints().size(), held);
            // NUL is never held, whether the list is empty or was filled, so the lookup must miss
            // in every row.
            QCOMPARE(data.IndexOfCodepoint(0), -1);
        }
    }

    void foldingLoader_data()
    {
        QTest::addColumn<QByteArray>("foldings");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("folding");
        // Each case has one character, A. The result counts the stored F and T lines, so a second
        // line for the same code counts again and replaces the text. A code or mapping beyond
        // U+FFFF is skipped without failure; C and S lines are ignored; a code not among the
        // characters fails with its negated line number.
        QTest::addRow("full folding") << QByteArray("0041; F; 0061 0062; # A\n") << 1 << "ab";
        QTest::addRow("later line wins and counts again") << QByteArray("0041; F; 0061 0062; # A\n0041; T; 0063; # A\n")
                                                          << 2 << "c";
        QTest::addRow("simple and short statuses give none") << QByteArray("0041; C; 0061; # A\n0041; S; 0061; # A\n")
                                                             << 0 << "";
        QTest::addRow("mapping beyond the plane gives none") << QByteArray("0041; F; 0061 10400; # A\n") << 0 << "";
        QTest::addRow("code beyond the plane is skipped") << QByteArray("10400; F; 10428; # A\n") << 0 << "";
        QTest::addRow("unknown character fails") << QByteArray("# x\n0042; F; 0062; # B\n") << -2 << "";
        QTest::addRow("too few parts fail") << QByteArray("0041; F; 0061\n") << -1 << "";
    }

    void foldingLoader()
    {
        QFETCH(QByteArray, foldings);
        QFETCH(int, result);
        QFETCH(QString, folding);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CUnicodeData data;
        // Character data must load first, since foldings attach only to characters already held.
        data.SetUnicodeDataFileName(writeFile(dir, QStringLiteral("u.txt"), charLine("0041", "A", "", "0061")));
        data.SetCaseFoldingFileName(writeFile(dir, QStringLiteral("f.txt"), foldings));
        QCOMPARE(data.LoadUnicodeData(), 1);
        QCOMPARE(data.LoadCaseFolding(), result);
        QCOMPARE(data.Codepoints().first().m_folding, folding);
    }

    void foldingsNeedTheCharacters()
    {
        QTemporaryDir dir;
        CUnicodeData data;
        data.SetCaseFoldingFileName(writeFile(dir, QStringLiteral("f.txt"), "# x\n0041; F; 0061 0062; # A\n"));
        QCOMPARE(data.LoadCaseFolding(), -2);
    }

    void missingFiles()
    {
        CUnicodeData data;
        data.SetBlocksFileName(QStringLiteral(":/unicode/res/Unicode/none.txt"));
        data.SetUnicodeDataFileName(QStringLiteral(":/unicode/res/Unicode/none.txt"));
        data.SetCaseFoldingFileName(QStringLiteral(":/unicode/res/Unicode/none.txt"));
        // A file that cannot be opened gives 0 from each loader, the same as an empty file, not a
        // negative value.
        QCOMPARE(data.LoadBlocks(), 0);
        QCOMPARE(data.LoadUnicodeData(), 0);
        QCOMPARE(data.LoadCaseFolding(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUnicodeData)
#include "tst_unicodedata.moc"
