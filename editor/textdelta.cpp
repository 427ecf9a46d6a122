/*
 * Records one text change as a position, a removed count, the inserted text, and the length and
 * 16-bit checksum of the old text from that position to its end. Diff derives it from two versions
 * by trimming their common start and end, and SetAppend and SetDeleteAll build whole-text cases.
 * Apply replays it at its position or, once the checksum matches, counted back from a target's
 * end; ToKeystrokes spells the same change as typed keys.
 */
#include "editor/textdelta.h"

#include <algorithm>

CTextDelta::CTextDelta(int position, int tailLength, quint16 tailChecksum, int removedCount, const QString& text)
    : m_empty(text.isEmpty() && removedCount <= 0)
    , m_position(position)
    , m_tailLength(tailLength)
    , m_tailChecksum(tailChecksum)
    , m_removedCount(removedCount)
    , m_text(text)
{
}

void CTextDelta::Clear()
{
    *this = CTextDelta();
}

bool CTextDelta::Diff(CPositionedText& oldText, const CPositionedText& newText, int firstUserValue,
                      int secondUserValue)
{
    // 64 bits: positions from elsewhere may be far apart.
    qint64 offset = qint64(newText.Position()) - oldText.Position();
    // A newText that starts before oldText or past its end shares nothing with it; clearing
    // oldText turns the record into an append of all of newText.
    if (offset < 0 || offset > oldText.Text().size()) {
        oldText.Clear();
        offset = 0;
    }
    const QString& oldString = oldText.Text();
    const QString& newString = newText.Text();
    const qsizetype oldLength = oldString.size();
    const qsizetype newLength = newString.size();

    qsizetype j = qsizetype(offset);
    qsizetype i = 0;
    while (j < oldLength && i < newLength && oldString.at(j) == newString.at(i)) {
        ++j;
        ++i;
    }
    // The common end stops before it would reach back into the common start.
    qsizetype b = 0;
    // Skipped when either side is used up: a pure append leaves j at oldLength and b at 0.
    if (j < oldLength && i < newLength) {
        while (b < oldLength - j && b < newLength - i
               && newString.at(newLength - 1 - b) == oldString.at(oldLength - 1 - b))
            ++b;
    }

    // Example: old "abcdef" at 10 and new "cdXf" at 12 give offset 2, a common start "cd" (j 4, i
    // 2) and a common end "f" (b 1), so text "X", removed 1, position 4 (an index into oldString),
    // tail 2 with the checksum of "ef".
    m_text = newString.mid(i, newLength - b - i);
    m_removedCount = int(oldLength - b - j);
    m_empty = m_text.isEmpty() && m_removedCount <= 0;
    m_position = int(j);
    m_tailLength = int(oldLength - j);
    m_tailChecksum = quint16(Checksum(oldString, int(j), -1));
    m_firstUserValue = firstUserValue;
    m_secondUserValue = secondUserValue;
    return m_empty;
}

bool CTextDelta::Diff(const QString& oldText, const QString& newText, int firstUserValue, int secondUserValue)
{
    CPositionedText oldPositioned(oldText);
    return Diff(oldPositioned, CPositionedText(newText), firstUserValue, secondUserValue);
}

bool CTextDelta::SetAppend(const QString& text, int firstUserValue, int secondUserValue)
{
    m_empty = text.isEmpty();
    m_position = 0;
    m_tailLength = 0;
    m_removedCount = 0;
    m_tailChecksum = 0;
    m_text = text;
    // Otherwise, as with a negative secondUserValue or both values 0, the record keeps its earlier
    // user values.
    if (secondUserValue > 0 || (secondUserValue == 0 && firstUserValue != 0)) {
        m_firstUserValue = firstUserValue;
        m_secondUserValue = secondUserValue;
    }
    return m_empty;
}

