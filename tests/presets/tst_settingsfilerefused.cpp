// A settings file that is no regular file, or far too large, is refused
// unread: loading returns at once, the store starts empty, and neither the
// backup nor a save touches the file while it is there.
#include "presets/presets.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));


} // namespace

class TestSettingsFileRefused : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        ScribantTest::sandboxHome(*m_dir);
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("data")));
        m_path = m_dir->filePath(QStringLiteral("data/autocorrect.json"));
    }
    void cleanup() { m_dir.reset(); }

    void refusedFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("This is not a regular file");
        QTest::addRow("a FIFO") << "fifo" << notRegular;
        QTest::addRow("a link to /dev/zero") << "zero" << notRegular;
        QTest::addRow("one byte above 64 MiB") << "large" << QStringLiteral("The file is larger than 64 MiB");
    }

    void refusedFileIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(ScribantTest::makeRefusedFile(m_path, kind, kMaxSettingsFileBytes));
        const QFileInfo before(m_path);

        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(!presets.LoadFromFile(m_path));
        QVERIFY(presets.IsLoadedFileRefused());
        QCOMPARE(presets.GetLastError(),
                 QStringLiteral("The file \"%1\" was not read: %2").arg(QDir::toNativeSeparators(m_path), reason));
        QVERIFY(presets.GetRootMap().isEmpty());
        // No backup: a file of any size is not copied.
        QVERIFY(!presets.BackupFile());

        // The start goes on with the defaults, which are never saved over the file.
        presets.InitAll();
        QCOMPARE(presets.m_shortform.m_selectedPresetName, QStringLiteral("<default>"));
        presets.StoreAll();
        QVERIFY(!presets.SaveToFile());
        QCOMPARE(presets.GetSaveError(),
                 QStringLiteral("The settings file \"%1\" could not be read, so it was not overwritten")
                     .arg(QDir::toNativeSeparators(m_path)));
        const QDir folder(QFileInfo(m_path).path());
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("autocorrect.json")});
        const QFileInfo after(m_path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());

        // Once the file is gone, nothing stands in the way of saving there.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(presets.SaveToFile());
        CPresets reloaded;
        QVERIFY(reloaded.LoadFromFile(m_path));
        QVERIFY(reloaded.GetRootMap().contains(QStringLiteral("shortform")));
    }

    // A refusal belongs to the file of that load: the next load of a good file
    // saves again, and a save to another path was never refused.
    void refusalEndsWithTheNextLoad()
    {
        QVERIFY(ScribantTest::makeRefusedFile(m_path, QStringLiteral("fifo"), kMaxSettingsFileBytes));
        const QString other = m_dir->filePath(QStringLiteral("data/export.json"));
        CPresets presets;
        QVERIFY(!presets.LoadFromFile(m_path));
        presets.InitAll();
        QVERIFY(presets.SaveToFile(other));

        QVERIFY(presets.LoadFromFile(other));
        QVERIFY(!presets.IsLoadedFileRefused());
        QVERIFY(presets.SaveToFile());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSettingsFileRefused)
#include "tst_settingsfilerefused.moc"
