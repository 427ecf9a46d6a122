#include "platform/regularfileappend.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestRegularFileAppend : public QObject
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

    // A missing file is created; a file, or a link to one, gets the bytes at its end.
    void appendsToARegularFile_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("link");
        QTest::addRow("a missing file") << QByteArray() << false;
        QTest::addRow("a file") << QByteArray("first\n") << false;
        QTest::addRow("a link to a file") << QByteArray("first\n") << true;
    }

    void appendsToARegularFile()
    {
        QFETCH(QByteArray, old);
        QFETCH(bool, link);
        const QString target = m_dir->filePath("target.log");
        if (!old.isEmpty())
            QVERIFY(ScribantTest::writeBytes(target, old));
        const QString path = link ? m_dir->filePath("a.log") : target;
        if (link)
            QVERIFY(QFile::link(target, path));
        QString error;
        QVERIFY2(AppendToRegularFile(path, "next\n", &error), qPrintable(error));
        QCOMPARE(ScribantTest::readAll(target), old + "next\n");
        QCOMPARE(ScribantTest::kindOf(path), link ? QStringLiteral("link to file") : QStringLiteral("file"));
    }

    // A FIFO (with or without a reader it must not block), a folder, or a
    // link to either gets nothing, and stays what it was.
    void refusesWhatIsNotARegularFile_data() { ScribantTest::addSpecialTargetRows(); }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QString path = m_dir->filePath("a.log");
        QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
        QString error;
        QVERIFY(!AppendToRegularFile(path, "line\n", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(ScribantTest::kindOf(path), kind);
    }

    // With a reader on the FIFO its open would succeed: what was opened is refused.
    void refusesAFifoWithAReader()
    {
        const QString path = m_dir->filePath("a.log");
        QVERIFY(ScribantTest::makeSpecialTarget(path, QStringLiteral("fifo")));
        QFile reader(path);
        // A read-write open of a FIFO returns at once and counts as a reader.
        QVERIFY(reader.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        QString error;
        QVERIFY(!AppendToRegularFile(path, "line\n", &error));
        QCOMPARE(error, QStringLiteral("This is not a regular file"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRegularFileAppend)
#include "tst_regularfileappend.moc"
