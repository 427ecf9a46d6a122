/*
 * Tests CUsbHidManager's list editing, its claims on devices shared with other managers in the
 * same process, and its answers to device-change notifications. Every test runs over three fake
 * devices with ids 1, 2 and 3 and its own temporary XDG_RUNTIME_DIR. CDeviceChangeWindow stands in
 * for a registered window: each CHidDeviceChangeEvent it receives goes to OnDeviceChange, and it
 * records the returned codes so a test can check them after driving the fake's Notify.
 */
#include "services/usbhidmanager.h"

#include "platform/hiddevicechangeevent.h"
#include "services/usbhiddevice.h"
#include "services/usbhidpipe.h"
#include "services/usbhidresult.h"
#include "tests/common/testsupport.h"
#include "tests/services/fakehid.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A window that hands each device change to the manager, as a window that
// registered for notifications does, and keeps the answers.
class CDeviceChangeWindow : public QObject
{
public:
    explicit CDeviceChangeWindow(CUsbHidManager* manager) : m_manager(manager) {}

    // Other event types are passed to QObject::event so that normal Qt handling still happens.
    // Returning true marks a change event as handled.
    bool event(QEvent* event) override
    {
        if (event->type() != CHidDeviceChangeEvent::EventType())
            return QObject::event(event);
        const auto* change = static_cast<CHidDeviceChangeEvent*>(event);
        answers.append(m_manager->OnDeviceChange(change->Code(), change->Broadcast()));
        return true;
    }

    QList<int> answers;

private:
    CUsbHidManager* m_manager;
};

QList<quint32> Ids(const CUsbHidManager& manager)
{
    QList<quint32> ids;
    for (int i = 0; i < manager.GetDeviceCount(); ++i)
        ids.append(manager.GetDevice(i)->GetId());
    return ids;
}

// A default header has a different device type, which OnDeviceChange answers with
// kUsbHidNothingToDo.
CHidBroadcastHeader Interface()
{
    CHidBroadcastHeader header;
    header.deviceType = kHidDeviceTypeInterface;
    return header;
}

} // namespace

