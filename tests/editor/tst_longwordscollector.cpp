/*
 * Exercises CLongWordsCollector, which counts long words the writer types and offers the counted
 * ones that begin with the current prefix as completions. Words reach it through CountWord or
 * through a text cursor (CollectWord), and the prefix through SetPrefix or UpdateFromCursor.
 * FindCandidates and BuildCandidates read the counts for that prefix, and SelectCandidate steps a
 * current suggestion through the built list, which GetCandidates and FillListWidget then show.
 * Each test builds its own collector, and the last one drives the collector owned by
 * CAutoCorrectEdit through typed keys.
 */
#include "editor/autocorrectedit.h"
#include "editor/longwordscollector.h"
#include "tests/common/testsupport.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Hands the collector a cursor standing right after text, as the editor does.
void collectAfter(CLongWordsCollector& collector, const QString& text)
{
    // The document and cursor are destroyed when this helper returns, so the collector has to take
    // what it needs from the cursor during the call.
    QTextDocument document(text);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    collector.CollectWord(cursor);
}

// Like collectAfter, but the text before the cursor becomes the prefix: in typedTwiceThenSuggested
// "Die Zus" leaves the prefix "Zus", reported as three letters long.
void prefixFrom(CLongWordsCollector& collector, const QString& text)
{
    QTextDocument document(text);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    collector.UpdateFromCursor(cursor);
}

// The counted words that are candidates for prefix, with their counts.
QMap<QString, int> countsFor(CLongWordsCollector& collector, const QString& prefix)
{
    QMap<QString, int> found;
    collector.SetPrefix(prefix);
    // nullptr because these tests do not need the prefix length; typedTwiceThenSuggested passes a
    // pointer to get it.
    collector.FindCandidates(found, nullptr);
    return found;
}

// Counts each word as often as it is given.
void countWords(CLongWordsCollector& collector, const QStringList& words)
{
    // word is a copy on purpose, because CountWord trims its argument in place (see countWord) and
    // the caller's list must stay as it was given.
    for (QString word : words)
        collector.CountWord(word);
}

// On, with Abschnitt three times and abend, Absatz and Abend twice, words of
// three letters or more counted, and the prefix "ab".
void fillAbWords(CLongWordsCollector& collector)
{
    collector.SetEnabled(true);
    collector.SetMinimumLength(3);
    // This leaves Abschnitt counted 3 times and Abend, abend and Absatz 2 times each; Abend and
    // abend are counted as separate words.
    countWords(collector, {"Abend", "Absatz", "abend", "Abschnitt", "Abschnitt", "Abend", "abend", "Absatz",
                           "Abschnitt"});
    // Case is ignored when matching, so "ab" gives all four words as candidates, and the tests
    // that use this start from four.
    collector.SetPrefix(QStringLiteral("ab"));
}

} // namespace

