#include "tests/common/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

using ScribantTest::readAll;
using ScribantTest::writeBytes;

namespace {

// Whether the process pid catches signalNumber, by its status in /proc.
bool catchesSignal(qint64 pid, int signalNumber)
{
    const QByteArray status = readAll(QStringLiteral("/proc/%1/status").arg(pid));
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (caught >> (signalNumber - 1)) & 1;
        }
    }
    return false;
}

} // namespace

// The real program, started in a child process with a private home, config,
// runtime, temp and current folder on the offscreen platform: a logout,
// shutdown, closed terminal or Ctrl+C ends it cleanly, with what closing
// writes written, and its exit status tells whether that succeeded.
class TestMainSignals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalEndsTheProgramWithItsFilesWritten_data();
    void signalEndsTheProgramWithItsFilesWritten();
    void filesThatCannotBeWrittenFailTheExit_data();
    void filesThatCannotBeWrittenFailTheExit();
    void unusableRuntimeFolderIsPassedOver();
    void oneCopyPerSettingsFolder_data();
    void oneCopyPerSettingsFolder();
    void unusableSettingsFolderIsNeverReplacedByItsParent_data();
    void unusableSettingsFolderIsNeverReplacedByItsParent();
    void unusableTemporaryFolderKeepsTheLayout_data();
    void unusableTemporaryFolderKeepsTheLayout();
    void killedProgramLeavesNothingBehind();

private:
    // Starts the program in m_sandbox and waits until it watches for the
    // signals that end a session.
    void start(QProcess& program);
    // The same with environment, in folder.
    void start(QProcess& program, const QProcessEnvironment& environment, const QString& folder);
    // Sends signalNumber and waits for the program's end; its log in output.
    void end(QProcess& program, int signalNumber, QByteArray* output);
    // Both in turn; false when either failed the test.
    bool startAndEnd(QProcess& program, int signalNumber, QByteArray* output);

    std::unique_ptr<QTemporaryDir> m_sandbox;
    QDir m_root;
    QProcessEnvironment m_environment;
};

void TestMainSignals::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_sandbox = std::make_unique<QTemporaryDir>();
    QVERIFY(m_sandbox->isValid());
    m_root.setPath(m_sandbox->path());
    for (const char* folder : {"home", "config/.karnodex", "run", "tmp", "cwd"})
        QVERIFY(m_root.mkpath(QLatin1String(folder)));
    QVERIFY(QFile::setPermissions(m_root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("HOME", m_root.filePath("home"));
    m_environment.insert("XDG_CONFIG_HOME", m_root.filePath("config"));
    m_environment.insert("XDG_RUNTIME_DIR", m_root.filePath("run"));
    m_environment.insert("XDG_CACHE_HOME", m_root.filePath("home/.cache"));
    m_environment.insert("TMPDIR", m_root.filePath("tmp"));
    m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_environment.insert("LANG", "C.UTF-8");
    m_environment.remove("LC_ALL");
    m_environment.remove("QT_IM_MODULE");
}

void TestMainSignals::start(QProcess& program)
{
    start(program, m_environment, m_root.filePath("cwd"));
}

void TestMainSignals::start(QProcess& program, const QProcessEnvironment& environment, const QString& folder)
{
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(SCRIBANT_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A signal sent earlier would end the program before it can save. One
    // sent while the window is still being built waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), SIGTERM)
                                 || program.state() == QProcess::NotRunning,
                             60000);
    QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
}

bool TestMainSignals::startAndEnd(QProcess& program, int signalNumber, QByteArray* output)
{
    start(program);
    if (QTest::currentTestFailed())
        return false;
    end(program, signalNumber, output);
    return !QTest::currentTestFailed();
}

void TestMainSignals::end(QProcess& program, int signalNumber, QByteArray* output)
{
    QCOMPARE(kill(pid_t(program.processId()), signalNumber), 0);
    QVERIFY(program.waitForFinished(60000));
    *output = program.readAllStandardError();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, output->constData());
    QVERIFY2(output->contains(QStringLiteral("Signal %1: saving").arg(signalNumber).toUtf8()), output->constData());
}

void TestMainSignals::signalEndsTheProgramWithItsFilesWritten_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addRow("SIGTERM") << SIGTERM;
    QTest::addRow("SIGHUP") << SIGHUP;
    QTest::addRow("SIGINT") << SIGINT;
}