class tst_UsbHidManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // The directory has to exist before its path goes into XDG_RUNTIME_DIR. It lives until the
        // next init replaces it.
        m_runtime.reset(new QTemporaryDir);
        QVERIFY(m_runtime->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
        m_fake.reset(new FakeHid::CInstalled);
        // Three devices with ids 1, 2 and 3 (hex 1, 2, 3).
        for (int n = 0; n < 3; ++n)
            (*m_fake)->AddDevice(FakeHid::Device(n, quint32(n + 1)));
    }

    void cleanup() { m_fake.reset(); }

    // MoveDevice(2, 0) takes the last device to the front, turning {1,2,3} into {3,1,2}. Indexes 3
    // and -1 are out of range and refused. After one removal two devices remain, so AddDevice
    // appends at index 2.
    void deviceList()
    {
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(Ids(manager), (QList<quint32>{1, 2, 3}));
        QVERIFY(manager.MoveDevice(2, 0));
        QCOMPARE(Ids(manager), (QList<quint32>{3, 1, 2}));
        QVERIFY(manager.MoveDevice(0, 2));
        QCOMPARE(Ids(manager), (QList<quint32>{1, 2, 3}));
        QVERIFY(!manager.MoveDevice(0, 3));
        QVERIFY(!manager.MoveDevice(-1, 0));
        QCOMPARE(manager.FindDevice(manager.GetDevice(1)->GetPipe(0)), manager.GetDevice(1));
        QVERIFY(!manager.RemoveDevice(3));
        QVERIFY(manager.RemoveDevice(0));
        QCOMPARE(Ids(manager), (QList<quint32>{2, 3}));
        QCOMPARE(manager.AddDevice(), 2);
        manager.RemoveAllDevices();
        QCOMPARE(manager.GetDeviceCount(), 0);
        // Removing all devices leaves no handle open.
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    // wanted -1 and 0 both mean all devices. In mode 0 devices that failed to claim stay in the
    // list. In mode 1 failures are removed but unwanted devices stay. In mode 2 failures and every
    // device beyond the wanted count are removed.
    void claimDevices_data()
    {
        QTest::addColumn<QList<quint32>>("heldElsewhere");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("claimed");
        QTest::addColumn<QList<quint32>>("remaining");
        QTest::addRow("all, failures kept") << QList<quint32>{2} << -1 << 0 << 2 << QList<quint32>{1, 2, 3};
        QTest::addRow("wanted 0 claims all") << QList<quint32>{} << 0 << 0 << 3 << QList<quint32>{1, 2, 3};
        QTest::addRow("one wanted, the rest removed") << QList<quint32>{} << 1 << 2 << 1 << QList<quint32>{1};
        QTest::addRow("one wanted, the first held elsewhere: the next one")
            << QList<quint32>{1} << 1 << 2 << 1 << QList<quint32>{2};
        // Ids 1 and 2 fail one after another. Id 3 is still claimed, so removing a failed device
        // does not skip the one after it.
        QTest::addRow("failures removed without skipping the next")
            << QList<quint32>{1, 2} << -1 << 1 << 1 << QList<quint32>{3};
        QTest::addRow("two wanted in mode 1: the rest stays") << QList<quint32>{} << 2 << 1 << 2
                                                              << QList<quint32>{1, 2, 3};
        QTest::addRow("all held elsewhere, mode 2") << QList<quint32>{1, 2, 3} << 1 << 2 << 0 << QList<quint32>{};
    }

    // Claims made by another manager in the same process are visible to this one.
    // IsDeviceClaimedElsewhere gives 1 only for those devices and 0 for the rest.
    void claimDevices()
    {
        QFETCH(QList<quint32>, heldElsewhere);
        QFETCH(int, wanted);
        QFETCH(int, mode);
        QFETCH(int, claimed);
        QFETCH(QList<quint32>, remaining);
        // A second manager in this process holds some of the devices.
        CUsbHidManager other;
        other.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(other.Enumerate(), int(kUsbHidSuccess));
        for (int i = 0; i < other.GetDeviceCount(); ++i) {
            if (heldElsewhere.contains(other.GetDevice(i)->GetId()))
                QVERIFY(other.GetDevice(i)->Claim(true));
        }

        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.ClaimDevices(wanted, mode), claimed);
        QCOMPARE(Ids(manager), remaining);
        for (int i = 0; i < manager.GetDeviceCount(); ++i) {
            const bool mine = !heldElsewhere.contains(manager.GetDevice(i)->GetId());
            QCOMPARE(manager.IsDeviceClaimedElsewhere(i), mine ? 0 : 1);
        }
    }

    // The holder claims ids 1 and 2. A manager with no filter or list claims nothing. Index 3 is
    // out of range and gives -1. The holder sees its own claim as 0. Removing the devices claimed
    // elsewhere drops two and leaves id 3.
    void claimsHeldByAnotherManager()
    {
        CUsbHidManager holder;
        holder.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(holder.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(holder.ClaimDevices(2, 0), 2);

        CUsbHidManager manager;
        QCOMPARE(manager.ClaimDevices(-1, 0), 0);
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.IsDeviceClaimedElsewhere(3), -1);
        QCOMPARE(manager.IsDeviceClaimedElsewhere(0), 1);
        QCOMPARE(holder.IsDeviceClaimedElsewhere(0), 0);
        QCOMPARE(manager.RemoveDevicesClaimedElsewhere(), 2);
        QCOMPARE(Ids(manager), QList<quint32>{3});

        // The claims go with the holder's devices.
        holder.RemoveAllDevices();
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        // With the holder's devices gone, all three can be claimed.
        QCOMPARE(manager.ClaimDevices(-1, 1), 3);
    }

    // A failed monitor gives kUsbHidRegisterFailed and leaves the manager unregistered, so the
    // following unregister reports kUsbHidNotRegistered.
    void registration()
    {
        CUsbHidManager manager;
        QObject window;
        QCOMPARE(manager.UnregisterNotifications(), int(kUsbHidNotRegistered));
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, Interface()), int(kUsbHidNotRegistered));
        QCOMPARE(manager.RegisterNotifications(nullptr), int(kUsbHidNoWindow));
        QCOMPARE(manager.RegisterNotifications(&window), int(kUsbHidSuccess));
        QCOMPARE(manager.RegisterNotifications(&window), int(kUsbHidAlreadyRegistered));
        QCOMPARE(manager.UnregisterNotifications(), int(kUsbHidSuccess));
        QCOMPARE(manager.UnregisterNotifications(), int(kUsbHidNotRegistered));
        (*m_fake)->SetMonitorFails(true);
        QCOMPARE(manager.RegisterNotifications(&window), int(kUsbHidRegisterFailed));
        QCOMPARE(manager.UnregisterNotifications(), int(kUsbHidNotRegistered));
    }

    void onDeviceChangeCodes()
    {
        CUsbHidManager manager;
        QObject window;
        QCOMPARE(manager.RegisterNotifications(&window), int(kUsbHidSuccess));
        // Before enumeration, a node change is another event and a non-interface header needs
        // nothing. An interface arrival gives kUsbHidNotPresent.
        QCOMPARE(manager.OnDeviceChange(kHidEventNodesChanged, Interface()), int(kUsbHidOtherEvent));
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, CHidBroadcastHeader()), int(kUsbHidNothingToDo));
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, Interface()), int(kUsbHidNotPresent));

        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        // After enumeration every device is present, so neither event changes anything.
        QCOMPARE(manager.OnDeviceChange(kHidEventRemoveComplete, Interface()), int(kUsbHidNothingToDo));
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, Interface()), int(kUsbHidNothingToDo));

        (*m_fake)->Unplug(QStringLiteral("/dev/hidraw1"));
        // /dev/hidraw1 is node 1, the device with id 2 at index 1. Its removal closes that pipe.
        QCOMPARE(manager.OnDeviceChange(kHidEventRemoveComplete, Interface()), int(kUsbHidDevicesChanged));
        QVERIFY(!manager.GetDevice(1)->GetPipe(0)->IsOpen());
        // Another device arrives while this one is still away.
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, Interface()), int(kUsbHidNotPresent));
        (*m_fake)->Replug(QStringLiteral("/dev/hidraw1"), QStringLiteral("/dev/hidraw7"));
        // The device comes back on a different node, /dev/hidraw7, and is still matched to its
        // slot, so its pipe reopens.
        QCOMPARE(manager.OnDeviceChange(kHidEventArrival, Interface()), int(kUsbHidDevicesChanged));
        QVERIFY(manager.GetDevice(1)->GetPipe(0)->IsOpen());
    }

    void theWindowReceivesTheChanges()
    {
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        auto window = std::make_unique<CDeviceChangeWindow>(&manager);
        QCOMPARE(manager.RegisterNotifications(window.get()), int(kUsbHidSuccess));
        (*m_fake)->Unplug(QStringLiteral("/dev/hidraw0"));
        (*m_fake)->Notify(kHidEventRemoveComplete);
        (*m_fake)->Notify(kHidEventNodesChanged);
        // The codes arrive in the same order as the notifications.
        QCOMPARE(window->answers, (QList<int>{kUsbHidDevicesChanged, kUsbHidOtherEvent}));
        // Neither a window nor a manager that is gone receives anything more.
        window.reset();
        (*m_fake)->Notify(kHidEventArrival);
        QCOMPARE(manager.UnregisterNotifications(), int(kUsbHidSuccess));
        (*m_fake)->Notify(kHidEventArrival);
    }

    // Without the fake, registration uses the real backend and either answer is accepted.
    void theMachineRegistersOrRefuses()
    {
        m_fake.reset();
        CUsbHidManager manager;
        QObject window;
        const int result = manager.RegisterNotifications(&window);
        QVERIFY(result == kUsbHidSuccess || result == kUsbHidRegisterFailed);
    }

private:
    // Members are destroyed in reverse order, so the fake goes before the runtime directory.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<FakeHid::CInstalled> m_fake;
};

QTEST_GUILESS_MAIN(tst_UsbHidManager)
#include "tst_usbhidmanager.moc"
