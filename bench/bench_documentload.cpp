// Opening text files of an eighth of the editor's bound up to the whole bound
// with CR LF lines as a transcript has them: the time should grow in proportion to the size (the
// whole bound at most 8 times the eighth). And refusing a one-line file of
// 60 MB, far above the bound: it must take a moment, not the minutes that the
// editor would need to lay out such a line. And saving a day's transcript in
// each format: how long until the file is complete, and how long at most the
// window cannot answer meanwhile.
#include "bench/benchsupport.h"
#include "editor/outsidetext.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "widgets/userprompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>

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

// Answers the save dialog with one name and filter, every box with Ok.
class CSavePrompt : public CSilentPrompt
{
public:
    QString m_path;
    QString m_filter;
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, QString* selectedFilter) override
    {
        *selectedFilter = m_filter;
        return m_path;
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

// The longest time the event loop of the calling thread goes without
// answering: a 10 ms timer notes the gaps between its ticks, and Stop counts
// the time since the last one.
class CAnswerWatch
{
public:
    CAnswerWatch()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Tick(); });
        m_timer.start(10);
    }
    qint64 Stop()
    {
        Tick();
        m_timer.stop();
        return m_longest;
    }

private:
    void Tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Save as of a day's transcript, 1,504,615 characters (2 MB of UTF-8 in
// lines as a transcript has them), in each format as the window saves it:
// the time until the file is complete, and in "unanswered_ms" the longest
// time meanwhile in which the window could not answer (paint, take a key).
void BM_SaveAs(benchmark::State& state)
{
    static const char* const kFormats[][2] = {{"transcript.txt", "Text files (*.txt)"},
                                              {"transcript.odt", "Open Office Document files (*.odt)"},
                                              {"transcript.pdf", "Portable Document Format files (*.pdf)"}};
    const auto* format = kFormats[state.range(0)];
    QString text = QString::fromUtf8(MakeText(4 * 1024 * 1024)).remove(QLatin1Char('\r'));
    text.truncate(1504615);
    QTemporaryDir dir;
    CSavePrompt prompt;
    prompt.m_path = dir.filePath(QLatin1String(format[0]));
    prompt.m_filter = QLatin1String(format[1]);
    CUtf8DocLoadSaveMechanism doc;
    doc.SetPrompt(&prompt);
    qint64 unanswered = 0;
    for (auto _ : state) {
        doc.SetText(text);
        doc.SetModified();
        CAnswerWatch watch;
        if (!doc.SaveAs(QString(), false) || prompt.m_boxes) {
            state.SkipWithError("the text was not saved");
            return;
        }
        unanswered = std::max(unanswered, watch.Stop());
    }
    state.SetLabel(format[0]);
    state.counters["unanswered_ms"] = double(unanswered);
    state.counters["file_KiB"] = double(QFileInfo(prompt.m_path).size()) / 1024;
}

} // namespace

// The argument divides the bound: 8 is an eighth of it, 1 the whole bound.
BENCHMARK(BM_OpenCrLfText)->Arg(8)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTooLongLine)->Unit(benchmark::kMillisecond);
// 0 text, 1 OpenDocument text, 2 PDF. Real time: the work may run on another thread.
BENCHMARK(BM_SaveAs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // Buffers of every size come fresh from the system, as for one open in a
    // running program; otherwise the smaller files reuse warm heap memory
    // between iterations while the larger ones (above the allocator's own
    // limit) pay for new pages every time, and the figures do not compare.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    return RunBenchmarks<QApplication>(argc, argv);
}
