/*
 * Checks CTextDelta, a record of one edit. It holds a position, a count of removed characters, the
 * inserted text, a tail length equal to the old text's length from the position on, a 16-bit
 * checksum of that tail, and two caller integers. Diff builds the record from two texts or from
 * two CPositionedText records. Apply replays it either at its position or counted back from the
 * end of a longer target, where the tail checksum must match. ToKeystrokes turns it into
 * backspaces and typed characters. Apply and Checksum treat U+2029 as "\n" and U+2060 as U+00AD;
 * ToKeystrokes does not.
 */
#include "editor/textdelta.h"
#include "tests/common/testsupport.h"

#include <QTest>

#include <climits>

// Registers CTextDelta with Qt's meta-type system, which QTest::addColumn<CTextDelta> and QFETCH
// need in order to carry records as row data.
Q_DECLARE_METATYPE(CTextDelta)

namespace {

// Both caller integers are 0; the rows that use this helper check only the edit.
CTextDelta Diffed(const QString& oldText, const QString& newText)
{
    CTextDelta delta;
    delta.Diff(oldText, newText, 0, 0);
    return delta;
}

// What an editor ending in `text` holds after `keys` were typed at its end.
QString Typed(QString text, const QString& keys)
{
    // Only the end of the text changes: a backspace key drops the last character and any other key
    // is appended, as typing with the cursor at the end would do.
    for (const QChar key : keys) {
        if (key == QChar(CTextDelta::kBackspace))
            text.chop(1);
        else
            text += key;
    }
    return text;
}

} // namespace

