/*
 * Drives CAutoCorrectEdit through Qt Test with made-up key, input-method, mouse, drag and
 * clipboard events, then checks its text, cursor, undo stack, clipboard and signals. Each test
 * function builds a new editor through makeEditor, which gives it the class's shortcut table and
 * three lists parsed from "key=long form" strings. Data-driven functions take their rows from the
 * matching _data slot through QFETCH. Keys go in through typeKeys, a small script language that
 * turns plain characters and bracketed names into press and release pairs. Text can also go in
 * through commitText, one input-method commit, and many tests run both ways and expect the same
 * text.
 */
#include "editor/autocorrectedit.h"
#include "editor/myhighlighter.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "editor/shortcuttable.h"
#include "editor/typingrules.h"
#include "presets/shortforms.h"
#include "tests/common/testsupport.h"
#include "tests/editor/outsidetextshapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <memory>

namespace {

// "ab=about|Mr=mister" -> a list; an entry without "=" has an empty long form.
CShortforms parseList(const QString& entries)
{
    // Entries are split on '|' and empty pieces are skipped, so "ab=about||" gives one entry and
    // an empty string gives an empty list.
    CShortforms list;
    for (const QString& entry : entries.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // indexOf gives -1 when there is no '='. left(-1) then returns the whole entry as the key,
        // so "um" becomes the key "um" with an empty long form, and "=boom" gives an empty key.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        // Everything after the first '=' is the long form, so a later '=' stays in it: "a=b=c"
        // maps "a" to "b=c".
        list.insert(entry.left(equals), equals < 0 ? QString() : entry.mid(equals + 1));
    }
    return list;
}

// One named key for the bracketed tokens of typeKeys: the name written in the script, the Qt key
// code sent, and the text the key event carries, which is empty for keys that type nothing.
struct NamedKey
{
    const char* name;
    Qt::Key key;
    const char* text;
};

// Looked up by exact, case-sensitive name. The Key_unknown entries send only their character as
// text, which lets a script type a control character that no key code stands for.
const NamedKey kNamedKeys[] = {
    { "Tab", Qt::Key_Tab, "\t" },     { "Space", Qt::Key_Space, " " },   { "Ret", Qt::Key_Return, "\r" },
    { "BS", Qt::Key_Backspace, "\b" }, { "Esc", Qt::Key_Escape, "\x1b" }, { "Del", Qt::Key_Delete, "\x7f" },
    { "Left", Qt::Key_Left, "" },     { "Right", Qt::Key_Right, "" },    { "Up", Qt::Key_Up, "" },
    { "Down", Qt::Key_Down, "" },     { "Home", Qt::Key_Home, "" },      { "End", Qt::Key_End, "" },
    { "Shift", Qt::Key_Shift, "" },   { "Ctrl", Qt::Key_Control, "" },   { "Ins", Qt::Key_Insert, "" },
    { "F4", Qt::Key_F4, "" },         { "SOH", Qt::Key_unknown, "\x01" },
    { "F1", Qt::Key_F1, "" },         { "F11", Qt::Key_F11, "" },        { "F12", Qt::Key_F12, "" },
    { "^S", Qt::Key_S, "\x13" }, // Ctrl+S as X11 sends it
    { "Caps", Qt::Key_CapsLock, "" }, { "AltGr", Qt::Key_AltGr, "" },  { "Alt", Qt::Key_Alt, "" },
    { "Meta", Qt::Key_Meta, "" },     { "NumLock", Qt::Key_NumLock, "" },
    { "NEL", Qt::Key_unknown, "\x85" },
};

Qt::Key keyForChar(char32_t c)
{
    // Qt's key codes for letters are the upper-case ones, so an ASCII letter of either case maps
    // by its offset from 'A', e.g. 'q' gives Key_Q. The c < 0x80 guard keeps letters such as
    // U+00E4 out of this offset, so they take the branch below.
    if (c < 0x80 && QChar::isLetter(c))
        return Qt::Key(Qt::Key_A + (QChar::toUpper(c) - 'A'));
    return Qt::Key(QChar::toUpper(c)); // Qt's key codes of Latin-1 and other characters
}

// One press and release, exactly as given: no extra modifier presses, and a
// QKeyEvent carrying the text, so that any character can be typed.
void pressKey(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // Press and release carry the same key, text and modifiers, so the release still reports the
    // modifiers as held.
    QTest::sendKeyEvent(QTest::Press, widget, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, key, text, modifiers);
}

// Sends text as an input method commits it at once (a CJK phrase, a
// dictation); true when the editor took the event.
bool commitText(QWidget* widget, const QString& text)
{
    // A default QInputMethodEvent carries an empty preedit, so besides committing the text it also
    // removes a preedit the editor shows, as commitWithPreeditOrReplacement checks.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(widget, &commit);
    // Only committedTextIsTyped checks the result; the other callers ignore it.
    return commit.isAccepted();
}

// Types a key script: plain characters as they are (one key for each, a
// character outside the first plane too), and <[C-][S-][A-][G-][K-]name>
// for a named key or one character with modifiers (C Ctrl, S Shift, A Alt,
// G AltGr as X11 reports it: GroupSwitchModifier, K keypad), e.g.
// "teh<Tab> x<C-Space><Ret><C-->".
void typeKeys(QWidget* widget, const QString& script)
{
    // i indexes UTF-16 units of the script. Each branch leaves i on the last unit it used, and the
    // loop's ++i moves past it.
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (c != QLatin1Char('<')) {
            // A high surrogate followed by a low one is one key carrying both units as its text; a
            // lone surrogate goes out by itself.
            const bool pair = c.isHighSurrogate() && i + 1 < script.size() && script.at(i + 1).isLowSurrogate();
            const QString character = script.mid(i, pair ? 2 : 1);
            i += character.size() - 1;
            // toUcs4 turns a pair into its code point, so keyForChar sees e.g. U+1F600 and not a
            // surrogate; outside ASCII letters keyForChar returns that upper-cased code point as
            // the key.
            pressKey(widget, keyForChar(character.toUcs4().at(0)), character, Qt::NoModifier);
            continue;
        }
        // The search for '>' starts two past the '<', so a one-character token may itself be '>':
        // "<>>" types '>', and "<<>" types '<'.
        const qsizetype close = script.indexOf(QLatin1Char('>'), i + 2);
        // The token is everything between the brackets, e.g. "C-S-=" for "<C-S-=>". i jumps to the
        // '>' so the loop resumes behind it.
        QString token = script.mid(i + 1, close - i - 1);
        i = close;
        Qt::KeyboardModifiers modifiers;
        static const QList<QPair<QString, Qt::KeyboardModifier>> kPrefixes = {
            { QStringLiteral("C-"), Qt::ControlModifier },
            { QStringLiteral("S-"), Qt::ShiftModifier },
            { QStringLiteral("A-"), Qt::AltModifier },
            { QStringLiteral("G-"), Qt::GroupSwitchModifier },
            { QStringLiteral("K-"), Qt::KeypadModifier },
        };
        // Prefixes are stripped until a pass finds none, and each pass tries all five in list
        // order. So "C-S-K-+" loses C-, S- and K- in one pass and ends as "+" with Ctrl, Shift and
        // Keypad held, and "K-C-+" needs two passes but gives the same. The order of prefixes in a
        // script does not matter.
        for (bool found = true; found && token.size() > 1;) {
            found = false;
            for (const auto& prefix : kPrefixes) {
                // size() > 2 keeps at least one character behind a prefix: "<C-->" strips "C-" and
                // types '-' with Ctrl, while a token of just "C-" is never emptied.
                if (token.startsWith(prefix.first) && token.size() > 2) {
                    modifiers |= prefix.second;
                    token.remove(0, 2);
                    found = true;
                }
            }
        }
        // A single remaining character is typed with the gathered modifiers and its own text, as a
        // keyboard reports e.g. Ctrl+= as Key_Equal with the text "=".
        if (token.size() == 1) {
            pressKey(widget, keyForChar(token.at(0).unicode()), token, modifiers);
            continue;
        }
        bool known = false;
        // The loop does not stop at a hit. Each name in kNamedKeys appears once, so a known name
        // presses exactly one key.
        for (const NamedKey& named : kNamedKeys) {
            if (token == QLatin1String(named.name)) {
                // Named keys carry the table's text, not the name: "<Ret>" carries "\r", "<Left>"
                // carries none, and modifiers stripped above stay held, e.g. "<S-Tab>" sends
                // Key_Tab with Shift.
                pressKey(widget, named.key, QString::fromLatin1(named.text), modifiers);
                known = true;
            }
        }
        // An unknown name fails the test; QVERIFY2 then returns from typeKeys, so the rest of the
        // script is not typed.
        QVERIFY2(known, qPrintable(QStringLiteral("unknown key <%1>").arg(token)));
    }
}

// The modifier set of the default trigger key, Ctrl+Space, and of the Ctrl chords built in the
// tests.
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// Replaces the text (through the editor's own setPlainText) and selects from
// anchor to position (the cursor).
void setTextAndCursor(CAutoCorrectEdit* editor, const QString& text, int anchor, int position)
{
    editor->setPlainText(text);
    QTextCursor cursor = editor->textCursor();
    // The first setPosition moves both ends and the second moves only the position. An anchor
    // greater than the position gives a selection made backwards, with the cursor at its start.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the changed cursor must be set back for the editor to use
    // it.
    editor->setTextCursor(cursor);
}

} // namespace

// Each private slot is a test function, each *_data slot fills the rows for the slot with the same
// name, and Qt Test calls init before every test function and initTestCase once before all of
// them.
class TestAutoCorrectEdit : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase and init make the same ScribantTest call, once for the whole run and once per
    // test function.
    void initTestCase();
    void init();

    // Expansion: which words and keys expand, which list wins, undo and the cursor afterwards.
    void expansion_data();
    void expansion();
    void wordsBeforeTheCursor_data();
    void wordsBeforeTheCursor();
    void triggerAndAvoid_data();
    void triggerAndAvoid();
    void expansionStartsAtCursorNotAnchor_data();
    void expansionStartsAtCursorNotAnchor();
    void expansionIsOneUndoStep_data();
    void expansionIsOneUndoStep();
    void emptyListsExpandNothing();
    void undoLeavesTheCursorBehindTheKey_data();
    void undoLeavesTheCursorBehindTheKey();
    void undoAndRedoLeaveTheCursorAtTheText_data();
    void undoAndRedoLeaveTheCursorAtTheText();

    // Automatic capitals at a line start and after a sentence end, and which keys, commits and
    // resets keep them armed or use them up.
    void capitals_data();
    void capitals();
    void capitalAfterClearOrReplace_data();
    void capitalAfterClearOrReplace();
    void capitalAfterReplaceOnlyAtLineStart_data();
    void capitalAfterReplaceOnlyAtLineStart();
    void sentenceOpeningWithAMarkGetsItsCapital_data();
    void sentenceOpeningWithAMarkGetsItsCapital();
    void inputMethodTextTakesTheCapitalRules_data();
    void inputMethodTextTakesTheCapitalRules();
    void commandKeysLeaveTheCapitalRules_data();
    void commandKeysLeaveTheCapitalRules();
    void chordsKeepTheCapital_data();
    void chordsKeepTheCapital();
    void keysThatDoNothingKeepTheCapital_data();
    void keysThatDoNothingKeepTheCapital();
    void committedTextIsTyped_data();
    void committedTextIsTyped();
    void longCommitIsOneEdit();
    void commitWithPreeditOrReplacement_data();
    void commitWithPreeditOrReplacement();
    void defaultsAndPlainAccessors();
    void clearForgetsTheHandledWord();

    // Signals per key, shortcut commands, the mouse and resizing.
    void signalsPerKey_data();
    void signalsPerKey();
    void shortcutCommands_data();
    void shortcutCommands();
    void commandKeyAtWordEnd();
    void typedCommandName();
    void mouseEmitsPossibleEdit();
    void resizeEmitsSize();

    // Match reports while typing, and expansion by slot.
    void shortformMatchTest_data();
    void shortformMatchTest();
    void shortformMatchTestSwitchedOff();
    void slotAutoCorrect();

    // Reading back words and typed text, joining words, Alt keys.
    void getLastWords_data();
    void getLastWords();
    void typedTextWithoutAutomaticCapitals_data();
    void typedTextWithoutAutomaticCapitals();
    void onlyTheNewestAutomaticCapitalsAreKnown();
    void spacingKey_data();
    void spacingKey();
    void altKeys_data();
    void altKeys();

    // Clipboards, locked words, a cursor kept at the end, the highlighter.
    void copyWithoutContextMenu_data();
    void copyWithoutContextMenu();
    void copyHoldsThePanesCharacters_data();
    void copyHoldsThePanesCharacters();
    void selectionClipboardWithoutContextMenu_data();
    void selectionClipboardWithoutContextMenu();
    void selectionCopiedBackOnlyAsBoundedText_data();
    void selectionCopiedBackOnlyAsBoundedText();
    void lockedRegion();
    void keepCursorAtEnd();
    void highlighterOnDocument();

private:
    // A main editor: the default shortcut table, the three lists, the default
    // keys (Ctrl+Space triggers, Tab avoids) and no capitals.
    std::unique_ptr<CAutoCorrectEdit> makeEditor(const QString& shortforms = QString(),
                                                 const QString& speakers = QString(),
                                                 const QString& autocorrections = QString());

    // Default-constructed; each editor gets its address. The commands that the tests expect for
    // keys such as Ctrl+- and Ctrl+N come from this default table.
    CShortcutTable m_table;
    // The three lists are members, and each editor is given their addresses. makeEditor assigns
    // new contents to these same objects on every call; the tests that build two editors build
    // both from the same list string.
    CShortforms m_shortforms;
    CShortforms m_speakers;
    CShortforms m_autocorrections;
};

