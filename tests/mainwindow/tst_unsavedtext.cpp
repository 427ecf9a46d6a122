#include "mainwindow/unsavedtext.h"

#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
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
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<int>("limit"); // bytes a file may have (a full disk), or -1 for none
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("reason"); // errno of the reason given

        QTest::addRow("folder is a file") << true << -1 << 4 << ENOTDIR;
        QTest::addRow("full disk: nothing fits") << false << 0 << 100 << EFBIG;
        // Below and above the size that the toolkit writes in one piece.
        QTest::addRow("full disk: part of a short text fits") << false << 10 << 100 << EFBIG;
        QTest::addRow("full disk: part of a long text fits") << false << 1024 << 64 * 1024 << EFBIG;
    }

    // The first real reason is given, and no file is left, empty or cut short.
    void failureGivesAReasonAndLeavesNothing()
    {
        QFETCH(bool, folderIsAFile);
        QFETCH(int, limit);
        QFETCH(int, textSize);
        QFETCH(int, reason);
        QDir folder(m_dir->path());
        if (folderIsAFile) {
            QVERIFY(ScribantTest::writeBytes(m_dir->filePath("plain"), "x"));
            folder.setPath(m_dir->filePath("plain"));
        }
        QString path;
        QString error;
        {
            std::unique_ptr<ScribantTest::CFullDisk> full;
            if (limit >= 0) {
                full = std::make_unique<ScribantTest::CFullDisk>(rlim_t(limit));
                QVERIFY(full->IsSet());
            }
            path = WriteUnsavedText(folder, QString(textSize, QLatin1Char('x')), kNow, &error);
        }
        QVERIFY(path.isEmpty());
        QCOMPARE(error, qt_error_string(reason));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 folderIsAFile ? QStringList({"plain"}) : QStringList());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestUnsavedText)
#include "tst_unsavedtext.moc"
