/*
 * Tests device enumeration and filtering against a fake HID backend that each test fills with
 * scripted devices. A test either sets a CUsbHidManager filter and calls Enumerate, or opens one
 * CUsbHid directly and calls MatchFilter or QueryDeviceInfo. It then checks which devices were
 * kept, how their interfaces were grouped into pipes, how many handles stay open, and what was
 * written to the global g_HardwareProblems list. init installs a fresh fake and clears that list,
 * and cleanup removes both, so no devices or reports carry over between tests. The last test drops
 * the fake so that it runs against the machine's own backend.
 */
#include "services/usbhidenum.h"

#include "services/hardwareproblems.h"
#include "services/usbhid.h"
#include "services/usbhiddevice.h"
#include "services/usbhidmanager.h"
#include "services/usbhidpipe.h"
#include "services/usbhidresult.h"
#include "tests/common/testsupport.h"
#include "tests/services/fakehid.h"

#include <QTest>

#include <memory>

class tst_UsbHidEnum : public QObject
{
    Q_OBJECT

private slots:
    // The fake has to be installed before the test body creates any manager. With the fake
    // dropped, managers reach the real backend, as the last test shows.
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_fake.reset(new FakeHid::CInstalled);
        g_HardwareProblems.clear();
    }

    // Clearing g_HardwareProblems here as well keeps slow-device reports from one test out of the
    // next test's size checks.
    void cleanup()
    {
        m_fake.reset();
        g_HardwareProblems.clear();
    }

    // Interfaces on nodes 0 and 1 share id 7, so they form one device with two pipes. Node 2 with
    // id 9 becomes the second device.
    void aCompositeDeviceIsOneDeviceWithTwoPipes()
    {
        CFakeHidDevice first = FakeHid::Device(0, 7);
        CFakeHidDevice second = FakeHid::Device(1, 7);
        second.serialNumber = QStringLiteral("second");
        (*m_fake)->AddDevice(first);
        (*m_fake)->AddDevice(second);
        (*m_fake)->AddDevice(FakeHid::Device(2, 9));
        CUsbHidManager manager;
        // A zero vendor and product, empty strings and selector -1 accept every device, as the "no
        // restriction" row of filter_data shows.
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.GetDeviceCount(), 2);
        CUsbHidDevice* device = manager.GetDevice(0);
        QCOMPARE(device->GetId(), 7u);
        QCOMPARE(device->GetPipeCount(), 2);
        // "K-0" rather than "second" shows that the device's info comes from its first interface,
        // node 0.
        QCOMPARE(device->Info().serialNumber, QStringLiteral("K-0"));
        QCOMPARE(device->Info().manufacturer, QStringLiteral("Karnodex"));
        QCOMPARE(device->Info().versionNumber, quint16(0x0110));
        QCOMPARE(manager.GetDevice(1)->GetPipeCount(), 1);
        // An index past the end yields null.
        QVERIFY(!manager.GetDevice(2));
        // Every kept interface stays open; the next enumeration replaces the list.
        QCOMPARE((*m_fake)->OpenHandleCount(), 9);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        // One open pipe holds 3 handles in the fake, as tst_UsbHidPipe shows, so 3 interfaces give
        // 9. The count stays at 9 instead of reaching 18, which shows the replaced list's handles
        // were closed.
        QCOMPARE((*m_fake)->OpenHandleCount(), 9);
    }

    // Each row pairs a filter with the device's vendor id. The same expected result is checked
    // through MatchFilter and through a full enumeration.
    void filter_data()
    {
        QTest::addColumn<quint16>("vendorId");
        QTest::addColumn<quint16>("productId");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("selector");
        QTest::addColumn<quint16>("deviceVendor");
        QTest::addColumn<bool>("matches");
        const QString none;
        const QString product = QStringLiteral("Karnodex IO");
        QTest::addRow("no restriction") << quint16(0) << quint16(0) << none << none << -1 << quint16(0x1234) << true;
        QTest::addRow("selector 0 matches nothing") << quint16(0) << quint16(0) << none << none << 0
                                                   << quint16(0x1234) << false;
        // Only the low byte of the selector counts, read as signed. 0x1FF has low byte 0xFF, which
        // is -1 and means no restriction. 0x100 has low byte 0, which matches nothing.
        QTest::addRow("selector counts its low 8 bits: 0x1FF is -1")
            << quint16(0) << quint16(0) << none << none << 0x1FF << quint16(0x1234) << true;
        QTest::addRow("selector counts its low 8 bits: 0x100 is 0")
            << quint16(0) << quint16(0) << none << none << 0x100 << quint16(0x1234) << false;
        QTest::addRow("vendor and product ids") << quint16(0x1234) << quint16(0x5678) << none << none << -1
                                               << quint16(0x1234) << true;
        QTest::addRow("other vendor") << quint16(0x1235) << quint16(0) << none << none << -1 << quint16(0x1234)
                                      << false;
        QTest::addRow("other product id") << quint16(0) << quint16(0x5679) << none << none << -1 << quint16(0x1234)
                                          << false;
        QTest::addRow("product string") << quint16(0) << quint16(0) << none << product << -1 << quint16(0x1234)
                                        << true;
        // The product string comparison is case-sensitive.
        QTest::addRow("product string compares case") << quint16(0) << quint16(0) << none
                                                       << QStringLiteral("karnodex io") << -1 << quint16(0x1234)
                                                       << false;
        // firstString is compared with indexed string 2, which filter() sets to "Two" on every
        // row.
        QTest::addRow("first string against indexed string 2")
            << quint16(0) << quint16(0) << QStringLiteral("Two") << none << -1 << quint16(0x1234) << true;
        QTest::addRow("first string differs") << quint16(0) << quint16(0) << QStringLiteral("Three") << none << -1
                                              << quint16(0x1234) << false;
        // Devices of this vendor can match on ids, but their strings are not read, so any string
        // criterion fails for them, as the next row shows.
        QTest::addRow("skip-listed vendor by ids alone") << quint16(0) << quint16(0) << none << none << -1
                                                         << quint16(0x046D) << true;
        QTest::addRow("skip-listed vendor has no strings") << quint16(0) << quint16(0) << none << product << -1
                                                           << quint16(0x046D) << false;
    }

    // If MatchFilter and the manager's enumeration give the same answer, the manager applies
    // exactly this rule.
    void filter()
    {
        QFETCH(quint16, vendorId);
        QFETCH(quint16, productId);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, selector);
        QFETCH(quint16, deviceVendor);
        QFETCH(bool, matches);
        CFakeHidDevice script = FakeHid::Device(0, 7, deviceVendor);
        script.indexedStrings.insert(2, QStringLiteral("Two"));
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        // A filter that compares strings needs a device opened with its record.
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidFilter filter;
        filter.vendorId = vendorId;
        filter.productId = productId;
        filter.firstString = first;
        filter.secondString = second;
        filter.selector = selector;
        QCOMPARE(CUsbHidEnum::MatchFilter(&hid, filter), matches);

        CUsbHidManager manager;
        manager.SetFilter(vendorId, productId, first, second, selector);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.GetDeviceCount(), matches ? 1 : 0);
    }

    // When string 2 repeats the product, string 5 is matched as the product name instead. Info
    // still keeps string 2 as it was read.
    void productIsString5WhenString2RepeatsTheProduct()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.indexedStrings.insert(2, QStringLiteral("Karnodex IO"));
        script.indexedStrings.insert(5, QStringLiteral("Karnodex IO 2"));
        (*m_fake)->AddDevice(script);
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QStringLiteral("Karnodex IO 2"), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.GetDeviceCount(), 1);
        QCOMPARE(manager.GetDevice(0)->Info().indexedString2, QStringLiteral("Karnodex IO"));
    }

    // Without SetFilter, enumeration keeps nothing and leaves no handle open.
    void aManagerWithoutFilterKeepsNothing()
    {
        (*m_fake)->AddDevice(FakeHid::Device(0, 7));
        CUsbHidManager manager;
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(manager.GetDeviceCount(), 0);
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    // The stale "old" entry shows that the problem list is cleared when enumeration starts, even
    // when enumeration then fails.
    void noInterfaceListIsCodeOne()
    {
        (*m_fake)->AddDevice(FakeHid::Device(0, 7));
        g_HardwareProblems.append(QStringLiteral("old"));
        (*m_fake)->SetListFails(true);
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidFailed));
        QCOMPARE(manager.GetDeviceCount(), 0);
        QVERIFY(g_HardwareProblems.isEmpty());
    }

    // A backend whose libraries fail to load gives the same code, and the presence probe then
    // answers false.
    void noLibrariesIsCodeOne()
    {
        (*m_fake)->AddDevice(FakeHid::Device(0, 7));
        (*m_fake)->SetLoadFails(true);
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidFailed));
        QCOMPARE(manager.GetDeviceCount(), 0);
        QVERIFY(!IsInputDevicePresent());
    }

    // A kept device is timed twice, once while it is filtered and once when its info is stored. A
    // refused device is timed once. A skip-listed vendor's strings are never read, so it is never
    // timed.
    void slowDeviceReports_data()
    {
        QTest::addColumn<quint16>("vendorId");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("filterProduct");
        QTest::addColumn<int>("reports");
        QTest::addRow("kept and new: timed by the filter and for its info")
            << quint16(0x1234) << QStringLiteral("Karnodex IO") << QString() << 2;
        QTest::addRow("refused by the filter: timed once")
            << quint16(0x1234) << QStringLiteral("Karnodex IO") << QStringLiteral("Other") << 1;
        QTest::addRow("skip-listed vendor: never timed") << quint16(0x046D) << QStringLiteral("Mouse") << QString()
                                                         << 0;
    }

    void slowDeviceReports()
    {
        QFETCH(quint16, vendorId);
        QFETCH(QString, product);
        QFETCH(QString, filterProduct);
        QFETCH(int, reports);
        // The fake's default strings make up the report: "Karnodex" and "Karnodex IO". VID 4660 is
        // 0x1234 and PID 22136 is 0x5678, each shown in decimal and then in hex.
        CFakeHidDevice script = FakeHid::Device(0, 7, vendorId, 0x5678, product);
        // Manufacturer, product, string 2 and serial: 4 x 300 ms.
        script.stringDelayMs = 300;
        (*m_fake)->AddDevice(script);
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), filterProduct, -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QCOMPARE(g_HardwareProblems.size(), reports);
        for (const QString& report : std::as_const(g_HardwareProblems)) {
            QCOMPARE(report, QStringLiteral("Get device information response time: 1200 ms\n    Karnodex\n    \n"
                                            "    Karnodex IO\n    VID=4660 (0x1234)\n    PID=22136 (0x5678)"));
        }

        // The next enumeration starts a new list.
        (*m_fake)->Unplug(script.node);
        // The only device is unplugged, so this enumeration finds nothing and the cleared list
        // stays empty.
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QVERIFY(g_HardwareProblems.isEmpty());
    }

    // An empty product is reported as "<unknown>", and "%2 %1" in the manufacturer is printed
    // literally, not filled in as placeholders. PID 171 is shown in hex as 0x00ab, lower case and
    // padded to four digits.
    void slowDeviceReportShowsUnknownProductAndStringsAsTheyStand()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7, 0x1234, 0x00AB, QString());
        script.manufacturer = QStringLiteral("Maker %2 %1");
        script.stringDelayMs = 600;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidDeviceInfo info;
        QueryDeviceInfo(&hid, &info);
        QCOMPARE(g_HardwareProblems.size(), 1);
        // The empty product string makes string 2 (also empty) equal it, so
        // string 5 is asked too: 5 x 600 ms.
        QCOMPARE(g_HardwareProblems[0],
                 QStringLiteral("Get device information response time: 3000 ms\n    Maker %2 %1\n    \n"
                                "    <unknown>\n    VID=4660 (0x1234)\n    PID=171 (0x00ab)"));
    }

    void aQuickDeviceIsNotReported()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        // Four strings at 250 ms take 1000 ms and produce no report, while 4 x 300 ms = 1200 ms
        // does. So the reporting threshold lies above 1000 ms and at most 1200 ms.
        script.stringDelayMs = 250;
        (*m_fake)->AddDevice(script);
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QVERIFY(g_HardwareProblems.isEmpty());
    }

    // With a tree, ids found in it come first in tree order. Ids 99 and 98 are not in the tree and
    // follow in enumeration order.
    void devicesFollowTheTreeWithUnknownIdsLast_data()
    {
        QTest::addColumn<bool>("haveTree");
        QTest::addColumn<QList<quint32>>("expected");
        QTest::addRow("tree order, unknown last") << true << QList<quint32>{10, 20, 30, 99, 98};
        QTest::addRow("no tree: enumeration order") << false << QList<quint32>{30, 10, 99, 20, 98};
    }

    void devicesFollowTheTreeWithUnknownIdsLast()
    {
        QFETCH(bool, haveTree);
        QFETCH(QList<quint32>, expected);
        // Each device gets its own node, 0 to 4, so none of them are grouped together.
        int node = 0;
        for (const quint32 id : {30u, 10u, 99u, 20u, 98u})
            (*m_fake)->AddDevice(FakeHid::Device(node++, id));
        if (haveTree)
            (*m_fake)->SetTree({1, 10, 5, 20, 30, 40});
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        QCOMPARE(manager.Enumerate(), int(kUsbHidSuccess));
        QList<quint32> ids;
        for (int i = 0; i < manager.GetDeviceCount(); ++i)
            ids.append(manager.GetDevice(i)->GetId());
        QCOMPARE(ids, expected);
    }

    // A device whose product is "Keyboard" does not count. The second device, built with the
    // default product, does.
    void inputDevicePresence()
    {
        (*m_fake)->AddDevice(FakeHid::Device(0, 7, 0x1234, 0x0001, QStringLiteral("Keyboard")));
        QVERIFY(!IsInputDevicePresent());
        (*m_fake)->AddDevice(FakeHid::Device(1, 8));
        QVERIFY(IsInputDevicePresent());
        // The probe's manager is gone: nothing stays open.
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    // The effective name is string 5 when string 2 equals the product, and the product string
    // otherwise. A missing string 5 in the first case leaves no name that counts.
    void inputDevicePresenceFollowsString5_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("string2");
        QTest::addColumn<QString>("string5");
        QTest::addColumn<bool>("present");
        const QString karnodex = QStringLiteral("Karnodex IO");
        const QString none;
        QTest::addRow("string 2 repeats the product: string 5 names the device")
            << QStringLiteral("Keyboard") << QStringLiteral("Keyboard") << karnodex << true;
        QTest::addRow("string 2 repeats the product: string 5 names another")
            << karnodex << karnodex << QStringLiteral("Keyboard") << false;
        QTest::addRow("string 2 repeats the product and there is no string 5") << karnodex << karnodex << none
                                                                               << false;
        QTest::addRow("string 2 differs: the product string counts")
            << karnodex << QStringLiteral("Two") << QStringLiteral("Keyboard") << true;
        QTest::addRow("no string 2: the product string counts") << karnodex << none << QStringLiteral("Keyboard")
                                                                << true;
    }

    void inputDevicePresenceFollowsString5()
    {
        QFETCH(QString, product);
        QFETCH(QString, string2);
        QFETCH(QString, string5);
        QFETCH(bool, present);
        CFakeHidDevice script = FakeHid::Device(0, 7, 0x1234, 0x5678, product);
        // An empty column means the string is absent, not that the device holds an empty string.
        if (!string2.isEmpty())
            script.indexedStrings.insert(2, string2);
        if (!string5.isEmpty())
            script.indexedStrings.insert(5, string5);
        (*m_fake)->AddDevice(script);
        QCOMPARE(IsInputDevicePresent(), present);
    }

    // The Linux backend on this machine (no devices in CI): answers come
    // without a crash or a hang.
    void theMachineEnumeratesWithoutHanging()
    {
        // Dropping the fake sends the manager to the real backend. Either result is accepted, so
        // the test only checks that the calls return.
        m_fake.reset();
        CUsbHidManager manager;
        manager.SetFilter(0, 0, QString(), QString(), -1);
        const int result = manager.Enumerate();
        QVERIFY(result == kUsbHidSuccess || result == kUsbHidFailed);
        IsInputDevicePresent();
    }

private:
    // Resetting this pointer uninstalls the fake backend.
    std::unique_ptr<FakeHid::CInstalled> m_fake;
};

QTEST_GUILESS_MAIN(tst_UsbHidEnum)
#include "tst_usbhidenum.moc"
