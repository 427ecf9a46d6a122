#include "platform/linuxhidbackend.h"

#include "platform/hidmonitor.h"
#include "platform/linuxhidmonitor.h"
#include "tests/common/testsupport.h"
#include "tests/platform/fakesysfs.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A non-blocking open returns at once; one still waiting after this long hangs.
constexpr int kHangMs = 5000;
// How long the test waits for bytes to cross the pseudo-terminal.
constexpr int kTransferMs = 5000;

} // namespace

// The Linux backend's descriptor handling. A pseudo-terminal in raw mode
// stands in for a hidraw node: its terminal side is a character device that
// the backend opens, and the test works its other side as the device.
class tst_LinuxHidBackend : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(m_device >= 0);
        QCOMPARE(grantpt(m_device), 0);
        QCOMPARE(unlockpt(m_device), 0);
        char name[128];
        QCOMPARE(ptsname_r(m_device, name, sizeof name), 0);
        m_node = QFile::decodeName(name);
        // Raw: bytes pass unchanged in both directions, nothing is echoed.
        m_terminal = ::open(name, O_RDWR | O_NOCTTY);
        QVERIFY(m_terminal >= 0);
        termios mode;
        QCOMPARE(tcgetattr(m_terminal, &mode), 0);
        cfmakeraw(&mode);
        QCOMPARE(tcsetattr(m_terminal, TCSANOW, &mode), 0);
    }

    void cleanup()
    {
        CloseDevice();
        if (m_terminal >= 0)
            ::close(m_terminal);
        m_terminal = -1;
    }

    void readPutsTheIdByteInFrontOfUnnumberedReports()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_node, CHidAccess::Read);
        QVERIFY(handle >= 0);
        QCOMPARE(::write(m_device, "\x11\x22\x33", 3), ssize_t(3));

        quint8 buffer[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        int received = -1;
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 5, true, kTransferMs, &received), CHidIo::Done);
        QCOMPARE(received, 4);
        const quint8 expected[4] = {0x00, 0x11, 0x22, 0x33};
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray(reinterpret_cast<const char*>(expected), 4));

        // Numbered: the bytes stand as sent.
        QCOMPARE(::write(m_device, "\x07\x01", 2), ssize_t(2));
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 5, false, kTransferMs, &received), CHidIo::Done);
        QCOMPARE(received, 2);
        QCOMPARE(buffer[0], quint8(0x07));
        backend.Close(handle);
    }

    void readTimesOutStopsAndSeesTheHangUp()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_node, CHidAccess::Read);
        QVERIFY(handle >= 0);
        const int stop = backend.CreateStopEvent();
        QVERIFY(stop >= 0);
        quint8 buffer[4];
        int received = -1;
        QCOMPARE(backend.Read(handle, stop, buffer, 4, true, 0, &received), CHidIo::TimedOut);
        QCOMPARE(received, 0);

        backend.SignalStopEvent(stop);
        QCOMPARE(backend.Read(handle, stop, buffer, 4, true, -1, &received), CHidIo::Stopped);
        // A stop that was signalled also ends the wait on it alone at once.
        backend.WaitForStop(stop);

        CloseDevice();
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 4, true, -1, &received), CHidIo::NotConnected);
        backend.CloseStopEvent(stop);
        backend.Close(handle);
    }

    void readRefusesAReportWithoutRoom()
    {
        CLinuxHidBackend backend;
        quint8 buffer[1];
        int received = -1;
        QCOMPARE(backend.Read(kInvalidHidHandle, kInvalidHidHandle, buffer, 1, false, 0, &received), CHidIo::Failed);
        const int handle = backend.Open(m_node, CHidAccess::Read);
        QVERIFY(handle >= 0);
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 1, true, 0, &received), CHidIo::Failed);
        backend.Close(handle);
    }

    void writeSendsTheWholeReport()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_node, CHidAccess::Write);
        QVERIFY(handle >= 0);
        const quint8 report[3] = {0x00, 0xAB, 0xCD};
        QCOMPARE(backend.Write(handle, report, 3, 100), CHidIo::Done);
        QCOMPARE(backend.Write(handle, report, 3, -1), CHidIo::Done);
        QCOMPARE(ReadDeviceSide(6), QByteArray("\x00\xAB\xCD\x00\xAB\xCD", 6));
        QCOMPARE(backend.Write(kInvalidHidHandle, report, 3, 100), CHidIo::Failed);
        backend.Close(handle);
    }

    void aNodeThatIsNoHidrawDeviceHasNoCapabilities()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_node, CHidAccess::ReadWrite);
        QVERIFY(handle >= 0);
        CHidCapabilities caps;
        QVERIFY(!backend.GetCapabilities(handle, &caps));
        CHidAttributes attributes;
        QVERIFY(!backend.GetAttributes(handle, &attributes));
        quint8 feature[4] = {1, 0, 0, 0};
        QVERIFY(!backend.GetFeature(handle, feature, 4));
        QVERIFY(!backend.SetFeature(handle, feature, 4));
        backend.Close(handle);
        QCOMPARE(backend.Open(m_dir->filePath(QStringLiteral("missing")), CHidAccess::QueryOnly), kInvalidHidHandle);
    }

    void onlyCharacterDevicesOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("a FIFO, whose read-only open would wait for a writer") << QStringLiteral("fifo");
        QTest::addRow("a plain file") << QStringLiteral("file");
        QTest::addRow("a folder") << QStringLiteral("folder");
    }

    // A node in the /dev of a sysfs tree that is no character device is
    // refused by every kind of open, and no open waits, whatever the node is.
    void onlyCharacterDevicesOpen()
    {
        QFETCH(QString, kind);
        const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
        QVERIFY(FakeSysfs::AddUsbDevice(root, QStringLiteral("usb1/1-1"), 1, 5, "Karnodex IO"));
        QVERIFY(FakeSysfs::AddHidraw(root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678.0001"),
                                     QStringLiteral("hidraw1")));
        CLinuxHidBackend backend(root);
        QList<CHidInterfaceEntry> entries;
        QVERIFY(backend.ListInterfaces(&entries));
        QCOMPARE(entries.size(), 1);
        const QString node = entries[0].path;
        QVERIFY(QFile::remove(node));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        else if (kind == QLatin1String("file"))
            QVERIFY(FakeSysfs::WriteFile(node, QByteArray(64, 'x')));
        else
            QVERIFY(QDir().mkpath(node));

        // Query-only first: on a FIFO, it is the open that would wait if it blocked.
        for (const CHidAccess access : {CHidAccess::QueryOnly, CHidAccess::Read, CHidAccess::ReadWrite,
                                        CHidAccess::Write}) {
            bool hung = false;
            const int handle = OpenWithoutHanging(backend, node, access, &hung);
            backend.Close(handle);
            QVERIFY2(!hung, qPrintable(QStringLiteral("open %1 waited").arg(int(access))));
            QCOMPARE(handle, kInvalidHidHandle);
        }

        // The character device beside it opens in every way.
        for (const CHidAccess access : {CHidAccess::ReadWrite, CHidAccess::QueryOnly, CHidAccess::Read,
                                        CHidAccess::Write}) {
            const int handle = backend.Open(m_node, access);
            QVERIFY(handle >= 0);
            backend.Close(handle);
        }
    }

    void stringsFollowTheOpenedNode()
    {
        const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
        QVERIFY(FakeSysfs::AddUsbDevice(root, QStringLiteral("usb1/1-1"), 1, 5, "Karnodex IO"));
        QVERIFY(FakeSysfs::AddHidraw(root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678.0001"),
                                     QStringLiteral("hidraw1")));
        CLinuxHidBackend backend(root);
        QList<CHidInterfaceEntry> entries;
        QVERIFY(backend.ListInterfaces(&entries));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(backend.DeviceId(entries[0].record), (1u << 16) | 5u);
        // The node must be a character device: the stand-in's terminal side.
        QVERIFY(QFile::remove(entries[0].path));
        QVERIFY(QFile::link(m_node, entries[0].path));
        const int handle = backend.Open(entries[0].path, CHidAccess::QueryOnly);
        QVERIFY(handle >= 0);
        QString text;
        QVERIFY(backend.GetString(handle, CHidString::Product, 0, &text));
        QCOMPARE(text, QStringLiteral("Karnodex IO"));
        backend.Close(handle);
        QVERIFY(!backend.GetString(handle, CHidString::Product, 0, &text));
    }

    // Strings by index are asked of the USB parent's usbfs node. The request
    // itself needs a real device: here the node is missing, or a character
    // device that refuses it.
    void indexedStringsGoToTheUsbParentsNode()
    {
        const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
        QVERIFY(FakeSysfs::AddUsbDevice(root, QStringLiteral("usb1/1-1"), 1, 5, "Karnodex IO"));
        QVERIFY(FakeSysfs::AddHidraw(root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678.0001"),
                                     QStringLiteral("hidraw1")));
        QVERIFY(FakeSysfs::AddHidraw(root, QStringLiteral("virtual/misc/uhid/0003:AAAA:BBBB.0002"),
                                     QStringLiteral("hidraw2")));
        for (const QString& name : {QStringLiteral("hidraw1"), QStringLiteral("hidraw2")}) {
            const QString node = root + QStringLiteral("/dev/") + name;
            QVERIFY(QFile::remove(node));
            QVERIFY(QFile::link(m_node, node));
        }
        CLinuxHidBackend backend(root);
        const int usb = backend.Open(root + QStringLiteral("/dev/hidraw1"), CHidAccess::QueryOnly);
        const int uhid = backend.Open(root + QStringLiteral("/dev/hidraw2"), CHidAccess::QueryOnly);
        QVERIFY(usb >= 0 && uhid >= 0);
        QString text = QStringLiteral("untouched");

        const QString usbfs = root + QStringLiteral("/dev/bus/usb/001/005");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^USB strings by index are not available: %1 ")
                                                    .arg(QRegularExpression::escape(usbfs))));
        QVERIFY(!backend.GetString(usb, CHidString::Indexed, 2, &text));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!backend.GetString(usb, CHidString::Indexed, 5, &text));

        QVERIFY(QDir().mkpath(QFileInfo(usbfs).path()));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), usbfs));
        QVERIFY(!backend.GetString(usb, CHidString::Indexed, 2, &text));
        // No USB parent, no node to ask.
        QVERIFY(!backend.GetString(uhid, CHidString::Indexed, 2, &text));
        QCOMPARE(text, QStringLiteral("untouched"));
        backend.Close(usb);
        backend.Close(uhid);
    }

    void udevActionsMapToEventCodes_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<quint32>("event");
        QTest::addRow("add is an arrival") << QByteArray("add") << kHidEventArrival;
        QTest::addRow("remove is a completed removal") << QByteArray("remove") << kHidEventRemoveComplete;
        QTest::addRow("change is another event") << QByteArray("change") << kHidEventNodesChanged;
        QTest::addRow("no action is another event") << QByteArray() << kHidEventNodesChanged;
    }

    void udevActionsMapToEventCodes()
    {
        QFETCH(QByteArray, action);
        QFETCH(quint32, event);
        QCOMPARE(CLinuxHidMonitor::EventForAction(action), event);
    }

    // On this machine, whatever HID devices it has (none in CI): listing,
    // the tree and the event source neither crash nor hang.
    void theMachineAnswersWithoutHanging()
    {
        CLinuxHidBackend backend;
        QVERIFY(backend.Load());
        QList<CHidInterfaceEntry> entries;
        if (backend.ListInterfaces(&entries)) {
            for (const CHidInterfaceEntry& entry : std::as_const(entries))
                QVERIFY(!entry.record.identity.isEmpty());
        }
        QList<quint32> ids;
        backend.DeviceTreeOrder(&ids);
        std::unique_ptr<CHidMonitor> monitor(backend.CreateMonitor());
        QVERIFY(backend.ClockMs() >= 0);
        backend.Unload();
    }

