#pragma once

#include "platform/hidbackend.h"
#include "platform/linuxhidsysfs.h"
#include "platform/linuxusbstrings.h"

#include <QHash>
#include <QMutex>

// The HID stack on Linux: hidraw nodes for reports, sysfs for the list,
// identities, the manufacturer, product and serial strings and the device
// tree, the USB device's usbfs node for the other strings by index
// (CLinuxUsbStrings), an eventfd as stop event, a udev monitor for arrival
// and removal. Handles are file descriptors. Only character devices are
// opened, and every descriptor is non-blocking: reads and writes wait in
// poll, so a stop event or a time-out always ends a wait, and no open waits.
// Limits: strings by index need access to the usbfs node (a udev rule) and
// exist only for USB devices; Bluetooth and I2C devices have no strings here
// and device id 0; the input ring holds 64 reports; a write waits for the
// kernel's own transfer time-out, since hidraw always reports itself
// writable; arrival and removal come only while udevd runs.
class CLinuxHidBackend : public CHidBackend
{
public:
    explicit CLinuxHidBackend(const QString& root = QStringLiteral("/"));

    bool Load() override;
    void Unload() override;
    bool ListInterfaces(QList<CHidInterfaceEntry>* entries) override;
    QString FindNode(const CHidInterfaceRecord& record) override;
    quint32 DeviceId(const CHidInterfaceRecord& record) override;
    bool DeviceTreeOrder(QList<quint32>* ids) override;
    int Open(const QString& node, CHidAccess access) override;
    void Close(int handle) override;
    bool GetCapabilities(int handle, CHidCapabilities* capabilities) override;
    bool GetAttributes(int handle, CHidAttributes* attributes) override;
    bool GetString(int handle, CHidString which, int index, QString* text) override;
    bool SetInputBufferCount(int handle, int count) override;
    CHidIo Read(int handle, int stopEvent, quint8* buffer, int length, bool prependId, int timeoutMs,
                int* received) override;
    CHidIo Write(int handle, const quint8* data, int length, int timeoutMs) override;
    bool SetFeature(int handle, const quint8* data, int length) override;
    bool GetFeature(int handle, quint8* buffer, int length) override;
    int CreateStopEvent() override;
    void SignalStopEvent(int stopEvent) override;
    void CloseStopEvent(int stopEvent) override;
    void WaitForStop(int stopEvent) override;
    CHidMonitor* CreateMonitor() override;
    qint64 ClockMs() override;

private:
    QString DeviceFolder(int handle);

    CLinuxHidSysfs m_sysfs;
    CLinuxUsbStrings m_usbStrings;
    QMutex m_mutex;
    // The HID device folder of each open handle, for its strings and version.
    QHash<int, QString> m_folders;
};
