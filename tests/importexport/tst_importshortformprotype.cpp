/*
 * Tests the ProType importer in two parts. The first is ParseWordlist, which reads a binary word
 * list: a 16-bit little-endian entry count, then for each entry a Windows-1252 abbreviation and
 * long form, each behind a length byte, where 255 escapes to a 16-bit length. The second is the
 * reader object, which finds the install folder from a registry command value and lists users and
 * lists as folders below it. Import then reads one list's wordlist.dat. Every test starts with a
 * cleared test registry and a fresh temporary folder as root. InstallProtype from the fixture
 * points the registry at that root.
 */
#include "importexport/importshortformprotype.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QTest>

#include <memory>

using namespace ReaderFixture;

class tst_ImportShortformProtype : public QObject
{
    Q_OBJECT

private slots:
    // A new registry state and a new temporary root before every test keep one test's setup out of
    // the next.
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        CRegistry::ClearForTests();
        // Replacing the pointer destroys the previous QTemporaryDir, which removes that test's
        // folder.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_root = m_dir->path();
    }
    // Clears the registry again so no value set here reaches tests run after this class.
    void cleanup() { CRegistry::ClearForTests(); }

    void parseWordlist_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected");

        // One byte cannot hold the 16-bit count, so the parse fails; every longer input in this
        // table parses successfully.
        QTest::addRow("one byte") << Hex("01") << false << QString();
        // 0500 is a count of 5 with no entries after it: a successful parse of an empty list.
        QTest::addRow("count only") << Hex("0500") << true << QString();
        QTest::addRow("count 0 ignores what follows") << Hex("0000 01 61 01 62") << true << QString();
        // The count of 3 is read as 03 00, little-endian. Two entries are complete; the third has
        // the abbreviation "h" but no long-form length, so reading stops and keeps the two.
        QTest::addRow("count above the entries keeps the complete ones")
            << Hex("0300 01 61 01 62 02 6364 03 656667 01 68") << true << QStringLiteral("a -> b\ncd -> efg");
        QTest::addRow("bytes after the last counted entry are ignored") << Hex("0100 01 61 01 62 01 63 01 64") << true
                                                                         << QStringLiteral("a -> b");
        // The count of 2 includes the dropped entry: its long form "a" is read and thrown away,
        // and then "b -> c" is read.
        QTest::addRow("empty abbreviation: left out, the next entry read") << Hex("0200 00 01 61 01 62 01 63") << true
                                                                            << QStringLiteral("b -> c");
        QTest::addRow("empty long form") << Hex("0100 01 61 00") << true << QStringLiteral("a -> ");
        // " A" is trimmed to "A", while the long form "b " keeps its blank.
        QTest::addRow("case kept, blanks around the abbreviation go") << Hex("0200 02 2041 02 6220 02 2061 01 43")
                                                                      << true << QStringLiteral("A -> b \na -> C");
        QTest::addRow("no byte left for an abbreviation length") << Hex("0200 01 61 01 62") << true
                                                                  << QStringLiteral("a -> b");
        QTest::addRow("abbreviation longer than the rest") << Hex("0200 01 61 01 62 05 636465") << true
                                                            << QStringLiteral("a -> b");
        QTest::addRow("no byte left for a long-form length") << Hex("0200 01 61 01 62 01 63") << true
                                                              << QStringLiteral("a -> b");
        QTest::addRow("long form longer than the rest") << Hex("0200 01 61 01 62 01 63 04 646566") << true
                                                         << QStringLiteral("a -> b");
        // After the escape ff there is only one byte, 01, where the 16-bit length needs two.
        QTest::addRow("escape without its 16-bit length") << Hex("0200 01 61 01 62 01 63 ff 01") << true
                                                           << QStringLiteral("a -> b");
        QTest::addRow("escaped length longer than the rest") << Hex("0200 01 61 01 62 01 63 ff 0300 6465") << true
                                                              << QStringLiteral("a -> b");
        // The escape may also carry a length below 255, as here with 02 00.
        QTest::addRow("escaped short length") << Hex("0100 01 61 ff 0200 6263") << true << QStringLiteral("a -> bc");
        QTest::addRow("Windows-1252 letters") << Hex("0100 03 e9fc80 04 c4d6dc9f") << true
                                              << QStringLiteral("éü€ -> ÄÖÜŸ");

        // Long forms of 254, 255 and 300 bytes: one length byte, then the
        // escape 255 with the length as 16 bits.
        const QByteArray x254(254, 'x');
        const QByteArray x255(255, 'x');
        const QByteArray x300(300, 'x');
        // fe is 254 and still fits in the length byte.
        QTest::addRow("long form of 254 bytes") << Hex("0100 01 6b fe") + x254 << true
                                                << QStringLiteral("k -> ") + QString::fromLatin1(x254);
        // 255 itself must use the escape: ff, then ff00 read as 255. The empty entry "m" after it
        // shows that reading goes on at the right byte.
        QTest::addRow("long form of 255 bytes") << Hex("0200 01 6b ff ff00") + x255 + Hex("01 6d 00") << true
                                                << QStringLiteral("k -> ") + QString::fromLatin1(x255)
                + QStringLiteral("\nm -> ");
        // 2c01 read little-endian is 0x012C, that is 300.
        QTest::addRow("long form of 300 bytes") << Hex("0100 01 6b ff 2c01") + x300 << true
                                                << QStringLiteral("k -> ") + QString::fromLatin1(x300);
        // Without the 16-bit length, ff is taken as the escape and the next two bytes "xx"
        // (0x7878, 30840) become the length, which is longer than the rest, so the entry is
        // dropped.
        QTest::addRow("255 bytes taken for a short length") << Hex("0100 01 6b ff") + x255 << true << QString();
    }

    void parseWordlist()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        CShortforms list;
        QCOMPARE(CImportShortformProtype::ParseWordlist(bytes, &list), result);
        QCOMPARE(ScribantTest::ListToText(list), expected);
        // Without a list to fill, ParseWordlist returns false even for the bytes that parsed
        // above.
        QVERIFY(!CImportShortformProtype::ParseWordlist(bytes, nullptr));
    }

    // An entry without an abbreviation could never expand: it is left out and named.
    void emptyAbbreviationIsNamedAsDamaged()
    {
        CShortforms list;
        DamagedEntries damaged;
        QVERIFY(CImportShortformProtype::ParseWordlist(Hex("0200 00 01 61 01 62 01 63"), &list, &damaged));
        QCOMPARE(ScribantTest::ListToText(list), QStringLiteral("b -> c"));
        // Entries are named by their index counted from 0, then a colon and the abbreviation,
        // which is empty here.
        QCOMPARE(DamagedToText(damaged), QStringLiteral("0: "));
    }

    // The five bytes that Windows-1252 leaves undefined pass through as the
    // C1 controls of the same value, so keys that differ only there stay apart.
    void undefinedWindows1252BytesPassThrough()
    {
        CShortforms list;
        // The five keys share "a" and differ only in the second byte, so any two undefined bytes
        // read the same would merge keys and the list would not match.
        QVERIFY(CImportShortformProtype::ParseWordlist(
            Hex("0500 02 6181 01 31 02 618d 01 32 02 618f 01 33 02 6190 01 34 02 619d 01 35"), &list));
        CShortforms expected;
        expected.insert(QStringLiteral("a\u0081"), QStringLiteral("1"));
        expected.insert(QStringLiteral("a\u008d"), QStringLiteral("2"));
        expected.insert(QStringLiteral("a\u008f"), QStringLiteral("3"));
        expected.insert(QStringLiteral("a\u0090"), QStringLiteral("4"));
        expected.insert(QStringLiteral("a\u009d"), QStringLiteral("5"));
        QCOMPARE(list, expected);
    }

    // The folder is the text before the first "protype.exe" in any case, with double quotes
    // removed and a backslash added only where one is missing. With no program name, the whole
    // text without quotes becomes the folder.
    void installFolderFromCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("folder");
        QTest::addRow("quoted with argument") << R"("C:\Program Files\ProType\protype.exe" "%1")"
                                              << R"(C:\Program Files\ProType\)";
        QTest::addRow("program name in any case") << R"(C:\PT\ProType.EXE %1)" << R"(C:\PT\)";
        QTest::addRow("first occurrence") << R"(C:\a\protype.exe\b\protype.exe)" << R"(C:\a\)";
        QTest::addRow("no program name keeps the whole text") << R"("C:\Tools\other.exe" "%1")"
                                                              << R"(C:\Tools\other.exe %1\)";
        // Nothing is trimmed once the value is not blank, so the blanks around "C:\PT " stay.
        QTest::addRow("blanks around the folder stay") << R"( C:\PT \protype.exe)" << R"( C:\PT \)";
        QTest::addRow("empty value") << "" << "";
        QTest::addRow("blank value") << "  \t" << "";
        // With nothing left before the program name, the result is empty rather than a lone
        // backslash.
        QTest::addRow("nothing before the program") << R"("\protype.exe" "%1")" << "";
    }

    void installFolderFromCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, folder);
        QCOMPARE(CImportShortformProtype::InstallFolderFromCommand(command), folder);
    }

    // No value, an empty value and a blank value must all mean "not installed".
    void notInstalledWithoutRegistryValue_data()
    {
        QTest::addColumn<bool>("setValue");
        QTest::addColumn<QString>("value");
        QTest::addRow("no value") << false << QString();
        QTest::addRow("empty value") << true << QString();
        QTest::addRow("blank value") << true << QStringLiteral("   ");
    }

    void notInstalledWithoutRegistryValue()
    {
        QFETCH(bool, setValue);
        QFETCH(QString, value);
        if (setValue)
            CRegistry::SetValueForTests(kCommandKey, QString(), value);
        // When not installed, every query returns empty or false, including Import.
        const CImportShortformProtype reader;
        QVERIFY(!reader.IsInstalled());
        QCOMPARE(reader.GetInstallFolder(), QString());
        QVERIFY(reader.GetUsers().isEmpty());
        QVERIFY(reader.GetLists(QStringLiteral("Anna")).isEmpty());
        CShortforms list;
        QVERIFY(!reader.Import(&list, QStringLiteral("Anna"), QStringLiteral("Court")));
    }

    void installedThroughRegistry()
    {
        InstallProtype(m_root);
        const CImportShortformProtype reader;
        QVERIFY(reader.IsInstalled());
        // The folder keeps the Windows form with a trailing backslash, even on Linux.
        QCOMPARE(reader.GetInstallFolder(), m_root + QLatin1Char('\\'));
        // No "Users" folder: no users.
        QVERIFY(reader.GetUsers().isEmpty());
    }

    // "C:/PT" is a relative path on Linux; it must not find a folder of that
    // name below the current one.
    void windowsFolderIsNotReadRelativeToTheCurrentFolder()
    {
        CRegistry::SetValueForTests(kCommandKey, QString(), QStringLiteral(R"("C:\PT\protype.exe" "%1")"));
        // The file lies at a real relative path "C:/PT/..." below the test root.
        QVERIFY(WriteFile(RootPath(QStringLiteral("C:/PT/Users/Anna/Court/wordlist.dat")), Hex("0100 01 61 01 62")));
        const QString current = QDir::currentPath();
        // With the root as the current folder, a relative lookup of "C:/PT" would find the file
        // written above.
        QVERIFY(QDir::setCurrent(m_root));
        const CImportShortformProtype reader;
        const bool installed = reader.IsInstalled();
        const QStringList users = reader.GetUsers();
        CShortforms list;
        const bool read = reader.Import(&list, QStringLiteral("Anna"), QStringLiteral("Court"));
        // The current folder is restored before any QVERIFY, because a failing QVERIFY returns at
        // once and would leave it changed for later tests.
        QDir::setCurrent(current);
        QVERIFY(installed);
        QVERIFY(users.isEmpty());
        QVERIFY(!read);
    }

    // Only visible folders count as users; the hidden folder and the plain file are left out.
    void usersAreVisibleFoldersInCodeUnitOrder()
    {
        InstallProtype(m_root);
        for (const char* folder : {"Users/bob", "Users/Zed", "Users/Anna", "Users/.hidden"})
            QVERIFY(QDir().mkpath(RootPath(QLatin1String(folder))));
        QVERIFY(WriteFile(RootPath(QStringLiteral("Users/readme.txt")), "x"));
        // Code-unit order puts capitals first, so "Zed" comes before "bob".
        const QStringList expected{QStringLiteral("Anna"), QStringLiteral("Zed"), QStringLiteral("bob")};
        QCOMPARE(CImportShortformProtype().GetUsers(), expected);
    }

    // A list folder must hold a word list that ParseWordlist accepts. "Standard" in any case is
    // left out, but only its first match in code-unit order.
    void listsLeaveOutStandardAndUnreadableLists_data()
    {
        QTest::addColumn<QStringList>("lists");    // "name" or "name:relative file:hex bytes"
        QTest::addColumn<QStringList>("expected");
        const QString valid = QStringLiteral(":wordlist.dat:0100 01 61 01 62");
        QTest::addRow("readable lists in code-unit order")
            << QStringList{QStringLiteral("Tax") + valid, QStringLiteral("Court") + valid,
                           QStringLiteral("medical") + valid}
            << QStringList{QStringLiteral("Court"), QStringLiteral("Tax"), QStringLiteral("medical")};
        QTest::addRow("Standard alone") << QStringList{QStringLiteral("Standard") + valid} << QStringList();
        QTest::addRow("Standard in another case") << QStringList{QStringLiteral("sTaNdArD") + valid} << QStringList();
        QTest::addRow("Standard sorting first") << QStringList{QStringLiteral("Standard") + valid,
                                                               QStringLiteral("Tax") + valid}
                                                << QStringList{QStringLiteral("Tax")};
        // "STANDARD" sorts before "standard" in code-unit order, so it is the one left out.
        QTest::addRow("only the first Standard goes")
            << QStringList{QStringLiteral("standard") + valid, QStringLiteral("STANDARD") + valid}
            << QStringList{QStringLiteral("standard")};
        QTest::addRow("Standardised is another list") << QStringList{QStringLiteral("Standardised") + valid}
                                                      << QStringList{QStringLiteral("Standardised")};
        QTest::addRow("no word list") << QStringList{QStringLiteral("Empty"), QStringLiteral("Tax") + valid}
                                      << QStringList{QStringLiteral("Tax")};
        QTest::addRow("word list of one byte") << QStringList{QStringLiteral("Short:wordlist.dat:01")} << QStringList();
        // "0000" is a count of 0 and parses, so this list is kept.
        QTest::addRow("word list of two bytes") << QStringList{QStringLiteral("Two:wordlist.dat:0000")}
                                                << QStringList{QStringLiteral("Two")};
        // Here wordlist.dat is a folder holding "x", so there is nothing to read.
        QTest::addRow("word list that is a folder") << QStringList{QStringLiteral("Odd:wordlist.dat/x:0000")}
                                                    << QStringList();
        QTest::addRow("word list name in another case") << QStringList{QStringLiteral("Upper:WORDLIST.DAT:0000")}
                                                        << QStringList{QStringLiteral("Upper")};
        QTest::addRow("hidden list folder") << QStringList{QStringLiteral(".Old") + valid} << QStringList();
    }

    void listsLeaveOutStandardAndUnreadableLists()
    {
        QFETCH(QStringList, lists);
        QFETCH(QStringList, expected);
        InstallProtype(m_root);
        const QDir user(RootPath(QStringLiteral("Users/Anna")));
        QVERIFY(QDir().mkpath(user.path()));
        for (const QString& list : lists) {
            // A name alone creates only the folder; with three parts the hex bytes are written to
            // the file given.
            const QStringList parts = list.split(QLatin1Char(':'));
            QVERIFY(user.mkpath(parts.at(0)));
            if (parts.size() == 3)
                QVERIFY(WriteFile(user.filePath(parts.at(0) + QLatin1Char('/') + parts.at(1)),
                                  Hex(parts.at(2).toLatin1().constData())));
        }
        QCOMPARE(CImportShortformProtype().GetLists(QStringLiteral("Anna")), expected);
    }

    // Linux tells "Users" from "users" and "wordlist.dat" from "WORDLIST.DAT":
    // the exact name wins, else the first in code-unit order in any case.
    void fixedNamesInAnyCase()
    {
        InstallProtype(m_root);
        // With no exact "wordlist.dat", "WORDLIST.DAT" sorts before "WordList.Dat" ('O' before
        // 'o'), so its "a -> c" is read.
        QVERIFY(WriteFile(RootPath(QStringLiteral("users/Anna/Court/WordList.Dat")), Hex("0100 01 61 01 62")));
        QVERIFY(WriteFile(RootPath(QStringLiteral("users/Anna/Court/WORDLIST.DAT")), Hex("0100 01 61 01 63")));
        const CImportShortformProtype reader;
        QCOMPARE(reader.GetUsers(), QStringList{QStringLiteral("Anna")});
        CShortforms list;
        QVERIFY(reader.Import(&list, QStringLiteral("Anna"), QStringLiteral("Court")));
        QCOMPARE(ScribantTest::ListToText(list), QStringLiteral("a -> c"));

        // Once an exact "Users" exists it is used instead of "users", so Anna disappears and Bob
        // is found; the same reader sees the new folders.
        QVERIFY(WriteFile(RootPath(QStringLiteral("users/Anna/Court/wordlist.dat")), Hex("0100 01 61 01 64")));
        QVERIFY(WriteFile(RootPath(QStringLiteral("Users/Bob/Tax/wordlist.dat")), Hex("0100 01 61 01 65")));
        QCOMPARE(reader.GetUsers(), QStringList{QStringLiteral("Bob")});
        QVERIFY(reader.Import(&list, QStringLiteral("Bob"), QStringLiteral("Tax")));
        QCOMPARE(ScribantTest::ListToText(list), QStringLiteral("a -> e"));
    }

    // User and list names come back from the wizard; each must stay one
    // folder below the one before, so no other file is ever read.
    void unsafeNamesReadNothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("list");
        QTest::addRow("user ..") << ".." << "Escape";
        QTest::addRow("list climbing out") << "Anna" << "../../Escape";
        QTest::addRow("user with a slash") << "Anna/Court" << "Sub";
        QTest::addRow("list with a backslash") << "Anna" << "Court\\Sub";
        QTest::addRow("list .") << "Anna" << ".";
        QTest::addRow("empty list") << "Anna" << "";
        QTest::addRow("empty user") << "" << "Anna";
    }

    void unsafeNamesReadNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, list);
        InstallProtype(m_root);
        const QByteArray valid = Hex("0100 01 61 01 62");
        // A valid list sits wherever an unsafe name could lead, so any read that followed such a
        // name would succeed and fail the test.
        for (const char* path : {"Escape/wordlist.dat", "Users/Anna/wordlist.dat", "Users/Anna/Court/Sub/wordlist.dat",
                                 "Users/Anna/Court\\Sub/wordlist.dat", "Users/Anna/Anna/wordlist.dat",
                                 "Users/Anna/Court/wordlist.dat"})
            QVERIFY(WriteFile(RootPath(QLatin1String(path)), valid));
        const CImportShortformProtype reader;
        CShortforms read;
        QVERIFY(!reader.Import(&read, user, list));
        QVERIFY(read.isEmpty());
        // The unsafe name of each row, taken as a user, lists nothing.
        QVERIFY(reader.GetLists(user == QLatin1String("Anna") ? list : user).isEmpty());
        // The same tree with plain names reads; the list "Court\Sub" is
        // left out because it cannot be read.
        QVERIFY(reader.Import(&read, QStringLiteral("Anna"), QStringLiteral("Court")));
        const QStringList lists{QStringLiteral("Anna"), QStringLiteral("Court")};
        QCOMPARE(reader.GetLists(QStringLiteral("Anna")), lists);
    }

private:
    // The registry key whose command value the reader uses; tests set it directly to control the
    // install folder.
    const QString kCommandKey =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\ProType.Document\\shell\\open\\command");
    // On Linux, "C:" and backslashes in relative are plain characters of folder names below the
    // root.
    QString RootPath(const QString& relative) const { return QDir(m_root).filePath(relative); }

    // Held by pointer so that init can make a new temporary folder for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

QTEST_GUILESS_MAIN(tst_ImportShortformProtype)
#include "tst_importshortformprotype.moc"
