#pragma once

#include "editor/outsidetext.h"

#include <QPlainTextEdit>

class QMimeData;

// A plain-text editor that takes text from outside the keyboard (paste by
// key or menu, middle-click paste, drop, and what an input method commits)
// only as plain text, fetched once, without NUL characters, and only within
// the bounds for such text (editor/outsidetext.h).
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

signals:
    // Text over a bound was offered and not inserted; message names the bound.
    void sig_OutsideTextRefused(const QString& message);

protected:
    // What data from outside offers as plain text.
    struct COutsideText
    {
        enum Kind { kNone, kText, kTooLong };
        Kind kind = kNone;
        QString text; // only for kText: not empty, within the bounds, no NUL
        EOutsideTextBound bound = EOutsideTextBound::kFits; // only for kTooLong: the bound it goes over
    };
    // Reads the text that source (may be null) offers, as described above.
    static COutsideText ReadOutsideText(const QMimeData* source);

    bool canInsertFromMimeData(const QMimeData* source) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // An input method's event with its commit taken as above (one over a
    // bound comes without it); by default the toolkit's handling.
    virtual void TakeInputMethodEvent(QInputMethodEvent* event);
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    // Inserts accepted text at the cursor as the toolkit pastes it; a
    // subclass may change the text or the cursor first.
    virtual void InsertOutsideText(const QString& text);
};
