#include "widgets/lineeditext.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

CLineEditExt::CLineEditExt(QWidget* parent)
    : QLineEdit(parent)
{
}

CLineEditExt::CLineEditExt(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

void CLineEditExt::AddContextAction(QAction* action)
{
    m_contextActions.append(action);
}

void CLineEditExt::contextMenuEvent(QContextMenuEvent* event)
{
    // The standard menu is a child of the field; a guarded pointer keeps the
    // clean-up right even if a chosen action destroys the field.
    const QPointer<QMenu> menu = createStandardContextMenu();
    const QList<QAction*> standard = menu->actions();
    QAction* anchor = standard.isEmpty() ? nullptr : standard.first();
    for (QAction* action : std::as_const(m_contextActions))
        menu->insertAction(anchor, action);
    // A leading or doubled separator collapses in the menu.
    menu->insertSeparator(anchor);
    menu->exec(event->globalPos());
    delete menu.data();
}

void CLineEditExt::slot_ShowInsertSpecialSymbolDlg()
{
    emit sig_ShowInsertSpecialSymbolDlg();
}
