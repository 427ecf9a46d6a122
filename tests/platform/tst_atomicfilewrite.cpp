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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestAtomicFileWrite)
#include "tst_atomicfilewrite.moc"
