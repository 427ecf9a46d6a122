// Load, complete, store and save a settings file with three lists of 100,000
// entries each, and the memory that the loaded store and the editor's
// dictionary of its lists hold per entry; and the same for files of the worst
// content near the settings file's size limit.
#include "bench/benchsupport.h"
#include "bench/worstsettingsfile.h"
#include "editor/abbreviationdictionary.h"
#include "presets/presets.h"
#include "presets/settingsjsonwriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kEntriesPerList = 100000;
constexpr int kLists = 3;
constexpr double kEntries = double(kEntriesPerList) * kLists;

// Abbreviations of 3 to 8 characters with long forms of about 10 to 40, a few
// of them with non-ASCII letters, as reporters' lists have.
CShortforms MakeList(int seed)
{
    CShortforms list;
    quint32 state = 2463534242u + quint32(seed);
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    static const QString kWords[] = {QStringLiteral("Parlament"), QStringLiteral("committee"),
                                     QStringLiteral("Ausschuß"),  QStringLiteral("président"),
                                     QStringLiteral("meeting"),   QStringLiteral("the"),
                                     QStringLiteral("reporter"),  QStringLiteral("Übersetzung")};
    while (list.size() < kEntriesPerList) {
        QString key;
        const int keyLength = 3 + int(next() % 6);
        for (int i = 0; i < keyLength; ++i)
            key += QChar(u'a' + next() % 26);
        QString longForm;
        const int words = 1 + int(next() % 4);
        for (int i = 0; i < words; ++i) {
            if (i)
                longForm += QLatin1Char(' ');
            longForm += kWords[next() % 8];
        }
        list.insert(key, longForm);
    }
    return list;
}

QVariantMap SectionWith(const QString& listKey, const CShortforms& list)
{
    QVariantMap preset;
    preset.insert(listKey, ShortformsToVariantMap(list));
    QVariantMap section;
    section.insert(QStringLiteral("<default>"), preset);
    return section;
}

// One settings file for all benchmarks of this run.
struct Fixture
{
    QTemporaryDir dir;
    QString path;

    Fixture()
    {
        QVariantMap root;
        root.insert(QStringLiteral("shortform"), SectionWith(QStringLiteral("shortforms"), MakeList(1)));
        root.insert(QStringLiteral("autocorrect"), SectionWith(QStringLiteral("list"), MakeList(2)));
        root.insert(QStringLiteral("meeting"), SectionWith(QStringLiteral("speakers"), MakeList(3)));
        path = QDir(dir.path()).filePath(QStringLiteral("autocorrect.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(SettingsMapToJson(root));
    }
};

Fixture& TheFixture()
{
    static Fixture fixture;
    return fixture;
}

// Heap bytes in use, after giving free memory back so that RSS figures are comparable.
double HeapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// A /proc/self/status value in bytes ("VmRSS", "VmHWM").
double StatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0;
}

void ResetPeakRss()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void BM_LoadAndComplete(benchmark::State& state)
{
    const QString path = TheFixture().path;
    for (auto _ : state) {
        CPresets presets;
        presets.LoadFromFile(path);
        presets.InitAll();
        benchmark::DoNotOptimize(presets.m_shortform.m_list.size());
    }
    state.counters["entries"] = kEntries;
}

void BM_StoreAndSave(benchmark::State& state)
{
    CPresets presets;
    presets.LoadFromFile(TheFixture().path);
    presets.InitAll();
    int edit = 0;
    for (auto _ : state) {
        // One edit per list, as a reporter makes between two saves.
        const QString key = QStringLiteral("edit%1").arg(++edit);
        presets.m_shortform.m_list.insert(key, QStringLiteral("x"));
        presets.m_autocorrect.m_list.insert(key, QStringLiteral("y"));
        presets.m_speakers.m_list.insert(key, QStringLiteral("z"));
        presets.StoreAll();
        if (!presets.SaveToFile())
            state.SkipWithError("save failed");
    }
    state.counters["entries"] = kEntries;
    state.counters["file_MB"] = double(QFileInfo(TheFixture().path).size()) / 1e6;
}

// Memory held per entry by a loaded and completed store with the editor's
// dictionary of its three lists, then after an edit, its hand-over to the
// dictionary and a store (which keeps the selection's old values alive beside
// the new ones), and the peak while loading.
void BM_MemoryPerEntry(benchmark::State& state)
{
    const QString path = TheFixture().path;
    for (auto _ : state) {
        const double heapBefore = HeapInUse();
        const double rssBefore = StatusBytes("VmRSS");
        ResetPeakRss();
        {
            CPresets presets;
            presets.LoadFromFile(path);
            presets.InitAll();
            const double peak = StatusBytes("VmHWM");
            const double heapStore = HeapInUse();
            CAbbreviationDictionary dictionary;
            dictionary.SetLists(&presets.m_shortform.m_list, &presets.m_speakers.m_list,
                                &presets.m_autocorrect.m_list);
            state.counters["dictionary_B_per_entry"] = (HeapInUse() - heapStore) / kEntries;
            state.counters["heap_B_per_entry_loaded"] = (HeapInUse() - heapBefore) / kEntries;
            state.counters["rss_B_per_entry_loaded"] = (StatusBytes("VmRSS") - rssBefore) / kEntries;
            state.counters["rss_peak_B_per_entry_load"] = (peak - rssBefore) / kEntries;
            ResetPeakRss();
            presets.m_shortform.m_list.insert(QStringLiteral("edit"), QStringLiteral("x"));
            dictionary.SetLists(&presets.m_shortform.m_list, &presets.m_speakers.m_list,
                                &presets.m_autocorrect.m_list);
            presets.StoreAll();
            presets.SaveToFile();
            state.counters["heap_B_per_entry_after_save"] = (HeapInUse() - heapBefore) / kEntries;
            state.counters["rss_peak_B_per_entry_save"] = (StatusBytes("VmHWM") - rssBefore) / kEntries;
        }
    }
}

// Load and completion of a settings file of range(1) MiB with at most range(2)
// thousand values of the content range(0) (see WorstSettingsFile), then a
// store and a save. One case per
// process gives its peak (also under /usr/bin/time -v); the counters give the
// seconds of each part and whether the save was written.
void BM_LoadAndSaveSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("autocorrect.json"));
    {
        QFile file(path);
        const QByteArray json = WorstSettingsFile::Make(WorstSettingsFile::EContent(state.range(0)),
                                                        state.range(1) * 1024 * 1024, state.range(2) * 1000);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CPresets presets;
        const bool loaded = presets.LoadFromFile(path);
        presets.InitAll();
        state.counters["load_s"] = double(timer.restart()) / 1000;
        presets.StoreAll();
        const bool saved = presets.SaveToFile();
        state.counters["save_s"] = double(timer.elapsed()) / 1000;
        state.counters["loaded"] = loaded;
        state.counters["saved"] = saved;
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

} // namespace

BENCHMARK(BM_LoadAndSaveSettingsFile)
    ->Apply(WorstSettingsFile::Cases)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MemoryPerEntry)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndComplete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAndSave)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
