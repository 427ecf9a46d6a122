#pragma once

#include <QString>

// Opens a device node with the given access mode (O_RDONLY, O_WRONLY or
// O_RDWR), always non-blocking and close-on-exec, so that no kind of file at
// that path can make the open wait. Anything but a character device is
// refused (closed again, errno ENODEV): a FIFO or a plain file placed where a
// device node belongs never reaches the device code. Returns the descriptor,
// or -1 with errno set.
int OpenCharacterDevice(const QString& path, int accessMode);
