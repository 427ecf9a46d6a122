#include "editor/boundedtextedit.h"

#include "editor/outsidetext.h"

#include <QMimeData>

CBoundedTextEdit::CBoundedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool CBoundedTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Called at every position of a drag: the offered formats tell enough,
    // and fetching the text here would copy all of it each time.
    return source && source->hasText();
}

void CBoundedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    if (text.isEmpty())
        return;
    if (!OutsideTextFits(text.size())) {
        emit sig_OutsideTextRefused();
        return;
    }
    InsertOutsideText(text);
}

void CBoundedTextEdit::InsertOutsideText(const QString& text)
{
    // The text goes on as fetched, so the toolkit does not ask the source again.
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}
