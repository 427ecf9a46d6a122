/*
 * Checks CShortcutTable, a sequence of CShortcutEntry rows, each holding a command number, a
 * Latin-1 name, a key code, modifier flags and an expand-first flag. The default table has 18
 * keyed, unnamed, unflagged rows in a fixed order. Lookups go by key event, where key and
 * modifiers must both equal a row's; by typed name, where the first equal name wins; and by
 * command, for the expand-first flag. No match gives command 0. Tests that need other rows append
 * or prepend them to a default table.
 */
#include "editor/shortcuttable.h"
#include "tests/common/testsupport.h"

#include <QKeyEvent>
#include <QTest>

class TestShortcutTable : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultRows_data();
    void defaultRows();
    void commandForKeyEvent_data();
    void commandForKeyEvent();
    void nullEventGivesNoCommand();
    void rowWithoutKeyNeverMatches();
    void commandForName_data();
    void commandForName();
    void expandsFirst_data();
    void expandsFirst();
};

void TestShortcutTable::init()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestShortcutTable::defaultRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // These are the raw values of Qt::ControlModifier, of that with Qt::ShiftModifier, and of that
    // with Qt::KeypadModifier, so the stored fields are compared as exact bit patterns.
    const int ctrl = 0x04000000;
    const int ctrlShift = 0x06000000;
    const int ctrlKeypad = 0x24000000;
    QTest::addRow("Ctrl+N new") << 0 << 1 << 0x4E << ctrl;
    QTest::addRow("Ctrl+O open") << 1 << 2 << 0x4F << ctrl;
    QTest::addRow("Ctrl+S save") << 2 << 3 << 0x53 << ctrl;
    QTest::addRow("F4 clear") << 3 << 5 << 0x01000033 << 0;
    QTest::addRow("F5 shortforms") << 4 << 6 << 0x01000034 << 0;
    QTest::addRow("F6 appearance") << 5 << 7 << 0x01000035 << 0;
    QTest::addRow("F7 script player") << 6 << 8 << 0x01000036 << 0;
    QTest::addRow("F9 quick add") << 7 << 9 << 0x01000038 << 0;
    QTest::addRow("F11 full screen") << 8 << 10 << 0x0100003A << 0;
    QTest::addRow("F12 second screen") << 9 << 11 << 0x0100003B << 0;
    QTest::addRow("Ctrl+= bigger") << 10 << 12 << 0x3D << ctrl;
    QTest::addRow("Ctrl+Shift+= bigger") << 11 << 13 << 0x3D << ctrlShift;
    QTest::addRow("Ctrl++ bigger") << 12 << 14 << 0x2B << ctrl;
    QTest::addRow("Ctrl+Shift++ bigger") << 13 << 15 << 0x2B << ctrlShift;
    QTest::addRow("Ctrl+- smaller") << 14 << 16 << 0x2D << ctrl;
    // The keypad rows reuse commands 14 and 16 of the main-keyboard rows, so one command can have
    // several rows.
    QTest::addRow("Ctrl with the keypad's + bigger") << 15 << 14 << 0x2B << ctrlKeypad;
    QTest::addRow("Ctrl with the keypad's - smaller") << 16 << 16 << 0x2D << ctrlKeypad;
    // Row order does not follow command numbers: command 4 sits last, so from row 3 on the index
    // and the command differ.
    QTest::addRow("Ctrl+F1 clock comes last") << 17 << 4 << 0x01000030 << ctrl;
}

void TestShortcutTable::defaultRows()
{
    QFETCH(int, row);
    QFETCH(int, command);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const CShortcutTable table;
    // The table is built fresh for each row, and every default entry also has an empty name and no
    // expand-first flag.
    QCOMPARE(table.size(), 18);
    const CShortcutEntry& entry = table.at(row);
    QCOMPARE(int(entry.command), command);
    QCOMPARE(entry.key, key);
    QCOMPARE(entry.modifiers, modifiers);
    QCOMPARE(QString::fromLatin1(entry.name), QString());
    QVERIFY(!entry.expandFirst);
}

void TestShortcutTable::commandForKeyEvent_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("command");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::addRow("Ctrl+N") << int(Qt::Key_N) << ctrl << 1;
    // Extra modifiers are not ignored: no row carries exactly Control plus Shift for N, so the
    // answer is 0.
    QTest::addRow("Ctrl+Shift+N: modifiers must be equal") << int(Qt::Key_N) << ctrlShift << 0;
    QTest::addRow("Ctrl+Alt+N") << int(Qt::Key_N) << (ctrl | Qt::AltModifier) << 0;
    QTest::addRow("N alone") << int(Qt::Key_N) << none << 0;
    QTest::addRow("F4") << int(Qt::Key_F4) << none << 5;
    QTest::addRow("Shift+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::addRow("F12") << int(Qt::Key_F12) << none << 11;
    QTest::addRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << 4;
    QTest::addRow("F1 alone") << int(Qt::Key_F1) << none << 0;
    QTest::addRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 12;
    QTest::addRow("Ctrl+Shift+=") << int(Qt::Key_Equal) << ctrlShift << 13;
    QTest::addRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 14;
    QTest::addRow("Ctrl+Shift++") << int(Qt::Key_Plus) << ctrlShift << 15;
    QTest::addRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 16;
    // With the keypad flag the event still needs Control alone: keypad + by itself and Ctrl+Shift
    // with keypad + both give 0 below.
    QTest::addRow("Ctrl with keypad +") << int(Qt::Key_Plus) << (ctrl | Qt::KeypadModifier) << 14;
    QTest::addRow("Ctrl with keypad -") << int(Qt::Key_Minus) << (ctrl | Qt::KeypadModifier) << 16;
    QTest::addRow("keypad + alone") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    QTest::addRow("Ctrl+Shift with keypad +") << int(Qt::Key_Plus) << (ctrlShift | Qt::KeypadModifier) << 0;
    // Every default row has a nonzero key, so key code 0 finds nothing.
    QTest::addRow("key code 0") << 0 << none << 0;
}

