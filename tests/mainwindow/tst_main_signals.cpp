#include "tests/common/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <signal.h>

using ScribantTest::readAll;
using ScribantTest::writeBytes;

// The real program, started in a child process with a private home, config,
// runtime and current folder on the offscreen platform: a logout, shutdown,
// closed terminal or Ctrl+C ends it cleanly, with what closing writes written.
class TestMainSignals : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void signalEndsTheProgramWithItsFilesWritten_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGHUP") << SIGHUP;
        QTest::addRow("SIGINT") << SIGINT;
    }

    void signalEndsTheProgramWithItsFilesWritten()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QDir root(sandbox.path());
        for (const char* folder : {"home", "config/.karnodex", "run", "cwd"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        QVERIFY(QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString data = root.filePath("config/.karnodex");
        // Written in a layout of its own: after the signal it is in the
        // program's layout, so the program wrote it, with the list kept.
        QVERIFY(writeBytes(data + "/autocorrect.json",
                           R"({"shortform": {"<default>": {"shortforms": {"ts": "test"}}}})"));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root.filePath("home"));
        environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LANG", "C.UTF-8");
        environment.remove("LC_ALL");
        environment.remove("QT_IM_MODULE");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(root.filePath("cwd"));
        program.start(QStringLiteral(SCRIBANT_PROGRAM), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // The start-up backup is made while the window is built, after the
        // program began to watch for the signals.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(data).entryList({"autocorrect-*.json"}, QDir::Files).isEmpty(), 60000);
        QCOMPARE(kill(pid_t(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(60000));
        const QByteArray output = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, output.constData());
        QVERIFY2(output.contains(QStringLiteral("Signal %1: saving").arg(signalNumber).toUtf8()), output.constData());

        const QByteArray settings = readAll(data + "/autocorrect.json");
        QVERIFY2(settings.startsWith("\r\n{ "), settings.constData());
        QVERIFY(settings.contains("\"ts\" : \"test\""));
        const QSettings ini(data + "/Scribant.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("SHORTFORMSVISIBLE").toString(), QStringLiteral("true"));
        // The opening text was never changed: no text needs keeping.
        QCOMPARE(QDir(data).entryList({"Scribant-unsaved-*"}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestMainSignals)
#include "tst_main_signals.moc"
