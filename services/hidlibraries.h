#pragma once

class CHidBackend;

// The process-wide reference count on the HID stack. Every device object and
// every device manager takes one reference for its life. The first reference
// loads the stack (the backend installed at that moment), the last one gives
// it back. Not locked: references are taken and given on one thread.

// Takes a reference; false (and no reference held) when the stack cannot be loaded.
bool LoadHidLibraries();
// Gives a reference back; the last one unloads.
void UnloadHidLibraries();
// The loaded stack, null while no reference is held: nothing reaches the
// system then.
CHidBackend* LoadedHidLibraries();
