/*
 * Keeps the count and the loaded backend in file-local state.
 */
#include "services/hidlibraries.h"

#include "platform/hidbackend.h"

namespace {

int s_references = 0;
CHidBackend* s_loaded = nullptr;

} // namespace

bool LoadHidLibraries()
{
    // Post-increment: only the call that finds the count at 0 loads.
    if (s_references++ > 0)
        return true;
    s_loaded = CHidBackend::Instance();
    if (!s_loaded->Load()) {
        // Gives back the reference just taken, so the count returns to 0.
        UnloadHidLibraries();
        return false;
    }
    return true;
}

void UnloadHidLibraries()
{
    // A call without any reference held does nothing.
    if (s_references == 0)
        return;
    if (--s_references == 0) {
        s_loaded->Unload();
        s_loaded = nullptr;
    }
}

CHidBackend* LoadedHidLibraries()
{
    return s_loaded;
}
