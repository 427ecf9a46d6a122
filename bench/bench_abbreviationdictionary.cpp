// Word-end look-up and rebuild of the merged abbreviation dictionary with lists
// of realistic size. Run from a Release or RelWithDebInfo build, e.g.
//   bench_abbreviationdictionary --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "bench/benchlists.h"
#include "bench/benchsupport.h"
#include "editor/abbreviationdictionary.h"
#include "presets/shortforms.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QSet>
#include <QTextDocument>

#include <array>
#include <map>

namespace {

// Three lists whose merge holds exactly `size` abbreviations: mostly shortforms,
// then auto-corrections and a few speakers, some abbreviations in two lists.
// Abbreviations are one to three short words of consonant-heavy syllables, long
// forms one to four ordinary words; the same size always gives the same lists.
struct CLists
{
    std::array<CShortforms, 3> lists; // shortforms, speakers, auto-corrections
    QString oneWordKey;
    QString threeWordKey;
};

const CLists& listsOfSize(int size)
{
    static std::map<int, CLists> cache;
    auto found = cache.find(size);
    if (found != cache.end())
        return found->second;

    CLists& result = cache[size];
    QRandomGenerator random{quint32(size)};
    QSet<QString> merged;
    while (merged.size() < size) {
        int words = 0;
        const QString key = BenchLists::Abbreviation(random, &words);
        const QString longForm = BenchLists::LongForm(random);

        const int roll = int(random.bounded(100));
        const int list = roll < 70 ? 0 : (roll < 95 ? 2 : 1);
        result.lists[size_t(list)].insert(key, longForm);
        if (random.bounded(20) == 0) // the same abbreviation in another list
            result.lists[size_t((list + 1) % 3)].insert(key, longForm + QStringLiteral(" too"));
        merged.insert(key);
        if (words == 1 && result.oneWordKey.isEmpty() && merged.size() > size / 2)
            result.oneWordKey = key;
        if (words == 3 && result.threeWordKey.isEmpty() && merged.size() > size / 2)
            result.threeWordKey = key;
    }
    for (CShortforms& list : result.lists)
        BenchLists::LoadAsFromSettingsFile(list);
    return result;
}

// "…sentence |": the reporter has just typed the last word and presses a blank.
const QString kSentence = QStringLiteral(
    "Yesterday the committee discussed the proposal for the new library in the city centre "
    "and agreed to report to the council on Thursday, after the summer ");

void setUp(QTextDocument& document, CAbbreviationDictionary& dictionary, int size, const QString& lastWords)
{
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setPlainText(kSentence + lastWords);
    const CLists& lists = listsOfSize(size);
    dictionary.SetLists(&lists.lists[0], &lists.lists[1], &lists.lists[2]);
}

void lookUp(benchmark::State& state, const QString& lastWords, bool expected)
{
    QTextDocument document;
    CAbbreviationDictionary dictionary;
    setUp(document, dictionary, int(state.range(0)), lastWords);
    const int position = document.characterCount() - 1;
    if (dictionary.FindMatch(&document, position).found != expected) {
        state.SkipWithError("the sentence does not end as this case needs");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.FindMatch(&document, position));
}

void BM_WordEndNoMatch(benchmark::State& state)
{
    lookUp(state, QStringLiteral("holidays"), false);
}

void BM_WordEndMatchOneWord(benchmark::State& state)
{
    lookUp(state, listsOfSize(int(state.range(0))).oneWordKey, true);
}

void BM_WordEndMatchThreeWordsAllUpper(benchmark::State& state)
{
    lookUp(state, listsOfSize(int(state.range(0))).threeWordKey.toUpper(), true);
}

// Three lists of `size` entries each, as listsOfSize makes them.
const std::array<CShortforms, 3>& eachOfSize(int size, quint32 seed)
{
    static std::map<std::pair<int, quint32>, std::array<CShortforms, 3>> cache;
    auto found = cache.find({size, seed});
    if (found != cache.end())
        return found->second;
    std::array<CShortforms, 3>& lists = cache[{size, seed}];
    QRandomGenerator random{seed};
    for (CShortforms& list : lists) {
        while (list.size() < size) {
            QString key = BenchLists::Syllables(random, 1 + int(random.bounded(3)));
            if (random.bounded(10) >= 7)
                key += QLatin1Char(' ') + BenchLists::Syllables(random, 1 + int(random.bounded(2)));
            list.insert(key, BenchLists::Syllables(random, 2 + int(random.bounded(3))) + QStringLiteral(" ")
                                 + BenchLists::Syllables(random, 2 + int(random.bounded(3))));
        }
        BenchLists::LoadAsFromSettingsFile(list);
    }
    return lists;
}

void BM_SetLists(benchmark::State& state)
{
    // Two sets of lists by turns, so that every call rebuilds; as in the
    // editor, each rebuild also drops the previous dictionary.
    const std::array<CShortforms, 3>* sets[2] = {&eachOfSize(int(state.range(0)), 1), &eachOfSize(int(state.range(0)), 2)};
    CAbbreviationDictionary dictionary;
    int turn = 0;
    for (auto _ : state) {
        const std::array<CShortforms, 3>& lists = *sets[turn++ % 2];
        dictionary.SetLists(&lists[0], &lists[1], &lists[2]);
        benchmark::DoNotOptimize(dictionary.IsEmpty());
    }
}

// One entry of the shortform list added or removed by turns, then the lists
// handed over again, as after a cell edit or a quick add. With `withCopy` the
// time includes the list's own copy on that write: the dictionary shares the
// list, so the first write after a hand-over copies it.
void changeOneEntry(benchmark::State& state, bool withCopy)
{
    std::array<CShortforms, 3> lists = eachOfSize(int(state.range(0)), 1);
    CAbbreviationDictionary dictionary;
    dictionary.SetLists(&lists[0], &lists[1], &lists[2]);
    const QString key = QStringLiteral("zzq");
    for (auto _ : state) {
        if (!withCopy)
            state.PauseTiming();
        if (lists[0].contains(key))
            lists[0].remove(key);
        else
            lists[0].insert(key, QStringLiteral("quick add"));
        if (!withCopy)
            state.ResumeTiming();
        dictionary.SetLists(&lists[0], &lists[1], &lists[2]);
    }
}

void BM_OneChangedEntry(benchmark::State& state)
{
    changeOneEntry(state, false);
}

void BM_OneChangedEntryWithListCopy(benchmark::State& state)
{
    changeOneEntry(state, true);
}

} // namespace

BENCHMARK(BM_WordEndNoMatch)->Arg(1000)->Arg(10000)->Arg(150000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordEndMatchOneWord)->Arg(1000)->Arg(10000)->Arg(150000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordEndMatchThreeWordsAllUpper)->Arg(1000)->Arg(10000)->Arg(150000)->Unit(benchmark::kMicrosecond);
// Arguments of the last three: entries in each of the three lists.
BENCHMARK(BM_SetLists)->Arg(50000)->Arg(150000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneChangedEntry)->Arg(150000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneChangedEntryWithListCopy)->Arg(150000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
