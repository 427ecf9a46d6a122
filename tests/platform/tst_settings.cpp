#include "platform/settings.h"
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the root folder holds under the name an earlier working copy took there.
QStringList workingCopiesInTheRootFolder()
{
    return QDir(QStringLiteral("/")).entryList({QStringLiteral("scribant-ini-*")}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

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

    // Every test starts with an empty folder.
    void cleanup()
    {
        QVERIFY(QDir(m_dir.path()).removeRecursively());
        QVERIFY(QDir().mkpath(m_dir.path()));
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

    // Something that is not a regular file, or far too large for an INI file,
    // is not read (a FIFO would block the open, a large file fill the
    // memory): the defaults hold, the reason is there for the user, and
    // neither a write nor the end of the object touches the path.
    void refusedFileGivesDefaultsAndIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("This is not a regular file");
        QTest::addRow("a FIFO") << "fifo" << notRegular;
        QTest::addRow("a link to a FIFO") << "link to fifo" << notRegular;
        QTest::addRow("a folder") << "folder" << notRegular;
        QTest::addRow("a link to a folder") << "link to folder" << notRegular;
        QTest::addRow("a sparse file of 1 GiB") << "file" << QStringLiteral("The file is larger than 1 MiB");
    }

    void refusedFileGivesDefaultsAndIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(kIniFileName);
        if (kind == QLatin1String("file"))
            QVERIFY(ScribantTest::makeSparseFile(path, qint64(1) << 30));
        else
            QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
        const QStringList before = entries();
        {
            CSettings settings(path);
            QCOMPARE(settings.GetReadProblem(),
                     QStringLiteral("The file \"%1\" was not read: %2").arg(QDir::toNativeSeparators(path), reason));
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), true);
            QVERIFY(settings.value(kIniGeometry).toByteArray().isEmpty());

            settings.setValue(kIniShortformsVisible, false);
            QVERIFY(!settings.WriteFile());
            QCOMPARE(settings.GetWriteError(), QStringLiteral("It was not read at start, so it was not written over"));
            // The session still sees its own values.
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("Window state not saved: %1: It was not read at start, so it "
                                                           "was not written over")
                                                .arg(QDir::toNativeSeparators(path))));
        }
        QCOMPARE(ScribantTest::kindOf(path), kind);
        QCOMPARE(entries(), before);
        if (kind == QLatin1String("file"))
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
    }

    // Once the refused file is gone, the path is free again.
    void refusalEndsWhenTheFileIsGone()
    {
        const QString path = m_dir.filePath(kIniFileName);
        QVERIFY(ScribantTest::makeSpecialTarget(path, QStringLiteral("fifo")));
        CSettings settings(path);
        QVERIFY(!settings.GetReadProblem().isEmpty());
        settings.setValue(kIniShortformsVisible, false);
        QVERIFY(QFile::remove(path));
        QVERIFY2(settings.WriteFile(), qPrintable(settings.GetWriteError()));
        const CSettings reread(path);
        QVERIFY(reread.GetReadProblem().isEmpty());
        QCOMPARE(reread.value(kIniShortformsVisible, true).toBool(), false);
    }

    // A link to a regular file is read, and written through: it stays a link.
    void linkToARegularFileIsWrittenThrough()
    {
        const QString target = m_dir.filePath("elsewhere.ini");
        QVERIFY(ScribantTest::writeBytes(target, "[General]\nSHORTFORMSVISIBLE=false\n"));
        const QString path = m_dir.filePath(kIniFileName);
        QVERIFY(QFile::link(target, path));
        {
            CSettings settings(path);
            QVERIFY(settings.GetReadProblem().isEmpty());
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            settings.setValue(kIniEditFrame, QStringList({"10", "180", "10", "7", "126", "7"}));
            QVERIFY2(settings.WriteFile(), qPrintable(settings.GetWriteError()));
        }
        QCOMPARE(ScribantTest::kindOf(path), QStringLiteral("link to file"));
        const CSettings reread(target);
        QCOMPARE(reread.value(kIniShortformsVisible, true).toBool(), false);
        QCOMPARE(reread.value(kIniEditFrame).toStringList(), QStringList({"10", "180", "10", "7", "126", "7"}));
    }

    // A file read at start that something else has taken the place of since
    // (the write follows links) is not written over, neither by a write nor
    // at the end of the object.
    void replacedFileIsNotWrittenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("by a FIFO") << "fifo";
        QTest::addRow("by a link to a FIFO") << "link to fifo";
        QTest::addRow("by a link to a folder") << "link to folder";
    }

    void replacedFileIsNotWrittenOver()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(kIniFileName);
        QVERIFY(ScribantTest::writeBytes(path, "[General]\nSHORTFORMSVISIBLE=false\n"));
        {
            CSettings settings(path);
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            QVERIFY(QFile::remove(path));
            QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
            settings.setValue(kIniShortformsVisible, true);
            QVERIFY(!settings.WriteFile());
            const QString error = QStringLiteral("This is not a regular file (it is a folder, a device or another "
                                                 "special file), so nothing was written to it");
            QCOMPARE(settings.GetWriteError(), error);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Window state not saved: %1: %2")
                                                              .arg(QDir::toNativeSeparators(path), error)));
        }
        QCOMPARE(ScribantTest::kindOf(path), kind);
        if (kind.endsWith(QLatin1String("folder")))
            QVERIFY(QDir(path).isEmpty());
    }

    // Reading and writing use nothing outside the INI file's folder, so a
    // temporary folder that cannot be used changes nothing: the saved values
    // are read, changed ones written, unknown keys kept, and nothing is left
    // beside the file or made in the root folder (where a template below a
    // missing temporary folder lands). A read-only temporary folder cannot be
    // made as root (permissions are ignored, and a read-only mount needs
    // privileges): one below a file, where nothing can be made, stands for it.
    void unusableTemporaryFolderIsNotNeeded_data()
    {
        QTest::addColumn<QString>("tmp");
        QTest::addRow("TMPDIR missing") << "missing/tmp";
        QTest::addRow("TMPDIR a file") << "file";
        QTest::addRow("TMPDIR below a file") << "file/tmp";
    }

    void unusableTemporaryFolderIsNotNeeded()
    {
        QFETCH(QString, tmp);
        QVERIFY(ScribantTest::writeBytes(m_dir.filePath("file"), "not a folder"));
        const QString folder = m_dir.filePath("data");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/" + kIniFileName;
        QVERIFY(ScribantTest::writeBytes(path, "[General]\nSHORTFORMSVISIBLE=false\nEDITFRAME=1, 2, 3, 4, 5, 6\n"
                                               "OTHER=@ByteArray(kept)\n\n[VERSIONCHECKER]\nlastcheck=yesterday\n"));
        const QStringList rootBefore = workingCopiesInTheRootFolder();
        const ScribantTest::CTemporaryVariable variable("TMPDIR", QFile::encodeName(m_dir.filePath(tmp)));
        {
            CSettings settings(path);
            QVERIFY2(settings.GetReadProblem().isEmpty(), qPrintable(settings.GetReadProblem()));
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            QCOMPARE(settings.value(kIniEditFrame).toStringList(), QStringList({"1", "2", "3", "4", "5", "6"}));
            QCOMPARE(workingCopiesInTheRootFolder(), rootBefore);
            settings.setValue(kIniShortformsVisible, true);
            settings.setValue(QStringLiteral("VERSIONCHECKER/lastcheck"), QStringLiteral("today"));
            QVERIFY2(settings.WriteFile(), qPrintable(settings.GetWriteError()));
            QCOMPARE(folderEntries(folder), QStringList({kIniFileName}));
            settings.setValue(kIniGeometry, QByteArray("\x01\x02", 2));
        }
        QCOMPARE(folderEntries(folder), QStringList({kIniFileName}));
        const CSettings reread(path);
        QCOMPARE(reread.value(kIniShortformsVisible, false).toBool(), true);
        QCOMPARE(reread.value(kIniGeometry).toByteArray(), QByteArray("\x01\x02", 2));
        QCOMPARE(reread.value(QStringLiteral("OTHER")).toByteArray(), QByteArray("kept"));
        QCOMPARE(reread.value(QStringLiteral("VERSIONCHECKER/lastcheck")).toString(), QStringLiteral("today"));
    }

    // A session killed while it wrote leaves its working copy, the toolkit's
    // lock file or a save-file temporary beside the INI file; the next object
    // on the file removes them (links themselves, never what they name, and
    // never a folder) and touches nothing else.
    void leftoversOfAKilledSessionAreRemoved()
    {
        const QString path = m_dir.filePath(kIniFileName);
        QVERIFY(ScribantTest::writeBytes(path, "[General]\nSHORTFORMSVISIBLE=false\n"));
        const QString working = CSettings::WorkingCopyPath(path);
        QCOMPARE(working, m_dir.filePath(QStringLiteral(".Scribant.ini.working")));
        for (const QString& leftover : {working, working + ".lock", working + ".aB3xY9"})
            QVERIFY(ScribantTest::writeBytes(leftover, "left by a killed session"));
        QVERIFY(ScribantTest::writeBytes(m_dir.filePath("elsewhere"), "someone's file"));
        QVERIFY(QFile::link(m_dir.filePath("elsewhere"), working + ".link"));
        QVERIFY(QDir().mkdir(working + ".folder"));
        QVERIFY(ScribantTest::writeBytes(m_dir.filePath(".Scribant.ini.workingday"), "not ours"));
        {
            const CSettings settings(path);
            QCOMPARE(settings.value(kIniShortformsVisible, true).toBool(), false);
            QCOMPARE(entries(), QStringList({".Scribant.ini.working.folder", ".Scribant.ini.workingday", "Scribant.ini",
                                             "config", "elsewhere"}));
        }
        QCOMPARE(ScribantTest::readAll(m_dir.filePath("elsewhere")), QByteArray("someone's file"));
    }

    // The toolkit keeps what it read from a path and reads it again only when
    // its size or time changed: files of the same size read one after the
    // other must each give their own values.
    void sameSizedFilesAreEachRead()
    {
        const QString path = m_dir.filePath(kIniFileName);
        for (int i = 0; i < 40; ++i) {
            const QByteArray digit = QByteArray::number(i % 10);
            QVERIFY(ScribantTest::writeBytes(path, "[General]\nN=" + digit + "\n"));
            const CSettings settings(path);
            QCOMPARE(settings.value(QStringLiteral("N")).toByteArray(), digit);
        }
    }

    // Values set without an explicit write reach the file once the event loop
    // runs, as the toolkit's own delayed write would.
    void delayedWriteReachesTheFile()
    {
        const QString path = m_dir.filePath(kIniFileName);
        CSettings settings(path);
        settings.setValue(QStringLiteral("VERSIONCHECKER/lastcheck"), QStringLiteral("today"));
        QVERIFY(!QFileInfo::exists(path));
        QTRY_VERIFY(ScribantTest::readAll(path).contains("lastcheck=today"));
    }

private:
    static QStringList folderEntries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    QStringList entries() const { return folderEntries(m_dir.path()); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
