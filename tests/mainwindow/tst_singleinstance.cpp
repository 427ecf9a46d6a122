#include "mainwindow/singleinstance.h"
#include "mainwindow/startup.h"
#include "platform/namedlock.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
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

private:
    QTemporaryDir m_runtime;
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
    QVERIFY(GuardStart(instance, QStringLiteral("Scribant"), &prompt));
    QVERIFY(prompt.messages.isEmpty());
    QVERIFY(QFile::exists(temp.filePath(QStringLiteral("scribant-locks-%1/Scribant.lock").arg(getuid()))));

    prompt.answers = {QMessageBox::Ok};
    CSingleInstance second;
    QVERIFY(!GuardStart(second, QStringLiteral("Scribant"), &prompt));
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
    QVERIFY(!GuardStart(instance, QStringLiteral("Scribant"), &prompt));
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
    QVERIFY(!GuardStart(instance, QStringLiteral("Scribant"), &prompt));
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
