/*
 * Helpers that point a test program's environment into a temporary folder and make files a test
 * needs. They redirect the config folder, HOME, the standard paths, the lock folders and the
 * offscreen screens. They also make sparse files, FIFOs, folders and links that reading or writing
 * code must refuse, and impose a file-size limit so that writes fail. Most helpers act once and
 * leave the environment changed. CTemporaryVariable and CFullDisk instead put back what they
 * changed when destroyed or lifted. sandboxMainWindowRun builds on sandboxHome, and
 * makeRefusedFile on makeSparseFile, so each returns their failure as its own.
 */
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace ScribantTest {

void failOnConnectionWarnings()
{
    // The pattern is anchored at the start of the message, so it catches the warnings Qt's
    // connection functions print under their own names, and not a warning that only mentions one
    // of them further on.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(QObject::connect|QMetaObject::connectSlotsByName|QObject::disconnect)")));
}

void sandboxHome(const QTemporaryDir& dir)
{
    const QString root = dir.path();
    // The config folder is made before XDG_CONFIG_HOME names it, so code that writes settings
    // there finds it already existing.
    QDir().mkpath(root + QStringLiteral("/config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(root));
    // Test mode makes QStandardPaths use its separate test locations, which now lie under the new
    // HOME as well.
    QStandardPaths::setTestModeEnabled(true);
}

bool sandboxMainWindowRun(const QTemporaryDir& dir)
{
    sandboxHome(dir);
    // A fixed locale keeps number and date text the same on every machine the tests run on.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString cwd = dir.path() + QStringLiteral("/cwd");
    // mkpath also succeeds when the folder already exists, so a second call on the same dir still
    // returns true.
    return QDir().mkpath(cwd) && QDir::setCurrent(cwd);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Any failure to open gives the marker, not only a missing file; an existing empty file gives
    // empty bytes, which stays distinct from it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening write-only truncates an existing file, and a short write counts as failure as well
    // as a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    // resize extends the new empty file with zeros without writing them, so even a size far over
    // the limit costs no disk space.
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool makeRefusedFile(const QString& path, const QString& kind, qint64 limit)
{
    if (kind == QLatin1String("fifo"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    // limit + 1 puts the size one byte past what a bounded read accepts: a limit of 1024 gives a
    // 1025-byte file.
    if (kind == QLatin1String("large"))
        return makeSparseFile(path, limit + 1);
    // Any other kind makes nothing.
    return false;
}

bool blockEveryLockFolder(const QTemporaryDir& dir, SBlockedLockFolders* blocked)
{
    // Nothing ever creates this path, so the runtime folder stays missing.
    blocked->runtime = dir.filePath(QStringLiteral("nonexistent/run"));
    blocked->shared = dir.filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
    // Both files are written before any variable changes, so on failure the environment is left as
    // it was.
    if (!writeBytes(blocked->shared, "taken") || !writeBytes(dir.filePath(QStringLiteral("cache")), "a file, not a folder"))
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(blocked->runtime));
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    return true;
}

void addSpecialTargetRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a FIFO") << "fifo";
    QTest::addRow("a link to a FIFO") << "link to fifo";
    QTest::addRow("a folder") << "folder";
    QTest::addRow("a link to a folder") << "link to folder";
}

bool makeSpecialTarget(const QString& path, const QString& kind)
{
    // The prefix "link to " is 8 characters, so mid(8) turns "link to fifo" into "fifo" and the
    // thing is made at path + ".target".
    const bool link = kind.startsWith(QLatin1String("link to "));
    const QString made = link ? path + QStringLiteral(".target") : path;
    const QString madeKind = link ? kind.mid(8) : kind;
    bool ok = false;
    if (madeKind == QLatin1String("fifo"))
        ok = mkfifo(QFile::encodeName(made).constData(), 0600) == 0;
    else if (madeKind == QLatin1String("folder"))
        ok = QDir().mkdir(made);
    // The link is made only after its target exists; for a plain kind the made thing is path
    // itself and no link is needed.
    return ok && (!link || QFile::link(made, path));
}

QString kindOf(const QString& path)
{
    struct stat status {};
    // lstat does not follow a link, so a link is reported as a link and not as what it points to.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + kindOf(QFile::symLinkTarget(path));
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("other");
}

QByteArray deeplyNestedSettingsFile()
{
    // One chain is a single array nested 1000 deep: 1000 '[' then 1000 ']', 2000 bytes.
    const QByteArray chain = QByteArray(1000, '[') + QByteArray(1000, ']');
    QByteArray chains;
    // 120 chains and 119 separators of two bytes give 240,238 bytes, the bulk of the file.
    for (int i = 0; i < 120; ++i)
        chains += (i ? ", " : "") + chain;
    return "{\"shortform\": {\"<default>\": {\"shortforms\": {\"hl\": \"Hello\"}}},\n"
           "\"autocorrect\": {\"<default>\": {\"list\": {\"teh\": \"the\"}}},\n"
           "\"meeting\": {\"<default>\": {\"speakers\": {\"ch\": \"Chair:\"}}},\n"
           "\"other-product\": ["
           + chains + "]}";
}

// Whether the variable was set and its old value are read before qputenv, so the destructor can
// tell an empty variable from an absent one.
CTemporaryVariable::CTemporaryVariable(const char* name, const QByteArray& value)
    : m_name(name)
    , m_wasSet(qEnvironmentVariableIsSet(name))
    , m_old(qgetenv(name))
{
    qputenv(name, value);
}

CTemporaryVariable::~CTemporaryVariable()
{
    if (m_wasSet)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

CFullDisk::CFullDisk(rlim_t bytes)
{
    // When the current limit cannot be read, nothing is changed and IsSet stays false.
    if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
        return;
    // Only the soft limit is lowered; the hard limit stays as it was, so Lift can raise the soft
    // one back.
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    // SIGXFSZ is ignored before the limit applies, so a write past it returns an error instead of
    // ending the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    // When the limit cannot be set, the old handler goes back, so a failed construction leaves
    // nothing changed.
    if (!m_active)
        std::signal(SIGXFSZ, m_oldHandler);
}

void CFullDisk::Lift()
{
    if (!m_active)
        return;
    // Cleared first, so a second Lift, or the destructor after Lift, does nothing.
    m_active = false;
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
}

bool useOffscreenScreens(const QTemporaryDir& dir, const QList<QPair<QString, QRect>>& screens,
                         const QList<qreal>& scales)
{
    QJsonArray list;
    // Index i pairs each screen with scales[i]; value() gives 1.0 for every index past the end of
    // scales.
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const auto& [name, rect] = screens.at(i);
        list.append(QJsonObject{{"name", name},
                                {"x", rect.x()},
                                {"y", rect.y()},
                                {"width", rect.width()},
                                {"height", rect.height()},
                                {"logicalDpi", 96},
                                {"dpr", scales.value(i, 1.0)}});
    }
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    const QByteArray json = QJsonDocument(QJsonObject{{"screens", list}}).toJson();
    if (!config.open(QIODevice::WriteOnly) || config.write(json) != json.size())
        return false;
    // The text after the colon is an option of the offscreen platform; configfile makes it read
    // the JSON just written.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

} // namespace ScribantTest