void TestAutoCorrectEdit::initTestCase()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestAutoCorrectEdit::init()
{
    ScribantTest::failOnConnectionWarnings();
}

std::unique_ptr<CAutoCorrectEdit> TestAutoCorrectEdit::makeEditor(const QString& shortforms, const QString& speakers,
                                                                  const QString& autocorrections)
{
    // An empty string parses to an empty list, so makeEditor() gives an editor with all three
    // lists set but empty.
    m_shortforms = parseList(shortforms);
    m_speakers = parseList(speakers);
    m_autocorrections = parseList(autocorrections);
    // A new editor for each call, owned by the caller through the unique_ptr and never shown
    // unless the test shows it.
    auto editor = std::make_unique<CAutoCorrectEdit>();
    editor->SetShortcutTable(&m_table);
    // Trigger Ctrl+Space and avoid key plain Tab, both switched on. Tests that need other keys
    // call these setters again on the returned editor.
    editor->SetTriggerKey(true, kCtrl, Qt::Key_Space);
    editor->SetAvoidKey(true, Qt::NoModifier, Qt::Key_Tab);
    editor->SetAutoCorrectLists(&m_shortforms, &m_speakers, &m_autocorrections);
    return editor;
}

void TestAutoCorrectEdit::expansion_data()
{
    // Each row holds the three lists in parseList form, the key script typed into an empty editor,
    // and the whole text expected after it.
    QTest::addColumn<QString>("shortforms");
    QTest::addColumn<QString>("speakers");
    QTest::addColumn<QString>("autocorrections");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // An empty list for the columns a row does not use.
    const QString none;
    // "ab " : the blank ends "ab", which becomes "about", and the blank stays behind it.
    QTest::addRow("as stored, the key inserted behind") << "ab=about" << none << none << "ab " << "about ";
    // The typed case carries over: "Ab" gives "About" and "AB" gives "ABOUT", but a mix such as
    // "aB" matches nothing.
    QTest::addRow("first letter upper") << "ab=about" << none << none << "Ab " << "About ";
    QTest::addRow("all upper") << "ab=about" << none << none << "AB " << "ABOUT ";
    QTest::addRow("other case mix: no match") << "ab=about" << none << none << "aB " << "aB ";
    // An exact match comes before the case rules: "Mr" finds "mister" as stored, and only "MR",
    // with no entry of its own, is looked up as all upper case.
    QTest::addRow("exact match tried first") << "Mr=mister" << none << none << "Mr " << "mister ";
    QTest::addRow("stored capital, typed all upper") << "Mr=mister" << none << none << "MR " << "MISTER ";
    // A key typed with a first capital raises only the first letter of the long form: "at least"
    // becomes "At least", not "At Least".
    QTest::addRow("only the first letter of the long form") << "ab=at least" << none << none << "Ab " << "At least ";
    QTest::addRow("beyond Latin-1") << "\u03c8=psi" << none << none << "\u03c8 \u03a8 " << "psi Psi ";
    // Only whole words match: "xab" and "abx" contain the key but stay.
    QTest::addRow("part of a longer word: no match") << "ab=about" << none << none << "xab abx " << "xab abx ";
    QTest::addRow("full stop ends the word") << "ab=about" << none << none << "ab." << "about.";
    QTest::addRow("Return ends the word") << "ab=about" << none << none << "ab<Ret>" << "about\n";
    // A digit belongs to the word, so "ab1" is the word, and it has no entry.
    QTest::addRow("digit does not end the word") << "ab=about" << none << none << "ab1 " << "ab1 ";
    // Ctrl with a mark types nothing and ends no word. Ctrl+Return inserts a line break but
    // expands nothing either.
    QTest::addRow("Ctrl with punctuation ends no word") << "ab=about" << none << none << "ab<C-.>" << "ab";
    QTest::addRow("Ctrl+Return breaks the line, expands nothing") << "ab=about" << none << none << "ab<C-Ret>"
                                                                   << "ab\n";
    // Escape and Backspace are no word ends; Backspace still deletes the "c" before it.
    QTest::addRow("Escape ends no word") << "ab=about" << none << none << "ab<Esc>" << "ab";
    QTest::addRow("Backspace ends no word, deletes") << "ab=about" << none << none << "abc<BS>" << "ab";
    // When one key is in several lists, shortforms win over speakers, and speakers over
    // auto-corrections.
    QTest::addRow("shortform over auto-correction") << "x=two" << none << "x=one" << "x " << "two ";
    QTest::addRow("speaker over auto-correction") << none << "x=three" << "x=one" << "x " << "three ";
    QTest::addRow("shortform over speaker") << "x=two" << "x=three" << "x=one" << "x " << "two ";
    // Keys from all three lists expand side by side in one text.
    QTest::addRow("lists merge") << "a=alpha" << "b=beta" << "c=gamma" << "a b c " << "alpha beta gamma ";
    // With "b=bee" and "a b=alpha beta", "a b " takes the two-word key, while "x b " has only "b"
    // to match and gives "x bee".
    QTest::addRow("multi-word key sorts first and wins") << "b=bee|a b=alpha beta" << none << none << "a b "
                                                          << "alpha beta ";
    QTest::addRow("multi-word key: other first word") << "b=bee|a b=alpha beta" << none << none << "x b "
                                                       << "x bee ";
    // With "B=one|a B=two", "B" sorts before "a B" because 'B' comes before 'a', so "B" matches
    // first and "a B " gives "a one".
    QTest::addRow("upper-case key sorts before lower case") << "B=one|a B=two" << none << none << "a B "
                                                             << "a one ";
    // A line break splits the words for multi-word keys: in "a<Ret>b " the words sit on two lines,
    // and "b" alone has no entry.
    QTest::addRow("multi-word key never across a line break") << "a b=alpha beta" << none << none << "a<Ret>b "
                                                               << "a\nb ";
    QTest::addRow("multi-word key typed in capitals") << "a b=alpha beta" << none << none << "A B " << "ALPHA BETA ";
    // A key may hold a comma and a blank; "a, b" is matched as typed, all its runs included.
    QTest::addRow("key with punctuation counts its runs") << "a, b=ab" << none << none << "a, b " << "ab ";
    // An entry with an empty key is ignored: the leading blank ends an empty word, which does not
    // turn into "boom".
    QTest::addRow("empty abbreviation ignored") << "=boom|ab=about" << none << none << " ab " << " about ";
    // "um" has no '=' and so an empty long form. The word is removed, the blank behind it stays,
    // and "x  y" keeps two blanks.
    QTest::addRow("empty long form removes the word") << "um" << none << none << "x um y" << "x  y";
    // Every word end expands the word before it, and the mark it brings stays behind: "ab cd, ab."
    // gives "about cold, about.".
    QTest::addRow("each word end expands its word") << "ab=about|cd=cold" << none << none << "ab cd, ab."
                                                    << "about cold, about.";
    // SOH ends the word and expands it but adds nothing to the text.
    QTest::addRow("control character ends the word, inserts nothing") << "ab=about" << none << none << "ab<SOH>"
                                                                      << "about";
    // In this row expansion() switches off both special keys, so Tab is an ordinary character that
    // ends the word and stays.
    QTest::addRow("Tab ends the word when it is no special key") << "ab=about" << none << none << "ab<Tab>"
                                                                 << "about\t";
}

void TestAutoCorrectEdit::expansion()
{
    QFETCH(QString, shortforms);
    QFETCH(QString, speakers);
    QFETCH(QString, autocorrections);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(shortforms, speakers, autocorrections);
    // Only this row needs Tab as an ordinary key, so the trigger and avoid keys are switched off
    // by its data tag.
    if (QTest::currentDataTag() == QLatin1String("Tab ends the word when it is no special key")) {
        editor->SetTriggerKey(false, kCtrl, Qt::Key_Space);
        editor->SetAvoidKey(false, Qt::NoModifier, Qt::Key_Tab);
    }
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

// The words compared with a key end where a word ends, in every script: a
// mark that ends a word never belongs to the word after it. Each row is typed
// key by key and, in a second editor, committed at once by an input method.
void TestAutoCorrectEdit::wordsBeforeTheCursor_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // Most rows expand "ts" to "test", so the text shows which marks around it end a word.
    const QString ts = QStringLiteral("ts=test");
    // Marks of other languages before and after the abbreviation.
    QTest::addRow("German quotation marks") << ts << "\u201ets\u201c" << "\u201etest\u201c";
    QTest::addRow("Swiss quotation marks") << ts << "\u00abts\u00bb" << "\u00abtest\u00bb";
    QTest::addRow("German single quotation marks") << ts << "\u201ats\u2018" << "\u201atest\u2018";
    QTest::addRow("Swedish quotation marks") << ts << "\u201dts\u201d" << "\u201dtest\u201d";
    QTest::addRow("em dash") << ts << "x\u2014ts," << "x\u2014test,";
    QTest::addRow("ellipsis") << ts << "x\u2026ts " << "x\u2026test ";
    QTest::addRow("inverted question mark") << ts << "\u00bfts?" << "\u00bftest?";
    QTest::addRow("corner brackets") << ts << "\u300cts\u300d" << "\u300ctest\u300d";
    QTest::addRow("ideographic full stop") << ts << "x\u3002ts," << "x\u3002test,";
    QTest::addRow("ideographic comma") << ts << "x\u3001ts," << "x\u3001test,";
    // CJK phrases with no blanks: the full-width comma and the ideographic full stop end each
    // phrase, so all three phrases expand.
    QTest::addRow("pinyin phrases") << "\u4f60\u597d=\u60a8\u597d\u5417"
                                    << "\u4f60\u597d\uff0c\u4f60\u597d\uff0c\u4f60\u597d\u3002"
                                    << "\u60a8\u597d\u5417\uff0c\u60a8\u597d\u5417\uff0c\u60a8\u597d\u5417\u3002";
    QTest::addRow("Japanese phrases") << "\u3067\u3059=\u3067\u3054\u3056\u3044\u307e\u3059"
                                      << "\u3067\u3059\u3001\u3067\u3059\u3002\u3067\u3059\u3001"
                                      << "\u3067\u3054\u3056\u3044\u307e\u3059\u3001\u3067\u3054\u3056\u3044"
                                         "\u307e\u3059\u3002\u3067\u3054\u3056\u3044\u307e\u3059\u3001";
    QTest::addRow("first letter upper after a quotation mark") << ts << "\u201eTs\u201c" << "\u201eTest\u201c";
    QTest::addRow("all upper after a quotation mark") << ts << "\u201eTS\u201c" << "\u201eTEST\u201c";
    QTest::addRow("several words in quotation marks") << "a b=alpha beta" << "\u201ea b\u201c"
                                                      << "\u201ealpha beta\u201c";
    // What expanded before, and still does.
    QTest::addRow("parentheses") << ts << "(ts)" << "(test)";
    QTest::addRow("straight quotation marks") << ts << "\"ts\"" << "\"test\"";
    QTest::addRow("full stop") << ts << "x.ts," << "x.test,";
    QTest::addRow("hyphen") << ts << "x-ts," << "x-test,";
    QTest::addRow("slash") << ts << "x/ts," << "x/test,";
    QTest::addRow("ideographic full stop and a blank") << ts << "x\u3002 ts," << "x\u3002 test,";
    QTest::addRow("arrow") << ts << "ts\u2192" << "test\u2192";
    QTest::addRow("euro sign") << ts << "ts\u20ac" << "test\u20ac";
    QTest::addRow("first letter upper") << ts << "Ts " << "Test ";
    QTest::addRow("all upper") << ts << "TS " << "TEST ";
    // A key may hold marks that otherwise end words: the apostrophe of "don't", the hyphen of
    // "e-mail", a leading full stop in ".net".
    QTest::addRow("key with an apostrophe") << "don't=do not" << "I don't " << "I do not ";
    QTest::addRow("key with a hyphen") << "e-mail=email" << "an e-mail " << "an email ";
    QTest::addRow("key with a mark and a blank") << "a, b=ab" << "so a, b " << "so ab ";
    QTest::addRow("key starting with a mark") << ".net=dotnet" << "use .net " << "use dotnet ";
    // "xts" and the second word each have a letter before "ts", one Latin and one from another
    // script, so neither is the word "ts".
    QTest::addRow("part of a longer word") << ts << "xts \u0436ts " << "xts \u0436ts ";
    // Characters outside the first plane (two UTF-16 units each).
    QTest::addRow("emoji") << ts << "ab ts\U0001F600" << "ab test\U0001F600";
    QTest::addRow("flag") << ts << "ts\U0001F1E9\U0001F1EA" << "test\U0001F1E9\U0001F1EA";
    QTest::addRow("key holding an emoji") << "ok\U0001F600=fine" << "ok\U0001F600 " << "fine ";
    QTest::addRow("supplementary letter ends no word") << ts << "ts\U00010330 " << "ts\U00010330 ";
    QTest::addRow("key of supplementary letters") << "\U00010330\U00010331=gothic" << "x \U00010330\U00010331 "
                                                  << "x gothic ";
}

void TestAutoCorrectEdit::wordsBeforeTheCursor()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    // Typed key by key; a surrogate pair goes out as one key.
    auto keys = makeEditor(list);
    typeKeys(keys.get(), typed);
    QCOMPARE(keys->toPlainText(), text);

    // The same text as one input-method commit must give the same text, so a commit is split into
    // words as typing would split it.
    auto committing = makeEditor(list);
    commitText(committing.get(), typed);
    QCOMPARE(committing->toPlainText(), text);
}

