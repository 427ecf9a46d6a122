// Opening text files of 1 to 32 MB with short CR LF lines: the time should
// grow in proportion to the size (32 MB at most 8 times the 4 MB figure).
#include "bench/benchsupport.h"
#include "mainwindow/utf8docloadsavemechanism.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Lines of a few words with an umlaut now and then, as a transcript has.
QByteArray MakeText(qsizetype megabytes)
{
    static const QByteArray kLines[] = {"Good morning,\r\n", "the chair opens the session.\r\n",
                                        "Gr\xc3\xbc\xc3\x9f" "e an alle.\r\n", "Thank you.\r\n", "\r\n"};
    const qsizetype size = megabytes * 1024 * 1024;
    QByteArray text;
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += kLines[i % 5];
    return text;
}

void BM_OpenCrLfText(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transcript.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(MakeText(state.range(0))) < 0) {
            state.SkipWithError("cannot write the test file");
            return;
        }
    }
    CUtf8DocLoadSaveMechanism doc;
    for (auto _ : state) {
        if (!doc.LoadFile(path, true)) {
            state.SkipWithError("the file did not load");
            return;
        }
        benchmark::DoNotOptimize(doc.GetText().size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

} // namespace

BENCHMARK(BM_OpenCrLfText)->Arg(1)->Arg(4)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Buffers of every size come fresh from the system, as for one open in a
    // running program; otherwise the smaller files reuse warm heap memory
    // between iterations while the larger ones (above the allocator's own
    // limit) pay for new pages every time, and the figures do not compare.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return RunBenchmarks<QApplication>(argc, argv);
}
