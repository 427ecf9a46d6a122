#pragma once

#include "editor/abbreviationdictionary.h"
#include "editor/boundedtextedit.h"
#include "editor/longwordscollector.h"
#include "editor/positionedtext.h"
#include "editor/shortcuttable.h"

class CMyHighlighter;
class CShortforms;
class CTextDelta;
class QMimeData;

// The reporter's editor: a plain-text editor whose key handler is the typing
// engine. For every key it decides, in a fixed order, whether the key is a
// shortcut command, the avoid, trigger or spacing key, whether it ends a word
// (and so expands the abbreviation before the cursor), whether a capital is
// due, and which signals report what happened.
//
// Every cursor step (expansion, typed commands, joins) starts at the cursor's
// position without the user's selection anchor, so it never reads or replaces
// text outside the words before the cursor. An expansion is one undo step.
//
// Text from an input method (dead keys, compose, IBus/fcitx) arrives as an
// input-method event: its committed characters go through the key handler one
// by one, as the keys would (word ends, expansion, capitals, lock, signals),
// but the whole commit is one edit of the document, laid out once and undone
// in one step that leaves the cursor where the commit went in; a preedit,
// and a commit that replaces text around the cursor, are the toolkit's. A
// commit is held to the bounds for outside text (CBoundedTextEdit). A key
// that becomes a command, a modifier key alone or inside a chord, and a key
// that changes neither the text nor the cursor leave the capital rules as
// they were.
// A chord with Ctrl never types a character. On Linux, AltGr
// characters carry no Ctrl and so end words like any other character; Alt
// with a key that no command or accelerator takes types nothing, as on Windows.
//
// Text from outside (paste, drop, middle click) is taken only as plain text
// within the one bound for such text (CBoundedTextEdit).
//
// With a locked region (SetEditableWords above 0) only the last words stay
// editable: keys, paste, drop, middle-click paste, input methods and the
// insertions at the cursor never put text before the lock; what would land
// there goes to the end of the text (ApplyDelta changes the text where its
// record says). Without a locked region every path is the toolkit's.
//
// clear() and setPlainText() are not virtual in QPlainTextEdit: call them
// through a CAutoCorrectEdit*, or the editor's own resets never run.
class CAutoCorrectEdit : public CBoundedTextEdit
{
    Q_OBJECT

public:
    explicit CAutoCorrectEdit(QWidget* parent = nullptr);

    // Not owned; null means no shortcut commands and no typed-command test.
    void SetShortcutTable(CShortcutTable* table);
    void SetTriggerKey(bool enabled, Qt::KeyboardModifiers modifiers, int key);
    void SetAvoidKey(bool enabled, Qt::KeyboardModifiers modifiers, int key);
    // Ctrl+Shift+Space joins the words before the cursor.
    void SetSpacingKey(bool enabled);
    // Over an empty document the line-start option capitalises the next key.
    void SetAutoCapital(bool atLineStart, bool afterPunctuation);

    // Puts a highlighter on the document (which owns it) and returns it.
    CMyHighlighter* CreateHighlighter();
    void SetHighlightLastBlocks(int count, bool on);

    bool IsShortformMatchTestOff() const;
    // True while the characters of an input method's commit are typed, all
    // inside one edit; sig_CommitTyped follows them.
    bool IsTypingCommit() const { return m_typingCommit; }
    void SetKeepSoftHyphens(bool keep);
    bool KeepsSoftHyphens() const;
    void SetUserValue(int value);
    int UserValue() const;

    // A command name typed before the cursor is removed and its command returned.
    shortcut_command_t FindTypedCommand();
    // Completes the word before the cursor with the collector's suggestion,
    // keeping the typed letters; true when it did.
    bool AcceptLongWord(QString& suggestion);
    // The collector, for a display of its candidates to switch and answer.
    CLongWordsCollector& LongWordsCollector() { return m_longWordsCollector; }

    // Rebuilds the merged dictionary (shortforms over speakers over
    // auto-corrections); a null list is skipped.
    void SetAutoCorrectLists(CShortforms* shortforms, CShortforms* speakers, CShortforms* autocorrections);
    // Replaces the abbreviation before the cursor by its long form in the typed
    // case form, in one undo step; true when it replaced one.
    bool AutoCorrectAtCursor();
    // Reports through sig_ShortformMatch what the next expansion would insert;
    // returns at once while nothing listens or the test is switched off.
    bool TestForShortformMatch();
    // The count words that end at or before the cursor, or a selection and
    // the count - 1 words before it, bounded by the word rule
    // (FindLastWords: no mark or blank at either end), as TypedText gives
    // them, without soft hyphens and word joiners; select makes their
    // selection the editor's cursor.
    QString GetLastWords(int count, bool select);
    // The text from start to end as the reporter typed it: each capital that
    // the capital rules made there, and that still stands as made, in the
    // case it was typed (the newest kAutomaticCapitalsKept are known).
    // Paragraph breaks come as U+2029, as in a cursor's selected text.
    QString TypedText(int start, int end) const;
    static constexpr int kAutomaticCapitalsKept = 64;

