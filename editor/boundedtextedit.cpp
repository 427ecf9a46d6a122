#include "editor/boundedtextedit.h"

#include "editor/outsidetext.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>

#include <utility>

namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

// The format to ask for the text, or an empty string when there is none.
QString TextFormat(const QStringList& formats)
{
    if (formats.contains(kUtf8Text))
        return kUtf8Text;
    return formats.contains(kPlainText) ? kPlainText : QString();
}

} // namespace

CBoundedTextEdit::COutsideText CBoundedTextEdit::ReadOutsideText(const QMimeData* source)
{
    COutsideText result;
    const QString format = source ? TextFormat(source->formats()) : QString();
    if (format.isEmpty())
        return result;
    const QByteArray bytes = source->data(format);
    // UTF-8 takes at most three bytes for each UTF-16 unit: more bytes can
    // never fit, and need no decoding to tell.
    if (bytes.size() > 3 * kMaxOutsideTextChars) {
        result.kind = COutsideText::kTooLong;
        result.bound = EOutsideTextBound::kLength;
        return result;
    }
    QString text = WithoutNul(QString::fromUtf8(bytes));
    if (text.isEmpty())
        return result;
    result.bound = CheckOutsideText(text);
    if (result.bound != EOutsideTextBound::kFits) {
        result.kind = COutsideText::kTooLong;
        return result;
    }
    result.kind = COutsideText::kText;
    result.text = std::move(text);
    return result;
}

CBoundedTextEdit::CBoundedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool CBoundedTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Called at every position of a drag: the offered formats tell enough,
    // and fetching the text here would copy all of it each time.
    return source && !TextFormat(source->formats()).isEmpty();
}

void CBoundedTextEdit::insertFromMimeData(const QMimeData* source)
{
    const COutsideText offered = ReadOutsideText(source);
    if (offered.kind == COutsideText::kTooLong)
        emit sig_OutsideTextRefused(OutsideTextTooLongMessage(offered.bound));
    else if (offered.kind == COutsideText::kText)
        InsertOutsideText(offered.text);
}

void CBoundedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty()) {
        TakeInputMethodEvent(event);
        return;
    }
    // A commit can be a whole phrase or a clipboard entry: it is held to the
    // bounds of a paste.
    QString committed = WithoutNul(event->commitString());
    const EOutsideTextBound bound = CheckOutsideText(committed);
    if (bound != EOutsideTextBound::kFits) {
        emit sig_OutsideTextRefused(OutsideTextTooLongMessage(bound));
        committed.clear();
    }
    if (committed == event->commitString()) {
        TakeInputMethodEvent(event);
        return;
    }
    QInputMethodEvent taken(event->preeditString(), event->attributes());
    if (!committed.isEmpty())
        taken.setCommitString(committed, event->replacementStart(), event->replacementLength());
    TakeInputMethodEvent(&taken);
    // The input method's text was taken, or refused: either way it is done with.
    event->accept();
}

void CBoundedTextEdit::TakeInputMethodEvent(QInputMethodEvent* event)
{
    QPlainTextEdit::inputMethodEvent(event);
}

void CBoundedTextEdit::dropEvent(QDropEvent* event)
{
    // The toolkit accepts every drop that offers text, inserted or not: a
    // refused one would then count as moved, and the source would delete
    // what it dragged. The text is fetched here once and dropped as fetched.
    const COutsideText offered = ReadOutsideText(event->mimeData());
    if (offered.kind != COutsideText::kText) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        // As a drag that leaves: the drop mark goes and the scrolling stops.
        QDragLeaveEvent leave;
        QPlainTextEdit::dragLeaveEvent(&leave);
        if (offered.kind == COutsideText::kTooLong)
            emit sig_OutsideTextRefused(OutsideTextTooLongMessage(offered.bound));
        return;
    }
    QMimeData fetched;
    fetched.setText(offered.text);
    QDropEvent drop(event->position(), event->possibleActions(), &fetched, event->buttons(), event->modifiers());
    drop.setDropAction(event->dropAction());
    QPlainTextEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void CBoundedTextEdit::InsertOutsideText(const QString& text)
{
    // Inserted as typed text is: the toolkit's own insertion first builds
    // the text as a document of its own and then copies it, which doubles
    // the cost that follows the number of paragraphs. An edit block of its
    // own keeps it from joining the typing before it in one undo step.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}
