/*
 * Tests a HID device built from one opened pipe: its id, its pipe list, and the claim that lets
 * only one holder use a device id at a time, both within this process and across processes. init
 * points XDG_RUNTIME_DIR at a fresh temporary directory, where the claim's lock file appears, and
 * installs a fresh fake backend. For the cross-process cases, main starts this same binary again
 * with an environment variable that sends it into RunChild instead of the test runner; the child
 * inherits the runtime directory and so sees the same lock files.
 */
#include "services/usbhiddevice.h"

#include "services/usbhidpipe.h"
#include "services/usbhidresult.h"
#include "tests/common/testsupport.h"
#include "tests/services/fakehid.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// The test binary started again as the other process: it builds a device of
// this id and, with "probe", tries to claim it and answers on its exit code
// (0 claimed, 1 refused, +2 when it saw the device claimed elsewhere first);
// with "hold", claims it, says "held" and keeps it until its input closes.
const char* const kChildVariable = "SCRIBANT_TEST_CLAIM_CHILD";
// The lock file name carries this id in lowercase hex, as claimInThisProcess checks.
constexpr quint32 kId = 0x1000A;

// Adds a scripted device at the given node index and opens a pipe on it; returns null if the open
// fails, and otherwise hands the pipe to a new device, which closes it when the pipe is removed.
std::unique_ptr<CUsbHidDevice> MakeDevice(CFakeHidBackend& fake, int node, quint32 id)
{
    const CFakeHidDevice script = FakeHid::Device(node, id);
    fake.AddDevice(script);
    auto pipe = std::make_unique<CUsbHidPipe>();
    if (pipe->Open(script.node, FakeHid::Record(script)) != kUsbHidSuccess)
        return nullptr;
    auto device = std::make_unique<CUsbHidDevice>();
    device->AddPipe(pipe.release());
    return device;
}

int RunChild(const QByteArray& mode)
{
    // The child installs its own fake, so the device it builds exists only in its own process;
    // only the claim connects it with the parent.
    FakeHid::CInstalled fake;
    const std::unique_ptr<CUsbHidDevice> device = MakeDevice(*fake, 0, kId);
    if (!device)
        return 9;
    if (mode == "probe") {
        const int elsewhere = device->IsClaimedElsewhere() ? 2 : 0;
        return elsewhere + (device->Claim(true) ? 0 : 1);
    }
    if (!device->Claim(true))
        return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char line[16];
    // Reads until the parent closes the write channel and stdin reaches end of file; the claim is
    // held until this function returns.
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

} // namespace

class tst_UsbHidDevice : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // A fresh runtime directory per test keeps lock files from earlier tests out of the way.
        m_runtime.reset(new QTemporaryDir);
        QVERIFY(m_runtime->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
        m_fake.reset(new FakeHid::CInstalled);
    }

    void cleanup() { m_fake.reset(); }

    void pipesAndId()
    {
        std::unique_ptr<CUsbHidDevice> device = MakeDevice(**m_fake, 0, kId);
        QVERIFY(device);
        QCOMPARE(device->GetId(), kId);
        QCOMPARE(device->GetPipeCount(), 1);
        QVERIFY(device->GetPipe(0));
        // Indexes outside 0 to count minus one, negative ones included, give null, and RemovePipe
        // on them returns false.
        QVERIFY(!device->GetPipe(1));
        QVERIFY(!device->GetPipe(-1));
        QVERIFY(!device->RemovePipe(1));
        QVERIFY(device->RemovePipe(0));
        QCOMPARE(device->GetPipeCount(), 0);
        // Removing the pipe closes its handles in the fake.
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    void claimInThisProcess()
    {
        std::unique_ptr<CUsbHidDevice> holder = MakeDevice(**m_fake, 0, kId);
        std::unique_ptr<CUsbHidDevice> other = MakeDevice(**m_fake, 1, kId);
        QVERIFY(holder && other);
        QVERIFY(!holder->IsClaimedElsewhere());
        QVERIFY(holder->Claim(true));
        // Claiming again while already holding the claim succeeds.
        QVERIFY(holder->Claim(true));
        QVERIFY(QFileInfo::exists(m_runtime->filePath(QStringLiteral("claimdevice_1000a.lock"))));
        QVERIFY(!holder->IsClaimedElsewhere());
        QVERIFY(other->IsClaimedElsewhere());
        QVERIFY(!other->Claim(true));

        // Claim(false) releases the claim and returns true.
        QVERIFY(holder->Claim(false));
        QVERIFY(!other->IsClaimedElsewhere());
        QVERIFY(other->Claim(true));
        // Destroying the holder releases its claim.
        other.reset();
        QVERIFY(holder->Claim(true));
    }

    void anotherProcessIsRefusedWhileWeHoldTheClaim()
    {
        std::unique_ptr<CUsbHidDevice> device = MakeDevice(**m_fake, 0, kId);
        QVERIFY(device->Claim(true));
        // 3 is the child's 2 for seeing the claim held elsewhere, plus 1 for being refused.
        QCOMPARE(RunProbe(), 3);
        QVERIFY(device->Claim(false));
        QCOMPARE(RunProbe(), 0);
    }

    void weAreRefusedWhileAnotherProcessHoldsTheClaim()
    {
        QProcess child;
        StartChild(&child, "hold");
        // Waiting for the child's line makes sure the claim is taken before this process checks
        // it.
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine(), QByteArray("held\n"));

        std::unique_ptr<CUsbHidDevice> device = MakeDevice(**m_fake, 0, kId);
        QVERIFY(device->IsClaimedElsewhere());
        QVERIFY(!device->Claim(true));

        // Closing the child's input ends its read loop, so it exits, and its claim goes with it.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!device->IsClaimedElsewhere());
        QVERIFY(device->Claim(true));
    }

private:
    void StartChild(QProcess* child, const QByteArray& mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(mode));
        child->setProcessEnvironment(environment);
        // Starts this binary with no arguments; the environment variable alone selects the child
        // mode.
        child->start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child->waitForStarted(30000));
    }

    int RunProbe()
    {
        QProcess child;
        StartChild(&child, "probe");
        if (!child.waitForFinished(30000))
            return -1;
        // A timeout or a crash gives -1, which no expected exit code matches.
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }

    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<FakeHid::CInstalled> m_fake;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The variable is checked before any test runs, so a child never enters the test runner.
    const QByteArray mode = qgetenv(kChildVariable);
    if (!mode.isEmpty())
        return RunChild(mode);
    tst_UsbHidDevice test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usbhiddevice.moc"
