#pragma once

#include "editor/positionedtext.h"
#include "editor/textdelta.h"

#include <QList>
#include <QString>

// Text-change records in the order they were made, first in first out.
// Empty records are never kept.
class CTextDeltaList
{
public:
    bool IsEmpty() const { return m_deltas.isEmpty(); }

    // Records the change from oldText to newText (user values 0) unless it is
    // empty, and returns the record either way. oldText may be cleared (see
    // CTextDelta::Diff).
    CTextDelta Push(CPositionedText& oldText, const CPositionedText& newText);

    // The oldest record, removed; an empty record when there is none.
    CTextDelta TakeFirst();

    // A copy of text with the first count records (all when count < 0) applied
    // in order; the list keeps them.
    QString Apply(const QString& text, int count, bool fromEnd) const;
    // The same, removing each applied record from the list.
    QString TakeAndApply(const QString& text, int count, bool fromEnd);

private:
    QList<CTextDelta> m_deltas;
};
