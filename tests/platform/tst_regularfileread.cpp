// Reading a file from outside whole, without letting it block or fill the memory.
#include "platform/regularfileread.h"

#include "tests/common/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

// Byte cap used by the tests that succeed; the "exactly the limit" row reads a file of 1000 bytes,
// so a file of the cap's size is still read whole.
constexpr qint64 kLimit = 1000;

} // namespace

class TestRegularFileRead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void readsRegularFilesUpToTheLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("raw bytes, carriage returns kept") << QByteArray("a\r\nb\0\r", 6);
        QTest::addRow("exactly the limit") << QByteArray(kLimit, 'x');
    }

    void readsRegularFilesUpToTheLimit()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir->filePath(QStringLiteral("list"));
        QVERIFY(ScribantTest::writeBytes(path, bytes));
        // Both outputs start with text so the compares show a successful read replaces the buffer
        // and empties the error, rather than appending or leaving them.
        QByteArray read("left over");
        QString error = QStringLiteral("left over");
        QCOMPARE(ReadRegularFile(path, kLimit, &read, &error), ERegularFileRead::Read);
        QCOMPARE(read, bytes);
        QVERIFY(error.isEmpty());

        // Through a link, too.
        const QString link = m_dir->filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(path, link));
        // read still holds the bytes of the first call, so equality shows it is replaced again,
        // not grown.
        QCOMPARE(ReadRegularFile(link, kLimit, &read, &error), ERegularFileRead::Read);
        QCOMPARE(read, bytes);
    }

    // None of these is read: each would block, never end or take the memory.
    void refusesWhatIsNoRegularFileOrTooLarge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        const QString notRegular = QStringLiteral("This is not a regular file");
        const QString tooLarge = QStringLiteral("The file is larger than 1 MiB");
        QTest::addRow("a FIFO") << "fifo" << notRegular;
        // A character device that never ends; it is refused as no regular file even when reached
        // through a link.
        QTest::addRow("a link to /dev/zero") << "zero" << notRegular;
        QTest::addRow("a folder") << "folder" << notRegular;
        // The message is built from the limit: 1048576 shows as "1 MiB" here, while the proc row's
        // limit of 16 shows as "16 bytes".
        QTest::addRow("one byte above the limit") << "large" << tooLarge;
        // The sparse file takes little disk, but its reported size alone is past the limit.
        QTest::addRow("a sparse file of 4 GiB") << "huge" << tooLarge;
        // Files in /proc say they are empty but are not: the limit holds while reading.
        QTest::addRow("a file larger than it says") << "proc" << tooLarge;
    }

    void refusesWhatIsNoRegularFileOrTooLarge()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        constexpr qint64 kMegabyte = 1024 * 1024;
        qint64 limit = kMegabyte;
        QString path = m_dir->filePath(kind);
        if (kind == QLatin1String("folder")) {
            path = m_dir->path();
        } else if (kind == QLatin1String("proc")) {
            path = QStringLiteral("/proc/self/status");
            // A small limit under what the file holds, so the size must be checked while reading,
            // not only from the reported size of zero, which the next line confirms.
            limit = 16;
            QCOMPARE(QFileInfo(path).size(), 0);
        } else if (kind == QLatin1String("huge")) {
            QVERIFY(ScribantTest::makeSparseFile(path, 4 * 1024 * kMegabyte));
        } else {
            QVERIFY(ScribantTest::makeRefusedFile(path, kind, limit));
        }

        QByteArray read("left over");
        QString reason;
        QCOMPARE(ReadRegularFile(path, limit, &read, &reason), ERegularFileRead::Refused);
        // A refused read leaves the buffer empty, not holding "left over".
        QVERIFY(read.isEmpty());
        QCOMPARE(reason, kind == QLatin1String("proc") ? QStringLiteral("The file is larger than 16 bytes") : error);
    }

    void missingFileFailsWithTheSystemsReason()
    {
        QByteArray read("left over");
        QString reason;
        QCOMPARE(ReadRegularFile(m_dir->filePath(QStringLiteral("missing")), kLimit, &read, &reason),
                 ERegularFileRead::Failed);
        QVERIFY(read.isEmpty());
        // A missing file is Failed, not Refused, and the reason is the system's text for ENOENT.
        QCOMPARE(reason, qt_error_string(ENOENT));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRegularFileRead)
#include "tst_regularfileread.moc"