void TestAutoCorrectEdit::triggerAndAvoid_data()
{
    // ctrlSpaceTriggers false swaps the two keys, making Tab the trigger and Ctrl+Space the avoid
    // key; triggerOn and avoidOn switch each key on or off.
    QTest::addColumn<bool>("ctrlSpaceTriggers");
    QTest::addColumn<bool>("triggerOn");
    QTest::addColumn<bool>("avoidOn");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // "a" expands to "ab", which itself expands to "about": shows whether a
    // following word end expands the word again.
    QTest::addRow("avoid holds back the next word end") << true << true << true << "teh<Tab> " << "teh ";
    // The hold-back covers only the next word end: the second "teh" expands as usual.
    QTest::addRow("the word after that expands again") << true << true << true << "teh<Tab> teh " << "teh the ";
    QTest::addRow("trigger expands at once, inserts nothing") << true << true << true << "teh<C-Space>" << "the";
    // "a<C-Space>" expands "a" to "ab". The blank after it would turn "ab" into "about", but the
    // trigger has already handled the word, so it stays "ab ".
    QTest::addRow("after the trigger the word end expands no more") << true << true << true << "a<C-Space> "
                                                                    << "ab ";
    QTest::addRow("without the trigger the word end expands") << true << true << true << "ab " << "about ";
    // The trigger expands a word even after the avoid key held it back.
    QTest::addRow("trigger expands a word held back") << true << true << true << "teh<Tab><C-Space>" << "the";
    QTest::addRow("trigger without match inserts nothing") << true << true << true << "xyz<C-Space>" << "xyz";
    QTest::addRow("swapped: Tab triggers") << false << true << true << "teh<Tab>" << "the";
    QTest::addRow("swapped: Ctrl+Space avoids") << false << true << true << "teh<C-Space> " << "teh ";
    // With the trigger off, Ctrl+Space types nothing and leaves the word for the next word end,
    // which expands it.
    QTest::addRow("trigger off: Ctrl+Space does nothing") << true << false << true << "teh<C-Space>" << "teh";
    QTest::addRow("trigger off: the word end still expands") << true << false << true << "teh<C-Space> " << "the ";
    // With the avoid key off, Tab is an ordinary character that ends the word and stays in the
    // text.
    QTest::addRow("avoid off: Tab is a word end") << true << true << false << "teh<Tab>" << "the\t";
    QTest::addRow("swapped, both off") << false << false << false << "teh<Tab>teh<C-Space> " << "the\tthe ";
    // The avoid key is compared with its modifiers: Shift+Tab is not plain Tab, so it ends the
    // word and inserts a tab.
    QTest::addRow("Shift+Tab is not the avoid key") << true << true << true << "teh<S-Tab>" << "the\t";
}

void TestAutoCorrectEdit::triggerAndAvoid()
{
    QFETCH(bool, ctrlSpaceTriggers);
    QFETCH(bool, triggerOn);
    QFETCH(bool, avoidOn);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("teh=the|a=ab|ab=about"));
    const int ctrlSpace = Qt::Key_Space;
    const int tab = Qt::Key_Tab;
    // With ctrlSpaceTriggers true this is makeEditor's setup, trigger Ctrl+Space and avoid Tab;
    // false swaps both key and modifiers between the two.
    editor->SetTriggerKey(triggerOn, ctrlSpaceTriggers ? kCtrl : Qt::NoModifier, ctrlSpaceTriggers ? ctrlSpace : tab);
    editor->SetAvoidKey(avoidOn, ctrlSpaceTriggers ? Qt::NoModifier : kCtrl, ctrlSpaceTriggers ? tab : ctrlSpace);
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEdit::expansionStartsAtCursorNotAnchor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The user's selection must play no part: only the words before the cursor count.
    QTest::addRow("anchor behind the cursor") << "teh teh" << 7 << 3 << "<C-Space>" << "the teh";
    QTest::addRow("anchor before the cursor") << "one teh" << 0 << 7 << "<C-Space>" << "one the";
    QTest::addRow("anchor inside the abbreviation") << "xx teh" << 4 << 6 << "<C-Space>" << "xx the";
    // A word-end key replaces the selection as in any editor, then the word before it expands.
    QTest::addRow("word end over a selection behind") << "teh xyz" << 7 << 3 << " " << "the ";
    // The whole "xx teh" is selected and replaced by ".", so no word is left before it to expand.
    QTest::addRow("word end typed over the abbreviation") << "xx teh" << 0 << 6 << "." << ".";
}

void TestAutoCorrectEdit::expansionStartsAtCursorNotAnchor()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // "teh teh=WRONG" catches a look-up that reads past the cursor or from the anchor. In "teh
    // teh" with the cursor at 3, only the first "teh" is before the cursor, so "the teh" is
    // expected, and "WRONG" would show the two-word key matched.
    auto editor = makeEditor(QStringLiteral("teh=the|teh teh=WRONG"));
    setTextAndCursor(editor.get(), text, anchor, position);
    typeKeys(editor.get(), key);
    QCOMPARE(editor->toPlainText(), expected);
}

void TestAutoCorrectEdit::expansionIsOneUndoStep_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<QString>("afterUndo");

    // "x teh|" -> expansion -> one undo gives back exactly what was typed.
    QTest::addRow("trigger key") << "x teh<C-Space>" << "x the" << "x teh";
    QTest::addRow("word end: the key stays") << "x teh " << "x the " << "x teh ";
    QTest::addRow("full stop") << "x teh." << "x the." << "x teh.";
    QTest::addRow("multi-word key") << "x a b " << "x alpha beta " << "x a b ";
    // "x teh next": undo takes back only "next", so the expansion stays and the text is "x the ".
    QTest::addRow("typing after it is its own step") << "x teh next" << "x the next" << "x the ";
}

void TestAutoCorrectEdit::expansionIsOneUndoStep()
{
    QFETCH(QString, keys);
    QFETCH(QString, expanded);
    QFETCH(QString, afterUndo);

    auto editor = makeEditor(QStringLiteral("teh=the|a b=alpha beta"));
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), expanded);
    // undo() is called as a slot here; the Ctrl+Z key is covered by
    // undoLeavesTheCursorBehindTheKey.
    editor->undo();
    QCOMPARE(editor->toPlainText(), afterUndo);
}

void TestAutoCorrectEdit::undoLeavesTheCursorBehindTheKey_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("afterUndo");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("text");

    // "ab |" -> "about |" -> undo -> "ab |": typing goes on behind the key.
    QTest::addRow("space") << "ab " << "ab " << "cd" << "ab cd";
    QTest::addRow("full stop") << "ab." << "ab." << " x" << "ab. x";
    QTest::addRow("Return") << "ab<Ret>" << "ab\n" << "cd" << "ab\ncd";
    // SOH ends and expands the word but inserts nothing, so after the undo the cursor is behind
    // "ab", at 2.
    QTest::addRow("control character that inserts nothing") << "ab<SOH>" << "ab" << "c" << "abc";
}

void TestAutoCorrectEdit::undoLeavesTheCursorBehindTheKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, afterUndo);
    QFETCH(QString, more);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("ab=about"));
    typeKeys(editor.get(), keys);
    // Every row's keys are "ab" and a word end, so the text starts with the expansion.
    QVERIFY(editor->toPlainText().startsWith(QStringLiteral("about")));
    // "<C-Z>" sends Key_Z with Ctrl and the text "Z".
    typeKeys(editor.get(), QStringLiteral("<C-Z>"));
    QCOMPARE(editor->toPlainText(), afterUndo);
    // The cursor stands behind the word-end key, e.g. at 3 in "ab ", not at the start of the
    // document and not behind "ab".
    QCOMPARE(editor->textCursor().position(), int(afterUndo.size()));
    QVERIFY(!editor->textCursor().hasSelection());
    // Further keys land at that cursor: "cd" after "ab " gives "ab cd".
    typeKeys(editor.get(), more);
    QCOMPARE(editor->toPlainText(), text);
}

// Whichever way text went in, Ctrl+Z takes it back and leaves the cursor
// where it stood, and Ctrl+Y puts it in again with the cursor behind it: the
// reporter's next letter lands there, never at the top of the transcript.
void TestAutoCorrectEdit::undoAndRedoLeaveTheCursorAtTheText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("behind"); // the text behind the cursor
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("undone"); // the text before the cursor after Ctrl+Z
    QTest::addColumn<QString>("redone"); // the same after Ctrl+Z, Ctrl+Y

    // Each way is "<how> <text>": its first word picks the route in the test and the rest is the
    // text. undone and redone are what follows the place's text before the cursor.
    const struct
    {
        const char* name;
        const char* way;
        const char* undone;
        const char* redone;
    } ways[] = {
        // The expansion is undone by itself: the typed abbreviation stays.
        { "typed key", "typed x", "", "x" },
        { "expansion", "typed ts ", "ts ", "test " },
        { "one-character commit", "commit \u00e9", "", "\u00e9" },
        { "long commit", "commit ts gr word, ts gr", "", "test great word, test gr" },
        { "paste", "paste pasted words", "", "pasted words" },
        { "drop", "drop dropped words", "", "dropped words" },
    };
    // "abc def |" on the first line, on the second one, or inside a line.
    const struct
    {
        const char* name;
        const char* before;
        const char* behind;
    } places[] = {
        { "first line", "abc def ", "" },
        { "later line", "first line\nabc def ", "" },
        { "inside a line", "abc def ", " ghi" },
    };
    // Every place with every way gives 3 x 6 = 18 rows, named e.g. "later line, expansion", whose
    // before is "first line\nabc def " and whose redone ends in "test ".
    for (const auto& place : places) {
        for (const auto& way : ways) {
            const QString before = QString::fromUtf8(place.before);
            // undone and redone hold only the text before the cursor; the test adds behind back
            // when it compares.
            QTest::addRow("%s, %s", place.name, way.name)
                << before << QString::fromUtf8(place.behind) << QString::fromUtf8(way.way)
                << before + QString::fromUtf8(way.undone) << before + QString::fromUtf8(way.redone);
        }
    }
}

