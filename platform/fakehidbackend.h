#pragma once

#include "platform/hidbackend.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>

#include <condition_variable>
#include <mutex>

class CHidMonitor;

// One scripted HID interface of the fake backend.
struct CFakeHidDevice
{
    QString node;
    QString identity;
    quint32 deviceId = 0;
    CHidAttributes attributes;
    // An empty string is one the device does not have.
    QString manufacturer;
    QString product;
    QString serialNumber;
    QMap<int, QString> indexedStrings;
    CHidCapabilities capabilities;
    // Which kinds of open succeed.
    bool readWriteAccess = true;
    bool queryAccess = true;
    bool readAccess = true;
    bool writeAccess = true;
    bool capabilitiesFail = false;
    bool writeFails = false;
    bool writeTimesOut = false;
    bool featureFails = false;
    // Added to the backend's clock by every string request.
    qint64 stringDelayMs = 0;
};

// An in-memory HID stack for tests: scripted interfaces, device tree, input
// reports, captured writes, failures, delays on its own clock, and
// notifications. Reads block like the real ones until a report, a stop, an
// unplug or the time-out; every call is thread-safe. Handles of an unplugged
// interface stay dead after it is plugged in again, as hidraw descriptors do.
class CFakeHidBackend : public CHidBackend
{
public:
    CFakeHidBackend() = default;

    void AddDevice(const CFakeHidDevice& device);
    void SetLoadFails(bool fails);
    void SetListFails(bool fails);
    void SetMonitorFails(bool fails);
    // No tree (the default) means the order cannot be read.
    void SetTree(const QList<quint32>& ids);
    // A report as the device sends it (without an id byte when unnumbered).
    void PushInputReport(const QString& node, const QByteArray& report);
    void SetFeatureReply(const QString& node, const QByteArray& report);
    void Unplug(const QString& node);
    void Replug(const QString& node, const QString& newNode);
    // Sends an event to every monitor handed out.
    void Notify(quint32 event, quint32 deviceType = kHidDeviceTypeInterface);

    int LoadCount() const;
    int UnloadCount() const;
    int OpenHandleCount() const;
    int ReadCallCount() const;
    int ReadersWaiting() const;
    int StopWaiters() const;
    // True once a handle was closed while a read waited on it.
    bool ClosedWhileReading() const;
    QList<QByteArray> OutputReports(const QString& node) const;
    QList<QByteArray> FeatureReports(const QString& node) const;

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
    struct Device
    {
        CFakeHidDevice script;
        bool present = true;
        int generation = 0;
        QList<QByteArray> inputs;
        QByteArray featureReply;
        QList<QByteArray> outputs;
        QList<QByteArray> features;
    };
    struct Handle
    {
        int device = -1;
        int generation = 0;
        CHidAccess access = CHidAccess::ReadWrite;
    };

    int DeviceOfNode(const QString& node) const;
    // The device of a live handle; null when the handle is unknown or dead.
    Device* LiveDevice(int handle);

    // Standard primitives, which thread checkers understand.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<Device> m_devices;
    QHash<int, Handle> m_handles;
    QHash<int, bool> m_stopEvents;
    QHash<int, int> m_readsWaiting;
    QList<QPointer<CHidMonitor>> m_monitors;
    QList<quint32> m_tree;
    bool m_treeAvailable = false;
    bool m_loadFails = false;
    bool m_listFails = false;
    bool m_monitorFails = false;
    bool m_closedWhileReading = false;
    int m_nextHandle = 3;
    int m_loadCount = 0;
    int m_unloadCount = 0;
    int m_readCalls = 0;
    int m_readersWaiting = 0;
    int m_stopWaiters = 0;
    qint64 m_clockMs = 0;
};
