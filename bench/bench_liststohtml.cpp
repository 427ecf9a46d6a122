// The printed overview's HTML for one stored list of 100,000 entries.
#include "presets/presetshortform.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100000;

// Abbreviations of 4 to 8 letters with long forms of one to four words; one
// word in sixteen holds a markup character, which the overview escapes.
QVariantMap MakeStoredList()
{
    static const QString kWords[] = {
        QStringLiteral("Parlament"), QStringLiteral("committee"),   QStringLiteral("Ausschuß"),
        QStringLiteral("président"), QStringLiteral("meeting"),     QStringLiteral("the"),
        QStringLiteral("reporter"),  QStringLiteral("Übersetzung"), QStringLiteral("Q&A"),
        QStringLiteral("session"),   QStringLiteral("speaker"),     QStringLiteral("Vorsitzende"),
        QStringLiteral("minutes"),   QStringLiteral("agenda"),      QStringLiteral("délégation"),
        QStringLiteral("Abstimmung")};
    // A fixed xorshift32 seed makes every run build the same list; the seed must be nonzero, since
    // xorshift from zero stays zero.
    quint32 state = 2463534242u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    QVariantMap list;
    // Random keys can repeat, and insert then replaces the earlier long form, so the loop counts
    // distinct keys rather than draws.
    while (list.size() < kEntries) {
        QString key;
        // next() % 5 is 0 to 4, so keys have 4 to 8 letters.
        const int keyLength = 4 + int(next() % 5);
        for (int i = 0; i < keyLength; ++i)
            key += QChar(u'a' + next() % 26);
        QStringList words;
        for (int i = 0, count = 1 + int(next() % 4); i < count; ++i)
            words << kWords[next() % 16];
        list.insert(key, words.join(QLatin1Char(' ')));
    }
    return list;
}

void BM_ListsToHtml(benchmark::State& state)
{
    QVariantMap root;
    // The nesting is section "shortform", list "big", then key "shortforms" holding the entries,
    // which is where the name "big" in names is looked up.
    root.insert(QStringLiteral("shortform"),
                QVariantMap{{QStringLiteral("big"), QVariantMap{{QStringLiteral("shortforms"), MakeStoredList()}}}});
    const CPresetShortform section(&root);
    const QStringList names{QStringLiteral("big")};
    // The list and root are built once before the loop, so only ListsToHtml is timed.
    for (auto _ : state) {
        const QString html = section.ListsToHtml(names, QStringLiteral("<table></table>"));
        benchmark::DoNotOptimize(html.constData());
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_ListsToHtml)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
