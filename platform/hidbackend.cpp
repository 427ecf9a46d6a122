/*
 * Gives the installed backend, or else one Linux backend built on first use and kept for the
 * process.
 */
#include "platform/hidbackend.h"

#include "platform/linuxhidbackend.h"

namespace {

CHidBackend* s_installed = nullptr;

} // namespace

CHidBackend* CHidBackend::Instance()
{
    if (s_installed)
        return s_installed;
    static CLinuxHidBackend linuxBackend;
    return &linuxBackend;
}

CHidBackend* CHidBackend::SetInstance(CHidBackend* backend)
{
    // With none installed, the Linux backend is what comes back as the previous one.
    CHidBackend* previous = Instance();
    s_installed = backend;
    return previous;
}
