// Feeds arbitrary bytes to the USB string descriptor decoders, which read
// what a device answers to a string request.
#include "platform/usbstringdescriptor.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Both take two header bytes, then whole 16-bit units of what arrived.
    QString text;
    if (DecodeUsbStringDescriptor(bytes, &text) && 2 + 2 * text.size() > bytes.size())
        __builtin_trap();
    const QList<quint16> languages = DecodeUsbLanguageList(bytes);
    if (!languages.isEmpty() && 2 + 2 * languages.size() > bytes.size())
        __builtin_trap();
    ChooseUsbLanguage(languages);
    return 0;
}