void TestAutoCorrectEdit::undoAndRedoLeaveTheCursorAtTheText()
{
    QFETCH(QString, before);
    QFETCH(QString, behind);
    QFETCH(QString, way);
    QFETCH(QString, undone);
    QFETCH(QString, redone);

    // Each row runs twice, once with Ctrl+Z alone and once with Ctrl+Z then Ctrl+Y, each time with
    // a new editor.
    for (const bool redo : {false, true}) {
        auto editor = makeEditor(QStringLiteral("ts=test|gr=great"));
        // A shown window of a known size gives real cursor rectangles, which the drop aims at.
        editor->resize(600, 300);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // Text already there is no undo step: the way's text is the only one.
        setTextAndCursor(editor.get(), before + behind, int(before.size()), int(before.size()));
        // "commit ts gr word, ts gr" splits into the route "commit" and the text "ts gr word, ts
        // gr".
        const qsizetype blank = way.indexOf(QLatin1Char(' '));
        const QString how = way.left(blank);
        const QString text = way.mid(blank + 1);
        if (how == QLatin1String("typed")) {
            typeKeys(editor.get(), text);
        } else if (how == QLatin1String("commit")) {
            commitText(editor.get(), text);
        } else if (how == QLatin1String("paste")) {
            // The application's clipboard is set, so the paste brings exactly this text.
            QGuiApplication::clipboard()->setText(text);
            typeKeys(editor.get(), QStringLiteral("<C-V>"));
        } else {
            // The drop arrives as a real drag would: an enter event and then the drop, both at the
            // centre of the cursor rectangle, so the text lands at the cursor.
            QMimeData data;
            data.setText(text);
            const QPoint aim = editor->cursorRect().center();
            QDragEnterEvent enter(aim, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(editor->viewport(), &enter);
            QDropEvent drop(QPointF(aim), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(editor->viewport(), &drop);
        }
        // Whatever the route, the text is in with its expansions; for "long commit" "ts gr word,
        // ts gr" becomes "test great word, test gr", the last "gr" having no word end behind it.
        QCOMPARE(editor->toPlainText(), redone + behind);

        // "abc def |" after Ctrl+Z; "abc def é|" after Ctrl+Y as well.
        typeKeys(editor.get(), redo ? QStringLiteral("<C-Z><C-Y>") : QStringLiteral("<C-Z>"));
        const QString expected = redo ? redone : undone;
        QCOMPARE(editor->toPlainText(), expected + behind);
        QCOMPARE(editor->textCursor().position(), int(expected.size()));
        // A typed letter shows where the cursor is: it must land right behind the expected text
        // and before behind.
        typeKeys(editor.get(), QStringLiteral("Q"));
        QCOMPARE(editor->toPlainText(), expected + QLatin1Char('Q') + behind);
    }
}

void TestAutoCorrectEdit::emptyListsExpandNothing()
{
    auto editor = makeEditor(QStringLiteral("teh=the"));
    typeKeys(editor.get(), QStringLiteral("teh "));
    QCOMPARE(editor->toPlainText(), QStringLiteral("the "));
    // Null lists switch expansion off: neither the blank nor the trigger expands "teh" from now
    // on, and the text expanded before stays.
    editor->SetAutoCorrectLists(nullptr, nullptr, nullptr);
    typeKeys(editor.get(), QStringLiteral("teh teh<C-Space>"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("the teh teh"));
}

void TestAutoCorrectEdit::capitals_data()
{
    // atLineStart and afterPunctuation are the two arguments of SetAutoCapital. Each row types
    // into an empty editor that lists "teh=the".
    QTest::addColumn<bool>("atLineStart");
    QTest::addColumn<bool>("afterPunctuation");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // The empty document counts as a line start, and only the first letter is raised: "xy z" gives
    // "Xy z".
    QTest::addRow("line start: the empty document") << true << false << "xy z" << "Xy z";
    // After Return the rule waits over blanks: "a<Ret> b" gives "A\n B".
    QTest::addRow("line start: after Return and a blank") << true << false << "a<Ret> b" << "A\n B";
    QTest::addRow("line start: after blank lines") << true << false << "a<Ret><Ret>b" << "A\n\nB";
    QTest::addRow("line start: only the first letter") << true << false << "a<Ret>bc d" << "A\nBc d";
    // A digit first uses up the rule, so "1b" stays small.
    QTest::addRow("line start: digit first") << true << false << "a<Ret>1b" << "A\n1b";
    // Left then Right puts the cursor back where it was but still resets the rule, so "b" stays
    // small.
    QTest::addRow("line start: a key that moves the cursor resets") << true << false << "a<Ret><Left><Right>b"
                                                                    << "A\nb";
    // Insert, which changes no text here, keeps the rule armed.
    QTest::addRow("line start: a key that does nothing keeps the rule") << true << false << "a<Ret><Ins>b" << "A\nB";
    QTest::addRow("line start: modifier keys alone keep the rule")
        << true << false << "a<Ret><Shift><Caps><AltGr><Alt><Meta><NumLock>b" << "A\nB";
    QTest::addRow("line start: Ctrl+Return is a line break too") << true << false << "a<C-Ret>b" << "A\nB";
    // The toolkit puts in no U+0085 typed: the key does nothing.
    QTest::addRow("line start: U+0085 typed does nothing") << true << false << "a<Ret><NEL>b" << "A\nB";
    QTest::addRow("line start off") << false << false << "a<Ret>b" << "a\nb";
    // "a<BS>x": the capital made for "a" goes with it, and the empty document left behind does not
    // arm the rule again, so "x" stays small.
    QTest::addRow("line start: erased text arms nothing") << true << false << "a<BS>x" << "x";
    // A sentence-end mark followed by white space raises the next letter; without the white space
    // nothing is raised.
    QTest::addRow("punctuation: full stop and blank") << false << true << "ok. next" << "ok. Next";
    // A closing quotation mark between the full stop and the blank keeps the rule.
    QTest::addRow("punctuation: quotation mark between") << false << true << "ok.\" next" << "ok.\" Next";
    // As a real keyboard sends it: Shift arrives alone before the mark.
    QTest::addRow("punctuation: quotation mark typed with Shift") << false << true << "ok.<Shift><S-\"> next"
                                                                  << "ok.\" Next";
    QTest::addRow("punctuation: question and exclamation") << false << true << "ok? yes! no" << "ok? Yes! No";
    QTest::addRow("punctuation: several blanks") << false << true << "ok.  next" << "ok.  Next";
    // Return counts as the white space after a sentence end.
    QTest::addRow("punctuation: Return is white space") << false << true << "ok.<Ret>next" << "ok.\nNext";
    // Two full stops end no sentence, three do: "ok.. next" stays, while "ok... next" gives
    // "Next".
    QTest::addRow("punctuation: two full stops") << false << true << "ok.. next" << "ok.. next";
    QTest::addRow("punctuation: three full stops") << false << true << "ok... next" << "ok... Next";
    QTest::addRow("punctuation: no blank") << false << true << "ok.next" << "ok.next";
    // NEL typed inserts nothing, so "ok." and "next" meet with no white space between them and
    // nothing is raised.
    QTest::addRow("punctuation: U+0085 is no white space") << false << true << "ok.<NEL>next" << "ok.next";
    // The document's plain text shows a no-break space as a blank.
    QTest::addRow("punctuation: no-break space is white space") << false << true << "ok.\u00a0next"
                                                                 << "ok. Next";
    // A digit, or a capital the user typed, uses the rule up, so later words stay as typed.
    QTest::addRow("punctuation: digit resets") << false << true << "ok. 1 next" << "ok. 1 next";
    QTest::addRow("punctuation: capital resets") << false << true << "ok. Ab cd" << "ok. Ab cd";
    QTest::addRow("punctuation off") << false << false << "ok. next" << "ok. next";
    // Both on: the first letter of the document, the word after the sentence end and the word
    // after Return are all raised.
    QTest::addRow("both on") << true << true << "ok. next<Ret>and" << "Ok. Next\nAnd";
    // Expansion and capitals combine: "teh." expands to "the.", and the next "teh" after ". "
    // becomes "The".
    QTest::addRow("punctuation: expanded word end") << false << true << "ok teh. teh " << "ok the. The ";
}

void TestAutoCorrectEdit::capitals()
{
    QFETCH(bool, atLineStart);
    QFETCH(bool, afterPunctuation);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("teh=the"));
    // Set on an empty editor, so the line-start rule already applies to the first key.
    editor->SetAutoCapital(atLineStart, afterPunctuation);
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEdit::capitalAfterClearOrReplace_data()
{
    QTest::addColumn<bool>("atLineStart");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // reset: "clear", "replace" (setPlainText("hello"), cursor at the start) or
    // "none" (the option switched on over the typed "some text").
    QTest::addRow("clear, then a letter") << true << "clear" << "xy" << "Xy";
    QTest::addRow("clear, option off") << false << "clear" << "xy" << "xy";
    // setPlainText("hello") leaves the cursor at the start, a line start, so "x" is raised and put
    // before the text.
    QTest::addRow("replaced, letter at the start") << true << "replace" << "x" << "Xhello";
    // End moves the cursor behind "hello" and so ends the rule.
    QTest::addRow("replaced, End then a letter") << true << "replace" << "<End>x" << "hellox";
    QTest::addRow("replaced, Shift alone leaves it armed") << true << "replace" << "<Shift>x" << "Xhello";
    // Ctrl+Space with no word before it expands nothing and leaves the rule armed.
    QTest::addRow("replaced, the trigger leaves it armed") << true << "replace" << "<C-Space>x" << "Xhello";
    // Backspace in the empty document deletes nothing and keeps the rule.
    QTest::addRow("clear, Backspace leaves it armed") << true << "clear" << "<BS>x" << "X";
    // Unlike a blank after Return, a blank typed right after clear uses the rule up, so "x" stays
    // small.
    QTest::addRow("clear, a blank uses it up") << true << "clear" << " x" << " x";
    // The option is switched on after "some text" was typed, so nothing is armed, and Home to the
    // line start does not arm it either.
    QTest::addRow("switched on over text arms nothing") << true << "none" << "<Home>x" << "xsome text";
}

void TestAutoCorrectEdit::capitalAfterClearOrReplace()
{
    QFETCH(bool, atLineStart);
    QFETCH(QString, reset);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor();
    // Typed while the option is still off, so this text gets no capital.
    typeKeys(editor.get(), QStringLiteral("some text"));
    editor->SetAutoCapital(atLineStart, false);
    // Spied before the reset so that its emission is counted.
    QSignalSpy cursorSpy(editor.get(), &CAutoCorrectEdit::sig_CursorMoved);
    // Called through the editor's own type: the toolkit's are not virtual.
    if (reset == QLatin1String("clear"))
        editor->clear();
    else if (reset == QLatin1String("replace"))
        editor->setPlainText(QStringLiteral("hello"));
    if (reset != QLatin1String("none")) {
        // clear and setPlainText each emit sig_CursorMoved exactly once, with true as its first
        // argument.
        QCOMPARE(cursorSpy.count(), 1);
        QCOMPARE(cursorSpy.at(0).at(0).toBool(), true);
    }
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

// Text put in place of the old one (File > Open) with the cursor at its end:
// the capital for the new text is due only where the cursor stands at the
// start of a line, never inside a word.
void TestAutoCorrectEdit::capitalAfterReplaceOnlyAtLineStart_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // "the witness said" with the cursor at its end: "zz" lands inside the word and stays small.
    QTest::addRow("behind a word") << "the witness said" << "zz more" << "the witness saidzz more";
    // A blank before the cursor is no line start either, so "zz" stays small here too.
    QTest::addRow("behind a blank") << "the witness said " << "zz more" << "the witness said zz more";
    // An empty text puts the cursor at a line start, so the capital is due.
    QTest::addRow("an empty text") << "" << "zz more" << "Zz more";
    QTest::addRow("after a line break") << "the witness said\n" << "zz more" << "the witness said\nZz more";
    QTest::addRow("behind a word, by an input method") << "the witness said" << "commit" << "the witness saidzz";
    QTest::addRow("an empty text, by an input method") << "" << "commit" << "Zz";
    // Backspace removes the line break and takes the cursor back behind "said", so the capital due
    // after the break is gone.
    QTest::addRow("after a line break, Backspace first") << "the witness said\n" << "<BS>zz"
                                                         << "the witness saidzz";
}

void TestAutoCorrectEdit::capitalAfterReplaceOnlyAtLineStart()
{
    QFETCH(QString, opened);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor();
    editor->SetAutoCapital(true, true);
    // A sentence end in the old text counts for nothing in the new one.
    typeKeys(editor.get(), QStringLiteral("old text. "));
    // As File > Open puts a text in.
    editor->setPlainText(opened);
    // Puts the cursor behind the opened text, where each row's keys belong.
    editor->moveCursor(QTextCursor::End);
    // The "commit" rows send "zz" as one input-method commit instead of keys.
    if (keys == QLatin1String("commit"))
        commitText(editor.get(), QStringLiteral("zz"));
    else
        typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

// A sentence that opens with a quotation mark, a bracket or an inverted
// question mark gets its capital on its first letter: at the start of a
// text, after a line break and after a sentence end, typed key by key or
// committed at once by an input method.
void TestAutoCorrectEdit::sentenceOpeningWithAMarkGetsItsCapital_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const struct
    {
        const char* name;
        const char* keys;
        const char* text;
    } sentences[] = {
        { "German quotation marks", "\u201ets\u201c ", "\u201eTest\u201c " },
        { "guillemets", "\u00abts\u00bb ", "\u00abTest\u00bb " },
        { "Spanish question", "\u00bfts? ", "\u00bfTest? " },
        { "Spanish exclamation", "\u00a1ts! ", "\u00a1Test! " },
        { "brackets", "(ts) ", "(Test) " },
        { "straight quotation marks", "\"ts\" ", "\"Test\" " },
        { "apostrophes", "'ts' ", "'Test' " },
        { "corner brackets", "\u300cts\u300d ", "\u300cTest\u300d " },
        { "two marks", "(\u201ets\u201c) ", "(\u201eTest\u201c) " },
        // Nothing else changes: a digit, a letter or a closing mark ends the wait.
        { "a digit after the mark", "(1ts) ", "(1ts) " },
        { "a capital after the mark", "(Ts) ", "(Test) " },
        { "a closing mark", ")ts ", ")test " },
    };
    // before: "new" (a new, empty text) or keys typed before the sentence.
    const struct
    {
        const char* name;
        const char* before;
        const char* text;
    } places[] = {
        { "a new text", "new", "" },
        { "a line break", "ok<Ret>", "Ok\n" },
        { "a sentence end", "ok. ", "Ok. " },
    };
    // 3 places x 12 sentences x 2 ways = 72 rows; e.g. "after a line break: brackets, typed" types
    // "ok<Ret>" and then "(ts) ", and expects "Ok\n(Test) ".
    for (const auto& place : places) {
        for (const auto& sentence : sentences) {
            for (const bool committed : {false, true}) {
                // The expected text is the place's text, already with its own capital, followed by
                // the sentence's.
                QTest::addRow("after %s: %s, %s", place.name, sentence.name, committed ? "committed" : "typed")
                    << QString::fromUtf8(place.before) << committed << QString::fromUtf8(sentence.keys)
                    << QString::fromUtf8(place.text) + QString::fromUtf8(sentence.text);
            }
        }
    }
}

void TestAutoCorrectEdit::sentenceOpeningWithAMarkGetsItsCapital()
{
    QFETCH(QString, before);
    QFETCH(bool, committed);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("ts=test"));
    editor->SetAutoCapital(true, true);
    // "new" types text first and then empties the editor, so the capital comes from that reset and
    // not from an editor never typed into.
    if (before == QLatin1String("new")) {
        typeKeys(editor.get(), QStringLiteral("old text"));
        editor->setPlainText(QString()); // as Ctrl+N does
    } else {
        typeKeys(editor.get(), before);
    }
    // A committed row sends the whole sentence as one commit, so its marks, letters and blank are
    // handled inside one event.
    if (committed)
        commitText(editor.get(), keys);
    else
        typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEdit::inputMethodTextTakesTheCapitalRules_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");

    // Dead acute, then e: a preedit "\u00b4" and the committed "\u00e9",
    // between the keys typed before and after.
    QTest::addRow("capital due after clear") << "" << "t" << "\u00c9t";
    QTest::addRow("line start after Return") << "a<Ret>" << "t" << "A\n\u00c9t";
    QTest::addRow("after a sentence end") << "ok. " << "t" << "Ok. \u00c9t";
    QTest::addRow("inside a word it stays as it is") << "ok t" << "s" << "Ok t\u00e9s";
}

void TestAutoCorrectEdit::inputMethodTextTakesTheCapitalRules()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, text);

    auto editor = makeEditor();
    editor->SetAutoCapital(true, true);
    // clear arms the line-start rule for the row with nothing typed before.
    editor->clear();
    typeKeys(editor.get(), before);
    // A preedit alone changes no text; the capital rules must outlast it and act on the commit
    // that follows.
    QInputMethodEvent preedit(QStringLiteral("\u00b4"), {});
    QCoreApplication::sendEvent(editor.get(), &preedit);
    commitText(editor.get(), QStringLiteral("\u00e9"));
    typeKeys(editor.get(), after);
    QCOMPARE(editor->toPlainText(), text);
}

