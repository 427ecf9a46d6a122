#pragma once

#include "platform/hidbackend.h"
#include "services/usbhidfilter.h"

#include <memory>
#include <vector>

class CHidMonitor;
class CUsbHid;
class CUsbHidDevice;
class QObject;

// Holds the filter and the list of devices that the last enumeration found,
// claims devices against other processes and follows arrival and removal.
// Every enumeration replaces the whole list. With notifications registered,
// the window receives a CHidDeviceChangeEvent for each change and hands it
// to OnDeviceChange. Runs on the caller's thread; takes no locks.
class CUsbHidManager
{
public:
    CUsbHidManager();
    CUsbHidManager(const CUsbHidManager&) = delete;
    CUsbHidManager& operator=(const CUsbHidManager&) = delete;
    virtual ~CUsbHidManager();

    // Until this is called the filter matches nothing.
    void SetFilter(quint16 vendorId, quint16 productId, const QString& firstString, const QString& secondString,
                   int selector);
    int Enumerate();

    int GetDeviceCount() const { return int(m_devices.size()); }
    CUsbHidDevice* GetDevice(int index) const;
    int AddDevice();
    // The device that shares the interface's device id; null when none.
    CUsbHidDevice* FindDevice(const CUsbHid* usbHid) const;
    bool RemoveDevice(int index);
    void RemoveAllDevices();
    bool MoveDevice(int from, int to);

    // 1 or 0, or -1 when index is out of range.
    int IsDeviceClaimedElsewhere(int index) const;
    // Removes every device that someone else holds; returns how many.
    int RemoveDevicesClaimedElsewhere();
    // Claims devices in list order until wanted succeeded (-1 or 0: all).
    // Mode 1 removes devices that could not be claimed, mode 2 also the
    // devices behind the last one wanted. Returns how many were claimed.
    int ClaimDevices(int wanted, int mode);

    int RegisterNotifications(QObject* window);
    int UnregisterNotifications();
    int OnDeviceChange(quint32 event, const CHidBroadcastHeader& broadcast);

private:
    CUsbHidFilter m_filter;
    std::vector<std::unique_ptr<CUsbHidDevice>> m_devices;
    std::unique_ptr<CHidMonitor> m_monitor;
    bool m_haveLibraries = false;
};

// Whether the maker's input device ("Karnodex IO") is connected.
bool IsInputDevicePresent();
