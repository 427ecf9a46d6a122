// Feeds arbitrary bytes to the HID report descriptor parser, which reads
// what a device hands the kernel.
#include "platform/hidreportdescriptor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHidCapabilities capabilities;
    if (ParseHidReportDescriptor(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                                 &capabilities)) {
        // Every length fits a hidraw buffer, id byte included.
        if (capabilities.inputLength > 16384 || capabilities.outputLength > 16384
            || capabilities.featureLength > 16384)
            __builtin_trap();
    }
    return 0;
}
