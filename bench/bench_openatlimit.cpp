// Text from outside brought into the real CAutoCorrectEdit (shown, set up
// with the default looks and a highlighter as the main window sets it up) on
// each way in, checked against the bounds for such text (editor/outsidetext.h)
// where it goes:
//   open      File > Open: the document controller reads the file and checks
//             it as the editor lays it out; the editor gets the text with
//             setPlainText, the cursor goes to the end
//   opening   the opening text: checked, then setPlainText, the cursor to the end
//   paste     the clipboard's text, pasted
//   drop      a drag that offers the text, dropped
//   middle    the X11 selection's text, by a middle click (X11 only)
//   copyback  the no-save mode's keeping of another program's selection when
//             the reporter selects text (X11 only)
// Each case runs until the editor has painted and a timer posted before the
// text came in has fired: then the window answers again, whether the text
// went in or was refused. The counter "in" is 1 when it went in; "key_ms" is
// then the time of the next key typed into the paragraph at the cursor, until
// it is painted.
//
// Shapes, each in one paragraph unless said; their size at 1x:
//   words              spaced words: 256 Ki, the longest paragraph a reporter types
//   typed              words in lines of 60 to 540 characters, as typed through a day: 4 Mi
//   nobreak            one run without a break opportunity: 32 Ki
//   nobreakparagraphs  such runs of 32 Ki, each a paragraph: 4 Mi
//   markedrun          a run of letters that carry two combining marks each: 32 Ki
//   blanklines         line feeds only: 131,071
//   cjk                ideographs and CJK punctuation, no spaces: 64 Ki
//   cjkparagraphs      the same in paragraphs of 64 Ki: 4 Mi
//   marks              spaced words whose letters carry two combining marks each: 64 Ki
//   rtl                Hebrew, Arabic and Latin words mixed: 64 Ki
//   mixed              "a" and Hebrew alef alternating, 32,767 of them, a blank, the same again
//   korean             Hangul syllables without spaces: 65,535
//   jamo               decomposed Hangul (leading, vowel and trailing jamo): 65,535
//   nbsp               32,767 letters, then 32,768 no-break spaces
//   twoRuns            32,767 letters, a blank, 32,767 letters
//   khmer, lao, thai   letters of the script that form no words: 32,767
//   inside             30,000 x pasted into the middle of a run of 30,000 x
//                      already in the pane (paste, drop and middle click only)
//   numbers            "0.0 1.1 2.2 ...": 40,000
//   framemarks         64 lines of U+FDD0 and a blank, 32,767 times each: U+FDD0
//                      is left out of a paste and read as U+FFFD from a file
// Each shape is measured at the given shares of its size, in a pane as wide
// as the main window's by default (about 140 pixels of text at 26 points:
// "narrow") and in a wide one (1,200 pixels: "wide").
//
// BM_Untried lays out the worst shape known (mixed directions letter by
// letter, and the other shapes above for comparison) at the length below
// which no paragraph is tried out, as narrow as a pane can be (one letter to
// a line) and at the default pane: its time must stay a small part of the
// budget of a paragraph. Untried/plainwords lays out plain words at the
// longest length that needs no trial (kUntriedWordsChars) in the same two
// ways: a reporter's own paragraph, which is never tried.
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_openatlimit --benchmark_filter=/1x$           every shape and way in at its size
//   xvfb-run -a bench_openatlimit --benchmark_filter=/1x$   with the X11 ways in (middle, copyback)
//   bench_openatlimit                                   also 1/4, 1/2 and 2 times each size
//   bench_openatlimit --benchmark_filter=Untried        the length that needs no trial
// Peak memory: /usr/bin/time -v bench_openatlimit --benchmark_filter=typed/open/narrow/1x
// ("Maximum resident set size"); one case per run, since the figure is the
// process's peak.

