// Start-up of the main window: from the settings file to the shown, usable
// window (store loaded and backed up, presets applied, dictionary built,
// list panes filled).

#include "bench/benchsupport.h"
#include "mainwindow/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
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

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
