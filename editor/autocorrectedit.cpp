#include "editor/autocorrectedit.h"

#include "editor/lastwords.h"
#include "editor/myhighlighter.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "editor/paragraphchangelayout.h"
#include "editor/textdelta.h"
#include "editor/typingrules.h"
#include "editor/wordchars.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

const QChar kParagraphSeparator(0x2029);
const QChar kSoftHyphen(0x00AD);
const QChar kWordJoiner(0x2060);

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

QString SelectedPlainText(const QTextCursor& cursor)
{
    QString text = cursor.selectedText();
    text.replace(kParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString DocumentText(QTextDocument* document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

bool IsJoinMark(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('!')
           || c == QLatin1Char('?');
}

} // namespace

bool CAutoCorrectEdit::SpecialKey::Matches(Qt::KeyboardModifiers eventModifiers, int eventKey) const
{
    return enabled && eventModifiers == modifiers && eventKey == key;
}

CAutoCorrectEdit::CAutoCorrectEdit(QWidget* parent)
    : CBoundedTextEdit(parent)
{
    qRegisterMetaType<shortcut_command_t>("shortcut_command_t");
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new CParagraphChangeLayout(text));
    setDocument(text);
    viewport()->setCursor(Qt::ArrowCursor);
}

void CAutoCorrectEdit::SetShortcutTable(CShortcutTable* table)
{
    m_pShortcutTable = table;
}

void CAutoCorrectEdit::SetTriggerKey(bool enabled, Qt::KeyboardModifiers modifiers, int key)
{
    m_triggerKey.enabled = enabled;
    m_triggerKey.modifiers = modifiers;
    m_triggerKey.key = key;
}

void CAutoCorrectEdit::SetAvoidKey(bool enabled, Qt::KeyboardModifiers modifiers, int key)
{
    m_avoidKey.enabled = enabled;
    m_avoidKey.modifiers = modifiers;
    m_avoidKey.key = key;
}

void CAutoCorrectEdit::SetSpacingKey(bool enabled)
{
    m_spacingKey.enabled = enabled;
    m_spacingKey.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
    m_spacingKey.key = Qt::Key_Space;
}

void CAutoCorrectEdit::SetAutoCapital(bool atLineStart, bool afterPunctuation)
{
    m_bCapitalAtLineStart = atLineStart;
    m_bCapitalAfterPunctuation = afterPunctuation;
    if (atLineStart && document()->isEmpty())
        m_bCapitaliseNext = true;
}

CMyHighlighter* CAutoCorrectEdit::CreateHighlighter()
{
    m_pHighlighter = new CMyHighlighter(document());
    connect(this, &QPlainTextEdit::blockCountChanged, m_pHighlighter, &CMyHighlighter::slot_BlockCountChanged);
    return m_pHighlighter;
}

void CAutoCorrectEdit::SetHighlightLastBlocks(int count, bool on)
{
    if (m_pHighlighter)
        m_pHighlighter->SetHighlightLastBlocks(count, on);
}

bool CAutoCorrectEdit::IsShortformMatchTestOff() const
{
    return m_bNoShortformMatchTest;
}

void CAutoCorrectEdit::SetKeepSoftHyphens(bool keep)
{
    m_bKeepSoftHyphens = keep;
}

bool CAutoCorrectEdit::KeepsSoftHyphens() const
{
    return m_bKeepSoftHyphens;
}

void CAutoCorrectEdit::SetUserValue(int value)
{
    m_iUserValue = value;
}

int CAutoCorrectEdit::UserValue() const
{
    return m_iUserValue;
}

QTextCursor CAutoCorrectEdit::CursorAtPosition() const
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    return cursor;
}

shortcut_command_t CAutoCorrectEdit::FindTypedCommand()
{
    // Without a named row no text can name a command: the word moves are spared.
    if (!m_pShortcutTable || !m_pShortcutTable->HasNamedRows())
        return 0;
    QTextCursor cursor = CursorAtPosition();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 2);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    const shortcut_command_t command = m_pShortcutTable->CommandForName(cursor.selectedText());
    if (command != 0)
        cursor.removeSelectedText();
    return command;
}

bool CAutoCorrectEdit::AcceptLongWord(QString& suggestion)
{
    QTextCursor cursor = CursorAtPosition();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    const QString typed = cursor.selectedText();
    if (!m_longWordsCollector.MatchesPrefix(typed) || !m_longWordsCollector.CountUse(suggestion))
        return false;
    // The typed letters keep their case; the suggestion adds the rest.
    suggestion.replace(0, typed.size(), typed);
    cursor.insertText(suggestion);
    return true;
}

void CAutoCorrectEdit::SetAutoCorrectLists(CShortforms* shortforms, CShortforms* speakers,
                                           CShortforms* autocorrections)
{
    m_dictionary.SetLists(shortforms, speakers, autocorrections);
}

