#pragma once

#include <QList>

class QWidget;

// Shows, hides, enables or disables a tree of widgets at once: first the
// group's own widgets in the order added, then each child group, depth first.
// The group owns nothing; its widgets must outlive every call, and a group
// must never contain itself, directly or through its children.
class CWidgetGroup
{
public:
    void AddWidget(QWidget* widget);
    void AddGroup(CWidgetGroup* group);

    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

private:
    // The one walk of both: own widgets in order, then each child group.
    void Apply(void (QWidget::*setter)(bool), bool on);

    QList<QWidget*> m_widgets;
    QList<CWidgetGroup*> m_groups;
};
