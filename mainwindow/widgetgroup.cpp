/*
 * Collects widgets and nested groups so that one call shows, hides, enables or disables them all;
 * each setter handles its own widgets first, then recurses into every added group.
 */
#include "mainwindow/widgetgroup.h"

#include <QWidget>

void CWidgetGroup::AddWidget(QWidget* widget)
{
    m_widgets.append(widget);
}

void CWidgetGroup::AddGroup(CWidgetGroup* group)
{
    m_groups.append(group);
}

void CWidgetGroup::SetVisible(bool visible)
{
    for (QWidget* widget : std::as_const(m_widgets))
        widget->setVisible(visible);
    for (CWidgetGroup* group : std::as_const(m_groups))
        group->SetVisible(visible);
}

void CWidgetGroup::SetEnabled(bool enabled)
{
    for (QWidget* widget : std::as_const(m_widgets))
        widget->setEnabled(enabled);
    for (CWidgetGroup* group : std::as_const(m_groups))
        group->SetEnabled(enabled);
}
