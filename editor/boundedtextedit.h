#pragma once

#include "editor/outsidetext.h"

#include <QPlainTextEdit>

class QMimeData;

// A plain-text editor that takes text from outside the keyboard (paste by
// key or menu, middle-click paste, drop, and what an input method commits)
// only as plain text, fetched once, without the characters its document
// cannot hold, and only within the bounds for such text
// (editor/outsidetext.h), checked where the text goes: each paragraph it
// makes, joined with the text around that place, laid out as this editor
// lays it out.
//
// Data without text inserts nothing and never reaches the toolkit's own
// insertion (Debian 12's Qt crashes on it); text over a bound inserts nothing
// and is reported by sig_OutsideTextRefused, which the owner turns into a
// message (an input method's preedit is still shown). A drag over the editor
// asks only whether the data offers text, never for the text itself; a drop
// that inserts nothing is ignored, so that the source never takes it as moved
// and deletes its text.
//
// Data that another program owns (the X11 clipboard and selection) is asked
// for its list of formats once and for its text in one format once: the
// toolkit waits up to 5 s for each answer that does not come, and its own
// text queries ask twice.
class CBoundedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CBoundedTextEdit(QWidget* parent = nullptr);

    // Where text from outside goes when it replaces the selection of at, a
    // cursor in this editor's document: this editor's font, text options and
    // width of a line, and the text of the paragraph around the selection.
    COutsideTextPlace OutsideTextPlace(const QTextCursor& at) const;
    // Where text goes that replaces all of this editor's text (File, Open;
    // the opening text).
    COutsideTextPlace OutsideTextPlace() const;
    // Whether text from outside, as it will be inserted, fits at place
    // (CheckOutsideText); when it does not, sig_OutsideTextRefused names the
    // bound it goes over, and nothing may be inserted. Every way in calls it:
    // paste, Shift+Insert, middle click, drop, an input-method commit
    // (CheckOutsideText(text, OutsideTextPlace(textCursor())) for text that
    // replaces the selection).
    bool AcceptsOutsideText(QStringView text, const COutsideTextPlace& place);
    // Where text from outside that would go in at at really goes; a subclass
    // may move it (out of a locked region).
    virtual QTextCursor OutsideTextCursor(const QTextCursor& at) const;
    // Text from outside as this editor inserts it, also by setPlainText; a
    // subclass may change it.
    virtual QString OutsideTextAsInserted(const QString& text) const;

signals:
    // Text over a bound was offered and not inserted; message names the bound.
    void sig_OutsideTextRefused(const QString& message);

protected:
    // What data from outside offers as plain text.
    struct COutsideText
    {
        enum Kind { kNone, kText, kTooLong };
        Kind kind = kNone;
        QString text; // only for kText: not empty, without unholdable characters
    };
    // Reads the text that source (may be null) offers, as described above.
    // kTooLong only when its bytes alone go over the length bound; the text
    // is checked at the place where it goes.
    static COutsideText ReadOutsideText(const QMimeData* source);

    bool canInsertFromMimeData(const QMimeData* source) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // An input method's event with its commit taken as above (one over a
    // bound comes without it); by default the toolkit's handling.
    virtual void TakeInputMethodEvent(QInputMethodEvent* event);
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The place of text that goes in at position at once the text from
    // removedFrom to removedTo is taken out (a move within this editor).
    COutsideTextPlace OutsideTextPlace(int at, int removedFrom, int removedTo) const;
    // Inserts accepted text at at, as the toolkit pastes it.
    void InsertOutsideText(const QString& text, QTextCursor at);

    // The text of a drop, fetched and checked once; the toolkit's drop hands
    // it back to insertFromMimeData.
    const QMimeData* m_checkedDrop = nullptr;
    // Where the dropped text ended, for the cursor once the drop is done.
    QTextCursor m_dropped;
};
