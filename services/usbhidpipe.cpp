#include "services/usbhidpipe.h"

#include "services/usbhidpipedatahandler.h"
#include "services/usbhidreport.h"

#include <QtDebug>

#include <cstring>

CUsbHidPipe::CUsbHidPipe()
    : m_guard(std::make_shared<CUsbHidPipe*>(this))
    , m_readThread(this)
{
}

CUsbHidPipe::~CUsbHidPipe()
{
    Stop();
}

bool CUsbHidPipe::Start(CUsbHidPipeDataHandler* receiver)
{
    if (m_readThread.isRunning() || !receiver)
        return false;
    // Attached, so that the receiver's destructor stops this pipe however it was started.
    m_receiver = receiver;
    m_receiver->SetPipe(this);
    m_stopEvent = Backend() ? Backend()->CreateStopEvent() : kInvalidHidHandle;
    if (m_stopEvent == kInvalidHidHandle) {
        Stop();
        return false;
    }
    m_readThread.start(QThread::InheritPriority);
    return true;
}

void CUsbHidPipe::Stop()
{
    if (QThread::currentThread() == &m_readThread) {
        qWarning("CUsbHidPipe::Stop: refused on the pipe's own read thread");
        return;
    }
    if (m_readThread.isRunning()) {
        Backend()->SignalStopEvent(m_stopEvent);
        m_readThread.wait();
    }
    // Detached only once the loop is over, so OnReport never sees a half-detached receiver.
    if (m_receiver) {
        m_receiver->DetachPipe();
        m_receiver = nullptr;
    }
    if (m_stopEvent != kInvalidHidHandle) {
        Backend()->CloseStopEvent(m_stopEvent);
        m_stopEvent = kInvalidHidHandle;
    }
}

int CUsbHidPipe::Close()
{
    Stop();
    return CUsbHid::Close();
}

int CUsbHidPipe::ReadLoop()
{
    CUsbHidReport report;
    PrepareInputReport(&report);
    CHidBackend* hid = Backend();
    for (;;) {
        int received = 0;
        const CHidIo io = hid->Read(ReadHandle(), m_stopEvent, report.GetData(), report.GetSize(),
                                    !Capabilities().numbered, -1, &received);
        if (io == CHidIo::Stopped)
            break;
        if (io != CHidIo::Done) {
            // Hung up or failed: nothing more will come, so wait for the stop alone.
            hid->WaitForStop(m_stopEvent);
            break;
        }
        if (received > 0 && m_receiver) {
            // A shorter report leaves no bytes of an earlier one behind.
            std::memset(report.GetData() + received, 0, size_t(report.GetSize() - received));
            m_receiver->OnReport(&report);
        }
    }
    return 0;
}
