/*
 * Wraps one HID interface through the loaded backend. Open takes a query handle, read-write or
 * else query-only, and reads the capabilities through it, then opens separate read and write
 * handles. Each report call sizes the caller's report to the capability length, transfers, and
 * maps the backend's outcome to a usbhidresult code. A backend reference is taken on construction
 * and returned on destruction. OnDeviceChange uses the saved path and interface record to close an
 * interface that vanished or to reopen it wherever it reappears.
 */
#include "services/usbhid.h"

#include "services/hidlibraries.h"
#include "services/usbhidreport.h"
#include "services/usbhidresult.h"

#include <cstring>

namespace {

// Grows report to length bytes, keeping what it holds (the id byte of a
// feature request, the payload of a write) and zero-filling the rest.
void EnsureSize(CUsbHidReport& report, quint16 length)
{
    // EnsureSize never shrinks: a report already as long as the device length, or longer, keeps
    // its size and contents.
    if (report.GetSize() >= length)
        return;
    // A fresh report receives the old bytes and is then assigned. For example, a 1-byte feature
    // request grown to featureLength 9 keeps its byte at offset 0, followed by 8 more bytes.
    CUsbHidReport sized;
    sized.Resize(length);
    if (report.GetSize() > 0)
        std::memcpy(sized.GetData(), report.GetData(), report.GetSize());
    report.Assign(sized);
}

int PrepareReport(CUsbHidReport* report, quint16 length)
{
    // A null report is accepted, so callers can ask for the length without supplying a buffer.
    if (report)
        report->Resize(length);
    return length;
}

} // namespace

CUsbHid::CUsbHid()
{
    // Only a reference actually taken is given back in the destructor.
    if (LoadHidLibraries())
        m_hid = LoadedHidLibraries();
}

CUsbHid::~CUsbHid()
{
    // The handles are closed while m_hid is still loaded, because Close goes through it.
    CUsbHid::Close();
    if (m_hid)
        UnloadHidLibraries();
}

int CUsbHid::Open(const QString& path, const CHidInterfaceRecord& record)
{
    if (!m_hid)
        return kUsbHidOpenFailed;
    if (IsOpen())
        Close();
    // Falling back to query-only still lets a device that refuses data access report its
    // capabilities.
    int query = m_hid->Open(path, CHidAccess::ReadWrite);
    if (query == kInvalidHidHandle)
        query = m_hid->Open(path, CHidAccess::QueryOnly);
    if (query == kInvalidHidHandle)
        return kUsbHidOpenFailed;
    CHidCapabilities capabilities;
    // Without capabilities no report length is known, so the query handle is given back and the
    // open fails.
    if (!m_hid->GetCapabilities(query, &capabilities)) {
        m_hid->Close(query);
        return kUsbHidOpenFailed;
    }
    const int read = m_hid->Open(path, CHidAccess::Read);
    const int write = m_hid->Open(path, CHidAccess::Write);
    // Both data handles are required, so if either fails all three are passed back and the object
    // stays closed.
    if (read == kInvalidHidHandle || write == kInvalidHidHandle) {
        m_hid->Close(read);
        m_hid->Close(write);
        m_hid->Close(query);
        return kUsbHidOpenFailed;
    }
    // Members are set only after every handle is open, so a failed Open leaves IsOpen false.
    m_path = path;
    m_record = record;
    m_queryHandle = query;
    m_readHandle = read;
    m_writeHandle = write;
    m_capabilities = capabilities;
    // A larger input ring where the stack allows it; the outcome changes nothing.
    for (const int count : {200, 128, 64}) {
        if (m_hid->SetInputBufferCount(query, count))
            break;
    }
    return kUsbHidSuccess;
}

int CUsbHid::Close()
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    m_hid->Close(m_queryHandle);
    m_hid->Close(m_readHandle);
    m_hid->Close(m_writeHandle);
    m_queryHandle = kInvalidHidHandle;
    m_readHandle = kInvalidHidHandle;
    m_writeHandle = kInvalidHidHandle;
    m_path.clear();
    return kUsbHidSuccess;
}

int CUsbHid::ReadReport(CUsbHidReport& report, int milliseconds)
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    // The report may be longer than inputLength, but only inputLength bytes are requested.
    EnsureSize(report, m_capabilities.inputLength);
    int received = 0;
    const CHidIo io = m_hid->Read(m_readHandle, kInvalidHidHandle, report.GetData(), m_capabilities.inputLength,
                                  !m_capabilities.numbered, milliseconds, &received);
    switch (io) {
    case CHidIo::Done:
        // A shorter report leaves no bytes of an earlier one behind.
        if (received < report.GetSize())
            std::memset(report.GetData() + received, 0, size_t(report.GetSize() - received));
        return kUsbHidSuccess;
    // All handles are closed here, so a later arrival event can reopen the interface through
    // OnDeviceChange.
    case CHidIo::NotConnected:
        Close();
        return kUsbHidNotConnected;
    case CHidIo::TimedOut:
        return kUsbHidReadTimedOut;
    default:
        return kUsbHidFailed;
    }
}