void TestShortcutTable::commandForKeyEvent()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, command);

    const CShortcutTable table;
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCOMPARE(int(table.CommandForKeyEvent(&event)), command);
}

void TestShortcutTable::nullEventGivesNoCommand()
{
    const CShortcutTable table;
    // A null event pointer yields 0, the same as an event no row matches.
    QCOMPARE(int(table.CommandForKeyEvent(nullptr)), 0);
}

void TestShortcutTable::rowWithoutKeyNeverMatches()
{
    // A name-only row (key 0, no modifiers) must not answer an event of key 0.
    CShortcutTable table;
    // Placed ahead of every default row, its key 0 and empty modifiers equal the event's fields
    // exactly, yet the expected 0 shows that a keyless row is never matched by key.
    table.prepend(CShortcutEntry{ 20, "clock", 0, 0, false });
    const QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier);
    QCOMPARE(int(table.CommandForKeyEvent(&event)), 0);
}

void TestShortcutTable::commandForName_data()
{
    QTest::addColumn<bool>("withNamedRows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");

    // Default rows have empty names, so empty text equals them; the expected 0 shows that an empty
    // name never matches.
    QTest::addRow("empty text, default table") << false << QString() << 0;
    QTest::addRow("any text, default table") << false << QStringLiteral("clock") << 0;
    QTest::addRow("empty text never matches an empty name") << true << QString() << 0;
    QTest::addRow("exact name") << true << QStringLiteral("clock") << 20;
    QTest::addRow("letter case counts") << true << QStringLiteral("Clock") << 0;
    // Commands 21 and 22 share the name; 21 was appended first and wins.
    QTest::addRow("first of two equal names") << true << QStringLiteral("twice") << 21;
    // The row's name is the single byte 0xE9, which Latin-1 reads as U+00E9, so the QString "café"
    // finds command 23.
    QTest::addRow("name read as Latin-1") << true << QStringLiteral("caf\u00e9") << 23;
}

void TestShortcutTable::commandForName()
{
    QFETCH(bool, withNamedRows);
    QFETCH(QString, text);
    QFETCH(int, command);

    CShortcutTable table;
    if (withNamedRows) {
        table.append(CShortcutEntry{ 20, "clock", 0, 0, false });
        table.append(CShortcutEntry{ 21, "twice", 0, 0, false });
        table.append(CShortcutEntry{ 22, "twice", 0, 0, false });
        table.append(CShortcutEntry{ 23, "caf\xe9", 0, 0, false });
    }
    QCOMPARE(int(table.CommandForName(text)), command);
    // The editor skips the typed-command search exactly when no row has a name.
    QCOMPARE(table.HasNamedRows(), withNamedRows);
}

void TestShortcutTable::expandsFirst_data()
{
    QTest::addColumn<bool>("withFlaggedRows");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("expands");

    // Commands 0 to 17 span every default command, 1 to 16, plus one value on each side, and none
    // of them expands first.
    for (int command = 0; command <= 17; ++command)
        QTest::addRow("default table, command %d", command) << false << command << false;
    QTest::addRow("flagged row") << true << 30 << true;
    // Command 31 has an unflagged row before a flagged one; the expected false shows that only its
    // first row counts.
    QTest::addRow("first row of the command decides") << true << 31 << false;
}

void TestShortcutTable::expandsFirst()
{
    QFETCH(bool, withFlaggedRows);
    QFETCH(int, command);
    QFETCH(bool, expands);

    CShortcutTable table;
    if (withFlaggedRows) {
        table.append(CShortcutEntry{ 30, "", Qt::Key_E, Qt::ControlModifier, true });
        table.append(CShortcutEntry{ 31, "", Qt::Key_R, Qt::ControlModifier, false });
        table.append(CShortcutEntry{ 31, "", Qt::Key_T, Qt::ControlModifier, true });
    }
    // The int from the data column is converted to shortcut_command_t, so commands with no default
    // row, such as 30 and 31, can also be asked about.
    QCOMPARE(table.ExpandsFirst(shortcut_command_t(command)), expands);
}

QTEST_GUILESS_MAIN(TestShortcutTable)
#include "tst_shortcuttable.moc"