// A key that becomes a command changes no text: like Shift or End alone it
// leaves both capital rules where they were. In full screen the main window's
// command keys come this way (its menu bar, which would take them, is hidden).
void TestAutoCorrectEdit::commandKeysLeaveTheCapitalRules_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const struct
    {
        const char* name;
        const char* key;
    } commands[] = {
        { "Ctrl+S", "<C-^S>" }, { "Ctrl+F1", "<C-F1>" }, { "F12", "<F12>" },
        { "F11", "<F11>" },     { "F4", "<F4>" },        { "Ctrl+-", "<C-->" },
    };
    // Each command gives two rows, after ". " and after Return. The lists are empty, so nothing
    // expands and only the capitals show.
    for (const auto& command : commands) {
        const QString key = QString::fromLatin1(command.key);
        // "Ok. |next" and "Ok\n|next": the command key stands at the bar.
        QTest::addRow("after a sentence end: %s", command.name) << true << "ok. " + key + "next" << "Ok. Next";
        QTest::addRow("after Return: %s", command.name) << true << "ok<Ret>" + key + "next" << "Ok\nNext";
    }
    // A command between the full stop and the blank: the blank still completes the sentence end.
    QTest::addRow("between the mark and the blank") << true << "ok.<C-F1> next" << "Ok. Next";
    QTest::addRow("several commands in a row") << true << "ok. <F12><C-^S><C-F1>next" << "Ok. Next";
    // Without a table the same keys are no commands, and they do nothing:
    // they leave the rules too.
    QTest::addRow("no table: F12 does nothing") << false << "ok. <F12>next" << "Ok. Next";
    QTest::addRow("no table: Ctrl+S does nothing") << false << "ok<Ret><C-^S>next" << "Ok\nNext";
}

void TestAutoCorrectEdit::commandKeysLeaveTheCapitalRules()
{
    QFETCH(bool, withTable);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor();
    // With no table, none of these keys is a command.
    if (!withTable)
        editor->SetShortcutTable(nullptr);
    editor->SetAutoCapital(true, true);
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

// A modifier key, alone or pressed inside a chord, and a chord that becomes
// a command leave both capital rules: at the start of a new text, after a
// sentence end and after a line break, the next word still starts with a
// capital. On a German keyboard Ctrl+= is Ctrl+Shift+0, so Shift is pressed
// while Ctrl is held.
void TestAutoCorrectEdit::chordsKeepTheCapital_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    // Each chord is written as a keyboard sends it: first the modifier's own press, e.g.
    // "<C-Ctrl>" sends Key_Control with Ctrl held, then the key with its modifiers.
    const struct
    {
        const char* name;
        const char* keys;
    } chords[] = {
        { "German Ctrl+= (Ctrl+Shift+0)", "<C-Ctrl><C-Shift><C-S-=>" },
        { "US Ctrl++ (Ctrl+Shift+=)", "<C-Ctrl><C-Shift><C-S-+>" },
        { "Ctrl+=", "<C-Ctrl><C-=>" },
        { "Ctrl+-", "<C-Ctrl><C-->" },
        { "Ctrl with the keypad's +", "<C-Ctrl><C-K-+>" },
        { "Ctrl with the keypad's -", "<C-Ctrl><C-K-->" },
        { "Shift alone", "<Shift>" },
        { "Ctrl pressed while Shift is held", "<Shift><S-Ctrl>" },
        { "AltGr alone", "<AltGr>" },
        { "Caps Lock", "<Caps>" },
    };
    // before: "new" (a new, empty text) or keys typed before the chord.
    const struct
    {
        const char* name;
        const char* before;
        const char* text;
    } places[] = {
        { "a new text", "new", "" },
        { "a sentence end", "ok. ", "Ok. " },
        { "a line break", "ok<Ret>", "Ok\n" },
    };
    // 3 places x 10 chords = 30 rows. Each types the chord and then "world ts. next", and expects
    // "World test. Next" behind the place's text, so the chord must keep the capital due and leave
    // expansion working.
    for (const auto& place : places) {
        for (const auto& chord : chords) {
            QTest::addRow("after %s: %s", place.name, chord.name)
                << place.before << QString::fromLatin1(chord.keys) + "world ts. next"
                << QString::fromLatin1(place.text) + "World test. Next";
        }
    }
}

void TestAutoCorrectEdit::chordsKeepTheCapital()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("ts=test"));
    editor->SetAutoCapital(true, true);
    if (before == QLatin1String("new")) {
        typeKeys(editor.get(), QStringLiteral("old text"));
        editor->setPlainText(QString()); // as Ctrl+N does
    } else {
        typeKeys(editor.get(), before);
    }
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

// A chord that is no command and changes neither the text nor the cursor
// leaves both capital rules as they were. The keys and texts are those that
// X11 sends for the layouts named, with Ctrl (and Shift or Alt) pressed first.
void TestAutoCorrectEdit::keysThatDoNothingKeepTheCapital_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    // An int, so it can be combined with | and stored in the int column.
    const int ctrl = Qt::ControlModifier;
    const struct
    {
        const char* name;
        Qt::Key key;
        const char* text;
        int modifiers;
    } chords[] = {
        { "us Ctrl+1", Qt::Key_1, "1", ctrl },
        { "us Ctrl+Shift+B", Qt::Key_B, "\x02", ctrl | Qt::ShiftModifier },
        { "us Ctrl+Alt+E", Qt::Key_E, "\x05", ctrl | Qt::AltModifier },
        { "us Ctrl+KP_1", Qt::Key_1, "1", ctrl | Qt::KeypadModifier },
        { "us Ctrl+KP_Multiply", Qt::Key_Asterisk, "*", ctrl | Qt::KeypadModifier },
        { "de Ctrl+\u00e4", Qt::Key_Adiaeresis, "\u00e4", ctrl },
        { "de Ctrl+\u00df", Qt::Key_ssharp, "\u00df", ctrl },
        { "de Ctrl+#", Qt::Key_NumberSign, "#", ctrl },
        { "fr Ctrl+&", Qt::Key_Ampersand, "&", ctrl },
        { "fr Ctrl+\u00e9", Qt::Key_Eacute, "\u00e9", ctrl },
        { "sv Ctrl+\u00e5", Qt::Key_Aring, "\u00e5", ctrl },
        { "Escape", Qt::Key_Escape, "\x1b", 0 },
    };
    const struct
    {
        const char* name;
        const char* before;
        const char* text;
    } places[] = {
        { "a new text", "new", "" },
        { "a sentence end", "ok. ", "Ok. " },
        { "a line break", "ok<Ret>", "Ok\n" },
    };
    // 3 places x 12 chords = 36 rows, plus the Left row below; each expects "World" typed after
    // the chord.
    for (const auto& place : places) {
        for (const auto& chord : chords) {
            QTest::addRow("after %s: %s", place.name, chord.name)
                << QString::fromUtf8(place.before) << int(chord.key) << QString::fromUtf8(chord.text)
                << chord.modifiers << QString::fromUtf8(place.text) + QStringLiteral("World");
        }
    }
    // A key that moves the cursor still ends the rules: "Ok.| ".
    QTest::addRow("Left moves the cursor") << "ok. " << int(Qt::Key_Left) << "" << 0 << "Ok.world ";
}

void TestAutoCorrectEdit::keysThatDoNothingKeepTheCapital()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    auto editor = makeEditor();
    editor->SetAutoCapital(true, true);
    if (before == QLatin1String("new")) {
        typeKeys(editor.get(), QStringLiteral("old text"));
        editor->setPlainText(QString()); // as Ctrl+N does
    } else {
        typeKeys(editor.get(), before);
    }
    // held holds every modifier of the chord, Keypad included, for the key itself.
    const Qt::KeyboardModifiers held(modifiers);
    // The modifiers go down one by one, as on a keyboard.
    Qt::KeyboardModifiers down;
    // Only Ctrl, Shift and Alt get presses of their own. Each press carries the modifiers down so
    // far, e.g. for Ctrl+Shift+B: Control with Ctrl, then Shift with Ctrl|Shift, then B with both.
    for (const auto& [modifier, modifierKey] : {std::pair{Qt::ControlModifier, Qt::Key_Control},
                                                std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                                std::pair{Qt::AltModifier, Qt::Key_Alt}}) {
        if (held & modifier) {
            down |= modifier;
            QTest::sendKeyEvent(QTest::Press, editor.get(), modifierKey, QString(), down);
        }
    }
    pressKey(editor.get(), Qt::Key(key), keyText, held);
    // Only Ctrl is released, sent with no modifiers; the letters that follow are typed with no
    // modifiers anyway.
    QTest::sendKeyEvent(QTest::Release, editor.get(), Qt::Key_Control, QString(), Qt::NoModifier);
    typeKeys(editor.get(), QStringLiteral("world"));
    QCOMPARE(editor->toPlainText(), text);
}

// A character that an input method commits (a dead key and a blank on the
// US-International layout, a compose sequence) counts as that key typed: a
// mark that ends a word expands it, with the same signals as the plain key.
// The commit is one edit: one undo takes all of it back.
void TestAutoCorrectEdit::committedTextIsTyped_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("keys"); // the plain keys that type it
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("text");

    // "ts|" + committed + after
    QTest::addRow("apostrophe") << "ts" << "'" << "'" << "" << "test'";
    QTest::addRow("apostrophe, blank") << "ts" << "'" << "'" << " " << "test' ";
    QTest::addRow("quotation mark") << "gr" << "\"" << "\"" << "" << "great\"";
    QTest::addRow("quotation mark, blank") << "gr" << "\"" << "\"" << " " << "great\" ";
    QTest::addRow("circumflex") << "ts" << "^" << "^" << "" << "test^";
    QTest::addRow("circumflex, blank") << "ts" << "^" << "^" << " " << "test^ ";
    QTest::addRow("grave accent, blank") << "ts" << "`" << "`" << " " << "test` ";
    QTest::addRow("tilde, blank") << "ts" << "~" << "~" << " " << "test~ ";
    // The apostrophe ends "ft" and expands it to "foto'", and the "s" typed after it gives
    // "foto's".
    QTest::addRow("apostrophe inside a word") << "ft" << "'" << "'" << "s" << "foto's";
    QTest::addRow("first letter upper") << "Ft" << "'" << "'" << "s" << "Foto's";
    QTest::addRow("committed blank") << "ts" << " " << " " << "" << "test ";
    QTest::addRow("accented letter ends no word") << "ts" << "\u00e9" << "\u00e9" << " " << "ts\u00e9 ";
    // The avoid key before the commit holds "ts" back, so the committed apostrophe does not expand
    // it.
    QTest::addRow("held back by the avoid key") << "ts<Tab>" << "'" << "'" << " " << "ts' ";
    // The toolkit's own key handling would drop a committed line break.
    QTest::addRow("line break") << "ts" << "\n" << "<Ret>" << "" << "test\n";
    // A compose sequence or an input method may commit several characters:
    // they count as those keys typed one by one.
    QTest::addRow("several characters") << "" << "ts ft's gr." << "ts ft's gr." << "" << "test foto's great.";
    QTest::addRow("a phrase after typed text") << "x ts" << ", gr ts" << ", gr ts" << " " << "x test, great test ";
}