#include "bench/benchsupport.h"
#include "editor/autocorrectedit.h"
#include "editor/myhighlighter.h"
#include "editor/outsidetext.h"
#include "mainwindow/utf8docloadsavemechanism.h"
#include "presets/presetappearance.h"
#include "tests/editor/outsidetextshapes.h"
#include "widgets/userprompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <ctime>

namespace {

using OutsideTextShapes::EShape;
using Shape = EShape;
enum class WayIn { kOpen, kOpening, kPaste, kDrop, kMiddle, kCopyBack };


using OutsideTextShapes::MakeText;

// The size of the shape at 1x.
qsizetype SizeOf(Shape shape)
{
    switch (shape) {
    case Shape::kWords:
        return 256 * 1024;
    case Shape::kTyped:
    case Shape::kNoBreakParagraphs:
    case Shape::kCjkParagraphs:
        return kMaxOutsideTextChars;
    case Shape::kBlankLines:
        return kMaxOutsideParagraphs - 1;
    case Shape::kNoBreak:
    case Shape::kMarkedRun:
        return 32 * 1024;
    case Shape::kMixed:
    case Shape::kTwoRuns:
    case Shape::kKorean:
    case Shape::kJamo:
    case Shape::kNbsp:
        return 65535;
    case Shape::kKhmer:
    case Shape::kLao:
    case Shape::kThai:
        return 32767;
    case Shape::kInside:
        return 30000;
    case Shape::kNumbers:
        return 40000;
    case Shape::kFrameMarks:
        return 64 * (2 * 32767 + 1);
    default:
        return 64 * 1024;
    }
}

// Answers every box with Ok, as the reporter would.
class CQuietPrompt : public CUserPrompt
{
public:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton, Qt::TextFormat,
                                        const ButtonTexts&) override
    {
        return QMessageBox::Ok;
    }
};

