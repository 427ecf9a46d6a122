#include "editor/unicodedata.h"

#include <benchmark/benchmark.h>

// The special-symbol dialog loads the compiled-in UCD files while the main
// window is built, so this is start-up time.
static void BM_LoadCompiledInUnicodeData(benchmark::State& state)
{
    for (auto _ : state) {
        CUnicodeData data;
        data.SetBlocksFileName(QStringLiteral(":/unicode/res/Unicode/Blocks.txt"));
        data.SetUnicodeDataFileName(QStringLiteral(":/unicode/res/Unicode/UnicodeData.txt"));
        data.SetCaseFoldingFileName(QStringLiteral(":/unicode/res/Unicode/CaseFolding.txt"));
        const bool loaded = data.LoadBlocks() > 0 && data.LoadUnicodeData() > 0 && data.LoadCaseFolding() > 0;
        if (!loaded)
            state.SkipWithError("the compiled-in Unicode data did not load");
        benchmark::DoNotOptimize(data.Codepoints().size());
    }
}
BENCHMARK(BM_LoadCompiledInUnicodeData)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
