#include "editor/boundedtextedit.h"

#include "editor/outsidetext.h"
#include "editor/wordchars.h"

#include <QDropEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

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
        return result;
    }
    QString text = WithoutUnholdableCharacters(QString::fromUtf8(bytes));
    if (text.isEmpty())
        return result;
    result.kind = COutsideText::kText;
    result.text = std::move(text);
    return result;
}

CBoundedTextEdit::CBoundedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

COutsideTextPlace CBoundedTextEdit::OutsideTextPlace(const QTextCursor& at) const
{
    return OutsideTextPlace(at.selectionStart(), at.selectionStart(), at.selectionEnd());
}

COutsideTextPlace CBoundedTextEdit::OutsideTextPlace() const
{
    // The font of a style sheet comes with the polish, which a pane not yet
    // shown has not had.
    ensurePolished();
    const QTextDocument* const document = this->document();
    COutsideTextPlace place;
    place.font = document->defaultFont();
    place.option = document->defaultTextOption();
    if (lineWrapMode() == WidgetWidth) {
        // As the toolkit's plain-text layout takes it: the viewport's width
        // less the document's margins, and less the scroll bar that a text
        // long enough to need a trial brings.
        qreal width = viewport()->width();
        const QScrollBar* scrollBar = verticalScrollBar();
        if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !scrollBar->isVisible())
            width -= scrollBar->sizeHint().width();
        width -= 2 * document->documentMargin();
        if (place.option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
            width -= QFontMetricsF(place.font).horizontalAdvance(QChar(0x21B5));
        place.lineWidth = qMax<qreal>(width, 1);
    }
    return place;
}

COutsideTextPlace CBoundedTextEdit::OutsideTextPlace(int at, int removedFrom, int removedTo) const
{
    COutsideTextPlace place = OutsideTextPlace();
    const QTextDocument* const document = this->document();
    // The paragraphs around the place, with what is taken out taken out.
    const int first = qMin(at, removedFrom);
    const int last = qMax(at, removedTo);
    QTextBlock block = document->findBlock(first);
    const int spanStart = block.position();
    QString span;
    for (;;) {
        span += block.text();
        if (block.contains(last) || !block.next().isValid())
            break;
        span += QChar(QChar::ParagraphSeparator);
        block = block.next();
    }
    qsizetype local = at - spanStart;
    if (removedTo > removedFrom) {
        span.remove(removedFrom - spanStart, removedTo - removedFrom);
        if (at >= removedTo)
            local -= removedTo - removedFrom;
        else if (at > removedFrom)
            local = removedFrom - spanStart;
    }
    const qsizetype start = local > 0 ? span.lastIndexOf(QChar(QChar::ParagraphSeparator), local - 1) + 1 : 0;
    qsizetype end = span.indexOf(QChar(QChar::ParagraphSeparator), local);
    if (end < 0)
        end = span.size();
    place.before = span.mid(start, local - start);
    place.after = span.mid(local, end - local);
    return place;
}

bool CBoundedTextEdit::AcceptsOutsideText(QStringView text, const COutsideTextPlace& place)
{
    const EOutsideTextBound bound = CheckOutsideText(text, place);
    if (bound == EOutsideTextBound::kFits)
        return true;
    emit sig_OutsideTextRefused(OutsideTextTooLongMessage(bound));
    return false;
}

bool CBoundedTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Called at every position of a drag: the offered formats tell enough,
    // and fetching the text here would copy all of it each time.
    return source && !TextFormat(source->formats()).isEmpty();
}

void CBoundedTextEdit::insertFromMimeData(const QMimeData* source)
{
    const QTextCursor at = OutsideTextCursor(textCursor());
    if (source && source == m_checkedDrop) {
        InsertOutsideText(source->text(), at);
        return;
    }
    const COutsideText offered = ReadOutsideText(source);
    if (offered.kind == COutsideText::kTooLong) {
        emit sig_OutsideTextRefused(OutsideTextTooLongMessage(EOutsideTextBound::kLength));
        return;
    }
    if (offered.kind != COutsideText::kText)
        return;
    const QString text = OutsideTextAsInserted(offered.text);
    if (AcceptsOutsideText(text, OutsideTextPlace(at)))
        InsertOutsideText(text, at);
}

void CBoundedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty()) {
        TakeInputMethodEvent(event);
        return;
    }
    // A commit can be a whole phrase or a clipboard entry: it is held to the
    // bounds of a paste, where it goes (the text it replaces taken out).
    // One character (a dead key, compose) is what a typed key gives and costs
    // what the key costs: it is not tried, since a trial would lay the whole
    // paragraph out once more for it.
    QString committed = WithoutUnholdableCharacters(event->commitString());
    if (!committed.isEmpty() && !IsOneCharacter(committed)) {
        QTextCursor at = textCursor();
        at.clearSelection();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const int start = qBound(0, at.position() + event->replacementStart(), document()->characterCount() - 1);
            const int end = qBound(start, start + event->replacementLength(), document()->characterCount() - 1);
            at.setPosition(start);
            at.setPosition(end, QTextCursor::KeepAnchor);
        }
        if (!AcceptsOutsideText(OutsideTextAsInserted(committed), OutsideTextPlace(OutsideTextCursor(at))))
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
    // what it dragged. The text is fetched and checked here once, where it
    // will go (text moved within this editor is first taken out), and
    // dropped as fetched.
    const COutsideText offered = ReadOutsideText(event->mimeData());
    QString text;
    bool accepted = false;
    if (offered.kind == COutsideText::kTooLong) {
        emit sig_OutsideTextRefused(OutsideTextTooLongMessage(EOutsideTextBound::kLength));
    } else if (offered.kind == COutsideText::kText) {
        text = OutsideTextAsInserted(offered.text);
        const QTextCursor at = OutsideTextCursor(cursorForPosition(event->position().toPoint()));
        const QTextCursor moved = textCursor();
        const bool move = event->dropAction() == Qt::MoveAction && event->source() == viewport() && moved.hasSelection();
        const COutsideTextPlace place = move ? OutsideTextPlace(at.position(), moved.selectionStart(), moved.selectionEnd())
                                             : OutsideTextPlace(at);
        accepted = AcceptsOutsideText(text, place);
    }
    if (!accepted) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        // As a drag that leaves: the drop mark goes and the scrolling stops.
        QDragLeaveEvent leave;
        QPlainTextEdit::dragLeaveEvent(&leave);
        return;
    }
    QMimeData fetched;
    fetched.setText(text);
    QDropEvent drop(event->position(), event->possibleActions(), &fetched, event->buttons(), event->modifiers());
    drop.setDropAction(event->dropAction());
    m_checkedDrop = &fetched;
    QPlainTextEdit::dropEvent(&drop);
    m_checkedDrop = nullptr;
    if (!m_dropped.isNull()) {
        setTextCursor(m_dropped);
        ensureCursorVisible();
        m_dropped = QTextCursor();
    }
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

QTextCursor CBoundedTextEdit::OutsideTextCursor(const QTextCursor& at) const
{
    return at;
}

QString CBoundedTextEdit::OutsideTextAsInserted(const QString& text) const
{
    return text;
}

void CBoundedTextEdit::InsertOutsideText(const QString& text, QTextCursor at)
{
    // Inserted as typed text is: the toolkit's own insertion first builds
    // the text as a document of its own and then copies it, which doubles
    // the cost that follows the number of paragraphs. An edit block of its
    // own keeps it from joining the typing before it in one undo step.
    at.beginEditBlock();
    at.insertText(text);
    at.endEditBlock();
    if (m_checkedDrop) {
        // The toolkit's drop holds the document in one edit block until it
        // is done: the layout is not yet renewed, and moving the cursor now
        // would look up lines that are gone. It is moved afterwards.
        m_dropped = at;
        return;
    }
    setTextCursor(at);
    ensureCursorVisible();
}
