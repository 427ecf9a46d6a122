#pragma once

// Shapes of text from outside that the bounds for such text are tried with
// (editor/outsidetext.h), and the text pane they go into, shared by the tests
// and bench_openatlimit. Header only.

#include "editor/boundedtextedit.h"
#include "presets/presetappearance.h"

#include <QChar>
#include <QScrollBar>
#include <QString>
#include <QVariantMap>

#include <utility>

namespace OutsideTextShapes {

enum class EShape {
    kWords,             // spaced words in one paragraph
    kTyped,             // words in lines of 60 to 540 characters, as typed through a day
    kNoBreak,           // one run without a break opportunity
    kNoBreakParagraphs, // such runs of 32 Ki, each a paragraph
    kMarkedRun,         // a run of letters that carry two combining marks each
    kBlankLines,        // line feeds only
    kCjk,               // ideographs and CJK punctuation, no spaces
    kCjkParagraphs,     // the same in paragraphs of 64 Ki
    kMarks,             // spaced words whose letters carry two combining marks each
    kRtl,               // Hebrew, Arabic and Latin words mixed
    kMixed,             // "a" and Hebrew alef alternating, a blank in the middle
    kKorean,            // Hangul syllables without spaces
    kJamo,              // decomposed Hangul: leading, vowel and trailing jamo
    kNbsp,              // letters, then as many no-break spaces
    kTwoRuns,           // letters, a blank in the middle
    kKhmer,             // Khmer letters that form no words
    kLao,               // Lao letters that form no words
    kThai,              // Thai letters that form no words
    kInside,            // x only: a run pasted into a run of x already in the pane
    kNumbers,           // "0.0 1.1 2.2 ..."
    kFrameMarks         // lines of 65,534 characters: U+FDD0 and a blank in turn
};

inline QString WordsOf(EShape shape, int i)
{
    static const char* const kLatin[] = {"the", "committee", "discussed", "a", "proposal", "for", "new",
                                         "library", "in", "city", "centre", "and", "agreed", "to", "report"};
    static const char16_t* const kRightToLeft[] = {u"\u05e9\u05dc\u05d5\u05dd", u"\u05e2\u05d5\u05dc\u05dd",
                                                   u"\u0645\u0631\u062d\u0628\u0627", u"\u0643\u062a\u0627\u0628"};
    const QString latin = QLatin1String(kLatin[i % 15]);
    switch (shape) {
    case EShape::kMarks: {
        QString marked;
        for (const QChar c : latin)
            marked += c + QStringLiteral("\u0301\u0323");
        return marked;
    }
    case EShape::kRtl:
        return i % 2 ? latin : QString::fromUtf16(kRightToLeft[(i / 2) % 4]);
    default:
        return latin;
    }
}

// Letters of a script one after another, count of them from first on.
inline QString ScriptRun(char16_t first, int count, qsizetype chars)
{
    QString text;
    text.reserve(chars);
    for (qsizetype i = 0; i < chars; ++i)
        text += QChar(char16_t(first + (i * 7) % count));
    return text;
}

// chars characters (UTF-16 units) of the shape. A cut through a pair of
// marks or a surrogate pair at the end is harmless here.
inline QString MakeText(EShape shape, qsizetype chars)
{
    QString text;
    text.reserve(chars + 64);
    switch (shape) {
    case EShape::kNoBreak:
    case EShape::kNoBreakParagraphs:
        while (text.size() < chars) {
            const bool paragraphEnd = text.size() % (32 * 1024) == 32 * 1024 - 1;
            if (shape == EShape::kNoBreakParagraphs && paragraphEnd)
                text += QLatin1Char('\n');
            else
                text += QChar(char16_t(u'a' + text.size() % 26));
        }
        break;
    case EShape::kMarkedRun:
        while (text.size() < chars)
            text += QChar(char16_t(u'a' + text.size() % 26)) + QStringLiteral("\u0301\u0323");
        break;
    case EShape::kBlankLines:
        text.fill(QLatin1Char('\n'), chars);
        break;
    case EShape::kCjk:
    case EShape::kCjkParagraphs:
        while (text.size() < chars) {
            const bool paragraphEnd = text.size() % (64 * 1024) == 64 * 1024 - 1;
            if (shape == EShape::kCjkParagraphs && paragraphEnd)
                text += QLatin1Char('\n');
            else
                text += text.size() % 40 == 39 ? QChar(0x3002) : QChar(char16_t(0x4E00 + (text.size() * 7) % 20000));
        }
        break;
    case EShape::kMixed:
    case EShape::kTwoRuns:
        while (text.size() < chars) {
            if (text.size() == chars / 2)
                text += QLatin1Char(' ');
            else if (shape == EShape::kMixed)
                text += text.size() % 2 ? QChar(0x05D0) : QChar(u'a');
            else
                text += QChar(char16_t(u'a' + text.size() % 26));
        }
        break;
    case EShape::kKorean:
        for (qsizetype i = 0; i < chars; ++i)
            text += QChar(char16_t(0xAC00 + (i * 37) % 11172));
        break;
    case EShape::kJamo:
        for (qsizetype i = 0; text.size() < chars; ++i) {
            text += QChar(char16_t(0x1100 + i % 19));
            text += QChar(char16_t(0x1161 + i % 21));
            text += QChar(char16_t(0x11A8 + i % 27));
        }
        break;
    case EShape::kNbsp:
        text = QString(chars / 2, QLatin1Char('x')) + QString(chars - chars / 2, QChar(QChar::Nbsp));
        break;
    case EShape::kKhmer:
        text = ScriptRun(0x1780, 35, chars);
        break;
    case EShape::kLao:
        text = ScriptRun(0x0E81, 2, chars);
        break;
    case EShape::kThai:
        text = ScriptRun(0x0E01, 46, chars);
        break;
    case EShape::kInside:
        text.fill(QLatin1Char('x'), chars);
        break;
    case EShape::kNumbers:
        for (int i = 0; text.size() < chars; ++i)
            text += QStringLiteral("%1.%1 ").arg(i % 10);
        break;
    case EShape::kFrameMarks: {
        const qsizetype line = 2 * 32767;
        for (qsizetype at = 0; text.size() < chars; ++at) {
            if (at % (line + 1) == line)
                text += QLatin1Char('\n');
            else
                text += at % 2 ? QChar(u' ') : QChar(0xFDD0);
        }
        break;
    }
    default: {
        qsizetype line = 0;
        int lineNumber = 0;
        for (int i = 0; text.size() < chars; ++i) {
            const QString word = WordsOf(shape, i);
            // As typed: lines of 60 to 540 characters.
            if (shape == EShape::kTyped && line + word.size() + 1 > 60 + (lineNumber * 97) % 481) {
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
    return text;
}

// The shapes that held the window up for seconds to minutes (but the run
// pasted into a run, which needs text in the pane first), with their names.
inline const std::pair<EShape, const char*> kCostlyShapes[] = {
    {EShape::kMixed, "mixed directions"}, {EShape::kKorean, "Korean"}, {EShape::kJamo, "Hangul jamo"},
    {EShape::kNbsp, "no-break spaces"},   {EShape::kTwoRuns, "two runs"}, {EShape::kKhmer, "Khmer"},
    {EShape::kLao, "Lao"},                {EShape::kThai, "Thai"}};

// The width of a line of text in the main window's text pane by default
// (its default looks: 26 points), and in a wide one.
inline constexpr int kDefaultLineWidth = 140;
inline constexpr int kWideLineWidth = 1200;

// Lengths of a costly shape far over and far within the budget of a
// paragraph, for a line of lineWidth pixels: what laying them out costs
// grows with the square of the length, and more with fewer letters to a line.
// Far within holds under the sanitizers on a busy machine: 2,560 characters
// of the costly shapes take a twentieth to a sixth of the budget there (the
// first of a script more, and its trial is made again). Mixed directions take
// a third of it at the shortest paragraph that is tried, so far within them
// is a paragraph that needs no trial.
inline qsizetype FarOverTheBudget(EShape shape, int lineWidth)
{
    if (shape == EShape::kMixed)
        return 65535;
    return lineWidth <= 3 * kDefaultLineWidth ? 96 * 1024 : 256 * 1024;
}

inline qsizetype FarWithinTheBudget(EShape shape)
{
    return shape == EShape::kMixed ? kUntriedParagraphChars : 2560;
}

// Paragraphs that each take a while, far within the budget of a paragraph
// (Korean without spaces, 2,560 characters: a fortieth to a sixth of it, as
// above), and together far over the budget of the text: on a fast machine
// they take four to five times as long, and a character of theirs costs five
// to ten times as much as one of a reporter's words.
inline QString ManyParagraphsThatTakeAWhile()
{
    return (MakeText(EShape::kKorean, 2560) + QLatin1Char('\n')).repeated(1600);
}

// The editor's style sheet as the main window makes it from the default looks.
inline QString DefaultLooksStyleSheet()
{
    QVariantMap root;
    CPresetAppearance looks(&root);
    looks.SetDefaults();
    return QStringLiteral("QPlainTextEdit{color: %1;background: %2;font: %3pt %4'Arial';}")
        .arg(looks.m_color.name(), looks.m_bgColor.name(), QString::number(looks.m_fontSize),
             looks.m_bold ? QStringLiteral("bold ") : QString());
}

// Gives a shown editor the default looks and a width at which its lines of
// text are lineWidth pixels wide, with the scroll bar that long text brings.
inline void ShapeAsPane(CBoundedTextEdit& editor, int lineWidth)
{
    editor.setStyleSheet(DefaultLooksStyleSheet());
    editor.resize(lineWidth + 200, 400);
    const qreal have = editor.OutsideTextPlace().lineWidth;
    editor.resize(editor.width() + lineWidth - int(have), 400);
}

} // namespace OutsideTextShapes