    // The locked region: all but the last count words are kept from editing;
    // 0 or less means no locked region.
    void SetEditableWords(int count);
    // -1: no locked region or the cursor outside it; 0: the cursor right at the
    // lock; 1: the cursor was inside the region and was sent back to where it
    // last stood outside it (to the end when the lock has passed that place).
    int CheckLock();
    // Moves the lock forward to the start of the editable words.
    void UpdateLock();
    // Deletes up to count characters before the cursor, never into the locked
    // region; sig_PossibleEdit unless the cursor stands before the lock.
    void DeleteBackwards(int count, quint16 AdditionalFlags);
    // The text from the sent position to the end, line breaks as "\n".
    QString GetUnsentText();
    // The same with its position; the next call then starts at the lock.
    CPositionedText TakeUnsentText();

    // Appends text as a new paragraph.
    void AppendText(const QString& text);
    // Inserts text at the cursor (atEnd: at the end of the text) with the
    // follow-up of typing: lock, typed-command test, sig_NewWord. keepCursor
    // leaves the editor's cursor where it is. The char* forms read UTF-8.
    void InsertText(const QString& text, quint16 AdditionalFlags, bool DoNotTranslate, bool atEnd, bool keepCursor);
    void InsertText(const char* text, quint16 AdditionalFlags, bool DoNotTranslate, bool atEnd, bool keepCursor);
    void InsertTextAtEnd(const QString& text, quint16 AdditionalFlags, bool DoNotTranslate, bool keepCursor);
    void InsertTextAtEnd(const char* text, quint16 AdditionalFlags, bool DoNotTranslate, bool keepCursor);
    // Applies a change record counted back from the end of the text; false,
    // and nothing changed, when the record is unusable, the text is shorter
    // than its tail or (unless skipChecksum) the tail's checksum differs.
    bool ApplyDelta(CTextDelta& delta, quint16 AdditionalFlags, bool DoNotTranslate, bool keepCursor, bool skipChecksum);
    // Inserts a long form with a blank before it (unless one stands there or
    // noSpaceBefore) and one after it; longForm receives the blanks. A mark
    // typed next goes before the appended blank.
    void InsertLongForm(QString& longForm, bool noSpaceBefore);

    // In this mode navigation keys are ignored and clicks send the cursor to the end.
    void SetKeepCursorAtEnd(bool on);
    void MoveCursorToEnd();
    void MoveCursorToEndAndScroll(bool scroll);
    void ScrollToBottom();

    // Paste (keys and context menu), drop and middle-click paste go in after
    // the locked region; text from outside takes the soft-hyphen rule.
    QTextCursor OutsideTextCursor(const QTextCursor& at) const override;
    QString OutsideTextAsInserted(const QString& text) const override;

public slots:
    void slot_SetDoNotTestForShortformMatch(bool On);
    void setPlainText(const QString& text);
    void clear();
    void slot_AutoCorrect();

signals:
    void sig_Resized(QSize size);
    void sig_UserIsTyping();
    void sig_NewWord(quint16 AdditionalFlags, bool DoNotTranslate, bool AvoidForceShortcut);
    void sig_PossibleEdit(quint16 AdditionalFlags);
    // Every character of an input method's commit has been typed.
    void sig_CommitTyped();
    void sig_CursorMoved(bool CursorAtEnd, quint16 AdditionalFlags);
    void sig_ShortcutEvent(shortcut_command_t Command);
    void sig_ShortformMatch(int ShortformMatchState, QString LongForm);
    void sig_LongwordsCollector();
    void sig_LongwordsCollectorSelectNext();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void TakeInputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The capital rules' states, which a key that does nothing gets back.
    struct CapitalRulesState
    {
        int lineState = 0;
        int punctuationState = 0;
        bool textStartDue = false;
    };

    struct SpecialKey
    {
        bool enabled = false;
        Qt::KeyboardModifiers modifiers;
        int key = 0;
        bool Matches(Qt::KeyboardModifiers eventModifiers, int eventKey) const;
    };

    // A word-end expansion waiting for its key to be inserted: the match and
    // the abbreviation as it was typed.
    struct PendingExpansion
    {
        CAbbreviationDictionary::Match match;
        QString typed;
        int keyLength = 1; // the key's text, in UTF-16 units
    };