int CUsbHid::WriteReport(CUsbHidReport& report, int milliseconds)
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    EnsureSize(report, m_capabilities.outputLength);
    switch (m_hid->Write(m_writeHandle, report.GetData(), m_capabilities.outputLength, milliseconds)) {
    case CHidIo::Done:
        return kUsbHidSuccess;
    case CHidIo::TimedOut:
        return kUsbHidWriteTimedOut;
    case CHidIo::WaitFailed:
        return kUsbHidFailed;
    default:
        return kUsbHidWriteFailed;
    }
}

int CUsbHid::WriteReportSync(CUsbHidReport& report)
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    EnsureSize(report, m_capabilities.outputLength);
    // This uses the query handle with -1 as the wait, unlike WriteReport, which uses the write
    // handle and the caller's time-out. Every outcome other than Done maps to the same code.
    return m_hid->Write(m_queryHandle, report.GetData(), m_capabilities.outputLength, -1) == CHidIo::Done
               ? kUsbHidSuccess
               : kUsbHidWriteFailed;
}

int CUsbHid::SetFeature(CUsbHidReport& report)
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    EnsureSize(report, m_capabilities.featureLength);
    // Feature calls go through the query handle, which may be the query-only one, and always
    // transfer featureLength bytes.
    return m_hid->SetFeature(m_queryHandle, report.GetData(), m_capabilities.featureLength) ? kUsbHidSuccess
                                                                                             : kUsbHidWriteFailed;
}

int CUsbHid::GetFeature(CUsbHidReport& report)
{
    if (!IsOpen())
        return kUsbHidNotOpen;
    EnsureSize(report, m_capabilities.featureLength);
    return m_hid->GetFeature(m_queryHandle, report.GetData(), m_capabilities.featureLength)
               ? kUsbHidSuccess
               : kUsbHidGetFeatureFailed;
}

int CUsbHid::PrepareInputReport(CUsbHidReport* report) const
{
    return PrepareReport(report, m_capabilities.inputLength);
}

int CUsbHid::PrepareOutputReport(CUsbHidReport* report) const
{
    return PrepareReport(report, m_capabilities.outputLength);
}

int CUsbHid::PrepareFeatureReport(CUsbHidReport* report) const
{
    return PrepareReport(report, m_capabilities.featureLength);
}

int CUsbHid::IsPresent() const
{
    // Compares the node found now for the saved record with the path that was opened. An empty
    // path, meaning closed, never counts as present, so m_hid is used only once Open has
    // succeeded.
    return !m_path.isEmpty() && m_hid->FindNode(m_record) == m_path ? kUsbHidSuccess : kUsbHidNotConnected;
}

quint32 CUsbHid::GetDeviceId() const
{
    return m_hid ? m_hid->DeviceId(m_record) : 0;
}

int CUsbHid::OnDeviceChange(quint32 event)
{
    if (event == kHidEventArrival) {
        if (IsOpen())
            return kUsbHidNothingToDo;
        // The interface comes back under its identity, perhaps at another node.
        const QString node = m_hid ? m_hid->FindNode(m_record) : QString();
        if (node.isEmpty())
            return kUsbHidNotPresent;
        // Open assigns its record parameter to m_record, so a copy is passed rather than a
        // reference to m_record itself.
        const CHidInterfaceRecord record = m_record;
        return Open(node, record) == kUsbHidSuccess ? kUsbHidReopened : kUsbHidOpenFailed;
    }
    // For any other event: an interface still at its path needs nothing, a closed one reports not
    // open, and an open one that has gone is closed.
    if (IsPresent() == kUsbHidSuccess)
        return kUsbHidNothingToDo;
    if (!IsOpen())
        return kUsbHidNotOpen;
    Close();
    return kUsbHidNotConnected;
}

bool CUsbHid::GetAttributes(CHidAttributes* attributes) const
{
    return IsOpen() && m_hid->GetAttributes(m_queryHandle, attributes);
}

bool CUsbHid::GetString(CHidString which, int index, QString* text) const
{
    // The output is cleared first, so a closed device or a missing string leaves it empty.
    text->clear();
    QString raw;
    if (!IsOpen() || !m_hid->GetString(m_queryHandle, which, index, &raw))
        return false;
    *text = NarrowString(raw);
    return true;
}

QString CUsbHid::NarrowString(QStringView text)
{
    QString narrowed;
    narrowed.reserve(text.size());
    for (const QChar unit : text) {
        // For example, U+00E9 stays U+00E9, and U+0141 becomes U+0041 because only its low byte is
        // kept.
        const char16_t low = unit.unicode() & 0xFF;
        if (low == 0)
            break;
        narrowed.append(QChar(low));
    }
    return narrowed;
}
