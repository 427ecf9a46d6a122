#pragma once

#include "editor/positionedtext.h"

#include <QString>
#include <QtGlobal>

// The record of one text change: at `Position` of the old text, `RemovedCount`
// characters were replaced by `Text`; `TailLength` characters followed that
// position in the old text and `TailChecksum` is their checksum, so the record
// can also be applied counted back from the end of a copy whose end is proven
// to match. Records made by Diff hold 0 <= RemovedCount <= TailLength; records
// built from outside values may not, and every operation checks its ranges.
// Positions and lengths are UTF-16 code units.
class CTextDelta
{
public:
    // Results of Apply. 0 and above: applied; below 0: target left unchanged.
    static constexpr int kApplied = 0;          // at position; from the end: an append
    static constexpr int kInserted = 1;         // from the end, nothing removed
    static constexpr int kReplaced = 2;         // from the end, removed and inserted
    static constexpr int kDeleted = 3;          // from the end, removed only
    static constexpr int kTargetTooShort = -1;  // the target cannot hold the change
    static constexpr int kChecksumMismatch = -2; // the end of the target is not the old tail
    static constexpr int kUnusable = -3;        // negative tail, position or removed count,
                                                // or more removed than the tail holds

    static constexpr char16_t kSoftHyphen = 0x00AD;
    static constexpr char16_t kWordJoiner = 0x2060;
    static constexpr char16_t kParagraphSeparator = 0x2029;
    static constexpr char16_t kBackspace = 0x0008;

    // An empty record: changes nothing, everything 0.
    CTextDelta() = default;
    // A record from outside values, e.g. received from elsewhere; empty when it
    // removes nothing and inserts nothing.
    CTextDelta(int position, int tailLength, quint16 tailChecksum, int removedCount, const QString& text);

    bool IsEmpty() const { return m_empty; }
    int Position() const { return m_position; }
    int TailLength() const { return m_tailLength; }
    quint16 TailChecksum() const { return m_tailChecksum; }
    int RemovedCount() const { return m_removedCount; }
    const QString& Text() const { return m_text; }
    int FirstUserValue() const { return m_firstUserValue; }
    int SecondUserValue() const { return m_secondUserValue; }

    void Clear();

    // Fills the record with the change from oldText to newText (common start,
    // then common end) and returns whether it is empty. When newText starts
    // before oldText or past its end, oldText is cleared and the record appends
    // all of newText.
    bool Diff(CPositionedText& oldText, const CPositionedText& newText, int firstUserValue, int secondUserValue);
    bool Diff(const QString& oldText, const QString& newText, int firstUserValue, int secondUserValue);

    // A record that appends text. The user values are taken only when
    // secondUserValue > 0, or it is 0 and firstUserValue is not.
    bool SetAppend(const QString& text, int firstUserValue, int secondUserValue);
    // A record that removes all of text.
    bool SetDeleteAll(const QString& text);

    bool IsNoChange() const { return m_removedCount == 0 && m_text.isEmpty(); }
    bool IsAtEnd() const { return m_tailLength == 0; }

    // The inserted text, but only for a record whose checksum is 0 (an append);
    // stripJoiners drops soft hyphens and word joiners.
    QString GetText(bool stripJoiners) const;

    // Soft hyphens in the inserted text become word joiners.
    void ReplaceSoftHyphens();

    // The sum of text's UTF-16 units from start on (at most count of them; all
    // when count < 0), U+2029 counted as "\n" and U+2060 as U+00AD, so editor
    // text and plain text agree. Kept to 16 bits. A start outside the text
    // covers nothing past it.
    static int Checksum(const QString& text, int start, int count);

    // Applies the record to target at its position (fromEnd false) or counted
    // back from target's end with the checksum test (fromEnd true); one of the
    // k results above. At the position, a position at or beyond the end of
    // target (after the removal) becomes target's length, in this record too.
    int Apply(QString& target, bool fromEnd);

    // The keys that turn a copy ending like target into the new version:
    // backspaces over the tail, the inserted text, the unchanged end typed
    // again. Empty when the record is unusable or target's end does not match
    // (plain sum, no U+2029/U+2060 substitution). With apply, target is changed
    // as well.
    QString ToKeystrokes(QString& target, bool apply) const;

private:
    bool m_empty = true;
    int m_position = 0;
    int m_tailLength = 0;
    quint16 m_tailChecksum = 0;
    int m_removedCount = 0;
    QString m_text;
    int m_firstUserValue = 0;
    int m_secondUserValue = 0;
};
