/*
 * Keeps the devices that the last enumeration found, each owned through a unique_ptr, so erasing
 * an entry destroys that device. Enumerate clears the list and then hands this manager and the
 * stored filter to CUsbHidEnum::Enumerate. Claiming, removing and moving all work on list indexes,
 * and removing an entry shifts every later index down by one. RegisterNotifications creates a
 * monitor from the loaded HID backend and turns each of its signals into a CHidDeviceChangeEvent
 * sent to the window. OnDeviceChange then passes the event to every pipe of every device.
 */
#include "services/usbhidmanager.h"

#include "platform/hiddevicechangeevent.h"
#include "platform/hidmonitor.h"
#include "services/hidlibraries.h"
#include "services/usbhid.h"
#include "services/usbhiddevice.h"
#include "services/usbhidenum.h"
#include "services/usbhidpipe.h"
#include "services/usbhidresult.h"

#include <QCoreApplication>

#include <algorithm>

// m_haveLibraries records whether LoadHidLibraries succeeded, so the destructor unloads only what
// this manager loaded.
CUsbHidManager::CUsbHidManager()
    : m_haveLibraries(LoadHidLibraries())
{
}

CUsbHidManager::~CUsbHidManager()
{
    // Teardown runs in this order: dropping the monitor stops further change signals, the devices
    // are destroyed next, and the libraries are unloaded last.
    UnregisterNotifications();
    RemoveAllDevices();
    if (m_haveLibraries)
        UnloadHidLibraries();
}

void CUsbHidManager::SetFilter(quint16 vendorId, quint16 productId, const QString& firstString,
                               const QString& secondString, int selector)
{
    m_filter.vendorId = vendorId;
    m_filter.productId = productId;
    m_filter.firstString = firstString;
    m_filter.secondString = secondString;
    m_filter.selector = selector;
}

int CUsbHidManager::Enumerate()
{
    // Each call starts from an empty list, so indexes and pointers from an earlier enumeration no
    // longer hold.
    RemoveAllDevices();
    return CUsbHidEnum::Enumerate(this, m_filter);
}

CUsbHidDevice* CUsbHidManager::GetDevice(int index) const
{
    // Any out-of-range index, negative included, gives null, and the device stays owned by the
    // list.
    return index >= 0 && index < GetDeviceCount() ? m_devices[size_t(index)].get() : nullptr;
}

int CUsbHidManager::AddDevice()
{
    m_devices.push_back(std::make_unique<CUsbHidDevice>());
    // The new device is last, so with three devices already listed this returns 3.
    return GetDeviceCount() - 1;
}

CUsbHidDevice* CUsbHidManager::FindDevice(const CUsbHid* usbHid) const
{
    // A linear search by device id; when ids repeat, the first device in list order wins.
    const quint32 id = usbHid->GetDeviceId();
    for (const auto& device : m_devices) {
        if (device->GetId() == id)
            return device.get();
    }
    return nullptr;
}

bool CUsbHidManager::RemoveDevice(int index)
{
    if (index < 0 || index >= GetDeviceCount())
        return false;
    m_devices.erase(m_devices.begin() + index);
    return true;
}

void CUsbHidManager::RemoveAllDevices()
{
    m_devices.clear();
}

bool CUsbHidManager::MoveDevice(int from, int to)
{
    if (from < 0 || from >= GetDeviceCount() || to < 0 || to >= GetDeviceCount())
        return false;
    const auto first = m_devices.begin();
    // With [A,B,C,D,E], from 3 to 1 gives [A,D,B,C,E] and from 1 to 3 gives [A,C,D,B,E]; when from
    // equals to, the rotate is empty and nothing moves.
    if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
    else
        std::rotate(first + from, first + from + 1, first + to + 1);
    return true;
}

int CUsbHidManager::IsDeviceClaimedElsewhere(int index) const
{
    const CUsbHidDevice* device = GetDevice(index);
    if (!device)
        return -1;
    return device->IsClaimedElsewhere() ? 1 : 0;
}

