#include "widgets/widgetgroup.h"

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
    Apply(&QWidget::setVisible, visible);
}

void CWidgetGroup::SetEnabled(bool enabled)
{
    Apply(&QWidget::setEnabled, enabled);
}

void CWidgetGroup::Apply(void (QWidget::*setter)(bool), bool on)
{
    // setVisible is virtual: the call through the pointer still reaches a
    // widget's own override.
    for (QWidget* widget : std::as_const(m_widgets))
        (widget->*setter)(on);
    for (CWidgetGroup* group : std::as_const(m_groups))
        group->Apply(setter, on);
}
