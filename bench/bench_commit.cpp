// An input method's commit against a paste of the same text. Dictation,
// clipboard-history and CJK methods commit whole phrases; the reporter's
// window must take them about as fast as a paste. The real CAutoCorrectEdit
// is shown (offscreen) and set up as the main window sets it up: default
// shortcut rows, Ctrl+Space expands, Tab holds back, both capital rules, a
// highlighter, the default looks and three lists of 1,000 entries that also
// hold "ts" = "test" and "gr" = "great". The text comes in at the end of
// about 2 KB of sentences, and each case runs from the event until the editor
// has painted and a timer posted before it has fired: then the window answers
// again.
//
// Shapes, each of the given number of characters in one paragraph:
//   words     ordinary words and commas: nothing expands
//   expands   "ts gr word, " over and over: half the words expand
//   ts        "ts " over and over: every word expands
// Ways in:
//   commit    one input-method commit of the text
//   paste     the clipboard's text, pasted (never expands)
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_commit                each case three times
//   bench_commit --repeat=1     each case once
// Further Google Benchmark flags (e.g. --benchmark_filter=commit) work as usual.

#include "bench/benchlists.h"
#include "bench/benchsupport.h"
#include "editor/autocorrectedit.h"
#include "editor/myhighlighter.h"
#include "editor/shortcuttable.h"
#include "presets/presetappearance.h"
#include "presets/shortforms.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstring>

namespace {

int g_repeat = 3;

enum class Shape { kWords, kExpands, kTs };
enum class WayIn { kCommit, kPaste };

// `chars` characters of the shape.
QString MakeText(Shape shape, int chars)
{
    static const char* const kWords[] = {"the", "committee", "discussed", "a", "proposal", "for", "new",
                                         "library", "in", "city", "centre", "and", "agreed", "to", "report,"};
    QString text;
    for (int i = 0; text.size() < chars; ++i) {
        switch (shape) {
        case Shape::kWords:
            text += QLatin1String(kWords[i % 15]) + QLatin1Char(' ');
            break;
        case Shape::kExpands:
            text += QStringLiteral("ts gr word, ");
            break;
        case Shape::kTs:
            text += QStringLiteral("ts ");
            break;
        }
    }
    text.truncate(chars);
    return text;
}

// About 2 KB of sentences to type behind, ending in a blank.
QString BaseText()
{
    return QStringLiteral("Yesterday the committee discussed the proposal for a new library in the city centre. ")
        .repeated(24);
}

// Three lists of 1,000 entries, loaded as the settings file loads them, with
// the two keys of the shapes in the shortforms.
std::array<CShortforms, 3>& Lists()
{
    static std::array<CShortforms, 3> lists;
    if (!lists[0].isEmpty())
        return lists;
    QRandomGenerator random{3};
    for (CShortforms& list : lists) {
        while (list.size() < 1000)
            list.insert(BenchLists::Abbreviation(random), BenchLists::LongForm(random));
    }
    lists[0].insert(QStringLiteral("ts"), QStringLiteral("test"));
    lists[0].insert(QStringLiteral("gr"), QStringLiteral("great"));
    for (CShortforms& list : lists)
        BenchLists::LoadAsFromSettingsFile(list);
    return lists;
}

void BM_CommitOrPaste(benchmark::State& state, Shape shape, WayIn way, int chars)
{
    CShortcutTable table;
    CAutoCorrectEdit editor;
    QVariantMap root;
    CPresetAppearance looks(&root);
    looks.SetDefaults();
    editor.setStyleSheet(QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
                             .arg(looks.m_color.name(), looks.m_bgColor.name(), QString::number(looks.m_fontSize),
                                  looks.m_bold ? QStringLiteral("bold ") : QString()));
    editor.CreateHighlighter();
    editor.SetShortcutTable(&table);
    editor.SetAutoCapital(true, true);
    editor.SetTriggerKey(true, Qt::ControlModifier, Qt::Key_Space);
    editor.SetAvoidKey(true, Qt::NoModifier, Qt::Key_Tab);
    std::array<CShortforms, 3>& lists = Lists();
    editor.SetAutoCorrectLists(&lists[0], &lists[1], &lists[2]);
    editor.resize(900, 600);
    ShowFocused(editor);

    const QString text = MakeText(shape, chars);
    const QString base = BaseText();
    for (auto _ : state) {
        state.PauseTiming();
        editor.setPlainText(base);
        editor.moveCursor(QTextCursor::End);
        if (way == WayIn::kPaste)
            QGuiApplication::clipboard()->setText(text);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        CPaintFlag watch;
        editor.viewport()->installEventFilter(&watch);
        bool answered = false;
        QTimer::singleShot(0, &editor, [&answered] { answered = true; });
        state.ResumeTiming();

        if (way == WayIn::kCommit) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(&editor, &commit);
        } else {
            editor.paste();
        }
        while (!watch.m_painted || !answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        editor.viewport()->removeEventFilter(&watch);
        const int length = editor.document()->characterCount() - 1;
        const bool complete = length >= base.size() + text.size();
        const bool expanded = way == WayIn::kPaste || shape == Shape::kWords
                              || editor.toPlainText().contains(QStringLiteral("test"));
        if (!complete || !expanded) {
            state.SkipWithError("the text did not come in as typed");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["chars"] = double(chars);
}

void RegisterCases()
{
    const std::pair<Shape, const char*> shapes[] = {
        {Shape::kWords, "words"}, {Shape::kExpands, "expands"}, {Shape::kTs, "ts"}};
    const std::pair<WayIn, const char*> ways[] = {{WayIn::kCommit, "commit"}, {WayIn::kPaste, "paste"}};
    for (const auto& [shape, shapeName] : shapes) {
        for (const int chars : {1000, 2000, 4000}) {
            for (const auto& [way, wayName] : ways) {
                const QString name =
                    QStringLiteral("%1/%2/%3").arg(QLatin1String(shapeName)).arg(chars).arg(QLatin1String(wayName));
                benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_CommitOrPaste, shape, way, chars)
                    ->Iterations(g_repeat)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Our own flag, taken out before Google Benchmark reads the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--repeat=", 9) == 0)
            g_repeat = std::max(1, std::atoi(argv[i] + 9));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    RegisterCases();
    return RunBenchmarks<QApplication>(argc, argv);
}
