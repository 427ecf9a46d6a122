#include "mainwindow/unsavedtext.h"

#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));

} // namespace

class TestUnsavedText : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void writesUtf8UnderTheTime()
    {
        QString error;
        const QString path = WriteUnsavedText(QDir(m_dir->path()), QStringLiteral("Caf\u00e9\nline two"), kNow, &error);
        QCOMPARE(path, m_dir->filePath("Scribant-unsaved-20260304050607.txt"));
        QCOMPARE(ScribantTest::readAll(path), QByteArray("Caf\xc3\xa9\nline two"));
    }

    // A name in use, whoever's file it is, is never written: the next number is taken.
    void takenNamesAreLeftAlone()
    {
        QVERIFY(ScribantTest::writeBytes(m_dir->filePath("Scribant-unsaved-20260304050607.txt"), "mine"));
        QVERIFY(ScribantTest::writeBytes(m_dir->filePath("Scribant-unsaved-20260304050607-1.txt"), "also mine"));
        QString error;
        const QString path = WriteUnsavedText(QDir(m_dir->path()), QStringLiteral("new"), kNow, &error);
        QCOMPARE(path, m_dir->filePath("Scribant-unsaved-20260304050607-2.txt"));
        QCOMPARE(ScribantTest::readAll(path), QByteArray("new"));
        QCOMPARE(ScribantTest::readAll(m_dir->filePath("Scribant-unsaved-20260304050607.txt")), QByteArray("mine"));
        QCOMPARE(ScribantTest::readAll(m_dir->filePath("Scribant-unsaved-20260304050607-1.txt")),
                 QByteArray("also mine"));
    }

    void failureGivesAReasonAndLeavesNothing_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addRow("folder is a file") << false;
        QTest::addRow("full disk") << true;
    }

    void failureGivesAReasonAndLeavesNothing()
    {
        QFETCH(bool, fullDisk);
        QDir folder(m_dir->path());
        QString path;
        QString error;
        if (fullDisk) {
            const ScribantTest::CFullDisk full(1024);
            QVERIFY(full.IsSet());
            path = WriteUnsavedText(folder, QString(64 * 1024, QLatin1Char('x')), kNow, &error);
        } else {
            QVERIFY(ScribantTest::writeBytes(m_dir->filePath("plain"), "x"));
            folder.setPath(m_dir->filePath("plain"));
            path = WriteUnsavedText(folder, QStringLiteral("text"), kNow, &error);
        }
        QVERIFY(path.isEmpty());
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 fullDisk ? QStringList() : QStringList({"plain"}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestUnsavedText)
#include "tst_unsavedtext.moc"
