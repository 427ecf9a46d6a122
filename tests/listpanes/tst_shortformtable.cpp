/*
 * Tests the shortform table in two ways: through the free functions that fill a table from a list
 * and redraw, read or classify its rows, and through the CShortformTable widget driven with clicks
 * and keys like a user. Each widget test calls showList, which binds m_list and the scripted
 * prompt m_prompt to a table inside a fresh Host. It then acts through the helpers in
 * shortformtablehelpers and compares m_list's text and the TableDump with the expected rows.
 * cleanup destroys the host and fails the test if a scripted answer went unused. Two tests use
 * fixed seeds to check that row-by-row redraws and long random sequences of user actions always
 * end as a full fill would.
 */
#include "presets/shortformedit.h"
#include "listpanes/shortformtable.h"
#include "tests/listpanes/shortformtablehelpers.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

using namespace ShortformTest;
using ScribantTest::CScriptedPrompt;

namespace {

// Answers every question at random, Yes or No, and counts them.
class CRandomAnswers : public CUserPrompt
{
public:
    // The generator is borrowed, so answers follow the caller's seed and a failing run repeats.
    explicit CRandomAnswers(QRandomGenerator* random)
        : m_random(random)
    {
    }
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton, Qt::TextFormat,
                                        const ButtonTexts&) override
    {
        ++asked;
        // Yes and No are equally likely; every other argument is ignored.
        return m_random->bounded(2) == 0 ? QMessageBox::Yes : QMessageBox::No;
    }
    int asked = 0;

private:
    QRandomGenerator* m_random;
};

// The table inside a window, with a line edit after it for focus moves, and a
// parent that records the keys the table passes on.
class Host : public QWidget
{
public:
    // The line edit after the table gives Tab and focus changes a place to go outside the table.
    Host()
    {
        auto* layout = new QVBoxLayout(this);
        table = new CShortformTable(this);
        after = new QLineEdit(this);
        layout->addWidget(table);
        layout->addWidget(after);
        resize(400, 400);
    }

    CShortformTable* table;
    QLineEdit* after;
    QList<int> passedKeys;

protected:
    // Qt hands a key press that the focused child ignores on to its parent, so this list holds
    // exactly the keys the table did not consume.
    void keyPressEvent(QKeyEvent* event) override { passedKeys << event->key(); }
};

} // namespace

