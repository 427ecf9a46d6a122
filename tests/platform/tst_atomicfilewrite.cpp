#include "platform/atomicfilewrite.h"

#include "tests/common/syncrecorder.h"
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The option that makes this program do one save and nothing else: the test
// runs it so as another user.
const char kSaveAsChild[] = "--save-as-child";
// The user and group "nobody" of Debian.
constexpr uid_t kNobody = 65534;
// A user named in access lists; it need not exist.
constexpr quint32 kNamedUser = 12345;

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

// An access list in the system's binary form (acl(5)): entries of tag,
// permissions and id, which must come in the system's order (owner, named
// users, group, named groups, mask, others).
struct SAccessEntry
{
    quint16 tag;
    quint16 permissions;
    quint32 id;
};
constexpr quint16 kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kNamedGroup = 0x08, kMask = 0x10, kOthers = 0x20;
constexpr quint32 kNoId = 0xffffffff;

QByteArray accessList(std::initializer_list<SAccessEntry> entries)
{
    QByteArray bytes("\x02\x00\x00\x00", 4);
    for (const SAccessEntry& entry : entries) {
        for (int shift = 0; shift < 16; shift += 8)
            bytes.append(char((entry.tag >> shift) & 0xff));
        for (int shift = 0; shift < 16; shift += 8)
            bytes.append(char((entry.permissions >> shift) & 0xff));
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((entry.id >> shift) & 0xff));
    }
    return bytes;
}

