/*
 * Keeps a physical device's pipes in an owning vector, indexed by insertion order. A named lock,
 * whose name is built from the device id, guards the device across processes.
 */
#include "services/usbhiddevice.h"

#include "services/usbhidpipe.h"

CUsbHidDevice::~CUsbHidDevice()
{
    RemoveAllPipes();
}

int CUsbHidDevice::AddPipe(CUsbHidPipe* pipe)
{
    // Each added pipe overwrites the id, so the id, and with it the claim name, follows the last
    // pipe added.
    m_id = pipe->GetDeviceId();
    m_pipes.emplace_back(pipe);
    return int(m_pipes.size()) - 1;
}

CUsbHidPipe* CUsbHidDevice::GetPipe(int index) const
{
    return index >= 0 && index < GetPipeCount() ? m_pipes[size_t(index)].get() : nullptr;
}

bool CUsbHidDevice::RemovePipe(int index)
{
    if (index < 0 || index >= GetPipeCount())
        return false;
    m_pipes.erase(m_pipes.begin() + index);
    return true;
}

void CUsbHidDevice::RemoveAllPipes()
{
    m_pipes.clear();
}

bool CUsbHidDevice::Claim(bool claim)
{
    if (!claim) {
        m_claim.Release();
        return true;
    }
    return m_claim.Check(ClaimName(), true) != 1;
}

bool CUsbHidDevice::IsClaimedElsewhere() const
{
    if (m_claim.IsHeld())
        return false;
    CNamedLock probe;
    return probe.Check(ClaimName(), false) != 0;
}

QString CUsbHidDevice::ClaimName() const
{
    // Base 16 with no field width gives lower-case digits and no padding: id 0x1A2B becomes
    // claimdevice_1a2b.
    return QStringLiteral("claimdevice_%1").arg(m_id, 0, 16);
}
