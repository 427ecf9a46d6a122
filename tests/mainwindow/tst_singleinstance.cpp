#include "mainwindow/singleinstance.h"
#include "platform/namedlock.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondHolderIsRefused();
    void probeKeepsNothing();
    void lockOfAnotherProcessRefuses();
    void lockFolderThatIsAFileRefuses();

private:
    QTemporaryDir m_runtime;
    QByteArray m_savedRuntime;
};

void TestSingleInstance::init()
{
    ScribantTest::failOnConnectionWarnings();
    QVERIFY(m_runtime.isValid());
    m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestSingleInstance::cleanup()
{
    qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
}

void TestSingleInstance::secondHolderIsRefused()
{
    auto first = std::make_unique<CSingleInstance>();
    QCOMPARE(first->Check(QStringLiteral("Scribant"), true), 0);
    QCOMPARE(first->Check(QStringLiteral("Scribant"), true), -1);
    CSingleInstance second;
    QCOMPARE(second.Check(QStringLiteral("Scribant"), true), 1);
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

void TestSingleInstance::lockFolderThatIsAFileRefuses()
{
    const QString file = m_runtime.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(file));
    CSingleInstance instance;
    QCOMPARE(instance.Check(QStringLiteral("Scribant"), true), 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
