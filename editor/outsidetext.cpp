#include "editor/outsidetext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace {

// Where the editor starts a new paragraph ("\r\n" makes one).
bool IsParagraphEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// The longest run of a paragraph between two places where the toolkit may
// break a line, not counting the blanks at its end (where a break may follow).
qsizetype LongestUnbrokenRun(QStringView paragraph)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype longest = 0;
    qsizetype last = 0;
    const auto endRun = [&](qsizetype end) {
        qsizetype length = end - last;
        while (length > 0 && paragraph.at(last + length - 1).isSpace())
            --length;
        longest = qMax(longest, length);
        last = end;
    };
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary())
        endRun(at);
    endRun(paragraph.size());
    return longest;
}

} // namespace

EOutsideTextBound CheckOutsideText(QStringView text)
{
    if (text.size() > kMaxOutsideTextChars)
        return EOutsideTextBound::kLength;
    qsizetype paragraphs = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        if (++paragraphs > kMaxOutsideParagraphs)
            return EOutsideTextBound::kParagraphs;
        qsizetype end = start;
        while (end < text.size() && !IsParagraphEnd(text.at(end)))
            ++end;
        const QStringView paragraph = text.mid(start, end - start);
        if (paragraph.size() > kMaxOutsideParagraphChars)
            return EOutsideTextBound::kParagraph;
        // A shorter paragraph cannot hold a longer run, and typed text is
        // thus never analysed.
        if (paragraph.size() > kMaxOutsideUnbrokenChars && LongestUnbrokenRun(paragraph) > kMaxOutsideUnbrokenChars)
            return EOutsideTextBound::kUnbroken;
        start = end + (text.mid(end, 2) == u"\r\n" ? 2 : 1);
    }
    return EOutsideTextBound::kFits;
}

QString OutsideTextBoundMessage(EOutsideTextBound bound)
{
    switch (bound) {
    case EOutsideTextBound::kParagraphs:
        return QCoreApplication::translate("COutsideText",
                                           "The text has more than %1 paragraphs, the most the text pane takes at "
                                           "once.")
            .arg(QLocale().toString(kMaxOutsideParagraphs));
    case EOutsideTextBound::kParagraph:
        return QCoreApplication::translate("COutsideText",
                                           "The text has a paragraph longer than %1 characters, the longest the "
                                           "text pane takes.")
            .arg(QLocale().toString(kMaxOutsideParagraphChars));
    case EOutsideTextBound::kUnbroken:
        return QCoreApplication::translate("COutsideText",
                                           "The text has more than %1 characters in a row without a space or "
                                           "another place to break the line, the most the text pane takes.")
            .arg(QLocale().toString(kMaxOutsideUnbrokenChars));
    default:
        return QCoreApplication::translate("COutsideText",
                                           "The text is longer than %1 characters, the most the text pane takes "
                                           "at once.")
            .arg(QLocale().toString(kMaxOutsideTextChars));
    }
}

QString OutsideTextTooLongMessage(EOutsideTextBound bound)
{
    return QCoreApplication::translate("COutsideText", "%1 Nothing was inserted.").arg(OutsideTextBoundMessage(bound));
}

QString WithoutNul(QString text)
{
    text.remove(QChar(0));
    return text;
}