bool CAutoCorrectEdit::AutoCorrectAtCursor()
{
    const CAbbreviationDictionary::Match match = m_dictionary.FindMatch(document(), textCursor().position());
    if (!match.found)
        return false;
    ApplyMatch(match);
    return true;
}

void CAutoCorrectEdit::ApplyMatch(const CAbbreviationDictionary::Match& match)
{
    QTextCursor cursor(document());
    cursor.setPosition(match.start);
    cursor.setPosition(match.end, QTextCursor::KeepAnchor);
    const bool madeCapital = LongFormTakesMadeCapital(match);
    cursor.beginEditBlock();
    cursor.insertText(match.replacement);
    cursor.endEditBlock();
    if (madeCapital)
        RememberAutomaticCapital(match.start, 1, match.longForm.left(1));
}

bool CAutoCorrectEdit::LongFormTakesMadeCapital(const CAbbreviationDictionary::Match& match) const
{
    const QString& stored = match.longForm;
    return match.replacement.size() == stored.size() && !stored.isEmpty() && match.replacement.at(0) != stored.at(0)
           && QStringView(match.replacement).sliced(1) == QStringView(stored).sliced(1)
           && TypedText(match.start, match.end).at(0) != document()->characterAt(match.start);
}

bool CAutoCorrectEdit::TestForShortformMatch()
{
    // A second dictionary look-up per key is paid only while someone listens.
    if (m_bNoShortformMatchTest || !isSignalConnected(QMetaMethod::fromSignal(&CAutoCorrectEdit::sig_ShortformMatch)))
        return false;
    const CAbbreviationDictionary::Match match = m_dictionary.FindMatch(document(), textCursor().position());
    if (match.found)
        emit sig_ShortformMatch(m_bWordHandled ? 2 : 1, match.replacement);
    else
        emit sig_ShortformMatch(0, QString());
    return match.found;
}