void TestMainSignals::signalEndsTheProgramWithItsFilesWritten()
{
    QFETCH(int, signalNumber);
    const QString data = m_root.filePath("config/.karnodex");
    // Written in a layout of its own: after the signal it is in the
    // program's layout, so the program wrote it, with the list kept.
    QVERIFY(writeBytes(data + "/autocorrect.json", R"({"shortform": {"<default>": {"shortforms": {"ts": "test"}}}})"));

    QProcess program;
    QByteArray output;
    if (!startAndEnd(program, signalNumber, &output))
        return;
    QVERIFY2(program.exitCode() == 0, output.constData());

    const QByteArray settings = readAll(data + "/autocorrect.json");
    QVERIFY2(settings.startsWith("\r\n{ "), settings.constData());
    QVERIFY(settings.contains("\"ts\" : \"test\""));
    const QSettings ini(data + "/Scribant.ini", QSettings::IniFormat);
    QCOMPARE(ini.value("SHORTFORMSVISIBLE").toString(), QStringLiteral("true"));
    // The opening text was never changed: no text needs keeping.
    QCOMPARE(QDir(data).entryList({"Scribant-unsaved-*"}), QStringList());
}

void TestMainSignals::filesThatCannotBeWrittenFailTheExit_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addRow("the data folder replaced by a file during the session") << false;
    QTest::addRow("full disk") << true;
}

// Whoever ended the session (a session manager, a script) learns from the
// exit status, not only from the log, that the settings were not written.
// The box that tells the user so, nobody answers here: the program ends
// when it closes itself.
void TestMainSignals::filesThatCannotBeWrittenFailTheExit()
{
    QFETCH(bool, fullDisk);
    QProcess program;
    if (fullDisk) {
        // In the child only, between fork and exec: no file of the program
        // may grow beyond 0 bytes, and a write past that fails instead of
        // ending the program.
        program.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            if (getrlimit(RLIMIT_FSIZE, &limit) == 0) {
                limit.rlim_cur = 0;
                setrlimit(RLIMIT_FSIZE, &limit);
            }
        });
    }
    const QString data = m_root.filePath("config/.karnodex");
    if (!fullDisk)
        QVERIFY(writeBytes(data + "/autocorrect.json", "{}"));
    QByteArray output;
    start(program);
    if (QTest::currentTestFailed())
        return;
    // Usable at the start (the start-up backup of the settings file is made
    // once they were read), so the session's settings are to be written.
    if (!fullDisk) {
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(data).entryList({"autocorrect-*.json"}).isEmpty(), 60000);
        QVERIFY(QDir(m_root.filePath("config")).removeRecursively());
        QVERIFY(writeBytes(m_root.filePath("config"), "not a folder"));
    }
    end(program, SIGTERM, &output);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("Window state not saved: "), output.constData());
    QVERIFY2(output.contains("Settings not saved: "), output.constData());
}

// A runtime folder that is set but missing does not pass for a running copy:
// the lock goes to a private folder in the temp folder, and the program runs.
void TestMainSignals::unusableRuntimeFolderIsPassedOver()
{
    m_environment.insert("XDG_RUNTIME_DIR", m_root.filePath("nonexistent/run"));
    QProcess program;
    start(program);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo::exists(m_root.filePath(QStringLiteral("tmp/scribant-locks-%1/Scribant.lock").arg(getuid()))));
    QByteArray output;
    end(program, SIGTERM, &output);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(program.exitCode() == 0, output.constData());
    QVERIFY2(!output.contains("already active"), output.constData());
}

void TestMainSignals::oneCopyPerSettingsFolder_data()
{
    QTest::addColumn<QString>("runtime"); // the second copy's runtime folder; "-": neither copy has one,
                                          // and TMPDIR names a missing folder
    QTest::addColumn<QString>("config");  // the second copy's config home
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("linkedLockFile"); // a dotfile manager made the lock file a link

    QTest::addRow("another runtime folder, the same settings folder: refused")
        << "run2" << "config" << true << false;
    QTest::addRow("another runtime folder and settings folder: both run") << "run2" << "config2" << false << false;
    QTest::addRow("no runtime folder and TMPDIR missing, started from elsewhere: refused")
        << "-" << "config2" << true << false;
    QTest::addRow("the lock file a link into a dotfile folder, another runtime folder: refused")
        << "run2" << "config" << true << true;
}

