/*
 * Checks the Word shortform reader: how ParseAcl turns a header and a run of length-prefixed
 * UTF-16 strings into abbreviation and long-form pairs, how pairs that are not text are left out
 * and named, how a list file's name leads to a language name through a JSON table, and how
 * registry keys, USERNAME and an Office folder decide whether Word is found, who the user is and
 * which lists exist. Parsed lists are compared as text, one "abbreviation -> long form" line per
 * pair. The fake registry is cleared before and after each test, and USERNAME is unset after each,
 * so no test sees state left by another.
 */
#include "importexport/importshortformmsword.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace ReaderFixture;

namespace {

// Every parse case starts with these header bytes, and parsing looks only after them; a header cut
// by one byte fails the parse.
const char* const kHeader = "00000000000000000000 00000000000000000000";
// IsInstalled looks for subkeys directly under this key.
const QString kWordKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Winword.exe");

} // namespace

class tst_ImportShortformMsWord : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so registry keys added by an earlier test cannot make IsInstalled
    // true.
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        CRegistry::ClearForTests();
    }
    void cleanup()
    {
        CRegistry::ClearForTests();
        // Both userIsUsername and unsafeUserNamesGiveNoLists set USERNAME, so it is removed here
        // even when a test fails partway.
        qunsetenv("USERNAME");
    }

    void parseAcl_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expected");

        const QByteArray header = Hex(kHeader);
        // Fewer bytes than the header is the only row here where ParseAcl returns false; every
        // other row returns true, even when no pair is read.
        QTest::addRow("19 bytes") << header.left(19) << false << QString();
        QTest::addRow("header alone") << header << true << QString();
        QTest::addRow("one byte after the header") << header + Hex("01") << true << QString();
        // Each string is a 16-bit little-endian length n followed by n + 1 UTF-16 units; here the
        // two zero words come before the first length and are passed over.
        QTest::addRow("zero words before a length are skipped")
            << header + Hex("0000 0000 0100 6100 0000 0000 0100 6200 0000") << true << QStringLiteral("a -> b");
        // Length 3 reads four units a, 0, b, 0, and the zeros are dropped, giving "ab".
        QTest::addRow("zero units inside a string are dropped")
            << header + Hex("0300 6100 0000 6200 0000 0100 6300 0000") << true << QStringLiteral("ab -> c");
        QTest::addRow("last unit not zero is kept") << header + Hex("0100 6100 6200 0100 6300 6400") << true
                                                    << QStringLiteral("ab -> cd");
        // n + 1 is counted in 16 bits: 0xFFFF gives no units, and the next word is read in step.
        QTest::addRow("length 0xFFFF is an empty string, reading goes on")
            << header + Hex("ffff 0100 6200 0000 0100 6300 0000 ffff 0100 6400 0000 0100 6500 0000") << true
            << QStringLiteral("c -> \nd -> e");
        // The first 0xFFFF above makes an empty abbreviation, and that pair is left out; here it
        // makes an empty long form, and the pair is kept.
        QTest::addRow("length 0xFFFF as the last long form") << header + Hex("0100 6100 0000 ffff") << true
                                                             << QStringLiteral("a -> ");
        // Length 1 reads two units, and both are zero, so the long form is empty and "a -> " is
        // kept.
        QTest::addRow("length 1 with two zero units is an empty string too")
            << header + Hex("0100 6100 0000 0100 0000 0000") << true << QStringLiteral("a -> ");
        // 0xFFFE asks for 65535 units: 65534 x's and a closing zero, the longest string a length
        // word can give.
        QByteArray longest = header + Hex("feff");
        for (int unit = 0; unit < 65534; ++unit)
            longest += Hex("7800");
        longest += Hex("0000 0100 6200 0000");
        QTest::addRow("length 0xFFFE with all its 65535 units") << longest << true
                                                                << QString(65534, QLatin1Char('x')) + QStringLiteral(" -> b");
        // The other bound stays: a length that runs past the bytes left ends the read.
        QTest::addRow("length 0xFFFE runs past the end") << header + Hex("0100 6100 0000 0100 6200 0000 feff 7800 0000")
                                                         << true << QStringLiteral("a -> b");
        QTest::addRow("line ends kept, blanks around the abbreviation go")
            << header + Hex("0200 2000 6100 0000 0400 7800 0d00 0a00 7900 0000") << true
            << QStringLiteral("a -> x\r\ny");
        QTest::addRow("surrogate pair") << header + Hex("0200 3dd8 00de 0000 0100 6200 0000") << true
                                        << QStringLiteral("\U0001F600 -> b");
        // The long form of "c" asks for 6 units where only 2 remain, so the read stops and "c" is
        // lost while "a -> b" stays.
        QTest::addRow("string running past the end drops the pair")
            << header + Hex("0100 6100 0000 0100 6200 0000 0100 6300 0000 0500 6400 0000") << true
            << QStringLiteral("a -> b");
        // The abbreviation needs 6 units and only 2 follow, so nothing is read, yet the parse
        // still succeeds.
        QTest::addRow("abbreviation whose units do not fit") << header + Hex("0500 6100 0000") << true << QString();
        QTest::addRow("long form whose units do not fit") << header + Hex("0100 6100 0000 0400 6200") << true
                                                          << QString();
        // One byte cannot hold the long form's length, so the pair for "c" is dropped.
        QTest::addRow("one byte after an abbreviation") << header + Hex("0100 6100 0000 0100 6200 0000 0100 6300 0000 01")
                                                        << true << QStringLiteral("a -> b");
        // After "a", the zero words are skipped up to the end and no long form is found, so "a"
        // gives no pair.
        QTest::addRow("zeros up to the end") << header + Hex("0100 6100 0000 0000 0000 00") << true << QString();
        // An odd trailing byte is ignored and does not undo the pairs already read.
        QTest::addRow("odd byte after the last pair") << header + Hex("0100 6100 0000 0100 6200 0000 ff") << true
                                                      << QStringLiteral("a -> b");
    }

    void parseAcl()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QString, expected);
        CShortforms list;
        // Each row is parsed twice: once into a list, and once with no list to write to.
        QCOMPARE(CImportShortformMsWord::ParseAcl(bytes, &list), result);
        QCOMPARE(ScribantTest::ListToText(list), expected);
        // With a null list ParseAcl returns false, even for bytes that parse when a list is given.
        QVERIFY(!CImportShortformMsWord::ParseAcl(bytes, nullptr));
    }

    // A pair with an unpaired surrogate is no text: it is left out and named
    // by its abbreviation (the list has no lines); reading goes on after it.
    void damagedPairs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("damaged");
        const QByteArray header = Hex(kHeader);
        // The long form of "a" holds only 0xD800, so "a" is left out and named, while the pairs
        // after it are read as usual.
        QTest::addRow("lone high surrogate in a long form")
            << header + Hex("0100 6100 0000 0100 00d8 0000 0100 6200 0000 0100 6300 0000") << QStringLiteral("b -> c")
            << QStringLiteral("0: a");
        // The lone 0xDC00 in the abbreviation shows as U+FFFD in the name, and the pair is left
        // out.
        QTest::addRow("lone low surrogate in an abbreviation")
            << header + Hex("0200 6100 00dc 0000 0100 7800 0000") << QString() << QStringLiteral("0: a\ufffd");
        QTest::addRow("surrogates in the wrong order") << header + Hex("0200 00dc 00d8 0000 0100 7800 0000") << QString()
                                                       << QStringLiteral("0: \ufffd\ufffd");
        // The same bytes as the 0xFFFF row in parseAcl; here the empty abbreviation is also named,
        // with an empty name.
        QTest::addRow("an empty abbreviation is left out and named")
            << header + Hex("ffff 0100 6200 0000 0100 6300 0000 0100 6400 0000") << QStringLiteral("c -> d")
            << QStringLiteral("0: ");
        QTest::addRow("a pair of surrogates is text") << header + Hex("0200 3dd8 00de 0000 0100 6200 0000")
                                                      << QStringLiteral("\U0001F600 -> b") << QString();
    }

    void damagedPairs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, damaged);
        CShortforms list;
        DamagedEntries left;
        // ParseAcl still succeeds when pairs are left out, and the names of those pairs go into
        // left, not into list.
        QVERIFY(CImportShortformMsWord::ParseAcl(bytes, &list, &left));
        QCOMPARE(ScribantTest::ListToText(list), expected);
        QCOMPARE(DamagedToText(left), damaged);
    }

    void languageOfFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        // The number after "MSO" in the base name is looked up with LanguageName; the "MSO" prefix
        // and the ".acl" suffix may be in any case.
        QTest::addRow("MSO1033") << "/lists/MSO1033.acl" << "English U.S.";
        QTest::addRow("lower-case mso") << "/lists/mso1043.acl" << "Dutch";
        // A name that starts with MSO but has no number after it gives id 0, while a name without
        // the prefix gives an empty string.
        QTest::addRow("not a number") << "MSOxyz.acl" << "Language (None)";
        QTest::addRow("nothing after MSO") << "MSO.acl" << "Language (None)";
        QTest::addRow("other name") << "/lists/Normal.acl" << "";
        QTest::addRow("MSO not at the start") << "XMSO1033.acl" << "";
        QTest::addRow("Swedish") << "C:/x/MSO1053.acl" << "Swedish";
        // Only the low 16 bits count: 66589 is 1053 + 65536 and 2147419165 is 1053 + 32767 *
        // 65536, so both give 1053.
        QTest::addRow("plus 65536 is the same language") << "MSO66589.acl" << "Swedish";
        QTest::addRow("plus 32767 times 65536") << "MSO2147419165.acl" << "Swedish";
        // -64483 + 65536 = 1053, so a negative number also maps to Swedish.
        QTest::addRow("negative number by its low 16 bits") << "MSO-64483.acl" << "Swedish";
        // The base name is "Mso1024", cut at the first dot, so the number is 1024.
        QTest::addRow("base name ends at the first dot") << "Mso1024.backup.ACL" << "No Proofing";
        QTest::addRow("folder name does not count") << "/lists/MSO1033.d/other.acl" << "";
    }

    void languageOfFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QCOMPARE(CImportShortformMsWord::LanguageOfFile(path), language);
    }

    void languageName_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // Id 0 has a name of its own, and any id missing from the table gives an empty string
        // instead.
        QTest::addRow("none") << 0 << "Language (None)";
        QTest::addRow("no proofing") << 1024 << "No Proofing";
        QTest::addRow("first of the table") << 1078 << "Afrikaans";
        QTest::addRow("largest") << 20490 << "Spanish Puerto Rico";
        QTest::addRow("apostrophe") << 12300 << "French Cote d'Ivoire";
        QTest::addRow("not in the table") << 1 << "";
        QTest::addRow("negative") << -1 << "";
    }

    void languageName()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(CImportShortformMsWord::LanguageName(id), name);
    }

    void languageTableHas171Identifiers()
    {
        // The table comes from a Qt resource, so this test only passes when that resource is built
        // into the test.
        QFile file(QStringLiteral(":/misc/res/LCID.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!root.value(QLatin1String("org")).toString().isEmpty());
        const QJsonObject table = root.value(QLatin1String("LCID")).toObject();
        QCOMPARE(table.size(), 171);
        for (auto it = table.begin(); it != table.end(); ++it) {
            bool number = false;
            const int id = it.key().toInt(&number);
            // Each key has to be a plain decimal with no sign or leading zeros, between 0 and
            // 20490, the largest id in languageName_data.
            QVERIFY2(number && id >= 0 && id <= 20490 && QString::number(id) == it.key(), qPrintable(it.key()));
            QVERIFY2(!it.value().toString().isEmpty(), qPrintable(it.key()));
        }
    }

    void installedWithShellOrTaskbarKey_data()
    {
        QTest::addColumn<QStringList>("subkeys");
        QTest::addColumn<bool>("installed");
        QTest::addRow("no key") << QStringList() << false;
        QTest::addRow("shell") << QStringList{QStringLiteral("shell")} << true;
        QTest::addRow("TaskbarExceptionsIcons") << QStringList{QStringLiteral("TaskbarExceptionsIcons")} << true;
        // Subkey names must match exactly, so these differ only in case from the two names that
        // count.
        QTest::addRow("case differs") << QStringList{QStringLiteral("Shell"), QStringLiteral("taskbarexceptionsicons")}
                                      << false;
        QTest::addRow("other subkeys") << QStringList{QStringLiteral("SupportedTypes")} << false;
        // A "shell" key one level deeper does not count.
        QTest::addRow("deeper key only") << QStringList{QStringLiteral("Other\\shell")} << false;
    }

    void installedWithShellOrTaskbarKey()
    {
        QFETCH(QStringList, subkeys);
        QFETCH(bool, installed);
        for (const QString& subkey : subkeys)
            CRegistry::AddKeyForTests(kWordKey + QLatin1Char('\\') + subkey);
        QCOMPARE(CImportShortformMsWord().IsInstalled(), installed);
    }

    void userIsUsername()
    {
        // The user is whatever USERNAME holds, and with it unset the list still holds one item, an
        // empty string.
        qputenv("USERNAME", "anna");
        QCOMPARE(CImportShortformMsWord().GetUsers(), QStringList{QStringLiteral("anna")});
        qunsetenv("USERNAME");
        QCOMPARE(CImportShortformMsWord().GetUsers(), QStringList{QString()});
    }

    // Home is <sandbox>/home-XXXXXX, so a user's Office folder is
    // <sandbox>/<user>/Application Data/Microsoft/Office.
    void listsAreVisibleAclFilesInNameOrder()
    {
        const Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        const QDir office(sandbox.officeFolder(QStringLiteral("anna")));
        // Only visible files ending in ".acl", in any case, are lists; "acl" has no suffix, and
        // the folder made below ends in ".acl" but is no file.
        for (const char* name : {"MSO1033.acl", "mso1043.ACL", "b.acl", "A.acl", ".hidden.acl", "Normal.dotm", "acl"})
            QVERIFY(WriteFile(office.filePath(QLatin1String(name)), "x"));
        QVERIFY(office.mkpath(QStringLiteral("Folder.acl")));
        // The order is case-sensitive, so the upper-case names A and MSO come before b and mso.
        const QStringList expected{office.filePath(QStringLiteral("A.acl")), office.filePath(QStringLiteral("MSO1033.acl")),
                                   office.filePath(QStringLiteral("b.acl")), office.filePath(QStringLiteral("mso1043.ACL"))};
        QCOMPARE(CImportShortformMsWord().GetLists(QStringLiteral("anna")), expected);
        // A user with no Office folder gives no lists and no failure.
        QVERIFY(CImportShortformMsWord().GetLists(QStringLiteral("bob")).isEmpty());
    }

    // USERNAME becomes one path component only when that is all it can be.
    void unsafeUserNamesGiveNoLists_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addRow("empty") << "";
        QTest::addRow(".") << ".";
        QTest::addRow("..") << "..";
        QTest::addRow("slash") << "anna/../.";
        QTest::addRow("backslash") << "anna\\x";
    }

    void unsafeUserNamesGiveNoLists()
    {
        QFETCH(QString, user);
        const Sandbox sandbox;
        QVERIFY(sandbox.isValid());
        // Lists where each unsafe name would lead: the sandbox itself, and a user folder.
        QVERIFY(WriteFile(sandbox.officeFolder(QStringLiteral(".")) + QStringLiteral("/MSO1033.acl"), "x"));
        // A list where "anna" leads as well, so that a name which only cleans down to another
        // folder still gives nothing.
        QVERIFY(WriteFile(sandbox.officeFolder(QStringLiteral("anna")) + QStringLiteral("/MSO1033.acl"), "x"));
        // GetUsers passes each name on unchanged, and GetLists is the one that refuses it.
        qputenv("USERNAME", user.toUtf8());
        const CImportShortformMsWord reader;
        QCOMPARE(reader.GetUsers(), QStringList{user});
        QVERIFY(reader.GetLists(reader.GetUsers().constFirst()).isEmpty());
    }

    void importReadsTheChosenFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("MSO1053.acl"));
        CImportShortformMsWord reader;
        // SetFileName fails while the file does not exist yet.
        QVERIFY(!reader.SetFileName(path));
        // The long form's units are 0x010D and 0x0D0A in little-endian order, a character and not
        // a line break.
        QVERIFY(WriteFile(path, Hex(kHeader) + Hex("0100 6100 0000 0200 0d01 0a0d 0000")));
        QVERIFY(reader.SetFileName(path));
        CShortforms list;
        // The user and list arguments are ignored; Import reads the file given to SetFileName.
        QVERIFY(reader.Import(&list, QStringLiteral("ignored"), QStringLiteral("ignored")));
        QCOMPARE(ScribantTest::ListToText(list), QStringLiteral("a -> čഊ"));
    }

private:
    // A home folder inside a temporary folder, so that the folders beside
    // the home stay inside it too.
    class Sandbox
    {
    public:
        // m_outer is declared before m_home, so it is built first and its path can name the home
        // inside it.
        Sandbox() : m_home(m_outer.filePath(QStringLiteral("home-XXXXXX"))) { ScribantTest::sandboxHome(m_home); }
        bool isValid() const { return m_outer.isValid() && m_home.isValid(); }
        QString officeFolder(const QString& user) const
        {
            // cleanPath lets "." or an empty user lead to the sandbox's own Office folder, where
            // unsafeUserNamesGiveNoLists puts a list.
            return QDir::cleanPath(m_outer.filePath(user + QStringLiteral("/Application Data/Microsoft/Office")));
        }

    private:
        QTemporaryDir m_outer;
        QTemporaryDir m_home;
    };
};

QTEST_GUILESS_MAIN(tst_ImportShortformMsWord)
#include "tst_importshortformmsword.moc"
