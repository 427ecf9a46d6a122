#pragma once

#include "platform/hidbackend.h"

#include <QString>

class CUsbHidReport;

// One opened HID interface: a query handle for attributes, strings, feature
// reports and synchronous writes, and a read and a write handle whose waits
// end by time-out. Results are the device layer's codes (usbhidresult.h).
// Every call first sizes the report it is given to the device's length for
// that report type, so no buffer is shorter than what the device sends.
// While the HID stack cannot be loaded, nothing reaches the system: opening
// fails and everything else finds the device closed. Used on one thread; a
// pipe's read loop (CUsbHidPipe) is the only other user of the read handle.
class CUsbHid
{
public:
    CUsbHid();
    CUsbHid(const CUsbHid&) = delete;
    CUsbHid& operator=(const CUsbHid&) = delete;
    virtual ~CUsbHid();

    // Opens path (closing what was open first): 0 or 2.
    int Open(const QString& path, const CHidInterfaceRecord& record);
    // 0, or 3 when not open.
    virtual int Close();
    bool IsOpen() const { return m_queryHandle != kInvalidHidHandle; }

    int ReadReport(CUsbHidReport& report, int milliseconds);
    int WriteReport(CUsbHidReport& report, int milliseconds);
    int WriteReportSync(CUsbHidReport& report);
    int SetFeature(CUsbHidReport& report);
    int GetFeature(CUsbHidReport& report);

    // Size report (when given) to the device's length and return that length.
    int PrepareInputReport(CUsbHidReport* report) const;
    int PrepareOutputReport(CUsbHidReport* report) const;
    int PrepareFeatureReport(CUsbHidReport* report) const;

    // 0 while this interface is present at its open path, else 12.
    int IsPresent() const;
    // The physical device shared by all interfaces of one device; 0 when unknown.
    quint32 GetDeviceId() const;
    // Follows an arrival (reopens a closed interface that is back) or any
    // other device change (closes an open interface that is gone).
    int OnDeviceChange(quint32 event);

    bool GetAttributes(CHidAttributes* attributes) const;
    // A device string narrowed to 8 bits (NarrowString); empty and false when
    // the device has none. index counts only for CHidString::Indexed.
    bool GetString(CHidString which, int index, QString* text) const;

    // Each UTF-16 unit becomes its low byte, up to the first unit whose low
    // byte is 0: characters up to U+00FF stay as they are, higher ones lose
    // their high byte, and one such as U+0100 ends the text.
    static QString NarrowString(QStringView text);

protected:
    CHidBackend* Backend() const { return m_hid; }
    int ReadHandle() const { return m_readHandle; }
    const CHidCapabilities& Capabilities() const { return m_capabilities; }

private:
    CHidBackend* m_hid = nullptr;
    QString m_path;
    CHidInterfaceRecord m_record;
    int m_queryHandle = kInvalidHidHandle;
    int m_readHandle = kInvalidHidHandle;
    int m_writeHandle = kInvalidHidHandle;
    CHidCapabilities m_capabilities;
};