// A second copy, started from another folder with another runtime folder (a
// second login of the same user), would write the same settings file as the
// first: whichever closed last would silently undo the other's changes. It
// is refused as long as the two share their settings folder. Without any
// runtime or temp folder both use the lock in the cache folder, never one in
// the folder they were started from.
void TestMainSignals::oneCopyPerSettingsFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, config);
    QFETCH(bool, refused);
    QFETCH(bool, linkedLockFile);
    for (const char* folder : {"run2", "config2", "cwd2", "dotfiles"})
        QVERIFY(m_root.mkpath(QLatin1String(folder)));
    const QString lockFile = m_root.filePath("config/.karnodex/Scribant-settings.lock");
    if (linkedLockFile) {
        QVERIFY(writeBytes(m_root.filePath("dotfiles/Scribant-settings.lock"), ""));
        QVERIFY(QFile::link("../../dotfiles/Scribant-settings.lock", lockFile));
    }
    QVERIFY(QFile::setPermissions(m_root.filePath("run2"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (runtime == QLatin1String("-")) {
        m_environment.remove("XDG_RUNTIME_DIR");
        m_environment.insert("TMPDIR", m_root.filePath("missing"));
    }
    QProcessEnvironment other = m_environment;
    if (runtime != QLatin1String("-"))
        other.insert("XDG_RUNTIME_DIR", m_root.filePath(runtime));
    other.insert("XDG_CONFIG_HOME", m_root.filePath(config));

    QProcess first;
    start(first);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo(lockFile).isFile());
    QCOMPARE(QFileInfo(lockFile).isSymLink(), linkedLockFile);
    QProcess second;
    QByteArray secondOutput;
    if (refused) {
        second.setProcessEnvironment(other);
        second.setWorkingDirectory(m_root.filePath("cwd2"));
        second.start(QStringLiteral(SCRIBANT_PROGRAM), {});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        // The refusal box waits for a person: its line in the log tells. A
        // copy that watches for the signals has got past the refusal.
        QTRY_VERIFY_WITH_TIMEOUT((secondOutput += second.readAllStandardError()).contains("Start refused: ")
                                     || catchesSignal(second.processId(), SIGTERM)
                                     || second.state() == QProcess::NotRunning,
                                 60000);
        QVERIFY2(!catchesSignal(second.processId(), SIGTERM),
                 ("the second copy runs beside the first: " + secondOutput).constData());
        QVERIFY2(secondOutput.contains("Start refused: Scribant is already active!"), secondOutput.constData());
        second.kill();
        QVERIFY(second.waitForFinished(60000));
    } else {
        start(second, other, m_root.filePath("cwd2"));
        if (QTest::currentTestFailed())
            return;
        end(second, SIGTERM, &secondOutput);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(second.exitCode() == 0, secondOutput.constData());
        QVERIFY2(!secondOutput.contains("Start refused"), secondOutput.constData());
    }
    QByteArray output;
    end(first, SIGTERM, &output);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(first.exitCode() == 0, output.constData());
    for (const char* folder : {"cwd", "cwd2"})
        QCOMPARE(QDir(m_root.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(m_root.filePath("missing")));
}

void TestMainSignals::unusableSettingsFolderIsNeverReplacedByItsParent_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addRow("a link to a drive that is not there") << "link";
    QTest::addRow("a file in its place") << "file";
}

// A settings folder that cannot be made is not replaced by the config home
// above it, where other programs' files lie: the program says so and ends
// with nothing written there, no lock made there and nothing cleaned up
// there, even a name that looks like a leftover of its own.
//
//   config/.karnodex -> ../media/usb/karnodex
void TestMainSignals::unusableSettingsFolderIsNeverReplacedByItsParent()
{
    QFETCH(QString, blocker);
    const QString data = m_root.filePath("config/.karnodex");
    QVERIFY(QDir(data).removeRecursively());
    QVERIFY(m_root.mkpath("media"));
    if (blocker == QLatin1String("link"))
        QVERIFY(QFile::link("../media/usb/karnodex", data));
    else
        QVERIFY(writeBytes(data, "not a folder"));
    const QStringList names = {"autocorrect.json", "Scribant.ini", ".scribant-unfinished-0123456789abcdef"};
    for (const QString& name : names)
        QVERIFY(writeBytes(m_root.filePath("config/" + name), "another program's"));
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList before = QDir(m_root.filePath("config")).entryList(everything);

    QProcess program;
    QByteArray output;
    if (!startAndEnd(program, SIGTERM, &output))
        return;
    QVERIFY2(program.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("Settings folder not usable, so Scribant starts with the default settings and saves "
                             "none: \"" + QFile::encodeName(data) + "\""),
             output.constData());
    QCOMPARE(QDir(m_root.filePath("config")).entryList(everything), before);
    for (const QString& name : names)
        QCOMPARE(readAll(m_root.filePath("config/" + name)), QByteArray("another program's"));
    QCOMPARE(QDir(m_root.filePath("media")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(m_root.filePath("cwd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestMainSignals::unusableTemporaryFolderKeepsTheLayout_data()
{
    QTest::addColumn<QString>("tmp");
    QTest::addRow("TMPDIR missing") << "missing/tmp";
    QTest::addRow("TMPDIR a file") << "file";
    // Read-only cannot be made as root; nothing can be made below a file either.
    QTest::addRow("TMPDIR below a file") << "file/tmp";
}

// The window layout needs no temporary folder: the saved one is used, the
// one of the session written at its end, keys of others kept, nothing left
// beside it, and the exit status says that everything was written.
void TestMainSignals::unusableTemporaryFolderKeepsTheLayout()
{
    QFETCH(QString, tmp);
    const QString data = m_root.filePath("config/.karnodex");
    QVERIFY(writeBytes(m_root.filePath("file"), "not a folder"));
    QVERIFY(writeBytes(data + "/Scribant.ini", "[General]\nSHORTFORMSVISIBLE=false\nOTHER=kept\n"));
    m_environment.insert("TMPDIR", m_root.filePath(tmp));
    QProcess program;
    QByteArray output;
    if (!startAndEnd(program, SIGTERM, &output))
        return;
    QVERIFY2(program.exitCode() == 0, output.constData());
    QVERIFY2(!output.contains("not saved"), output.constData());

    const QSettings ini(data + "/Scribant.ini", QSettings::IniFormat);
    QCOMPARE(ini.value("SHORTFORMSVISIBLE").toString(), QStringLiteral("false"));
    QCOMPARE(ini.value("OTHER").toString(), QStringLiteral("kept"));
    QVERIFY(!ini.value("GEOMETRY").toByteArray().isEmpty());
    QCOMPARE(QDir(data).entryList({".Scribant.ini*"}, QDir::AllEntries | QDir::Hidden | QDir::System), QStringList());
}

// A program that is killed (SIGKILL: nothing of it runs any more) has put
// nothing into the temporary folder, and the next start leaves nothing of
// the INI file's working copy beside the INI file.
void TestMainSignals::killedProgramLeavesNothingBehind()
{
    const QString data = m_root.filePath("config/.karnodex");
    const QString working = data + "/.Scribant.ini.working";
    QVERIFY(writeBytes(data + "/autocorrect.json", "{}"));
    {
        QProcess program;
        start(program);
        if (QTest::currentTestFailed())
            return;
        // The start-up backup of the settings file is made after the INI file was read.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(data).entryList({"autocorrect-*.json"}).isEmpty(), 60000);
        QCOMPARE(QDir(m_root.filePath("tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        program.kill();
        QVERIFY(program.waitForFinished(60000));
    }
    QCOMPARE(QDir(m_root.filePath("tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // What a kill in the middle of writing the INI file leaves.
    // And what a kill in the middle of writing the settings file leaves.
    for (const QString& leftover :
         {working, working + ".lock", working + ".x1Y2z3", data + "/.scribant-unfinished-0123456789abcdef"})
        QVERIFY(writeBytes(leftover, "left by a killed session"));
    // Files a user could have named so, and what earlier versions left, which
    // cannot be told from them.
    const QStringList users = {".scribant-notes", ".scribant-backup", ".scribant-1abc"};
    for (const QString& name : users)
        QVERIFY(writeBytes(data + "/" + name, "the user's"));

    QProcess program;
    QByteArray output;
    if (!startAndEnd(program, SIGTERM, &output))
        return;
    QVERIFY2(program.exitCode() == 0, output.constData());
    QCOMPARE(QDir(data).entryList({".Scribant.ini*", ".scribant-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList({".scribant-1abc", ".scribant-backup", ".scribant-notes"}));
    for (const QString& name : users)
        QCOMPARE(readAll(data + "/" + name), QByteArray("the user's"));
    QVERIFY(QFileInfo(data + "/Scribant.ini").isFile());
}

QTEST_GUILESS_MAIN(TestMainSignals)
#include "tst_main_signals.moc"