void TestAutoCorrectEdit::committedTextIsTyped()
{
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(QString, text);

    const QString lists = QStringLiteral("ts=test|ft=foto|gr=great");
    // The plain keys in one editor give the text and signal counts that the commit must match in
    // the other.
    auto typed = makeEditor(lists);
    QSignalSpy typedNewWord(typed.get(), &CAutoCorrectEdit::sig_NewWord);
    QSignalSpy typedTyping(typed.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    typeKeys(typed.get(), before + keys + after);
    QCOMPARE(typed->toPlainText(), text);

    auto editor = makeEditor(lists);
    QSignalSpy newWord(editor.get(), &CAutoCorrectEdit::sig_NewWord);
    QSignalSpy typing(editor.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    typeKeys(editor.get(), before);
    const QString beforeCommit = editor->toPlainText();
    // Must be accepted, showing that the editor handled the commit itself.
    QVERIFY(commitText(editor.get(), committed));
    const QString committedText = editor->toPlainText();

    // One undo takes the whole commit back, expansions and all.
    editor->undo();
    QCOMPARE(editor->toPlainText(), beforeCommit);
    editor->redo();
    QCOMPARE(editor->toPlainText(), committedText);
    // The after keys belong at the end of the text, so the cursor is put there, wherever the redo
    // left it.
    editor->moveCursor(QTextCursor::End);

    typeKeys(editor.get(), after);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(editor->textCursor().position(), int(text.size()));
    // Both pairs of spies were made before before was typed, so both counts cover the same keys.
    QCOMPARE(newWord.count(), typedNewWord.count());
    QCOMPARE(typing.count(), typedTyping.count());
}

// An input method that commits a long text at once (dictation, a clipboard
// history, a CJK phrase) types it as its keys would, expansions included,
// but as one edit: the text is laid out once and one undo takes it back, as
// for a paste of the same text. Its last word ends like any other.
void TestAutoCorrectEdit::longCommitIsOneEdit()
{
    // 4,000 characters: "ts gr word, " 333 times, then "a ts".
    QString committed;
    QString expanded;
    for (int i = 0; i < 333; ++i) {
        committed += QStringLiteral("ts gr word, ");
        expanded += QStringLiteral("test great word, ");
    }
    // Each "ts" and "gr" has a word end behind it and expands; the final "ts" of "a ts" has none
    // and stays.
    committed += QStringLiteral("a ts");
    expanded += QStringLiteral("a ts");
    QCOMPARE(committed.size(), 4000);
    const QString start = QStringLiteral("start ");
    const QString lists = QStringLiteral("ts=test|gr=great");

    auto pasted = makeEditor(lists);
    typeKeys(pasted.get(), start);
    // contentsChange counts changes of the document; the paste gives one, the number the commit is
    // held to.
    QSignalSpy pasteChanges(pasted->document(), &QTextDocument::contentsChange);
    QGuiApplication::clipboard()->setText(committed);
    // The paste inserts the clipboard text unchanged, with no expansion.
    pasted->paste();
    QCOMPARE(pasted->toPlainText(), start + committed);
    QCOMPARE(pasteChanges.count(), 1);

    auto editor = makeEditor(lists);
    typeKeys(editor.get(), start);
    QSignalSpy changes(editor->document(), &QTextDocument::contentsChange);
    QSignalSpy newWord(editor.get(), &CAutoCorrectEdit::sig_NewWord);
    QSignalSpy typing(editor.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    commitText(editor.get(), committed);
    QCOMPARE(editor->toPlainText(), start + expanded);
    // characterCount includes the final paragraph separator, so characterCount() - 1 is the end of
    // the text, where the cursor must stand.
    QCOMPARE(editor->textCursor().position(), editor->document()->characterCount() - 1);
    // One change of the document, as for the paste: laid out once.
    QCOMPARE(changes.count(), 1);
    // The signals of the keys: one for every word end and every character.
    const auto wordEnds = std::count_if(committed.cbegin(), committed.cend(),
                                        [](QChar c) { return IsWordEnd(QString(c), Qt::NoModifier); });
    QCOMPARE(newWord.count(), int(wordEnds));
    // sig_UserIsTyping comes once per committed character: 4000 times.
    QCOMPARE(typing.count(), int(committed.size()));

    // One undo takes either back to where it was before the text came.
    editor->undo();
    pasted->undo();
    QCOMPARE(editor->toPlainText(), start);
    QCOMPARE(pasted->toPlainText(), start);
    editor->redo();
    QCOMPARE(editor->toPlainText(), start + expanded);

    // The last word ends at the next key.
    editor->moveCursor(QTextCursor::End);
    typeKeys(editor.get(), QStringLiteral("."));
    // "." ends the last "ts": chopped(2) drops it from expanded, and "test." takes its place.
    QCOMPARE(editor->toPlainText(), start + expanded.chopped(2) + QStringLiteral("test."));
}

// A commit that comes with a new preedit types its text and then shows the
// preedit; one that replaces text around the cursor is the toolkit's.
void TestAutoCorrectEdit::commitWithPreeditOrReplacement_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownPreedit");

    // "ts|" with the preedit "\u00b4" shown, then the commit "'".
    QTest::addRow("ends the preedit shown") << "" << 0 << 0 << "test'" << "";
    QTest::addRow("with a new preedit") << "\u00a8" << 0 << 0 << "test'" << "\u00a8";
    // replacementStart -1 and length 1 replace the "s" before the cursor with "'". The toolkit
    // does this as it stands, with no expansion, giving "t'".
    QTest::addRow("replacing the letter before") << "" << -1 << 1 << "t'" << "";
}

void TestAutoCorrectEdit::commitWithPreeditOrReplacement()
{
    QFETCH(QString, preedit);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    QFETCH(QString, text);
    QFETCH(QString, shownPreedit);

    auto editor = makeEditor(QStringLiteral("ts=test"));
    typeKeys(editor.get(), QStringLiteral("ts"));
    QInputMethodEvent composing(QStringLiteral("\u00b4"), {});
    QCoreApplication::sendEvent(editor.get(), &composing);
    // The preedit is held by the block's layout, not by the document's text.
    QCOMPARE(editor->textCursor().block().layout()->preeditAreaText(), QStringLiteral("\u00b4"));

    QInputMethodEvent commit(preedit, {});
    // The replacement range is counted from the cursor.
    commit.setCommitString(QStringLiteral("'"), replacementStart, replacementLength);
    QCoreApplication::sendEvent(editor.get(), &commit);
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(editor->textCursor().block().layout()->preeditAreaText(), shownPreedit);
    if (!shownPreedit.isEmpty()) {
        // The new preedit stands right behind the committed text.
        QCOMPARE(editor->textCursor().block().layout()->preeditAreaPosition(), int(text.size()));
        // A plain commit then ends the preedit and types "s" at that place.
        commitText(editor.get(), QStringLiteral("s"));
        QCOMPARE(editor->toPlainText(), text + QLatin1Char('s'));
        QVERIFY(editor->textCursor().block().layout()->preeditAreaText().isEmpty());
    }
}

void TestAutoCorrectEdit::defaultsAndPlainAccessors()
{
    auto editor = makeEditor();
    QCOMPARE(editor->viewport()->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!editor->IsShortformMatchTestOff());
    QCOMPARE(editor->UserValue(), 0);
    // UserValue is a plain stored int: 0 at first, 7 after setting 7.
    editor->SetUserValue(7);
    QCOMPARE(editor->UserValue(), 7);
    // -1 with nothing locked, as in lockedRegion before SetEditableWords.
    QCOMPARE(editor->CheckLock(), -1);

    // Soft hyphens are kept unless switched off; then they become word joiners.
    QVERIFY(editor->KeepsSoftHyphens());
    editor->setPlainText(QStringLiteral("a\u00adb"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("a\u00adb"));
    editor->SetKeepSoftHyphens(false);
    QVERIFY(!editor->KeepsSoftHyphens());
    editor->setPlainText(QStringLiteral("a\u00adb"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("a\u2060b"));
}

void TestAutoCorrectEdit::clearForgetsTheHandledWord()
{
    auto editor = makeEditor(QStringLiteral("teh=the"));
    // Tab holds "teh" back. If clear kept that state, the blank typed after the new "teh" would
    // not expand it.
    typeKeys(editor.get(), QStringLiteral("teh<Tab>"));
    editor->clear();
    typeKeys(editor.get(), QStringLiteral("teh "));
    QCOMPARE(editor->toPlainText(), QStringLiteral("the "));
}

void TestAutoCorrectEdit::signalsPerKey_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    // Emission counts of each signal for one key pressed after before. avoidForce is the third
    // argument of sig_NewWord, and command the first argument of sig_ShortcutEvent, 0 meaning
    // none.
    QTest::addColumn<int>("typing");
    QTest::addColumn<int>("newWord");
    QTest::addColumn<bool>("avoidForce");
    QTest::addColumn<int>("possibleEdit");
    QTest::addColumn<int>("cursorMoved");
    QTest::addColumn<int>("command");

    QTest::addRow("letter") << "" << "a" << 1 << 0 << false << 0 << 1 << 0;
    QTest::addRow("blank ends a word") << "ab" << " " << 1 << 1 << false << 0 << 1 << 0;
    // The avoid and trigger keys send sig_NewWord with true as third argument; a blank sends
    // false.
    QTest::addRow("avoid key") << "ab" << "<Tab>" << 1 << 1 << true << 0 << 1 << 0;
    QTest::addRow("trigger key") << "ab" << "<C-Space>" << 1 << 1 << true << 0 << 1 << 0;
    QTest::addRow("Ctrl+Return ends no word") << "ab" << "<C-Ret>" << 1 << 0 << false << 0 << 1 << 0;
    // Left over a letter gives no sig_PossibleEdit; over a blank, over two letters by word, or
    // where the cursor cannot move, it gives one.
    QTest::addRow("arrow over one letter") << "ab c" << "<Left>" << 0 << 0 << false << 0 << 1 << 0;
    QTest::addRow("arrow over a blank") << "ab " << "<Left>" << 0 << 0 << false << 1 << 1 << 0;
    QTest::addRow("arrow that cannot move") << "ab" << "<Right>" << 0 << 0 << false << 1 << 1 << 0;
    QTest::addRow("word jump over two letters") << "ab cd" << "<C-Left>" << 0 << 0 << false << 1 << 1 << 0;
    QTest::addRow("Shift alone") << "ab" << "<Shift>" << 1 << 0 << false << 0 << 1 << 0;
    // Ctrl alone sends nothing at all, whether or not its event carries ControlModifier, while
    // Shift alone counts as typing and as a cursor move.
    QTest::addRow("Ctrl alone") << "ab" << "<C-Ctrl>" << 0 << 0 << false << 0 << 0 << 0;
    QTest::addRow("Ctrl alone without the modifier (X11)") << "ab" << "<Ctrl>" << 0 << 0 << false << 0 << 0 << 0;
    // A command key gives the command and a cursor signal, but no typing and no change of text.
    QTest::addRow("command key") << "ab" << "<C-->" << 0 << 0 << false << 0 << 1 << 16;
}

void TestAutoCorrectEdit::signalsPerKey()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(int, typing);
    QFETCH(int, newWord);
    QFETCH(bool, avoidForce);
    QFETCH(int, possibleEdit);
    QFETCH(int, cursorMoved);
    QFETCH(int, command);

    auto editor = makeEditor();
    typeKeys(editor.get(), before);
    const QString textBefore = editor->toPlainText();
    QSignalSpy typingSpy(editor.get(), &CAutoCorrectEdit::sig_UserIsTyping);
    QSignalSpy newWordSpy(editor.get(), &CAutoCorrectEdit::sig_NewWord);
    QSignalSpy possibleEditSpy(editor.get(), &CAutoCorrectEdit::sig_PossibleEdit);
    QSignalSpy cursorSpy(editor.get(), &CAutoCorrectEdit::sig_CursorMoved);
    QSignalSpy commandSpy(editor.get(), &CAutoCorrectEdit::sig_ShortcutEvent);
    typeKeys(editor.get(), key);

    QCOMPARE(typingSpy.count(), typing);
    QCOMPARE(newWordSpy.count(), newWord);
    if (newWord > 0) {
        // The first two arguments of sig_NewWord are 0 and false in every row.
        QCOMPARE(newWordSpy.at(0).at(0).toInt(), 0);
        QCOMPARE(newWordSpy.at(0).at(1).toBool(), false);
        QCOMPARE(newWordSpy.at(0).at(2).toBool(), avoidForce);
    }
    QCOMPARE(possibleEditSpy.count(), possibleEdit);
    QCOMPARE(cursorSpy.count(), cursorMoved);
    if (cursorMoved > 0)
        QCOMPARE(cursorSpy.last().at(0).toBool(), editor->textCursor().atEnd());
    QCOMPARE(commandSpy.count(), command == 0 ? 0 : 1);
    if (command != 0) {
        QCOMPARE(commandSpy.at(0).at(0).toInt(), command);
        // A command leaves the text as it was.
        QCOMPARE(editor->toPlainText(), textBefore);
    }
}

void TestAutoCorrectEdit::shortcutCommands_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");

    // The numbers are the commands the default table gives for each key, compared as ints.
    QTest::addRow("Ctrl+- smaller") << true << "<C-->" << 16 << "ab";
    QTest::addRow("Ctrl+N new") << true << "<C-N>" << 1 << "ab";
    QTest::addRow("Ctrl+Shift+= bigger") << true << "<C-S-=>" << 13 << "ab";
    QTest::addRow("F4 clear") << true << "<F4>" << 5 << "ab";
    // Modifiers must match exactly: Ctrl+F4 is not F4, and Ctrl+Shift+N is not Ctrl+N.
    QTest::addRow("Ctrl+F4 is no command") << true << "<C-F4>" << 0 << "ab";
    QTest::addRow("Ctrl+Shift+N is no command") << true << "<C-S-N>" << 0 << "ab";
    // A chord with Ctrl types nothing; Ctrl with the keypad's + and - are the
    // font-size keys that German and Nordic reporters reach for.
    QTest::addRow("Ctrl with the keypad's + bigger") << true << "<C-K-+>" << 14 << "ab";
    QTest::addRow("Ctrl with the keypad's - smaller") << true << "<C-K-->" << 16 << "ab";
    QTest::addRow("Ctrl+Shift with the keypad's + types nothing") << true << "<C-S-K-+>" << 0 << "ab";
    QTest::addRow("Ctrl+Alt with a letter types nothing") << true << "<C-A-q>" << 0 << "ab";
    QTest::addRow("without a table Ctrl with the keypad's - types nothing") << false << "<C-K-->" << 0 << "ab";
    // Without Ctrl the keypad's + and - type their character, which ends "ab" and expands it.
    QTest::addRow("the keypad's + without Ctrl types") << true << "<K-+>" << 0 << "about+";
    QTest::addRow("the keypad's - without Ctrl types") << true << "<K-->" << 0 << "about-";
    // An AltGr character types too, and ends the word.
    QTest::addRow("an AltGr character types") << true << "<G-@>" << 0 << "about@";
    QTest::addRow("without a table the key goes to the editor") << false << "<C-->" << 0 << "ab";
    // The command inserts nothing and ends no word; the blank after it still expands "ab".
    QTest::addRow("command key ends no word before it") << true << "<C-N> " << 1 << "about ";
}

void TestAutoCorrectEdit::shortcutCommands()
{
    QFETCH(bool, withTable);
    QFETCH(QString, key);
    QFETCH(int, command);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("ab=about"));
    if (!withTable)
        editor->SetShortcutTable(nullptr);
    // Every row starts from "ab", a key in the list, so the text shows whether the key ended and
    // expanded the word.
    typeKeys(editor.get(), QStringLiteral("ab"));
    QSignalSpy commandSpy(editor.get(), &CAutoCorrectEdit::sig_ShortcutEvent);
    typeKeys(editor.get(), key);
    QCOMPARE(commandSpy.count(), command == 0 ? 0 : 1);
    if (command != 0)
        QCOMPARE(commandSpy.at(0).at(0).value<shortcut_command_t>(), shortcut_command_t(command));
    QCOMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEdit::commandKeyAtWordEnd()
{
    // A command key whose text ends a word: the word is expanded first, the
    // pending command reported, and the key itself not inserted.
    CShortcutTable table;
    // Command 20 on the full-stop key and 21 on Ctrl+E; this table replaces the default one for
    // the test.
    table.append(CShortcutEntry{ 20, "", Qt::Key_Period, 0, false });
    table.append(CShortcutEntry{ 21, "", Qt::Key_E, Qt::ControlModifier, true });
    auto editor = makeEditor(QStringLiteral("ab=about"));
    editor->SetShortcutTable(&table);
    QSignalSpy commandSpy(editor.get(), &CAutoCorrectEdit::sig_ShortcutEvent);
    QSignalSpy matchSpy(editor.get(), &CAutoCorrectEdit::sig_ShortformMatch);

    typeKeys(editor.get(), QStringLiteral("ab."));
    // The full stop both ends the word and is a command: "ab" expands, the command goes out, and
    // no "." is inserted.
    QCOMPARE(editor->toPlainText(), QStringLiteral("about"));
    QCOMPARE(commandSpy.count(), 1);
    QCOMPARE(commandSpy.at(0).at(0).toInt(), 20);
    // "a" no match, "ab" a match, then the expansion with the command pending.
    QCOMPARE(matchSpy.count(), 3);
    // The first argument of a match signal is 1 while "ab" is complete, and 0, with an empty long
    // form, once the word has expanded.
    QCOMPARE(matchSpy.at(1).at(0).toInt(), 1);
    QCOMPARE(matchSpy.at(2).at(0).toInt(), 0);
    QCOMPARE(matchSpy.at(2).at(1).toString(), QString());

    // Expand-first: the abbreviation is expanded before the command goes out.
    typeKeys(editor.get(), QStringLiteral(" ab<C-E>"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("about about"));
    QCOMPARE(commandSpy.count(), 2);
    QCOMPARE(commandSpy.at(1).at(0).toInt(), 21);
    // The word was handled by that: the next word end does not expand it again.
    m_shortforms.insert(QStringLiteral("about"), QStringLiteral("WRONG"));
    editor->SetAutoCorrectLists(&m_shortforms, nullptr, nullptr);
    typeKeys(editor.get(), QStringLiteral(" "));
    QCOMPARE(editor->toPlainText(), QStringLiteral("about about "));
}

void TestAutoCorrectEdit::typedCommandName()
{
    CShortcutTable table;
    // An entry with the name "go now" and no key: typing the name itself runs it.
    table.append(CShortcutEntry{ 22, "go now", 0, 0, false });
    auto editor = makeEditor();
    editor->SetShortcutTable(&table);
    QSignalSpy commandSpy(editor.get(), &CAutoCorrectEdit::sig_ShortcutEvent);
    typeKeys(editor.get(), QStringLiteral("go no"));
    // After "go no" the name is not yet complete.
    QCOMPARE(commandSpy.count(), 0);
    typeKeys(editor.get(), QStringLiteral("w"));
    QCOMPARE(commandSpy.count(), 1);
    QCOMPARE(commandSpy.at(0).at(0).toInt(), 22);
    // Once the name is complete, the command is sent and the typed name is taken out of the text.
    QCOMPARE(editor->toPlainText(), QString());
}

void TestAutoCorrectEdit::mouseEmitsPossibleEdit()
{
    auto editor = makeEditor();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    typeKeys(editor.get(), QStringLiteral("ab"));
    QSignalSpy possibleEditSpy(editor.get(), &CAutoCorrectEdit::sig_PossibleEdit);
    QSignalSpy cursorSpy(editor.get(), &CAutoCorrectEdit::sig_CursorMoved);
    // A point near the bottom right corner of the viewport, well beyond the two letters of "ab".
    const QPoint far = editor->viewport()->rect().bottomRight() - QPoint(5, 5);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, far);
    QCOMPARE(possibleEditSpy.count(), 1);
    // A click gives one sig_PossibleEdit with 0 and one sig_CursorMoved.
    QCOMPARE(possibleEditSpy.at(0).at(0).toInt(), 0);
    QCOMPARE(cursorSpy.count(), 1);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, far);
    // A double click gives at least one more; the exact count is left open. Neither click changes
    // the text.
    QVERIFY(possibleEditSpy.count() >= 2);
    QCOMPARE(editor->toPlainText(), QStringLiteral("ab"));
}

