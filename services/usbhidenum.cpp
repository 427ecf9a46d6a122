/*
 * Builds the manager's device list. Each listed interface is opened as a pipe and filtered, then
 * attached to the device FindDevice matches, or to a new device whose identity is read from this
 * first pipe. The devices are then reordered to follow the backend's device tree. A pipe that
 * fails to open or to match is destroyed at the end of its iteration.
 */
#include "services/usbhidenum.h"

#include "platform/hidbackend.h"
#include "services/hardwareproblems.h"
#include "services/hidlibraries.h"
#include "services/usbhiddevice.h"
#include "services/usbhidmanager.h"
#include "services/usbhidpipe.h"
#include "services/usbhidresult.h"

#include <memory>

int CUsbHidEnum::Enumerate(CUsbHidManager* manager, CUsbHidFilter filter)
{
    g_HardwareProblems.clear();
    CHidBackend* hid = LoadedHidLibraries();
    QList<CHidInterfaceEntry> entries;
    if (!hid || !hid->ListInterfaces(&entries))
        return kUsbHidFailed;
    for (const CHidInterfaceEntry& entry : std::as_const(entries)) {
        auto pipe = std::make_unique<CUsbHidPipe>();
        if (pipe->Open(entry.path, entry.record) != kUsbHidSuccess || !MatchFilter(pipe.get(), filter))
            continue;
        CUsbHidDevice* device = manager->FindDevice(pipe.get());
        if (!device) {
            device = manager->GetDevice(manager->AddDevice());
            QueryDeviceInfo(pipe.get(), &device->Info());
        }
        // release hands ownership to the device only after every earlier step has passed, so the
        // pipe is never owned twice.
        device->AddPipe(pipe.release());
    }
    OrderByDeviceTree(manager);
    return kUsbHidSuccess;
}

bool CUsbHidEnum::MatchFilter(const CUsbHid* usbHid, const CUsbHidFilter& filter)
{
    CUsbHidDeviceInfo info;
    QueryDeviceInfo(usbHid, &info);
    if (!filter.firstString.isEmpty() && filter.firstString != info.indexedString2)
        return false;
    if (!filter.secondString.isEmpty() && filter.secondString != info.product)
        return false;
    // Only the sign of the low byte counts: selector 0x80 gives -128 and passes, while 0x17F gives
    // 127 and is rejected.
    if (static_cast<qint8>(filter.selector & 0xFF) >= 0)
        return false;
    if (filter.vendorId != 0 && filter.vendorId != info.vendorId)
        return false;
    return filter.productId == 0 || filter.productId == info.productId;
}

void CUsbHidEnum::OrderByDeviceTree(CUsbHidManager* manager)
{
    CHidBackend* hid = LoadedHidLibraries();
    QList<quint32> tree;
    if (!hid || !hid->DeviceTreeOrder(&tree))
        return;
    int position = 0;
    for (const quint32 node : std::as_const(tree)) {
        for (int index = position; index < manager->GetDeviceCount(); ++index) {
            if (manager->GetDevice(index)->GetId() == node) {
                // position counts the devices already placed, so each search starts after them. A
                // tree node that matches no device is skipped, and unmatched devices end up after
                // the placed ones.
                manager->MoveDevice(index, position++);
                break;
            }
        }
    }
}
