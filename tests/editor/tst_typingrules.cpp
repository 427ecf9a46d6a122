/*
 * Checks the editor's typing helpers: whether one typed character ends a word, whether a text
 * holds a non-boundary, which keys are modifiers or Alt-typed, which marks open a sentence, and
 * the step rules that say when a capital is due. The step rules are fed one key text at a time,
 * together with a state the caller keeps between calls. RunRule and textStart turn each yes into a
 * "^" before that key, so a whole key sequence compares as one string. Each data function feeds
 * rows to the slot of the same name.
 */
#include "editor/typingrules.h"
#include "tests/common/testsupport.h"

#include <QStringList>
#include <QTest>

namespace {

// Runs a rule over keys (one text each) and marks every key whose capital is
// due with "^" before it: {"o","k",".","\"","␣","n"} -> "ok.\" ^n".
QString RunRule(bool (*rule)(bool, int&, const QString&), const QStringList& keys)
{
    // The rule reads and updates this int on every key, so it must live across the whole loop; a
    // fresh sequence starts at 0.
    int state = 0;
    QString marked;
    for (const QString& key : keys) {
        // The first argument switches the rule on; the "^" goes before the key because the rule
        // answers for the key it was just given.
        if (rule(true, state, key))
            marked += QLatin1Char('^');
        marked += key;
    }
    return marked;
}

// Splits a typed string into one key per UTF-16 unit, so it suits only texts within the first
// plane; keys longer than one character are written out by hand in the data rows.
QStringList Keys(const QString& typed)
{
    QStringList keys;
    for (QChar c : typed)
        keys << QString(c);
    return keys;
}

} // namespace

