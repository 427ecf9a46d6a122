// Text from outside at the bounds for it (editor/outsidetext.h), brought into
// the real CAutoCorrectEdit (shown, set up with the default looks and a
// highlighter as the main window sets it up) on each way in:
//   open      File > Open: the document controller reads the file, the editor
//             gets the text with setPlainText, the cursor goes to the end
//   opening   the opening text: setPlainText, the cursor to the end
//   paste     the clipboard's text, pasted
//   drop      a drag that offers the text, dropped
//   middle    the X11 selection's text, by a middle click (X11 only)
//   copyback  the no-save mode's keeping of another program's selection when
//             the reporter selects text (X11 only)
// Each case runs until the editor has painted and a timer posted before the
// text came in has fired: then the window answers again.
//
// Shapes, each in one paragraph unless said:
//   words              spaced words
//   typed              words in lines of 60 to 540 characters, as typed through a day
//   nobreak            one run without a break opportunity
//   nobreakparagraphs  such runs as long as their bound allows, each a paragraph
//   markedrun          a run of letters that carry two combining marks each
//   blanklines         line feeds only
//   cjk                ideographs and CJK punctuation, no spaces
//   cjkparagraphs      the same in paragraphs as long as their bound allows
//   marks              spaced words whose letters carry two combining marks each
//   rtl                Hebrew, Arabic and Latin words mixed
// Each shape is measured at the bound that holds it (words, cjk, marks, rtl:
// the longest paragraph; nobreak, markedrun: the longest run without a break
// opportunity; typed and the two ...paragraphs: the whole text; blanklines:
// the number of paragraphs) and at the given shares of it.
//
// Run by hand from a Release build (it is not part of the test suite):
//   bench_openatlimit --benchmark_filter=/1x$           every shape and way in at its bound
//   xvfb-run -a bench_openatlimit --benchmark_filter=/1x$   with the X11 ways in (middle, copyback)
//   bench_openatlimit                                   also 1/4, 1/2 and 2 times each bound
// Peak memory: /usr/bin/time -v bench_openatlimit --benchmark_filter=typed/open/1x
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
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace {

enum class Shape {
    kWords,
    kTyped,
    kNoBreak,
    kNoBreakParagraphs,
    kMarkedRun,
    kBlankLines,
    kCjk,
    kCjkParagraphs,
    kMarks,
    kRtl
};
enum class WayIn { kOpen, kOpening, kPaste, kDrop, kMiddle, kCopyBack };

QString WordsOf(Shape shape, int i)
{
    static const char* const kLatin[] = {"the", "committee", "discussed", "a", "proposal", "for", "new",
                                         "library", "in", "city", "centre", "and", "agreed", "to", "report"};
    static const char16_t* const kRightToLeft[] = {u"\u05e9\u05dc\u05d5\u05dd", u"\u05e2\u05d5\u05dc\u05dd",
                                                   u"\u0645\u0631\u062d\u0628\u0627", u"\u0643\u062a\u0627\u0628"};
    const QString latin = QLatin1String(kLatin[i % 15]);
    switch (shape) {
    case Shape::kMarks: {
        QString marked;
        for (const QChar c : latin)
            marked += c + QStringLiteral("\u0301\u0323");
        return marked;
    }
    case Shape::kRtl:
        return i % 2 ? latin : QString::fromUtf16(kRightToLeft[(i / 2) % 4]);
    default:
        return latin;
    }
}

// `chars` characters (UTF-16 units) of the shape.
QString MakeText(Shape shape, qsizetype chars)
{
    QString text;
    text.reserve(chars + 64);
    switch (shape) {
    case Shape::kNoBreak:
    case Shape::kNoBreakParagraphs:
        while (text.size() < chars) {
            const bool paragraphEnd = text.size() % kMaxOutsideUnbrokenChars == kMaxOutsideUnbrokenChars - 1;
            if (shape == Shape::kNoBreakParagraphs && paragraphEnd)
                text += QLatin1Char('\n');
            else
                text += QChar(char16_t(u'a' + text.size() % 26));
        }
        break;
    case Shape::kMarkedRun:
        while (text.size() < chars)
            text += QChar(char16_t(u'a' + text.size() % 26)) + QStringLiteral("\u0301\u0323");
        break;
    case Shape::kBlankLines:
        text.fill(QLatin1Char('\n'), chars);
        break;
    case Shape::kCjk:
    case Shape::kCjkParagraphs:
        while (text.size() < chars) {
            const bool paragraphEnd = text.size() % kMaxOutsideParagraphChars == kMaxOutsideParagraphChars - 1;
            if (shape == Shape::kCjkParagraphs && paragraphEnd)
                text += QLatin1Char('\n');
            else
                text += text.size() % 40 == 39 ? QChar(0x3002) : QChar(char16_t(0x4E00 + (text.size() * 7) % 20000));
        }
        break;
    default: {
        qsizetype line = 0;
        int lineNumber = 0;
        for (int i = 0; text.size() < chars; ++i) {
            const QString word = WordsOf(shape, i);
            // As typed: lines of 60 to 540 characters.
            if (shape == Shape::kTyped && line + word.size() + 1 > 60 + (lineNumber * 97) % 481) {
                text += QLatin1Char('\n');
                line = 0;
                ++lineNumber;
            } else if (line > 0) {
                text += QLatin1Char(' ');
                ++line;
            }
            text += word;
            line += word.size();
        }
    }
    }
    text.truncate(chars);
    // A cut through a pair of marks or a surrogate pair is harmless here.
    return text;
}

// The bound that holds the shape.
qsizetype BoundOf(Shape shape)
{
    switch (shape) {
    case Shape::kTyped:
    case Shape::kNoBreakParagraphs:
    case Shape::kCjkParagraphs:
        return kMaxOutsideTextChars;
    case Shape::kBlankLines:
        return kMaxOutsideParagraphs - 1;
    case Shape::kNoBreak:
    case Shape::kMarkedRun:
        return kMaxOutsideUnbrokenChars;
    default:
        return kMaxOutsideParagraphChars;
    }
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

void BM_OutsideText(benchmark::State& state, Shape shape, WayIn way, double share)
{
    const bool needsSelection = way == WayIn::kMiddle || way == WayIn::kCopyBack;
    if (needsSelection && !QGuiApplication::clipboard()->supportsSelection()) {
        state.SkipWithError("no X11 selection here: run under xvfb-run");
        return;
    }
    const qsizetype chars = qsizetype(double(BoundOf(shape)) * share);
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
    QVariantMap root;
    CPresetAppearance looks(&root);
    looks.SetDefaults();
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto _ : state) {
        state.PauseTiming();
        CUtf8DocLoadSaveMechanism document;
        CAutoCorrectEdit editor;
        editor.setStyleSheet(QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
                                 .arg(looks.m_color.name(), looks.m_bgColor.name(), QString::number(looks.m_fontSize),
                                      looks.m_bold ? QStringLiteral("bold ") : QString()));
        editor.CreateHighlighter();
        editor.resize(900, 600);
        if (way == WayIn::kCopyBack) {
            editor.setContextMenuPolicy(Qt::NoContextMenu);
            editor.setPlainText(QStringLiteral("typed words to select"));
        }
        editor.show();
        editor.activateWindow();
        editor.setFocus();
        QElapsedTimer wait;
        wait.start();
        while (!(editor.windowHandle() && editor.windowHandle()->isExposed()) && wait.elapsed() < 5000)
            QCoreApplication::processEvents();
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
        state.ResumeTiming();

        bool answered = false;
        QTimer::singleShot(0, &editor, [&answered] { answered = true; });
        switch (way) {
        case WayIn::kOpen:
            if (!document.LoadFile(path, true)) {
                state.SkipWithError("the file did not load");
                return;
            }
            [[fallthrough]];
        case WayIn::kOpening: {
            const QSignalBlocker blocker(&editor);
            editor.setPlainText(way == WayIn::kOpen ? document.GetText() : text);
            editor.moveCursor(QTextCursor::End);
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
        while (!watch.m_painted || !answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        editor.viewport()->removeEventFilter(&watch);
        const bool complete = way == WayIn::kCopyBack
                                  ? clipboard->text(QClipboard::Selection).size() == text.size()
                                  : editor.document()->characterCount() >= text.size();
        delete dragged;
        if (!complete) {
            state.SkipWithError("the text did not come in whole");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["chars"] = double(chars);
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
                                                    {Shape::kRtl, "rtl"}};
    const std::pair<WayIn, const char*> ways[] = {{WayIn::kOpen, "open"},     {WayIn::kOpening, "opening"},
                                                  {WayIn::kPaste, "paste"},   {WayIn::kDrop, "drop"},
                                                  {WayIn::kMiddle, "middle"}, {WayIn::kCopyBack, "copyback"}};
    for (const auto& [shape, shapeName] : shapes) {
        for (const auto& [way, wayName] : ways) {
            for (const double share : {0.25, 0.5, 1.0, 2.0}) {
                const QString name =
                    QStringLiteral("%1/%2/%3x").arg(QLatin1String(shapeName), QLatin1String(wayName)).arg(share);
                benchmark::RegisterBenchmark(name.toUtf8().constData(), BM_OutsideText, shape, way, share)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterCases();
    return RunBenchmarks<QApplication>(argc, argv);
}
