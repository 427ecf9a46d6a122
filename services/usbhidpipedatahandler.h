#pragma once

#include <memory>

class CUsbHidPipe;
class CUsbHidReport;

// Receives the input reports of a pipe. OnReport runs on the pipe's read
// thread with the pipe's own report, which is overwritten by the next read as
// soon as the call returns: copy what you need and hand it to other threads
// yourself. OnReport must not stop its own pipe (the pipe refuses: it would
// wait for its own thread). A receiver must not die while its pipe runs: a
// subclass stops the pipe in its own destructor (GetPipe()->Stop()), and this
// destructor stops it too as the last line of defence. The pipe is held by a
// guarded pointer: once the pipe is destroyed, GetPipe is null, whether or
// not it was ever started.
class CUsbHidPipeDataHandler
{
public:
    CUsbHidPipeDataHandler() = default;
    CUsbHidPipeDataHandler(const CUsbHidPipeDataHandler&) = delete;
    CUsbHidPipeDataHandler& operator=(const CUsbHidPipeDataHandler&) = delete;
    virtual ~CUsbHidPipeDataHandler();

    void SetPipe(CUsbHidPipe* pipe);
    // The pipe, or null when none was set, it was detached or it is gone.
    CUsbHidPipe* GetPipe() const;
    void DetachPipe() { m_pipe.reset(); }
    // Starts the pipe with this receiver; false without a pipe.
    bool Start();

    virtual void OnReport(CUsbHidReport* report) = 0;

private:
    std::weak_ptr<CUsbHidPipe*> m_pipe;
};
