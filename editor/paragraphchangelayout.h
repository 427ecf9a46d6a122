#pragma once

#include <QPlainTextDocumentLayout>

// The editor's document layout: the toolkit's plain-text layout, told that a
// replacement inside one paragraph changed only that paragraph.
//
// The document reports a replacement as characters removed and added from one
// position, and the toolkit's layout takes their sum as the changed span. An
// expansion at the end of a paragraph (where the reporter types) thus seems to
// reach into the next paragraph, and the whole view is laid out and repainted
// for every expansion. When the new text lies inside one paragraph and no
// paragraph came or went, the old text lay inside that paragraph too, so the
// layout is handed the new text alone; a paragraph that keeps its height then
// repaints only itself.
class CParagraphChangeLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit CParagraphChangeLayout(QTextDocument* document);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    int m_blockCount = -1; // as of the last change passed on
};
