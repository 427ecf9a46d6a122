#include "platform/linuxhidbackend.h"

#include "platform/hidmonitor.h"
#include "platform/linuxhidmonitor.h"
#include "tests/common/testsupport.h"
#include "tests/platform/fakesysfs.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// The Linux backend's descriptor handling, with a FIFO standing in for a
// hidraw node: the test writes the device's side.
class tst_LinuxHidBackend : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_fifo = m_dir->filePath(QStringLiteral("hidraw0"));
        QCOMPARE(mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    }

    void readPutsTheIdByteInFrontOfUnnumberedReports()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_fifo, CHidAccess::Read);
        QVERIFY(handle >= 0);
        const int device = DeviceSide();
        QVERIFY(device >= 0);
        QCOMPARE(::write(device, "\x11\x22\x33", 3), ssize_t(3));

        quint8 buffer[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        int received = -1;
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 5, true, 0, &received), CHidIo::Done);
        QCOMPARE(received, 4);
        const quint8 expected[4] = {0x00, 0x11, 0x22, 0x33};
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 4), QByteArray(reinterpret_cast<const char*>(expected), 4));

        // Numbered: the bytes stand as sent.
        QCOMPARE(::write(device, "\x07\x01", 2), ssize_t(2));
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 5, false, 0, &received), CHidIo::Done);
        QCOMPARE(received, 2);
        QCOMPARE(buffer[0], quint8(0x07));
        ::close(device);
        backend.Close(handle);
    }

    void readTimesOutStopsAndSeesTheHangUp()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_fifo, CHidAccess::Read);
        const int device = DeviceSide();
        QVERIFY(handle >= 0 && device >= 0);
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

        ::close(device);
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
        const int handle = backend.Open(m_fifo, CHidAccess::Read);
        QCOMPARE(backend.Read(handle, kInvalidHidHandle, buffer, 1, true, 0, &received), CHidIo::Failed);
        backend.Close(handle);
    }

    void writeSendsTheWholeReport()
    {
        CLinuxHidBackend backend;
        const int reader = ::open(QFile::encodeName(m_fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const int handle = backend.Open(m_fifo, CHidAccess::Write);
        QVERIFY(handle >= 0);
        const quint8 report[3] = {0x00, 0xAB, 0xCD};
        QCOMPARE(backend.Write(handle, report, 3, 100), CHidIo::Done);
        QCOMPARE(backend.Write(handle, report, 3, -1), CHidIo::Done);
        char got[8];
        QCOMPARE(::read(reader, got, sizeof got), ssize_t(6));
        QCOMPARE(QByteArray(got, 3), QByteArray("\x00\xAB\xCD", 3));
        QCOMPARE(backend.Write(kInvalidHidHandle, report, 3, 100), CHidIo::Failed);
        backend.Close(handle);
        ::close(reader);
    }

    void aNodeThatIsNoHidrawDeviceHasNoCapabilities()
    {
        CLinuxHidBackend backend;
        const int handle = backend.Open(m_fifo, CHidAccess::ReadWrite);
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
        const int handle = backend.Open(entries[0].path, CHidAccess::QueryOnly);
        QVERIFY(handle >= 0);
        QString text;
        QVERIFY(backend.GetString(handle, CHidString::Product, 0, &text));
        QCOMPARE(text, QStringLiteral("Karnodex IO"));
        QVERIFY(!backend.GetString(handle, CHidString::Indexed, 2, &text));
        backend.Close(handle);
        QVERIFY(!backend.GetString(handle, CHidString::Product, 0, &text));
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
    // The device's end of the FIFO, opened after the backend's read end.
    int DeviceSide() { return ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_fifo;
};

QTEST_GUILESS_MAIN(tst_LinuxHidBackend)
#include "tst_linuxhidbackend.moc"
