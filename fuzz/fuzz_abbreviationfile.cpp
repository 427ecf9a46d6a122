// The decoding and line split that Note-Ed and Speedtext files share, on any bytes.
#include "importexport/abbreviationfiletext.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Raw data, not a copy: a copy ends in a terminating zero that would
    // hide a read one byte past the end from the address sanitizer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    AbbreviationFileLines(bytes);
    return 0;
}
