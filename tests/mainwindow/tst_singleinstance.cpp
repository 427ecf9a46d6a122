#include "mainwindow/singleinstance.h"
#include "mainwindow/startup.h"
#include "platform/namedlock.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondHolderIsRefused();
    void probeKeepsNothing();
    void lockOfAnotherProcessRefuses();
    void startGoesOnWithoutAUsableRuntimeFolder_data();
    void startGoesOnWithoutAUsableRuntimeFolder();
    void startBesideTheOtherReporterIsRefused();
    void startWithoutAnyLockFolderSaysWhy();
    void oneCopyPerDataFolder_data();
    void oneCopyPerDataFolder();
    void lockFileThatIsNoFileStillKeepsOut_data();
    void lockFileThatIsNoFileStillKeepsOut();
    void dataFolderWithoutLockFileStillStarts_data();
    void dataFolderWithoutLockFileStillStarts();
    void noDataFolderStillStarts();

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QMap<QByteArray, QByteArray> m_environment;
};

namespace {

// The variables that say where lock folders are; the tests change them.
const char* const kLockVariables[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};

} // namespace

void TestSingleInstance::init()
{
    ScribantTest::failOnConnectionWarnings();
    QVERIFY(m_runtime.isValid());
    QVERIFY(m_data.isValid());
    m_environment.clear();
    for (const char* name : kLockVariables) {
        if (qEnvironmentVariableIsSet(name))
            m_environment.insert(name, qgetenv(name));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstance::cleanup()
{
    for (const char* name : kLockVariables) {
        if (m_environment.contains(name))
            qputenv(name, m_environment.value(name));
        else
            qunsetenv(name);
    }
}

void TestSingleInstance::secondHolderIsRefused()
{
    auto first = std::make_unique<CSingleInstance>();
    QCOMPARE(first->Check(QStringLiteral("Scribant"), true), 0);
    QCOMPARE(first->Check(QStringLiteral("Scribant"), true), -1);
    CSingleInstance second;
    QCOMPARE(second.Check(QStringLiteral("Scribant"), true), 1);
    QCOMPARE(second.Problem(), QString());
    // Another name is another program.
    QCOMPARE(second.Check(QStringLiteral("ScribantCopy"), true), 0);
    first.reset();
    CSingleInstance third;
    QCOMPARE(third.Check(QStringLiteral("Scribant"), true), 0);
}

void TestSingleInstance::probeKeepsNothing()
{
    CSingleInstance probe;
    QCOMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 0);
    CSingleInstance holder;
    QCOMPARE(holder.Check(QStringLiteral("SurtitraReporter"), true), 0);
    QCOMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 1);
}

void TestSingleInstance::lockOfAnotherProcessRefuses()
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("util-linux flock is not installed");
    const QString lockFile = QDir(CNamedLock::LockFolder()).filePath(QStringLiteral("SurtitraReporter.lock"));
    QProcess other;
    // --close: the lock stays with flock itself, not with the command it runs.
    other.start(flock, {QStringLiteral("--nonblock"), QStringLiteral("--close"), lockFile, QStringLiteral("sleep"),
                        QStringLiteral("60")});
    QVERIFY(other.waitForStarted());

    CSingleInstance probe;
    QTRY_COMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 1);
    other.kill();
    other.waitForFinished();
    // The lock goes with the process that held it. flock's child may still be
    // between fork and closing its copy of the lock when the parent dies, so
    // under load the lock can outlive the parent by a moment.
    QTRY_COMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 0);
}

void TestSingleInstance::startGoesOnWithoutAUsableRuntimeFolder_data()
{
    QTest::addColumn<QString>("found"); // what XDG_RUNTIME_DIR names
    QTest::addRow("missing") << "nothing";
    QTest::addRow("a file") << "file";
    QTest::addRow("a folder open to others") << "open folder";
}

// A runtime folder that cannot serve is passed over: the locks go to the
// temp folder, the start goes on, and a second start is refused as a copy
// that runs.
void TestSingleInstance::startGoesOnWithoutAUsableRuntimeFolder()
{
    QFETCH(QString, found);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString runtime = temp.filePath(QStringLiteral("run"));
    if (found == QLatin1String("file")) {
        QVERIFY(ScribantTest::writeBytes(runtime, "not a folder"));
    } else if (found == QLatin1String("open folder")) {
        QVERIFY(QDir().mkdir(runtime));
        // Only the lock's own checks read these bits (as root the kernel would not).
        QVERIFY(chmod(QFile::encodeName(runtime).constData(), 0755) == 0);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.filePath(QStringLiteral("cache"))));

    ScribantTest::CScriptedPrompt prompt;
    CSingleInstance instance;
    QVERIFY(GuardStart(instance, QStringLiteral("Scribant"), m_data.path(), &prompt));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(QFile::exists(temp.filePath(QStringLiteral("scribant-locks-%1/Scribant.lock").arg(getuid()))));

    prompt.answers = {QMessageBox::Ok};
    CSingleInstance second;
    QTest::ignoreMessage(QtWarningMsg, "Start refused: Scribant is already active! Check the taskbar or find it by "
                                       "pressing ALT+TAB.");
    QVERIFY(!GuardStart(second, QStringLiteral("Scribant"), m_data.path(), &prompt));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().title, QStringLiteral("Scribant message"));
    QCOMPARE(prompt.messages.first().text, AlreadyRunningText());
}

