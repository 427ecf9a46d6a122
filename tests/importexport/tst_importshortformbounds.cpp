// What every reader refuses to read at all: a file that is no regular file
// (a FIFO would block, /dev/zero never ends) or one above 64 MB. The caller's
// list stays as it was, Import fails, and the reader says why.
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"
#include "tests/importexport/readerfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ReaderFixture;

namespace {

const QString kCallersList = QStringLiteral("earlier -> kept");
// The size above which a list file is not read.
constexpr qint64 kLimit = 64 * 1024 * 1024;

// Where the reader reads its list inside dir (ProType is installed there).
QString ListPath(Reader reader, const QTemporaryDir& dir)
{
    if (reader == Protype) {
        InstallProtype(dir.path());
        const QString folder = dir.filePath(QStringLiteral("Users/Anna/Court"));
        QDir().mkpath(folder);
        return folder + QStringLiteral("/wordlist.dat");
    }
    return dir.filePath(reader == MsWord ? QStringLiteral("MSO1033.acl") : QStringLiteral("list.abb"));
}

// Imports the list at path with a reader of that kind; *error gets its reason.
bool ImportWith(Reader reader, const QString& path, CShortforms* out, QString* error)
{
    const auto run = [&](const CImportShortformBase& base, const QString& user, const QString& list) {
        const bool read = base.Import(out, user, list);
        *error = base.GetReadError();
        return read;
    };
    switch (reader) {
    case Protype:
        return run(CImportShortformProtype(), QStringLiteral("Anna"), QStringLiteral("Court"));
    case Noteed: {
        CImportShortformNoteed noteed;
        noteed.SetFileName(path);
        return run(noteed, QString(), QString());
    }
    case Speedtext: {
        CImportShortformSpeedtext speedtext;
        speedtext.SetFileName(path);
        return run(speedtext, QString(), QString());
    }
    case MsWord: {
        CImportShortformMsWord word;
        word.SetFileName(path);
        return run(word, QString(), QString());
    }
    }
    return false;
}

} // namespace

class TestImportShortformBounds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        CRegistry::ClearForTests();
        m_dir.reset();
    }

    void refusedUnread_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        const QString notRegular = QStringLiteral("This is not a regular file");
        const QString tooLarge = QStringLiteral("The file is larger than 64 MiB");
        const std::pair<Reader, const char*> readers[] = {
            {Protype, "ProType"}, {Noteed, "Note-Ed"}, {Speedtext, "Speedtext"}, {MsWord, "Word"}};
        for (const auto& [reader, name] : readers) {
            QTest::addRow("%s: a FIFO", name) << int(reader) << "fifo" << notRegular;
            QTest::addRow("%s: a link to /dev/zero", name) << int(reader) << "zero" << notRegular;
            QTest::addRow("%s: one byte above 64 MB", name) << int(reader) << "large" << tooLarge;
        }
    }

    void refusedUnread()
    {
        QFETCH(int, reader);
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QString path = ListPath(Reader(reader), *m_dir);
        // A large file is all zero bytes: each reader would read it as a list.
        QVERIFY(ScribantTest::makeRefusedFile(path, kind, kLimit));

        CShortforms list = ScribantTest::ListFromText(kCallersList);
        QString reason;
        QVERIFY(!ImportWith(Reader(reader), path, &list, &reason));
        QCOMPARE(reason, error);
        QCOMPARE(ScribantTest::ListToText(list), kCallersList);
    }

    // 64 MB exactly is still read, and a read clears the reason of the one before.
    void limitItselfIsRead()
    {
        const QString path = ListPath(MsWord, *m_dir);
        QVERIFY(ScribantTest::makeRefusedFile(path, QStringLiteral("zero"), kLimit));
        CImportShortformMsWord word;
        word.SetFileName(path);
        CShortforms list;
        QVERIFY(!word.Import(&list, QString(), QString()));
        QVERIFY(!word.GetReadError().isEmpty());

        QVERIFY(QFile::remove(path));
        QVERIFY(ScribantTest::makeSparseFile(path, kLimit));
        QVERIFY(word.Import(&list, QString(), QString()));
        QVERIFY(word.GetReadError().isEmpty());
        QVERIFY(list.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestImportShortformBounds)
#include "tst_importshortformbounds.moc"
