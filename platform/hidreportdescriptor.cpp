/*
 * Walks a HID report descriptor item by item, tracking only the global report size, count and id
 * (with push and pop), and sums the bits of every Input, Output and Feature item per report type
 * and report id. Other items are read past. The lengths are worked out only after the whole walk,
 * so capabilities is written only on success.
 */
#include "platform/hidreportdescriptor.h"

#include <array>
#include <map>
#include <vector>

namespace {

// Item tags with their type bits (prefix byte without the size bits).
constexpr quint8 kMainInput = 0x80;
constexpr quint8 kMainOutput = 0x90;
constexpr quint8 kMainFeature = 0xB0;
constexpr quint8 kGlobalReportSize = 0x74;
constexpr quint8 kGlobalReportId = 0x84;
constexpr quint8 kGlobalReportCount = 0x94;
constexpr quint8 kGlobalPush = 0xA4;
constexpr quint8 kGlobalPop = 0xB4;
constexpr quint8 kLongItem = 0xFE;

// The kernel's limits: its global stack depth and its largest report buffer
// (the id byte included).
constexpr std::size_t kMaxGlobalStack = 4;
constexpr quint64 kMaxReportBytes = 16384;

struct GlobalState
{
    quint32 reportSize = 0;
    quint32 reportCount = 0;
    quint32 reportId = 0;
};

} // namespace

bool ParseHidReportDescriptor(QByteArrayView descriptor, CHidCapabilities* capabilities)
{
    const auto* bytes = reinterpret_cast<const quint8*>(descriptor.data());
    const qsizetype size = descriptor.size();
    GlobalState state;
    std::vector<GlobalState> stack;
    bool numbered = false;
    // Bits per report id, for input, output and feature.
    std::array<std::map<quint32, quint64>, 3> bits;

    qsizetype pos = 0;
    while (pos < size) {
        const quint8 prefix = bytes[pos++];
        // For a long item the next byte is the data size and the byte after it the long tag, so
        // both are skipped along with the data.
        if (prefix == kLongItem) {
            if (size - pos < 2)
                return false;
            const qsizetype dataSize = bytes[pos];
            pos += 2;
            if (size - pos < dataSize)
                return false;
            pos += dataSize;
            continue;
        }
        // Size bits 0, 1 and 2 give that many data bytes; 3 means 4 bytes.
        const qsizetype dataSize = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (size - pos < dataSize)
            return false;
        quint32 value = 0;
        for (qsizetype i = 0; i < dataSize; ++i)
            value |= quint32(bytes[pos + i]) << (8 * i);
        pos += dataSize;

        switch (prefix & 0xFC) {
        case kGlobalReportSize:
            state.reportSize = value;
            break;
        case kGlobalReportCount:
            state.reportCount = value;
            break;
        case kGlobalReportId:
            if (value == 0 || value > 255)
                return false;
            state.reportId = value;
            numbered = true;
            break;
        case kGlobalPush:
            if (stack.size() == kMaxGlobalStack)
                return false;
            stack.push_back(state);
            break;
        case kGlobalPop:
            if (stack.empty())
                return false;
            state = stack.back();
            stack.pop_back();
            break;
        case kMainInput:
        case kMainOutput:
        case kMainFeature: {
            // Index 0, 1 and 2 stand for input, output and feature, as in lengths below.
            const int type = (prefix & 0xFC) == kMainInput ? 0 : (prefix & 0xFC) == kMainOutput ? 1 : 2;
            // Reports of one id add up across main items; before any Report ID item the id stays
            // 0.
            quint64& total = bits[type][state.reportId];
            total += quint64(state.reportSize) * state.reportCount;
            // Whole bytes plus the id byte: size 8 and count 64 give 512 bits, so 64 bytes, or 65
            // with the id, which must stay within kMaxReportBytes.
            if ((total + 7) / 8 + 1 > kMaxReportBytes)
                return false;
            break;
        }
        default:
            break;
        }
    }

    std::array<quint16, 3> lengths = {0, 0, 0};
    for (int type = 0; type < 3; ++type) {
        for (const auto& report : bits[type])
            lengths[type] = std::max<quint16>(lengths[type], quint16((report.second + 7) / 8 + 1));
    }
    capabilities->inputLength = lengths[0];
    capabilities->outputLength = lengths[1];
    capabilities->featureLength = lengths[2];
    capabilities->numbered = numbered;
    return true;
}