class TestLongWordsCollector : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so the connection-warning check applies to each
    // of them.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void offCountsAndSuggestsNothing()
    {
        CLongWordsCollector collector;
        QVERIFY(!collector.IsEnabled());
        collector.SetEnabled(true);
        // A prefix taken while on must be emptied when the collector is switched off, which the
        // checks after switching on again show.
        prefixFrom(collector, QStringLiteral("Zus"));
        QVERIFY(collector.MatchesPrefix(QStringLiteral("zus")));
        collector.SetEnabled(false);

        // While off, neither the cursor helpers nor the direct calls count a word or take a
        // prefix, and every call reports false.
        collectAfter(collector, QStringLiteral("Zusammenfassung"));
        prefixFrom(collector, QStringLiteral("Zusammen"));
        QString word = QStringLiteral("Zusammenfassung");
        QVERIFY(!collector.CountWord(word));
        QVERIFY(!collector.CountUse(word));
        QVERIFY(!collector.SetPrefix(QStringLiteral("Zus")));
        QVERIFY(!collector.HasSuggestion());
        QVERIFY(collector.GetSuggestion().isEmpty());
        QVERIFY(!collector.MatchesPrefix(QStringLiteral("Zus")));

        // Switched on again: the prefix was emptied and nothing was counted.
        collector.SetEnabled(true);
        QVERIFY(!collector.MatchesPrefix(QStringLiteral("Zus")));
        QVERIFY(countsFor(collector, QStringLiteral("Zus")).isEmpty());
    }

    // A word counts when, after blanks are trimmed, it is at least minimumLength letters long and
    // holds letters only. "Straße" has six letters, so it needs a minimum of 6, and Cyrillic
    // letters count like any other letters.
    void countWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("minimumLength");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<QString>("trimmed");
        QTest::addRow("seven letters") << "Kapitel" << 7 << true << "Kapitel";
        QTest::addRow("six letters never") << "Straße" << 7 << false << "Straße";
        QTest::addRow("a lower minimum") << "Straße" << 6 << true << "Straße";
        QTest::addRow("a digit") << "Kapitel1" << 7 << false << "Kapitel1";
        QTest::addRow("a hyphen") << "Sitzungs-Ende" << 7 << false << "Sitzungs-Ende";
        QTest::addRow("blanks are trimmed in place") << "  Kapitel \t" << 7 << true << "Kapitel";
        QTest::addRow("letters outside Latin-1") << "Переговоры" << 7 << true << "Переговоры";
    }

    void countWord()
    {
        QFETCH(QString, word);
        QFETCH(int, minimumLength);
        QFETCH(bool, counted);
        QFETCH(QString, trimmed);
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        collector.SetMinimumLength(minimumLength);
        QCOMPARE(collector.CountWord(word), counted);
        QCOMPARE(word, trimmed);
        // Looks the word up through its first two letters; an uncounted word is absent from the
        // map, so value gives 0.
        QCOMPARE(countsFor(collector, trimmed.left(2)).value(trimmed), counted ? 1 : 0);
    }

    // After a full stop and a blank, the "word" before the cursor is the full stop itself, so
    // nothing is counted even when a long word stands before it.
    void collectFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("counted");
        QTest::addRow("the word before the cursor") << "Die Zusammenfassung" << true;
        QTest::addRow("after a full stop and a blank the word is the full stop") << "Zusammenfassung. " << false;
        QTest::addRow("Straße after a full stop and a blank") << "Straße. " << false;
    }

    void collectFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, counted);
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        collector.SetMinimumLength(6);
        collectAfter(collector, text);
        // Picks two letters that begin the only long word in each text, so at most one candidate
        // can appear.
        QCOMPARE(countsFor(collector, text.contains(QLatin1String("Str")) ? "St" : "Zu").size(), counted ? 1 : 0);
    }

    // Collecting the same word twice gives it a count of 2, and the minimum length in effect here
    // accepts its 15 letters.
    void typedTwiceThenSuggested()
    {
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        collectAfter(collector, QStringLiteral("Zusammenfassung"));
        collectAfter(collector, QStringLiteral("Die Zusammenfassung"));
        prefixFrom(collector, QStringLiteral("Die Zus"));
        QVERIFY(collector.MatchesPrefix(QStringLiteral("ZUS")));
        QMap<QString, int> found;
        int prefixLength = 0;
        QCOMPARE(collector.FindCandidates(found, &prefixLength), 1);
        QCOMPARE(found.value(QStringLiteral("Zusammenfassung")), 2);
        QCOMPARE(prefixLength, 3);

        // With no current suggestion, SelectCandidate(false) leaves none; SelectCandidate(true)
        // takes the best; a later SelectCandidate(false) keeps it while it is still among the
        // candidates.
        collector.SelectCandidate(false); // there was no suggestion to keep
        QVERIFY(!collector.HasSuggestion());
        collector.SelectCandidate(true);
        QVERIFY(collector.HasSuggestion());
        QCOMPARE(collector.GetSuggestion(), QStringLiteral("Zusammenfassung"));
        collector.SelectCandidate(false); // still a candidate: kept
        QCOMPARE(collector.GetSuggestion(), QStringLiteral("Zusammenfassung"));
    }

    // A single letter is too short and a digit makes a prefix invalid, so neither is taken and no
    // candidates follow. A counted word equal to the prefix is not offered, as completing it would
    // add nothing.
    void prefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("candidates");
        QTest::addRow("one letter is not taken") << "Z" << false << QStringList();
        QTest::addRow("case is ignored") << "ZU" << true << QStringList{"Zusammenfassung", "Zusammenfassungen"};
        QTest::addRow("a digit") << "Zu1" << false << QStringList();
        QTest::addRow("a counted word equal to the prefix is no candidate")
            << "zusammenfassung" << true << QStringList{"Zusammenfassungen"};
        QTest::addRow("nothing begins with it") << "Ka" << true << QStringList();
    }

    void prefix()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, taken);
        QFETCH(QStringList, candidates);
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        // Sitzung does not begin with "Zu", so it is never a candidate; Zusammenfassung, counted
        // twice, comes before Zusammenfassungen, counted once.
        countWords(collector, {"Zusammenfassung", "Zusammenfassung", "Zusammenfassungen", "Sitzung"});
        QCOMPARE(collector.SetPrefix(prefix), taken);
        QCOMPARE(collector.MatchesPrefix(prefix), taken);
        QStringList built;
        // BuildCandidates returns how many it built and fills built in the order in which
        // SelectCandidate steps through them.
        QCOMPARE(collector.BuildCandidates(built, nullptr), int(candidates.size()));
        QCOMPARE(built, candidates);
    }

    void candidateOrder()
    {
        CLongWordsCollector collector;
        fillAbWords(collector);
        // built starts with a stale entry to show that BuildCandidates replaces its contents
        // instead of appending to them.
        QStringList built{QStringLiteral("stale")};
        int prefixLength = 0;
        QCOMPARE(collector.BuildCandidates(built, &prefixLength), 4);
        // Most frequent first; equal counts in descending code-unit order, so
        // the lower-case word comes before the same word in capitals.
        QCOMPARE(built, (QStringList{"Abschnitt", "abend", "Absatz", "Abend"}));
        // The prefix length is that of "ab", that is 2.
        QCOMPARE(prefixLength, 2);

        // Two uses raise Abend from 2 to 4, ahead of Abschnitt's 3. CountUse only raises words
        // already counted; for any other word it returns false and adds nothing.
        QVERIFY(collector.CountUse(QStringLiteral("Abend")));
        QVERIFY(collector.CountUse(QStringLiteral("Abend")));
        QVERIFY(!collector.CountUse(QStringLiteral("Abendessen"))); // not counted: not added
        collector.BuildCandidates(built, nullptr);
        QCOMPARE(built, (QStringList{"Abend", "Abschnitt", "abend", "Absatz"}));

        // After ClearCounts nothing is left to build, and built, still holding the old list, is
        // emptied.
        collector.ClearCounts();
        QCOMPARE(collector.BuildCandidates(built, nullptr), 0);
        QVERIFY(built.isEmpty());
    }

    // From the four candidates Abschnitt, abend, Absatz and Abend, each next moves one on; the
    // fifth passes the last and leaves no suggestion, and a sixth starts again at the best.
    void stepThroughCandidates_data()
    {
        QTest::addColumn<QList<bool>>("nexts");
        QTest::addColumn<QString>("suggestion");
        QTest::addRow("next from none: the best") << QList<bool>{true} << "Abschnitt";
        QTest::addRow("next again: the second") << QList<bool>{true, true} << "abend";
        QTest::addRow("not next keeps the current one") << QList<bool>{true, true, false} << "abend";
        QTest::addRow("past the last: none") << QList<bool>{true, true, true, true, true} << "";
        QTest::addRow("after none the best again") << QList<bool>{true, true, true, true, true, true} << "Abschnitt";
    }

    void stepThroughCandidates()
    {
        QFETCH(QList<bool>, nexts);
        QFETCH(QString, suggestion);
        CLongWordsCollector collector;
        fillAbWords(collector);
        for (bool next : nexts)
            collector.SelectCandidate(next);
        QCOMPARE(collector.GetSuggestion(), suggestion);
        QCOMPARE(collector.HasSuggestion(), !suggestion.isEmpty());
    }

    void suggestionThatIsNoLongerACandidateIsDropped()
    {
        CLongWordsCollector collector;
        fillAbWords(collector);
        collector.SelectCandidate(true);
        QCOMPARE(collector.GetSuggestion(), QStringLiteral("Abschnitt"));
        // The narrower prefix "abe" drops Abschnitt from the candidates, so the following
        // SelectCandidate(false) clears the suggestion instead of keeping it.
        collector.SetPrefix(QStringLiteral("abe"));
        collector.SelectCandidate(false);
        QVERIFY(!collector.HasSuggestion());
    }

    // GetCandidates lists from the current candidate on, or from the first when there is none;
    // count caps the list, and 0 means all the rest. Without any SelectCandidate call the list is
    // empty. After three nexts Absatz is current, so a cap of 5 still yields just Absatz and
    // Abend.
    void getCandidates_data()
    {
        QTest::addColumn<QList<bool>>("nexts");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("nothing built yet") << QList<bool>{} << 2 << QStringList();
        QTest::addRow("no current candidate: from the first") << QList<bool>{false} << 2 << QStringList{"Abschnitt", "abend"};
        QTest::addRow("from the current one") << QList<bool>{true, true} << 2 << QStringList{"abend", "Absatz"};
        QTest::addRow("0: all the rest") << QList<bool>{true, true} << 0 << QStringList{"abend", "Absatz", "Abend"};
        QTest::addRow("more than the rest") << QList<bool>{true, true, true} << 5 << QStringList{"Absatz", "Abend"};
        QTest::addRow("stepped past the last: from the first")
            << QList<bool>{true, true, true, true, true} << 1 << QStringList{"Abschnitt"};
    }

    void getCandidates()
    {
        QFETCH(QList<bool>, nexts);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        CLongWordsCollector collector;
        fillAbWords(collector);
        for (bool next : nexts)
            collector.SelectCandidate(next);
        // out starts with a stale entry to show that GetCandidates replaces its contents.
        QStringList out{QStringLiteral("stale")};
        collector.GetCandidates(out, count);
        QCOMPARE(out, expected);
    }

    void fillListWidget()
    {
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        countWords(collector, {"Zusammenfassung", "Zusammenfassung", "Zustimmung"});
        collector.SetPrefix(QStringLiteral("Zus"));
        collector.SelectCandidate(true);
        // Zusammenfassung, counted twice, is first and Zustimmung, counted once, second, so two
        // nexts make the second row current.
        collector.SelectCandidate(true); // "Zustimmung", the second row

        QListWidget view;
        view.addItem(QStringLiteral("old row"));
        QSignalSpy rowChanges(&view, &QListWidget::currentRowChanged);
        // FillListWidget replaces the old row, selects the current candidate's row without
        // emitting currentRowChanged, and leaves the view's signals unblocked afterwards.
        collector.FillListWidget(&view);
        QCOMPARE(rowChanges.count(), 0);
        QVERIFY(!view.signalsBlocked());
        QCOMPARE(view.count(), 2);
        QCOMPARE(view.currentRow(), 1);
        // Each row shows the typed prefix underlined, in a rich-text QLabel set as the row's
        // widget, and keeps the bare word under Qt::UserRole for the caller.
        const QStringList labels{"<u>Zus</u>ammenfassung", "<u>Zus</u>timmung"};
        const QStringList words{"Zusammenfassung", "Zustimmung"};
        for (int row = 0; row < view.count(); ++row) {
            QListWidgetItem* item = view.item(row);
            QCOMPARE(item->data(Qt::UserRole).toString(), words.at(row));
            auto* label = qobject_cast<QLabel*>(view.itemWidget(item));
            QVERIFY(label);
            QCOMPARE(label->text(), labels.at(row));
            QCOMPARE(label->textFormat(), Qt::RichText);
        }
    }

    // The first SelectWordSet takes the counts made before it into the named set; a set named for
    // the first time after that starts empty, and switching back brings back its own counts.
    void wordSetsKeepTheirOwnCounts()
    {
        CLongWordsCollector collector;
        collector.SetEnabled(true);
        countWords(collector, {"Kapitelende"});
        collector.SelectWordSet(QStringLiteral("court")); // takes the counts so far
        countWords(collector, {"Kapitelanfang"});
        collector.SelectWordSet(QStringLiteral("council"));
        QVERIFY(countsFor(collector, QStringLiteral("Ka")).isEmpty());
        countWords(collector, {"Kapitelzahl"});
        collector.SelectWordSet(QStringLiteral("court"));
        // QMap keys come out in sorted order, so this list is alphabetical, not ordered by count.
        QCOMPARE(countsFor(collector, QStringLiteral("Ka")).keys(), (QStringList{"Kapitelanfang", "Kapitelende"}));
        collector.SelectWordSet(QStringLiteral("council"));
        QCOMPARE(countsFor(collector, QStringLiteral("Ka")).keys(), QStringList{"Kapitelzahl"});
    }

    // The editor completes a word with the suggestion at a word end; the
    // typed letters keep their case.
    void editorCompletesKeepingTheTypedLetters()
    {
        CAutoCorrectEdit editor;
        // The editor owns this collector; the first two words are typed while it is off and so are
        // not counted.
        CLongWordsCollector& collector = editor.LongWordsCollector();
        QTest::keyClicks(&editor, QStringLiteral("Zusammenfassung Zusammenfassung "));
        collector.SetEnabled(true);
        // The typed "ZU" becomes the prefix, which MatchesPrefix compares without regard to case.
        QTest::keyClicks(&editor, QStringLiteral("Zusammenfassung Zusammenfassung ZU"));
        QVERIFY(collector.MatchesPrefix(QStringLiteral("Zu")));
        collector.SelectCandidate(true);
        QCOMPARE(collector.GetSuggestion(), QStringLiteral("Zusammenfassung"));
        // The space ends the word, and the editor appends the rest of the suggestion to the
        // letters as typed.
        QTest::keyClick(&editor, Qt::Key_Space);
        QCOMPARE(editor.toPlainText(),
                 QStringLiteral("Zusammenfassung Zusammenfassung Zusammenfassung Zusammenfassung ZUsammenfassung "));
        // Typed twice while on (not while off), and once more used.
        QCOMPARE(countsFor(collector, QStringLiteral("Zu")).value(QStringLiteral("Zusammenfassung")), 3);
    }
};

QTEST_MAIN(TestLongWordsCollector)
#include "tst_longwordscollector.moc"