void TestSingleInstance::startBesideTheOtherReporterIsRefused()
{
    CSingleInstance other;
    QCOMPARE(other.Check(QStringLiteral("SurtitraReporter"), true), 0);
    ScribantTest::CScriptedPrompt prompt;
    prompt.answers = {QMessageBox::Ok};
    CSingleInstance instance;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Start refused: The program Surtitra "
                                                                         "Reporter is active! You cannot run")));
    QVERIFY(!GuardStart(instance, QStringLiteral("Scribant"), m_data.path(), &prompt));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().text, OtherReporterRunningText());
}

// With no folder at all for the lock, the start is refused, and the box says
// why instead of claiming that another copy runs.
void TestSingleInstance::startWithoutAnyLockFolderSaysWhy()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    ScribantTest::SBlockedLockFolders blocked;
    QVERIFY(ScribantTest::blockEveryLockFolder(temp, &blocked));

    ScribantTest::CScriptedPrompt prompt;
    prompt.answers = {QMessageBox::Ok};
    CSingleInstance instance;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Start refused: Scribant cannot start\\. "
                                                                         "It found no place for the lock")));
    QVERIFY(!GuardStart(instance, QStringLiteral("Scribant"), m_data.path(), &prompt));
    QCOMPARE(prompt.messages.size(), 1);
    const auto& box = prompt.messages.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Scribant message"));
    QCOMPARE(box.format, Qt::RichText);
    QCOMPARE(box.text, NoLockText(instance.Problem()));
    QVERIFY2(box.text.startsWith(QStringLiteral("<b>Scribant cannot start.</b>")), qPrintable(box.text));
    for (const QString& reason : {blocked.runtime + QStringLiteral(": ") + qt_error_string(ENOENT),
                                  blocked.shared + QStringLiteral(": not a folder")})
        QVERIFY2(box.text.contains(reason.toHtmlEscaped()), qPrintable(box.text));
}

void TestSingleInstance::oneCopyPerDataFolder_data()
{
    QTest::addColumn<bool>("sameRuntime"); // the second copy's runtime folder is the first's
    QTest::addColumn<bool>("sameData");    // the second copy's data folder is the first's
    QTest::addColumn<QString>("name");     // the second copy's executable
    QTest::addColumn<bool>("refused");

    QTest::addRow("another runtime folder, the same data folder: refused") << false << true << "Scribant" << true;
    QTest::addRow("another runtime folder and executable, the same data folder: refused")
        << false << true << "ScribantCopy" << true;
    QTest::addRow("the same runtime folder, another data folder: refused") << true << false << "Scribant" << true;
    QTest::addRow("another runtime folder and data folder: both run") << false << false << "Scribant" << false;
}

// Two logins of one user (two machines on one home, a login without a
// runtime folder) have different runtime folders but the same settings: the
// lock in the data folder keeps the second out, for as long as the first
// holds it.
void TestSingleInstance::oneCopyPerDataFolder()
{
    QFETCH(bool, sameRuntime);
    QFETCH(bool, sameData);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const QDir root(other.path());
    QVERIFY(root.mkdir(QStringLiteral("run")) && root.mkdir(QStringLiteral("data")));
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    ScribantTest::CScriptedPrompt prompt;
    auto first = std::make_unique<CSingleInstance>();
    QVERIFY(GuardStart(*first, QStringLiteral("Scribant"), m_data.path(), &prompt));
    QVERIFY(prompt.messages.isEmpty());
    const QString lockFile = m_data.filePath(QStringLiteral("Scribant-settings.lock"));
    QCOMPARE(ScribantTest::kindOf(lockFile), QStringLiteral("file"));
    QCOMPARE(QFileInfo(lockFile).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadUser | QFileDevice::WriteUser);

    if (!sameRuntime)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("run"))));
    const QString data = sameData ? m_data.path() : root.filePath(QStringLiteral("data"));
    prompt.answers = {QMessageBox::Ok};
    if (refused) {
        QTest::ignoreMessage(QtWarningMsg, "Start refused: Scribant is already active! Check the taskbar or find it "
                                           "by pressing ALT+TAB.");
    }
    auto second = std::make_unique<CSingleInstance>();
    QCOMPARE(GuardStart(*second, name, data, &prompt), !refused);
    QCOMPARE(prompt.messages.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(prompt.messages.first().title, QStringLiteral("Scribant message"));
        QCOMPARE(prompt.messages.first().text, AlreadyRunningText());
    }
    second.reset();

    // Once the first copy has ended, a copy on its data folder runs.
    first.reset();
    CSingleInstance third;
    QVERIFY(GuardStart(third, name, m_data.path(), &prompt));
    QCOMPARE(prompt.messages.size(), refused ? 1 : 0);
}

