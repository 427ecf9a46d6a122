// The import of a Speedtext list into the auto-correction list in use, end to
// end as a reporter does it: the main window's menu opens the wizard, the file
// is chosen, "Overwrite selected list with wordlist" and "Import" pressed, and
// the main window takes the lists over (dictionary, list panes). The list in
// use holds range(0) entries before, the file range(1) others. A file beyond
// the settings file's limits is refused with one box (boxes).
// Counters: the seconds from the click on "Import" until the main window
// answers again (import_s), and the longest time in that span that the window
// did not answer (longest_gap_s, seen by a 10 ms timer).

#include "bench/benchsupport.h"
#include "bench/countingprompt.h"
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

QByteArray Key(const char* prefix, int i)
{
    return prefix + QByteArray::number(i);
}

QByteArray LongForm(int i)
{
    static const char* const kWords[] = {"Parlament", "committee", "Ausschuss", "president",
                                         "meeting",   "the",       "reporter",  "translation"};
    return QByteArray(kWords[i % 8]) + ' ' + kWords[(i / 8) % 8] + ' ' + QByteArray::number(i);
}

// The settings file: the auto-correction list "<default>", in use, of entries entries.
QByteArray SettingsFile(int entries)
{
    QByteArray json = R"({"general": {"<default>": {}}, "autocorrect": {"<default>": {"list": {)";
    for (int i = 0; i < entries; ++i)
        json += (i ? ", \"" : "\"") + Key("m", i) + "\": \"" + LongForm(i) + "\"";
    json += R"(}}}, "autocorrect-selection": {"name": "<default>"}})";
    return json;
}

QByteArray SpeedtextFile(int entries)
{
    QByteArray text;
    for (int i = 0; i < entries; ++i)
        text += Key("s", i) + '=' + LongForm(i + 1) + "\r\n";
    return text;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

template <typename T>
T* Child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

void BM_SpeedtextOverwriteFromTheMenu(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const int fileEntries = int(state.range(1));
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.filePath(QStringLiteral(".karnodex")));
    const QString settings = home.filePath(QStringLiteral(".karnodex/autocorrect.json"));
    const QString list = home.filePath(QStringLiteral("list.abb"));
    if (!WriteFile(settings, SettingsFile(entries)) || !WriteFile(list, SpeedtextFile(fileEntries))) {
        state.SkipWithError("cannot write the files");
        return;
    }
    const QByteArray before = SettingsFile(entries);

    for (auto _ : state) {
        state.PauseTiming();
        if (!WriteFile(settings, before)) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        CCountingPrompt prompt;
        auto window = std::make_unique<MainWindow>(nullptr, &prompt);
        window->slot_ShowWithActivate();
        QCoreApplication::processEvents();

        // The longest span without a turn of the event loop, from the click on.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        ticks.setInterval(10);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestGap = qMax(longestGap, sinceTick.restart());
        });
        QElapsedTimer importTime;
        bool imported = false;
        // Queued, so that it runs inside the wizard's own event loop.
        QTimer::singleShot(0, window.get(), [&] {
            QWidget* wizard = QApplication::activeModalWidget();
            if (!wizard) {
                state.SkipWithError("no wizard");
                return;
            }
            Child<QPushButton>(wizard, "pushButtonImportSpeedtext")->click();
            Child<QLineEdit>(wizard, "lineEditFilenameSpeedtext")->setText(list);
            Child<QPushButton>(wizard, "pushButtonSpeedtextNext")->click();
            Child<QRadioButton>(wizard, "radioButtonSpeedtextOverwrite")->setChecked(true);
            auto* lists = Child<QListWidget>(wizard, "listWidgetSpeedtextAutocorrectLists");
            lists->setCurrentItem(lists->findItems(QStringLiteral("<default>"), Qt::MatchExactly).value(0));
            state.ResumeTiming();
            importTime.start();
            sinceTick.start();
            ticks.start();
            imported = true;
            Child<QPushButton>(wizard, "pushButtonSpeedtextImportDone")->click();
            // A refused import leaves the wizard open: it closes as Cancel closes it.
            if (wizard->isVisible())
                wizard->close();
        });
        window->findChild<QAction*>(QStringLiteral("actionImport_Export_settings"))->trigger();
        // Whatever the window still has to do before it answers.
        QCoreApplication::processEvents();
        longestGap = qMax(longestGap, sinceTick.elapsed());
        ticks.stop();
        state.PauseTiming();
        if (!imported)
            state.SkipWithError("the import did not run");
        state.counters["import_s"] = double(importTime.elapsed()) / 1000;
        state.counters["longest_gap_s"] = double(longestGap) / 1000;
        state.counters["boxes"] = prompt.m_messages;
        window.reset();
        const QDir data(home.filePath(QStringLiteral(".karnodex")));
        for (const QString& name : data.entryList({QStringLiteral("autocorrect-*.json")}))
            QFile::remove(data.filePath(name));
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_SpeedtextOverwriteFromTheMenu)
    ->Args({150000, 150000})
    ->Args({1000, 1500000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