private:
    // Unplugs the stand-in device: its terminal side hangs up.
    void CloseDevice()
    {
        if (m_device >= 0)
            ::close(m_device);
        m_device = -1;
    }

    // Up to count bytes that the backend wrote, as they reach the device side.
    QByteArray ReadDeviceSide(int count)
    {
        QByteArray bytes;
        const QDeadlineTimer deadline(kTransferMs);
        while (bytes.size() < count && !deadline.hasExpired()) {
            pollfd fd = {m_device, POLLIN, 0};
            if (poll(&fd, 1, int(deadline.remainingTime())) <= 0)
                continue;
            char chunk[64];
            const ssize_t got = ::read(m_device, chunk, sizeof chunk);
            if (got > 0)
                bytes.append(chunk, got);
        }
        return bytes;
    }

    // Opens node on a thread of its own. An open still waiting after
    // kHangMs is released by opening both ends of the FIFO, and counts as hung.
    static int OpenWithoutHanging(CLinuxHidBackend& backend, const QString& node, CHidAccess access, bool* hung)
    {
        std::atomic<bool> done{false};
        int handle = kInvalidHidHandle;
        std::thread opener([&] {
            handle = backend.Open(node, access);
            done = true;
        });
        const QDeadlineTimer deadline(kHangMs);
        while (!done && !deadline.hasExpired())
            QThread::msleep(10);
        *hung = !done;
        if (*hung) {
            const int release = ::open(QFile::encodeName(node).constData(), O_RDWR | O_NONBLOCK);
            opener.join();
            if (release >= 0)
                ::close(release);
        } else {
            opener.join();
        }
        return handle;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_device = -1;
    int m_terminal = -1;
    QString m_node;
};

QTEST_GUILESS_MAIN(tst_LinuxHidBackend)
#include "tst_linuxhidbackend.moc"
