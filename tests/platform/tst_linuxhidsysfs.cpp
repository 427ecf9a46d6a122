/*
 * Tests CLinuxHidSysfs against a fake sysfs tree that init builds anew in a temporary folder
 * before each slot. The tests cover listing hidraw interfaces in natural node order, identities
 * that drop the instance number so that a re-plugged interface is found under a new node, and
 * device ids taken from the USB ancestor's bus and device numbers. They also cover the pre-order
 * of USB devices, strings and version read from the USB device's files, and usbfs node paths.
 * FindNode is shown to see files added or removed after the object was built, so it reads the tree
 * at call time.
 */
#include "platform/linuxhidsysfs.h"

#include "tests/common/testsupport.h"
#include "tests/platform/fakesysfs.h"

#include <QTemporaryDir>
#include <QTest>

class tst_LinuxHidSysfs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // Canonical, so m_root holds no symbolic links; every expected path below is built from it
        // and compared as text.
        m_root = QFileInfo(m_dir->path()).canonicalFilePath();
        // A keyboard with two interfaces on 1-1, a hub on 1-2 with devices on
        // its ports 2 and 10, and a virtual device without a USB parent.
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb1"), 1, 1));
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb1/1-1"), 1, 5, "Karnodex IO"));
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb1/1-2"), 1, 7));
        // Port 10 is created before port 2, so the order 8 before 9 in treeOrderIsNaturalPreOrder
        // cannot come from creation order.
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb1/1-2/1-2.10"), 1, 9));
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb1/1-2/1-2.2"), 1, 8));
        // hidraw3 and hidraw10 are interfaces 1.0 and 1.1 of the same device 1-1, so both must map
        // to one device id.
        QVERIFY(FakeSysfs::AddHidraw(m_root, kFirst, QStringLiteral("hidraw3")));
        QVERIFY(FakeSysfs::AddHidraw(m_root, kSecond, QStringLiteral("hidraw10")));
        QVERIFY(FakeSysfs::AddHidraw(m_root, kVirtual, QStringLiteral("hidraw2")));
    }

    void listsInterfacesInNodeOrderWithStableIdentities()
    {
        CLinuxHidSysfs sysfs(m_root);
        QList<CHidInterfaceEntry> entries;
        QVERIFY(sysfs.ListInterfaces(&entries));
        // Nodes come in number order 2, 3, 10; plain text order would put hidraw10 before hidraw2.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].path, m_root + QStringLiteral("/dev/hidraw2"));
        QCOMPARE(entries[1].path, m_root + QStringLiteral("/dev/hidraw3"));
        QCOMPARE(entries[2].path, m_root + QStringLiteral("/dev/hidraw10"));
        // The identity is the device folder with its instance suffix dropped: ".0007" here, as in
        // identityOf.
        QCOMPARE(entries[1].record.identity, FakeSysfs::Device(m_root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678")));
        QCOMPARE(entries[2].record.identity, FakeSysfs::Device(m_root, QStringLiteral("usb1/1-1/1-1:1.1/0003:1234:5678")));
    }

    void noClassFolderIsNoList()
    {
        // With no hidraw class folder, listing and tree order report failure rather than success
        // with nothing in them.
        CLinuxHidSysfs sysfs(m_root + QStringLiteral("/nothing"));
        QList<CHidInterfaceEntry> entries;
        QVERIFY(!sysfs.ListInterfaces(&entries));
        QList<quint32> ids;
        QVERIFY(!sysfs.DeviceTreeOrder(&ids));
        QVERIFY(sysfs.FindNode(QStringLiteral("/sys/devices/x")).isEmpty());
    }

    void findsAnInterfaceThatCameBackUnderAnotherNode()
    {
        CLinuxHidSysfs sysfs(m_root);
        const QString identity = FakeSysfs::Device(m_root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678"));
        QCOMPARE(sysfs.FindNode(identity), m_root + QStringLiteral("/dev/hidraw3"));

        // Unplugged: hidraw3 goes away (and may be given to another device).
        QVERIFY(QFile::remove(m_root + QStringLiteral("/sys/class/hidraw/hidraw3")));
        QVERIFY(sysfs.FindNode(identity).isEmpty());
        // hidraw3 is reused by another device with another identity, so FindNode must match by
        // identity, not by node name.
        QVERIFY(FakeSysfs::AddHidraw(m_root, kVirtualOther, QStringLiteral("hidraw3")));
        QVERIFY(sysfs.FindNode(identity).isEmpty());

        // Back on the same port with a new instance number and node.
        QVERIFY(FakeSysfs::AddHidraw(m_root, QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678.000B"),
                                     QStringLiteral("hidraw4")));
        // Instance 000B in place of 0007 still yields the same identity, so the new node hidraw4
        // is found.
        QCOMPARE(sysfs.FindNode(identity), m_root + QStringLiteral("/dev/hidraw4"));
        QVERIFY(sysfs.FindNode(QString()).isEmpty());
    }

    void deviceIdIsTheUsbDeviceAncestor()
    {
        CLinuxHidSysfs sysfs(m_root);
        QList<CHidInterfaceEntry> entries;
        QVERIFY(sysfs.ListInterfaces(&entries));
        // entries[0] is hidraw2, the virtual device: with no USB ancestor, the id is 0. Bus 1,
        // device 5 gives (1 << 16) | 5 = 65541 for both interfaces of 1-1.
        QCOMPARE(sysfs.DeviceId(entries[0].record.identity), 0u);
        QCOMPARE(sysfs.DeviceId(entries[1].record.identity), (1u << 16) | 5u);
        QCOMPARE(sysfs.DeviceId(entries[2].record.identity), (1u << 16) | 5u);
        // A folder that does not exist has no ancestor either and also gives 0.
        QCOMPARE(sysfs.DeviceId(m_root + QStringLiteral("/sys/devices/gone/0003:1:2")), 0u);
    }

    void treeOrderIsNaturalPreOrder()
    {
        CLinuxHidSysfs sysfs(m_root);
        QList<quint32> ids;
        QVERIFY(sysfs.DeviceTreeOrder(&ids));
        // Bus in the upper 16 bits, device number in the lower. The walk is usb1 (1), 1-1 (5), 1-2
        // (7), then 1-2.2 (8) before 1-2.10 (9) by natural order. No HID interface folders appear.
        const QList<quint32> expected = {(1u << 16) | 1u, (1u << 16) | 5u, (1u << 16) | 7u, (1u << 16) | 8u,
                                         (1u << 16) | 9u};
        QCOMPARE(ids, expected);
    }

    void stringsAndVersionComeFromTheUsbDevice()
    {
        CLinuxHidSysfs sysfs(m_root);
        // The node maps to the HID device folder, not the USB device; UsbString and UsbVersion go
        // up from there to the USB parent's files.
        const QString folder = sysfs.DeviceFolderOfNode(m_root + QStringLiteral("/dev/hidraw10"));
        QCOMPARE(folder, FakeSysfs::Device(m_root, kSecond));
        QString text;
        QVERIFY(sysfs.UsbString(folder, CHidString::Product, &text));
        QCOMPARE(text, QStringLiteral("Karnodex IO"));
        QVERIFY(sysfs.UsbString(folder, CHidString::Manufacturer, &text));
        QCOMPARE(text, QStringLiteral("Karnodex GmbH"));
        QVERIFY(sysfs.UsbString(folder, CHidString::SerialNumber, &text));
        QCOMPARE(text, QStringLiteral("K-0042"));
        QCOMPARE(sysfs.UsbVersion(folder), quint16(0x0110));

        text = QStringLiteral("kept");
        // An indexed string has no sysfs file: false, and text keeps "kept", as checked below.
        QVERIFY(!sysfs.UsbString(folder, CHidString::Indexed, &text));
        const QString virtualFolder = sysfs.DeviceFolderOfNode(m_root + QStringLiteral("/dev/hidraw2"));
        QVERIFY(!virtualFolder.isEmpty());
        // The virtual device has a folder but no USB parent, so there is no string and the version
        // is 0.
        QVERIFY(!sysfs.UsbString(virtualFolder, CHidString::Product, &text));
        QCOMPARE(text, QStringLiteral("kept"));
        QCOMPARE(sysfs.UsbVersion(virtualFolder), quint16(0));
        // A node outside the hidraw class has no folder.
        QVERIFY(sysfs.DeviceFolderOfNode(m_root + QStringLiteral("/dev/sda")).isEmpty());
    }

    void usbfsNodeCarriesTheUsbParentsNumbers_data()
    {
        QTest::addColumn<QString>("hidDevice");
        QTest::addColumn<QString>("node");
        // The path is /dev/bus/usb/ followed by bus and device numbers, each padded to three
        // digits: bus 1, device 5 gives 001/005; bus 12, device 123 gives 012/123.
        QTest::addRow("both interfaces of one device") << kSecond << QStringLiteral("/dev/bus/usb/001/005");
        QTest::addRow("behind a hub") << QStringLiteral("usb1/1-2/1-2.10/1-2.10:1.0/0003:1234:0001.000C")
                                      << QStringLiteral("/dev/bus/usb/001/009");
        QTest::addRow("numbers of three digits") << QStringLiteral("usb12/12-1/12-1:1.0/0003:1234:0002.000D")
                                                 << QStringLiteral("/dev/bus/usb/012/123");
        QTest::addRow("no USB parent") << kVirtual << QString();
    }

    void usbfsNodeCarriesTheUsbParentsNumbers()
    {
        QFETCH(QString, hidDevice);
        QFETCH(QString, node);
        // Added for every row; only the three-digit row has its HID device under usb12.
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb12"), 12, 1));
        QVERIFY(FakeSysfs::AddUsbDevice(m_root, QStringLiteral("usb12/12-1"), 12, 123));
        CLinuxHidSysfs sysfs(m_root);
        const QString folder = hidDevice.startsWith(QLatin1String("virtual/"))
                                   ? m_root + QStringLiteral("/sys/devices/") + hidDevice
                                   : FakeSysfs::Device(m_root, hidDevice);
        // The rows behind the hub and under usb12 were not added by init, so their HID folder is
        // made here for UsbfsNode to walk up from.
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(sysfs.UsbfsNode(folder), node.isEmpty() ? QString() : m_root + node);
    }

    void stringsAreUtf8()
    {
        QVERIFY(FakeSysfs::WriteFile(FakeSysfs::Device(m_root, QStringLiteral("usb1/1-1/product")),
                                     QStringLiteral("K\u00e4rnodex \u20ac\n").toUtf8()));
        CLinuxHidSysfs sysfs(m_root);
        QString text;
        QVERIFY(sysfs.UsbString(FakeSysfs::Device(m_root, kFirst), CHidString::Product, &text));
        // The file's bytes are decoded as UTF-8 and the trailing newline is stripped.
        QCOMPARE(text, QStringLiteral("K\u00e4rnodex \u20ac"));
    }

    void naturalPathLess_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("less");
        // Runs of digits compare by value, so 2 is less than 10, and 007 counts as 7.
        QTest::addRow("port 2 before port 10") << "/a/1-1.2" << "/a/1-1.10" << true;
        QTest::addRow("port 10 after port 2") << "/a/1-1.10" << "/a/1-1.2" << false;
        // A path that is a prefix of another sorts first, which puts a parent before its children.
        QTest::addRow("parent before child") << "/a/1-1" << "/a/1-1/1-1.1" << true;
        // At "1-1/..." against "1-2" the digits 1 and 2 decide before the child's part is reached,
        // which keeps pre-order.
        QTest::addRow("child before the parent's next sibling") << "/a/1-1/1-1.9" << "/a/1-2" << true;
        QTest::addRow("bus 2 before bus 10") << "/a/usb2" << "/a/usb10" << true;
        // Strict: equal paths are not less, as sorting needs.
        QTest::addRow("equal is not less") << "/a/1-1" << "/a/1-1" << false;
        QTest::addRow("leading zeros count as the value") << "/a/007" << "/a/10" << true;
    }

    void naturalPathLess()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, less);
        QCOMPARE(CLinuxHidSysfs::NaturalPathLess(left, right), less);
    }

    void identityOf_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("identity");
        // The dot and the instance digits after it are cut from the last folder only, whatever
        // their length.
        QTest::addRow("instance number dropped") << "/s/1-1:1.0/0003:1234:5678.000A" << "/s/1-1:1.0/0003:1234:5678";
        QTest::addRow("long instance number") << "/s/x/0005:046D:B023.1F2A3" << "/s/x/0005:046D:B023";
        QTest::addRow("dot in a parent folder kept") << "/s/1-1:1.0/hid" << "/s/1-1:1.0/hid";
    }

    void identityOf()
    {
        QFETCH(QString, folder);
        QFETCH(QString, identity);
        QCOMPARE(CLinuxHidSysfs::IdentityOf(folder), identity);
    }

private:
    // kFirst and kSecond are interfaces 1.0 and 1.1 of device 1-1. kVirtualOther is used only to
    // take over hidraw3 after it is unplugged.
    const QString kFirst = QStringLiteral("usb1/1-1/1-1:1.0/0003:1234:5678.0007");
    const QString kSecond = QStringLiteral("usb1/1-1/1-1:1.1/0003:1234:5678.0008");
    const QString kVirtual = QStringLiteral("virtual/misc/uhid/0003:AAAA:BBBB.0009");
    const QString kVirtualOther = QStringLiteral("virtual/misc/uhid/0003:CCCC:DDDD.000A");
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

QTEST_GUILESS_MAIN(tst_LinuxHidSysfs)
#include "tst_linuxhidsysfs.moc"
