#pragma once

#include "bench/benchlists.h"
#include "presets/presetbase.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>

// Settings files of a given size made of what costs the most to load, show
// and save, for measuring the settings file's limits (bytes and values).
namespace WorstSettingsFile {

enum class EContent {
    // The three selected lists: as many entries as the values allow, their
    // long forms as long as the size then allows, in the program's layout.
    // Every entry is parsed, converted, indexed by the editor and shown in a
    // list table.
    ListEntries = 0,
    // One key of another product holding an array of zeros: the most values
    // per byte, parsed and carried along.
    ForeignNumbers = 1,
    // The same with empty objects, each a container of its own.
    ForeignObjects = 2,
    // Not the worst but the largest real case, for comparison: presets of
    // three lists of 150,000 entries each (about 13 MiB), as many as the size
    // holds, in the program's own layout; the first one is selected.
    RealPresets = 3,
};

// Room left below the limits for what a start adds before the save (the
// other sections' defaults and the selection entries): a file that the save
// refuses would not show what a save costs.
constexpr qint64 kRoomValues = 100;
constexpr qint64 kRoomBytes = 4096;

// A unique key for every n: letters, as short as the count allows.
inline QByteArray Key(qint64 n)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray key;
    do {
        key += kLetters[n % 52];
        n /= 52;
    } while (n > 0);
    return key;
}

// A settings file of about `bytes` bytes (real presets stay below, by less
// than one preset) that holds at most maxValues values (members of objects
// and elements of arrays), both less the room above.
inline QByteArray Make(EContent content, qint64 bytes, qint64 maxValues)
{
    QByteArray json;
    json.reserve(bytes + 256);
    const char* const sections[][2] = {{"shortform", "shortforms"}, {"autocorrect", "list"}, {"meeting", "speakers"}};
    switch (content) {
    case EContent::ForeignNumbers:
    case EContent::ForeignObjects: {
        const QByteArray element = content == EContent::ForeignNumbers ? "0" : "{}";
        json += "{\"other-product\": [";
        for (qint64 values = 1; values < maxValues - kRoomValues && json.size() < bytes; ++values)
            json += (values > 1 ? "," : "") + element;
        json += "]}";
        return json;
    }
    case EContent::RealPresets: {
        QRandomGenerator random(7);
        QByteArray presets[3];
        // Whole presets only, as many as fit (at least one).
        const auto total = [&presets] { return presets[0].size() + presets[1].size() + presets[2].size(); };
        for (int preset = 0; preset == 0 || total() + total() / preset <= bytes; ++preset) {
            const QByteArray name = preset ? "preset " + QByteArray::number(preset) : QByteArray("<default>");
            for (int s = 0; s < 3; ++s) {
                presets[s] += QByteArray(preset ? ", " : "") + "\"" + name + "\" : \r\n    { \"" + sections[s][1]
                              + "\" : \r\n      { ";
                for (int i = 0; i < 150000; ++i) {
                    presets[s] += QByteArray(i ? ", " : "") + "\"" + BenchLists::Abbreviation(random).toUtf8()
                                  + Key(i) + "\" : \"" + BenchLists::LongForm(random).toUtf8() + "\"";
                }
                presets[s] += "\r\n      }\r\n    }";
            }
        }
        json += "\r\n{ ";
        for (int s = 0; s < 3; ++s)
            json += QByteArray(s ? ", " : "") + "\"" + sections[s][0] + "\" : \r\n  { " + presets[s] + "\r\n  }";
        json += "\r\n}";
        return json;
    }
    case EContent::ListEntries:
        break;
    }
    // In the program's own layout, so that the save writes as much as was
    // read. Three sections, each with one preset holding one list: 9 values
    // besides the entries.
    const qint64 entries = qMin(maxValues - 9 - kRoomValues, bytes / 12);
    const qint64 keyBytes = Key(entries).size();
    // "<key>" : "<long form>", takes 9 bytes besides key and long form.
    const QByteArray longForm(qMax<qint64>(1, (bytes - kRoomBytes) / entries - keyBytes - 9), 'x');
    json += "\r\n{ ";
    const int order[] = {1, 2, 0}; // the sections in key order
    for (int s = 0; s < 3; ++s) {
        const int section = order[s];
        json += QByteArray(s ? ", " : "") + "\"" + sections[section][0] + "\" : \r\n  { \"<default>\" : \r\n    { \""
                + sections[section][1] + "\" : \r\n      { ";
        for (qint64 n = entries * s / 3; n < entries * (s + 1) / 3; ++n)
            json += QByteArray(n > entries * s / 3 ? ", " : "") + "\"" + Key(n) + "\" : \"" + longForm + "\"";
        json += "\r\n      }\r\n    }\r\n  }";
    }
    json += "\r\n}";
    return json;
}

// The cases both benchmarks run: each kind of content, at 16 MiB, 48 MiB and
// the byte limit, with at most 1,000,000 values, the value limit and 2,000,000
// values (the last argument counts thousands).
inline void Cases(benchmark::internal::Benchmark* bench)
{
    bench->ArgsProduct({{int(EContent::ListEntries), int(EContent::ForeignNumbers), int(EContent::ForeignObjects),
                         int(EContent::RealPresets)},
                        {16, 48, kMaxSettingsFileBytes / (1024 * 1024)},
                        {1000, kMaxSettingsFileValues / 1000, 2000}});
}

} // namespace WorstSettingsFile