void TestSingleInstance::lockFileThatIsNoFileStillKeepsOut_data()
{
    ScribantTest::addSpecialTargetRows();
    QTest::addRow("a link to a file elsewhere (a dotfile manager's)") << "link to file";
    QTest::addRow("a link that leads nowhere") << "link to nothing";
}

// Whatever stands at the lock file's name (a dotfile manager's link, a FIFO,
// a folder), a copy of another login on the same data folder is kept out:
// the link is followed to its file, anything else gives way to the name
// beside it. What stands there is left as it is.
void TestSingleInstance::lockFileThatIsNoFileStillKeepsOut()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir root(folder.path());
    QVERIFY(root.mkdir(QStringLiteral("data")) && root.mkdir(QStringLiteral("dotfiles"))
            && root.mkdir(QStringLiteral("run2")));
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("run2")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString data = root.filePath(QStringLiteral("data"));
    const QString lockFile = data + QStringLiteral("/Scribant-settings.lock");
    if (kind == QLatin1String("link to file")) {
        QVERIFY(ScribantTest::writeBytes(root.filePath(QStringLiteral("dotfiles/Scribant-settings.lock")), ""));
        QVERIFY(QFile::link(QStringLiteral("../dotfiles/Scribant-settings.lock"), lockFile));
    } else if (kind == QLatin1String("link to nothing")) {
        QVERIFY(QFile::link(QStringLiteral("../dotfiles/missing/Scribant-settings.lock"), lockFile));
    } else {
        QVERIFY(ScribantTest::makeSpecialTarget(lockFile, kind));
    }
    const QString found = ScribantTest::kindOf(lockFile);

    ScribantTest::CScriptedPrompt prompt;
    CSingleInstance first;
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^No lock")));
    QVERIFY(GuardStart(first, QStringLiteral("Scribant"), data, &prompt));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(first.HoldsDataFolder());

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("run2"))));
    prompt.answers = {QMessageBox::Ok};
    CSingleInstance second;
    QTest::ignoreMessage(QtWarningMsg, "Start refused: Scribant is already active! Check the taskbar or find it by "
                                       "pressing ALT+TAB.");
    QVERIFY(!GuardStart(second, QStringLiteral("Scribant"), data, &prompt));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().text, AlreadyRunningText());
    QCOMPARE(ScribantTest::kindOf(lockFile), found);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("dotfiles/missing"))));
}

void TestSingleInstance::dataFolderWithoutLockFileStillStarts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("the data folder is a file") << "data file";
    QTest::addRow("the data folder is missing") << "no data folder";
    QTest::addRow("FIFOs at both lock file names") << "fifos";
}

// Where no lock file can be made in the data folder (a read-only folder, a
// data folder that could not be made, no regular file at either lock file's
// name), the reporter can still work: the start goes on, the log says why,
// and the runtime folder's lock still keeps a second copy of this login out.
void TestSingleInstance::dataFolderWithoutLockFileStillStarts()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString data = folder.filePath(QStringLiteral("data"));
    const QString lockFile = data + QStringLiteral("/Scribant-settings.lock");
    if (kind == QLatin1String("data file")) {
        QVERIFY(ScribantTest::writeBytes(data, "not a folder"));
    } else if (kind == QLatin1String("no data folder")) {
        data = folder.filePath(QStringLiteral("missing/data"));
    } else {
        QVERIFY(QDir().mkdir(data));
        QVERIFY(ScribantTest::makeSpecialTarget(lockFile, QStringLiteral("fifo")));
        QVERIFY(ScribantTest::makeSpecialTarget(data + QStringLiteral("/.Scribant-settings.lock"),
                                                QStringLiteral("fifo")));
    }
    const QString found = ScribantTest::kindOf(lockFile);

    ScribantTest::CScriptedPrompt prompt;
    CSingleInstance instance;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^No lock in the data folder, so a copy of another login on "
                                                           "the same folder is not kept out: ")
                                            + QRegularExpression::escape(QDir(data).absoluteFilePath(
                                                QStringLiteral("Scribant-settings.lock")))));
    QVERIFY(GuardStart(instance, QStringLiteral("Scribant"), data, &prompt));
    QVERIFY(prompt.messages.isEmpty());
    QCOMPARE(ScribantTest::kindOf(lockFile), found);

    prompt.answers = {QMessageBox::Ok};
    CSingleInstance second;
    QTest::ignoreMessage(QtWarningMsg, "Start refused: Scribant is already active! Check the taskbar or find it by "
                                       "pressing ALT+TAB.");
    QVERIFY(!GuardStart(second, QStringLiteral("Scribant"), data, &prompt));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().text, AlreadyRunningText());
}

// Without a data folder (none could be made) there is nothing to lock: the
// start goes on and the log says so.
void TestSingleInstance::noDataFolderStillStarts()
{
    ScribantTest::CScriptedPrompt prompt;
    CSingleInstance instance;
    QTest::ignoreMessage(QtWarningMsg, "No data folder, so a copy of another login is not kept out; no settings are "
                                       "written");
    QVERIFY(GuardStart(instance, QStringLiteral("Scribant"), QString(), &prompt));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(!instance.HoldsDataFolder());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
