#pragma once

#include "platform/fakehidbackend.h"

// Test helpers around the fake HID backend.
namespace FakeHid {

// The fake as the process-wide HID stack for the life of this object.
class CInstalled
{
public:
    CInstalled() : m_previous(CHidBackend::SetInstance(&m_fake)) {}
    ~CInstalled() { CHidBackend::SetInstance(m_previous); }
    CInstalled(const CInstalled&) = delete;
    CInstalled& operator=(const CInstalled&) = delete;

    CFakeHidBackend& operator*() { return m_fake; }
    CFakeHidBackend* operator->() { return &m_fake; }

private:
    CFakeHidBackend m_fake;
    CHidBackend* m_previous;
};

// An interface of a physical device: node "/dev/hidraw<n>", an identity of
// its own, 8-byte input and output reports and 4-byte feature reports, id
// byte included, without report ids.
inline CFakeHidDevice Device(int n, quint32 deviceId, quint16 vendorId = 0x1234, quint16 productId = 0x5678,
                             const QString& product = QStringLiteral("Karnodex IO"))
{
    CFakeHidDevice device;
    device.node = QStringLiteral("/dev/hidraw%1").arg(n);
    device.identity = QStringLiteral("/sys/devices/usb1/1-%1/1-%1:1.%2/0003:%3:%4")
                          .arg(deviceId)
                          .arg(n)
                          .arg(vendorId, 4, 16, QLatin1Char('0'))
                          .arg(productId, 4, 16, QLatin1Char('0'));
    device.deviceId = deviceId;
    device.attributes.vendorId = vendorId;
    device.attributes.productId = productId;
    device.attributes.version = 0x0110;
    device.manufacturer = QStringLiteral("Karnodex");
    device.product = product;
    device.serialNumber = QStringLiteral("K-%1").arg(n);
    device.capabilities.inputLength = 8;
    device.capabilities.outputLength = 8;
    device.capabilities.featureLength = 4;
    return device;
}

inline CHidInterfaceRecord Record(const CFakeHidDevice& device)
{
    return {device.identity};
}

} // namespace FakeHid
