/*
 * Sorts single code points into paragraph end, line break or neither, and rewrites a text in those
 * two breaks.
 */
#include "mainwindow/documentbreaks.h"

EDocumentBreak DocumentBreakOf(char32_t c)
{
    switch (c) {
    case u'\n':
    case u'\r':
    case 0x0C:
    case 0x85:
    case QChar::ParagraphSeparator:
        return EDocumentBreak::kParagraph;
    case 0x0B:
    case QChar::LineSeparator:
        return EDocumentBreak::kLine;
    default:
        return EDocumentBreak::kNone;
    }
}

QString WithDocumentBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Every break is a single UTF-16 unit outside the surrogates.
        const QChar c = text.at(i);
        switch (DocumentBreakOf(c.unicode())) {
        case EDocumentBreak::kParagraph:
            // CR LF gives one paragraph because the LF is skipped here, so "a\r\nb" becomes
            // "a\nb"; "\n\r" still gives two.
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            out += QLatin1Char('\n');
            break;
        case EDocumentBreak::kLine:
            out += QChar(QChar::LineSeparator);
            break;
        case EDocumentBreak::kNone:
            out += c;
            break;
        }
    }
    return out;
}
