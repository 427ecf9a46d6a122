#include "editor/textdeltalist.h"
#include "tests/common/testsupport.h"

#include <QTest>

namespace {

// Four versions of a text, each one edit away from the one before.
const QStringList kVersions{"the cat sat", "the cat sat down", "the dog sat down", "the dog sat"};

// A list of the three changes between the versions; each Push also offers an
// unchanged text, which must not be recorded.
CTextDeltaList ListOfVersions()
{
    CTextDeltaList list;
    for (qsizetype k = 1; k < kVersions.size(); ++k) {
        CPositionedText oldText(kVersions.at(k - 1));
        list.Push(oldText, CPositionedText(kVersions.at(k)));
        CPositionedText same(kVersions.at(k));
        list.Push(same, CPositionedText(kVersions.at(k)));
    }
    return list;
}

} // namespace

class TestTextDeltaList : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void pushSkipsEmptyRecords()
    {
        CTextDeltaList list;
        CPositionedText oldText("same");
        const CTextDelta delta = list.Push(oldText, CPositionedText("same"));
        QVERIFY(delta.IsEmpty());
        QVERIFY(list.IsEmpty());

        // A new text starting before the old one clears it; the record appends.
        CPositionedText later("abc", 10);
        const CTextDelta append = list.Push(later, CPositionedText("xyz", 5));
        QCOMPARE(later.Text(), QString());
        QCOMPARE(append.Text(), "xyz");
        QVERIFY(!list.IsEmpty());
    }

    void apply_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<int>("version");
        QTest::addRow("none") << 0 << false << 0;
        QTest::addRow("first only") << 1 << false << 1;
        QTest::addRow("two from the end") << 2 << true << 2;
        QTest::addRow("all") << -1 << false << 3;
        QTest::addRow("all from the end") << -1 << true << 3;
        QTest::addRow("more than the list holds") << 10 << true << 3;
    }

    void apply()
    {
        QFETCH(int, count);
        QFETCH(bool, fromEnd);
        QFETCH(int, version);
        // From the end the records also apply to a copy with more text in front.
        const QString prefix = fromEnd ? QStringLiteral("Before. ") : QString();

        CTextDeltaList list = ListOfVersions();
        QCOMPARE(list.Apply(prefix + kVersions.first(), count, fromEnd), prefix + kVersions.at(version));
        // The list is unchanged: all of it still leads to the last version.
        QCOMPARE(list.Apply(prefix + kVersions.first(), -1, fromEnd), prefix + kVersions.last());

        QCOMPARE(list.TakeAndApply(prefix + kVersions.first(), count, fromEnd), prefix + kVersions.at(version));
        // What is left continues from there.
        QCOMPARE(list.TakeAndApply(prefix + kVersions.at(version), -1, fromEnd), prefix + kVersions.last());
        QVERIFY(list.IsEmpty());
    }

    void takeFirst()
    {
        CTextDeltaList list = ListOfVersions();
        // Oldest first: the append, the replacement, the deletion.
        const QList<int> results{CTextDelta::kApplied, CTextDelta::kReplaced, CTextDelta::kDeleted};
        QString text = kVersions.first();
        for (qsizetype k = 1; k < kVersions.size(); ++k) {
            QCOMPARE(list.TakeFirst().Apply(text, true), results.at(k - 1));
            QCOMPARE(text, kVersions.at(k));
        }
        QVERIFY(list.IsEmpty());
        const CTextDelta none = list.TakeFirst();
        QVERIFY(none.IsEmpty());
        QCOMPARE(none.TailLength(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTextDeltaList)
#include "tst_textdeltalist.moc"