class TestTextDelta : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void diff_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tail");
        QTest::addColumn<bool>("empty");
        // The tail is the old length from the position on: "hello world" has 11 characters and the
        // edit starts at 6, so the tail is 11 - 6 = 5, "world".
        QTest::addRow("insertion") << "hello world" << "hello there world" << 6 << 0 << "there " << 5 << false;
        QTest::addRow("deletion") << "abcd" << "abc" << 3 << 1 << "" << 1 << false;
        QTest::addRow("append") << "abc" << "abcd" << 3 << 0 << "d" << 0 << false;
        QTest::addRow("equal texts") << "same" << "same" << 4 << 0 << "" << 0 << true;
        // The removed characters belong to the tail: 11 - 4 = 7 covers "cat sat", not just "sat".
        QTest::addRow("replacement") << "the cat sat" << "the dog sat" << 4 << 3 << "dog" << 7 << false;
        // The common start "abb" is 3 long, and a common end of 3 would also fit. In the
        // 4-character old text the two would overlap, so the end is cut to 1 and one "b" is
        // inserted at 3.
        QTest::addRow("common end does not overlap the common start")
            << "abba" << "abbba" << 3 << 0 << "b" << 1 << false;
        QTest::addRow("from empty") << "" << "abc" << 0 << 0 << "abc" << 0 << false;
        QTest::addRow("to empty") << "abc" << "" << 0 << 3 << "" << 3 << false;
        QTest::addRow("line break kept in the tail") << "a\nb" << "xa\nb" << 0 << 0 << "x" << 3 << false;
    }

    void diff()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, text);
        QFETCH(int, tail);
        QFETCH(bool, empty);
        CTextDelta delta;
        // Diff returns whether the record came out empty, and it stores 4 and 5 as the caller
        // integers checked below.
        QCOMPARE(delta.Diff(oldText, newText, 4, 5), empty);
        QCOMPARE(delta.IsEmpty(), empty);
        QCOMPARE(delta.Position(), position);
        QCOMPARE(delta.RemovedCount(), removed);
        QCOMPARE(delta.Text(), text);
        QCOMPARE(delta.TailLength(), tail);
        // A count of -1 sums from the position to the end, so the stored checksum covers exactly
        // the tail.
        QCOMPARE(int(delta.TailChecksum()), CTextDelta::Checksum(oldText, position, -1));
        QCOMPARE(delta.FirstUserValue(), 4);
        QCOMPARE(delta.SecondUserValue(), 5);

        // The record turns the old text into the new one, at its position and
        // from the end of a longer copy.
        QString target = oldText;
        QCOMPARE(delta.Apply(target, false), CTextDelta::kApplied);
        QCOMPARE(target, newText);
        target = "Prefix. " + oldText;
        // From the end, any code of 0 or more is accepted as success, since the code depends on
        // the kind of edit in the row.
        QVERIFY(delta.Apply(target, true) >= 0);
        QCOMPARE(target, "Prefix. " + newText);
    }

    void diffPositioned_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<int>("oldPosition");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newPosition");
        QTest::addColumn<bool>("oldCleared");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tail");
        // The new record starts 16 - 10 = 6 characters into "hello world", so it is compared with
        // "world". Only "!" is new, at 6 + 5 = 11, and the old record is kept.
        QTest::addRow("new starts inside the old") << "hello world" << 10 << "world!" << 16 << false << 11 << "!" << 0;
        QTest::addRow("new starts at the old's end") << "abc" << 0 << "de" << 3 << false << 3 << "de" << 0;
        // When the new record starts neither within the old one nor right at its end, the old
        // record is cleared and the whole new text becomes an insertion at 0.
        QTest::addRow("new starts before the old") << "abc" << 10 << "xyz" << 5 << true << 0 << "xyz" << 0;
        QTest::addRow("new starts past the old's end") << "abc" << 0 << "x" << 10 << true << 0 << "x" << 0;
        // The offset INT_MAX - INT_MIN and its reverse do not fit in an int; both rows expect the
        // clearing rule.
        QTest::addRow("positions at the ends of the int range")
            << "abc" << INT_MIN << "x" << INT_MAX << true << 0 << "x" << 0;
        QTest::addRow("positions at the ends of the int range, reversed")
            << "abc" << INT_MAX << "x" << INT_MIN << true << 0 << "x" << 0;
    }

    void diffPositioned()
    {
        QFETCH(QString, oldText);
        QFETCH(int, oldPosition);
        QFETCH(QString, newText);
        QFETCH(int, newPosition);
        QFETCH(bool, oldCleared);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, tail);
        CPositionedText oldPositioned(oldText, oldPosition);
        CTextDelta delta;
        QVERIFY(!delta.Diff(oldPositioned, CPositionedText(newText, newPosition), 0, 0));
        QCOMPARE(oldPositioned.Text(), oldCleared ? QString() : oldText);
        QCOMPARE(oldPositioned.Position(), oldCleared ? 0 : oldPosition);
        QCOMPARE(delta.Position(), position);
        QCOMPARE(delta.RemovedCount(), 0);
        QCOMPARE(delta.Text(), text);
        QCOMPARE(delta.TailLength(), tail);
    }

    void apply_data()
    {
        QTest::addColumn<CTextDelta>("delta");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("expected");

        // From the end: each result code.
        QTest::addRow("append") << Diffed("abc", "abcd") << "xxabc" << true << CTextDelta::kApplied << "xxabcd";
        // From the end, an insertion gives kInserted, a replacement kReplaced and a deletion
        // kDeleted, while the append above gives kApplied. Each target has extra text in front of
        // the old one.
        QTest::addRow("insertion") << Diffed("hello world", "hello there world") << "Say: hello world" << true
                                   << CTextDelta::kInserted << "Say: hello there world";
        QTest::addRow("replacement") << Diffed("the cat sat", "the dog sat") << "so the cat sat" << true
                                     << CTextDelta::kReplaced << "so the dog sat";
        QTest::addRow("deletion") << Diffed("abcd", "abc") << "zzabcd" << true << CTextDelta::kDeleted << "zzabc";
        // The last five characters "wOrld" have a different sum from "world", so the target is not
        // changed.
        QTest::addRow("tail changed before the end") << Diffed("hello world", "hello there world") << "hello wOrld"
                                                     << true << CTextDelta::kChecksumMismatch << "hello wOrld";
        QTest::addRow("target shorter than the tail") << Diffed("hello world", "hello there world") << "rld" << true
                                                      << CTextDelta::kTargetTooShort << "rld";
        // The constructor arguments, as these rows use them, are position, tail length, checksum,
        // removed count and text.
        QTest::addRow("negative tail") << CTextDelta(0, -1, 0, 0, "x") << "abc" << true << CTextDelta::kUnusable << "abc";
        QTest::addRow("more removed than the tail holds")
            << CTextDelta(0, 1, 'c', 5, "") << "abc" << true << CTextDelta::kUnusable << "abc";
        QTest::addRow("negative removed count")
            << CTextDelta(0, 1, 'c', -2, "x") << "abc" << true << CTextDelta::kUnusable << "abc";
        // Editor text: paragraph separators and word joiners match "\n" and soft hyphens.
        QTest::addRow("plain-text record onto editor line breaks") << Diffed("a\nb", "xa\nb") << QStringLiteral("A: a\u2029b")
                                                                 << true << CTextDelta::kInserted
                                                                 << QStringLiteral("A: xa\u2029b");
        QTest::addRow("plain-text record onto editor word joiners")
            << Diffed(QStringLiteral("co\u00ADop"), QStringLiteral("the co\u00ADop")) << QStringLiteral("co\u2060op")
            << true << CTextDelta::kInserted << QStringLiteral("the co\u2060op");

        // At the position: no checksum test, but the change must lie inside the target.
        QTest::addRow("at the position, whatever the checksum")
            << CTextDelta(1, 2, 999, 1, "X") << "abc" << false << CTextDelta::kApplied << "aXc";
        QTest::addRow("at the very end") << CTextDelta(3, 0, 0, 0, "d") << "abc" << false << CTextDelta::kApplied
                                         << "abcd";
        QTest::addRow("position past the end appends")
            << CTextDelta(10, 0, 0, 0, "x") << "abc" << false << CTextDelta::kApplied << "abcx";
        QTest::addRow("removal running past the end stops there")
            << CTextDelta(2, 5, 0, 5, "") << "abc" << false << CTextDelta::kApplied << "ab";
        QTest::addRow("negative position") << CTextDelta(-1, 0, 0, 0, "x") << "abc" << false << CTextDelta::kUnusable
                                           << "abc";
        QTest::addRow("negative removed count at the position")
            << CTextDelta(1, 0, 0, -1, "x") << "abc" << false << CTextDelta::kUnusable << "abc";
        QTest::addRow("huge position and count")
            << CTextDelta(INT_MAX, INT_MAX, 0, INT_MAX, "x") << "abc" << false << CTextDelta::kApplied << "abcx";
    }

    void apply()
    {
        QFETCH(CTextDelta, delta);
        QFETCH(QString, target);
        QFETCH(bool, fromEnd);
        QFETCH(int, result);
        QFETCH(QString, expected);
        // Saved first because an append at the position moves the record: position 10 on "abc"
        // gives "abcx", so 4 - 1 = 3 is expected afterwards.
        const int position = delta.Position();
        QCOMPARE(delta.Apply(target, fromEnd), result);
        QCOMPARE(target, expected);
        // Only an append at the position moves the record, to the end it appended at.
        if (!fromEnd && result >= 0 && position >= expected.size() - delta.Text().size())
            QCOMPARE(delta.Position(), int(expected.size() - delta.Text().size()));
        else
            QCOMPARE(delta.Position(), position);
    }

    void checksum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("sum");
        // The checksum adds UTF-16 code units, 97 + 98 for "ab"; a count of -1 means up to the
        // end.
        QTest::addRow("whole text") << "ab" << 0 << -1 << 97 + 98;
        QTest::addRow("paragraph separator counts as line feed") << QStringLiteral("\u2029") << 0 << -1 << 10;
        QTest::addRow("word joiner counts as soft hyphen") << QStringLiteral("\u2060") << 0 << -1 << 0xAD;
        QTest::addRow("part of the text") << "abc" << 1 << 1 << 98;
        QTest::addRow("count past the end stops there") << "abc" << 1 << 100 << 98 + 99;
        QTest::addRow("start past the end covers nothing") << "abc" << 5 << -1 << 0;
        QTest::addRow("negative start counts from the first") << "abc" << -5 << -1 << 97 + 98 + 99;
        // Two units of 0xFFFF sum to 0x1FFFE; keeping the low 16 bits leaves 0xFFFE.
        QTest::addRow("kept to 16 bits") << QString(2, QChar(0xFFFF)) << 0 << -1 << 0xFFFE;
        // 100000 units of 0xFFFF, with INT_MAX as the count, must still give the low 16 bits of
        // the full sum.
        QTest::addRow("long text stays in 16 bits") << QString(100000, QChar(0xFFFF)) << 0 << INT_MAX
                                                    << int((100000ull * 0xFFFF) & 0xFFFF);
    }

    void checksum()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, sum);
        QCOMPARE(CTextDelta::Checksum(text, start, count), sum);
    }

    void setAppend_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("expectedFirst");
        QTest::addColumn<int>("expectedSecond");
        // The rows show which pairs replace the 7 and 8 set by Diff: a second value above 0, or a
        // second of 0 with a first of 5. Both 0, or a negative second, leave 7 and 8 in place.
        QTest::addRow("second above 0 takes both") << 1 << 2 << 1 << 2;
        QTest::addRow("both 0 keeps the old values") << 0 << 0 << 7 << 8;
        QTest::addRow("second 0, first set takes both") << 5 << 0 << 5 << 0;
        QTest::addRow("second negative keeps the old values") << 3 << -1 << 7 << 8;
    }

    void setAppend()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, expectedFirst);
        QFETCH(int, expectedSecond);
        CTextDelta delta;
        delta.Diff("hello world", "hello there world", 7, 8);
        // An append record has position, tail, removed count and checksum all 0, so from the end
        // it adds its text after any target. SetAppend returns true for the empty text below.
        QVERIFY(!delta.SetAppend("more", first, second));
        QCOMPARE(delta.Position(), 0);
        QCOMPARE(delta.TailLength(), 0);
        QCOMPARE(delta.RemovedCount(), 0);
        QCOMPARE(delta.TailChecksum(), quint16(0));
        QCOMPARE(delta.Text(), "more");
        QCOMPARE(delta.FirstUserValue(), expectedFirst);
        QCOMPARE(delta.SecondUserValue(), expectedSecond);
        QVERIFY(delta.SetAppend(QString(), first, second));

        delta.Clear();
        QVERIFY(delta.IsEmpty());
        QCOMPARE(delta.FirstUserValue(), 0);
        QCOMPARE(delta.SecondUserValue(), 0);
        QVERIFY(delta.Text().isEmpty());
    }

    void setDeleteAll()
    {
        CTextDelta delta;
        // The record deletes a tail of 3 whose sum must be that of "abc", so from the end it
        // removes the last three characters of "xyzabc".
        QVERIFY(!delta.SetDeleteAll("abc"));
        QCOMPARE(delta.Position(), 0);
        QCOMPARE(delta.TailLength(), 3);
        QCOMPARE(delta.RemovedCount(), 3);
        QVERIFY(delta.Text().isEmpty());
        QString target = "xyzabc";
        QCOMPARE(delta.Apply(target, true), CTextDelta::kDeleted);
        QCOMPARE(target, "xyz");
        QVERIFY(delta.SetDeleteAll(QString()));
    }

    void getText_data()
    {
        QTest::addColumn<CTextDelta>("delta");
        QTest::addColumn<bool>("stripJoiners");
        QTest::addColumn<QString>("text");
        CTextDelta append;
        append.SetAppend(QStringLiteral("a\u00ADb\u2060c"), 0, 0);
        QTest::addRow("append as it is") << append << false << QStringLiteral("a\u00ADb\u2060c");
        QTest::addRow("append without joiners") << append << true << "abc";
        // GetText gives text only for a record whose checksum is 0, as SetAppend leaves it. The
        // Diff of an insertion keeps the sum of "world".
        QTest::addRow("checksum not 0 gives nothing") << Diffed("hello world", "hello there world") << false << "";
        QTest::addRow("wrong checksum gives nothing") << CTextDelta(0, 0, 1, 0, "text") << true << "";
    }

    void getText()
    {
        QFETCH(CTextDelta, delta);
        QFETCH(bool, stripJoiners);
        QFETCH(QString, text);
        QCOMPARE(delta.GetText(stripJoiners), text);
    }

    void replaceSoftHyphens()
    {
        CTextDelta delta;
        delta.SetAppend(QStringLiteral("Zeit\u00ADung, co-op\u2060s \u00AD"), 0, 0);
        delta.ReplaceSoftHyphens();
        // Every U+00AD, even one standing alone after a space, becomes U+2060, while the
        // hyphen-minus and an existing U+2060 stay.
        QCOMPARE(delta.Text(), QStringLiteral("Zeit\u2060ung, co-op\u2060s \u2060"));
    }

    void toKeystrokes_data()
    {
        QTest::addColumn<CTextDelta>("delta");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("applied");
        const QChar bs(CTextDelta::kBackspace);
        QTest::addRow("append") << Diffed("abc", "abcd") << "xabc" << "d" << "xabcd";
        // The keys are one backspace per tail character, then the inserted text, then the tail
        // past the removed part: 5 backspaces erase "world", and "there world" is typed.
        QTest::addRow("insertion") << Diffed("hello world", "hello there world") << "Hi, hello world"
                                   << QString(5, bs) + "there world" << "Hi, hello there world";
        // The tail of 7 is "cat sat"; three of its characters are removed, so "dog" plus the kept
        // " sat" are typed.
        QTest::addRow("replacement") << Diffed("the cat sat", "the dog sat") << "the cat sat"
                                     << QString(7, bs) + "dog sat" << "the dog sat";
        QTest::addRow("deletion") << Diffed("abcd", "abc") << "abcd" << QString(bs) << "abc";
        // The last character "X" does not sum like "d", so no keys are produced and the target
        // stays as it was.
        QTest::addRow("end does not match") << Diffed("abcd", "abc") << "abcX" << "" << "abcX";
        QTest::addRow("target shorter than the tail") << Diffed("hello world", "hello there world") << "ld" << ""
                                                      << "ld";
        QTest::addRow("negative tail") << CTextDelta(0, -1, 0, 0, "x") << "abc" << "" << "abc";
        QTest::addRow("more removed than the tail holds") << CTextDelta(0, 1, 'c', 3, "x") << "abc" << "" << "abc";
        QTest::addRow("negative removed count") << CTextDelta(0, 1, 'c', -3, "x") << "abc" << "" << "abc";
        // The keystroke sum is the plain one: editor line breaks do not match.
        QTest::addRow("paragraph separator is not a line feed here") << Diffed("a\nb", "xa\nb")
                                                                     << QStringLiteral("a\u2029b") << ""
                                                                     << QStringLiteral("a\u2029b");
    }

    void toKeystrokes()
    {
        QFETCH(CTextDelta, delta);
        QFETCH(QString, target);
        QFETCH(QString, keys);
        QFETCH(QString, applied);
        QString untouched = target;
        // With false the target is only read; with true, below, it is edited as the keys would
        // edit it.
        QCOMPARE(delta.ToKeystrokes(untouched, false), keys);
        QCOMPARE(untouched, target);
        if (!keys.isEmpty())
            QCOMPARE(Typed(target, keys), applied);
        QCOMPARE(delta.ToKeystrokes(target, true), keys);
        QCOMPARE(target, applied);
    }
};

QTEST_GUILESS_MAIN(TestTextDelta)
#include "tst_textdelta.moc"
