#include "mainwindow/mirrortail.h"

#include "editor/autocorrectedit.h"
#include "editor/panetext.h"

#include <QScrollBar>

QString MirrorTail(const QString& text)
{
    // Counted from the end: a text shorter than the tail finds no line feed.
    const qsizetype lineFeed = text.lastIndexOf(QLatin1Char('\n'), -kMirrorTailLength);
    return lineFeed < 0 ? text : text.mid(lineFeed + 1);
}

void UpdateMirrorEditor(const QPlainTextEdit& source, CAutoCorrectEdit* mirror)
{
    mirror->setPlainText(MirrorTail(PaneText(*source.document())));
    QScrollBar* scrollBar = mirror->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
}
