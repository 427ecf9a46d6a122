// Opening text files of an eighth of the editor's bound up to the whole bound
// with CR LF lines as a transcript has them: the time should grow in proportion to the size (the
// whole bound at most 8 times the eighth). And refusing a one-line file of
// 60 MB, far above the bound: it must take a moment, not the minutes that the
// editor would need to lay out such a line.
#include "bench/benchsupport.h"
#include "editor/outsidetext.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "widgets/userprompt.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// Lines of a few words with an umlaut now and then, as a transcript has; at
// most size bytes, so at most that many characters.
QByteArray MakeText(qsizetype size)
{
    // Lines of 48 characters on average: the whole bound stays within the
    // bound for the number of paragraphs.
    static const QByteArray kLines[] = {"Good morning, the chair opens the session today.\r\n",
                                        "The committee discussed the new city library.\r\n",
                                        "Gr\xc3\xbc\xc3\x9f" "e an alle, and thank you for coming this morning.\r\n",
                                        "Thank you, chair. I have three short questions.\r\n", "\r\n"};
    QByteArray text;
    text.reserve(size + 64);
    for (int i = 0; text.size() + kLines[i % 5].size() <= size; ++i)
        text += kLines[i % 5];
    return text;
}

// Answers every box with Ok, as a person would, and counts them.
class CSilentPrompt : public CUserPrompt
{
public:
    int m_boxes = 0;
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton, Qt::TextFormat,
                                        const ButtonTexts&) override
    {
        ++m_boxes;
        return QMessageBox::Ok;
    }
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void BM_OpenCrLfText(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transcript.txt"));
    const qsizetype size = kMaxOutsideTextChars / state.range(0);
    if (!WriteFile(path, MakeText(size))) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    CSilentPrompt prompt;
    CUtf8DocLoadSaveMechanism doc;
    doc.SetPrompt(&prompt);
    for (auto _ : state) {
        if (!doc.LoadFile(path, true)) {
            state.SkipWithError("the file did not load");
            return;
        }
        benchmark::DoNotOptimize(doc.GetText().size());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_RefuseTooLongLine(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one-line.txt"));
    const qsizetype size = 60 * 1024 * 1024;
    if (!WriteFile(path, QByteArray(size, 'x'))) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    CSilentPrompt prompt;
    CUtf8DocLoadSaveMechanism doc;
    doc.SetPrompt(&prompt);
    for (auto _ : state) {
        if (doc.LoadFile(path, true)) {
            state.SkipWithError("the file was not refused");
            return;
        }
    }
    state.counters["boxes"] = prompt.m_boxes;
    state.SetBytesProcessed(state.iterations() * size);
}

} // namespace

// The argument divides the bound: 8 is an eighth of it, 1 the whole bound.
BENCHMARK(BM_OpenCrLfText)->Arg(8)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTooLongLine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Buffers of every size come fresh from the system, as for one open in a
    // running program; otherwise the smaller files reuse warm heap memory
    // between iterations while the larger ones (above the allocator's own
    // limit) pay for new pages every time, and the figures do not compare.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return RunBenchmarks<QApplication>(argc, argv);
}