QString CAutoCorrectEdit::GetLastWords(int count, bool select)
{
    const SLastWords last = FindLastWords(textCursor(), count);
    QString words = TypedText(last.start, last.end);
    words.remove(kSoftHyphen);
    words.remove(kWordJoiner);
    if (select) {
        QTextCursor cursor(document());
        cursor.setPosition(last.start);
        cursor.setPosition(last.end, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    return words;
}

QString CAutoCorrectEdit::TypedText(int start, int end) const
{
    if (start > end)
        std::swap(start, end);
    QString text = DocumentText(document(), start, end);
    // Each capital that still stands as made, from the back of the text, so
    // that a typed form of another length (ß for SS) moves none still to come.
    struct Standing
    {
        int from;
        int length;
        const QString* typed;
    };
    QList<Standing> standing;
    for (const AutomaticCapital& made : m_automaticCapitals) {
        const int from = made.capital.anchor() - start;
        const int length = made.capital.position() - made.capital.anchor();
        const QString upper = made.typed.toUpper();
        if (from >= 0 && length == upper.size() && from + length <= text.size()
            && QStringView(text).sliced(from, length) == upper)
            standing.append({from, length, &made.typed});
    }
    std::sort(standing.begin(), standing.end(),
              [](const Standing& left, const Standing& right) { return left.from > right.from; });
    for (const Standing& made : standing)
        text.replace(made.from, made.length, *made.typed);
    return text;
}

void CAutoCorrectEdit::slot_AutoCorrect()
{
    if (!m_bWordHandled)
        m_bWordHandled = AutoCorrectAtCursor();
}

void CAutoCorrectEdit::slot_SetDoNotTestForShortformMatch(bool On)
{
    m_bNoShortformMatchTest = On;
    emit sig_ShortformMatch(0, QString());
}

void CAutoCorrectEdit::SetEditableWords(int count)
{
    m_iEditableWords = count;
    UpdateLock();
}

bool CAutoCorrectEdit::ReachesIntoLock(const QTextCursor& cursor) const
{
    return HasLock() && cursor.selectionStart() < m_iLockPosition;
}

int CAutoCorrectEdit::CheckLock()
{
    if (m_iEditableWords <= 0)
        return -1;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    if (ReachesIntoLock(cursor)) {
        // Text deleted since then can leave the remembered position beyond the
        // end, and a lock moved on since then can have passed it: the end of
        // the text is always editable.
        const int end = document()->characterCount() - 1;
        const int valid = m_iLastValidPosition < m_iLockPosition ? end : qMin(m_iLastValidPosition, end);
        cursor.setPosition(valid);
        setTextCursor(cursor);
        return 1;
    }
    m_iLastValidPosition = position;
    return (m_iLockPosition >= 0 && position == m_iLockPosition) ? 0 : -1;
}

void CAutoCorrectEdit::MoveInsertionOutOfLock()
{
    if (!ReachesIntoLock(textCursor()))
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void CAutoCorrectEdit::UpdateLock()
{
    if (m_iEditableWords <= 0)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, m_iEditableWords);
    // The lock never moves backwards.
    if (cursor.selectionStart() >= m_iLockPosition)
        m_iLockPosition = cursor.selectionStart();
    if (m_pHighlighter)
        m_pHighlighter->SetLockedPosition(m_iLockPosition, true);
}

void CAutoCorrectEdit::DeleteBackwards(int count, quint16 AdditionalFlags)
{
    count = qMax(count, 1);
    QTextCursor cursor = CursorAtPosition();
    if (HasLock()) {
        const int behindLock = cursor.position() - m_iLockPosition;
        if (behindLock < 0)
            return;
        count = qMin(count, behindLock);
    }
    cursor.beginEditBlock();
    for (int i = 0; i < count; ++i)
        cursor.deletePreviousChar();
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    emit sig_PossibleEdit(AdditionalFlags);
}

QString CAutoCorrectEdit::GetUnsentText()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Text deleted since it was taken can leave the sent position beyond the end.
    cursor.setPosition(qMin(m_iSentPosition, cursor.position()), QTextCursor::KeepAnchor);
    return SelectedPlainText(cursor);
}

CPositionedText CAutoCorrectEdit::TakeUnsentText()
{
    const CPositionedText unsent(GetUnsentText(), m_iSentPosition);
    if (HasLock())
        m_iSentPosition = m_iLockPosition;
    return unsent;
}

QString CAutoCorrectEdit::WithSoftHyphenRule(const QString& text) const
{
    if (m_bKeepSoftHyphens)
        return text;
    CTextDelta converted(0, 0, 0, 0, text);
    converted.ReplaceSoftHyphens();
    return converted.Text();
}

void CAutoCorrectEdit::AppendText(const QString& text)
{
    appendPlainText(WithSoftHyphenRule(text));
    if (CheckLock() != 0)
        UpdateLock();
    emit sig_UserIsTyping();
}

void CAutoCorrectEdit::InsertText(const QString& text, quint16 AdditionalFlags, bool DoNotTranslate, bool atEnd,
                                  bool keepCursor)
{
    m_bSpaceAppended = false;
    QTextCursor cursor = textCursor();
    if (atEnd) {
        cursor.movePosition(QTextCursor::End);
        emit sig_CursorMoved(true, AdditionalFlags);
    } else if (ReachesIntoLock(cursor)) {
        cursor.movePosition(QTextCursor::End);
    }
    cursor.insertText(WithSoftHyphenRule(text));
    if (!keepCursor) {
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    CheckLock();
    UpdateLock();
    if (const shortcut_command_t command = FindTypedCommand())
        emit sig_ShortcutEvent(command);
    if (!text.isEmpty() && ContainsNonBoundary(text))
        emit sig_NewWord(AdditionalFlags, DoNotTranslate, false);
}

void CAutoCorrectEdit::InsertText(const char* text, quint16 AdditionalFlags, bool DoNotTranslate, bool atEnd,
                                  bool keepCursor)
{
    InsertText(QString::fromUtf8(text), AdditionalFlags, DoNotTranslate, atEnd, keepCursor);
}

void CAutoCorrectEdit::InsertTextAtEnd(const QString& text, quint16 AdditionalFlags, bool DoNotTranslate,
                                       bool keepCursor)
{
    InsertText(text, AdditionalFlags, DoNotTranslate, true, keepCursor);
}

void CAutoCorrectEdit::InsertTextAtEnd(const char* text, quint16 AdditionalFlags, bool DoNotTranslate, bool keepCursor)
{
    InsertText(QString::fromUtf8(text), AdditionalFlags, DoNotTranslate, true, keepCursor);
}

bool CAutoCorrectEdit::ApplyDelta(CTextDelta& delta, quint16 AdditionalFlags, bool DoNotTranslate, bool keepCursor,
                                  bool skipChecksum)
{
    const int tail = delta.TailLength();
    // A record from elsewhere may remove more than its tail holds; such a
    // record cannot be placed and changes nothing.
    if (tail < 0 || delta.RemovedCount() < 0 || delta.RemovedCount() > tail)
        return false;
    m_bSpaceAppended = false;
    const int length = document()->characterCount() - 1;
    if (length < tail)
        return false;
    if (tail == 0) {
        InsertText(delta.Text(), AdditionalFlags, DoNotTranslate, true, keepCursor);
        return true;
    }
    // Positions in code units, as the record counts them.
    const int start = length - tail;
    QTextCursor cursor(document());
    cursor.setPosition(length);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    if (!skipChecksum && quint16(CTextDelta::Checksum(cursor.selectedText(), 0, -1)) != delta.TailChecksum())
        return false;
    cursor.setPosition(start);
    cursor.setPosition(start + delta.RemovedCount(), QTextCursor::KeepAnchor);
    if (!m_bKeepSoftHyphens)
        delta.ReplaceSoftHyphens();
    cursor.beginEditBlock();
    cursor.insertText(delta.Text());
    cursor.endEditBlock();
    CheckLock();
    UpdateLock();
    if (!delta.Text().isEmpty() && ContainsNonBoundary(delta.Text()))
        emit sig_NewWord(AdditionalFlags, DoNotTranslate, false);
    return true;
}

void CAutoCorrectEdit::InsertLongForm(QString& longForm, bool noSpaceBefore)
{
    if (m_iPunctuationState == 2 && !longForm.isEmpty())
        longForm[0] = longForm.at(0).toUpper();
    m_iPunctuationState = 0;
    MoveInsertionOutOfLock();
    QTextCursor before = CursorAtPosition();
    before.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    // At the very start of the text nothing is selected: a blank goes in front too.
    if (before.selectedText() != QLatin1String(" ") && !noSpaceBefore)
        longForm.prepend(QLatin1Char(' '));
    longForm.append(QLatin1Char(' '));
    m_bSpaceAppended = true;
    insertPlainText(WithSoftHyphenRule(longForm));
    if (CheckLock() != 0)
        UpdateLock();
    emit sig_UserIsTyping();
}

void CAutoCorrectEdit::SetKeepCursorAtEnd(bool on)
{
    m_bKeepCursorAtEnd = on;
    if (on)
        MoveCursorToEnd();
}

void CAutoCorrectEdit::MoveCursorToEnd()
{
    QTextCursor cursor = textCursor();
    if (cursor.atEnd())
        return;
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    emit sig_CursorMoved(true, 0);
}

void CAutoCorrectEdit::MoveCursorToEndAndScroll(bool scroll)
{
    MoveCursorToEnd();
    if (scroll)
        ScrollToBottom();
}

void CAutoCorrectEdit::ScrollToBottom()
{
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() != bar->maximum())
        bar->setValue(bar->maximum());
}

void CAutoCorrectEdit::clear()
{
    CBoundedTextEdit::clear();
    m_bWordHandled = false;
    ForgetCapitalRules();
    m_iLockPosition = -1;
    m_iSentPosition = 0;
    UpdateLock();
    emit sig_CursorMoved(true, 0);
}

void CAutoCorrectEdit::setPlainText(const QString& text)
{
    const QString converted = WithSoftHyphenRule(text);
    CBoundedTextEdit::setPlainText(converted);
    m_bWordHandled = false;
    ForgetCapitalRules();
    m_iLockPosition = -1;
    m_iSentPosition = 0;
    if (m_iEditableWords > 0) {
        m_iLockPosition = int(converted.size());
        m_iSentPosition = m_iLockPosition;
        UpdateLock();
    }
    emit sig_CursorMoved(true, 0);
}

void CAutoCorrectEdit::ForgetCapitalRules()
{
    // A sentence end or line break typed into the old text is gone with it.
    m_iLineState = 0;
    m_iPunctuationState = 0;
    m_bCapitaliseNext = m_bCapitalAtLineStart;
}

bool CAutoCorrectEdit::PlaceBeforeAppendedSpace(QChar c)
{
    static const QString kMarksBeforeSpace = QStringLiteral(".,!?'\"`\u2018\u2019\u201A\u201B\u201C\u201D");
    QTextCursor cursor = CursorAtPosition();
    if (kMarksBeforeSpace.contains(c)) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.insertText(QString(c));
        return true;
    }
    if (c == QLatin1Char('-')) {
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.insertText(QString(c));
        return true;
    }
    return false;
}