bool CTextDelta::SetDeleteAll(const QString& text)
{
    m_empty = text.isEmpty();
    m_position = 0;
    // Tail and removed count both cover all of text, so Apply from the end checks and removes a
    // target's end that equals text.
    m_tailLength = int(text.size());
    m_removedCount = int(text.size());
    m_text.clear();
    m_tailChecksum = quint16(Checksum(text, 0, -1));
    return m_empty;
}

QString CTextDelta::GetText(bool stripJoiners) const
{
    // Records with an empty old tail, as appends have, carry checksum 0; any other checksum yields
    // empty text.
    if (m_tailChecksum != 0)
        return QString();
    if (!stripJoiners)
        return m_text;
    QString text = m_text;
    text.remove(QChar(kSoftHyphen));
    text.remove(QChar(kWordJoiner));
    return text;
}

void CTextDelta::ReplaceSoftHyphens()
{
    m_text.replace(QChar(kSoftHyphen), QChar(kWordJoiner));
}

int CTextDelta::Checksum(const QString& text, int start, int count)
{
    const qsizetype from = std::clamp<qsizetype>(start, 0, text.size());
    // A negative count runs to the end; otherwise it is cut at the end: start 1, count 5 on "abc"
    // sums "b" and "c".
    const qsizetype to = count < 0 ? text.size() : from + std::min<qsizetype>(count, text.size() - from);
    quint16 sum = 0; // unsigned: wraps at 16 bits by definition
    for (qsizetype k = from; k < to; ++k) {
        const char16_t unit = text.at(k).unicode();
        if (unit == kParagraphSeparator)
            sum += u'\n';
        else if (unit == kWordJoiner)
            sum += kSoftHyphen;
        else
            sum += unit;
    }
    return sum;
}

int CTextDelta::Apply(QString& target, bool fromEnd)
{
    if (!fromEnd) {
        if (m_position < 0 || m_removedCount < 0)
            return kUnusable;
        // Nothing is removed past the end, so the clamp below makes such a record an append:
        // position 8 on a five-character target inserts at 5.
        target.remove(m_position, m_removedCount);
        // A record for a longer text appends at the end, and keeps that
        // position from now on.
        if (m_position >= target.size())
            m_position = int(target.size());
        target.insert(m_position, m_text);
        return kApplied;
    }

    if (m_tailLength < 0 || m_removedCount < 0 || m_removedCount > m_tailLength)
        return kUnusable;
    // Example: a record with tail "ef", removed 1 and text "X" on "xyzef" starts at 3, matches the
    // checksum of "ef", and gives "xyzXf" with kReplaced.
    const qsizetype start = target.size() - m_tailLength;
    if (start < 0)
        return kTargetTooShort;
    if (m_tailLength > 0 && quint16(Checksum(target, int(start), -1)) != m_tailChecksum)
        return kChecksumMismatch;
    target.remove(start, m_removedCount);
    target.insert(start, m_text);
    if (m_tailLength == 0)
        return kApplied;
    if (m_removedCount == 0)
        return kInserted;
    return m_text.isEmpty() ? kDeleted : kReplaced;
}

QString CTextDelta::ToKeystrokes(QString& target, bool apply) const
{
    if (m_tailLength < 0 || m_removedCount < 0 || m_removedCount > m_tailLength || target.size() < m_tailLength)
        return QString();
    const qsizetype start = target.size() - m_tailLength;
    QString keys;
    if (m_tailLength == 0) {
        keys = m_text;
    } else {
        // A plain sum, without Checksum's substitutions, so U+2029 and U+2060 count at their own
        // values.
        quint16 sum = 0;
        for (qsizetype k = start; k < target.size(); ++k)
            sum += target.at(k).unicode();
        if (sum != m_tailChecksum)
            return QString();
        // For tail "ef", removed 1 and text "X": two backspaces, then "X", then the kept "f".
        keys = QString(m_tailLength, QChar(kBackspace)) + m_text
             + target.right(m_tailLength - m_removedCount);
    }
    if (apply) {
        target.remove(start, m_removedCount);
        target.insert(start, m_text);
    }
    return keys;
}
