#pragma once

#include "services/usbhidfilter.h"

class CUsbHid;
class CUsbHidManager;

// Finds the HID interfaces that are present, keeps those that pass a filter
// and groups them by physical device into the manager's list, ordered as the
// devices stand in the device tree (devices not found there last, in their
// order). Runs on the caller's thread.
class CUsbHidEnum
{
public:
    // Empties g_HardwareProblems first. 0, or 1 when no interface list could be had.
    static int Enumerate(CUsbHidManager* manager, CUsbHidFilter filter);
    static bool MatchFilter(const CUsbHid* usbHid, const CUsbHidFilter& filter);

private:
    static void OrderByDeviceTree(CUsbHidManager* manager);
};
