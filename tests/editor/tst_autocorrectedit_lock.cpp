// The editor's locked region, its programmatic insertion operations, the
// keep-cursor-at-end mode and the soft-hyphen rule, driven with real keys and
// mouse events on a real (offscreen) editor.

#include "editor/autocorrectedit.h"
#include "editor/textdelta.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives a shown CAutoCorrectEdit through simulated keys, mouse clicks, drops, input-method
// commits and direct calls, then compares its plain text, cursor position and spied signals with
// expected values. The helpers build an editor that is exposed and focused. One helper also types
// three words with two of them editable, so a lock stands before "two". Another turns text
// positions into viewport points so clicks land on chosen characters. Each test builds its own
// editor, so no state passes between rows, and each _data slot feeds its like-named test through
// QFETCH.
const QString kSoftHyphen(QChar(0x00AD));
// The word joiner is what the soft-hyphen rows expect in place of each soft hyphen when soft
// hyphens are not kept.
const QString kWordJoiner(QChar(0x2060));

// An editor on screen with the focus, as the reporter types into it.
std::unique_ptr<CAutoCorrectEdit> shownEditor()
{
    // The unique_ptr owns the editor, so every test's editor is destroyed when that test returns.
    auto editor = std::make_unique<CAutoCorrectEdit>();
    editor->resize(600, 300);
    editor->show();
    editor->activateWindow();
    editor->setFocus();
    // Returns null if the window is never exposed; every caller QVERIFYs the pointer, so the test
    // fails instead of dereferencing null.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

// With two editable words, typing 'one two three ' locks "one |two three ".
std::unique_ptr<CAutoCorrectEdit> lockedEditor()
{
    auto editor = shownEditor();
    if (editor) {
        // Set before typing so the lock is placed as each word is finished: with three words ended
        // and two editable, the lock lands at position 4, after "one ".
        editor->SetEditableWords(2);
        // The trailing blank ends "three", which counts it as a finished word.
        QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    }
    return editor;
}

void setCursor(CAutoCorrectEdit* editor, int position)
{
    // Moves the cursor directly, without the mouse or keys, so the editor's click and key handling
    // does not correct it; tests use this to put the cursor into locked text on purpose.
    QTextCursor cursor = editor->textCursor();
    // setPosition without KeepAnchor also clears any selection.
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
}

// A point on the viewport at the given text position.
QPoint pointAt(CAutoCorrectEdit* editor, int position)
{
    // A separate cursor on the document, so measuring a position never moves the editor's own
    // cursor.
    QTextCursor cursor(editor->document());
    cursor.setPosition(position);
    // cursorRect is in viewport coordinates, so the point can go straight to mouse events sent to
    // viewport().
    return editor->cursorRect(cursor).center();
}

} // namespace

// QTest runs initTestCase once and init before every test function. Each function with a _data
// slot runs once per row of that slot.
class TestAutoCorrectEditLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lockFollowsTheEditableWords();
    void clickIntoLockedTextReturnsTheCursor();
    void backspaceAtTheLock();
    void lockPassedTheCursor();
    void noLockedRegion();

    void deleteBackwards_data();
    void deleteBackwards();
    void takeUnsentText();

    void entriesAgainstTheLock_data();
    void entriesAgainstTheLock();
    void contextMenuAgainstTheLock_data();
    void contextMenuAgainstTheLock();
    void middleClickAgainstTheLock_data();
    void middleClickAgainstTheLock();

    void applyDelta_data();
    void applyDelta();
    void applyDeltaRefusesUnusableRecords();

    void insertTextNewWord_data();
    void insertTextNewWord();
    void insertTextCursor_data();
    void insertTextCursor();
    void insertTextCStringIsUtf8();
    void appendText();

    void insertLongForm_data();
    void insertLongForm();

    void softHyphens_data();
    void softHyphens();

    void keepCursorAtEndAndScroll();
};

