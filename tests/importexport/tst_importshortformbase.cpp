// The contract that every reader keeps, run against each of them through its
// file step: what an empty, truncated, wrongly encoded or missing file gives,
// that the caller's entries stay unless the file replaces them, and that a
// later entry of the same abbreviation wins.
#include "importexport/importshortformbase.h"
#include "importexport/importshortformjaff.h"

#include "tests/common/listtext.h"
#include "tests/importexport/readerfixture.h"
#include "tests/common/testsupport.h"

#include <QTest>

using namespace ReaderFixture;

namespace {

const QString kCallersList = QStringLiteral("earlier -> kept\nsame -> caller's");

} // namespace

class tst_ImportShortformBase : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }
    void cleanup() { CRegistry::ClearForTests(); }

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

        QTest::addRow("ProType: complete") << int(Protype) << true
            << Hex("03 00 04 73616d65 04 66696c65 03 6e6577 03 6f6e65 04 73616d65 04 6c617374") << true << complete;
        QTest::addRow("ProType: empty file") << int(Protype) << true << QByteArray("") << false << kCallersList;
        QTest::addRow("ProType: truncated") << int(Protype) << true
            << Hex("02 00 03 6e6577 03 6f6e65 04 73616d65 04 6c61") << true << truncated;
        QTest::addRow("ProType: UTF-8 read as Windows-1252") << int(Protype) << true
            << Hex("01 00 02 c3a9 02 c3bc") << true << kCallersList + QStringLiteral("\nÃ© -> Ã¼");
        QTest::addRow("ProType: missing file") << int(Protype) << false << QByteArray() << false << kCallersList;

        QTest::addRow("Note-Ed: complete") << int(Noteed) << true
            << Hex("73616d65 0d0a 66696c65 0d0a 6e6577 0d0a 6f6e65 0d0a 73616d65 0d0a 6c617374 0d0a") << true
            << complete;
        QTest::addRow("Note-Ed: empty file") << int(Noteed) << true << QByteArray("") << true << kCallersList;
        QTest::addRow("Note-Ed: truncated") << int(Noteed) << true << Hex("6e6577 0d0a 6f6e65 0d0a 73616d65") << true
            << truncated;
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
        QTest::addRow("Word: UTF-16BE read as UTF-16LE") << int(MsWord) << true
            << Hex(header) + Hex("0200 0068 0069 0000 0200 0079 006f 0000") << true
            << kCallersList + QStringLiteral("\n栀椀 -> 礀漀");
        QTest::addRow("Word: missing file") << int(MsWord) << false << QByteArray() << false << kCallersList;
    }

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
        QTest::addRow("case differs") << QStringList{QStringLiteral("Shell")} << false;
    }

    void jaffInstalledWithShellKey()
    {
        QFETCH(QStringList, subkeys);
        QFETCH(bool, installed);
        const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Jaff.exe");
        for (const QString& subkey : subkeys)
            CRegistry::AddKeyForTests(key + QLatin1Char('\\') + subkey);
        QCOMPARE(CImportShortformJaff().IsInstalled(), installed);
    }

    void jaffUserIsTheWindowsUser()
    {
        qputenv("USERNAME", "anna");
        QCOMPARE(CImportShortformJaff().GetUsers(), QStringList{QStringLiteral("anna")});
        qunsetenv("USERNAME");
        QCOMPARE(CImportShortformJaff().GetUsers(), QStringList{QString()});
    }

    // Not looked up: installed or not, Jaff's folder is the same path, written as Windows writes it.
    void jaffFolderIsFixed()
    {
        const QString folder = QStringLiteral("C:\\Program Files\\Jaff\\");
        QCOMPARE(CImportShortformJaff().GetInstallFolder(), folder);
        CRegistry::AddKeyForTests(
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Jaff.exe\\shell"));
        QVERIFY(CImportShortformJaff().IsInstalled());
        QCOMPARE(CImportShortformJaff().GetInstallFolder(), folder);
    }
};

QTEST_GUILESS_MAIN(tst_ImportShortformBase)
#include "tst_importshortformbase.moc"