// Runs the events until the viewport painted and a timer posted now fired.
void WaitUntilAnswered(QObject* context, CPaintFlag& watch)
{
    bool answered = false;
    QTimer::singleShot(0, context, [&answered] { answered = true; });
    while (!watch.m_painted || !answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Sends the editor's viewport a click of the middle button at its cursor.
void MiddleClick(CAutoCorrectEdit& editor)
{
    const QPointF at = editor.cursorRect().center();
    const QPointF global = editor.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor.viewport(), &release);
}

// Selects the editor's text with the mouse, as the reporter does; in the
// no-save mode the editor then keeps another program's selection.
void SelectByMouse(CAutoCorrectEdit& editor)
{
    QWidget* viewport = editor.viewport();
    const QPointF from(4, 4);
    const QPointF to(viewport->width() - 4, 12);
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

// Types one letter, as a key press and release through the application.
void TypeLetter(CAutoCorrectEdit& editor)
{
    const QString text = QStringLiteral("k");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &release);
}

void BM_OutsideText(benchmark::State& state, Shape shape, WayIn way, int lineWidth, double share)
{
    const bool needsSelection = way == WayIn::kMiddle || way == WayIn::kCopyBack;
    if (needsSelection && !QGuiApplication::clipboard()->supportsSelection()) {
        state.SkipWithError("no X11 selection here: run under xvfb-run");
        return;
    }
    const bool replacesAll = way == WayIn::kOpen || way == WayIn::kOpening;
    if (shape == Shape::kInside && (replacesAll || way == WayIn::kCopyBack)) {
        state.SkipWithError("this shape goes into text already in the pane");
        return;
    }
    const qsizetype chars = qsizetype(double(SizeOf(shape)) * share);
    const QString text = MakeText(shape, chars);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opened.txt"));
    if (way == WayIn::kOpen) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
            state.SkipWithError("cannot write the test file");
            return;
        }
    }
        QClipboard* clipboard = QGuiApplication::clipboard();
    CQuietPrompt prompt;
    bool wentIn = false;
    double keyMs = 0;
    bool replaced = false;
    for (auto _ : state) {
        state.PauseTiming();
        CUtf8DocLoadSaveMechanism document;
        document.SetPrompt(&prompt);
        CAutoCorrectEdit editor;
        document.SetTextPane(&editor);
        editor.CreateHighlighter();
        if (way == WayIn::kCopyBack) {
            editor.setContextMenuPolicy(Qt::NoContextMenu);
            editor.setPlainText(QStringLiteral("typed words to select"));
        } else if (shape == Shape::kInside) {
            // The run already in the pane, typed or from before; the cursor
            // in its middle.
            editor.setPlainText(text);
            QTextCursor middle = editor.textCursor();
            middle.setPosition(int(text.size() / 2));
            editor.setTextCursor(middle);
        }
        editor.show();
        OutsideTextShapes::ShapeAsPane(editor, lineWidth);
        ShowFocused(editor);
        if (way == WayIn::kPaste)
            clipboard->setText(text);
        else if (needsSelection)
            clipboard->setText(text, QClipboard::Selection);
        auto* dragged = new QMimeData;
        dragged->setText(text);
        CPaintFlag watch;
        editor.viewport()->installEventFilter(&watch);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        watch.m_painted = false;
        const int before = editor.document()->characterCount();
        replaced = false;
        state.ResumeTiming();

        switch (way) {
        case WayIn::kOpen:
            if (!document.LoadFile(path, true))
                break;
            [[fallthrough]];
        case WayIn::kOpening: {
            const QString opened = way == WayIn::kOpen ? document.GetText() : WithoutUnholdableCharacters(text);
            if (way == WayIn::kOpening
                && CheckOutsideText(editor.OutsideTextAsInserted(opened), editor.OutsideTextPlace())
                       != EOutsideTextBound::kFits)
                break;
            const QSignalBlocker blocker(&editor);
            editor.setPlainText(opened);
            editor.moveCursor(QTextCursor::End);
            replaced = true;
            break;
        }
        case WayIn::kPaste:
            editor.paste();
            break;
        case WayIn::kDrop: {
            QWidget* viewport = editor.viewport();
            const QPoint aim = editor.cursorRect().center();
            QDragEnterEvent enter(aim, Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &enter);
            QDropEvent drop(QPointF(aim), Qt::CopyAction, dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &drop);
            break;
        }
        case WayIn::kMiddle:
            MiddleClick(editor);
            break;
        case WayIn::kCopyBack:
            SelectByMouse(editor);
            break;
        }
        watch.m_painted = true; // a refusal paints nothing
        WaitUntilAnswered(&editor, watch);

        state.PauseTiming();
        if (way == WayIn::kCopyBack)
            wentIn = !clipboard->text(QClipboard::Selection).isEmpty();
        else
            wentIn = replacesAll ? replaced : editor.document()->characterCount() > before;
        if (wentIn && way != WayIn::kCopyBack) {
            QElapsedTimer key;
            watch.m_painted = false;
            key.start();
            TypeLetter(editor);
            WaitUntilAnswered(&editor, watch);
            keyMs = double(key.nsecsElapsed()) / 1e6;
        }
        editor.viewport()->removeEventFilter(&watch);
        delete dragged;
        state.ResumeTiming();
    }
    state.counters["chars"] = double(chars);
    state.counters["in"] = wentIn ? 1 : 0;
    state.counters["key_ms"] = keyMs;
}