void TestAutoCorrectEditLock::initTestCase()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestAutoCorrectEditLock::init()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestAutoCorrectEditLock::lockFollowsTheEditableWords()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    // "one |two three ": right at the lock 0, inside the region 1 (sent back).
    setCursor(editor.get(), 4);
    // At position 4 the cursor stands exactly on the lock, which CheckLock reports as 0.
    QCOMPARE(editor->CheckLock(), 0);
    setCursor(editor.get(), 3);
    // At 3 the cursor is inside the locked "one ", so CheckLock reports 1 and sends the cursor
    // back to the lock, as the next compare shows.
    QCOMPARE(editor->CheckLock(), 1);
    QCOMPARE(editor->textCursor().position(), 4);

    // The next word end moves the lock on: "one two |three four ".
    editor->moveCursor(QTextCursor::End);
    // Four finished words with two editable move the lock to 8, the start of "three", since "one
    // two " is 8 characters.
    QTest::keyClicks(editor.get(), QStringLiteral("four "));
    setCursor(editor.get(), 8);
    QCOMPARE(editor->CheckLock(), 0);
}

void TestAutoCorrectEditLock::clickIntoLockedTextReturnsTheCursor()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    QSignalSpy possibleEditSpy(editor.get(), &CAutoCorrectEdit::sig_PossibleEdit);
    // "one two th|ree ": a valid place first, then a click into "one".
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 10));
    QCOMPARE(editor->textCursor().position(), 10);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 1));
    // The click into "one" is undone to the last valid place, 10, not to the lock at 4.
    QCOMPARE(editor->textCursor().position(), 10);
    // Each of the two clicks emits sig_PossibleEdit once, the rejected one included.
    QCOMPARE(possibleEditSpy.count(), 2);
    QTest::keyClicks(editor.get(), QStringLiteral("x"));
    // The typed key lands at 10, proving the cursor really stands there after the rejected click.
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two thxree "));
}

void TestAutoCorrectEditLock::backspaceAtTheLock()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    // "one |two three "
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 4));
    QCOMPARE(editor->textCursor().position(), 4);
    // Two backspaces at the lock both delete nothing, and the cursor stays at 4.
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two three "));
    QCOMPARE(editor->textCursor().position(), 4);
    // "one t|wo three ": one character behind the lock it deletes as usual.
    QTest::keyClick(editor.get(), Qt::Key_Right);
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QCOMPARE(editor->toPlainText(), QStringLiteral("one wo three "));
}