bool CAutoCorrectEdit::ExpandAtWordEnd(bool deferAllowed, PendingExpansion& pending)
{
    if (m_longWordsCollector.HasSuggestion()) {
        QString suggestion = m_longWordsCollector.GetSuggestion();
        return AcceptLongWord(suggestion);
    }
    if (m_bWordHandled)
        return false;
    const CAbbreviationDictionary::Match match = m_dictionary.FindMatch(document(), textCursor().position());
    if (!match.found)
        return false;
    if (deferAllowed) {
        pending.match = match;
        pending.typed = DocumentText(document(), match.start, match.end);
    } else {
        ApplyMatch(match);
    }
    return true;
}

void CAutoCorrectEdit::ApplyBehindInsertedKey(const PendingExpansion& pending)
{
    const CAbbreviationDictionary::Match& match = pending.match;
    // The key normally lands right behind the abbreviation; a control
    // character that the toolkit does not insert leaves the cursor at its end,
    // and the word still expands. When the cursor is anywhere else (the key
    // was typed over a selection that took the abbreviation), the text before
    // it is no longer what matched: change nothing.
    const QTextCursor current = textCursor();
    const int keyEnd = current.position();
    if (current.hasSelection() || (keyEnd != match.end + pending.keyLength && keyEnd != match.end))
        return;
    if (DocumentText(document(), match.start, match.end) != pending.typed)
        return;
    const QString keyText = DocumentText(document(), match.end, keyEnd);
    // An empty long form leaves nothing to put in last, and a key that
    // inserted nothing has nothing to put back: the abbreviation alone goes.
    if (match.replacement.isEmpty() || keyText.isEmpty()) {
        ApplyMatch(match);
        return;
    }
    // The key's character is taken out with the abbreviation and put back:
    // undoing the expansion then leaves the cursor behind the key, where the
    // reporter left it, not between the abbreviation and the key. The long
    // form goes in last, in front of the key, so that the text typed on
    // behind the key stays an undo step of its own.
    const bool madeCapital = LongFormTakesMadeCapital(match);
    QTextCursor cursor(document());
    cursor.setPosition(match.start);
    cursor.setPosition(keyEnd, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(keyText);
    cursor.setPosition(match.start);
    cursor.insertText(match.replacement);
    cursor.endEditBlock();
    if (madeCapital)
        RememberAutomaticCapital(match.start, 1, match.longForm.left(1));
}

// Joins the two words before the cursor by removing the blanks between them
// ("to day" -> "today"), also behind trailing marks ("to day. " -> "today. ");
// words separated by punctuation are left alone.
void CAutoCorrectEdit::JoinWordsBeforeCursor()
{
    static const QString kMarkSet = QStringLiteral("[ .,!?]");
    QTextCursor cursor = CursorAtPosition();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 4);
    QString text = SelectedPlainText(cursor);
    if (text.isEmpty())
        return;
    bool moved = false;
    if (!IsJoinMark(text.back())) {
        cursor.setPosition(cursor.selectionEnd());
        cursor.movePosition(QTextCursor::EndOfWord);
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 2);
        text = SelectedPlainText(cursor);
        moved = true;
    }
    if (!text.isEmpty() && IsJoinMark(text.back())) {
        qsizetype i = text.size() - 1;
        while (i >= 0 && kMarkSet.contains(text.at(i)))
            --i;
        if (i < 0)
            return;
        cursor.setPosition(cursor.selectionStart() + int(i) + 1);
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 2);
        text = SelectedPlainText(cursor);
    } else if (!moved) {
        return;
    }
    static const QRegularExpression kPunctuation(QStringLiteral("[.,!?]"));
    if (text.contains(kPunctuation))
        return;
    text.remove(QLatin1Char(' '));
    cursor.insertText(text);
}

