#pragma once

#include <QList>
#include <QString>

class CHidMonitor;
class QObject;

// Device-change event codes and the broadcast device type of a HID interface,
// as the device layer above expects them.
constexpr quint32 kHidEventArrival = 0x8000;
constexpr quint32 kHidEventRemoveComplete = 0x8004;
constexpr quint32 kHidEventNodesChanged = 0x0007;
constexpr quint32 kHidDeviceTypeInterface = 5;

// What identifies one HID interface beyond its node: kept by an opened
// interface to find it again after it came back.
struct CHidInterfaceRecord
{
    QString identity;
};

// One HID interface as the enumeration lists it.
struct CHidInterfaceEntry
{
    QString path;
    CHidInterfaceRecord record;
};

struct CHidAttributes
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 version = 0;
};

// Report lengths in bytes, each counting the report-id byte (0 for a type
// without reports); numbered when the device uses report ids.
struct CHidCapabilities
{
    quint16 inputLength = 0;
    quint16 outputLength = 0;
    quint16 featureLength = 0;
    bool numbered = false;
};

// The header of a device-change broadcast.
struct CHidBroadcastHeader
{
    quint32 deviceType = 0;
};

enum class CHidAccess { ReadWrite, QueryOnly, Read, Write };
enum class CHidString { Manufacturer, Product, SerialNumber, Indexed };
enum class CHidIo { Done, TimedOut, NotConnected, Failed, WaitFailed, Stopped };

constexpr int kInvalidHidHandle = -1;

// What the USB HID device layer needs of the system's HID stack. Handles are
// small non-negative integers, kInvalidHidHandle when missing. One
// process-wide instance serves the whole program (the Linux backend unless a
// test installs another). Read, WaitForStop and the stop-event calls may run
// on a read thread while the other calls run on the caller's thread.
class CHidBackend
{
public:
    virtual ~CHidBackend() = default;

    // Makes the stack usable (false when it cannot be) and gives it back.
    virtual bool Load() = 0;
    virtual void Unload() = 0;

    // The HID interfaces present; false when no list could be had.
    virtual bool ListInterfaces(QList<CHidInterfaceEntry>* entries) = 0;
    // The node that belongs to the interface now; empty when it is not present.
    virtual QString FindNode(const CHidInterfaceRecord& record) = 0;
    // The physical device the interface belongs to; 0 when unknown.
    virtual quint32 DeviceId(const CHidInterfaceRecord& record) = 0;
    // The ids of the device tree in pre-order; false when the tree cannot be read.
    virtual bool DeviceTreeOrder(QList<quint32>* ids) = 0;

    virtual int Open(const QString& node, CHidAccess access) = 0;
    virtual void Close(int handle) = 0;
    virtual bool GetCapabilities(int handle, CHidCapabilities* capabilities) = 0;
    virtual bool GetAttributes(int handle, CHidAttributes* attributes) = 0;
    // The string as the device gives it; index counts only for Indexed.
    virtual bool GetString(int handle, CHidString which, int index, QString* text) = 0;
    virtual bool SetInputBufferCount(int handle, int count) = 0;

    // Reads one input report into buffer (length bytes). With prependId the
    // device sends no id byte and a 0 is put in front. Waits up to timeoutMs
    // (-1: without limit) and, when stopEvent is valid, ends with Stopped as
    // soon as it is signalled. *received = the bytes in buffer.
    virtual CHidIo Read(int handle, int stopEvent, quint8* buffer, int length, bool prependId, int timeoutMs,
                        int* received) = 0;
    // Writes length bytes; timeoutMs -1 writes without a limit.
    virtual CHidIo Write(int handle, const quint8* data, int length, int timeoutMs) = 0;
    virtual bool SetFeature(int handle, const quint8* data, int length) = 0;
    virtual bool GetFeature(int handle, quint8* buffer, int length) = 0;

    virtual int CreateStopEvent() = 0;
    virtual void SignalStopEvent(int stopEvent) = 0;
    virtual void CloseStopEvent(int stopEvent) = 0;
    // Blocks until the stop event is signalled.
    virtual void WaitForStop(int stopEvent) = 0;

    // A source of arrival and removal events; null when none can be had.
    virtual CHidMonitor* CreateMonitor() = 0;
    // A monotonic clock in milliseconds, for timing device queries.
    virtual qint64 ClockMs() = 0;

    // The process-wide instance.
    static CHidBackend* Instance();
    // Installs backend (null: the Linux backend again) and returns the one before.
    static CHidBackend* SetInstance(CHidBackend* backend);
};