// The lock moves on from the end of the text and can pass the place where
// the cursor was last valid: the cursor then goes to the end, never back into
// locked text.
void TestAutoCorrectEditLock::lockPassedTheCursor()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    // "one tw|o three "
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 6));
    QCOMPARE(editor->textCursor().position(), 6);
    // AppendText puts a line break before the new text, and the newly finished "four" moves the
    // lock to 15 (14 characters plus the break).
    editor->AppendText(QStringLiteral("four five"));
    // "one two three \nfour five": the lock stands at "four" now, the cursor still at 6.
    QCOMPARE(editor->textCursor().position(), 6);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 1));
    // The last valid place (6) has become locked, so a click into locked text sends the cursor to
    // the end instead.
    QVERIFY(editor->textCursor().atEnd());
    // A key typed while the cursor stands in the locked text goes to the end too.
    setCursor(editor.get(), 6);
    QTest::keyClicks(editor.get(), QStringLiteral("x"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two three \nfour fivex"));
}

// Without editable words (the usual state) nothing is locked.
void TestAutoCorrectEditLock::noLockedRegion()
{
    auto editor = shownEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    // Recomputing the lock explicitly still leaves none when there are no editable words.
    editor->UpdateLock();
    setCursor(editor.get(), 1);
    // -1 means no lock exists, and the cursor is not moved.
    QCOMPARE(editor->CheckLock(), -1);
    QCOMPARE(editor->textCursor().position(), 1);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(editor.get(), 2));
    QCOMPARE(editor->textCursor().position(), 2);
    // Backspace at 2 removes the 'n', giving "oe two three "; the 'x' then goes in at 1.
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QTest::keyClicks(editor.get(), QStringLiteral("x"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("oxe two three "));
    // With no lock the unsent text is the whole text from 0. The second call below also starts at
    // 0, unlike the locked case in takeUnsentText.
    QCOMPARE(editor->TakeUnsentText().Text(), QStringLiteral("oxe two three "));
    QCOMPARE(editor->TakeUnsentText().Position(), 0);
}

void TestAutoCorrectEditLock::deleteBackwards_data()
{
    QTest::addColumn<int>("editableWords");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("possibleEdits");

    // The lock stands at "one |two three ".
    QTest::addRow("3 behind the lock: deletes 3") << 2 << 7 << 5 << "one  three " << 1;
    // At the lock nothing can be deleted, yet the signal still fires once; before the lock, in the
    // next row, not even the signal fires.
    QTest::addRow("at the lock: deletes nothing, still a possible edit") << 2 << 4 << 5 << "one two three " << 1;
    QTest::addRow("before the lock: nothing at all") << 2 << 2 << 5 << "one two three " << 0;
    // Cursor 14 with count 2 removes "e " from the end, leaving "one two thre".
    QTest::addRow("behind the lock, count within reach") << 2 << 14 << 2 << "one two thre" << 1;
    // Without a lock, 5 characters back from 7 removes "e two", leaving "on three ".
    QTest::addRow("no lock: deletes 5") << 0 << 7 << 5 << "on three " << 1;
    // A count of 0 deletes one character, the 'o' at index 6.
    QTest::addRow("count 0 counts as 1") << 0 << 7 << 0 << "one tw three " << 1;
}

void TestAutoCorrectEditLock::deleteBackwards()
{
    QFETCH(int, editableWords);
    QFETCH(int, cursor);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(int, possibleEdits);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->SetEditableWords(editableWords);
    QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    setCursor(editor.get(), cursor);
    QSignalSpy possibleEditSpy(editor.get(), &CAutoCorrectEdit::sig_PossibleEdit);
    // The second argument comes back as sig_PossibleEdit's first argument, as checked below.
    editor->DeleteBackwards(count, 0x1234);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(possibleEditSpy.count(), possibleEdits);
    if (possibleEdits > 0)
        QCOMPARE(possibleEditSpy.at(0).at(0).toInt(), 0x1234);
    // One undo gives the deleted characters back.
    if (text != QLatin1String("one two three ")) {
        editor->undo();
        QCOMPARE(editor->toPlainText(), QStringLiteral("one two three "));
    }
}

void TestAutoCorrectEditLock::takeUnsentText()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    // The first take returns everything typed so far, from position 0.
    const CPositionedText first = editor->TakeUnsentText();
    QCOMPARE(first.Text(), QStringLiteral("one two three "));
    QCOMPARE(first.Position(), 0);
    // Nothing new: the second call starts at the lock.
    const CPositionedText second = editor->TakeUnsentText();
    QCOMPARE(second.Text(), QStringLiteral("two three "));
    QCOMPARE(second.Position(), 4);

    QTest::keyClick(editor.get(), Qt::Key_Return);
    QTest::keyClicks(editor.get(), QStringLiteral("four"));
    // After Return and "four", the unsent text runs from the lock and keeps the line break as
    // "\n".
    QCOMPARE(editor->GetUnsentText(), QStringLiteral("two three \nfour"));

    // Text removed behind the sent position leaves nothing unsent, no stale range.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("out of range")));
    QTextCursor all(editor->document());
    all.select(QTextCursor::Document);
    // Removing the whole document leaves the remembered sent position past the end of the text.
    // GetUnsentText must then give an empty string without warning.
    all.removeSelectedText();
    QCOMPARE(editor->GetUnsentText(), QString());
}