void CAutoCorrectEdit::PassKeyToEditor(QKeyEvent* event, bool capitalise, bool committed)
{
    // Without a context menu nothing may leave the editor; the toolkit's copy
    // would empty the clipboard (and cut would delete the text as well).
    if (contextMenuPolicy() == Qt::NoContextMenu
        && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const int start = textCursor().selectionStart();
    ToolkitKey(event, committed);
    if (capitalise)
        UpperCaseInserted(start, text);
}

void CAutoCorrectEdit::ToolkitKey(QKeyEvent* event, bool committed)
{
    if (committed) {
        // The toolkit's key handling goes by the key code and drops a
        // committed line break or control character; committed text goes in
        // as the input method committed it, at the editor's cursor, which
        // moves on behind it. Inside a commit's one edit (TypeCommittedText)
        // nothing here lays the text out.
        QTextCursor cursor = textCursor();
        cursor.insertText(event->text());
        return;
    }
    // A chord with Ctrl types nothing: the toolkit still gets its key (Ctrl+A
    // selects all, Ctrl+Left moves a word), but not its text, which it would
    // insert for Ctrl with a keypad key or with Alt. (Ctrl+Return has become
    // a plain Return before.)
    if ((event->modifiers() & Qt::ControlModifier) && !event->text().isEmpty()) {
        QKeyEvent chord(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                        quint16(event->count()), event->device());
        CBoundedTextEdit::keyPressEvent(&chord);
        event->setAccepted(chord.isAccepted());
        return;
    }
    CBoundedTextEdit::keyPressEvent(event);
}

bool CAutoCorrectEdit::StepCapitalRules(const QString& text)
{
    const bool atTextStart = m_bCapitaliseNext && StepTextStartRule(m_bCapitaliseNext, StandsAtLineStart(), text);
    const bool atLineStart = StepLineStartRule(m_bCapitalAtLineStart, m_iLineState, text);
    const bool afterPunctuation = StepPunctuationRule(m_bCapitalAfterPunctuation, m_iPunctuationState, text);
    return atTextStart || atLineStart || afterPunctuation;
}

bool CAutoCorrectEdit::StandsAtLineStart() const
{
    // Only opening marks may stand between the line's start and the place
    // where the key goes in (typed there while the capital waited).
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    return std::all_of(before.cbegin(), before.cend(), IsOpeningMark);
}

void CAutoCorrectEdit::UpperCaseInserted(int start, const QString& text)
{
    if (!IsOneCharacter(text))
        return;
    // Only the character just inserted is upper-cased, never one that
    // already stood before the cursor (after clear or setPlainText the next
    // key may just be End).
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.position() != start + text.size())
        return;
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    const QString upper = text.toUpper();
    if (upper != text && cursor.selectedText() == text) {
        cursor.insertText(upper);
        RememberAutomaticCapital(start, int(upper.size()), text);
    }
}

