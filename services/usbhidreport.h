#pragma once

#include <QByteArray>

// One HID report: byte 0 is the report id, the payload follows. The buffer
// is zero-filled when it is (re)allocated. Sizes are 16-bit, so reports of
// any length a device can have fit; a report may also be empty (size 0), in
// which case it has no data, no id and no payload.
class CUsbHidReport
{
public:
    CUsbHidReport();
    // A report with room for payloadLength bytes after the id byte.
    explicit CUsbHidReport(quint16 payloadLength);
    CUsbHidReport(const CUsbHidReport& other);
    CUsbHidReport& operator=(const CUsbHidReport& other);
    virtual ~CUsbHidReport();

    // Copies other to the start of this report. A report that is at least as
    // large keeps its size and the bytes behind; a smaller one becomes a copy.
    void Assign(const CUsbHidReport& other);
    // A new zero-filled buffer of size bytes, unless the size is already so.
    void Resize(quint16 size);
    // Resize(payloadLength + 1); the largest payload is one less than the largest size.
    void SetLength(quint16 payloadLength);

    quint8* GetData();
    const quint8* GetData() const;
    quint16 GetSize() const { return quint16(m_buffer.size()); }
    void SetReportId(quint8 id);
    quint8 GetReportId() const;
    quint8* GetPayload();
    // The payload byte at index, null when it lies outside the report.
    quint8* GetPayloadByte(quint16 index);
    quint16 GetPayloadLength() const;

private:
    QByteArray m_buffer;
};
