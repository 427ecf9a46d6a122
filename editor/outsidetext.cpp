#include "editor/outsidetext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextLayout>

#include <climits>
#include <ctime>

namespace {

// The first piece of a long paragraph that a trial lays out, and how much
// each next piece grows. Laying out a piece starts with work on all of it
// that no clock can interrupt (dividing it by script and direction, and the
// first line); growing pieces keep that part small next to the budget.
constexpr qsizetype kFirstTrialPiece = 16 * 1024;
constexpr qsizetype kTrialPieceGrowth = 4;

// Where the document starts a new paragraph ("\r\n" makes one).
bool IsParagraphEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}

// The processor time this thread has used, in nanoseconds: what laying out
// costs, whatever else the machine does meanwhile.
qint64 ThreadTimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 * 1000 * 1000 + now.tv_nsec;
}

// Lays out text as the pane lays out a paragraph (the toolkit's plain-text
// layout: each line as wide as the pane's text, the leading included), line
// by line. False as soon as the thread time passes deadline.
bool LaysOutBefore(const QString& text, const COutsideTextPlace& place, qint64 deadline)
{
    QTextLayout layout(text, place.font);
    layout.setTextOption(place.option);
    layout.beginLayout();
    const qreal width = place.lineWidth > 0 ? place.lineWidth : qreal(INT_MAX);
    qreal height = 0;
    bool within = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (ThreadTimeNs() > deadline) {
            within = false;
            break;
        }
    }
    layout.endLayout();
    return within;
}

// Lays out growing pieces of paragraph in turn, each stopped when budget is
// spent; true when all of it was laid out within budget. The time taken goes
// to spent.
bool LaysOutWithin(const QString& paragraph, const COutsideTextPlace& place, qint64 budget, qint64* spent)
{
    qsizetype piece = qMin(paragraph.size(), kFirstTrialPiece);
    for (;;) {
        // A piece never ends inside a surrogate pair.
        if (piece < paragraph.size() && paragraph.at(piece - 1).isHighSurrogate())
            ++piece;
        const qint64 start = ThreadTimeNs();
        const bool within =
            LaysOutBefore(piece == paragraph.size() ? paragraph : paragraph.left(piece), place, start + budget);
        *spent += ThreadTimeNs() - start;
        if (!within)
            return false;
        if (piece == paragraph.size())
            return true;
        // A piece past half the paragraph would cost about as much as all of it.
        piece *= kTrialPieceGrowth;
        if (2 * piece >= paragraph.size())
            piece = paragraph.size();
    }
}

// A character of plain words (IsPlainWordsParagraph): in the blocks of the
// Latin, Greek and Cyrillic letters, the general punctuation or the currency
// symbols; neither a mark, a format or control character nor unassigned; and
// written from left to right, or taking the direction around it.
bool IsPlainWordsCharacter(QChar c)
{
    const char16_t u = c.unicode();
    const bool inPlainBlocks = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x250) || (u >= 0x370 && u < 0x530)
                               || (u >= 0x1E00 && u < 0x2000) || (u >= 0x2010 && u < 0x2028)
                               || (u >= 0x2030 && u < 0x205F) || (u >= 0x20A0 && u < 0x20C1);
    if (!inPlainBlocks)
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

// The longest paragraph a reporter types: words, kReporterParagraphChars of them.
const QString& ReporterParagraph()
{
    static const QString paragraph = [] {
        const QString sentence = QStringLiteral("The committee discussed the proposal for a new library in the "
                                                "city centre, and agreed to report back next month. ");
        return sentence.repeated(kReporterParagraphChars / sentence.size() + 1).left(kReporterParagraphChars);
    }();
    return paragraph;
}

// The trials of one text at one place: each paragraph within the budget of a
// paragraph, all of them within the budget of the text.
//
// A busy or a slow machine may take longer than the base budgets for long
// paragraphs of words that are not plain (plain ones are not tried): a
// paragraph as long as the reporter's longest, or all of the length in long
// paragraphs. When a base budget is spent on text that may be such text,
// what the reporter's paragraph costs here and now is measured, and
// the budgets grow: a paragraph's to half again as much, the text's to half
// again as much as the whole length in such paragraphs; then the paragraph
// is tried again. Only a paragraph at least half as long as the reporter's
// can be such text (a shorter one of words costs at most half as much), and
// only a text at least a quarter of the whole length whose trials so far
// cost no more for each character than half again the reporter's paragraph.
// Other text over a base budget is refused at once.
class CLayoutTrials
{
public:
    CLayoutTrials(const COutsideTextPlace& place, qsizetype textChars)
        : m_place(place)
        , m_textChars(textChars)
    {
    }

