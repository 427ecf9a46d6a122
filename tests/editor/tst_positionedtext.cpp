/*
 * Checks CPositionedText, a string paired with an int position: its default and cleared state,
 * copying, EndsBefore and Overlay, which splices another record's text in at that record's
 * position. Rows at INT_MIN and INT_MAX pin down results where position arithmetic would leave the
 * int range.
 */
#include "editor/positionedtext.h"
#include "tests/common/testsupport.h"

#include <QTest>

#include <climits>

class TestPositionedText : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void newAndCleared()
    {
        CPositionedText text;
        QVERIFY(text.Text().isEmpty());
        QCOMPARE(text.Position(), 0);
        text = CPositionedText("abc", 7);
        const CPositionedText copy = text;
        QCOMPARE(copy.Text(), "abc");
        QCOMPARE(copy.Position(), 7);
        text.Clear();
        QVERIFY(text.Text().isEmpty());
        QCOMPARE(text.Position(), 0);
    }

    void endsBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("otherPosition");
        QTest::addColumn<bool>("endsBefore");
        // EndsBefore holds when position plus length is at most the other's position: "abc" at 5
        // ends at 8, so an other at 8 or 20 qualifies, and one at 7 or 0 does not.
        QTest::addRow("other right at the end") << "abc" << 5 << 8 << true;
        QTest::addRow("other past the end") << "abc" << 5 << 20 << true;
        QTest::addRow("other on the last character") << "abc" << 5 << 7 << false;
        QTest::addRow("other before the start") << "abc" << 5 << 0 << false;
        QTest::addRow("empty text at the other's position") << "" << 5 << 5 << true;
        // INT_MAX - 1 + 3 exceeds INT_MAX; the expected false rules out an end that wraps to a
        // negative value and so looks earlier than the other.
        QTest::addRow("end beyond the int range") << "abc" << INT_MAX - 1 << INT_MAX << false;
    }

    void endsBefore()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, otherPosition);
        QFETCH(bool, endsBefore);
        QCOMPARE(CPositionedText(text, position).EndsBefore(CPositionedText("x", otherPosition)), endsBefore);
    }

    void overlay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<int>("otherPosition");
        QTest::addColumn<QString>("resultText");
        QTest::addColumn<int>("resultPosition");
        // The other's offset is 16 - 10 = 6, so "hello " is kept, "there" follows, and the
        // position stays 10.
        QTest::addRow("replaces the part from the other's position")
            << "hello world" << 10 << "there" << 16 << "hello there" << 10;
        QTest::addRow("appends at the end") << "abc" << 0 << "def" << 3 << "abcdef" << 0;
        QTest::addRow("negative position takes the other's") << "old" << -1 << "new" << 4 << "new" << 4;
        // The offset 2 - 5 is negative, so none of "abc" is kept, yet the position stays 5.
        QTest::addRow("other starting before keeps nothing") << "abc" << 5 << "x" << 2 << "x" << 5;
        QTest::addRow("other starting past the end keeps all") << "abc" << 0 << "x" << 10 << "abcx" << 0;
        // The same rule as the negative-position row above, checked where INT_MAX - INT_MIN would
        // not fit in an int.
        QTest::addRow("negative position far from the other") << "abc" << INT_MIN << "x" << INT_MAX << "x" << INT_MAX;
    }

    void overlay()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, otherText);
        QFETCH(int, otherPosition);
        QFETCH(QString, resultText);
        QFETCH(int, resultPosition);
        CPositionedText record(text, position);
        record.Overlay(CPositionedText(otherText, otherPosition));
        QCOMPARE(record.Text(), resultText);
        QCOMPARE(record.Position(), resultPosition);
    }
};

QTEST_GUILESS_MAIN(TestPositionedText)
#include "tst_positionedtext.moc"
