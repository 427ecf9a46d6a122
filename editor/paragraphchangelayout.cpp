/*
 * Passes each document change to the plain-text layout, but drops the removed count when a
 * replacement's new text stays within one paragraph and no paragraph came or went.
 */
#include "editor/paragraphchangelayout.h"

#include <QTextBlock>
#include <QTextDocument>

CParagraphChangeLayout::CParagraphChangeLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
{
}

void CParagraphChangeLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    const int blockCount = document()->blockCount();
    // Example: in "abcd", a change reported as from 2, removed 1, added 2 ends at 4, before the
    // block's end at 5, so only the added span is passed on.
    if (charsRemoved > 0 && charsAdded > 0 && blockCount == m_blockCount) {
        const QTextBlock block = document()->findBlock(from);
        // The added text ends before the paragraph's separator.
        if (block.isValid() && from + charsAdded < block.position() + block.length())
            charsRemoved = 0;
    }
    m_blockCount = blockCount;
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}
