#pragma once

class CUsbHidPipe;
class CUsbHidReport;

// Receives the input reports of a pipe. OnReport runs on the pipe's read
// thread with the pipe's own report, which is overwritten by the next read as
// soon as the call returns: copy what you need and hand it to other threads
// yourself. OnReport must not stop its own pipe (the pipe refuses: it would
// wait for its own thread). A receiver must not die while its pipe runs: a
// subclass stops the pipe in its own destructor (GetPipe()->Stop()), and this
// destructor stops it too as the last line of defence.
class CUsbHidPipeDataHandler
{
public:
    CUsbHidPipeDataHandler() = default;
    CUsbHidPipeDataHandler(const CUsbHidPipeDataHandler&) = delete;
    CUsbHidPipeDataHandler& operator=(const CUsbHidPipeDataHandler&) = delete;
    virtual ~CUsbHidPipeDataHandler();

    void SetPipe(CUsbHidPipe* pipe) { m_pipe = pipe; }
    CUsbHidPipe* GetPipe() const { return m_pipe; }
    void DetachPipe() { m_pipe = nullptr; }
    // Starts the pipe with this receiver; false without a pipe.
    bool Start();

    virtual void OnReport(CUsbHidReport* report) = 0;

private:
    CUsbHidPipe* m_pipe = nullptr;
};
