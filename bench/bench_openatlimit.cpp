// Opening a text file at the bound for text from outside (kMaxOutsideTextChars)
// as File > Open does it: the document controller reads the file, the real
// CAutoCorrectEdit (shown offscreen, set up with the default looks and a
// highlighter as the main window sets it up) gets the text with setPlainText,
// the cursor goes to the end, and the event loop runs until the editor has
// painted and a timer posted before the open has fired: then the window
// answers again. Two shapes: one line (the worst: the toolkit lays out a
// paragraph as a whole) and lines of 80 characters.
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_openatlimit --benchmark_filter=/1x/           the bound, both shapes
//   bench_openatlimit                                   also 1/4, 1/2 and 2 times the bound
// Peak memory: /usr/bin/time -v bench_openatlimit --benchmark_filter=one-line/1x/
// ("Maximum resident set size"); one case per run, since the figure is the
// process's peak.

#include "bench/benchsupport.h"
#include "editor/autocorrectedit.h"
#include "editor/myhighlighter.h"
#include "editor/outsidetext.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "presets/presetappearance.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

// `chars` characters of ordinary words, in one line or in lines of at most 80.
QByteArray MakeText(qsizetype chars, bool oneLine)
{
    static const char* const kWords[] = {"the", "committee", "discussed", "a", "proposal", "for", "new",
                                         "library", "in", "city", "centre", "and", "agreed", "to", "report"};
    QByteArray text;
    text.reserve(chars);
    qsizetype line = 0;
    for (int i = 0; text.size() < chars; ++i) {
        const QByteArray word(kWords[i % 15]);
        if (!oneLine && line + word.size() + 1 > 80) {
            text += '\n';
            line = 0;
        } else if (line > 0) {
            text += ' ';
            ++line;
        }
        text += word;
        line += word.size();
    }
    text.truncate(chars);
    return text;
}

// Whether the viewport has painted since the flag was cleared.
class CPaintWatch : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }
    bool m_painted = false;
};

void BM_OpenAtLimit(benchmark::State& state, bool oneLine, double share)
{
    const qsizetype chars = qsizetype(double(kMaxOutsideTextChars) * share);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opened.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(MakeText(chars, oneLine)) < 0) {
            state.SkipWithError("cannot write the test file");
            return;
        }
    }
    QVariantMap root;
    CPresetAppearance looks(&root);
    looks.SetDefaults();
    for (auto _ : state) {
        state.PauseTiming();
        CUtf8DocLoadSaveMechanism document;
        CAutoCorrectEdit editor;
        editor.setStyleSheet(QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
                                 .arg(looks.m_color.name(), looks.m_bgColor.name(), QString::number(looks.m_fontSize),
                                      looks.m_bold ? QStringLiteral("bold ") : QString()));
        editor.CreateHighlighter();
        editor.resize(900, 600);
        editor.show();
        QElapsedTimer wait;
        wait.start();
        while (!(editor.windowHandle() && editor.windowHandle()->isExposed()) && wait.elapsed() < 5000)
            QCoreApplication::processEvents();
        CPaintWatch watch;
        editor.viewport()->installEventFilter(&watch);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        watch.m_painted = false;
        state.ResumeTiming();

        bool answered = false;
        QTimer::singleShot(0, &editor, [&answered] { answered = true; });
        if (!document.LoadFile(path, true)) {
            state.SkipWithError("the file did not load");
            return;
        }
        {
            const QSignalBlocker blocker(&editor);
            editor.setPlainText(document.GetText());
            editor.moveCursor(QTextCursor::End);
        }
        while (!watch.m_painted || !answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        editor.viewport()->removeEventFilter(&watch);
        state.ResumeTiming();
    }
    state.counters["chars"] = double(chars);
}

void RegisterCases()
{
    for (const bool oneLine : {true, false}) {
        for (const double share : {0.25, 0.5, 1.0, 2.0}) {
            const QString name = QStringLiteral("%1/%2x")
                                     .arg(oneLine ? QStringLiteral("one-line") : QStringLiteral("80-char-lines"))
                                     .arg(share);
            benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_OpenAtLimit, oneLine, share)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterCases();
    return RunBenchmarks<QApplication>(argc, argv);
}
