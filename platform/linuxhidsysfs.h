#pragma once

#include "platform/hidbackend.h"

#include <QString>

// Reads what sysfs tells of hidraw interfaces, below a root folder ("/" on
// the machine, a temporary tree in tests). An interface is identified by the
// sysfs path of its HID device without the kernel's instance number, which
// stays the same when the device comes back on the same port, while hidraw
// node numbers are handed out again. The physical device is the USB-device
// ancestor (the folder with busnum and devnum); its usbfs node below /dev
// carries the same two numbers.
class CLinuxHidSysfs
{
public:
    explicit CLinuxHidSysfs(const QString& root = QStringLiteral("/"));

    bool ListInterfaces(QList<CHidInterfaceEntry>* entries) const;
    QString FindNode(const QString& identity) const;
    quint32 DeviceId(const QString& identity) const;
    bool DeviceTreeOrder(QList<quint32>* ids) const;

    // The HID device folder of a node ("/dev/hidraw3"); empty when none.
    QString DeviceFolderOfNode(const QString& node) const;
    // The string files and the version of the USB device above a HID device folder.
    bool UsbString(const QString& deviceFolder, CHidString which, QString* text) const;
    quint16 UsbVersion(const QString& deviceFolder) const;
    // The usbfs node ("/dev/bus/usb/001/005") of the USB device above a HID
    // device folder; empty when it has none.
    QString UsbfsNode(const QString& deviceFolder) const;

    // The identity of a HID device folder: its path without ".<instance>".
    static QString IdentityOf(const QString& deviceFolder);
    // Paths compared segment by segment, runs of digits by their value ("1-1.2" before "1-1.10").
    static bool NaturalPathLess(const QString& left, const QString& right);

private:
    QString UsbDeviceFolder(const QString& start) const;
    // The bus and device number of a USB device folder; false when unreadable.
    bool UsbNumbers(const QString& usbFolder, quint16* bus, quint16* dev) const;
    QString ReadAttribute(const QString& folder, const char* name, bool* ok) const;

    QString m_root;
};