void CAutoCorrectEdit::RememberAutomaticCapital(int start, int length, const QString& typed)
{
    QTextCursor capital(document());
    capital.setPosition(start);
    capital.setPosition(start + length, QTextCursor::KeepAnchor);
    capital.setKeepPositionOnInsert(true);
    if (m_automaticCapitals.size() >= kAutomaticCapitalsKept)
        m_automaticCapitals.removeFirst();
    m_automaticCapitals.append({capital, typed});
}

void CAutoCorrectEdit::TakeInputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        CBoundedTextEdit::TakeInputMethodEvent(event);
        return;
    }
    if (event->replacementStart() != 0 || event->replacementLength() != 0) {
        // A commit that replaces text around the cursor is the toolkit's; the
        // capital rules still take it, and it never goes into the locked region.
        MoveInsertionOutOfLock();
        const bool capitalise = StepCapitalRules(committed);
        const int start = textCursor().selectionStart();
        CBoundedTextEdit::TakeInputMethodEvent(event);
        if (capitalise)
            UpperCaseInserted(start, committed);
        return;
    }
    // Text that an input method commits (a dead key and a blank, compose, a
    // phrase of a dictation or CJK method) is typed text, and one edit of the
    // document: the preedit shown until now goes (the toolkit changes no text
    // for that), then the characters are typed. The text is laid out once, at
    // the end, and one undo takes the whole commit back, as for a paste. A new
    // preedit stands behind the committed text. The edit opens where the
    // text goes in: one undo brings the cursor back there, as after a paste.
    MoveInsertionOutOfLock();
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    QInputMethodEvent endPreedit;
    CBoundedTextEdit::TakeInputMethodEvent(&endPreedit);
    {
        const QScopedValueRollback<bool> typing(m_typingCommit, true);
        TypeCommittedText(committed);
    }
    edit.endEditBlock();
    if (!event->preeditString().isEmpty() || !event->attributes().isEmpty()) {
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        CBoundedTextEdit::TakeInputMethodEvent(&preedit);
    }
    ensureCursorVisible();
    event->accept();
    emit sig_CommitTyped();
}

void CAutoCorrectEdit::TypeCommittedText(const QString& committed)
{
    // Each character goes through the key handler as its key would, so that a
    // mark ends the word before it and expands it, with the capitals, the
    // lock and the signals of that key; nothing on that way lays the text out
    // while an edit is open. "\r\n" breaks the line once, as in a paste.
    for (qsizetype i = 0; i < committed.size();) {
        if (QStringView(committed).mid(i, 2) == u"\r\n")
            ++i;
        const qsizetype length = CharacterLength(committed, i);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, committed.mid(i, length));
        HandleKey(&key, true);
        i += length;
    }
}

bool CAutoCorrectEdit::HandleSpecialKey(Qt::KeyboardModifiers modifiers, int key, bool& triggerOrAvoid)
{
    if (m_avoidKey.Matches(modifiers, key)) {
        m_bWordHandled = true;
        triggerOrAvoid = true;
        return true;
    }
    if (m_triggerKey.Matches(modifiers, key)) {
        // The trigger expands even a word that was already handled.
        if (m_longWordsCollector.HasSuggestion()) {
            QString suggestion = m_longWordsCollector.GetSuggestion();
            if (AcceptLongWord(suggestion)) {
                m_bWordHandled = true;
                m_longWordsCollector.ClearPrefix();
            }
        } else {
            m_bWordHandled = AutoCorrectAtCursor();
            if (m_bWordHandled)
                m_longWordsCollector.ClearPrefix();
        }
        triggerOrAvoid = true;
        return true;
    }
    if (m_spacingKey.Matches(modifiers, key)) {
        JoinWordsBeforeCursor();
        return true;
    }
    return false;
}

