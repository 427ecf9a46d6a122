#include "platform/atomicfilewrite.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entriesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestAtomicFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // A read-only folder must become writable again for the clean-up.
        QFile::setPermissions(m_dir->filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_dir.reset();
    }

    void replacesTheWholeFile()
    {
        const QString path = m_dir->filePath("a.txt");
        writeFile(path, "a much longer old content");
        QString error;
        QVERIFY(WriteFileAtomically(path, "new", &error));
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(entriesIn(m_dir->path()), QStringList({"a.txt"}));
    }

    // A folder that takes no new file refuses the save and says which folder
    // and why; these cases do not depend on permission bits.
    void folderWithoutTemporaryFileRefuses_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::addRow("missing folder") << "missing" << "No such file or directory";
        QTest::addRow("folder is a file") << "plain" << "Not a directory";
    }

    void folderWithoutTemporaryFileRefuses()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        writeFile(m_dir->filePath("plain"), "x");
        QString error;
        QVERIFY(!WriteFileAtomically(m_dir->filePath(folder + "/a.txt"), "new", &error));
        QVERIFY2(error.contains("\"" + QDir::toNativeSeparators(m_dir->filePath(folder)) + "\""), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(readFile(m_dir->filePath("plain")), QByteArray("x"));
    }

    // A folder that refuses a temporary file while the file itself is
    // writable: the file is never written in place, so it stays as it was.
    void readOnlyFolderLeavesAWritableFileUntouched()
    {
        if (geteuid() == 0)
            QSKIP("Runs as root, which may create files in a read-only folder");
        const QString folder = m_dir->filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/a.txt";
        writeFile(path, "old content");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QString error;
        QVERIFY(!WriteFileAtomically(path, "new content, longer than the old", &error));
        QVERIFY2(error.contains("\"" + QDir::toNativeSeparators(folder) + "\""), qPrintable(error));
        QVERIFY2(error.contains("Permission denied"), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("old content"));
        QCOMPARE(entriesIn(folder), QStringList({"a.txt"}));
    }

    void refusedTargetKeepsItsOwnReason()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath("folder")));
        QString error;
        QVERIFY(!WriteFileAtomically(m_dir->filePath("folder"), "new", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains("temporary"), qPrintable(error));
    }

    // Whatever the path names after links, only a regular file is ever
    // replaced: the rename would put the new file in place of a FIFO, a
    // folder or, as root, a device node. Nothing is created either.
    void refusesWhatIsNotARegularFile_data() { ScribantTest::addSpecialTargetRows(); }

    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QString path = m_dir->filePath("a.txt");
        QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
        const QStringList before = entriesIn(m_dir->path());
        QString error;
        QVERIFY(!WriteFileAtomically(path, "new", &error));
        QCOMPARE(error, QStringLiteral("This is not a regular file (it is a folder, a device or another special "
                                       "file), so nothing was written to it"));
        QCOMPARE(ScribantTest::kindOf(path), kind);
        QCOMPARE(entriesIn(m_dir->path()), before);
        if (kind.endsWith("folder"))
            QVERIFY(entriesIn(path).isEmpty());
    }

    // A regular file is replaced whatever its size (a sparse file of 1 GiB
    // is neither read nor copied), and a link to one is written through and
    // stays a link.
    void replacesARegularFileAndWritesThroughALink_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<qint64>("oldSize");
        QTest::addRow("a file") << false << qint64(5);
        QTest::addRow("a sparse file of 1 GiB") << false << (qint64(1) << 30);
        QTest::addRow("a link to a file") << true << qint64(5);
    }

    void replacesARegularFileAndWritesThroughALink()
    {
        QFETCH(bool, link);
        QFETCH(qint64, oldSize);
        const QString target = m_dir->filePath("target.txt");
        QVERIFY(ScribantTest::makeSparseFile(target, oldSize));
        const QString path = link ? m_dir->filePath("a.txt") : target;
        if (link)
            QVERIFY(QFile::link(target, path));
        QString error;
        QVERIFY2(WriteFileAtomically(path, "new", &error), qPrintable(error));
        QCOMPARE(readFile(target), QByteArray("new"));
        QCOMPARE(ScribantTest::kindOf(path), link ? QStringLiteral("link to file") : QStringLiteral("file"));
        QCOMPARE(entriesIn(m_dir->path()).size(), link ? 2 : 1);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestAtomicFileWrite)
#include "tst_atomicfilewrite.moc"