    // kFits, kSlowParagraph or kSlowText.
    EOutsideTextBound Try(const QString& paragraph)
    {
        for (;;) {
            const bool textBudgetRules = m_textBudgetLeft < m_paragraphBudget;
            qint64 spent = 0;
            const bool within =
                LaysOutWithin(paragraph, m_place, textBudgetRules ? m_textBudgetLeft : m_paragraphBudget, &spent);
            // The first layout of a script in a font looks up the fonts that
            // stand in for its letters, once for the process (half a second
            // under the sanitizers): the first trial over its budget is made
            // again, and only the second counts.
            if (!within && !m_triedAgain) {
                m_triedAgain = true;
                continue;
            }
            m_textBudgetLeft -= spent;
            m_textSpent += spent;
            if (within) {
                m_triedChars += paragraph.size();
                return EOutsideTextBound::kFits;
            }
            if (m_raised || !MayBeReporters(textBudgetRules, paragraph.size()))
                return textBudgetRules ? EOutsideTextBound::kSlowText : EOutsideTextBound::kSlowParagraph;
            RaiseBudgets();
            if (textBudgetRules && !CostsAsWordsDo())
                return EOutsideTextBound::kSlowText;
        }
    }

private:
    bool MayBeReporters(bool textBudgetRules, qsizetype paragraphChars) const
    {
        return textBudgetRules ? 4 * m_textChars >= kMaxOutsideTextChars
                               : 2 * paragraphChars >= kReporterParagraphChars;
    }

    // Whether the paragraphs tried so far cost no more for each character
    // than half again the reporter's paragraph.
    bool CostsAsWordsDo() const
    {
        return m_triedChars > 0
               && double(m_textSpent) / double(m_triedChars)
                      <= 1.5 * double(m_reference) / double(kReporterParagraphChars);
    }

    // Measures the reporter's paragraph here and now, and raises the budgets.
    void RaiseBudgets()
    {
        m_raised = true;
        LaysOutWithin(ReporterParagraph(), m_place, kReferenceCapNs, &m_reference);
        m_paragraphBudget = qMax(m_paragraphBudget, m_reference * 3 / 2);
        const qint64 textBudget = m_reference * 3 / 2 * (kMaxOutsideTextChars / kReporterParagraphChars);
        m_textBudgetLeft += qMax<qint64>(0, textBudget - kTextLayoutBudgetNs);
    }

    // The longest a measure of the reporter's paragraph may take.
    static constexpr qint64 kReferenceCapNs = 10 * kParagraphLayoutBudgetNs;

    const COutsideTextPlace& m_place;
    const qsizetype m_textChars;
    qint64 m_paragraphBudget = kParagraphLayoutBudgetNs;
    qint64 m_textBudgetLeft = kTextLayoutBudgetNs;
    qint64 m_textSpent = 0;
    qsizetype m_triedChars = 0;
    qint64 m_reference = 0;
    bool m_raised = false;
    bool m_triedAgain = false;
};

} // namespace

bool IsPlainWordsParagraph(QStringView paragraph)
{
    qsizetype word = 0;
    for (const QChar c : paragraph) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator) {
            word = 0;
            continue;
        }
        if (!IsPlainWordsCharacter(c) || ++word > kPlainWordChars)
            return false;
    }
    return true;
}

EOutsideTextBound CheckOutsideText(QStringView text, const COutsideTextPlace& place)
{
    if (text.size() > kMaxOutsideTextChars)
        return EOutsideTextBound::kLength;
    // The paragraphs the text makes, each as [start, end).
    QList<std::pair<qsizetype, qsizetype>> paragraphs;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!IsParagraphEnd(text.at(at)))
            continue;
        if (paragraphs.size() + 1 >= kMaxOutsideParagraphs)
            return EOutsideTextBound::kParagraphs;
        paragraphs.append({start, at});
        if (text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    paragraphs.append({start, text.size()});

    CLayoutTrials trials(place, text.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const auto [from, to] = paragraphs.at(i);
        // The first paragraph joins the text before the place, the last the
        // text after it.
        const QStringView before = i == 0 ? QStringView(place.before) : QStringView();
        const QStringView after = i == paragraphs.size() - 1 ? QStringView(place.after) : QStringView();
        // A paragraph short enough for every shape, or a part of one already
        // in the pane (the text adds nothing to it), needs no trial.
        if (before.size() + (to - from) + after.size() <= kUntriedParagraphChars || to == from)
            continue;
        QString paragraph;
        paragraph.reserve(before.size() + (to - from) + after.size());
        paragraph.append(before).append(text.mid(from, to - from)).append(after);
        // Nor does a reporter's own paragraph.
        if (paragraph.size() <= kUntriedWordsChars && IsPlainWordsParagraph(paragraph))
            continue;
        if (const EOutsideTextBound bound = trials.Try(paragraph); bound != EOutsideTextBound::kFits)
            return bound;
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
    case EOutsideTextBound::kSlowParagraph:
        return QCoreApplication::translate("COutsideText",
                                           "The text makes a paragraph that would take the text pane too long to "
                                           "show: the window would stop answering at every key typed into it.");
    case EOutsideTextBound::kSlowText:
        return QCoreApplication::translate("COutsideText",
                                           "The text has too many long paragraphs for the text pane to take at "
                                           "once: making sure that it can show them would take too long.");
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

bool IsUnholdableCharacter(QChar c)
{
    return c.isNull() || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QString WithoutUnholdableCharacters(QString text)
{
    text.removeIf(IsUnholdableCharacter);
    return text;
}
