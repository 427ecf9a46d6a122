// Refreshing the mirror window, as it happens at every word end while the
// mirror is shown, on a long session's text.
#include "bench/benchsupport.h"
#include "editor/autocorrectedit.h"
#include "mainwindow/mirrortail.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTextBytes = 200 * 1024;

// About 200 KB of speech, with a line break after every line or none at all.
QString MakeText(bool lineBreaks)
{
    QString text;
    text.reserve(kTextBytes + 100);
    for (int i = 0; text.size() < kTextBytes; ++i) {
        text += QStringLiteral("and this is sentence number %1 of the speech").arg(i);
        text += lineBreaks ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return text;
}

void BM_UpdateMirror(benchmark::State& state)
{
    CAutoCorrectEdit source;
    source.setPlainText(MakeText(state.range(0) != 0));
    // A shown mirror of a second screen's size, as in use.
    CAutoCorrectEdit mirror;
    mirror.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mirror.resize(1280, 720);
    mirror.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        UpdateMirrorEditor(source, &mirror);
        QCoreApplication::processEvents();
    }
    if (mirror.toPlainText() != MirrorTail(source.toPlainText()))
        state.SkipWithError("the mirror does not show the tail");
}
BENCHMARK(BM_UpdateMirror)->Arg(1)->Arg(0)->ArgName("lineBreaks")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