// The list "chmod 640, then user 12345 may read and write" makes: the
// group entry r, the mask rw (so the group's bits of the mode show rw).
QByteArray namedUserAccessList()
{
    return accessList(
        {{kOwner, 6, kNoId}, {kUser, 6, kNamedUser}, {kGroup, 4, kNoId}, {kMask, 6, kNoId}, {kOthers, 0, kNoId}});
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

// What a save must keep of a file besides its bytes.
struct SRights
{
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    QMap<QByteArray, QByteArray> attributes;

    bool operator==(const SRights& other) const
    {
        return mode == other.mode && owner == other.owner && group == other.group && attributes == other.attributes;
    }
};

SRights rightsOf(const QString& path)
{
    SRights rights;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (lstat(name.constData(), &status) != 0)
        return rights;
    rights.mode = status.st_mode & 07777;
    rights.owner = status.st_uid;
    rights.group = status.st_gid;
    QByteArray list(65536, Qt::Uninitialized);
    const ssize_t size = llistxattr(name.constData(), list.data(), size_t(list.size()));
    for (const QByteArray& attribute : list.left(qMax<ssize_t>(size, 0)).split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(65536, Qt::Uninitialized);
        const ssize_t length = lgetxattr(name.constData(), attribute.constData(), value.data(), size_t(value.size()));
        rights.attributes.insert(attribute, value.left(qMax<ssize_t>(length, 0)));
    }
    return rights;
}

// Whether the file system of folder takes user attributes and access lists;
// otherwise why not.
QString attributesUnsupported(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/attribute-probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.close();
    QString why;
    if (!setAttribute(probe, "user.probe", "x"))
        why = QStringLiteral("no user attributes here: ") + qt_error_string(errno);
    else if (!setAttribute(probe, "system.posix_acl_access",
                           accessList({{kOwner, 6, kNoId}, {kGroup, 4, kNoId}, {kOthers, 0, kNoId}})))
        why = QStringLiteral("no access lists here: ") + qt_error_string(errno);
    QFile::remove(probe);
    return why;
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

    // A link in a sticky folder that anybody may write to (/tmp) is followed
    // only as the system's protected-links rule would follow it: when it
    // belongs to this user or to the folder's owner. Another user's link
    // there could aim the save at any file of this user's. Links are made
    // another user's by lchown, so as root (CI runs so).
    void protectedLinksAreNotFollowed_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<bool>("linkedFolder"); // the link stands for a folder on the way, not the file
        QTest::addColumn<bool>("followed");
        const uint self = uint(geteuid());
        QTest::addRow("another user's link in a sticky folder anybody may write")
            << 01777 << self << uint(kNamedUser) << false << false;
        QTest::addRow("another user's link to a folder on the way") << 01777 << self << uint(kNamedUser) << true << false;
        QTest::addRow("this user's own link there") << 01777 << self << self << false << true;
        QTest::addRow("the folder owner's link there") << 01777 << uint(kNamedUser) << uint(kNamedUser) << false << true;
        QTest::addRow("another user's link in a sticky folder only its owner may write")
            << 01755 << self << uint(kNamedUser) << false << true;
        QTest::addRow("another user's link in a folder anybody may write, not sticky")
            << 0777 << self << uint(kNamedUser) << false << true;
    }

    void protectedLinksAreNotFollowed()
    {
        QFETCH(int, folderMode);
        QFETCH(uint, folderOwner);
        QFETCH(uint, linkOwner);
        QFETCH(bool, linkedFolder);
        QFETCH(bool, followed);
        if (geteuid() != 0)
            QSKIP("Only root can give a link to another user");
        const QString own = m_dir->filePath("own");
        QVERIFY(QDir().mkpath(own));
        writeFile(own + "/a.txt", "old");
        const QString shared = m_dir->filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        const QByteArray sharedName = QFile::encodeName(shared);
        QVERIFY(chown(sharedName.constData(), folderOwner, folderOwner) == 0);
        QVERIFY(chmod(sharedName.constData(), mode_t(folderMode)) == 0);
        const QString link = shared + "/link";
        QVERIFY(makeLink(linkedFolder ? own : own + "/a.txt", link));
        QVERIFY(lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner) == 0);

        QString error;
        const bool saved = WriteFileAtomically(linkedFolder ? link + "/a.txt" : link, "new", &error);
        QCOMPARE(saved, followed);
        QCOMPARE(readFile(own + "/a.txt"), QByteArray(followed ? "new" : "old"));
        QCOMPARE(linkText(link), linkedFolder ? own : own + "/a.txt");
        if (!followed)
            QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(link)), qPrintable(error));
        QCOMPARE(entriesIn(own), QStringList({"a.txt"}));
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

    // The clean-up at a start removes what a save cut off by a kill left, and
    // nothing a user could have named so: not the user's ".scribant-notes",
    // not the shorter names of earlier versions (they cannot be told from a
    // user's), not a link or a folder with a leftover's name.
    void onlyWhatACutOffSaveLeftIsRemoved()
    {
        const QString folder = m_dir->path();
        writeFile(m_dir->filePath("notes.txt"), "old");
        const QStringList users = {".scribant-notes",
                                   ".scribant-backup",
                                   ".scribant-todo",
                                   ".scribant-0",
                                   ".scribant-1abc",
                                   ".scribant-zzzzzzz",
                                   ".scribant-unfinished-",
                                   ".scribant-unfinished-notes",
                                   ".scribant-unfinished-0123456789ABCDEF",
                                   ".scribant-unfinished-0123456789abcde",
                                   ".scribant-unfinished-0123456789abcdef0",
                                   ".scribant-unfinished-0123456789abcdef.txt",
                                   "scribant-unfinished-0123456789abcdef"};
        for (const QString& name : users)
            writeFile(m_dir->filePath(name), "the user's");
        QVERIFY(makeLink("notes.txt", m_dir->filePath(".scribant-unfinished-00000000000000ff")));
        QVERIFY(makeLink("notes.txt", m_dir->filePath(".scribant-lnk")));
        QVERIFY(QDir(folder).mkdir(".scribant-unfinished-0000000000000001"));
        const QStringList before = entriesIn(folder);

        // A save that stops before its rename, as a kill would stop it.
        QString error;
        ScribantTest::cuttingOffRenames() = true;
        const bool saved = WriteFileAtomically(m_dir->filePath("notes.txt"), "new", &error);
        ScribantTest::cuttingOffRenames() = false;
        QVERIFY2(saved, qPrintable(error));
        QStringList left = entriesIn(folder);
        for (const QString& name : before)
            left.removeOne(name);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith(".scribant-unfinished-"), qPrintable(left.first()));
        QCOMPARE(readFile(m_dir->filePath(left.first())), QByteArray("new"));

        RemoveLeftoverTemporaryFiles(folder);

        QCOMPARE(entriesIn(folder), before);
        for (const QString& name : users)
            QCOMPARE(readFile(m_dir->filePath(name)), QByteArray("the user's"));
        QCOMPARE(readFile(m_dir->filePath("notes.txt")), QByteArray("old"));
    }

    // The system follows at most 40 links in a row: a longer chain is
    // refused, as the system would refuse to open the file by that name.
    //
    //   link1 -> link2 -> ... -> linkN -> file.txt
    void linkChainsAsLongAsTheSystemFollows_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("written");
        QTest::addRow("40 links to a file: written") << 40 << true << true;
        QTest::addRow("41 links to a file: refused") << 41 << true << false;
        QTest::addRow("80 links to a file: refused") << 80 << true << false;
        QTest::addRow("40 links to a file not there yet: made") << 40 << false << true;
        QTest::addRow("41 links to a file not there yet: refused") << 41 << false << false;
    }

    void linkChainsAsLongAsTheSystemFollows()
    {
        QFETCH(int, links);
        QFETCH(bool, fileExists);
        QFETCH(bool, written);
        const QString file = m_dir->filePath("file.txt");
        if (fileExists)
            writeFile(file, "old");
        for (int link = 1; link <= links; ++link) {
            const QString next = link == links ? QStringLiteral("file.txt") : QStringLiteral("link%1").arg(link + 1);
            QVERIFY(makeLink(next, m_dir->filePath(QStringLiteral("link%1").arg(link))));
        }
        const QStringList before = entriesIn(m_dir->path());

        QString error;
        QCOMPARE(WriteFileAtomically(m_dir->filePath("link1"), "new", &error), written);
        if (written) {
            QCOMPARE(readFile(file), QByteArray("new"));
            // The system now opens it by the name it was saved under.
            QCOMPARE(readFile(m_dir->filePath("link1")), QByteArray("new"));
        } else {
            QCOMPARE(error, qt_error_string(ELOOP));
            QCOMPARE(readFile(file), fileExists ? QByteArray("old") : QByteArray("<missing>"));
        }
        QStringList expected = before;
        if (!fileExists && written)
            expected.append("file.txt");
        expected.sort();
        QCOMPARE(entriesIn(m_dir->path()), expected);
        QCOMPARE(linkText(m_dir->filePath(QStringLiteral("link%1").arg(links))), QStringLiteral("file.txt"));
    }

    // A save keeps what the replaced file had besides its bytes: permission
    // bits, owner and group (as root, another user's file stays that user's),
    // its access list, whose mask is not taken for the group's bits, and its
    // other attributes. A file without an access list does not get the
    // folder's default one, which would give a named user rights the file
    // never gave. Nothing is logged: everything was kept.
    //
    //   a.txt  0640 + access list "user 12345: rw" (so ls shows rw-rw----+),
    //          user.origin, user.empty, user.binary
    //   default/a.txt  0640, in a folder whose default list gives user 12345 rw
    void rightsAreKept_data()
    {
        QTest::addColumn<bool>("ownAccessList");
        QTest::addColumn<bool>("folderDefault");
        QTest::addRow("an access list and attributes") << true << false;
        QTest::addRow("no access list in a folder with a default one") << false << true;
        QTest::addRow("both") << true << true;
    }

    void rightsAreKept()
    {
        QFETCH(bool, ownAccessList);
        QFETCH(bool, folderDefault);
        const QString why = attributesUnsupported(m_dir->path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString folder = m_dir->filePath("folder");
        QVERIFY(QDir().mkpath(folder));
        if (folderDefault) {
            QVERIFY(setAttribute(folder, "system.posix_acl_default",
                                 accessList({{kOwner, 7, kNoId},
                                             {kUser, 6, kNamedUser},
                                             {kGroup, 5, kNoId},
                                             {kMask, 7, kNoId},
                                             {kOthers, 5, kNoId}})));
        }
        const QString path = folder + "/a.txt";
        writeFile(path, "old");
        // Made without the list that the folder's default one gave it.
        if (folderDefault)
            QVERIFY(removexattr(QFile::encodeName(path).constData(), "system.posix_acl_access") == 0);
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0640) == 0);
        if (geteuid() == 0)
            QVERIFY(chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
        if (ownAccessList) {
            QVERIFY(setAttribute(path, "system.posix_acl_access", namedUserAccessList()));
            QVERIFY(setAttribute(path, "user.origin", "scan of 3 May"));
            QVERIFY(setAttribute(path, "user.empty", QByteArray()));
            QVERIFY(setAttribute(path, "user.binary", QByteArray("a\0b\xff", 4)));
        }
        const SRights before = rightsOf(path);
        QCOMPARE(int(before.mode), ownAccessList ? 0660 : 0640);
        QCOMPARE(before.attributes.contains("system.posix_acl_access"), ownAccessList);

        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QString error;
        QVERIFY2(WriteFileAtomically(path, "new", &error), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("new"));
        const SRights after = rightsOf(path);
        QCOMPARE(after.attributes, before.attributes);
        QCOMPARE(int(after.mode), int(before.mode));
        QCOMPARE(after.owner, before.owner);
        QCOMPARE(after.group, before.group);
        QCOMPARE(entriesIn(folder), QStringList({"a.txt"}));
    }

    // A copy made as a new file (the settings file's backup at each start)
    // gets the rights of the file it copies, never what the folder's default
    // access list would give: the same lists, the same readers.
    void copyGetsItsOriginalsRights_data()
    {
        QTest::addColumn<bool>("ownAccessList");
        QTest::addRow("an original without an access list") << false;
        QTest::addRow("an original with an access list") << true;
    }

    void copyGetsItsOriginalsRights()
    {
        QFETCH(bool, ownAccessList);
        const QString why = attributesUnsupported(m_dir->path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString folder = m_dir->filePath("folder");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(setAttribute(folder, "system.posix_acl_default",
                             accessList({{kOwner, 7, kNoId},
                                         {kUser, 7, kNamedUser},
                                         {kGroup, 5, kNoId},
                                         {kMask, 7, kNoId},
                                         {kOthers, 5, kNoId}})));
        const QString original = folder + "/autocorrect.json";
        writeFile(original, "{}");
        QVERIFY(removexattr(QFile::encodeName(original).constData(), "system.posix_acl_access") == 0);
        QVERIFY(chmod(QFile::encodeName(original).constData(), 0600) == 0);
        if (ownAccessList)
            QVERIFY(setAttribute(original, "system.posix_acl_access", namedUserAccessList()));
        QVERIFY(setAttribute(original, "user.origin", "scan of 3 May"));
        const SRights before = rightsOf(original);

        const QString copy = folder + "/autocorrect-20260304050607.json";
        QString error;
        QCOMPARE(WriteNewFile(copy, "{}", &error, original), ENewFileWrite::Written);
        QCOMPARE(readFile(copy), QByteArray("{}"));
        const SRights after = rightsOf(copy);
        QCOMPARE(after.attributes, before.attributes);
        QCOMPARE(int(after.mode), int(before.mode));
    }

    // Saved by another user (run as "nobody" through setpriv, which needs
    // root: CI runs so), whatever that user may keep is kept; what it may not
    // is logged, and nobody gets more rights than before: an owner that
    // cannot be kept becomes this user with no more than it had (and the
    // user is told the file is now theirs), a group that cannot be kept gets
    // no rights, while the users and groups its access list names keep theirs.
    void rightsAreKeptForAnotherUser_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("list");      // the access list, if any
        QTest::addColumn<QByteArray>("savedList"); // what the saved file has; empty: the same
        QTest::addColumn<int>("savedMode");
        QTest::addColumn<QStringList>("logged");
        QTest::addRow("the user's own file with an access list and an attribute")
            << uint(kNobody) << uint(kNobody) << 0640 << namedUserAccessList() << QByteArray() << 0660
            << QStringList();
        QTest::addRow("root's file that the user's group may write")
            << 0u << uint(kNobody) << 0660 << QByteArray() << QByteArray() << 0660
            << QStringList({"the owner (user 0) could not be kept", "Notice: The file", "now belongs to you"});
        QTest::addRow("root's file of root's group that the user may write as anybody")
            << 0u << 0u << 0646 << QByteArray() << QByteArray() << 0606
            << QStringList({"the owner (user 0) could not be kept", "the group (0) could not be kept",
                            "Notice: The file", "its former group has no rights"});
        // u:65534:rw,u:12345:r,g:12345:rw on a root file 0664: only the
        // owning group's own entry is emptied, the mask (rw) stays.
        const auto sharedList = [](quint16 groupRights) {
            return accessList({{kOwner, 6, kNoId},
                               {kUser, 6, kNobody},
                               {kUser, 4, kNamedUser},
                               {kGroup, groupRights, kNoId},
                               {kNamedGroup, 6, kNamedUser},
                               {kMask, 6, kNoId},
                               {kOthers, 4, kNoId}});
        };
        QTest::addRow("root's file of root's group shared through its access list")
            << 0u << 0u << 0664 << sharedList(6) << sharedList(0) << 0664
            << QStringList({"the owner (user 0) could not be kept", "the group (0) could not be kept",
                            "Notice: The file", "its former group has no rights"});
    }

    void rightsAreKeptForAnotherUser()
    {
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(int, mode);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, savedList);
        QFETCH(int, savedMode);
        QFETCH(QStringList, logged);
        if (geteuid() != 0)
            QSKIP("Only root can run the save as another user");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("util-linux setpriv is not installed");
        const QString why = attributesUnsupported(m_dir->path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // The user's own folder, which it may enter through the test's folder.
        QVERIFY(chmod(QFile::encodeName(m_dir->path()).constData(), 0711) == 0);
        const QString folder = m_dir->filePath("users");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0);
        const auto saveAsNobody = [&](const QString& path, QByteArray* log) {
            QProcess child;
            child.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                  QCoreApplication::applicationFilePath(), QLatin1String(kSaveAsChild), path, "new"});
            if (!child.waitForFinished(60000))
                return false;
            *log = child.readAllStandardError();
            return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        };
        QByteArray log;
        if (!saveAsNobody(folder + "/probe.txt", &log))
            QSKIP(qPrintable("The user nobody cannot run this program here: " + log));

        const QString path = folder + "/a.txt";
        writeFile(path, "old");
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(chown(name.constData(), owner, group) == 0);
        QVERIFY(chmod(name.constData(), mode_t(mode)) == 0);
        if (!list.isEmpty())
            QVERIFY(setAttribute(path, "system.posix_acl_access", list));
        QVERIFY(setAttribute(path, "user.origin", "scan of 3 May"));
        SRights before = rightsOf(path);
        if (!savedList.isEmpty())
            before.attributes.insert("system.posix_acl_access", savedList);

        QVERIFY2(saveAsNobody(path, &log), log.constData());
        QCOMPARE(readFile(path), QByteArray("new"));
        const SRights after = rightsOf(path);
        QCOMPARE(after.attributes, before.attributes);
        QCOMPARE(int(after.mode), savedMode);
        QCOMPARE(after.owner, kNobody);
        QCOMPARE(after.group, kNobody);
        for (const QString& line : logged)
            QVERIFY2(log.contains(line.toUtf8()), log.constData());
        if (logged.isEmpty())
            QVERIFY2(log.isEmpty(), log.constData());
    }

    // What a save wrote is on the disk before it returns: the file, then the
    // folder, once the file has its name there, so that a power cut right
    // after a save (the end of a session) keeps it.
    void fileAndFolderAreSynced_data()
    {
        QTest::addColumn<bool>("newFile"); // WriteNewFile instead of WriteFileAtomically
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("linkedFolder");
        QTest::addRow("a file replaced") << false << true << false;
        QTest::addRow("a new file") << false << false << false;
        QTest::addRow("a file in a linked folder") << false << true << true;
        QTest::addRow("a new file made exclusively") << true << false << false;
    }

    void fileAndFolderAreSynced()
    {
        QFETCH(bool, newFile);
        QFETCH(bool, exists);
        QFETCH(bool, linkedFolder);
        const QString real = QFileInfo(m_dir->path()).canonicalFilePath() + "/real";
        QVERIFY(QDir().mkpath(real));
        QString folder = real;
        if (linkedFolder) {
            folder = m_dir->filePath("linked");
            QVERIFY(makeLink("real", folder));
        }
        if (exists)
            writeFile(real + "/a.txt", "old");

        QString error;
        {
            ScribantTest::CSyncRecording recording;
            const bool written = newFile ? WriteNewFile(folder + "/a.txt", "new", &error) == ENewFileWrite::Written
                                         : WriteFileAtomically(folder + "/a.txt", "new", &error);
            QVERIFY2(written, qPrintable(error));
        }
        QCOMPARE(readFile(real + "/a.txt"), QByteArray("new"));
        const QList<ScribantTest::SSyncRecord> records = ScribantTest::syncRecords();
        QCOMPARE(records.size(), 2);
        QVERIFY(!records.at(0).folder);
        if (newFile)
            QCOMPARE(records.at(0).path, real + "/a.txt");
        else
            QVERIFY2(records.at(0).path.startsWith(real + "/.scribant-unfinished-"), qPrintable(records.at(0).path));
        QVERIFY(records.at(1).folder);
        QCOMPARE(records.at(1).path, real);
        QCOMPARE(records.at(1).entries, QStringList({"a.txt"}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // One save, its log on the error output: run by rightsAreKeptForAnotherUser as that user.
    if (argc == 4 && qstrcmp(argv[1], kSaveAsChild) == 0) {
        QString error;
        QString notice;
        if (WriteFileAtomically(QFile::decodeName(argv[2]), argv[3], &error, &notice)) {
            if (!notice.isEmpty())
                std::fprintf(stderr, "Notice: %s\n", qPrintable(notice));
            return 0;
        }
        std::fprintf(stderr, "Not saved: %s\n", qPrintable(error));
        return 1;
    }
    TestAtomicFileWrite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_atomicfilewrite.moc"
