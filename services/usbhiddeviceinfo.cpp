/*
 * Reads a device's identity through a CUsbHid. Attributes are always read; the manufacturer,
 * product, indexed and serial strings are read unless the vendor is in the silent list. The whole
 * query is timed with the backend clock, and a slow one is appended to g_HardwareProblems.
 */
#include "services/usbhiddeviceinfo.h"

#include "platform/hidbackend.h"
#include "services/hardwareproblems.h"
#include "services/hidlibraries.h"
#include "services/usbhid.h"

#include <algorithm>
#include <array>

namespace {

// Vendors whose devices are identified by their ids alone: they are not sent
// string requests (sorted for the search).
constexpr std::array<quint16, 36> kSilentVendors = {
    0x0000, 0x045E, 0x046D, 0x048D, 0x04B3, 0x04B4, 0x04EB, 0x04F2, 0x04F3, 0x056A, 0x056D, 0x05A3,
    0x05B8, 0x0603, 0x062A, 0x06CB, 0x0764, 0x0911, 0x0B05, 0x0B0E, 0x0C04, 0x0C40, 0x0C45, 0x0D62,
    0x17EF, 0x1B1C, 0x1D57, 0x203A, 0x248A, 0x2571, 0x258A, 0x3938, 0x413C, 0x8C00, 0xBEEF, 0xE0FF};

constexpr qint64 kSlowQueryMs = 1000;

qint64 Now()
{
    CHidBackend* hid = LoadedHidLibraries();
    // Without a loaded backend both readings are 0, so elapsed is 0 and no slow report is made.
    return hid ? hid->ClockMs() : 0;
}

QString Hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

} // namespace

void QueryDeviceInfo(const CUsbHid* usbHid, CUsbHidDeviceInfo* info)
{
    const qint64 start = Now();
    CHidAttributes attributes;
    // The result is not checked: if the interface is closed, the ids come from a
    // default-constructed attributes object.
    usbHid->GetAttributes(&attributes);
    info->vendorId = attributes.vendorId;
    info->productId = attributes.productId;
    info->versionNumber = attributes.version;
    // kSilentVendors must stay ascending for binary_search to find its entries. A listed vendor
    // returns here and leaves the caller's string fields untouched.
    if (std::binary_search(kSilentVendors.begin(), kSilentVendors.end(), info->vendorId))
        return;

    QString product;
    usbHid->GetString(CHidString::Manufacturer, 0, &info->manufacturer);
    usbHid->GetString(CHidString::Product, 0, &product);
    usbHid->GetString(CHidString::Indexed, 2, &info->indexedString2);
    // When indexed string 2 equals the product string, string 5 becomes the product. Two empty
    // strings count as equal, so a device with neither string also has string 5 requested.
    if (info->indexedString2 == product)
        usbHid->GetString(CHidString::Indexed, 5, &info->product);
    else
        info->product = product;
    usbHid->GetString(CHidString::SerialNumber, 0, &info->serialNumber);

    const qint64 elapsed = Now() - start;
    if (elapsed > kSlowQueryMs) {
        // One pass over all place markers, so a device string that holds "%2"
        // stays as it is.
        g_HardwareProblems.append(
            QStringLiteral("Get device information response time: %1 ms\n    %2\n    %3\n    %4\n"
                           "    VID=%5 (0x%6)\n    PID=%7 (0x%8)")
                .arg(QString::number(elapsed), info->manufacturer, info->indexedString2,
                     info->product.isEmpty() ? QStringLiteral("<unknown>") : info->product,
                     QString::number(info->vendorId), Hex4(info->vendorId), QString::number(info->productId),
                     Hex4(info->productId)));
    }
}
