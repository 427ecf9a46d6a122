/*
 * Tests CInsertSpecialSymbolsDialog by finding its widgets through their object names: the block
 * combo box, the code point table, the step buttons, the button box and the copy button. The
 * helpers in the anonymous namespace find table cells by their exact character text and send real
 * mouse clicks, so each test goes through the dialog's own signal handling. Message boxes go to a
 * ScribantTest::CScriptedPrompt installed with SetPrompt, which records each message and answers
 * it from a queue. Each test builds its own dialog, so state carries over only within one test,
 * such as a reopened dialog keeping its block and current cell.
 */
#include "editor/insertspecialsymbolsdialog.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// findChild returns nullptr when no child has this name, and callers here use the result directly,
// so these names must match the dialog's form.
QComboBox* comboOf(const QDialog& dialog)
{
    return dialog.findChild<QComboBox*>("comboBoxUnicodeBlock");
}

QTableWidget* tableOf(const QDialog& dialog)
{
    return dialog.findChild<QTableWidget*>("tableWidgetUnicodeCodepoints");
}

QTableWidgetItem* itemFor(const QDialog& dialog, QChar character)
{
    // Exact, case-sensitive matching keeps 'a' from matching 'A'; the nullptr result lets tests
    // assert that a character is absent, e.g. 0x7F in Basic Latin.
    const QList<QTableWidgetItem*> items =
        tableOf(dialog)->findItems(QString(character), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return items.isEmpty() ? nullptr : items.first();
}

// The characters of one table row.
QString rowText(const QTableWidget* table, int row)
{
    // Joins the texts of all columns, skipping missing items, so the unfilled tail of a last row
    // adds nothing and an empty row gives an empty string.
    QString text;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem* item = table->item(row, column))
            text += item->text();
    }
    return text;
}

// Counts characters rather than items, which equals the cell count only while each cell holds one
// UTF-16 unit, as the tested blocks do.
int cellCount(const QTableWidget* table)
{
    int count = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        count += int(rowText(table, row).size());
    return count;
}

QString currentText(const QDialog& dialog)
{
    const QTableWidgetItem* item = tableOf(dialog)->currentItem();
    return item ? item->text() : QString();
}

// QVERIFY in a void helper returns only from this helper on failure, but the failure is still
// recorded for the calling test.
void doubleClick(const QDialog& dialog, QChar character)
{
    QTableWidget* table = tableOf(dialog);
    QTableWidgetItem* item = itemFor(dialog, character);
    QVERIFY(item);
    // Scrolling first keeps the cell inside the viewport, so the centre of visualItemRect, which
    // is in viewport coordinates, lands on the item.
    table->scrollToItem(item);
    const QPoint where = table->visualItemRect(item).center();
    // An item view takes a double click only on the cell the press was on.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, where);
}

} // namespace

class TestInsertSpecialSymbolsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test starts with the same check on connection
    // warnings.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void form()
    {
        CInsertSpecialSymbolsDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("CInsertSpecialSymbolsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert special symbol"));
        QPushButton* insert = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        QCOMPARE(insert->text(), QStringLiteral("&Insert"));
        QVERIFY(insert->isDefault());
        for (const char* name : {"toolButtonUnicodeBlockPrev", "toolButtonUnicodeBlockNext"}) {
            const QToolButton* button = dialog.findChild<QToolButton*>(name);
            QVERIFY(!button->icon().isNull()); // the compiled-in arrow
            QCOMPARE(button->iconSize(), QSize(40, 40));
        }
        QCOMPARE(dialog.findChild<QLabel*>("label")->buddy(), comboOf(dialog));
        QCOMPARE(dialog.GetSelectedChar(), QChar());

        // Resizable with a size grip, at the form's size, no "?" button.
        QVERIFY(dialog.isSizeGripEnabled());
        // The expected size is the form's default size; a zero minimum size means the dialog can
        // be shrunk freely.
        QCOMPARE(dialog.size(), QSize(558, 609));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.minimumSize(), QSize(0, 0));
    }

    // Rows follow cells / 10 + 1: Basic Latin's 95 cells give 9 full rows plus one of 5, and
    // Number Forms' 60 cells give 6 full rows plus an empty seventh.
    void offeredBlocks_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("rows");
        // Cell counts of the compiled-in UCD 15.0.0. A row is opened after
        // every tenth cell, so 60, 80 and 160 cells end with an empty row.
        QTest::addRow("0") << 0 << "Basic Latin (0000 - 007F)" << 95 << 10;
        QTest::addRow("1") << 1 << "Latin-1 Supplement (0080 - 00FF)" << 96 << 10;
        QTest::addRow("2") << 2 << "Latin Extended-A (0100 - 017F)" << 128 << 13;
        QTest::addRow("3") << 3 << "Latin Extended-B (0180 - 024F)" << 208 << 21;
        QTest::addRow("4") << 4 << "Ogham (1680 - 169F)" << 29 << 3;
        QTest::addRow("5") << 5 << "General Punctuation (2000 - 206F)" << 111 << 12;
        QTest::addRow("6") << 6 << "Superscripts and Subscripts (2070 - 209F)" << 42 << 5;
        QTest::addRow("7") << 7 << "Currency Symbols (20A0 - 20CF)" << 33 << 4;
        QTest::addRow("8") << 8 << "Letterlike Symbols (2100 - 214F)" << 80 << 9;
        QTest::addRow("9") << 9 << "Number Forms (2150 - 218F)" << 60 << 7;
        QTest::addRow("10") << 10 << "Arrows (2190 - 21FF)" << 112 << 12;
        QTest::addRow("11") << 11 << "Mathematical Operators (2200 - 22FF)" << 256 << 26;
        QTest::addRow("12") << 12 << "Miscellaneous Technical (2300 - 23FF)" << 256 << 26;
        QTest::addRow("13") << 13 << "Enclosed Alphanumerics (2460 - 24FF)" << 160 << 17;
        QTest::addRow("14") << 14 << "Geometric Shapes (25A0 - 25FF)" << 96 << 10;
        QTest::addRow("15") << 15 << "Miscellaneous Symbols (2600 - 26FF)" << 256 << 26;
        QTest::addRow("16") << 16 << "Dingbats (2700 - 27BF)" << 192 << 20;
        QTest::addRow("17") << 17 << "Miscellaneous Mathematical Symbols-A (27C0 - 27EF)" << 48 << 5;
        QTest::addRow("18") << 18 << "Supplemental Arrows-A (27F0 - 27FF)" << 16 << 2;
        QTest::addRow("19") << 19 << "Braille Patterns (2800 - 28FF)" << 256 << 26;
        QTest::addRow("20") << 20 << "Miscellaneous Symbols and Arrows (2B00 - 2BFF)" << 253 << 26;
    }

    void offeredBlocks()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(int, cells);
        QFETCH(int, rows);
        CInsertSpecialSymbolsDialog dialog;
        QComboBox* combo = comboOf(dialog);
        // Twenty-one entries make index 20 the last block, which the stepping test relies on.
        QCOMPARE(combo->count(), 21);
        QCOMPARE(combo->itemText(entry), text);
        combo->setCurrentIndex(entry);
        const QTableWidget* table = tableOf(dialog);
        QCOMPARE(cellCount(table), cells);
        QCOMPARE(table->rowCount(), rows);
        // The last row holds cells % 10 characters, e.g. 95 % 10 = 5 for Basic Latin ("z{|}~") and
        // 0 for the 60, 80 and 160 cell blocks.
        QCOMPARE(rowText(table, rows - 1).size(), cells % 10);
    }

    void firstTableIsBasicLatin()
    {
        CInsertSpecialSymbolsDialog dialog;
        QCOMPARE(comboOf(dialog)->currentIndex(), 0);
        const QTableWidget* table = tableOf(dialog);
        QCOMPARE(table->columnCount(), 10);
        for (int column = 0; column < 10; ++column)
            QCOMPARE(table->columnWidth(column), 40);
        // The first row starts at the space, so control characters are not offered; with 0x7F also
        // absent, the 95 cells are 0x20 to 0x7E.
        QCOMPARE(rowText(table, 0), QStringLiteral(" !\"#$%&'()"));
        QCOMPARE(rowText(table, 9), QStringLiteral("z{|}~"));
        QVERIFY(!itemFor(dialog, QChar(0x7F)));

        const QTableWidgetItem* a = itemFor(dialog, u'A');
        QCOMPARE(a->toolTip(), QStringLiteral("LATIN CAPITAL LETTER A"));
        QCOMPARE(a->font().family(), QStringLiteral("Arial"));
        QCOMPARE(a->font().pointSize(), 20);
        QCOMPARE(a->font().weight(), QFont::Normal);
        // Masking drops the vertical alignment bits, which the dialog is free to set.
        QCOMPARE(a->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    }

    void cellColours_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<QString>("colour");
        // An empty colour means the cell must have no background brush at all, not merely a white
        // one.
        QTest::addRow("upper case is light blue") << 0 << QChar(u'A') << "lightblue";
        QTest::addRow("lower case is yellow") << 0 << QChar(u'a') << "yellow";
        QTest::addRow("digit has none") << 0 << QChar(u'1') << "";
        QTest::addRow("sharp s has none") << 1 << QChar(0x00DF) << "";
        QTest::addRow("y with diaeresis is yellow") << 1 << QChar(0x00FF) << "yellow";
        QTest::addRow("title-case Dz is light blue") << 3 << QChar(0x01C5) << "lightblue";
    }

    void cellColours()
    {
        QFETCH(int, entry);
        QFETCH(QChar, character);
        QFETCH(QString, colour);
        CInsertSpecialSymbolsDialog dialog;
        comboOf(dialog)->setCurrentIndex(entry);
        const QTableWidgetItem* item = itemFor(dialog, character);
        QVERIFY(item);
        if (colour.isEmpty())
            QCOMPARE(item->background().style(), Qt::NoBrush);
        else
            QCOMPARE(item->background().color(), QColor(colour));
    }

    // The length of notFound sets how many Ok answers are queued and how many messages are
    // expected, so 0 means no box and 1 means one "not found" box.
    void doubleClickJumps_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QChar>("clicked");
        QTest::addColumn<int>("endEntry");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("notFound");
        QTest::addRow("A to a") << 0 << QChar(u'A') << 0 << "a" << "";
        QTest::addRow("a to A") << 0 << QChar(u'a') << 0 << "A" << "";
        // The capital of 0x00FF lies in Latin Extended-A, so the double click must switch the
        // combo box to entry 2 before selecting 0x0178.
        QTest::addRow("y with diaeresis to its capital in the next block") << 1 << QChar(0x00FF) << 2
                                                                            << QString(QChar(0x0178)) << "";
        QTest::addRow("digit does nothing") << 0 << QChar(u'1') << 0 << "1" << "";
        // When the counterpart is missing, the micro sign itself stays current in the same block.
        QTest::addRow("micro sign's Greek capital is not offered") << 1 << QChar(0x00B5) << 1
                                                                   << QString(QChar(0x00B5)) << QString(QChar(0x00B5));
    }

    void doubleClickJumps()
    {
        QFETCH(int, entry);
        QFETCH(QChar, clicked);
        QFETCH(int, endEntry);
        QFETCH(QString, current);
        QFETCH(QString, notFound);

        CInsertSpecialSymbolsDialog dialog;
        ScribantTest::CScriptedPrompt prompt;
        // The answers are queued before the double click because the box is shown while the click
        // is handled.
        prompt.answers = QList<QMessageBox::StandardButton>(notFound.size(), QMessageBox::Ok);
        dialog.SetPrompt(&prompt);
        // The window must be exposed before synthetic mouse events reach the table's viewport.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        comboOf(dialog)->setCurrentIndex(entry);
        doubleClick(dialog, clicked);

        QCOMPARE(comboOf(dialog)->currentIndex(), endEntry);
        QCOMPARE(currentText(dialog), current);
        // A jump must leave exactly one selected cell, not the clicked cell and its counterpart.
        QCOMPARE(tableOf(dialog)->selectedItems().size(), 1);
        QCOMPARE(prompt.messages.size(), notFound.size());
        QVERIFY(prompt.AllAnswered());
        QVERIFY(dialog.isVisible()); // a double click never inserts
    }

    void notFoundBox()
    {
        CInsertSpecialSymbolsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        comboOf(dialog)->setCurrentIndex(1);
        ScribantTest::CScriptedPrompt prompt;
        prompt.answers = {QMessageBox::Ok};
        // The prompt is installed after the dialog is shown, so SetPrompt also takes effect on a
        // visible dialog.
        dialog.SetPrompt(&prompt);
        doubleClick(dialog, QChar(0x00B5));
        QCOMPARE(prompt.messages.size(), 1);
        const auto box = prompt.messages.first();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.parent, &dialog);
        QCOMPARE(box.title, QStringLiteral("Symbol not found"));
        // The character sits between spaces inside the quotes, so the expected text must keep "'
        // %1 '" as written.
        QCOMPARE(box.text, QStringLiteral("The upper/lower case counterpart of ' %1 ' is not part of the provided "
                                      "character set. Sorry.")
                           .arg(QChar(0x00B5)));
    }

    // The button and the box are in the user's language as well.
    void textsAreTranslated()
    {
        // The marking translator is created before the dialog so that texts set while the dialog
        // is built, such as the Insert button's label, already come out marked with « ».
        const ScribantTest::CMarkingTranslator marking;
        CInsertSpecialSymbolsDialog dialog;
        QCOMPARE(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->text(),
                 QStringLiteral("«&Insert»"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        comboOf(dialog)->setCurrentIndex(1);
        ScribantTest::CScriptedPrompt prompt;
        prompt.answers = {QMessageBox::Ok};
        dialog.SetPrompt(&prompt);
        doubleClick(dialog, QChar(0x00B5));
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().title, QStringLiteral("«Symbol not found»"));
        QVERIFY2(ScribantTest::CMarkingTranslator::IsTranslated(prompt.messages.first().text),
                 qPrintable(prompt.messages.first().text));
    }

    void stepping()
    {
        CInsertSpecialSymbolsDialog dialog;
        auto* prev = dialog.findChild<QToolButton*>("toolButtonUnicodeBlockPrev");
        auto* next = dialog.findChild<QToolButton*>("toolButtonUnicodeBlockNext");
        QComboBox* combo = comboOf(dialog);

        // Stepping back from the first block does not wrap; it stays at 0.
        prev->click();
        QCOMPARE(combo->currentIndex(), 0);
        next->click();
        QCOMPARE(combo->currentIndex(), 1);
        // After a step the table holds only the new block's characters: ß is present and Basic
        // Latin's 'A' is gone.
        QVERIFY(itemFor(dialog, QChar(0x00DF)));
        QVERIFY(!itemFor(dialog, u'A'));
        prev->click();
        QCOMPARE(combo->currentIndex(), 0);

        combo->setCurrentIndex(20);
        // Stepping forward from the last block does not wrap either.
        next->click();
        QCOMPARE(combo->currentIndex(), 20);
    }

    void insert_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("Insert button") << "button";
        QTest::addRow("Return key") << "return";
    }

    void insert()
    {
        QFETCH(QString, how);
        CInsertSpecialSymbolsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        comboOf(dialog)->setCurrentIndex(1);
        tableOf(dialog)->setCurrentItem(itemFor(dialog, QChar(0x00E9)));
        if (how == "button") {
            dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        } else {
            // Return in the table triggers Insert because it is the default button, as the form
            // test checks.
            tableOf(dialog)->setFocus();
            QTest::keyClick(tableOf(dialog), Qt::Key_Return);
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.GetSelectedChar(), QChar(0x00E9));

        // The next run starts where this one ended.
        dialog.show();
        QCOMPARE(comboOf(dialog)->currentIndex(), 1);
        QCOMPARE(currentText(dialog), QString(QChar(0x00E9)));
    }

    void insertWithoutCellStaysOpen()
    {
        CInsertSpecialSymbolsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With no current cell, Insert neither closes the dialog nor sets a character.
        tableOf(dialog)->setCurrentItem(nullptr);
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.GetSelectedChar(), QChar());
    }

    void cancelKeepsTheCharacter()
    {
        CInsertSpecialSymbolsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        tableOf(dialog)->setCurrentItem(itemFor(dialog, u'#'));
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.GetSelectedChar(), QChar(u'#'));

        // The second run picks '%' but cancels, so the character from the accepted first run must
        // survive the rejection.
        dialog.show();
        tableOf(dialog)->setCurrentItem(itemFor(dialog, u'%'));
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.GetSelectedChar(), QChar(u'#'));
    }

    void copyToClipboard()
    {
        CInsertSpecialSymbolsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The clipboard is seeded with a known text so that a copy that does nothing can be told
        // apart from one that copies.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        auto* copy = dialog.findChild<QPushButton*>("pushButtonCopyToClipboard");

        tableOf(dialog)->setCurrentItem(nullptr);
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        // Entry 7 is Currency Symbols, the block that holds the euro sign 0x20AC.
        comboOf(dialog)->setCurrentIndex(7); // currency symbols
        tableOf(dialog)->setCurrentItem(itemFor(dialog, QChar(0x20AC)));
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), QString(QChar(0x20AC)));
        // Copying neither closes the dialog nor counts as a selection, so GetSelectedChar stays
        // null.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.GetSelectedChar(), QChar());
    }
};

// QTEST_MAIN supplies main() with the QApplication the widgets need; the moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestInsertSpecialSymbolsDialog)
#include "tst_insertspecialsymbolsdialog.moc"