// Every way text gets in lands behind the lock; without one, where it always did.
void TestAutoCorrectEditLock::entriesAgainstTheLock_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("text");

    // The entry aims at "o|ne two three ".
    const char* const ways[] = { "Ctrl+V", "Shift+Insert", "paste action", "drop", "typing with the mouse held",
                                 "input method", "paste over a selection into the lock", "InsertText" };
    for (const char* how : ways) {
        const QString way = QString::fromLatin1(how);
        // Only the selection row replaces text. Without a lock its paste over positions 1 to 7
        // removes "ne two", leaving "oX three ".
        const bool selection = way.contains(QLatin1String("selection"));
        // With a lock every way ends with X appended after the last character.
        QTest::addRow("%s, locked: to the end", how) << way << true << "one two three X";
        QTest::addRow("%s, no lock: where aimed", how)
            << way << false << (selection ? QStringLiteral("oX three ") : QStringLiteral("oXne two three "));
    }
}

void TestAutoCorrectEditLock::entriesAgainstTheLock()
{
    QFETCH(QString, how);
    QFETCH(bool, locked);
    QFETCH(QString, text);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->SetEditableWords(locked ? 2 : 0);
    QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    QWidget* viewport = editor->viewport();
    // Position 1 lies in the locked "one " when there is a lock.
    const QPoint aim = pointAt(editor.get(), 1);

    if (how == QLatin1String("Ctrl+V") || how == QLatin1String("Shift+Insert")) {
        // The button held down has put the cursor into the locked text.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, aim);
        if (how == QLatin1String("Ctrl+V"))
            QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(editor.get(), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, aim);
    } else if (how == QLatin1String("paste action")) {
        // The context menu's Paste calls the editor's paste().
        setCursor(editor.get(), 1);
        // setCursor bypasses the click handling, so paste() starts from a cursor inside locked
        // text.
        editor->paste();
    } else if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setText(QStringLiteral("X"));
        // The drag-enter event is sent first, as in a real drag, before the drop at the same
        // point.
        QDragEnterEvent enter(aim, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(aim), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
    } else if (how == QLatin1String("typing with the mouse held")) {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, aim);
        QTest::keyClicks(editor.get(), QStringLiteral("X"));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, aim);
    } else if (how == QLatin1String("input method")) {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, aim);
        // A commit string with no preedit inserts "X" as a finished input-method entry.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("X"));
        QCoreApplication::sendEvent(editor.get(), &commit);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, aim);
    } else if (how == QLatin1String("InsertText")) {
        setCursor(editor.get(), 1);
        // The cursor was placed directly at 1, so InsertText starts from a cursor inside the
        // locked text.
        editor->InsertText(QStringLiteral("X"), 0, false, false, false);
    } else {
        // "o[ne tw]o three ", left by the lock passing it or by a double click.
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        editor->paste();
    }
    QCOMPARE(editor->toPlainText(), text);
    // CheckLock below 1 means the cursor ended on or after the lock (0) or there is no lock (-1),
    // never inside locked text.
    QVERIFY(editor->CheckLock() < 1);
}

// The context menu's Select All makes a selection that its Cut and Delete
// would take, locked text included.
void TestAutoCorrectEditLock::contextMenuAgainstTheLock_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("removable");

    QTest::addRow("locked: Cut and Delete off") << true << false;
    QTest::addRow("no lock: Cut and Delete on") << false << true;
}

