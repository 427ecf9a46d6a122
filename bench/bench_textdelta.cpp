// Text-change records on a long text: CTextDelta::Diff of two versions of
// about 200 KB, and Apply of the record to a copy of the old version, counted
// back from its end with the checksum test (as the editor applies records)
// and at its position. The changes: a word inserted in the middle, a word
// deleted in the middle, and a word appended a little before the end.
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_textdelta

#include "bench/benchsupport.h"
#include "editor/textdelta.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QStringList>

namespace {

enum class Change { Insertion, Deletion, AppendNearEnd };

// About `bytes` of ordinary sentences, in paragraphs, as a report grows.
QString longText(int bytes)
{
    static const QStringList words = QStringLiteral(
        "yesterday the committee discussed proposal for new library in city centre and agreed to report "
        "council on thursday after summer we will have look at what this means people who live here")
                                         .split(QLatin1Char(' '));
    QRandomGenerator random{7};
    QString text;
    text.reserve(bytes + 100);
    while (text.size() < bytes) {
        text += words.at(int(random.bounded(int(words.size()))));
        text += random.bounded(80) == 0 ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    return text;
}

struct CVersions
{
    QString oldText;
    QString newText;
};

const CVersions& versions(Change change)
{
    static const QString base = longText(200 * 1000);
    static CVersions made[3];
    CVersions& result = made[int(change)];
    if (!result.oldText.isEmpty())
        return result;
    result.oldText = base;
    result.newText = base;
    const qsizetype middle = base.indexOf(QLatin1Char(' '), base.size() / 2);
    switch (change) {
    case Change::Insertion:
        result.newText.insert(middle, QStringLiteral(" inserted"));
        break;
    case Change::Deletion:
        result.newText.remove(middle, base.indexOf(QLatin1Char(' '), middle + 1) - middle);
        break;
    case Change::AppendNearEnd:
        result.newText.insert(base.lastIndexOf(QLatin1Char(' '), base.size() - 40), QStringLiteral(" appended"));
        break;
    }
    return result;
}

void diff(benchmark::State& state, Change change)
{
    const CVersions& texts = versions(change);
    CTextDelta delta;
    for (auto _ : state) {
        delta.Diff(texts.oldText, texts.newText, 0, 0);
        benchmark::DoNotOptimize(delta);
    }
    state.counters["tail"] = delta.TailLength();
}

void apply(benchmark::State& state, Change change, bool fromEnd)
{
    const CVersions& texts = versions(change);
    CTextDelta delta;
    delta.Diff(texts.oldText, texts.newText, 0, 0);
    for (auto _ : state) {
        // A copy of its own for each run, made outside the timing, with room
        // for the change: otherwise the figure is mostly the allocator
        // faulting in fresh pages for the grown copy, which on a virtual
        // machine costs about 2 ms per run.
        state.PauseTiming();
        QString target;
        target.reserve(texts.oldText.size() + delta.Text().size());
        target.append(texts.oldText);
        state.ResumeTiming();
        const int result = delta.Apply(target, fromEnd);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        if (result < 0 || target != texts.newText)
            state.SkipWithError("the record did not give the new version");
        state.ResumeTiming();
    }
}

void registerCases()
{
    const std::pair<Change, const char*> changes[] = {
        { Change::Insertion, "insertion" },
        { Change::Deletion, "deletion" },
        { Change::AppendNearEnd, "append-near-end" },
    };
    for (const auto& [change, name] : changes) {
        const std::string label = std::string("/200KB/") + name;
        benchmark::RegisterBenchmark(("Diff" + label).c_str(), diff, change)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ApplyFromEnd" + label).c_str(), apply, change, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ApplyAtPosition" + label).c_str(), apply, change, false)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    registerCases();
    return RunBenchmarks<QCoreApplication>(argc, argv);
}