    // The editor's cursor position with no selection: where every cursor step starts.
    QTextCursor CursorAtPosition() const;
    // A mark typed right after an inserted long form goes before its appended
    // blank; "-" replaces the blank. True when the key was used up that way.
    bool PlaceBeforeAppendedSpace(QChar c);
    // The avoid, trigger and spacing keys; true when the key was one of them.
    bool HandleSpecialKey(Qt::KeyboardModifiers modifiers, int key, bool& triggerOrAvoid);
    // Expansion (or its look-up, see ExpandAtWordEnd) and bookkeeping at a word end.
    void HandleWordEnd(bool isCommand, PendingExpansion& pending);
    // Replaces [start, end) of the match by its replacement in one undo step.
    void ApplyMatch(const CAbbreviationDictionary::Match& match);
    // Whether the long form of match has its capital from one the capital
    // rules made on the abbreviation's first letter (asked before it goes
    // in): then that capital counts as made, over the long form's first letter.
    bool LongFormTakesMadeCapital(const CAbbreviationDictionary::Match& match) const;
    // The word-end expansion. A dictionary match is only looked up here and
    // left in `pending` when the key will be inserted afterwards.
    bool ExpandAtWordEnd(bool deferAllowed, PendingExpansion& pending);
    // Applies a pending match once the word-end key was inserted right behind
    // it, so that one undo gives back exactly what was typed, the key included.
    void ApplyBehindInsertedKey(const PendingExpansion& pending);
    void JoinWordsBeforeCursor();
    // The key handler's steps, for a pressed key or for one character that an
    // input method committed (which the toolkit then inserts as committed text).
    void HandleKey(QKeyEvent* event, bool committed);
    // The toolkit editor's handling of a key that reaches it, with the capital.
    void PassKeyToEditor(QKeyEvent* event, bool capitalise, bool committed);
    // The toolkit editor's own key handling, or the insertion of committed text.
    void ToolkitKey(QKeyEvent* event, bool committed);
    // Types the characters of an input method's commit (inside the commit's edit block).
    void TypeCommittedText(const QString& committed);
    // Moves the capital rules on by one typed text; true when one makes
    // its character a capital.
    bool StepCapitalRules(const QString& text);
    // Whether the cursor's insertion point stands at the start of a line,
    // behind nothing but opening marks: where a capital due after the text
    // was cleared or replaced applies.
    bool StandsAtLineStart() const;
    // After the text was cleared or replaced: the rules start again, with
    // the capital of a new text due when the line-start option is on.
    void ForgetCapitalRules();
    // Upper-cases the one character that a key or an input method has just
    // inserted at start, when the cursor stands right behind it.
    void UpperCaseInserted(int start, const QString& text);
    // Notes the capital just made of typed at [start, start + length), for TypedText.
    void RememberAutomaticCapital(int start, int length, const QString& typed);
    void HandleMouseStep();
    // Editable words are set and the lock has been placed.
    bool HasLock() const { return m_iEditableWords > 0 && m_iLockPosition >= 0; }
    // Whether the cursor stands before the lock or selects into the locked region.
    bool ReachesIntoLock(const QTextCursor& cursor) const;
    // Sends the editor's cursor to the end of the text when an insertion there
    // would land in the locked region.
    void MoveInsertionOutOfLock();
    // The text as inserted text goes in: soft hyphens kept or turned into word joiners.
    QString WithSoftHyphenRule(const QString& text) const;

    CMyHighlighter* m_pHighlighter = nullptr;
    CShortcutTable* m_pShortcutTable = nullptr;
    CAbbreviationDictionary m_dictionary;
    bool m_bCapitalAtLineStart = false;
    int m_iLineState = 0;
    bool m_bCapitalAfterPunctuation = false;
    int m_iPunctuationState = 0;
    bool m_bCapitaliseNext = false;
    bool m_bSpaceAppended = false;
    bool m_bWordHandled = false;
    int m_iLockPosition = -1;
    int m_iLastValidPosition = 0;
    int m_iSentPosition = 0;
    int m_iEditableWords = 0;
    int m_iUserValue = 0;
    bool m_bKeepCursorAtEnd = false;
    bool m_bKeepSoftHyphens = true;
    bool m_bNoShortformMatchTest = false;
    bool m_typingCommit = false;
    CLongWordsCollector m_longWordsCollector;
    SpecialKey m_triggerKey;
    SpecialKey m_avoidKey;
    SpecialKey m_spacingKey;
    // Set while the toolkit handles a key or a mouse button, which may hand
    // the selection to the X11 selection clipboard.
    bool m_selectingByUser = false;
    // The capitals the rules made lately, oldest first: each a cursor that
    // selects it, which the document keeps on it through later edits (text
    // typed right behind it stays outside; deleting or retyping it leaves the
    // cursor empty or reversed), and the character as it was typed. A few
    // cursors cost the document next to nothing per edit.
    struct AutomaticCapital
    {
        QTextCursor capital;
        QString typed;
    };
    QList<AutomaticCapital> m_automaticCapitals;
};