void CAutoCorrectEdit::HandleWordEnd(bool isCommand, PendingExpansion& pending)
{
    // The abbreviation is found before the key is inserted; it is replaced
    // right after, unless the key turns out to be a command.
    const bool expanded = ExpandAtWordEnd(!isCommand, pending);
    m_bWordHandled = false;
    if (expanded) {
        m_longWordsCollector.ClearPrefix();
        if (isCommand)
            emit sig_ShortformMatch(0, QString());
    } else {
        QTextCursor cursor = CursorAtPosition();
        m_longWordsCollector.CollectWord(cursor);
    }
    emit sig_LongwordsCollector();
}

void CAutoCorrectEdit::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event, false);
}

void CAutoCorrectEdit::HandleKey(QKeyEvent* event, bool committed)
{
    const QScopedValueRollback<bool> selecting(m_selectingByUser, true);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QString text = event->text();

    // Ctrl alone; on X11 its press can arrive without the Ctrl modifier set.
    if (key == Qt::Key_Control && (modifiers == Qt::ControlModifier || modifiers == Qt::NoModifier))
        return;
    // Alt with a key that no accelerator took (those never arrive here) and
    // that is no command either: nothing reaches the text.
    if (IsAltTypedKey(text, modifiers) && !(m_pShortcutTable && m_pShortcutTable->CommandForKeyEvent(event)))
        return;

    // A mouse button held down can have put the cursor into the locked region:
    // a key that may change the text goes to the end instead. Moving and
    // copying stay free, and Backspace has its own lock test below.
    const bool backspace = !text.isEmpty() && text.at(0) == QChar(0x08);
    if (m_iEditableWords > 0 && !backspace && !IsNavigationKey(key) && !IsModifierKey(key)
        && !event->matches(QKeySequence::Copy))
        MoveInsertionOutOfLock();

    if (m_bSpaceAppended && !text.isEmpty()) {
        m_bSpaceAppended = false;
        if (PlaceBeforeAppendedSpace(text.at(0)))
            return;
    }

    const shortcut_command_t command = m_pShortcutTable ? m_pShortcutTable->CommandForKeyEvent(event) : 0;

    bool triggerOrAvoid = false;
    const bool consumed = HandleSpecialKey(modifiers, key, triggerOrAvoid);

    // Ctrl+Return breaks the line like Return, but (by the saved modifiers) ends no word.
    if (key == Qt::Key_Return && modifiers == Qt::ControlModifier)
        event->setModifiers(Qt::NoModifier);
    const bool navigation = IsNavigationKey(key);
    const int oldPosition = textCursor().position();
    const int oldAnchor = textCursor().anchor();

    if (m_bKeepCursorAtEnd && navigation) {
        event->ignore();
        return;
    }

    // A modifier key, alone (Shift for a quotation mark) or pressed inside a
    // chord (Shift while Ctrl is held, for Ctrl+= on a German keyboard), and a
    // key that becomes a command (in full screen the menu's keys come this
    // way) change no text: they leave the rules' states, and a capital due at
    // the start of a text. Any other key steps them; one that then changes
    // neither the text nor the cursor (a chord that is no command) gets them
    // back below.
    const bool modifierKey = IsModifierKey(key);
    const bool isCommand = m_pShortcutTable && command != 0;
    const CapitalRulesState rulesBefore{m_iLineState, m_iPunctuationState, m_bCapitaliseNext};
    const int revisionBefore = document()->revision();
    const bool capitalise = !modifierKey && !isCommand && StepCapitalRules(text);

    const bool wordEnd = !consumed && IsWordEnd(text, modifiers);
    PendingExpansion pending;
    pending.keyLength = int(text.size());
    if (wordEnd) {
        HandleWordEnd(isCommand, pending);
    } else if (!consumed && m_pShortcutTable && m_pShortcutTable->ExpandsFirst(command) && !m_bWordHandled) {
        m_bWordHandled = AutoCorrectAtCursor();
    }

    if (isCommand) {
        emit sig_ShortcutEvent(command);
        emit sig_CursorMoved(textCursor().atEnd(), 0);
        return;
    }

    if (!backspace && !consumed) {
        PassKeyToEditor(event, capitalise, committed);
        if (pending.match.found)
            ApplyBehindInsertedKey(pending);
        if (const shortcut_command_t typedCommand = FindTypedCommand())
            emit sig_ShortcutEvent(typedCommand);
    }

    // Backspace reaches the editor only here, and never into the locked region.
    const int lock = CheckLock();
    if (lock < 0 && backspace)
        ToolkitKey(event, committed);
    if (!modifierKey && !isCommand && document()->revision() == revisionBefore
        && textCursor().position() == oldPosition && textCursor().anchor() == oldAnchor) {
        m_iLineState = rulesBefore.lineState;
        m_iPunctuationState = rulesBefore.punctuationState;
        m_bCapitaliseNext = rulesBefore.textStartDue;
    }
    if (wordEnd && lock != 0)
        UpdateLock();

    TestForShortformMatch();
    emit sig_CursorMoved(textCursor().atEnd(), 0);
    if (!navigation)
        emit sig_UserIsTyping();

    if (wordEnd || triggerOrAvoid) {
        emit sig_NewWord(0, false, triggerOrAvoid);
        return;
    }
    QTextCursor cursor = CursorAtPosition();
    m_longWordsCollector.UpdateFromCursor(cursor);
    emit sig_LongwordsCollector();
    if (navigation) {
        // Moving over exactly one letter (or "a b" style text) is no possible edit.
        QTextCursor passed = CursorAtPosition();
        passed.setPosition(oldPosition, QTextCursor::KeepAnchor);
        if (ContainsNonBoundary(passed.selectedText()))
            emit sig_PossibleEdit(0);
    }
}

void CAutoCorrectEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (m_longWordsCollector.IsEnabled() && event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Control) {
        emit sig_LongwordsCollectorSelectNext();
        return;
    }
    CBoundedTextEdit::keyReleaseEvent(event);
}

void CAutoCorrectEdit::HandleMouseStep()
{
    // The signals describe the cursor before the toolkit handles the event.
    emit sig_PossibleEdit(0);
    if (m_bKeepCursorAtEnd) {
        MoveCursorToEnd();
        return;
    }
    CheckLock();
    emit sig_CursorMoved(textCursor().atEnd(), 0);
}

void CAutoCorrectEdit::mousePressEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> selecting(m_selectingByUser, true);
    CBoundedTextEdit::mousePressEvent(event);
}

void CAutoCorrectEdit::mouseReleaseEvent(QMouseEvent* event)
{
    HandleMouseStep();
    const QScopedValueRollback<bool> selecting(m_selectingByUser, true);
    CBoundedTextEdit::mouseReleaseEvent(event);
}

void CAutoCorrectEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    HandleMouseStep();
    const QScopedValueRollback<bool> selecting(m_selectingByUser, true);
    CBoundedTextEdit::mouseDoubleClickEvent(event);
}

void CAutoCorrectEdit::resizeEvent(QResizeEvent* event)
{
    emit sig_Resized(size());
    CBoundedTextEdit::resizeEvent(event);
}

QTextCursor CAutoCorrectEdit::OutsideTextCursor(const QTextCursor& at) const
{
    if (!ReachesIntoLock(at))
        return at;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    return end;
}

QString CAutoCorrectEdit::OutsideTextAsInserted(const QString& text) const
{
    return WithSoftHyphenRule(text);
}

void CAutoCorrectEdit::dropEvent(QDropEvent* event)
{
    // Text dragged out of this editor is taken away from where it was, unless
    // that reaches into the locked region: then it is only copied.
    if (ReachesIntoLock(textCursor()) && event->dropAction() == Qt::MoveAction && event->source() == viewport())
        event->setDropAction(Qt::CopyAction);
    CBoundedTextEdit::dropEvent(event);
}

void CAutoCorrectEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Cut and Delete take the selection, and its own Select All
    // makes one that no key or mouse release has checked against the lock.
    CheckLock();
    CBoundedTextEdit::contextMenuEvent(event);
}

QMimeData* CAutoCorrectEdit::createMimeDataFromSelection() const
{
    if (contextMenuPolicy() != Qt::NoContextMenu) {
        // What the pane holds, as a save writes it. The toolkit's copy turns
        // U+00A0 into a blank, and its HTML and OpenDocument forms, which
        // word processors prefer, leave out what XML cannot hold.
        auto* copied = new QMimeData;
        copied->setText(PaneText(textCursor()));
        return copied;
    }
    // Nothing leaves this editor. Null stops a copy or a drag, but the
    // toolkit hands a selection made by keys or mouse to the X11 selection
    // clipboard, where null would empty it: that gets back what it held.
    if (!m_selectingByUser)
        return nullptr;
    // Only its text is asked for, once: an owner that offers many formats
    // and never sends them would cost the toolkit's wait once per format.
    // Text is kept only within the bounds for outside text, as a middle click
    // would put it in at the cursor.
    auto* kept = new QMimeData;
    const COutsideText held = ReadOutsideText(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
    EOutsideTextBound bound = EOutsideTextBound::kLength;
    if (held.kind == COutsideText::kText) {
        QTextCursor at = textCursor();
        at.clearSelection();
        bound = CheckOutsideText(OutsideTextAsInserted(held.text), OutsideTextPlace(OutsideTextCursor(at)));
        if (bound == EOutsideTextBound::kFits)
            kept->setText(held.text);
    }
    if (held.kind != COutsideText::kNone && bound != EOutsideTextBound::kFits)
        qInfo("The selection of another program was not kept: %s", qUtf8Printable(OutsideTextBoundMessage(bound)));
    return kept;
}
