/*
 * Keeps one report in a QByteArray whose byte 0 is the id. Each accessor returns null or zero on
 * an empty buffer instead of indexing it.
 */
#include "services/usbhidreport.h"

#include <cstring>

// The default report is one zero byte: an id and no payload.
CUsbHidReport::CUsbHidReport()
    : m_buffer(1, '\0')
{
}

CUsbHidReport::CUsbHidReport(quint16 payloadLength)
{
    // The buffer starts empty, so this always allocates; payload 0xFFFF is capped to size 0xFFFF,
    // which leaves 0xFFFE payload bytes.
    SetLength(payloadLength);
}

CUsbHidReport::CUsbHidReport(const CUsbHidReport& other)
    : m_buffer(other.m_buffer)
{
}

CUsbHidReport& CUsbHidReport::operator=(const CUsbHidReport& other)
{
    Assign(other);
    return *this;
}

CUsbHidReport::~CUsbHidReport() = default;

void CUsbHidReport::Assign(const CUsbHidReport& other)
{
    if (&other == this)
        return;
    // Copying a 3-byte report into a 10-byte one writes bytes 0 to 2 and keeps bytes 3 to 9; an
    // empty or smaller target takes a full copy.
    if (!m_buffer.isEmpty() && m_buffer.size() >= other.m_buffer.size()) {
        if (!other.m_buffer.isEmpty())
            std::memcpy(m_buffer.data(), other.m_buffer.constData(), size_t(other.m_buffer.size()));
        return;
    }
    m_buffer = other.m_buffer;
}

void CUsbHidReport::Resize(quint16 size)
{
    if (m_buffer.size() == size)
        return;
    m_buffer = QByteArray(size, '\0');
}

void CUsbHidReport::SetLength(quint16 payloadLength)
{
    Resize(quint16(std::min<int>(payloadLength + 1, 0xFFFF)));
}

quint8* CUsbHidReport::GetData()
{
    return m_buffer.isEmpty() ? nullptr : reinterpret_cast<quint8*>(m_buffer.data());
}

const quint8* CUsbHidReport::GetData() const
{
    return m_buffer.isEmpty() ? nullptr : reinterpret_cast<const quint8*>(m_buffer.constData());
}

void CUsbHidReport::SetReportId(quint8 id)
{
    if (!m_buffer.isEmpty())
        m_buffer[0] = char(id);
}

quint8 CUsbHidReport::GetReportId() const
{
    return m_buffer.isEmpty() ? 0 : quint8(m_buffer.at(0));
}

quint8* CUsbHidReport::GetPayload()
{
    return m_buffer.isEmpty() ? nullptr : GetData() + 1;
}

quint8* CUsbHidReport::GetPayloadByte(quint16 index)
{
    // With size 4, indexes 0 to 2 are valid, and index 3 gives null because 4 < 4 fails.
    return int(index) + 1 < m_buffer.size() ? GetData() + index + 1 : nullptr;
}

quint16 CUsbHidReport::GetPayloadLength() const
{
    return m_buffer.isEmpty() ? 0 : quint16(m_buffer.size() - 1);
}
