#include "editor/autocorrectedit.h"

CAutoCorrectEdit::CAutoCorrectEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    viewport()->setCursor(Qt::ArrowCursor);
}
