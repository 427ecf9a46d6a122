/*
 * Runs its pipe's read loop; the loop's result is dropped.
 */
#include "services/usbhidpipereadthread.h"

#include "services/usbhidpipe.h"

CUsbHidPipeReadThread::CUsbHidPipeReadThread(CUsbHidPipe* pipe)
    : m_pipe(pipe)
{
}

void CUsbHidPipeReadThread::run()
{
    m_pipe->ReadLoop();
}
