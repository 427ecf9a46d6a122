#include "platform/settings.h"
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_dir.isValid());
        ScribantTest::sandboxHome(m_dir);
    }

    void missingFileGivesTheDefaults()
    {
        CSettings settings(m_dir.filePath("none/Scribant.ini"));
        QCOMPARE(settings.format(), QSettings::IniFormat);
        QCOMPARE(settings.parent(), nullptr);
        QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), true);
        QCOMPARE(settings.value(kIniScriptplayerVisible, false).toBool(), false);
        QVERIFY(settings.value(kIniGeometry).toByteArray().isEmpty());
        QVERIFY(settings.value(kIniRecentFileList).toStringList().isEmpty());
    }

    // Every window key keeps its type through the file; a one-element list
    // comes back as a string and is read with toStringList().
    void keysRoundTrip()
    {
        const QString path = m_dir.filePath(kIniFileName);
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\n\r=\"[]", 14);
        {
            CSettings settings(path);
            settings.setValue(kIniShortformsVisible, false);
            settings.setValue(kIniScriptplayerVisible, true);
            settings.setValue(kIniAppearanceVisible, false);
            settings.setValue(kIniGeometry, geometry);
            settings.setValue(kIniPositions, QByteArray());
            settings.setValue(kIniEditFrame, QStringList({"10", "180", "10", "7", "126", "7"}));
            settings.setValue(kIniEditFrameMirror, QStringList({"5"}));
            settings.setValue(QStringLiteral("VERSIONCHECKER/lastcheck"), QStringLiteral("ä, \"x\""));
        }
        CSettings settings(path);
        QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
        QCOMPARE(settings.value(kIniScriptplayerVisible, false).toBool(), true);
        QCOMPARE(settings.value(kIniAppearanceVisible, true).toBool(), false);
        QCOMPARE(settings.value(kIniGeometry).toByteArray(), geometry);
        QVERIFY(settings.value(kIniPositions).toByteArray().isEmpty());
        QCOMPARE(settings.value(kIniEditFrame).toStringList(), QStringList({"10", "180", "10", "7", "126", "7"}));
        QCOMPARE(settings.value(kIniEditFrameMirror).toStringList(), QStringList({"5"}));
        QCOMPARE(settings.value(QStringLiteral("VERSIONCHECKER/lastcheck")).toString(), QStringLiteral("ä, \"x\""));
        QCOMPARE(settings.childGroups(), QStringList({"VERSIONCHECKER"}));
    }

    void handWrittenRecentListIsReadAndKept()
    {
        const QString path = m_dir.filePath(kIniFileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nrecentFileList=/a/one.txt, /b/two.txt\nSHORTFORMSVISIBLE=false\n");
        file.close();
        {
            CSettings settings(path);
            QCOMPARE(settings.value(kIniRecentFileList).toStringList(), QStringList({"/a/one.txt", "/b/two.txt"}));
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            settings.setValue(kIniShortformsVisible, true);
        }
        CSettings settings(path);
        QCOMPARE(settings.value(kIniRecentFileList).toStringList(), QStringList({"/a/one.txt", "/b/two.txt"}));
    }

    void defaultFileIsNamedAfterTheProgramInTheCurrentFolder()
    {
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        {
            CSettings settings;
            QCOMPARE(settings.format(), QSettings::IniFormat);
            const QFileInfo info(settings.fileName());
            QCOMPARE(info.fileName(), QStringLiteral("tst_settings.ini"));
            QCOMPARE(info.absolutePath(), QFileInfo(m_dir.path()).canonicalFilePath());
        }
        QDir::setCurrent(saved);
    }

    // Each write tells its own result: a failed one keeps the values for the
    // next, which succeeds once the cause is gone.
    void writeFileTellsEachAttempt_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addRow("folder is a file") << false;
        QTest::addRow("full disk") << true;
    }

    void writeFileTellsEachAttempt()
    {
        QFETCH(bool, fullDisk);
        const QString folder = m_dir.filePath("data");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/" + kIniFileName;
        CSettings settings(path);
        settings.setValue(kIniShortformsVisible, false);
        QVERIFY(settings.WriteFile());

        settings.setValue(kIniEditFrame, QStringList({"10", "180", "10", "7", "126", "7"}));
        bool written = true;
        if (fullDisk) {
            const ScribantTest::CFullDisk full(16);
            QVERIFY(full.IsSet());
            written = settings.WriteFile();
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(ScribantTest::writeBytes(folder, "not a folder"));
            written = settings.WriteFile();
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().mkpath(folder));
        }
        QVERIFY(!written);

        QVERIFY(settings.WriteFile());
        const CSettings reread(path);
        QCOMPARE(reread.value(kIniEditFrame).toStringList(), QStringList({"10", "180", "10", "7", "126", "7"}));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
