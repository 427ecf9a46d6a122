#include "editor/panetext.h"

#include <QTextDocument>

QString PaneText(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& unit : text) {
        if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator)
            unit = QLatin1Char('\n');
    }
    return text;
}
