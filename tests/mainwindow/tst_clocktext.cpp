/*
 * Checks that ClockText writes a date and time in the given locale as weekday, day, month name and
 * year, then "  -  ", then 24-hour hours and minutes. Rows cover English, Dutch and Swedish names,
 * and a one-digit day beside a zero-padded hour.
 */
#include "mainwindow/clocktext.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

class TestClockText : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");

        // The 42 seconds are missing from the expected text, so the clock shows minutes only.
        const QDateTime afternoon(QDate(2026, 12, 16), QTime(17, 5, 42));
        const QDateTime morning(QDate(2026, 3, 1), QTime(9, 0));
        QTest::addRow("English") << "en_GB" << afternoon << "Wednesday 16 December 2026  -  17:05";
        QTest::addRow("English, small day and hour") << "en_GB" << morning << "Sunday 1 March 2026  -  09:00";
        QTest::addRow("Dutch names") << "nl_NL" << afternoon << "woensdag 16 december 2026  -  17:05";
        QTest::addRow("Swedish names") << "sv_SE" << morning << QStringLiteral("söndag 1 mars 2026  -  09:00");
    }

    void text()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(ClockText(dateTime, QLocale(locale)), text);
    }
};

QTEST_GUILESS_MAIN(TestClockText)
#include "tst_clocktext.moc"
