/*
 * Holds its pipe only through the pipe's weak guard, so GetPipe turns null once the pipe is
 * destroyed.
 */
#include "services/usbhidpipedatahandler.h"

#include "services/usbhidpipe.h"

CUsbHidPipeDataHandler::~CUsbHidPipeDataHandler()
{
    // A pipe destroyed earlier gives null here, so nothing is stopped.
    if (CUsbHidPipe* pipe = GetPipe())
        pipe->Stop();
}

void CUsbHidPipeDataHandler::SetPipe(CUsbHidPipe* pipe)
{
    if (pipe)
        m_pipe = pipe->Guard();
    else
        m_pipe.reset();
}

CUsbHidPipe* CUsbHidPipeDataHandler::GetPipe() const
{
    const std::shared_ptr<CUsbHidPipe*> pipe = m_pipe.lock();
    return pipe ? *pipe : nullptr;
}

bool CUsbHidPipeDataHandler::Start()
{
    CUsbHidPipe* pipe = GetPipe();
    return pipe && pipe->Start(this);
}
