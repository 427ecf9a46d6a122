#pragma once

// Helpers shared by the tests of the list table and the list pane: the text
// form of a table (like ScribantTest::ListToText for lists), and driving a
// table's cell editor like a user.

#include "tests/common/listtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

namespace ShortformTest {

// One "column 0 -> column 1" line per row, the prompt row included.
inline QString TableDump(const QTableWidget* table)
{
    QStringList lines;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* key = table->item(row, 0);
        const QTableWidgetItem* text = table->item(row, 1);
        lines << (key ? key->text() : QStringLiteral("<none>")) + QStringLiteral(" -> ")
                     + (text ? text->text() : QStringLiteral("<none>"));
    }
    return lines.join(QLatin1Char('\n'));
}

inline QLineEdit* OpenEditor(QTableWidget* table)
{
    for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Clicks the cell as a user does; the table opens its editor on it.
inline QLineEdit* ClickCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return nullptr;
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    if (!OpenEditor(table))
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    return OpenEditor(table);
}

// Clicks the cell, replaces its text by typing and commits with Return.
inline bool TypeIntoCell(QTableWidget* table, int row, int column, const QString& text)
{
    QLineEdit* editor = ClickCell(table, row, column);
    if (!editor)
        return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item delegate commits and closes its editor through a queued call.
    return QTest::qWaitFor([table] { return !OpenEditor(table); });
}

// Makes the row current as a user does (a click, then Escape to leave the editor).
inline bool MakeCurrent(QTableWidget* table, int row)
{
    QLineEdit* editor = ClickCell(table, row, 0);
    if (editor)
        QTest::keyClick(editor, Qt::Key_Escape);
    return QTest::qWaitFor([table] { return !OpenEditor(table); }) && table->currentRow() == row;
}

} // namespace ShortformTest
