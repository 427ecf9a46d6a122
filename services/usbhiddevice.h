#pragma once

#include "platform/namedlock.h"
#include "services/usbhiddeviceinfo.h"

#include <memory>
#include <vector>

class CUsbHidPipe;

// One physical device: its identity and the pipes of its HID interfaces,
// which it owns. It can be claimed against other processes (and other
// devices of this process) through the lock "claimdevice_<id in lower-case
// hex>"; the claim is released with Claim(false) or on destruction.
class CUsbHidDevice
{
public:
    CUsbHidDevice() = default;
    CUsbHidDevice(const CUsbHidDevice&) = delete;
    CUsbHidDevice& operator=(const CUsbHidDevice&) = delete;
    virtual ~CUsbHidDevice();

    CUsbHidDeviceInfo& Info() { return m_info; }
    const CUsbHidDeviceInfo& Info() const { return m_info; }

    // Takes the pipe, sets the id to the pipe's device id and returns its index.
    int AddPipe(CUsbHidPipe* pipe);
    CUsbHidPipe* GetPipe(int index) const;
    int GetPipeCount() const { return int(m_pipes.size()); }
    quint32 GetId() const { return m_id; }
    bool RemovePipe(int index);
    void RemoveAllPipes();

    // claim true: true when this object holds the claim (now or already),
    // false when someone else holds it. claim false: releases; true.
    bool Claim(bool claim);
    // True when someone else holds the claim; never for the holder itself.
    bool IsClaimedElsewhere() const;

private:
    QString ClaimName() const;

    CUsbHidDeviceInfo m_info;
    std::vector<std::unique_ptr<CUsbHidPipe>> m_pipes;
    quint32 m_id = 0;
    CNamedLock m_claim;
};