void TestAutoCorrectEditLock::contextMenuAgainstTheLock()
{
    QFETCH(bool, locked);
    QFETCH(bool, removable);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->SetEditableWords(locked ? 2 : 0);
    QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    // Select All covers the locked "one " as well as the editable words.
    editor->selectAll(); // what the menu's Select All does
    const QPoint at = pointAt(editor.get(), 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(editor->viewport(), &event);
    // The editor shows its menu as a popup and returns, so the open menu is found as the active
    // popup widget.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    bool cut = false;
    bool remove = false;
    for (QAction* action : menu->actions()) {
        // The standard context-menu actions are found by their Qt object names, not by their
        // translated texts.
        if (action->objectName() == QLatin1String("edit-cut"))
            cut = action->isEnabled();
        if (action->objectName() == QLatin1String("edit-delete"))
            remove = action->isEnabled();
    }
    // The menu is closed before the compares, so a failing compare leaves no popup open for later
    // tests.
    menu->close();
    QCOMPARE(cut, removable);
    QCOMPARE(remove, removable);
    // Opening the menu must not change the text in either row.
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two three "));
}

// The X11 selection clipboard is pasted with the middle button.
void TestAutoCorrectEditLock::middleClickAgainstTheLock_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("text");

    QTest::addRow("locked: to the end") << true << "one two three X";
    QTest::addRow("no lock: where clicked") << false << "oXne two three ";
}

void TestAutoCorrectEditLock::middleClickAgainstTheLock()
{
    QFETCH(bool, locked);
    QFETCH(QString, text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The offscreen platform has no selection clipboard, so both rows skip there.
    if (!clipboard->supportsSelection())
        QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->SetEditableWords(locked ? 2 : 0);
    QTest::keyClicks(editor.get(), QStringLiteral("one two three "));
    clipboard->setText(QStringLiteral("X"), QClipboard::Selection);
    // QTRY waits for the selection to become readable before the click, then waits again for the
    // paste below.
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("X"));
    QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier, pointAt(editor.get(), 1));
    QTRY_COMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEditLock::applyDelta_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<bool>("skipChecksum");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newWords");

    // The delta is computed from oldText to newText and applied to the end of document. Appending
    // " three" finishes one word, so one sig_NewWord is expected.
    QTest::addRow("tail 0 appends") << "one two" << "one two" << "one two three" << false << true
                                    << "one two three" << 1;
    // The document has "said " before the delta's text, and the change still applies to the end:
    // "two" becomes "too".
    QTest::addRow("replacement near the end") << "said one two" << "one two" << "one too" << false << true
                                              << "said one too" << 0;
    QTest::addRow("deletion at the end") << "one two" << "one two" << "one" << false << true << "one" << 0;
    // oldText is longer than the whole document, so the delta cannot fit and the text stays "def".
    QTest::addRow("tail longer than the text") << "def" << "abc def" << "abX def" << false << false << "def" << 0;
    // The document ends in "two" where oldText ended in "twx", so the checksum does not match and
    // nothing changes. The next row skips that check and applies "twy".
    QTest::addRow("wrong checksum") << "one two" << "one twx" << "one twy" << false << false << "one two" << 0;
    QTest::addRow("wrong checksum skipped") << "one two" << "one twx" << "one twy" << true << true << "one twy" << 0;
    // QTextDocument stores line breaks as U+2029 internally, while oldText uses "\n". The delta
    // must still apply, and toPlainText shows "\n" again.
    QTest::addRow("tail over a line break, editor text with U+2029")
        << "one\ntwo" << "one\ntwo" << "one, so\ntwo" << false << true << "one, so\ntwo" << 1;
}

void TestAutoCorrectEditLock::applyDelta()
{
    QFETCH(QString, document);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(bool, skipChecksum);
    QFETCH(bool, applied);
    QFETCH(QString, text);
    QFETCH(int, newWords);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->setPlainText(document);
    CTextDelta delta;
    delta.Diff(oldText, newText, 0, 0);
    QSignalSpy newWordSpy(editor.get(), &CAutoCorrectEdit::sig_NewWord);
    // The 5 and the true come back as sig_NewWord's first two arguments; the third argument is
    // checked to be false.
    QCOMPARE(editor->ApplyDelta(delta, 5, true, false, skipChecksum), applied);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(newWordSpy.count(), newWords);
    if (newWords > 0) {
        QCOMPARE(newWordSpy.at(0).at(0).toInt(), 5);
        QCOMPARE(newWordSpy.at(0).at(1).toBool(), true);
        QCOMPARE(newWordSpy.at(0).at(2).toBool(), false);
    }
}

