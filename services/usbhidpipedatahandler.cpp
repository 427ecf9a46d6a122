#include "services/usbhidpipedatahandler.h"

#include "services/usbhidpipe.h"

CUsbHidPipeDataHandler::~CUsbHidPipeDataHandler()
{
    if (m_pipe)
        m_pipe->Stop();
}

bool CUsbHidPipeDataHandler::Start()
{
    return m_pipe && m_pipe->Start(this);
}
