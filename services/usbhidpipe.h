#pragma once

#include "services/usbhid.h"
#include "services/usbhidpipereadthread.h"

#include <memory>

class CUsbHidPipeDataHandler;

// An interface with a background read loop that hands every input report to
// a receiver, id byte first. The loop waits on the read handle and a stop
// event together; after the device hung up it waits on the stop event alone.
// The loop always ends before the handles close (Stop in Close and in the
// destructor), so it never reads a descriptor number that was handed out
// again. After a device change closed and reopened the interface, the owner
// starts the loop again. Start, Stop and Close belong to the owner's thread.
class CUsbHidPipe : public CUsbHid
{
public:
    CUsbHidPipe();
    ~CUsbHidPipe() override;

    // Attaches the receiver to this pipe and starts the loop. False when the
    // loop already runs, no receiver is given or no stop event can be had.
    bool Start(CUsbHidPipeDataHandler* receiver);
    // Ends the loop, waits for it and detaches the receiver. Refused (with a
    // warning) on the read thread itself, which would wait for itself.
    void Stop();
    // Stops the loop, then closes.
    int Close() override;

    // The read thread's loop; 0 when stopped.
    int ReadLoop();

    // Points at this pipe and expires with it: what a receiver holds, so that
    // it never reaches a pipe destroyed before it.
    std::weak_ptr<CUsbHidPipe*> Guard() const { return m_guard; }

private:
    const std::shared_ptr<CUsbHidPipe*> m_guard;
    CUsbHidPipeReadThread m_readThread;
    CUsbHidPipeDataHandler* m_receiver = nullptr;
    int m_stopEvent = kInvalidHidHandle;
};
