/*
 * Checks CRegistry where no system registry is read: it starts empty, and keys and values appear
 * only through the ForTests setters, which init and cleanup clear so that each test starts from
 * nothing. Reads match value names exactly, case included, and ChildKeys lists only direct
 * subkeys, sorted by code unit.
 */
#include "platform/registry.h"

#include "tests/common/testsupport.h"

#include <QTest>

class tst_Registry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        CRegistry::ClearForTests();
    }
    void cleanup() { CRegistry::ClearForTests(); }

    void emptyOnLinux()
    {
        QString value = QStringLiteral("untouched");
        // A failed read leaves the output string as it was, which the next compare checks.
        QVERIFY(!CRegistry::ReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes"), QString(), &value));
        QCOMPARE(value, QStringLiteral("untouched"));
        QVERIFY(CRegistry::ChildKeys(QStringLiteral("HKEY_LOCAL_MACHINE")).isEmpty());
    }

    void valuesAsSet()
    {
        const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\ProType.Document\\shell\\open\\command");
        CRegistry::SetValueForTests(key, QString(), QStringLiteral("default"));
        CRegistry::SetValueForTests(key, QStringLiteral("Named"), QString());
        QString value;
        QVERIFY(CRegistry::ReadString(key, QString(), &value));
        QCOMPARE(value, QStringLiteral("default"));
        QVERIFY(CRegistry::ReadString(key, QStringLiteral("Named"), &value));
        QCOMPARE(value, QString());
        // Value names compare with case: "named" misses the value set as "Named".
        QVERIFY(!CRegistry::ReadString(key, QStringLiteral("named"), &value));
        QVERIFY(!CRegistry::ReadString(key + QStringLiteral("\\sub"), QString(), &value));
        // A parent made along the way has no values.
        QVERIFY(!CRegistry::ReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"), QString(), &value));

        CRegistry::ClearForTests();
        QVERIFY(!CRegistry::ReadString(key, QString(), &value));
    }

    void childKeysAreDirectSubkeysInCodeUnitOrder()
    {
        const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Winword.exe");
        CRegistry::AddKeyForTests(key + QStringLiteral("\\shell\\open\\command"));
        CRegistry::AddKeyForTests(key + QStringLiteral("\\TaskbarExceptionsIcons"));
        // Setting a value also creates the key, so SupportedTypes counts as a child below.
        CRegistry::SetValueForTests(key + QStringLiteral("\\SupportedTypes"), QStringLiteral(".doc"), QString());
        // "Winword.exe.old" shares the text of key but not a backslash after it, so it must not be
        // listed as a child of key.
        CRegistry::AddKeyForTests(key + QStringLiteral(".old\\other"));
        // Code unit order puts 'S' (0x53) and 'T' (0x54) before 's' (0x73), so "shell" comes last.
        const QStringList expected{QStringLiteral("SupportedTypes"), QStringLiteral("TaskbarExceptionsIcons"),
                                   QStringLiteral("shell")};
        QCOMPARE(CRegistry::ChildKeys(key), expected);
        QCOMPARE(CRegistry::ChildKeys(key + QStringLiteral("\\shell")), QStringList{QStringLiteral("open")});
        QVERIFY(CRegistry::ChildKeys(key + QStringLiteral("\\shell\\open\\command")).isEmpty());
        QCOMPARE(CRegistry::ChildKeys(QStringLiteral("HKEY_LOCAL_MACHINE")), QStringList{QStringLiteral("SOFTWARE")});
    }
};

QTEST_GUILESS_MAIN(tst_Registry)
#include "tst_registry.moc"
