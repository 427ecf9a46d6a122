/*
 * Checks that StepFontSize and ClampFontSize keep a font size within 10 to 200, the spin box
 * range, including for sizes already outside it.
 */
#include "mainwindow/fontsize.h"

#include <QTest>

#include <limits>

class TestFontSize : public QObject
{
    Q_OBJECT

private slots:
    void step_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("result");

        QTest::addRow("up by one") << 26 << 1 << 27;
        QTest::addRow("down by one") << 26 << -1 << 25;
        QTest::addRow("up to the top") << 199 << 1 << 200;
        QTest::addRow("the top stays") << 200 << 1 << 200;
        QTest::addRow("down to the bottom") << 11 << -1 << 10;
        QTest::addRow("the bottom stays") << 10 << -1 << 10;
        // A size outside the range is first brought into it rather than moved by the step: 0 plus
        // one gives 10, not 1.
        QTest::addRow("a damaged 0 goes up to the bottom, not to 1") << 0 << 1 << 10;
        QTest::addRow("a damaged negative size goes down to the bottom") << -40 << -1 << 10;
        QTest::addRow("a damaged huge size goes down to the top") << 5000 << -1 << 200;
        // Adding 1 to the largest int would overflow; the expected 200 shows that the top limit
        // applies.
        QTest::addRow("the largest int does not overflow") << std::numeric_limits<int>::max() << 1 << 200;
        QTest::addRow("the smallest int does not overflow") << std::numeric_limits<int>::min() << -1 << 10;
    }

    void step()
    {
        QFETCH(int, size);
        QFETCH(int, step);
        QFETCH(int, result);
        QCOMPARE(StepFontSize(size, step), result);
    }

    void clamp_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("result");
        QTest::addRow("inside stays") << 26 << 26;
        QTest::addRow("0 becomes 10") << 0 << 10;
        QTest::addRow("too large becomes 200") << 201 << 200;
    }

    void clamp()
    {
        QFETCH(int, size);
        QFETCH(int, result);
        QCOMPARE(ClampFontSize(size), result);
    }
};

QTEST_GUILESS_MAIN(TestFontSize)
#include "tst_fontsize.moc"
