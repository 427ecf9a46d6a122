#include "presets/presets.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));
const char kBackupName[] = "autocorrect-20260304050607.json";

} // namespace

// Why a backup was not made, for the caller to tell: only a real failure has
// a reason; no file and a backup made in the same second are no failures.
class TestPresetsBackup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath("autocorrect.json");
    }

    void failedCopyHasAReason()
    {
        QVERIFY(ScribantTest::writeBytes(m_path, "{\"big\": \"" + QByteArray(4096, 'x') + "\"}"));
        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(presets.LoadFromFile(m_path));
        bool copied = true;
        {
            const ScribantTest::CFullDisk full(1024);
            copied = presets.BackupFile();
        }
        QVERIFY(!copied);
        QVERIFY2(presets.GetBackupError().contains(QDir::toNativeSeparators(m_dir->filePath(kBackupName))),
                 qPrintable(presets.GetBackupError()));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(kBackupName)));

        // Once the disk has room again, the next backup is made and the reason is gone.
        QVERIFY(presets.BackupFile());
        QVERIFY(presets.GetBackupError().isEmpty());
    }

    void noFailureNoReason()
    {
        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(!presets.LoadFromFile(m_path));
        QVERIFY(!presets.BackupFile());
        QVERIFY(presets.GetBackupError().isEmpty());

        QVERIFY(ScribantTest::writeBytes(m_path, "{}"));
        QVERIFY(presets.LoadFromFile(m_path));
        QVERIFY(presets.BackupFile());
        QVERIFY(presets.GetBackupError().isEmpty());
        // Within the same second: the backup is there already.
        QVERIFY(!presets.BackupFile());
        QVERIFY(presets.GetBackupError().isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestPresetsBackup)
#include "tst_presets_backup.moc"