void TestAutoCorrectEdit::resizeEmitsSize()
{
    auto editor = makeEditor();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QSignalSpy resizedSpy(editor.get(), &CAutoCorrectEdit::sig_Resized);
    editor->resize(321, 234);
    // The signal may come after resize returns, so QTRY_VERIFY runs the event loop until it
    // arrives or times out.
    QTRY_VERIFY(resizedSpy.count() >= 1);
    // The size reported is the editor's own new size.
    QCOMPARE(resizedSpy.last().at(0).toSize(), QSize(321, 234));
}

void TestAutoCorrectEdit::shortformMatchTest_data()
{
    QTest::addColumn<QString>("keys");
    // state is the first argument of the last sig_ShortformMatch: in these rows 1 for a match, 2
    // for a match held back by the avoid key, 0 for none.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("longForm");

    QTest::addRow("match") << "ab" << 1 << "about";
    // The long form comes in the typed case form: "AB" reports "ABOUT".
    QTest::addRow("match in the typed case form") << "AB" << 1 << "ABOUT";
    QTest::addRow("match held back by the avoid key") << "ab<Tab>" << 2 << "about";
    QTest::addRow("no match") << "abc" << 0 << "";
}

void TestAutoCorrectEdit::shortformMatchTest()
{
    QFETCH(QString, keys);
    QFETCH(int, state);
    QFETCH(QString, longForm);

    auto editor = makeEditor(QStringLiteral("ab=about"));
    QSignalSpy matchSpy(editor.get(), &CAutoCorrectEdit::sig_ShortformMatch);
    typeKeys(editor.get(), keys);
    QVERIFY(!matchSpy.isEmpty());
    QCOMPARE(matchSpy.last().at(0).toInt(), state);
    QCOMPARE(matchSpy.last().at(1).toString(), longForm);
    // TestForShortformMatch is true for a match, held back or not.
    QCOMPARE(editor->TestForShortformMatch(), state != 0);
    // The text is the keys up to the first '<': "ab<Tab>" leaves "ab", and for "abc" indexOf gives
    // -1, so left(-1) returns all of it.
    QCOMPARE(editor->toPlainText(), keys.left(keys.indexOf(QLatin1Char('<'))));
}

void TestAutoCorrectEdit::shortformMatchTestSwitchedOff()
{
    auto editor = makeEditor(QStringLiteral("ab=about"));
    // Nothing listening: no look-up, no answer.
    typeKeys(editor.get(), QStringLiteral("ab"));
    QVERIFY(!editor->TestForShortformMatch());

    QSignalSpy matchSpy(editor.get(), &CAutoCorrectEdit::sig_ShortformMatch);
    // With a spy connected, the call looks up "ab" again and emits: the first of the two signals
    // counted.
    QVERIFY(editor->TestForShortformMatch());
    // Switching the test off emits once more, with state 0.
    editor->slot_SetDoNotTestForShortformMatch(true);
    QVERIFY(editor->IsShortformMatchTestOff());
    QCOMPARE(matchSpy.count(), 2);
    QCOMPARE(matchSpy.last().at(0).toInt(), 0);
    // From then on, moving the cursor neither tests nor emits.
    typeKeys(editor.get(), QStringLiteral("<Left><Right>"));
    QVERIFY(!editor->TestForShortformMatch());
    QCOMPARE(matchSpy.count(), 2);
}

void TestAutoCorrectEdit::slotAutoCorrect()
{
    auto editor = makeEditor(QStringLiteral("ab=about|cd=cold"));
    typeKeys(editor.get(), QStringLiteral("ab"));
    // slot_AutoCorrect expands the word before the cursor with no key pressed.
    editor->slot_AutoCorrect();
    QCOMPARE(editor->toPlainText(), QStringLiteral("about"));
    typeKeys(editor.get(), QStringLiteral(" cd<Tab>"));
    // Tab inserts nothing and holds "cd" back, so the slot leaves it as it is.
    editor->slot_AutoCorrect(); // held back by the avoid key
    QCOMPARE(editor->toPlainText(), QStringLiteral("about cd"));
}

void TestAutoCorrectEdit::getLastWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("words");

    // "hello world|"
    QTest::addRow("behind the word") << "hello world" << 11 << 11 << 1 << "world";
    QTest::addRow("behind a blank") << "hello world " << 12 << 12 << 1 << "world";
    QTest::addRow("two words") << "hello world" << 11 << 11 << 2 << "hello world";
    // A cursor inside "world", at 8, gives the whole word, not "wo".
    QTest::addRow("inside a word: all of it") << "hello world" << 8 << 8 << 1 << "world";
    QTest::addRow("empty document") << "" << 0 << 0 << 1 << "";
    // The text is 9 units long with U+00AD and U+2060 inside "world"; the words come back without
    // them.
    QTest::addRow("soft hyphen and word joiner dropped") << "a wo\u00adr\u2060ld" << 9 << 9 << 1 << "world";
    // A selection is what is offered: from 2 to 11 gives "llo world", even though it starts inside
    // "hello".
    QTest::addRow("a selection made backwards is the offer") << "hello world" << 11 << 2 << 1 << "llo world";
    // Selected from 4 to 12, "\"hello\" " loses the quotation marks and the blank at its ends.
    QTest::addRow("a selection without the marks and blanks at its ends")
        << "say \"hello\" now" << 4 << 12 << 1 << "hello";
    // The selection from 6 to 10 is "beta"; asking for two words adds "alpha" before it.
    QTest::addRow("a selection and the word before it") << "alpha beta gamma" << 10 << 6 << 2 << "alpha beta";
    // The selection from 3 to 5 holds only ", ", so it counts as a cursor at 5, behind "one".
    QTest::addRow("a selection without a word: as a cursor at its end") << "one, two" << 3 << 5 << 1 << "one";
    // A trailing ". " is skipped, and "well" is the last word.
    QTest::addRow("a full stop and a blank are no word") << "it went well. " << 14 << 14 << 1 << "well";
    QTest::addRow("quotation marks around") << "\u201eHallo\u201c " << 8 << 8 << 1 << "Hallo";
    // The text is 21 units long. Three words back, the range starts at "nice", so the ellipsis
    // before it is dropped, while the full stop inside the range stays.
    QTest::addRow("marks between words are not counted")
        << "\u2026nice. london calling" << 21 << 21 << 3 << "nice. london calling";
}

void TestAutoCorrectEdit::getLastWords()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(QString, words);

    auto editor = makeEditor();
    setTextAndCursor(editor.get(), text, anchor, position);
    // With false, GetLastWords only reads: cursor, anchor and text must be unchanged.
    QCOMPARE(editor->GetLastWords(count, false), words);
    QCOMPARE(editor->textCursor().anchor(), anchor);
    QCOMPARE(editor->textCursor().position(), position);
    QCOMPARE(editor->toPlainText(), text);
    // With true it selects the words. selectedText keeps U+00AD and U+2060, so both are removed
    // before comparing.
    editor->GetLastWords(count, true);
    QCOMPARE(editor->textCursor().selectedText().remove(QChar(0xad)).remove(QChar(0x2060)), words);
}

void TestAutoCorrectEdit::typedTextWithoutAutomaticCapitals_data()
{
    QTest::addColumn<QString>("keys"); // typed with both capital rules on
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // TypedText of the whole text

    QTest::addRow("line start") << "alpha beta" << "Alpha beta" << "alpha beta";
    QTest::addRow("after a full stop") << "one. two three" << "One. Two three" << "one. two three";
    // Across the line break TypedText gives U+2029, the paragraph separator that
    // QTextCursor::selectedText also gives.
    QTest::addRow("over a line break") << "one<Ret>two" << "One\nTwo" << "one\u2029two";
    QTest::addRow("a capital the reporter typed stays") << "Paris is" << "Paris is" << "Paris is";
    // The made capital deleted and "A" typed by the reporter is the reporter's own, so it stays in
    // TypedText.
    QTest::addRow("the made capital deleted and typed again by the reporter")
        << "alpha<Home><Del>A" << "Alpha" << "Alpha";
    QTest::addRow("the made capital deleted and a small letter typed") << "alpha<Home><Del>b" << "blpha" << "blpha";
    // Text typed before the capital keeps it known: "the Alpha" reads back as "the alpha".
    QTest::addRow("text typed in front of the capital") << "alpha<Home>the " << "the Alpha" << "the alpha";
    // Letters inserted inside the word behind the capital keep it known too: "Axb" reads back as
    // "axb".
    QTest::addRow("letters typed right behind the capital") << "ab<Left>x" << "Axb" << "axb";
    QTest::addRow("a capital of two letters") << "\u00dfa b" << "SSa b" << "\u00dfa b";
    // A capital made on an expansion is known as well; one the reporter typed, or one stored in
    // the long form, stays.
    QTest::addRow("the capital of an expansion at a line start") << "ts went well" << "Test went well"
                                                                 << "test went well";
    QTest::addRow("the reporter's capital of an expansion") << "Ts went" << "Test went" << "Test went";
    QTest::addRow("a long form stored with its capital") << "pa went" << "Paris went" << "Paris went";
}

// The words before the cursor as the reporter typed them: quick add takes
// these, not the capitals that the editor made.
void TestAutoCorrectEdit::typedTextWithoutAutomaticCapitals()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, typed);

    auto editor = makeEditor(QStringLiteral("ts=test|pa=Paris"));
    editor->SetAutoCapital(true, true);
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), shown);
    QCOMPARE(editor->TypedText(0, int(shown.size())), typed);
    // The last words are given as typed too.
    const QTextCursor cursor = editor->textCursor();
    const QString lastWords = editor->GetLastWords(2, false);
    editor->GetLastWords(2, true);
    QCOMPARE(lastWords, editor->TypedText(editor->textCursor().selectionStart(), editor->textCursor().selectionEnd()));
    editor->setTextCursor(cursor);
    // A range that ends inside a made capital of two letters leaves it as shown.
    if (shown.startsWith(QLatin1String("SS")))
        QCOMPARE(editor->TypedText(0, 1), QStringLiteral("S"));
}

