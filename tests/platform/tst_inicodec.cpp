#include "platform/inicodec.h"
#include "tests/common/testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The codec is the toolkit's own: what it encodes is byte for byte what a
// plain QSettings writes, and what it decodes is what a plain QSettings reads.
class TestIniCodec : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void sameBytesAndValuesAsTheToolkit_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addRow("nothing") << QVariantMap();
        QTest::addRow("window keys") << QVariantMap({
            {"SHORTFORMSVISIBLE", false},
            {"GEOMETRY", QByteArray("\x01\xd9\xd0\xcb\x00\x03\x00\x00\n\r=\"[]\\", 15)},
            {"POSITIONS", QByteArray()},
            {"EDITFRAME", QStringList({"10", "180", "10", "7", "126", "7"})},
            {"EDITFRAMEMIRROR", QStringList({"5"})},
            {"recentFileList", QStringList({"/a/one, two.txt", "/b/ä;\"x\".txt"})},
        });
        QTest::addRow("the update checker's group and keys nobody here knows") << QVariantMap({
            {"VERSIONCHECKER/lastcheck", QDateTime(QDate(2026, 12, 17), QTime(9, 30), Qt::UTC)},
            {"VERSIONCHECKER/resultcode", -12},
            {"VERSIONCHECKER/webversion", QStringLiteral("2.1.0 ß")},
            {"General/odd", QStringLiteral("a group named General")},
            {"other product/key with = and ;", QStringLiteral("@at the start")},
            {"unset", QVariant()},
        });
    }

    void sameBytesAndValuesAsTheToolkit()
    {
        QFETCH(QVariantMap, values);
        const QString plainFile = m_dir.filePath("plain.ini");
        {
            QSettings plain(plainFile, QSettings::IniFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                plain.setValue(it.key(), it.value());
        }
        const QByteArray expected = QFileInfo::exists(plainFile) ? ScribantTest::readAll(plainFile) : QByteArray();
        // Read under a name of its own: in this process the toolkit would
        // give the values as they were set, not as the file holds them.
        const QString freshFile = m_dir.filePath("fresh.ini");
        QVERIFY(ScribantTest::writeBytes(freshFile, expected));
        const QStringList before = entries();

        QByteArray bytes;
        QString error;
        QVERIFY2(EncodeIni(values, m_dir.filePath(".working"), 1 << 20, &bytes, &error), qPrintable(error));
        QCOMPARE(bytes, expected);

        QVariantMap decoded;
        QVERIFY2(DecodeIni(bytes, &decoded, &error), qPrintable(error));
        QCOMPARE(decoded, AllSettingsValues(QSettings(freshFile, QSettings::IniFormat)));
        QCOMPARE(decoded.keys(), values.keys());
        // Nothing of the working copy is left.
        QCOMPARE(entries(), before);
    }

    // The working copy cannot be made: the reason names the folder and the
    // system's cause. A result above the bound is refused, like the read at
    // start would refuse it. Either way nothing is left behind.
    void refusedEncodingSaysWhy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("error");
        const QString noCopy = QStringLiteral("No working copy can be made in the folder \"%1\" (%2)");
        QTest::addRow("folder missing") << "missing" << qint64(1024) << noCopy.arg("%1", "No such file or directory");
        QTest::addRow("folder is a file") << "file" << qint64(1024) << noCopy.arg("%1", "Not a directory");
        QTest::addRow("above the bound") << "" << qint64(10) << "The file is larger than 10 bytes";
    }

    void refusedEncodingSaysWhy()
    {
        QFETCH(QString, folder);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, error);
        QVERIFY(ScribantTest::writeBytes(m_dir.filePath("file"), "not a folder"));
        const QString workingFolder = folder.isEmpty() ? m_dir.path() : m_dir.filePath(folder);
        QByteArray bytes("old");
        QString reason;
        QVERIFY(!EncodeIni({{"SHORTFORMSVISIBLE", false}}, workingFolder + "/.working", maxBytes, &bytes, &reason));
        QCOMPARE(reason, error.contains("%1") ? error.arg(QDir::toNativeSeparators(workingFolder)) : error);
        QVERIFY(bytes.isEmpty());
        QCOMPARE(entries(), QStringList({"file"}));
    }

private:
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestIniCodec)
#include "tst_inicodec.moc"
