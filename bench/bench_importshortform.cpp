// Parse Note-Ed and Speedtext ".abb" files of 100,000 entries each, the size
// of a reporter's lifetime list, and a ProType word list of 65,535 entries,
// the most that its 16-bit count can hold.
#include "importexport/importshortformnoteed.h"
#include "importexport/importshortformprotype.h"
#include "importexport/importshortformspeedtext.h"

#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

// Entry count of the Note-Ed and Speedtext files; each key holds its index, so the size checks
// below expect exactly this many entries.
constexpr int kEntries = 100000;
constexpr int kProtypeEntries = 65535;

// Abbreviations of 3 to 8 characters with long forms of 1 to 4 words, some with
// Windows-1252 letters; every 50th long form is longer than 255 bytes.
template <typename Add>
void MakeEntries(int count, Add add)
{
    static const char* const kWords[] = {"Parlament", "committee", "Ausschu\xdf", "pr\xe9sident",
                                         "meeting",   "the",       "reporter",  "\xdc" "bersetzung"};
    // Seed of a 32-bit xorshift generator (shifts 13, 17, 5), so every run builds the same entries
    // byte for byte.
    quint32 state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < count; ++i) {
        // Letters before the decimal number keep the keys unique.
        QByteArray key = QByteArray::number(i);
        // Keys are 3 to 8 characters long. For i = 7 and a length of 5, four random letters go
        // before "7". A number already that long gets no letters, so i = 12345 with a length of 3
        // stays "12345".
        const int keyLength = 3 + int(next() % 6);
        while (key.size() < keyLength)
            key.prepend(char('a' + next() % 26));
        QByteArray longForm;
        // Every 50th entry, starting at i = 0, gets 40 words; the others get 1 to 4.
        const int words = i % 50 == 0 ? 40 : 1 + int(next() % 4);
        for (int w = 0; w < words; ++w) {
            if (w)
                longForm += ' ';
            longForm += kWords[next() % 8];
        }
        add(key, longForm);
    }
}

QByteArray ProtypeList()
{
    // Two leading bytes for the entry count, written little-endian before the entries follow.
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(kProtypeEntries), bytes.data());
    MakeEntries(kProtypeEntries, [&](const QByteArray& key, const QByteArray& longForm) {
        // Each key is written as one length byte followed by its bytes.
        bytes += char(key.size());
        bytes += key;
        // A long form of 255 bytes or more gets the marker byte 255 and then its length in two
        // little-endian bytes, so 300 bytes are written as 255, 0x2C, 0x01. A shorter one gets a
        // single length byte.
        if (longForm.size() >= 255) {
            char length[2];
            qToLittleEndian<quint16>(quint16(longForm.size()), length);
            bytes += char(255);
            bytes += QByteArray(length, 2);
        } else {
            bytes += char(longForm.size());
        }
        bytes += longForm;
    });
    return bytes;
}

void BM_ParseProtypeWordlist(benchmark::State& state)
{
    const QByteArray bytes = ProtypeList();
    for (auto _ : state) {
        // A new list each iteration, so every parse starts empty and the count check sees only
        // this parse.
        CShortforms list;
        CImportShortformProtype::ParseWordlist(bytes, &list);
        benchmark::DoNotOptimize(list);
        if (list.size() != kProtypeEntries)
            state.SkipWithError("wrong entry count");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseProtypeWordlist)->Unit(benchmark::kMillisecond);

void BM_ParseNoteedFile(benchmark::State& state)
{
    QByteArray bytes;
    // Note-Ed layout: the key and the long form each on a line of its own, ended by CR LF.
    MakeEntries(kEntries, [&](const QByteArray& key, const QByteArray& longForm) { bytes += key + "\r\n" + longForm + "\r\n"; });
    for (auto _ : state) {
        CShortforms list;
        CImportShortformNoteed::Parse(bytes, &list);
        benchmark::DoNotOptimize(list);
        if (list.size() != kEntries)
            state.SkipWithError("wrong entry count");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseNoteedFile)->Unit(benchmark::kMillisecond);

void BM_ParseSpeedtextFile(benchmark::State& state)
{
    QByteArray bytes;
    // Speedtext layout: one line per entry, with key and long form joined by "=" and ended by CR
    // LF.
    MakeEntries(kEntries, [&](const QByteArray& key, const QByteArray& longForm) { bytes += key + "=" + longForm + "\r\n"; });
    for (auto _ : state) {
        CShortforms list;
        CImportShortformSpeedtext::Parse(bytes, &list);
        benchmark::DoNotOptimize(list);
        if (list.size() != kEntries)
            state.SkipWithError("wrong entry count");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseSpeedtextFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
