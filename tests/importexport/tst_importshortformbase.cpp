// The contract that every reader keeps, run against each of them through its
// file step: what an empty, truncated, wrongly encoded or missing file gives,
// that the caller's entries stay unless the file replaces them, and that a
// later entry of the same abbreviation wins.
#include "importexport/importshortformbase.h"
#include "importexport/importshortformjaff.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QStringEncoder>
#include <QTest>

using namespace ReaderFixture;

namespace {

// The list every contract row starts from: "same" also stands in the complete and truncated
// fixtures, so a row shows whether the file's entry replaces the caller's, while "earlier" stands
// in no fixture and must come through every row untouched.
const QString kCallersList = QStringLiteral("earlier -> kept\nsame -> caller's");

// Each reader with the name used in row tags; the data functions loop over it so every reader gets
// the same rows, except that textEncodings_data keeps only the two text readers.
const QList<std::pair<Reader, const char*>> kReaders = {
    {Protype, "ProType"}, {Noteed, "Note-Ed"}, {Speedtext, "Speedtext"}, {MsWord, "Word"}};

QString WithNul(const char* before, const char* after)
{
    // A QLatin1String built from a C string ends at its first zero byte, so the NUL cannot sit
    // inside the literal and is joined in as a QChar between the two halves.
    return QLatin1String(before) + QChar(0) + QLatin1String(after);
}

// "index:text" items, each index of an entry turned into its line in the
// reader's file: "line: text", one a line.
QString AtLines(Reader reader, const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        lines << QString::number(ListFileLine(reader, item.left(colon).toInt())) + QStringLiteral(": ")
                + item.mid(colon + 1);
    }
    return lines.join(QLatin1Char('\n'));
}

// The letters of these tests in Windows-1252: Latin-1 and the curly quotes.
QByteArray ToWindows1252(const QString& text)
{
    // The curly quotes go to 0x93 and 0x94 and every other character to its low 16-bit value cut
    // to a byte, which is only right for Latin-1 characters; the callers pass nothing else.
    QByteArray bytes;
    for (const QChar c : text) {
        if (c == QChar(0x201c))
            bytes += '\x93';
        else if (c == QChar(0x201d))
            bytes += '\x94';
        else
            bytes += char(c.unicode());
    }
    return bytes;
}

// One entry of a text list in the encodings tests, by its kind: 'a' ASCII,
// 'u' UTF-8 beyond ASCII, 'w' Windows-1252 beyond ASCII (letters and curly
// quotes), 'b' UTF-8 with a byte that is not valid there, 'z' ASCII with a NUL.
QString EntryText(char kind, int i)
{
    // 'u' and 'b' share their text and differ only in EntryBytes; the index i keeps every long
    // form distinct, and any kind not listed falls to the ASCII text.
    switch (kind) {
    case 'u':
    case 'b':
        return QStringLiteral("Grüße %1").arg(i);
    case 'w':
        return QStringLiteral("é ü ß “%1”").arg(i);
    case 'z':
        return WithNul("nul", "") + QString::number(i);
    default:
        return QStringLiteral("plain %1").arg(i);
    }
}

