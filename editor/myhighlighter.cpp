#include "editor/myhighlighter.h"

#include <QTextDocument>

CMyHighlighter::CMyHighlighter(QObject* parent)
    : QSyntaxHighlighter(parent)
{
    // The toolkit installs itself only on a text edit parent, not on a document.
    if (auto* document = qobject_cast<QTextDocument*>(parent))
        setDocument(document);
}

void CMyHighlighter::SetHighlightLastBlocks(int count, bool on)
{
    m_bLastBlocksOn = on;
    if (count != m_iLastBlocksCount) {
        m_iLastBlocksCount = count;
        rehighlight();
    }
}

void CMyHighlighter::SetLockedPosition(int position, bool on)
{
    m_bLockOn = on;
    if (position != m_iLockPosition) {
        m_iLockPosition = position;
        rehighlight();
    }
}

void CMyHighlighter::slot_BlockCountChanged(int NewBlockCount)
{
    Q_UNUSED(NewBlockCount);
    if (m_bLastBlocksOn)
        rehighlight();
}

void CMyHighlighter::highlightBlock(const QString& text)
{
    const QTextBlock block = currentBlock();
    if (m_bLastBlocksOn) {
        // The last blocks keep the plain format; all others lose what earlier passes set.
        const int lastBlock = document() ? document()->blockCount() - 1 : 0;
        if (m_iLastBlocksCount > 0 && block.blockNumber() >= lastBlock - m_iLastBlocksCount + 1)
            setFormat(0, int(text.size()), m_plainFormat);
        else
            setFormat(0, int(text.size()), QTextCharFormat());
    }
    if (m_bLockOn && block.position() < m_iLockPosition)
        setFormat(0, m_iLockPosition - block.position(), m_plainFormat);
}