void TestAutoCorrectEditLock::applyDeltaRefusesUnusableRecords()
{
    auto editor = shownEditor();
    QVERIFY(editor);
    editor->setPlainText(QStringLiteral("one two"));
    // The checksum is taken over "wo", the last two characters of the document.
    const quint16 checksum = quint16(CTextDelta::Checksum(QStringLiteral("wo"), 0, -1));
    CTextDelta negativeTail(0, -1, 0, 0, QStringLiteral("x"));
    // This record's checksum matches the two-character tail "wo". The call below also skips the
    // checksum, so refusal rests on the record's counts alone.
    CTextDelta removesMoreThanItsTail(5, 2, checksum, 5, QStringLiteral("x"));
    QVERIFY(!editor->ApplyDelta(negativeTail, 0, false, false, false));
    QVERIFY(!editor->ApplyDelta(removesMoreThanItsTail, 0, false, false, true));
    // Neither refused record changed the text.
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two"));
}

void TestAutoCorrectEditLock::insertTextNewWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newWords");

    // A single word character does not finish a word; a blank after it, or a second word
    // character, leads to one sig_NewWord.
    QTest::addRow("one word character: no new word") << "x" << 0;
    QTest::addRow("a word and a blank") << "x " << 1;
    QTest::addRow("two word characters") << "xy" << 1;
    QTest::addRow("nothing") << "" << 0;
}

void TestAutoCorrectEditLock::insertTextNewWord()
{
    QFETCH(QString, text);
    QFETCH(int, newWords);

    auto editor = shownEditor();
    QVERIFY(editor);
    QSignalSpy newWordSpy(editor.get(), &CAutoCorrectEdit::sig_NewWord);
    // The 9 and the true come back as sig_NewWord's first two arguments.
    editor->InsertText(text, 9, true, false, false);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(newWordSpy.count(), newWords);
    if (newWords > 0)
    {
        QCOMPARE(newWordSpy.at(0).at(0).toInt(), 9);
        QCOMPARE(newWordSpy.at(0).at(1).toBool(), true);
        QCOMPARE(newWordSpy.at(0).at(2).toBool(), false);
    }
}

void TestAutoCorrectEditLock::insertTextCursor_data()
{
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("keepCursor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("endSignals");

    // The cursor stands at "one| two"; a kept cursor moves only as the
    // document moves cursors at the place of an insertion.
    QTest::addRow("at the cursor") << false << false << "one, so two" << 7 << 0;
    QTest::addRow("at the cursor, cursor kept") << false << true << "one, so two" << 7 << 0;
    // Inserting at the end moves the cursor to 11, the new end, and emits sig_CursorMoved once; a
    // kept cursor stays at 3.
    QTest::addRow("at the end") << true << false << "one two, so" << 11 << 1;
    QTest::addRow("at the end, cursor kept") << true << true << "one two, so" << 3 << 1;
}

void TestAutoCorrectEditLock::insertTextCursor()
{
    QFETCH(bool, atEnd);
    QFETCH(bool, keepCursor);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, endSignals);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->setPlainText(QStringLiteral("one two"));
    setCursor(editor.get(), 3);
    QSignalSpy cursorSpy(editor.get(), &CAutoCorrectEdit::sig_CursorMoved);
    if (atEnd)
        editor->InsertTextAtEnd(QStringLiteral(", so"), 3, false, keepCursor);
    else
        editor->InsertText(QStringLiteral(", so"), 3, false, false, keepCursor);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(editor->textCursor().position(), cursor);
    QCOMPARE(cursorSpy.count(), endSignals);
    if (endSignals > 0) {
        QCOMPARE(cursorSpy.at(0).at(0).toBool(), true);
        QCOMPARE(cursorSpy.at(0).at(1).toInt(), 3);
    }
}