// Lays out text as the pane does, at the given width of a line; the
// processor time of this thread, in milliseconds.
double LayoutMs(const QString& text, const COutsideTextPlace& place, qreal lineWidth)
{
    timespec start{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    QTextLayout layout(text, place.font);
    layout.setTextOption(place.option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

// chars characters of the shape (the longest length of it that needs no
// trial), laid out in the default pane's font at a width of one pixel (one
// letter to a line) or at the default pane's width.
void BM_Untried(benchmark::State& state, Shape shape, qsizetype chars, bool narrowest)
{
    CAutoCorrectEdit editor;
    editor.show();
    OutsideTextShapes::ShapeAsPane(editor, OutsideTextShapes::kDefaultLineWidth);
    const COutsideTextPlace place = editor.OutsideTextPlace();
    const QString text = MakeText(shape, chars);
    // Once first, so that the fonts are loaded.
    LayoutMs(text, place, narrowest ? 1 : place.lineWidth);
    double ms = 0;
    for (auto _ : state)
        ms = LayoutMs(text, place, narrowest ? 1 : place.lineWidth);
    state.counters["cpu_ms"] = ms;
    state.counters["budget_ms"] = double(kParagraphLayoutBudgetNs) / 1e6;
}

void RegisterCases()
{
    const std::pair<Shape, const char*> shapes[] = {{Shape::kWords, "words"},
                                                    {Shape::kTyped, "typed"},
                                                    {Shape::kNoBreak, "nobreak"},
                                                    {Shape::kNoBreakParagraphs, "nobreakparagraphs"},
                                                    {Shape::kMarkedRun, "markedrun"},
                                                    {Shape::kBlankLines, "blanklines"},
                                                    {Shape::kCjk, "cjk"},
                                                    {Shape::kCjkParagraphs, "cjkparagraphs"},
                                                    {Shape::kMarks, "marks"},
                                                    {Shape::kRtl, "rtl"},
                                                    {Shape::kMixed, "mixed"},
                                                    {Shape::kKorean, "korean"},
                                                    {Shape::kJamo, "jamo"},
                                                    {Shape::kNbsp, "nbsp"},
                                                    {Shape::kTwoRuns, "tworuns"},
                                                    {Shape::kKhmer, "khmer"},
                                                    {Shape::kLao, "lao"},
                                                    {Shape::kThai, "thai"},
                                                    {Shape::kInside, "inside"},
                                                    {Shape::kNumbers, "numbers"},
                                                    {Shape::kFrameMarks, "framemarks"}};
    const std::pair<WayIn, const char*> ways[] = {{WayIn::kOpen, "open"},     {WayIn::kOpening, "opening"},
                                                  {WayIn::kPaste, "paste"},   {WayIn::kDrop, "drop"},
                                                  {WayIn::kMiddle, "middle"}, {WayIn::kCopyBack, "copyback"}};
    const std::pair<int, const char*> widths[] = {{OutsideTextShapes::kDefaultLineWidth, "narrow"},
                                                  {OutsideTextShapes::kWideLineWidth, "wide"}};
    for (const auto& [shape, shapeName] : shapes) {
        for (const auto& [way, wayName] : ways) {
            for (const auto& [width, widthName] : widths) {
                for (const double share : {0.25, 0.5, 1.0, 2.0}) {
                    const QString name = QStringLiteral("%1/%2/%3/%4x")
                                             .arg(QLatin1String(shapeName), QLatin1String(wayName),
                                                  QLatin1String(widthName))
                                             .arg(share);
                    benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_OutsideText, shape, way, width, share)
                        ->Iterations(1)
                        ->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
    for (const auto& [shape, shapeName] : shapes) {
        for (const bool narrowest : {true, false}) {
            const QString name = QStringLiteral("Untried/%1/%2")
                                     .arg(QLatin1String(shapeName), narrowest ? QLatin1String("onePixel")
                                                                              : QLatin1String("narrow"));
            benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_Untried, shape, kUntriedParagraphChars,
                                         narrowest)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const bool narrowest : {true, false}) {
        const QString name = QStringLiteral("Untried/plainwords/%1")
                                 .arg(narrowest ? QLatin1String("onePixel") : QLatin1String("narrow"));
        benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_Untried, Shape::kWords, kUntriedWordsChars,
                                     narrowest)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterCases();
    return RunBenchmarks<QApplication>(argc, argv);
}
