/*
 * Checks the HTML heading that ListsOverviewHeading builds for a printed list overview. The
 * heading is a table with a title row, one row per preset name, a date row, and then three line
 * breaks. Expected strings are compared whole, so any change to markup or spacing must be mirrored
 * here. A marking translator shows which captions pass through translation.
 */
#include "presets/listsoverviewheading.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/testsupport.h"

#include <QTest>

class TestListsOverviewHeading : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void heading_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("allLists");
        QTest::addColumn<QString>("rows");

        QTest::addRow("one list")
            << QStringList{"Club"} << false << "<tr><td>Preset:</td><td><b>Club</b></td></tr>";
        // With allLists set, the plural caption sits only on the first name's row, and each later
        // name gets an empty caption cell.
        QTest::addRow("all lists, one name per row")
            << QStringList{"A", "B", "C"} << true
            << "<tr><td>Presets:</td><td><b>A</b></td></tr><tr><td></td><td><b>B</b></td></tr>"
               "<tr><td></td><td><b>C</b></td></tr>";
        // A "%2" inside the first name and a bare "%1" as the second name must come out literally,
        // so names must never be filled in by chained placeholder substitution.
        QTest::addRow("names are escaped and placeholders stay")
            << QStringList{"<i>&\"%2\"", "%1"} << true
            << "<tr><td>Presets:</td><td><b>&lt;i&gt;&amp;&quot;%2&quot;</b></td></tr>"
               "<tr><td></td><td><b>%1</b></td></tr>";
    }

    void heading()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, allLists);
        QFETCH(QString, rows);

        const QDateTime when(QDate(2021, 3, 5), QTime(14, 7, 9));
        // The title is inserted as given, so its <i> markup survives while preset names are
        // escaped; the date prints as day-month-year with seconds, e.g. 05-03-2021 14:07:09.
        QCOMPARE(ListsOverviewHeading("<i>Shortforms</i>", names, allLists, when),
                 "<table style='white-space: pre-wrap'><tr><td>Hardcopy of:&nbsp;&nbsp;&nbsp;</td><td><b><i>Shortforms</i></b></td></tr>" + rows
                     + "<tr><td>Date:</td><td>05-03-2021 14:07:09</td></tr></table><br><br><br>");
    }

    // The captions are in the user's language; the names are not translated.
    void captionsAreTranslated()
    {
        const ScribantTest::CMarkingTranslator marking;
        const QDateTime when(QDate(2021, 3, 5), QTime(14, 7, 9));
        QCOMPARE(ListsOverviewHeading("T", {"Club"}, false, when),
                 "<table style='white-space: pre-wrap'><tr><td>«Hardcopy of:»&nbsp;&nbsp;&nbsp;</td><td><b>T</b></td></tr>"
                 "<tr><td>«Preset:»</td><td><b>Club</b></td></tr>"
                 "<tr><td>«Date:»</td><td>05-03-2021 14:07:09</td></tr></table><br><br><br>");
        // The plural caption goes through translation as well.
        QVERIFY(ListsOverviewHeading("T", {"A", "B"}, true, when).contains("<td>«Presets:»</td>"));
    }
};

QTEST_GUILESS_MAIN(TestListsOverviewHeading)
#include "tst_listsoverviewheading.moc"