QByteArray EntryBytes(char kind, const QString& text)
{
    // 'w' is the one kind not written as UTF-8; the other kinds are its UTF-8 bytes.
    if (kind == 'w')
        return ToWindows1252(text);
    QByteArray bytes = text.toUtf8();
    // 0xFF goes just after the first blank, so for "Grüße 7" it stands before the digit; 0xFF
    // never occurs in valid UTF-8, so the line cannot be read as UTF-8.
    if (kind == 'b')
        bytes.insert(bytes.indexOf(' ') + 1, '\xff');
    return bytes;
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each of its data rows.
class tst_ImportShortformBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }
    // Clears the test registry after each row, so the ProType key set by ImportThroughFile and the
    // Jaff keys added below do not carry into the next row.
    void cleanup() { CRegistry::ClearForTests(); }

    // The reader is kept as an int and cast back with Reader in contract; present false makes
    // ImportThroughFile write no file, and result is what Import returns. An empty file returns
    // false for ProType and Word but true for Note-Ed and Speedtext, with the caller's list
    // unchanged either way.
    void contract_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected"); // the caller's map afterwards

        // Every file holds same -> file, new -> one, same -> last.
        const QString complete = QStringLiteral("earlier -> kept\nnew -> one\nsame -> last");
        // Every truncated file holds new -> one, then same with its long form cut off.
        const QString truncated = QStringLiteral("earlier -> kept\nnew -> one\nsame -> caller's");

        // In ProType and Word fixtures the first entry's "same" is overwritten by the file's later
        // one, which is how a later entry of the same abbreviation is shown to win.
        QTest::addRow("ProType: complete") << int(Protype) << true
            << Hex("03 00 04 73616d65 04 66696c65 03 6e6577 03 6f6e65 04 73616d65 04 6c617374") << true << complete;
        QTest::addRow("ProType: empty file") << int(Protype) << true << QByteArray("") << false << kCallersList;
        QTest::addRow("ProType: truncated") << int(Protype) << true
            << Hex("02 00 03 6e6577 03 6f6e65 04 73616d65 04 6c61") << true << truncated;
        // Each byte becomes one character, so every two-byte UTF-8 letter arrives as two
        // characters and is stored as such, next to the caller's entries.
        QTest::addRow("ProType: UTF-8 read as Windows-1252") << int(Protype) << true
            << Hex("01 00 02 c3a9 02 c3bc") << true << kCallersList + QStringLiteral("\nÃ© -> Ã¼");
        QTest::addRow("ProType: missing file") << int(Protype) << false << QByteArray() << false << kCallersList;

        QTest::addRow("Note-Ed: complete") << int(Noteed) << true
            << Hex("73616d65 0d0a 66696c65 0d0a 6e6577 0d0a 6f6e65 0d0a 73616d65 0d0a 6c617374 0d0a") << true
            << complete;
        QTest::addRow("Note-Ed: empty file") << int(Noteed) << true << QByteArray("") << true << kCallersList;
        QTest::addRow("Note-Ed: truncated") << int(Noteed) << true << Hex("6e6577 0d0a 6f6e65 0d0a 73616d65") << true
            << truncated;
        // With no byte-order mark the text readers choose the encoding from the bytes, so the same
        // two letters come out alike from the UTF-8 row and from the single-byte row below.
        QTest::addRow("Note-Ed: UTF-8 without mark read as UTF-8") << int(Noteed) << true
            << Hex("c3a9 0d0a c3bc 0d0a") << true << QStringLiteral("earlier -> kept\nsame -> caller's\né -> ü");
        QTest::addRow("Note-Ed: no UTF-8 and no mark read as Windows-1252") << int(Noteed) << true
            << Hex("e9 0d0a fc 0d0a") << true << QStringLiteral("earlier -> kept\nsame -> caller's\né -> ü");
        QTest::addRow("Note-Ed: missing file") << int(Noteed) << false << QByteArray() << false << kCallersList;

        QTest::addRow("Speedtext: complete") << int(Speedtext) << true
            << Hex("73616d65 3d 66696c65 0d0a 6e6577 3d 6f6e65 0d0a 73616d65 3d 6c617374 0d0a") << true << complete;
        QTest::addRow("Speedtext: empty file") << int(Speedtext) << true << QByteArray("") << true << kCallersList;
        QTest::addRow("Speedtext: truncated") << int(Speedtext) << true << Hex("6e6577 3d 6f6e65 0d0a 73616d65")
            << true << truncated;
        QTest::addRow("Speedtext: UTF-8 without mark read as UTF-8") << int(Speedtext) << true
            << Hex("c3a9 3d c3bc 0d0a") << true << QStringLiteral("earlier -> kept\nsame -> caller's\né -> ü");
        QTest::addRow("Speedtext: no UTF-8 and no mark read as Windows-1252") << int(Speedtext) << true
            << Hex("e9 3d fc 0d0a") << true << QStringLiteral("earlier -> kept\nsame -> caller's\né -> ü");
        QTest::addRow("Speedtext: missing file") << int(Speedtext) << false << QByteArray() << false << kCallersList;

        // Forty hex digits: the 20 zero bytes that AclFile also puts before the entries.
        const char* header = "0000000000000000000000000000000000000000";
        QTest::addRow("Word: complete") << int(MsWord) << true
            << Hex(header) + Hex("0400 73006100 6d006500 0000 0400 66006900 6c006500 0000"
                                 "0300 6e006500 7700 0000 0300 6f006e00 6500 0000"
                                 "0400 73006100 6d006500 0000 0400 6c006100 73007400 0000")
            << true << complete;
        QTest::addRow("Word: empty file") << int(MsWord) << true << QByteArray("") << false << kCallersList;
        QTest::addRow("Word: truncated") << int(MsWord) << true
            << Hex(header) + Hex("0300 6e006500 7700 0000 0300 6f006e00 6500 0000"
                                 "0400 73006100 6d006500 0000 0400 6c006100 73007400")
            << true << truncated;
        // The bytes are taken as little-endian pairs, so each unit comes out byte-swapped; the
        // import still returns true and adds the swapped entry after the caller's.
        QTest::addRow("Word: UTF-16BE read as UTF-16LE") << int(MsWord) << true
            << Hex(header) + Hex("0200 0068 0069 0000 0200 0079 006f 0000") << true
            << kCallersList + QStringLiteral("\n栀椀 -> 礀漀");
        QTest::addRow("Word: missing file") << int(MsWord) << false << QByteArray() << false << kCallersList;
    }

    // The list is primed with kCallersList before the import; the second call passes no list and
    // must return false on every row, even where the first found and read the file, since the same
    // dir is used and the fixture is still there.
    void contract()
    {
        QFETCH(int, reader);
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        CShortforms list = ScribantTest::ListFromText(kCallersList);
        QCOMPARE(ImportThroughFile(Reader(reader), dir, present ? &bytes : nullptr, &list), result);
        QCOMPARE(ScribantTest::ListToText(list), expected);
        QCOMPARE(ImportThroughFile(Reader(reader), dir, present ? &bytes : nullptr, nullptr), false);
    }

    // What a list gives is what can be typed, in every reader: abbreviations
    // lose the blanks at their ends, and one left empty is named; no entry
    // holding a NUL is stored. An abbreviation that stands more than once is
    // named with the text kept, the file's last.
    void entriesAreWhatCanBeTyped_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QStringList>("entries"); // abbreviation, long form, in turn
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("damaged");    // "line: abbreviation"
        QTest::addColumn<QString>("duplicates"); // "line: abbreviation -> kept long form"

        // Rows are made per reader, and the tag gets the reader's name through the %s of addRow.
        for (const auto& [reader, name] : kReaders) {
            // " sp " and "\tx\t" lose their blanks and tabs, while the long forms "spaced " and "
            // tab" keep theirs, hence two spaces in "x ->  tab".
            QTest::addRow("%s: blanks around an abbreviation go, a long form stays", name)
                << int(reader) << QStringList{QStringLiteral(" sp "), QStringLiteral("spaced "), QStringLiteral("\tx\t"),
                                             QStringLiteral(" tab")}
                << QStringLiteral("sp -> spaced \nx ->  tab") << QString() << QString();
            // The first two abbreviations are empty and blank; each is named with an empty
            // abbreviation at its line, and only "a -> b" is stored.
            QTest::addRow("%s: every entry without an abbreviation is named", name)
                << int(reader)
                << QStringList{QString(), QStringLiteral("none"), QStringLiteral("  "), QStringLiteral("blank"),
                               QStringLiteral("a"), QStringLiteral("b")}
                << QStringLiteral("a -> b") << AtLines(reader, {QStringLiteral("0:"), QStringLiteral("1:")})
                << QString();
            // Pairs: (a NUL b, x), (c, y NUL z), (d, ok), so one NUL stands in an abbreviation and
            // one in a long form.
            const QStringList withNul{WithNul("a", "b"), QStringLiteral("x"), QStringLiteral("c"), WithNul("y", "z"),
                                      QStringLiteral("d"), QStringLiteral("ok")};
            if (reader == MsWord) {
                // Word's zero units end strings and are dropped: no NUL arrives.
                QTest::addRow("%s: zero units are dropped", name)
                    << int(reader) << withNul << QStringLiteral("ab -> x\nc -> yz\nd -> ok") << QString() << QString();
            } else {
                // The first entry is named by its abbreviation with the NUL shown as U+FFFD, the
                // second by "c" although its NUL is in the long form.
                QTest::addRow("%s: an entry holding a NUL is named, never stored", name)
                    << int(reader) << withNul << QStringLiteral("d -> ok")
                    << AtLines(reader, {QStringLiteral("0:a\ufffdb"), QStringLiteral("1:c")}) << QString();
            }
            // Indices: 0 a x, 1 b y, 2 a z, 3 b y, 4 a w, 5 " c" 1, 6 "c " 2. Each repeated
            // abbreviation is named once, at the index of its last entry, the one kept: a at 4, b
            // at 3 even with the same long form, and c at 6, since " c" and "c " match once
            // trimmed; the order a, b, c is that of first appearance.
            QTest::addRow("%s: repeated abbreviations are named with the text kept", name)
                << int(reader)
                << QStringList{QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("y"),
                               QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("y"),
                               QStringLiteral("a"), QStringLiteral("w"), QStringLiteral(" c"), QStringLiteral("1"),
                               QStringLiteral("c "), QStringLiteral("2")}
                << QStringLiteral("a -> w\nb -> y\nc -> 2") << QString()
                << AtLines(reader, {QStringLiteral("4:a -> w"), QStringLiteral("3:b -> y"), QStringLiteral("6:c -> 2")});
        }
    }

    // Flattens the items into pairs; the loop test i + 1 < size drops an odd last item. ListFile
    // then writes them with its default UTF-8 encoder for the text readers.
    void entriesAreWhatCanBeTyped()
    {
        QFETCH(int, reader);
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        QFETCH(QString, damaged);
        QFETCH(QString, duplicates);
        QList<std::pair<QString, QString>> pairs;
        for (qsizetype i = 0; i + 1 < entries.size(); i += 2)
            pairs.append({entries.at(i), entries.at(i + 1)});
        const QByteArray bytes = ListFile(Reader(reader), pairs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CShortforms list;
        DamagedEntries left;
        DuplicateEntries repeated;
        QVERIFY(ImportThroughFile(Reader(reader), dir, &bytes, &list, &left, &repeated));
        QCOMPARE(ScribantTest::ListToText(list), expected);
        QCOMPARE(DamagedToText(left), damaged);
        QCOMPARE(DuplicatesToText(repeated), duplicates);
    }

    // The encoding of a text list without a byte-order mark, decided from its
    // lines: UTF-8 with a few damaged lines stays UTF-8 (those lines are left
    // out and named), true Windows-1252 reads as Windows-1252, and UTF-16 is
    // told by its zero bytes. Each row's entries are "k<n>" with a long form
    // of the kind at position n (see EntryText).
    void textEncodings_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("kinds");
        QTest::addColumn<QString>("read"); // how the file is read: utf8, cp1252, utf16le, utf16be

        // 5,000 entries, with the damaged 'b' kind at index 2500 and 'u' everywhere else.
        const QByteArray oneBad = QByteArray(2500, 'u') + 'b' + QByteArray(2499, 'u');
        // Thirty 'u' entries with 'b' at indices 3, 10 and 20.
        QByteArray fewBad(30, 'u');
        for (const int bad : {3, 10, 20})
            fewBad[bad] = 'b';
        for (const auto& [reader, name] : kReaders) {
            // Only Note-Ed and Speedtext decide an encoding from their lines; the other readers
            // are skipped here.
            if (reader != Noteed && reader != Speedtext)
                continue;
            QTest::addRow("%s: all valid UTF-8", name) << int(reader) << QByteArray("auuau") << "utf8";
            QTest::addRow("%s: one bad line among 5,000", name) << int(reader) << oneBad << "utf8";
            QTest::addRow("%s: a few bad lines", name) << int(reader) << fewBad << "utf8";
            QTest::addRow("%s: true Windows-1252 with é ü ß and curly quotes", name)
                << int(reader) << QByteArray("wwawww") << "cp1252";
            QTest::addRow("%s: mixed, as many lines of each", name) << int(reader) << QByteArray("uwuw") << "utf8";
            QTest::addRow("%s: mixed, mostly UTF-8", name) << int(reader) << QByteArray("uuuwa") << "utf8";
            QTest::addRow("%s: mixed, mostly Windows-1252", name) << int(reader) << QByteArray("wwuw") << "cp1252";
            // The one 'b' entry is the only line beyond ASCII and it is not valid UTF-8, so the
            // list is read as Windows-1252 and that entry is kept as single bytes.
            QTest::addRow("%s: ASCII and one byte beyond it: Windows-1252", name)
                << int(reader) << QByteArray("aab") << "cp1252";
            QTest::addRow("%s: a NUL in a UTF-8 list", name) << int(reader) << QByteArray("uzu") << "utf8";
            QTest::addRow("%s: a NUL in a Windows-1252 list", name) << int(reader) << QByteArray("wzw") << "cp1252";
            // The UTF-16 rows write only ASCII and 'u' entries, encoded whole in textEncodings, so
            // no row of them mixes encodings.
            QTest::addRow("%s: UTF-16LE without a mark", name) << int(reader) << QByteArray("auua") << "utf16le";
            QTest::addRow("%s: UTF-16BE without a mark", name) << int(reader) << QByteArray("auua") << "utf16be";
            QTest::addRow("%s: UTF-16LE without a mark, one entry", name) << int(reader) << QByteArray("a")
                                                                          << "utf16le";
        }
    }

    // Builds each row's file entry by entry, keyed "k0", "k1" and on, and at the same time the
    // list and damaged names the reader should give, then imports and compares both.
    void textEncodings()
    {
        QFETCH(int, reader);
        QFETCH(QByteArray, kinds);
        QFETCH(QString, read);
        const QString separator = reader == Noteed ? QStringLiteral("\r\n") : QStringLiteral("=");
        QByteArray bytes;
        CShortforms expected;
        QStringList damaged;
        for (int i = 0; i < kinds.size(); ++i) {
            const char kind = kinds.at(i);
            const QString key = QStringLiteral("k%1").arg(i);
            const QString text = EntryText(kind, i);
            const QString line = key + separator + text + QStringLiteral("\r\n");
            // For UTF-16 the whole line, key, separator and line end, goes through the encoder;
            // otherwise the key and separator are ASCII bytes and only the long form takes the
            // kind's bytes.
            if (read.startsWith(QLatin1String("utf16"))) {
                QStringEncoder encoder(read == QLatin1String("utf16le") ? QStringConverter::Utf16LE
                                                                        : QStringConverter::Utf16BE);
                bytes += QByteArray(encoder.encode(line));
            } else {
                bytes += key.toLatin1() + separator.toLatin1() + EntryBytes(kind, text) + "\r\n";
            }
            const bool utf8 = read == QLatin1String("utf8");
            // What the reader makes of the entry's bytes, or nothing when it names them.
            if (kind == 'z' || (utf8 && (kind == 'w' || kind == 'b'))) {
                damaged << QStringLiteral("%1:%2").arg(i).arg(key);
            } else if (read == QLatin1String("cp1252") && kind != 'a') {
                // Latin-1 decoding matches Windows-1252 except in the range 0x80 to 0x9F; the only
                // such bytes here are the two curly quotes and 0x9F, which comes from the UTF-8
                // bytes of ß in 'b' entries and is U+0178 in Windows-1252.
                expected.insert(key, QString::fromLatin1(EntryBytes(kind, text))
                                         .replace(QChar(0x93), QChar(0x201c))
                                         .replace(QChar(0x94), QChar(0x201d))
                                         .replace(QChar(0x9f), QChar(0x178)));
            } else {
                // ASCII entries, UTF-8 read as UTF-8 and every UTF-16 row give back the text
                // itself.
                expected.insert(key, text);
            }
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CShortforms list;
        DamagedEntries left;
        QVERIFY(ImportThroughFile(Reader(reader), dir, &bytes, &list, &left));
        QCOMPARE(ScribantTest::ListToText(list), ScribantTest::ListToText(expected));
        // damaged holds "index:key" items, and AtLines turns each index into the reader's file
        // line.
        QCOMPARE(DamagedToText(left), AtLines(Reader(reader), damaged));
    }

    // The base reader reports nothing installed, no users and no lists, and refuses to import;
    // Jaff also gives no lists and refuses, and after both refusals the caller's list is still
    // kCallersList.
    void baseAndJaffOfferNothingToRead()
    {
        const CImportShortformBase base;
        QVERIFY(!base.IsInstalled());
        QVERIFY(base.GetUsers().isEmpty());
        QVERIFY(base.GetLists(QStringLiteral("Anna")).isEmpty());
        CShortforms list = ScribantTest::ListFromText(kCallersList);
        QVERIFY(!base.Import(&list, QStringLiteral("Anna"), QStringLiteral("Court")));

        const CImportShortformJaff jaff;
        QVERIFY(jaff.GetLists(QStringLiteral("Anna")).isEmpty());
        QVERIFY(!jaff.Import(&list, QStringLiteral("Anna"), QStringLiteral("Court")));
        QCOMPARE(ScribantTest::ListToText(list), kCallersList);
    }

    void jaffInstalledWithShellKey_data()
    {
        QTest::addColumn<QStringList>("subkeys");
        QTest::addColumn<bool>("installed");
        QTest::addRow("no key") << QStringList() << false;
        QTest::addRow("shell") << QStringList{QStringLiteral("shell")} << true;
        QTest::addRow("other subkeys only") << QStringList{QStringLiteral("TaskbarExceptionsIcons"),
                                                           QStringLiteral("SupportedTypes")}
                                            << false;
        // Only a subkey named exactly "shell" counts; "Shell" is expected to leave Jaff not
        // installed.
        QTest::addRow("case differs") << QStringList{QStringLiteral("Shell")} << false;
    }

    // Each listed subkey is added under the Jaff.exe key; the "no key" row adds nothing, so the
    // key itself is missing.
    void jaffInstalledWithShellKey()
    {
        QFETCH(QStringList, subkeys);
        QFETCH(bool, installed);
        const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Jaff.exe");
        for (const QString& subkey : subkeys)
            CRegistry::AddKeyForTests(key + QLatin1Char('\\') + subkey);
        QCOMPARE(CImportShortformJaff().IsInstalled(), installed);
    }

    // GetUsers gives the USERNAME value as the one user; once it is unset, the list still holds
    // one entry, an empty string, not an empty list.
    void jaffUserIsTheWindowsUser()
    {
        qputenv("USERNAME", "anna");
        QCOMPARE(CImportShortformJaff().GetUsers(), QStringList{QStringLiteral("anna")});
        // Unset again so the variable does not stay set for the rest of the process.
        qunsetenv("USERNAME");
        QCOMPARE(CImportShortformJaff().GetUsers(), QStringList{QString()});
    }

    // Not looked up: installed or not, Jaff's folder is the same path, written as Windows writes it.
    void jaffFolderIsFixed()
    {
        // The trailing backslash is part of the expected folder.
        const QString folder = QStringLiteral("C:\\Program Files\\Jaff\\");
        QCOMPARE(CImportShortformJaff().GetInstallFolder(), folder);
        // The shell key makes Jaff count as installed, and the folder must not change because of
        // it.
        CRegistry::AddKeyForTests(
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Jaff.exe\\shell"));
        QVERIFY(CImportShortformJaff().IsInstalled());
        QCOMPARE(CImportShortformJaff().GetInstallFolder(), folder);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_ImportShortformBase)
#include "tst_importshortformbase.moc"