int CUsbHidManager::RemoveDevicesClaimedElsewhere()
{
    // The partition is stable, so kept devices keep their order; [A*,B,C*] with * claimed
    // elsewhere keeps [B], erases A and C and returns 2.
    const auto kept = std::stable_partition(m_devices.begin(), m_devices.end(),
                                            [](const auto& device) { return !device->IsClaimedElsewhere(); });
    const int removed = int(m_devices.end() - kept);
    m_devices.erase(kept, m_devices.end());
    return removed;
}

int CUsbHidManager::ClaimDevices(int wanted, int mode)
{
    // Wanted -1 or 0 never equals claimed after its increment, so every device is tried. With
    // wanted 2, mode 2 and [A ok, B fails, C ok, D]: A is claimed, B is removed so C moves to
    // index 1, C is claimed, D is erased, and 2 is returned. Any mode other than 1 or 2 leaves
    // devices that fail in place.
    int claimed = 0;
    int index = 0;
    while (index < GetDeviceCount()) {
        if (m_devices[size_t(index)]->Claim(true)) {
            if (++claimed == wanted) {
                if (mode == 2)
                    m_devices.erase(m_devices.begin() + index + 1, m_devices.end());
                return claimed;
            }
            ++index;
        } else if (mode == 1 || mode == 2) {
            // The next device moves up into this index.
            RemoveDevice(index);
        } else {
            ++index;
        }
    }
    return claimed;
}

int CUsbHidManager::RegisterNotifications(QObject* window)
{
    // The monitor's presence is the only registration state.
    if (m_monitor)
        return kUsbHidAlreadyRegistered;
    if (!window)
        return kUsbHidNoWindow;
    CHidBackend* hid = LoadedHidLibraries();
    // Without loaded libraries there is no backend, so registration fails.
    m_monitor.reset(hid ? hid->CreateMonitor() : nullptr);
    if (!m_monitor)
        return kUsbHidRegisterFailed;
    // The window is the context: a window that goes away receives nothing more.
    QObject::connect(m_monitor.get(), &CHidMonitor::sig_DeviceChange, window,
                     [window](quint32 event, quint32 deviceType) {
                         // sendEvent delivers the event straight to the window's handler, without
                         // queuing it.
                         CHidDeviceChangeEvent change(event, deviceType);
                         QCoreApplication::sendEvent(window, &change);
                     });
    return kUsbHidSuccess;
}

int CUsbHidManager::UnregisterNotifications()
{
    if (!m_monitor)
        return kUsbHidNotRegistered;
    m_monitor.reset();
    return kUsbHidSuccess;
}

int CUsbHidManager::OnDeviceChange(quint32 event, const CHidBroadcastHeader& broadcast)
{
    if (!m_monitor)
        return kUsbHidNotRegistered;
    // Other event kinds return before the device type is checked.
    if (event != kHidEventArrival && event != kHidEventRemoveComplete)
        return kUsbHidOtherEvent;
    if (broadcast.deviceType != kHidDeviceTypeInterface)
        return kUsbHidNothingToDo;
    if (m_devices.empty())
        return kUsbHidNotPresent;
    // Every pipe is asked, even after one has answered. NotPresent from any pipe outranks
    // DevicesChanged; otherwise the result stays NothingToDo.
    int result = kUsbHidNothingToDo;
    bool notPresent = false;
    for (const auto& device : m_devices) {
        for (int index = 0; index < device->GetPipeCount(); ++index) {
            const int answer = device->GetPipe(index)->OnDeviceChange(event);
            if (answer == kUsbHidNotPresent || answer == kUsbHidReopened || answer == kUsbHidNotConnected)
                result = kUsbHidDevicesChanged;
            if (answer == kUsbHidNotPresent)
                notPresent = true;
        }
    }
    return notPresent ? kUsbHidNotPresent : result;
}

bool IsInputDevicePresent()
{
    // A local manager, so its destructor unloads whatever libraries it loaded here.
    CUsbHidManager manager;
    manager.SetFilter(0, 0, QString(), QStringLiteral("Karnodex IO"), -1);
    manager.Enumerate();
    // The count of the list decides; the value Enumerate returns is ignored.
    return manager.GetDeviceCount() != 0;
}