class TestShortformTable : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Host> m_host;
    CShortforms m_list;
    CScriptedPrompt m_prompt;

    // The one question asked so far: "title|text", with Yes and No and No as the default.
    QString askedQuestion() const
    {
        // On a mismatch this returns a readable description instead of "title|text", so QCOMPARE
        // shows what went wrong.
        if (m_prompt.messages.size() != 1)
            return QStringLiteral("%1 questions").arg(m_prompt.messages.size());
        const CScriptedPrompt::MessageCall& box = m_prompt.messages.first();
        // Every question the table asks must be a plain-text warning over the table itself, with
        // Yes and No and No as the default.
        if (box.buttons != (QMessageBox::Yes | QMessageBox::No) || box.defaultButton != QMessageBox::No
            || box.icon != QMessageBox::Warning || box.format != Qt::PlainText || box.parent != m_host->table)
            return QStringLiteral("not a warning with Yes and No, default No, over the table");
        return box.title + QLatin1Char('|') + box.text;
    }

    CShortformTable* showList(const QString& entries)
    {
        // The list is replaced before a new host is built, so the table never points at an entry
        // set from an earlier test.
        m_list = ScribantTest::ListFromText(entries);
        m_host = std::make_unique<Host>();
        m_host->table->SetPrompt(&m_prompt);
        m_host->table->SetShortforms(&m_list);
        m_host->show();
        m_host->activateWindow();
        // Each failed step returns null, so callers need only QVERIFY the result.
        if (!QTest::qWaitForWindowActive(m_host.get()))
            return nullptr;
        // Start with the focus outside the table and no current cell, as the
        // pane does (its combo box comes first); the user then clicks a cell.
        m_host->after->setFocus();
        m_host->table->selectionModel()->clearCurrentIndex();
        // The wait makes sure focus has moved and no cell editor is still open before the test
        // starts acting.
        if (!QTest::qWaitFor([this] { return m_host->after->hasFocus() && !OpenEditor(m_host->table); }))
            return nullptr;
        return m_host->table;
    }

    // Shows the list and makes row current as a user does; -1 leaves no current row.
    CShortformTable* showListAt(const QString& entries, int row)
    {
        CShortformTable* table = showList(entries);
        if (!table)
            return nullptr;
        // MakeCurrent is skipped for -1, and the final check then requires that no row is current,
        // since currentRow() is -1 when there is none.
        if (row >= 0 && !MakeCurrent(table, row))
            return nullptr;
        return table->currentRow() == row ? table : nullptr;
    }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // An editor pulled away from under the view shows up as this warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^QAbstractItemView::")));
    }
    void cleanup()
    {
        // The host goes first so that no editor or pending event can still consult the prompt
        // while it is being replaced.
        m_host.reset();
        // Left-over answers must not spill into the next test.
        const bool allAnswered = m_prompt.AllAnswered();
        // The prompt is replaced before QVERIFY2 runs, because a failing QVERIFY2 returns at once
        // and would leave the answers in place.
        m_prompt = CScriptedPrompt();
        QVERIFY2(allAnswered, "a scripted answer was not used");
    }

    // ---- FillShortformTable and the row functions ----

    void fill_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("rows");

        // Each row gives the list entries, whether the table is read-only, and the rows TableDump
        // must show afterwards.
        QTest::addRow("empty editable list shows only the prompt") << QString() << false << "New... -> ";
        QTest::addRow("empty read-only list shows no rows") << QString() << true << QString();
        // The entries sort by code unit, so digits come before upper case and upper case before
        // lower case: "9", "A", "b".
        QTest::addRow("entries in code-unit order, then the prompt")
            << "b -> 2\nA -> 1\n9 -> 0" << false << "9 -> 0\nA -> 1\nb -> 2\nNew... -> ";
        QTest::addRow("read-only has no prompt") << "b -> 2\nA -> 1" << true << "A -> 1\nb -> 2";
        QTest::addRow("an entry called New... is a row of its own")
            << "New... -> real\nz -> last" << false << "New... -> real\nz -> last\nNew... -> ";
    }

    void fill()
    {
        QFETCH(QString, entries);
        QFETCH(bool, readOnly);
        QFETCH(QString, rows);

        CShortforms list = ScribantTest::ListFromText(entries);
        QTableWidget table;
        // The edit triggers start as the opposite of what the fill must set, so the later
        // comparison proves the fill sets them.
        table.setEditTriggers(readOnly ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
        // Seven stale rows are present before the fill, so it must also drop rows it does not
        // need.
        table.setRowCount(7);
        FillShortformTable(&list, &table, readOnly);

        QCOMPARE(TableDump(&table), rows);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Abbreviation"));
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Text"));
        QCOMPARE(table.editTriggers(), readOnly ? QAbstractItemView::NoEditTriggers
                                                : QAbstractItemView::AllEditTriggers);
        // Filling twice gives the same rows, not twice the rows.
        FillShortformTable(&list, &table, readOnly);
        QCOMPARE(TableDump(&table), rows);
    }

    void promptRowIsTheLastRowOfAnEditableTable()
    {
        // The first entry's abbreviation is literally "New...", so only its position in an
        // editable table marks the real prompt row.
        CShortforms list = ScribantTest::ListFromText("New... -> real\na -> 1");
        QTableWidget table;
        FillShortformTable(&list, &table, false);
        QVERIFY(!IsShortformPromptRow(&table, 0)); // reads "New..." but is an entry
        QVERIFY(!IsShortformPromptRow(&table, 1));
        QVERIFY(IsShortformPromptRow(&table, 2));
        // A negative row is never the prompt row.
        QVERIFY(!IsShortformPromptRow(&table, -1));
        FillShortformTable(&list, &table, true);
        // A read-only table has no prompt row, so its last row, row 1, is an entry.
        QVERIFY(!IsShortformPromptRow(&table, 1));
    }

    void keyOfRowSurvivesAnEditedCell()
    {
        CShortforms list = ScribantTest::ListFromText("a -> 1\nb -> 2\nc -> 3");
        QTableWidget table;
        FillShortformTable(&list, &table, false);
        for (int row = 0; row < 3; ++row) {
            const QString before = table.item(row, 0)->text();
            // The cell text is overwritten before the key is asked for, so ShortformKeyOfRow must
            // take the key from the list by position and not from the cell.
            table.item(row, 0)->setText(QStringLiteral("edited"));
            QString key;
            QVERIFY(ShortformKeyOfRow(list, &table, row, &key));
            QCOMPARE(key, before);
            table.item(row, 0)->setText(before);
        }
        // Row 3 is the prompt row after three entries and has no key; a null output pointer is
        // passed since nothing is read.
        QVERIFY(!ShortformKeyOfRow(list, &table, 3, nullptr)); // the prompt row
        // The empty text is stored under "0", which sorts first, so the list has four entries
        // while the table still shows three; a row then no longer matches the list by position,
        // and the lookup fails.
        list.insert(QStringLiteral("0"), QString());         // changed behind the table's back
        QVERIFY(!ShortformKeyOfRow(list, &table, 1, nullptr));
    }

    // Random changes redrawn row by row must always give what a full fill gives.
    void updatedRowsMatchAFullFill()
    {
        // A fixed seed makes every round repeat exactly when a comparison fails.
        QRandomGenerator random(20261216);
        // The pool mixes the empty key, a blank, case pairs, "New...", a non-ASCII letter and a
        // digit to exercise ordering and the prompt row; with only 13 keys, both inserts and
        // removes often hit keys already present.
        const QStringList pool = {"", " ", "A", "Ab", "a", "ab", "abc", "b", "New...", "z", "Z", "\u00e9", "9"};
        for (int round = 0; round < 300; ++round) {
            CShortforms list;
            for (int i = 0; i < 5; ++i)
                list.insert(pool.at(random.bounded(pool.size())), QString::number(i));
            const bool readOnly = random.bounded(2) == 1;
            QTableWidget table;
            FillShortformTable(&list, &table, readOnly);
            QStringList touched;
            for (int step = 0; step < 4; ++step) {
                const QString key = pool.at(random.bounded(pool.size()));
                if (random.bounded(2) == 0)
                    list.remove(key);
                else
                    list.insert(key, QStringLiteral("v%1").arg(step));
                // touched may name a key twice or name a key no longer in the list; the redraw
                // must cope with both.
                touched << key;
            }
            UpdateShortformRows(list, &table, touched);
            QTableWidget fresh;
            FillShortformTable(&list, &fresh, readOnly);
            // A table filled from scratch is the reference the row-by-row redraw must match.
            QCOMPARE(TableDump(&table), TableDump(&fresh));
        }
    }

    // ---- the widget, driven like a user ----

    void editCell_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // The answer column holds the button the scripted prompt returns; NoButton means the test
        // expects no question at all.
        QTest::addColumn<int>("answer");     // to the question; NoButton: none may be asked
        QTest::addColumn<QString>("question"); // "title|text"
        QTest::addColumn<QString>("listAfter");

        const int none = QMessageBox::NoButton;
        const QString abc = QStringLiteral("a -> alpha\nb -> beta\nc -> gamma");
        // Renaming "a" to "c" asks whether "c"'s text 'gamma' should become 'alpha'.
        const QString renameOntoC =
            QStringLiteral("Rename abbreviation|The abbreviation 'c' exists already, with the text 'gamma'.\n\n"
                           "Replace that text with 'alpha'?");
        QTest::addRow("long form changed") << abc << 1 << 1 << "BETA" << none << "" << "a -> alpha\nb -> BETA\nc -> gamma";
        // Renaming "a" to "d" moves its long form with it and re-sorts the row to the end: b, c,
        // d.
        QTest::addRow("rename keeps the long form")
            << abc << 0 << 0 << "d" << none << "" << "b -> beta\nc -> gamma\nd -> alpha";
        QTest::addRow("rename onto an existing abbreviation, Yes: it takes the long form")
            << abc << 0 << 0 << "c" << int(QMessageBox::Yes) << renameOntoC << "b -> beta\nc -> alpha";
        QTest::addRow("rename onto an existing abbreviation, No: both stay")
            << abc << 0 << 0 << "c" << int(QMessageBox::No) << renameOntoC << abc;
        QTest::addRow("rename onto it with blanks around it, No: both stay")
            << abc << 0 << 0 << " c " << int(QMessageBox::No) << renameOntoC << abc;
        QTest::addRow("rename onto an abbreviation of the same long form asks nothing")
            << "a -> alpha\nb -> alpha" << 0 << 0 << "b" << none << "" << "b -> alpha";
        QTest::addRow("emptied abbreviation removes the entry")
            << abc << 1 << 0 << "" << none << "" << "a -> alpha\nc -> gamma";
        QTest::addRow("prompt row adds an entry with an empty long form")
            << abc << 3 << 0 << "B" << none << "" << "B -> \na -> alpha\nb -> beta\nc -> gamma";
        QTest::addRow("prompt row with an existing abbreviation, No: it keeps its long form")
            << abc << 3 << 0 << "b" << int(QMessageBox::No)
            << "New abbreviation|The abbreviation 'b' exists already, with the text 'beta'.\n\nReplace that text?"
            << abc;
        QTest::addRow("prompt row with an abbreviation of an empty long form asks nothing")
            << "b -> " << 1 << 0 << "b" << none << "" << "b -> ";
        QTest::addRow("prompt row leaves a real entry called New... alone")
            << "New... -> keep me\nz -> zeta" << 2 << 0 << "x" << none << "" << "New... -> keep me\nx -> \nz -> zeta";
        QTest::addRow("a real entry called New... is renamed like any other")
            << "New... -> keep me\nz -> zeta" << 0 << 0 << "n" << none << "" << "n -> keep me\nz -> zeta";
        QTest::addRow("blanks around a renamed abbreviation go")
            << abc << 0 << 0 << " nb " << none << "" << "b -> beta\nc -> gamma\nnb -> alpha";
        QTest::addRow("blanks around a new abbreviation go")
            << abc << 3 << 0 << "  d " << none << "" << abc + "\nd -> ";
        // Text typed into the prompt row's long-form cell creates no entry.
        QTest::addRow("prompt row: a long form alone adds nothing and the row reads New... again")
            << abc << 3 << 1 << "delta" << none << "" << abc;
    }

    void editCell()
    {
        QFETCH(QString, entries);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, listAfter);

        CShortformTable* table = showList(entries);
        QVERIFY(table);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        QSignalSpy moved(table, &CShortformTable::sig_SiblingShortformChanged);
        if (answer != QMessageBox::NoButton)
            m_prompt.answers = {QMessageBox::StandardButton(answer)};

        QVERIFY(TypeIntoCell(table, row, column, typed));

        QCOMPARE(askedQuestion(), answer == QMessageBox::NoButton ? QStringLiteral("0 questions") : question);
        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        // An editable table always ends with the prompt row; an empty list leaves it alone.
        QCOMPARE(TableDump(table), listAfter.isEmpty() ? QStringLiteral("New... -> ")
                                                       : listAfter + QStringLiteral("\nNew... -> "));
        // A No changes nothing and so announces nothing.
        QCOMPARE(changed.count(), answer == QMessageBox::No ? 0 : 1);
        // No edit in these rows touches a sibling list.
        QCOMPARE(moved.count(), 0);
        // Every edit must end with its cell editor closed.
        QVERIFY(!OpenEditor(table));
    }

    // An abbreviation pasted with a tab before it and a line break after it
    // is stored as it can be typed; the long form keeps both.
    void pastedTextKeepsLineBreaksOnlyInTheLongForm()
    {
        CShortformTable* table = showList("a -> alpha");
        QVERIFY(table);
        // The long form is pasted first and the abbreviation second, so both paste into the same
        // entry: "a" first gets the long form and is then renamed.
        for (int column : {1, 0}) {
            QLineEdit* editor = ClickCell(table, 0, column);
            QVERIFY(editor);
            QGuiApplication::clipboard()->setText(QStringLiteral("\tyy\n"));
            // Ctrl+A selects the cell's text so the paste replaces it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(editor->text(), QStringLiteral("\tyy\n"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!OpenEditor(table));
        }
        // The tab and the line break are dropped from the abbreviation but kept in the long form.
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("yy -> \tyy\n"));
        QCOMPARE(TableDump(table), QStringLiteral("yy -> \tyy\n\nNew... -> "));
    }

    // "New..." given an abbreviation the list holds: Yes leads to that
    // entry's long form, whose text the user then replaces (Return or Tab
    // alike); No leaves the list and the prompt as they were.
    void promptGivenAnExistingAbbreviation_data()
    {
        QTest::addColumn<int>("endKey");
        QTest::addColumn<bool>("yes");
        QTest::addRow("Return, Yes") << int(Qt::Key_Return) << true;
        QTest::addRow("Tab, Yes") << int(Qt::Key_Tab) << true;
        QTest::addRow("Return, No") << int(Qt::Key_Return) << false;
        QTest::addRow("Tab, No") << int(Qt::Key_Tab) << false;
    }

    void promptGivenAnExistingAbbreviation()
    {
        QFETCH(int, endKey);
        QFETCH(bool, yes);
        const QString entries = QStringLiteral("aa -> apple\nbb -> banana");
        CShortformTable* table = showList(entries);
        QVERIFY(table);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        m_prompt.answers = {yes ? QMessageBox::Yes : QMessageBox::No};
        // With two entries, row 2 is the prompt row.
        QLineEdit* editor = ClickCell(table, 2, 0);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("aa"));
        QTest::keyClick(editor, Qt::Key(endKey));
        QTRY_COMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(askedQuestion(), QStringLiteral("New abbreviation|The abbreviation 'aa' exists already, with the "
                                                 "text 'apple'.\n\nReplace that text?"));
        // At the moment of the question nothing has changed yet, whichever answer will come.
        QCOMPARE(ScribantTest::ListToText(m_list), entries);
        QCOMPARE(TableDump(table), entries + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), 0);
        if (!yes) {
            // The short wait gives a deferred editor a chance to open, so its absence is shown
            // rather than assumed.
            QTest::qWait(50);
            QVERIFY(!OpenEditor(table));
            return;
        }
        QLineEdit* longForm = nullptr;
        QTRY_VERIFY((longForm = OpenEditor(table)) != nullptr);
        // Yes moves to row 0, where "aa" sorts, and to column 1, its long form.
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->currentColumn(), 1);
        QCOMPARE(longForm->text(), QStringLiteral("apple"));
        QTRY_VERIFY(longForm->hasFocus());
        QTest::keyClick(longForm, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(longForm, QStringLiteral("avocado"));
        QTest::keyClick(longForm, Qt::Key_Return);
        QTRY_VERIFY(!OpenEditor(table));
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("aa -> avocado\nbb -> banana"));
        QCOMPARE(changed.count(), 1);
    }

    void editsFollowEachOther()
    {
        // Several edits in a row, each starting from where the last left the table.
        CShortformTable* table = showList("b -> beta\nd -> delta");
        QVERIFY(table);
        QVERIFY(TypeIntoCell(table, 0, 0, "e"));  // b -> e: moves below d
        QVERIFY(TypeIntoCell(table, 0, 0, "a"));  // d -> a: stays on top
        QVERIFY(TypeIntoCell(table, 1, 1, "E!")); // the long form of e
        QVERIFY(TypeIntoCell(table, 2, 0, "c"));  // new entry from the prompt
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("a -> delta\nc -> \ne -> E!"));
        QCOMPARE(TableDump(table), QStringLiteral("a -> delta\nc -> \ne -> E!\nNew... -> "));
    }

    void commitByClickingAnotherCell()
    {
        CShortformTable* table = showList("a -> alpha\nb -> beta\nc -> gamma");
        QVERIFY(table);
        QLineEdit* editor = ClickCell(table, 0, 0);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("z"));
        // Clicking elsewhere commits the rename and opens an editor on the clicked cell.
        QVERIFY(ClickCell(table, 1, 1));
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("b -> beta\nc -> gamma\nz -> alpha"));
        QCOMPARE(TableDump(table), QStringLiteral("b -> beta\nc -> gamma\nz -> alpha\nNew... -> "));
        QLineEdit* second = OpenEditor(table);
        QVERIFY(second);
        // Whatever row the second editor ended up on, it edits the entry it shows.
        const QString shown = second->text();
        QTest::keyClick(second, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(second, QStringLiteral("edited"));
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_VERIFY(!OpenEditor(table));
        CShortforms expected = ScribantTest::ListFromText("b -> beta\nc -> gamma\nz -> alpha");
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.value() == shown)
                it.value() = QStringLiteral("edited");
        }
        QCOMPARE(ScribantTest::ListToText(m_list), ScribantTest::ListToText(expected));
        QCOMPARE(TableDump(table), ScribantTest::ListToText(expected) + QStringLiteral("\nNew... -> "));
    }

    // A long form typed into the prompt row makes no entry under "New...", and
    // the row reads as after a full fill again: the abbreviation comes first.
    void longFormTypedIntoThePromptMakesNoEntry()
    {
        CShortformTable* table = showList("a -> alpha");
        QVERIFY(table);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        // With one entry the prompt row is row 1; typing into its long-form cell leaves the list
        // as it was.
        QVERIFY(TypeIntoCell(table, 1, 1, "new long form"));
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("a -> alpha"));
        QCOMPARE(TableDump(table), QStringLiteral("a -> alpha\nNew... -> "));
        QVERIFY(TypeIntoCell(table, 1, 0, "n"));
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("a -> alpha\nn -> "));
        QCOMPARE(TableDump(table), QStringLiteral("a -> alpha\nn -> \nNew... -> "));
        // The test expects a signal for each of the two edits, including the long form that made
        // no entry.
        QCOMPARE(changed.count(), 2);
    }

    // Tab from a typed abbreviation opens the long form of its entry, and what
    // is typed there becomes that entry's long form.
    void tabLeadsToTheLongFormOfTheTypedAbbreviation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shownLongForm"); // what the long-form cell opens with
        QTest::addColumn<bool>("asked");            // and answered Yes
        QTest::addColumn<QString>("listAfter");

        // With an empty list the prompt row is row 0, and a new entry's long-form cell opens
        // empty.
        QTest::addRow("new abbreviation in an empty list") << QString() << 0 << "xy" << "" << false << "xy -> xylophone";
        QTest::addRow("new abbreviation sorted between entries")
            << "a -> alpha\nz -> zeta" << 2 << "xy" << "" << false << "a -> alpha\nxy -> xylophone\nz -> zeta";
        QTest::addRow("renamed abbreviation")
            << "a -> alpha\nz -> zeta" << 0 << "xy" << "alpha" << false << "xy -> xylophone\nz -> zeta";
        // The question is answered Yes, so the long-form cell opens with the existing text, which
        // typing then extends.
        QTest::addRow("abbreviation the list holds, typed into the prompt, Yes")
            << "xy -> xylo\nz -> zeta" << 2 << "xy" << "xylo" << true << "xy -> xylophone\nz -> zeta";
        QTest::addRow("renamed onto an abbreviation the list holds, Yes")
            << "a -> alpha\nxy -> xylo" << 0 << "xy" << "alpha" << true << "xy -> xylophone";
    }

    void tabLeadsToTheLongFormOfTheTypedAbbreviation()
    {
        QFETCH(QString, entries);
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, shownLongForm);
        QFETCH(bool, asked);
        QFETCH(QString, listAfter);

        CShortformTable* table = showList(entries);
        QVERIFY(table);
        if (asked)
            m_prompt.answers = {QMessageBox::Yes};
        // A click on the cell opens it with its text selected, so typing replaces it.
        QLineEdit* editor = ClickCell(table, row, 0);
        QVERIFY(editor);
        QTest::keyClicks(editor, key);
        QCOMPARE(editor->text(), key);
        QTest::keyClick(editor, Qt::Key_Tab);

        QLineEdit* longForm = nullptr;
        QTRY_VERIFY((longForm = OpenEditor(table)) != nullptr);
        QCOMPARE(table->currentColumn(), 1);
        // The cell now current must sit on the row of the typed abbreviation, wherever sorting
        // placed it.
        QCOMPARE(table->item(table->currentRow(), 0)->text(), key);
        QCOMPARE(longForm->text(), shownLongForm);
        QTRY_VERIFY(longForm->hasFocus());
        QTest::keyClicks(longForm, QStringLiteral("xylophone"));
        // Enter on the keypad is used here while other tests use Return, so both end an edit.
        QTest::keyClick(longForm, Qt::Key_Enter);
        QTRY_VERIFY(!OpenEditor(table));

        QCOMPARE(m_prompt.messages.size(), asked ? 1 : 0);
        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        QCOMPARE(TableDump(table), listAfter + QStringLiteral("\nNew... -> "));
    }

    void anEditRedrawsOnlyTheRowsItTouches()
    {
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("k%1 -> v%1").arg(i, 3, 10, QLatin1Char('0'));
        CShortformTable* table = showList(lines.join('\n'));
        QVERIFY(table);
        QTableWidgetItem* first = table->item(0, 0);
        QTableWidgetItem* last = table->item(199, 1);
        // "k000a" sorts just after "k000", so the entry moves from row 100 to row 1.
        QVERIFY(TypeIntoCell(table, 100, 0, "k000a")); // moves from the middle to row 1
        // The same item pointers at the top and bottom show that rows outside the moved range were
        // not rebuilt.
        QCOMPARE(table->item(0, 0), first);
        QCOMPARE(table->item(199, 1), last);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("k000a"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("v100"));
        // A rename keeps the count at 200 and the old key is gone.
        QCOMPARE(m_list.size(), 200);
        QVERIFY(!m_list.contains(QStringLiteral("k100")));
    }

    // Any sequence of user actions leaves the table as a full fill of the list would show it.
    void userActionsEndAsAFullFill()
    {
        // A fixed seed makes a failing step sequence repeat; the message built for each step names
        // the action.
        QRandomGenerator random(1216);
        // The pool includes a blank-led " a", the empty key and "New..." so that trimming, removal
        // by emptying and prompt look-alikes all occur.
        const QStringList pool = {"", "a", "b", "B", "c", "New...", " a", "z", "zz"};
        CShortformTable* table = showList("a -> 1\nb -> 2\nNew... -> real\nz -> 3");
        QVERIFY(table);
        CShortforms sibling;
        // The one sibling list makes the table's second action a move, which case 5 and case 6
        // use.
        table->AddSiblingList(QStringLiteral("Move to Speakers"), &sibling);
        // Renames and moves onto an abbreviation that is there ask; either answer is an end.
        CRandomAnswers answers(&random);
        table->SetPrompt(&answers);
        auto fullFill = [this] {
            QTableWidget fresh;
            FillShortformTable(&m_list, &fresh, false);
            return TableDump(&fresh);
        };
        for (int step = 0; step < 120; ++step) {
            // Any row may be picked, the prompt row included.
            const int row = random.bounded(table->rowCount());
            const QString text = pool.at(random.bounded(pool.size()));
            QString what;
            // Cases 0 and 1 both type an abbreviation, so that action is twice as likely; every
            // value from 8 up is handled by default.
            switch (random.bounded(9)) {
            case 0:
            case 1:
                what = QStringLiteral("type '%1' into %2,0").arg(text).arg(row);
                // "New..." given an abbreviation that is there, answered Yes,
                // opens that entry's long form: left with Escape.
                if (!TypeIntoCell(table, row, 0, text) && OpenEditor(table))
                    QTest::keyClick(OpenEditor(table), Qt::Key_Escape);
                QVERIFY2(QTest::qWaitFor([table] { return !OpenEditor(table); }), qPrintable(what));
                break;
            case 2:
                what = QStringLiteral("type '%1' into %2,1").arg(text).arg(row);
                // A long-form edit must always succeed, even on the prompt row.
                QVERIFY2(TypeIntoCell(table, row, 1, text), qPrintable(what));
                break;
            case 3: {
                what = QStringLiteral("Delete on row %1").arg(row);
                QVERIFY2(MakeCurrent(table, row), qPrintable(what));
                QTest::keyClick(table, Qt::Key_Delete);
                break;
            }
            case 4:
                what = QStringLiteral("Remove on row %1").arg(row);
                QVERIFY2(MakeCurrent(table, row), qPrintable(what));
                // Action 0 is Remove.
                table->actions().at(0)->trigger();
                break;
            case 5:
                what = QStringLiteral("move row %1").arg(row);
                QVERIFY2(MakeCurrent(table, row), qPrintable(what));
                // Action 1 moves the row to the sibling list.
                table->actions().at(1)->trigger();
                break;
            case 6: {
                // The context menu acts on the row whose cell editor is open;
                // on an entry row the editor closes with it.
                what = QStringLiteral("%1 on row %2 with its editor open")
                           .arg(text.isEmpty() ? QStringLiteral("Remove") : QStringLiteral("Move"))
                           .arg(row);
                QLineEdit* editor = ClickCell(table, row, random.bounded(2));
                QVERIFY2(editor, qPrintable(what));
                table->actions().at(text.isEmpty() ? 0 : 1)->trigger();
                if (OpenEditor(table))
                    QTest::keyClick(editor, Qt::Key_Escape);
                QVERIFY2(QTest::qWaitFor([table] { return !OpenEditor(table); }), qPrintable(what));
                break;
            }
            case 7: {
                // The pane's quick-insert fields add an entry, maybe while a cell is being edited.
                what = QStringLiteral("'%1' added from outside").arg(text);
                QLineEdit* editor = random.bounded(2) == 0 ? ClickCell(table, row, 1) : nullptr;
                // The list is changed behind the table's back, and only the changed key is handed
                // to ShowChangedEntries.
                m_list.insert(text, QStringLiteral("added %1").arg(step));
                table->ShowChangedEntries({text});
                if (editor) {
                    QTest::keyClick(editor, Qt::Key_Escape);
                    QVERIFY2(QTest::qWaitFor([table] { return !OpenEditor(table); }), qPrintable(what));
                }
                break;
            }
            default: {
                // Leaving the cell with Tab or a click elsewhere commits it too.
                const bool byTab = random.bounded(2) == 0;
                what = QStringLiteral("type '%1' into %2,0, then %3")
                           .arg(text)
                           .arg(row)
                           .arg(byTab ? QStringLiteral("Tab") : QStringLiteral("click another cell"));
                QLineEdit* editor = ClickCell(table, row, 0);
                QVERIFY2(editor, qPrintable(what));
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(editor, Qt::Key_Backspace);
                QTest::keyClicks(editor, text);
                if (byTab)
                    QTest::keyClick(editor, Qt::Key_Tab);
                else
                    QVERIFY2(ClickCell(table, random.bounded(table->rowCount()), 1), qPrintable(what));
                // Leaving with Tab or a click opens the next cell's editor; Escape closes it
                // without a change.
                if (QLineEdit* next = OpenEditor(table))
                    QTest::keyClick(next, Qt::Key_Escape);
                QVERIFY2(QTest::qWaitFor([table] { return !OpenEditor(table); }), qPrintable(what));
                break;
            }
            }
            // After every step the table must equal a fresh fill of the same list, whatever the
            // step was.
            QVERIFY2(TableDump(table) == fullFill(),
                     qPrintable(QStringLiteral("after step %1: %2\n%3\n---\n%4")
                                    .arg(step)
                                    .arg(what, TableDump(table), fullFill())));
        }
        // If no question had been asked, the Yes and No branches would not have been exercised.
        QVERIFY(answers.asked > 0);
        // answers is a local that ends with this function, while the table lives on until cleanup,
        // so the table is pointed away from it first.
        table->SetPrompt(nullptr);
    }

    void deleteKey_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("currentRow"); // -1: none
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("listAfter");
        QTest::addColumn<int>("announced");
        // passedOn says whether the Delete key must reach the Host, which records only keys the
        // table leaves unhandled.
        QTest::addColumn<bool>("passedOn");

        const QString ab = QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("removes the current entry") << ab << 1 << 0 << "a -> alpha" << 1 << true;
        QTest::addRow("on the prompt row changes nothing") << ab << 2 << 0 << ab << 0 << true;
        QTest::addRow("without a current row changes nothing") << ab << -1 << 0 << ab << 0 << true;
        // Delete with Shift removes nothing, yet the table keeps the key from its parent.
        QTest::addRow("with Shift changes nothing and is consumed")
            << ab << 0 << int(Qt::ShiftModifier) << ab << 0 << false;
        QTest::addRow("removes a real entry called New...")
            << "New... -> real\nb -> beta" << 0 << 0 << "b -> beta" << 1 << true;
        QTest::addRow("on the prompt row keeps a real entry called New...")
            << "New... -> real\nb -> beta" << 2 << 0 << "New... -> real\nb -> beta" << 0 << true;
    }

    void deleteKey()
    {
        QFETCH(QString, entries);
        QFETCH(int, currentRow);
        QFETCH(int, modifiers);
        QFETCH(QString, listAfter);
        QFETCH(int, announced);
        QFETCH(bool, passedOn);

        // showListAt makes the row current or leaves none, as the test row asks.
        CShortformTable* table = showListAt(entries, currentRow);
        QVERIFY(table);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        // The key goes to the table itself, without opening a cell editor first.
        QTest::keyClick(table, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        QCOMPARE(TableDump(table), listAfter + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), announced);
        QCOMPARE(m_host->passedKeys.contains(Qt::Key_Delete), passedOn);
    }

    void otherKeysNeitherMoveNorEdit()
    {
        CShortformTable* table = showList("a -> alpha\nb -> beta\nc -> gamma");
        QVERIFY(table);
        QVERIFY(MakeCurrent(table, 1));
        // Neither arrows nor page keys nor F2 nor a letter move the current row or open an editor.
        for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_F2, Qt::Key_X}) {
            QTest::keyClick(table, Qt::Key(key));
            QCOMPARE(table->currentRow(), 1);
            QVERIFY(!OpenEditor(table));
        }
        // The table also keeps all these keys from the Host.
        QVERIFY(m_host->passedKeys.isEmpty());
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("a -> alpha\nb -> beta\nc -> gamma"));
    }

    void tabLeavesTheTable()
    {
        CShortformTable* table = showList("a -> alpha\nb -> beta");
        QVERIFY(table);
        QVERIFY(MakeCurrent(table, 0));
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        QTest::keyClick(table, Qt::Key_Tab);
        // Tab moves focus out of the table to the next widget instead of between cells, and keeps
        // the current row.
        QTRY_VERIFY(m_host->after->hasFocus());
        QCOMPARE(table->currentRow(), 0);
    }

    void setShortformsIsSilent()
    {
        CShortformTable* table = showList("a -> alpha");
        QVERIFY(table);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        // The cellChanged spy shows that refilling from a new list raises no cell signal either.
        QSignalSpy cells(table, &QTableWidget::cellChanged);
        CShortforms other = ScribantTest::ListFromText("x -> 1\ny -> 2");
        table->SetShortforms(&other);
        QCOMPARE(TableDump(table), QStringLiteral("x -> 1\ny -> 2\nNew... -> "));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(cells.count(), 0);
        // Edits now go to the new list.
        QVERIFY(TypeIntoCell(table, 0, 1, "one"));
        QCOMPARE(ScribantTest::ListToText(other), QStringLiteral("x -> one\ny -> 2"));
        // The old list is left as it was; the table no longer points to it.
        QCOMPARE(ScribantTest::ListToText(m_list), QStringLiteral("a -> alpha"));
    }

    void noListNoChange()
    {
        // No list is set, so changing a cell has nothing to write to and announces nothing.
        CShortformTable table;
        QSignalSpy changed(&table, &CShortformTable::sig_ShortformChanged);
        table.setRowCount(1);
        table.setColumnCount(2);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
        table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("b")));
        table.item(0, 0)->setText(QStringLiteral("c"));
        QCOMPARE(changed.count(), 0);
    }

    void removeAction_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<bool>("editorOpen"); // the row's text cell is being edited meanwhile
        QTest::addColumn<QString>("listAfter");
        QTest::addColumn<int>("announced");

        const QString ab = QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("removes the current entry") << ab << 0 << false << "b -> beta" << 1;
        QTest::addRow("does nothing on the prompt row") << ab << 2 << false << ab << 0;
        QTest::addRow("does nothing without a current row") << ab << -1 << false << ab << 0;
        QTest::addRow("removes a real entry called New...")
            << "New... -> real\nb -> beta" << 0 << false << "b -> beta" << 1;
        QTest::addRow("on the prompt row keeps a real entry called New...")
            << "New... -> real\nb -> beta" << 2 << false << "New... -> real\nb -> beta" << 0;
        QTest::addRow("with the row's editor open, the row goes at once") << ab << 0 << true << "b -> beta" << 1;
        QTest::addRow("with the editor of the prompt row open, nothing goes") << ab << 2 << true << ab << 0;
    }

    void removeAction()
    {
        QFETCH(QString, entries);
        QFETCH(int, currentRow);
        QFETCH(bool, editorOpen);
        QFETCH(QString, listAfter);
        QFETCH(int, announced);

        // With an editor to open, the table starts with no current row; ClickCell then makes the
        // clicked row current.
        CShortformTable* table = editorOpen ? showList(entries) : showListAt(entries, currentRow);
        QVERIFY(table);
        QLineEdit* editor = editorOpen ? ClickCell(table, currentRow, 1) : nullptr;
        QVERIFY(!editorOpen || editor);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        QCOMPARE(table->actions().first()->text(), QStringLiteral("Remove"));
        // The action is triggered directly, with no event loop turn before the checks below.
        table->actions().first()->trigger();
        // No event is handled in between: the table shows the list as it is now.
        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        QCOMPARE(TableDump(table), listAfter + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), announced);
        if (editor) {
            // An editor is left open only where no entry went.
            QCOMPARE(OpenEditor(table) != nullptr, announced == 0);
            if (OpenEditor(table))
                QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(!OpenEditor(table));
        }
        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        QCOMPARE(TableDump(table), listAfter + QStringLiteral("\nNew... -> "));
        QCOMPARE(changed.count(), announced);
    }

    // The menu entry "Remove" is the table's own text; the headings and the
    // prompt row are translated in the context QObject.
    void translatedTexts()
    {
        class MarkingTranslator : public QTranslator
        {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                // Each text comes back as "context|source", so the result shows which context each
                // string was translated in.
                return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
            }
            // A translator that reports itself empty may be skipped, so it reports itself
            // non-empty.
            bool isEmpty() const override { return false; }
        } translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        CShortforms list = ScribantTest::ListFromText("a -> alpha");
        CShortformTable table;
        table.SetShortforms(&list);
        // The translator is removed right after SetShortforms, so the texts checked below were
        // fixed when the list was set.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(table.actions().first()->text(), QStringLiteral("CShortformTable|Remove"));
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("QObject|Abbreviation"));
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("QObject|Text"));
        QCOMPARE(table.item(1, 0)->text(), QStringLiteral("QObject|New..."));
    }

    void siblingMenuIsSortedAndReplaceable()
    {
        CShortformTable* table = showList("a -> alpha");
        QVERIFY(table);
        CShortforms speakers;
        CShortforms corrections;
        CShortforms otherSpeakers;
        table->AddSiblingList(QStringLiteral("Move to Speakers"), &speakers);
        table->AddSiblingList(QStringLiteral("Move to Auto-correction"), &corrections);
        auto texts = [table] {
            QStringList result;
            for (const QAction* action : table->actions())
                result << action->text();
            return result;
        };
        // Sibling actions follow Remove in order of their titles, not in the order they were
        // added.
        QCOMPARE(texts(), QStringList({"Remove", "Move to Auto-correction", "Move to Speakers"}));
        // A second list under a title already used replaces the first one's target and adds no
        // action.
        table->AddSiblingList(QStringLiteral("Move to Speakers"), &otherSpeakers);
        QCOMPARE(texts(), QStringList({"Remove", "Move to Auto-correction", "Move to Speakers"}));
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);

        QVERIFY(MakeCurrent(table, 0));
        // Action 2 is "Move to Speakers", which now moves into otherSpeakers and leaves speakers
        // empty.
        table->actions().at(2)->trigger();
        QCOMPARE(ScribantTest::ListToText(otherSpeakers), QStringLiteral("a -> alpha"));
        QVERIFY(speakers.isEmpty());
    }

    void moveToSibling_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("listAfter");
        QTest::addColumn<QString>("targetAfter");
        QTest::addColumn<int>("announced");
        QTest::addColumn<bool>("editorOpen"); // the row's text cell is being edited meanwhile
        // The answer column holds the button the scripted prompt returns; NoButton means no
        // question may be asked.
        QTest::addColumn<int>("answer");      // to the question; NoButton: none may be asked

        const int none = QMessageBox::NoButton;
        const QString ab = QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("moves the entry")
            << ab << "x -> ex" << 1 << "a -> alpha" << "b -> beta\nx -> ex" << 1 << false << none;
        QTest::addRow("onto an abbreviation the target holds, Yes: replaces its long form")
            << ab << "a -> other" << 0 << "b -> beta" << "a -> alpha" << 1 << false << int(QMessageBox::Yes);
        QTest::addRow("onto an abbreviation the target holds, No: both lists stay")
            << ab << "a -> other" << 0 << ab << "a -> other" << 0 << false << int(QMessageBox::No);
        QTest::addRow("with the row's editor open, No: both lists stay")
            << ab << "a -> other" << 0 << ab << "a -> other" << 0 << true << int(QMessageBox::No);
        QTest::addRow("onto the same long form asks nothing")
            << ab << "a -> alpha" << 0 << "b -> beta" << "a -> alpha" << 1 << false << none;
        QTest::addRow("does nothing on the prompt row") << ab << "x -> ex" << 2 << ab << "x -> ex" << 0 << false << none;
        // With one entry, row 1 is the prompt row; a move there must not copy the literal "New..."
        // into the target.
        QTest::addRow("on the prompt row adds no entry called New... to the target")
            << "New... -> real" << QString() << 1 << "New... -> real" << QString() << 0 << false << none;
        QTest::addRow("moves a real entry called New...")
            << "New... -> real" << QString() << 0 << QString() << "New... -> real" << 1 << false << none;
        QTest::addRow("with the row's editor open, the row goes at once")
            << ab << "x -> ex" << 1 << "a -> alpha" << "b -> beta\nx -> ex" << 1 << true << none;
    }

    void moveToSibling()
    {
        QFETCH(QString, entries);
        QFETCH(QString, target);
        QFETCH(int, currentRow);
        QFETCH(QString, listAfter);
        QFETCH(QString, targetAfter);
        QFETCH(int, announced);
        QFETCH(bool, editorOpen);
        QFETCH(int, answer);

        CShortformTable* table = editorOpen ? showList(entries) : showListAt(entries, currentRow);
        QVERIFY(table);
        QVERIFY(!editorOpen || ClickCell(table, currentRow, 1));
        CShortforms targetList = ScribantTest::ListFromText(target);
        table->AddSiblingList(QStringLiteral("Move to Speakers"), &targetList);
        QSignalSpy changed(table, &CShortformTable::sig_ShortformChanged);
        QSignalSpy moved(table, &CShortformTable::sig_SiblingShortformChanged);
        if (answer != QMessageBox::NoButton)
            m_prompt.answers = {QMessageBox::StandardButton(answer)};

        // Action 1 is the only sibling action, the move to targetList.
        table->actions().at(1)->trigger();
        QVERIFY(!OpenEditor(table));
        // The question's title names the list; its text the entry and both long forms.
        QCOMPARE(askedQuestion(),
                 answer == QMessageBox::NoButton
                     ? QStringLiteral("0 questions")
                     : QStringLiteral("Move to Speakers|The abbreviation 'a' exists already, with the text "
                                      "'other'.\n\nReplace that text with 'alpha'?"));

        QCOMPARE(ScribantTest::ListToText(m_list), listAfter);
        QCOMPARE(ScribantTest::ListToText(targetList), targetAfter);
        QCOMPARE(TableDump(table), listAfter.isEmpty() ? QStringLiteral("New... -> ")
                                                       : listAfter + QStringLiteral("\nNew... -> "));
        QCOMPARE(moved.count(), announced);
        // The signal carries the target list, so that list's own pane can redraw it.
        if (announced)
            QCOMPARE(moved.first().first().value<CShortforms*>(), &targetList);
        QCOMPARE(changed.count(), 0); // the target's pane announces the change
    }

    void readOnlyTableTakesNoEdits()
    {
        CShortforms list = ScribantTest::ListFromText("a -> alpha");
        QTableWidget table;
        FillShortformTable(&list, &table, true);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // ClickCell returns null because no editor opens on a read-only table.
        QVERIFY(!ClickCell(&table, 0, 0));
        QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    }
};

QTEST_MAIN(TestShortformTable)
#include "tst_shortformtable.moc"
