#pragma once

#include <QString>

class CUsbHid;

// The identity of a physical device, read from its first interface. Every
// string is narrowed to 8 bits (CUsbHid::NarrowString).
struct CUsbHidDeviceInfo
{
    QString manufacturer;
    QString indexedString2;
    // The product string, or string 5 when string 2 repeats the product string.
    QString product;
    QString serialNumber;
    quint16 vendorId = 0;
    quint16 productId = 0;
    quint16 versionNumber = 0;
};

// Fills info from the interface's attributes and strings. Devices of the
// vendors whose strings are never asked for keep empty strings. A query that
// took more than a second adds a slow-device report to g_HardwareProblems.
void QueryDeviceInfo(const CUsbHid* usbHid, CUsbHidDeviceInfo* info);
