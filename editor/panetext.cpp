/*
 * Gives a pane's raw text, or a cursor's selection, with every paragraph and line separator turned
 * into a line feed; each is one UTF-16 unit, so the length stays the same.
 */
#include "editor/panetext.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// The document's own characters with its breaks as "\n".
QString WithLineFeeds(QString text)
{
    for (QChar& unit : text) {
        if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator)
            unit = QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString PaneText(const QTextDocument& document)
{
    return WithLineFeeds(document.toRawText());
}

QString PaneText(const QTextCursor& selection)
{
    return WithLineFeeds(selection.selectedText());
}
