#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Display formats for the editor's document. Changes only formats, never the
// text. Holds the passes the editor switches: the last blocks and the locked
// region. Every pass is off until its setter switches it on, and then
// highlightBlock formats nothing else.
class CMyHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CMyHighlighter(QObject* parent);

    // Stores on; a changed count is stored and the document rehighlighted.
    void SetHighlightLastBlocks(int count, bool on);
    // Stores on; a changed position is stored and the document rehighlighted.
    void SetLockedPosition(int position, bool on);

public slots:
    void slot_BlockCountChanged(int NewBlockCount);

protected:
    void highlightBlock(const QString& text) override;

private:
    bool m_bLastBlocksOn = false;
    bool m_bLockOn = false;
    int m_iLastBlocksCount = 0;
    int m_iLockPosition = 0;
    QTextCharFormat m_plainFormat;
};