void TestAutoCorrectEditLock::insertTextCStringIsUtf8()
{
    auto editor = shownEditor();
    QVERIFY(editor);
    // The const char* overloads decode their bytes as UTF-8, so the expected text holds é and ï.
    editor->InsertText("caf\xc3\xa9 ", 0, false, false, false);
    editor->InsertTextAtEnd("na\xc3\xafve", 0, false, false);
    QCOMPARE(editor->toPlainText(), QStringLiteral("caf\u00e9 na\u00efve"));
}

void TestAutoCorrectEditLock::appendText()
{
    auto editor = lockedEditor();
    QVERIFY(editor);
    // sig_UserIsTyping fires once for the whole appended string.
    QSignalSpy typingSpy(editor.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    editor->AppendText(QStringLiteral("four five"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two three \nfour five"));
    QCOMPARE(typingSpy.count(), 1);
    // The lock moved on to "four".
    setCursor(editor.get(), 15);
    QCOMPARE(editor->CheckLock(), 0);
}

void TestAutoCorrectEditLock::insertLongForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("noSpaceBefore");
    QTest::addColumn<QString>("longForm");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("text");

    // Row order is typed text, no-space flag, expected long form after the call, next keys,
    // expected final text. The long form always ends in a blank; a leading blank is added at the
    // start and after a letter, but not after a blank.
    QTest::addRow("after a blank") << "said " << false << "long form " << "" << "said long form ";
    QTest::addRow("at the start") << "" << false << " long form " << "" << " long form ";
    QTest::addRow("after a letter") << "said" << false << " long form " << "" << "said long form ";
    // The no-space flag drops the leading blank after a letter.
    QTest::addRow("no space before") << "said" << true << "long form " << "" << "saidlong form ";
    // After "ok. " the long form is capitalised, with SetAutoCapital set as in the test below.
    QTest::addRow("after a sentence end: capital") << "ok. " << false << "Long form " << "" << "ok. Long form ";
    // A full stop or question mark typed next goes before the long form's trailing blank; a hyphen
    // replaces that blank; a letter simply follows it.
    QTest::addRow("full stop goes before the blank") << "said " << false << "long form " << "." << "said long form. ";
    QTest::addRow("question mark goes before the blank")
        << "said " << false << "long form " << "?" << "said long form? ";
    QTest::addRow("hyphen replaces the blank") << "said " << false << "long form " << "-" << "said long form-";
    QTest::addRow("a letter follows the blank") << "said " << false << "long form " << "x" << "said long form x";
}

void TestAutoCorrectEditLock::insertLongForm()
{
    QFETCH(QString, typed);
    QFETCH(bool, noSpaceBefore);
    QFETCH(QString, longForm);
    QFETCH(QString, next);
    QFETCH(QString, text);

    auto editor = shownEditor();
    QVERIFY(editor);
    // Set before anything is typed; the capital row depends on it.
    editor->SetAutoCapital(false, true);
    QTest::keyClicks(editor.get(), typed);
    QSignalSpy typingSpy(editor.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    QString inserted = QStringLiteral("long form");
    // InsertLongForm rewrites its argument to the text it actually inserted, which the next
    // compare checks.
    editor->InsertLongForm(inserted, noSpaceBefore);
    QCOMPARE(inserted, longForm);
    QCOMPARE(typingSpy.count(), 1);
    QTest::keyClicks(editor.get(), next);
    QCOMPARE(editor->toPlainText(), text);
    // Only the first key after the long form is placed before its blank.
    if (!next.isEmpty()) {
        // A second key after the long form is typed normally at the end.
        QTest::keyClicks(editor.get(), QStringLiteral("."));
        QCOMPARE(editor->toPlainText(), text + QLatin1Char('.'));
    }
}

void TestAutoCorrectEditLock::softHyphens_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("keep");

    // Six ways times two settings give 12 rows.
    for (const char* how : { "setPlainText", "AppendText", "InsertText", "InsertLongForm", "ApplyDelta", "paste" }) {
        QTest::addRow("%s keeps them", how) << QString::fromLatin1(how) << true;
        QTest::addRow("%s turns them into word joiners", how) << QString::fromLatin1(how) << false;
    }
}

void TestAutoCorrectEditLock::softHyphens()
{
    QFETCH(QString, how);
    QFETCH(bool, keep);

    auto editor = shownEditor();
    QVERIFY(editor);
    editor->SetKeepSoftHyphens(keep);
    QCOMPARE(editor->KeepsSoftHyphens(), keep);
    const QString word = QStringLiteral("co") + kSoftHyphen + QStringLiteral("op");
    if (how == QLatin1String("setPlainText")) {
        editor->setPlainText(word);
    } else if (how == QLatin1String("AppendText")) {
        editor->AppendText(word);
    } else if (how == QLatin1String("InsertText")) {
        editor->InsertText(word, 0, false, false, false);
    } else if (how == QLatin1String("InsertLongForm")) {
        QString longForm = word;
        // True means no leading blank is added, so the text still starts with "co" for the final
        // check.
        editor->InsertLongForm(longForm, true);
    } else if (how == QLatin1String("ApplyDelta")) {
        CTextDelta delta;
        // An append-only delta with the soft-hyphenated word, applied without checksum trouble.
        delta.SetAppend(word, 0, 0);
        QVERIFY(editor->ApplyDelta(delta, 0, false, false, false));
    } else {
        QGuiApplication::clipboard()->setText(word);
        editor->paste();
    }
    const QString text = editor->toPlainText();
    // Kept soft hyphens stay; otherwise each one becomes a word joiner, whichever way the text
    // came in.
    QCOMPARE(text.contains(kSoftHyphen), keep);
    QCOMPARE(text.contains(kWordJoiner), !keep);
    QVERIFY(text.startsWith(QStringLiteral("co")));
}

void TestAutoCorrectEditLock::keepCursorAtEndAndScroll()
{
    auto editor = shownEditor();
    QVERIFY(editor);
    QStringList lines;
    // 200 lines are far more than a 300-pixel-high editor shows, so the vertical scroll bar has a
    // range above 0.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    editor->setPlainText(lines.join(QLatin1Char('\n')));
    editor->moveCursor(QTextCursor::Start);
    QScrollBar* bar = editor->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(0);

    QSignalSpy cursorSpy(editor.get(), &CAutoCorrectEdit::sig_CursorMoved);
    // The cursor moves from 0 to the end, and the single sig_CursorMoved carries true and 0.
    editor->MoveCursorToEndAndScroll(false);
    QVERIFY(editor->textCursor().atEnd());
    QCOMPARE(cursorSpy.count(), 1);
    QCOMPARE(cursorSpy.at(0).at(0).toBool(), true);
    QCOMPARE(cursorSpy.at(0).at(1).toInt(), 0);
    // At the end already: no signal.
    bar->setValue(0);
    // The cursor is already at the end, so no further signal fires, but the view still scrolls to
    // the bottom.
    editor->MoveCursorToEndAndScroll(true);
    QCOMPARE(cursorSpy.count(), 1);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(0);
    // ScrollToBottom scrolls on its own, without moving the cursor.
    editor->ScrollToBottom();
    QCOMPARE(bar->value(), bar->maximum());

    // The mode: navigation keys go elsewhere, clicks and paste end at the end.
    editor->SetKeepCursorAtEnd(true);
    // With the mode on, Ctrl+Home leaves the cursor at the end.
    QTest::keyClick(editor.get(), Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(editor->textCursor().atEnd());
    // The view is scrolled to the bottom, so (5, 5) hits one of the last visible lines; the cursor
    // still stays at the end.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(editor->textCursor().atEnd());
    QTest::keyClicks(editor.get(), QStringLiteral(" end"));
    QVERIFY(editor->toPlainText().endsWith(QStringLiteral("line 199 end")));
}

// QTEST_MAIN creates the application object and runs every private slot of the class in order.
QTEST_MAIN(TestAutoCorrectEditLock)
#include "tst_autocorrectedit_lock.moc"
