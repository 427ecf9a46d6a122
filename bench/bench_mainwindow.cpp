// Start-up of the main window: from the settings file to the shown, usable
// window (store loaded and backed up, presets applied, dictionary built,
// list panes filled).

#include "bench/benchsupport.h"
#include "bench/countingprompt.h"
#include "bench/worstsettingsfile.h"
#include "mainwindow/mainwindow.h"
#include "presets/presetbase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// A settings file with three lists of `entries` entries each.
QByteArray SettingsWithLists(int entries)
{
    QByteArray json = "{";
    const char* const sections[][2] = {{"shortform", "shortforms"}, {"autocorrect", "list"}, {"meeting", "speakers"}};
    for (const auto& section : sections) {
        json += QByteArray("\"") + section[0] + "\": {\"<default>\": {\"" + section[1] + "\": {";
        for (int i = 0; i < entries; ++i) {
            if (i)
                json += ", ";
            json += "\"" + QByteArray(section[0]).left(2) + QByteArray::number(i) + "\": \"long form number "
                    + QByteArray::number(i) + "\"";
        }
        json += "}}}, ";
    }
    json += "\"general\": {\"<default>\": {}}}";
    return json;
}

void BM_StartMainWindow(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.filePath(QStringLiteral(".karnodex")));
    if (state.range(0) > 0) {
        QFile file(home.filePath(QStringLiteral(".karnodex/autocorrect.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(SettingsWithLists(int(state.range(0)))) < 0) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow>();
        window->slot_ShowWithActivate();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        // The backups that each start makes are not part of the next one.
        const QDir data(home.filePath(QStringLiteral(".karnodex")));
        for (const QString& name : data.entryList({QStringLiteral("autocorrect-*.json")}))
            QFile::remove(data.filePath(name));
        state.ResumeTiming();
    }
}
// 0: a fresh profile without a settings file.
BENCHMARK(BM_StartMainWindow)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A start with a settings file of range(1) MiB with at most range(2) thousand
// values of the content range(0) (see WorstSettingsFile) up to the usable
// window, then the end of the session as a logout ends it (window layout and
// settings file written).
// Run one case per process under /usr/bin/time -v for the peak: the counters
// give the seconds of each part, the peak resident size and the boxes shown
// (a refused or damaged file shows one at start).
void BM_StartAndEndWithSettingsFile(benchmark::State& state)
{
    const auto content = WorstSettingsFile::EContent(state.range(0));
    const qint64 bytes = state.range(1) * 1024 * 1024;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.filePath(QStringLiteral(".karnodex")));
    const QString path = home.filePath(QStringLiteral(".karnodex/autocorrect.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(WorstSettingsFile::Make(content, bytes, state.range(2) * 1000)) < 0) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    for (auto _ : state) {
        CCountingPrompt prompt;
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<MainWindow>(nullptr, &prompt);
        window->slot_ShowWithActivate();
        QCoreApplication::processEvents();
        state.counters["start_s"] = double(timer.restart()) / 1000;
        window->EndSession();
        state.counters["end_s"] = double(timer.elapsed()) / 1000;
        state.counters["boxes"] = prompt.m_messages;
        state.counters["saved_MiB"] = double(QFileInfo(path).size()) / (1024 * 1024);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_StartAndEndWithSettingsFile)
    ->Apply(WorstSettingsFile::Cases)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
