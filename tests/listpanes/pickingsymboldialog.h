#pragma once

// The symbol dialog with the reporter's choice made by the test, shared by the
// tests of the panes and dialogs that insert special symbols.

#include "editor/insertspecialsymbolsdialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>

namespace ShortformTest {

// Stands in for the reporter in the symbol dialog: picks one cell of the
// dialog's real table and presses Insert, or presses Cancel.
class CPickingSymbolDialog : public CInsertSpecialSymbolsDialog
{
public:
    bool m_accept = true;
    int m_runs = 0;
    QChar m_offered; // the character of the cell that was picked

    int exec() override
    {
        ++m_runs;
        auto* table = findChild<QTableWidget*>(QStringLiteral("tableWidgetUnicodeCodepoints"));
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        table->setCurrentCell(0, 3);
        m_offered = table->currentItem()->text().at(0);
        buttons->button(m_accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return result();
    }
};

} // namespace ShortformTest