// The editor remembers the newest of the capitals it made, never all of them.
void TestAutoCorrectEdit::onlyTheNewestAutomaticCapitalsAreKnown()
{
    auto editor = makeEditor();
    // Only the sentence-end rule is on; each "a" after ". " is raised, the very first one
    // included.
    editor->SetAutoCapital(false, true);
    // Six more sentences than the editor keeps, so the six oldest capitals are no longer known.
    const int sentences = CAutoCorrectEdit::kAutomaticCapitalsKept + 6;
    for (int i = 0; i < sentences; ++i)
        typeKeys(editor.get(), QStringLiteral(". a"));
    const QString shown = editor->toPlainText();
    QCOMPARE(shown.count(QLatin1Char('A')), sentences);
    const QString typed = editor->TypedText(0, int(shown.size()));
    // The six forgotten capitals stay "A" in TypedText and are the first six; the ones still known
    // read back as "a".
    QCOMPARE(typed.count(QLatin1Char('A')), 6);
    QVERIFY(typed.startsWith(QStringLiteral(". A. A")));
    QVERIFY(typed.endsWith(QStringLiteral(". a. a")));
}

void TestAutoCorrectEdit::spacingKey_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");

    // Ctrl+Shift+Space removes the blank between the last two words.
    QTest::addRow("two words") << true << "to day" << "today";
    // The words are found before a trailing ". ", which stays.
    QTest::addRow("behind a full stop and blank") << true << "to day. " << "today. ";
    QTest::addRow("earlier words stay") << true << "a to day" << "a today";
    // A comma between the words: nothing is joined.
    QTest::addRow("comma between: nothing") << true << "to, day" << "to, day";
    QTest::addRow("empty document") << true << "" << "";
    QTest::addRow("switched off") << false << "to day" << "to day";
}

void TestAutoCorrectEdit::spacingKey()
{
    QFETCH(bool, on);
    QFETCH(QString, text);
    QFETCH(QString, joined);

    auto editor = makeEditor();
    editor->SetSpacingKey(on);
    editor->setPlainText(text);
    // The cursor goes to the end so that the last two words are before it.
    editor->moveCursor(QTextCursor::End);
    typeKeys(editor.get(), QStringLiteral("<C-S-Space>"));
    QCOMPARE(editor->toPlainText(), joined);
}

// Alt with a key that no command or accelerator takes types nothing, as on
// Windows; AltGr characters (GroupSwitchModifier under X11, no Alt) type.
void TestAutoCorrectEdit::altKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::addRow("Alt with a letter") << "a<A-f>b" << "ab";
    QTest::addRow("Alt+Shift with a letter") << "a<A-S-F>b" << "ab";
    // Alt with a digit types nothing either.
    QTest::addRow("Alt with a digit") << "a<A-1>" << "a";
    // Alt+Space inserts no blank and ends no word, so "ab" stays.
    QTest::addRow("Alt with a blank ends no word") << "ab<A-Space>" << "ab";
    // Alt with a full stop neither types nor ends the word; only the blank after it expands "ab".
    QTest::addRow("Alt with a full stop ends no word") << "ab<A-.> " << "about ";
    QTest::addRow("AltGr: @") << "a<G-@>b" << "a@b";
    QTest::addRow("AltGr: euro sign") << QStringLiteral("5<G-\u20ac>") << QStringLiteral("5\u20ac");
    // An AltGr character is typed like any other, so "@" ends "ab" and expands it.
    QTest::addRow("AltGr character ends a word") << "ab<G-@>" << "about@";
}

void TestAutoCorrectEdit::altKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);

    auto editor = makeEditor(QStringLiteral("ab=about"));
    typeKeys(editor.get(), keys);
    QCOMPARE(editor->toPlainText(), text);
}

void TestAutoCorrectEdit::copyWithoutContextMenu_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    // With the default menu Ctrl+C copies the selection. With Qt::NoContextMenu, Ctrl+C, Ctrl+X
    // and Ctrl+Insert leave the clipboard at "before", and Ctrl+X cuts nothing.
    QTest::addRow("Ctrl+C copies") << true << "<C-C>" << "some text" << "some text";
    QTest::addRow("no menu: Ctrl+C leaves the clipboard") << false << "<C-C>" << "before" << "some text";
    QTest::addRow("no menu: Ctrl+X leaves clipboard and text") << false << "<C-X>" << "before" << "some text";
    QTest::addRow("no menu: Ctrl+Insert leaves the clipboard") << false << "<C-Ins>" << "before" << "some text";
}

void TestAutoCorrectEdit::copyWithoutContextMenu()
{
    QFETCH(bool, contextMenu);
    QFETCH(QString, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    auto editor = makeEditor();
    // The context menu policy is what switches the clipboard keys on or off.
    editor->setContextMenuPolicy(contextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    editor->setPlainText(QStringLiteral("some text"));
    editor->selectAll();
    // A known value, so that any copy would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    typeKeys(editor.get(), key);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(editor->toPlainText(), text);
}

// What is copied or cut is what the pane holds, as a save writes it: the
// no-break spaces of "z. B." and "5 %" stay, breaks become "\n", and the
// clipboard offers that text alone.
void TestAutoCorrectEdit::copyHoldsThePanesCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    const QString text = QStringLiteral(u"z.\u00a0B. und 5\u202f%\n\u00a7\u00a012");
    QTest::addRow("Ctrl+C of all") << text << 0 << int(text.size()) << "<C-C>" << text << text;
    QTest::addRow("Ctrl+X of a part") << text << 0 << 5 << "<C-X>" << QStringLiteral(u"z.\u00a0B.")
                                      << text.mid(5);
    QTest::addRow("Ctrl+Insert over a paragraph break, selected backwards")
        << text << int(text.size()) << 10 << "<C-Ins>" << text.mid(10) << text;
    const QString separated = QStringLiteral(u"one\u2028two\u00a0three");
    // U+2028 is copied as "\n" too, and the pane text reads it the same way.
    QTest::addRow("a line separator becomes a line feed")
        << separated << 0 << int(separated.size()) << "<C-C>" << QStringLiteral(u"one\ntwo\u00a0three")
        << QStringLiteral(u"one\ntwo\u00a0three");
}

void TestAutoCorrectEdit::copyHoldsThePanesCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    auto editor = makeEditor();
    setTextAndCursor(editor.get(), text, anchor, position);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    typeKeys(editor.get(), key);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), clipboard);
    // Only text/plain is offered, with no HTML or other format.
    QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
    // PaneText gives the document as the pane holds it, with breaks as "\n".
    QCOMPARE(PaneText(*editor->document()), after);
}

// The X11 selection clipboard takes whatever text is selected; an editor
// without a context menu hands nothing out and must leave it as it was.
void TestAutoCorrectEdit::selectionClipboardWithoutContextMenu_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selection");

    QTest::addRow("keys select and hand the text out") << true << "keys" << "text";
    QTest::addRow("no menu: keys leave it") << false << "keys" << "before";
    QTest::addRow("no menu: Ctrl+A leaves it") << false << "all" << "before";
    QTest::addRow("no menu: a double click leaves it") << false << "double click" << "before";
    QTest::addRow("no menu: a mouse drag leaves it") << false << "drag" << "before";
}

void TestAutoCorrectEdit::selectionClipboardWithoutContextMenu()
{
    QFETCH(bool, contextMenu);
    QFETCH(QString, how);
    QFETCH(QString, selection);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The offscreen platform has no selection clipboard, so the test runs only where one exists.
    if (!clipboard->supportsSelection())
        QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");

    auto editor = makeEditor();
    editor->setContextMenuPolicy(contextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    editor->setPlainText(QStringLiteral("some text"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    // The selection is read back until it holds "before", since the server answers later.
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("before"));

    QWidget* viewport = editor->viewport();
    // The rectangle of the cursor at the start of the document, where the mouse routes aim.
    const QRect first = editor->cursorRect(QTextCursor(editor->document()));
    if (how == QLatin1String("keys")) {
        // End and then four Shift+Left select "text".
        typeKeys(editor.get(), QStringLiteral("<End><S-Left><S-Left><S-Left><S-Left>"));
    } else if (how == QLatin1String("all")) {
        typeKeys(editor.get(), QStringLiteral("<C-A>"));
    } else if (how == QLatin1String("double click")) {
        // 2 pixels right of the first cursor position lies inside "some", so the double click
        // selects a word.
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, first.center() + QPoint(2, 0));
    } else {
        QTextCursor end(editor->document());
        end.movePosition(QTextCursor::End);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, first.center());
        QTest::mouseMove(viewport, editor->cursorRect(end).center());
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, editor->cursorRect(end).center());
    }
    // Every route must have made a selection; only what reaches the selection clipboard depends on
    // the menu.
    QVERIFY(editor->textCursor().hasSelection());
    QTest::qWait(50); // the X server answers the clipboard asynchronously
    QCOMPARE(clipboard->text(QClipboard::Selection), selection);
}

// Without a context menu the editor gives the X11 selection back what it
// held, asking only for its text, and only text within the bound for text
// from outside; an empty copy left there pastes nothing.
void TestAutoCorrectEdit::selectionCopiedBackOnlyAsBoundedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    // 11 characters, within the bound, are given back.
    QTest::addRow("a few words are kept") << QString(11, QLatin1Char('x')) << true;
    // One character over kMaxOutsideTextChars is not.
    QTest::addRow("text above the bound is not") << QString(kMaxOutsideTextChars + 1, QLatin1Char('x')) << false;
    // The shaped text of 65535 characters is not given back either.
    QTest::addRow("a paragraph too slow to show is not")
        << OutsideTextShapes::MakeText(OutsideTextShapes::EShape::kMixed, 65535) << false;
}

void TestAutoCorrectEdit::selectionCopiedBackOnlyAsBoundedText()
{
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");

    auto editor = makeEditor();
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setPlainText(QStringLiteral("some text"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Another program's selection, with a format besides its text.
    auto* held = new QMimeData;
    held->setText(text);
    held->setData(QStringLiteral("application/x-other"), QByteArrayLiteral("other"));
    clipboard->setMimeData(held, QClipboard::Selection);

    // Two Shift+Left make a selection in the editor; without a context menu the editor hands the
    // held selection back.
    typeKeys(editor.get(), QStringLiteral("<End><S-Left><S-Left>"));
    QTest::qWait(50); // the X server answers the clipboard asynchronously
    const QMimeData* now = clipboard->mimeData(QClipboard::Selection);
    QVERIFY(now);
    // The other format is never given back: only text, or nothing.
    QCOMPARE(now->hasFormat(QStringLiteral("application/x-other")), false);
    QCOMPARE(now->text() == text, kept);
    if (!kept)
        QVERIFY(!now->hasText());

    // A middle click pastes what was kept, or nothing.
    editor->moveCursor(QTextCursor::End);
    // A middle click pastes the selection clipboard at the point clicked, here the end of the
    // text.
    QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier, editor->cursorRect().center());
    QCOMPARE(editor->toPlainText(), QStringLiteral("some text") + (kept ? text : QString()));
}

void TestAutoCorrectEdit::lockedRegion()
{
    auto editor = makeEditor();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Without a locked region Backspace works everywhere.
    typeKeys(editor.get(), QStringLiteral("ab<BS>"));
    QCOMPARE(editor->CheckLock(), -1);
    QCOMPARE(editor->toPlainText(), QStringLiteral("a"));

    editor->clear();
    // With two editable words, Backspace at 4, just behind "one ", deletes nothing, while at 6,
    // inside "two", it works.
    editor->SetEditableWords(2);
    typeKeys(editor.get(), QStringLiteral("one two three "));
    // "one |two three "
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(4);
    editor->setTextCursor(cursor);
    typeKeys(editor.get(), QStringLiteral("<BS>"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two three "));
    // CheckLock gives 0 with the cursor at 4, and -1 once it stands at 6.
    QCOMPARE(editor->CheckLock(), 0);

    // A click into the locked words sends the cursor back to the last valid position.
    cursor.setPosition(6);
    editor->setTextCursor(cursor);
    QCOMPARE(editor->CheckLock(), -1);
    const QRect oneRect = editor->cursorRect(QTextCursor(editor->document()));
    // oneRect is the cursor rectangle at the start of the document; 3 pixels right of it lies
    // inside "one".
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, oneRect.center() + QPoint(3, 0));
    QCOMPARE(editor->textCursor().position(), 6);
    // Behind the lock Backspace deletes as usual.
    typeKeys(editor.get(), QStringLiteral("<BS>"));
    // Backspace at 6 deletes the "w" of "two".
    QCOMPARE(editor->toPlainText(), QStringLiteral("one to three "));
}

void TestAutoCorrectEdit::keepCursorAtEnd()
{
    auto editor = makeEditor();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    typeKeys(editor.get(), QStringLiteral("one two"));
    editor->SetKeepCursorAtEnd(true);
    // Keys that move the cursor leave it at the end.
    typeKeys(editor.get(), QStringLiteral("<Left><Home>"));
    QVERIFY(editor->textCursor().atEnd());
    // So does a click at the very start of the document.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->cursorRect(QTextCursor(editor->document())).center());
    QVERIFY(editor->textCursor().atEnd());
    QCOMPARE(editor->toPlainText(), QStringLiteral("one two"));
}

void TestAutoCorrectEdit::highlighterOnDocument()
{
    auto editor = makeEditor();
    // The editor makes the highlighter and parents it to its document, which then owns it.
    CMyHighlighter* highlighter = editor->CreateHighlighter();
    QVERIFY(highlighter);
    QCOMPARE(highlighter->document(), editor->document());
    QCOMPARE(highlighter->parent(), editor->document());
    // After SetHighlightLastBlocks(0, false) and two typed lines, the first block carries no extra
    // formats.
    editor->SetHighlightLastBlocks(0, false);
    typeKeys(editor.get(), QStringLiteral("one<Ret>two"));
    QCOMPARE(editor->document()->blockCount(), 2);
    QVERIFY(editor->document()->firstBlock().layout()->formats().isEmpty());
}

// QTEST_MAIN writes the main function, with a QApplication because the test uses widgets. The moc
// file included after it holds the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestAutoCorrectEdit)
#include "tst_autocorrectedit.moc"
