// Export of all settings to a file for another computer, with three lists of
// 100,000 entries each.
#include "importexport/settingstransfer.h"
#include "presets/presets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntriesPerList = 100000;

// A fixed seed gives the same list on every run. Duplicate keys overwrite, so the loop keeps going
// until there are 100,000 distinct keys.
CShortforms MakeList(quint32 seed)
{
    CShortforms list;
    quint32 state = 2463534242u + seed;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    while (list.size() < kEntriesPerList) {
        QString key;
        const int keyLength = 3 + int(next() % 6);
        for (int i = 0; i < keyLength; ++i)
            key += QChar(u'a' + next() % 26);
        list.insert(key, QStringLiteral("committee meeting Übersetzung ") + key);
    }
    return list;
}

void BM_ExportSettings(benchmark::State& state)
{
    CPresets main;
    main.InitAll();
    main.m_shortform.m_list = MakeList(1);
    main.m_autocorrect.m_list = MakeList(2);
    main.m_speakers.m_list = MakeList(3);
    // The lists are filled and stored once, outside the timed loop, so each iteration measures
    // only the export.
    main.StoreAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SurtitraSettings.json"));
    for (auto _ : state) {
        // A fresh transfer store for each iteration, so no export starts from an earlier one's
        // data.
        CPresets transfer;
        if (!SettingsTransfer::ExportSettings(main, transfer, path))
            state.SkipWithError("export failed");
    }
}

} // namespace

BENCHMARK(BM_ExportSettings)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
