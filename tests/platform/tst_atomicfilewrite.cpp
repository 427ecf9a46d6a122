#include "platform/atomicfilewrite.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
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
    // System: FIFOs and links that lead nowhere count too.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The text of a link as it was written, or "<no link>".
QString linkText(const QString& path)
{
    char text[4096];
    const ssize_t length = readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length < 0 ? QStringLiteral("<no link>") : QFile::decodeName(QByteArray(text, int(length)));
}

bool makeLink(const QString& text, const QString& path)
{
    return symlink(QFile::encodeName(text).constData(), QFile::encodeName(path).constData()) == 0;
}

mode_t permissionBitsOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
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

    // A dotfile manager's layout: the data folder is a link into another
    // folder, and the file there a relative link. The system takes "../"
    // from the folder the link really lies in (dotfiles/karnodex), not from
    // the path as written (.config/.karnodex), where by string it would lead
    // to .config/shared.
    //
    //   home/.config/.karnodex -> ../../dotfiles/karnodex
    //   dotfiles/karnodex/autocorrect.json -> <text>
    //   dotfiles/shared/autocorrect.json      (the file the system reaches)
    //   home/.config/shared/autocorrect.json  (where the text leads by string)
    void linksAreFollowedAsTheSystemFollowsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("fifoWhereTheTextLeads");
        const QString relative = QStringLiteral("../shared/autocorrect.json");
        QTest::addRow("dotfile layout") << relative << true << false;
        QTest::addRow("dotfile layout, a FIFO where the text leads by string") << relative << true << true;
        QTest::addRow("dotfile layout, file not there yet") << relative << false << false;
        QTest::addRow("dotfile layout, file not there yet, a FIFO where the text leads by string")
            << relative << false << true;
        QTest::addRow("a link to a link to the file") << "chain.json" << true << false;
        QTest::addRow("a link to a link to a file not there yet") << "chain.json" << false << true;
    }

    void linksAreFollowedAsTheSystemFollowsThem()
    {
        QFETCH(QString, text);
        QFETCH(bool, targetExists);
        QFETCH(bool, fifoWhereTheTextLeads);
        const QString root = m_dir->path();
        for (const char* folder : {"dotfiles/karnodex", "dotfiles/shared", "home/.config/shared"})
            QVERIFY(QDir(root).mkpath(QLatin1String(folder)));
        QVERIFY(makeLink("../../dotfiles/karnodex", root + "/home/.config/.karnodex"));
        QVERIFY(makeLink(text, root + "/dotfiles/karnodex/autocorrect.json"));
        QVERIFY(makeLink("../shared/autocorrect.json", root + "/dotfiles/karnodex/chain.json"));
        const QString real = root + "/dotfiles/shared/autocorrect.json";
        if (targetExists)
            writeFile(real, "old");
        const QString byString = root + "/home/.config/shared/autocorrect.json";
        if (fifoWhereTheTextLeads)
            QVERIFY(mkfifo(QFile::encodeName(byString).constData(), 0600) == 0);

        const QString path = root + "/home/.config/.karnodex/autocorrect.json";
        QString error;
        QVERIFY2(WriteFileAtomically(path, "new", &error), qPrintable(error));
        QCOMPARE(readFile(real), QByteArray("new"));
        QCOMPARE(linkText(root + "/dotfiles/karnodex/autocorrect.json"), text);
        QCOMPARE(entriesIn(root + "/dotfiles/shared"), QStringList({"autocorrect.json"}));
        QCOMPARE(entriesIn(root + "/dotfiles/karnodex"), QStringList({"autocorrect.json", "chain.json"}));
        QCOMPARE(ScribantTest::kindOf(byString), fifoWhereTheTextLeads ? QStringLiteral("fifo") : "missing");
        QCOMPARE(entriesIn(root + "/home/.config/shared").size(), fifoWhereTheTextLeads ? 1 : 0);
    }

    // The temporary file's name does not grow with the target's: a file
    // whose name is as long as the system allows is saved over again and again.
    void longestNamesAreSavedOver_data()
    {
        QTest::addColumn<int>("length");
        QTest::addRow("249 bytes") << 249;
        QTest::addRow("255 bytes") << 255;
        QTest::addRow("255 bytes in UTF-8, 85 characters") << -255;
    }

    void longestNamesAreSavedOver()
    {
        QFETCH(int, length);
        const QString name = length > 0 ? QString(length - 5, QLatin1Char('n')) + ".json"
                                        : QString(-length / 3, QChar(0x65e5));
        QCOMPARE(QFile::encodeName(name).size(), qAbs(length));
        const QString path = m_dir->filePath(name);
        for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second, longer")}) {
            QString error;
            QVERIFY2(WriteFileAtomically(path, bytes, &error), qPrintable(error));
            QCOMPARE(readFile(path), bytes);
            QCOMPARE(entriesIn(m_dir->path()), QStringList({name}));
        }
    }

    // The folder that takes no temporary file is the one behind the link, and
    // that is the folder the message names. Made without permissions (CI
    // runs as root): the folder is missing or a file; with permissions only
    // when not root.
    //
    //   links/a.txt -> ../real/sub/a.txt
    void linkedFolderThatRefusesIsNamed_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("reason");
        QTest::addRow("the link's folder is missing") << "missing" << "No such file or directory";
        QTest::addRow("the link's folder is a file") << "file" << "Not a directory";
        QTest::addRow("the link's folder is read-only") << "read-only" << "Permission denied";
    }

    void linkedFolderThatRefusesIsNamed()
    {
        QFETCH(QString, sub);
        QFETCH(QString, reason);
        if (sub == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("Runs as root, which may create files in a read-only folder");
        const QString root = m_dir->path();
        QVERIFY(QDir(root).mkpath("links"));
        QVERIFY(QDir(root).mkpath("real"));
        const QString folder = root + "/real/sub";
        if (sub == QLatin1String("file"))
            writeFile(folder, "x");
        if (sub == QLatin1String("read-only")) {
            QVERIFY(QDir().mkpath(m_dir->filePath("locked")));
            QVERIFY(makeLink("../locked", folder));
            writeFile(m_dir->filePath("locked/a.txt"), "old");
            QVERIFY(QFile::setPermissions(m_dir->filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(makeLink("../real/sub/a.txt", root + "/links/a.txt"));

        QString error;
        QVERIFY(!WriteFileAtomically(root + "/links/a.txt", "new", &error));
        // Named as the system resolves it, the read-only one through its link too.
        const QString named = QFileInfo(root).canonicalFilePath()
                              + (sub == QLatin1String("read-only") ? "/locked" : "/real/sub");
        QVERIFY2(error.contains("\"" + QDir::toNativeSeparators(named) + "\""), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(linkText(root + "/links/a.txt"), QStringLiteral("../real/sub/a.txt"));
        QCOMPARE(entriesIn(root + "/links"), QStringList({"a.txt"}));
        if (sub == QLatin1String("file"))
            QCOMPARE(readFile(folder), QByteArray("x"));
        if (sub == QLatin1String("read-only")) {
            QCOMPARE(readFile(m_dir->filePath("locked/a.txt")), QByteArray("old"));
            QCOMPARE(entriesIn(m_dir->filePath("locked")), QStringList({"a.txt"}));
        }
    }

    // Links that lead nowhere a file could be: nothing is written anywhere.
    void linksThatLeadNowhereAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a link to itself") << "a.txt" << "Too many levels of symbolic links";
        QTest::addRow("a link to a folder's name with a slash") << "b/" << "not a regular file";
        QTest::addRow("a link to the root folder") << "/" << "not a regular file";
    }

    void linksThatLeadNowhereAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const QString path = m_dir->filePath("a.txt");
        QVERIFY(makeLink(text, path));
        QString error;
        QVERIFY(!WriteFileAtomically(path, "new", &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(linkText(path), text);
        QCOMPARE(entriesIn(m_dir->path()), QStringList({"a.txt"}));
    }

    // A replaced file keeps its permission bits; a new one gets 0666 less the umask.
    void permissionBitsAreKept_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        QTest::addRow("a file of 0640 stays so") << true << 0640 << 022 << 0640;
        QTest::addRow("a file of 0604 stays so") << true << 0604 << 077 << 0604;
        QTest::addRow("a new file with umask 022") << false << 0 << 022 << 0644;
        QTest::addRow("a new file with umask 027") << false << 0 << 027 << 0640;
    }

    void permissionBitsAreKept()
    {
        QFETCH(bool, exists);
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(int, expected);
        const QString path = m_dir->filePath("a.txt");
        if (exists) {
            writeFile(path, "old");
            QVERIFY(chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        }
        const mode_t saved = umask(mode_t(mask));
        QString error;
        const bool written = WriteFileAtomically(path, "new", &error);
        umask(saved);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(int(permissionBitsOf(path)), expected);
    }

    // A write the disk cuts short gives the system's reason; the old file
    // stays and no temporary file is left behind.
    void shortWriteKeepsTheOldFile()
    {
        const QString path = m_dir->filePath("a.txt");
        writeFile(path, "old");
        QString error;
        bool written = true;
        {
            const ScribantTest::CFullDisk full(64 * 1024);
            QVERIFY(full.IsSet());
            written = WriteFileAtomically(path, QByteArray(256 * 1024, 'x'), &error);
        }
        QVERIFY(!written);
        QVERIFY2(error.contains("File too large"), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("old"));
        QCOMPARE(entriesIn(m_dir->path()), QStringList({"a.txt"}));
    }

    // What a write cut off by a kill left goes at the next start; nothing
    // else, not a folder, and a link goes without what it names.
    void leftoverTemporaryFilesAreRemoved()
    {
        const QString folder = m_dir->path();
        const QStringList leftovers = {".scribant-0", ".scribant-abc123", ".scribant-zzzzzzz"};
        const QStringList kept = {".scribant-", ".scribant-ABC", ".scribant-ab.c", ".scribant-abcdefgh",
                                  "notes.txt", "scribant-abc"};
        for (const QString& name : leftovers + kept)
            writeFile(m_dir->filePath(name), "bytes");
        QVERIFY(QDir(folder).mkdir(".scribant-dir1"));
        QVERIFY(makeLink("notes.txt", m_dir->filePath(".scribant-lnk")));
        QString error;
        QVERIFY2(WriteFileAtomically(m_dir->filePath("notes.txt"), "notes", &error), qPrintable(error));

        RemoveLeftoverTemporaryFiles(folder);

        QStringList expected = kept + QStringList{".scribant-dir1"};
        expected.sort();
        QCOMPARE(entriesIn(folder), expected);
        QCOMPARE(readFile(m_dir->filePath("notes.txt")), QByteArray("notes"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestAtomicFileWrite)
#include "tst_atomicfilewrite.moc"