class TestTypingRules : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Only a single character can end a word: two dots or an empty text do not, while an emoji of
    // two units still counts as one character. A held Ctrl turns even a line break or an emoji
    // into no word end. Letters, digits, underscore, combining marks and control characters such
    // as backspace, escape and delete never end a word.
    void wordEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("ends");
        QTest::addRow("blank") << " " << false << true;
        QTest::addRow("full stop") << "." << false << true;
        QTest::addRow("line break") << "\r" << false << true;
        QTest::addRow("tab") << "\t" << false << true;
        QTest::addRow("ctrl+return") << "\r" << true << false;
        QTest::addRow("letter") << "a" << false << false;
        QTest::addRow("digit") << "7" << false << false;
        QTest::addRow("underscore") << "_" << false << false;
        QTest::addRow("combining mark") << QString(QChar(0x0301)) << false << false;
        QTest::addRow("backspace") << "\b" << false << false;
        QTest::addRow("escape") << QString(QChar(0x1B)) << false << false;
        QTest::addRow("delete") << QString(QChar(0x7F)) << false << false;
        QTest::addRow("U+001C") << QString(QChar(0x1C)) << false << false;
        QTest::addRow("U+001F") << QString(QChar(0x1F)) << false << false;
        QTest::addRow("two characters") << ".." << false << false;
        QTest::addRow("nothing") << "" << false << false;
        // A character outside the first plane is one character of two units.
        QTest::addRow("emoji") << QStringLiteral("\U0001F600") << false << true;
        QTest::addRow("emoji with Ctrl") << QStringLiteral("\U0001F600") << true << false;
        QTest::addRow("half of a flag") << QStringLiteral("\U0001F1E9") << false << true;
        QTest::addRow("supplementary letter") << QStringLiteral("\U00010330") << false << false;
        QTest::addRow("two emoji") << QStringLiteral("\U0001F600\U0001F600") << false << false;
    }

    // Ctrl maps to Qt::ControlModifier and anything else to no modifier, so only that one modifier
    // is exercised here.
    void wordEnd()
    {
        QFETCH(QString, text);
        QFETCH(bool, ctrl);
        QFETCH(bool, ends);
        QCOMPARE(IsWordEnd(text, ctrl ? Qt::ControlModifier : Qt::NoModifier), ends);
    }

    // The rows expect false only for texts of single characters with one separator between them,
    // such as "a b.c" or "a😀b". Adjacent letters, two adjacent blanks, an emoji alone or at an
    // end, and the empty text all give true.
    void nonBoundary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contains");
        QTest::addRow("single word character") << "a" << false;
        QTest::addRow("single characters apart") << "a b.c" << false;
        QTest::addRow("two word characters") << "ab" << true;
        QTest::addRow("two other characters") << "a  b" << true;
        QTest::addRow("empty") << "" << true;
        QTest::addRow("one emoji") << QStringLiteral("\U0001F600") << true;
        QTest::addRow("letter and emoji") << QStringLiteral("a\U0001F600") << true;
        QTest::addRow("single supplementary letters apart") << QStringLiteral("\U00010330 \U00010331") << false;
        QTest::addRow("letter, emoji, letter") << QStringLiteral("a\U0001F600b") << false;
    }

    void nonBoundary()
    {
        QFETCH(QString, text);
        QFETCH(bool, contains);
        QCOMPARE(ContainsNonBoundary(text), contains);
    }

    // After \n or \r, blanks and opening marks are passed over and the next letter takes the
    // capital. A digit, a capital, a closing mark, U+0085 or a multi-character key ends the wait
    // without a capital. Example "\n1b\nBc": the 1 and the B each use up the chance, so nothing is
    // marked.
    void lineStart_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("marked");
        QTest::addRow("after a line break") << Keys("a\nb") << "a\n^b";
        QTest::addRow("blanks after the break are skipped") << Keys("\n \tb") << "\n \t^b";
        QTest::addRow("only the first letter") << Keys("\nbc") << "\n^bc";
        QTest::addRow("a capital or digit uses the chance up") << Keys("\n1b\nBc") << "\n1b\nBc";
        QTest::addRow("carriage return counts") << Keys("\rb") << "\r^b";
        QTest::addRow("no break, no capital") << Keys("ab") << "ab";
        // A key of two characters resets the state, so the b after it gets no capital.
        QTest::addRow("a longer text resets") << QStringList({"\n", "xy", "b"}) << "\nxyb";
        QTest::addRow("U+0085 is no white space") << QStringList({"\n", QString(QChar(0x85)), "b"})
                                                  << "\n" + QString(QChar(0x85)) + "b";
        QTest::addRow("opening marks are passed over") << Keys(QStringLiteral("\n \u201e(b")) << QStringLiteral("\n \u201e(^b");
        QTest::addRow("a closing mark ends the wait") << Keys(QStringLiteral("\n)b")) << "\n)b";
        QTest::addRow("a digit after a mark ends the wait") << Keys("\n(1b") << "\n(1b";
    }

    void lineStart()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, marked);
        QCOMPARE(RunRule(StepLineStartRule, keys), marked);
    }

    // A capital is due after ., ? or ! once at least one blank or tab has followed; a straight
    // quote may stand right after the stop, and opening marks after the blank are passed over.
    // Example "ok.\" next": the quote keeps the rule waiting, the blank arms it, and n is marked.
    void punctuation_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("marked");
        QTest::addRow("after a full stop") << Keys("ok. next") << "ok. ^next";
        QTest::addRow("after a quotation mark") << Keys("ok.\" next") << "ok.\" ^next";
        QTest::addRow("question and exclamation") << Keys("a? b! c") << "a? ^b! ^c";
        QTest::addRow("several blanks") << Keys("a.  \tb") << "a.  \t^b";
        QTest::addRow("no blank, no capital") << Keys("a.b") << "a.b";
        QTest::addRow("comma is no sentence end") << Keys("a, b") << "a, b";
        QTest::addRow("a longer text resets") << QStringList({".", " ", "xy", "b"}) << ". xyb";
        QTest::addRow("opening marks are passed over") << Keys(QStringLiteral("a. \u00bf\u00a1\"'b")) << QStringLiteral("a. \u00bf\u00a1\"'^b");
        QTest::addRow("blanks between marks") << Keys(QStringLiteral("a. \u00ab b")) << QStringLiteral("a. \u00ab ^b");
        // Without a blank first, the ( ends the wait instead of being passed over.
        QTest::addRow("a mark needs the blank first") << Keys("a.(b") << "a.(b";
        QTest::addRow("a closing mark ends the wait") << Keys(QStringLiteral("a. \u00bbb")) << QStringLiteral("a. \u00bbb");
    }

    // The marks that may open a sentence: categories Ps and Pi, the straight
    // quotation mark and apostrophe, and the inverted marks of Spanish.
    void openingMark_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("opening");
        // Each row pairs one UTF-16 unit with whether IsOpeningMark should accept it; the row is
        // named after its code in U+XXXX form.
        const struct
        {
            char16_t mark;
            bool opening;
        } marks[] = {
            { u'(', true },      { u'[', true },      { u'{', true },      { u'\u201e', true }, { u'\u201a', true },
            { u'\u00ab', true }, { u'\u2039', true }, { u'\u201c', true }, { u'\u2018', true }, { u'\u300c', true },
            { u'"', true },      { u'\'', true },     { u'\u00bf', true }, { u'\u00a1', true }, { u')', false },
            { u'\u00bb', false }, { u'\u201d', false }, { u'\u300d', false }, { u'.', false },    { u'-', false },
            { u' ', false },     { u'a', false },     { u'1', false },
        };
        for (const auto& mark : marks)
            QTest::addRow("U+%04X", unsigned(mark.mark)) << QString(QChar(mark.mark)) << mark.opening;
    }

    void openingMark()
    {
        QFETCH(QString, mark);
        QFETCH(bool, opening);
        // Only the first unit is tested, so every mark in the table lies within the first plane.
        QCOMPARE(IsOpeningMark(mark.at(0)), opening);
    }

    // The capital due where a text was replaced: only at a line start, and
    // kept over opening marks. "^" marks the key that takes it.
    void textStart_data()
    {
        // At a line start the first key decides: a letter, a blank or a longer text takes the
        // capital and ends the wait, while opening marks pass it on to the next key. When not at a
        // line start, no key is marked.
        QTest::addColumn<bool>("atLineStart");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("marked");
        QTest::addRow("the first key takes it") << true << Keys("ab") << "^ab";
        QTest::addRow("over opening marks") << true << Keys(QStringLiteral("\u00bf(ab")) << QStringLiteral("\u00bf(^ab");
        QTest::addRow("a blank uses it up") << true << Keys(" ab") << "^ ab";
        QTest::addRow("a longer text uses it up") << true << QStringList({"xy", "b"}) << "^xyb";
        QTest::addRow("not at a line start") << false << Keys("(ab") << "(ab";
    }

    void textStart()
    {
        QFETCH(bool, atLineStart);
        QFETCH(QStringList, keys);
        QFETCH(QString, marked);
        // This rule keeps its pending flag in a bool the caller owns; it starts true and the rule
        // is expected to clear it.
        bool due = true;
        QString result;
        for (const QString& key : keys) {
            if (StepTextStartRule(due, atLineStart, key))
                result += QLatin1Char('^');
            result += key;
        }
        QCOMPARE(result, marked);
        // Every row must end with the flag cleared, including the row that is not at a line start.
        QVERIFY(!due);
    }

    // Same harness as lineStart, with StepPunctuationRule switched on.
    void punctuation()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, marked);
        QCOMPARE(RunRule(StepPunctuationRule, keys), marked);
    }

    // Caps Lock and Num Lock count as modifiers alongside Shift, Ctrl, Alt, AltGr and Meta; a
    // function key, a letter and Key_unknown do not.
    void modifierKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("modifier");
        QTest::addRow("Shift") << int(Qt::Key_Shift) << true;
        QTest::addRow("Caps Lock") << int(Qt::Key_CapsLock) << true;
        QTest::addRow("Alt") << int(Qt::Key_Alt) << true;
        QTest::addRow("AltGr") << int(Qt::Key_AltGr) << true;
        QTest::addRow("Meta") << int(Qt::Key_Meta) << true;
        QTest::addRow("Num Lock") << int(Qt::Key_NumLock) << true;
        QTest::addRow("Ctrl") << int(Qt::Key_Control) << true;
        QTest::addRow("F4 types nothing but is no modifier") << int(Qt::Key_F4) << false;
        QTest::addRow("a letter") << int(Qt::Key_A) << false;
        QTest::addRow("unknown key") << int(Qt::Key_unknown) << false;
    }

    void modifierKey()
    {
        QFETCH(int, key);
        QFETCH(bool, modifier);
        QCOMPARE(IsModifierKey(key), modifier);
    }

    // The modifiers and texts as keys arrive under X11 (German and Dutch
    // layouts): AltGr characters carry GroupSwitchModifier, never Alt.
    void altTypedKey_data()
    {
        // Only Alt with printable text is dropped, even with Shift or a character beyond the BMP.
        // Text that also carries GroupSwitchModifier or Control stays, and so do return, tab and
        // empty text under Alt.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("dropped");
        // Held as an int for the int column and turned back into Qt::KeyboardModifiers in
        // altTypedKey.
        const int alt = Qt::AltModifier;
        QTest::addRow("Alt+F") << "f" << alt << true;
        QTest::addRow("Alt+Shift+F") << "F" << int(alt | Qt::ShiftModifier) << true;
        QTest::addRow("Alt+1") << "1" << alt << true;
        QTest::addRow("Alt+Space") << " " << alt << true;
        QTest::addRow("Alt+full stop") << "." << alt << true;
        QTest::addRow("Alt with a character beyond the BMP") << QStringLiteral("𝒜") << alt << true;
        QTest::addRow("AltGr+Q gives @") << "@" << int(Qt::GroupSwitchModifier) << false;
        QTest::addRow("AltGr+E gives the euro sign") << QStringLiteral("€") << int(Qt::GroupSwitchModifier) << false;
        QTest::addRow("AltGr with Alt held as well") << "@" << int(alt | Qt::GroupSwitchModifier) << false;
        QTest::addRow("Ctrl+Alt+Q: a control character") << "\x11" << int(alt | Qt::ControlModifier) << false;
        QTest::addRow("Ctrl+Alt with printable text") << "q" << int(alt | Qt::ControlModifier) << false;
        QTest::addRow("Alt+Return") << "\r" << alt << false;
        QTest::addRow("Alt+Tab") << "\t" << alt << false;
        QTest::addRow("Alt alone") << "" << alt << false;
        QTest::addRow("a plain letter") << "f" << int(Qt::NoModifier) << false;
        QTest::addRow("Shift with a letter") << "F" << int(Qt::ShiftModifier) << false;
    }

    void altTypedKey()
    {
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, dropped);
        QCOMPARE(IsAltTypedKey(text, Qt::KeyboardModifiers(modifiers)), dropped);
    }

    // With the first argument false, neither rule marks any key, even over sequences that would
    // give a capital when the rule is on. The state is reset between the two rules so neither sees
    // the other's progress.
    void rulesSwitchedOff()
    {
        int state = 0;
        for (const QString& key : Keys(". \nb"))
            QVERIFY(!StepPunctuationRule(false, state, key));
        state = 0;
        for (const QString& key : Keys("\nb"))
            QVERIFY(!StepLineStartRule(false, state, key));
    }
};

QTEST_GUILESS_MAIN(TestTypingRules)
#include "tst_typingrules.moc"
