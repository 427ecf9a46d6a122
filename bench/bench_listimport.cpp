// Import a Speedtext file of 100,000 entries by Append into an auto-correction
// list of 100,000 entries, as the import wizard does it: read the file, merge
// it into the list (imported long forms win, U+2029 removed from every long
// form) and store the list in the settings store. Half of the imported
// abbreviations are already in the list; every 100th long form on both sides
// holds a U+2029.
#include "bench/benchsupport.h"
#include "importexport/importshortformspeedtext.h"
#include "importexport/listmerge.h"
#include "presets/presets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 100000;
const QString kListName = QStringLiteral("<default>");

QString LongForm(int i)
{
    static const QString kWords[] = {QStringLiteral("Parlament"), QStringLiteral("committee"),
                                     QStringLiteral("Ausschuß"),  QStringLiteral("président"),
                                     QStringLiteral("meeting"),   QStringLiteral("the"),
                                     QStringLiteral("reporter"),  QStringLiteral("Übersetzung")};
    QString text = kWords[i % 8] + QLatin1Char(' ') + kWords[(i / 8) % 8];
    if (i % 100 == 0)
        text += QChar(0x2029) + kWords[(i / 64) % 8];
    return text;
}

// Abbreviations "k<n>": the list holds the even n below 2 * kEntries, the file
// n from kEntries on, so that half of the file's entries replace list entries.
QString Abbreviation(int n)
{
    return QStringLiteral("k%1").arg(n);
}

struct Fixture
{
    QTemporaryDir dir;
    QString file;
    CPresets store; // the wizard's store before the import

    Fixture()
    {
        QByteArray text("\xef\xbb\xbf"); // UTF-8 with its mark, so that U+2029 can be written
        for (int i = 0; i < kEntries; ++i)
            text += (Abbreviation(kEntries + i) + QLatin1Char('=') + LongForm(i) + QLatin1Char('\n')).toUtf8();
        file = QDir(dir.path()).filePath(QStringLiteral("list.abb"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file));

        store.InitAll();
        QString name = kListName;
        store.m_autocorrect.SelectPreset(name);
        for (int i = 0; i < kEntries; ++i)
            store.m_autocorrect.m_list.insert(Abbreviation(2 * i), LongForm(i + 1));
        store.m_autocorrect.StorePreset();
    }
};

void BM_SpeedtextAppendImport(benchmark::State& state)
{
    Fixture fixture;
    CPresets wizardStore;
    CImportShortformSpeedtext reader;
    reader.SetFileName(fixture.file);
    for (auto _ : state) {
        state.PauseTiming();
        wizardStore.CopyFrom(fixture.store);
        wizardStore.m_autocorrect.m_list.clear();
        state.ResumeTiming();

        CShortforms imported;
        if (!reader.Import(&imported, QString(), QString()))
            state.SkipWithError("file not read");
        if (!ListMerge::MergeIntoList(wizardStore.m_autocorrect, ListMerge::Destination::Append, kListName, imported))
            state.SkipWithError("not merged");
        benchmark::DoNotOptimize(wizardStore.GetRootMap().size());
    }
    if (wizardStore.m_autocorrect.m_list.size() != kEntries * 3 / 2)
        state.SkipWithError("wrong entry count");
    state.counters["entries"] = double(kEntries) * 2;
}

} // namespace

BENCHMARK(BM_SpeedtextAppendImport)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return RunBenchmarks<QCoreApplication>(argc, argv);
}
