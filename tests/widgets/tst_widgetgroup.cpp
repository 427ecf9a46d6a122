/*
 * Checks that CWidgetGroup passes visibility and enabled calls to a group's own widgets first and
 * then to its subgroups, depth first. Each test widget writes its setVisible calls into one shared
 * log so the order can be compared.
 */
#include "widgets/widgetgroup.h"
#include "tests/common/testsupport.h"

#include <QTest>
#include <QWidget>

namespace {

// Records every visibility call in one shared log, so that the order of the
// walk across widgets and groups can be checked.
class CRecordingWidget : public QWidget
{
public:
    // The log is not owned, so it must outlive the widget; all five widgets here share one list.
    CRecordingWidget(const QString& name, QStringList* log, QWidget* parent)
        : QWidget(parent), m_name(name), m_log(log)
    {
    }

    void setVisible(bool visible) override
    {
        // Entries look like "A+" for shown and "A-" for hidden.
        m_log->append(m_name + (visible ? QStringLiteral("+") : QStringLiteral("-")));
        // Calling the base class keeps the real hidden state in step with the log, which the
        // isHidden() and isVisible() checks rely on.
        QWidget::setVisible(visible);
    }

private:
    QString m_name;
    QStringList* m_log;
};

} // namespace

class TestWidgetGroup : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before each test function.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void walksWidgetsThenGroupsDepthFirst()
    {
        QStringList log;
        QWidget parent;
        CRecordingWidget a("A", &log, &parent), b("B", &log, &parent), c("C", &log, &parent),
            d("D", &log, &parent), e("E", &log, &parent);
        CWidgetGroup root, child, grandchild, sibling;
        root.AddGroup(&child); // groups come after the group's own widgets
        root.AddWidget(&a);
        root.AddWidget(&b);
        child.AddWidget(&c);
        child.AddGroup(&grandchild);
        grandchild.AddWidget(&d);
        // The sibling is added after child, so its widget E must come after C and D, which sit
        // under child.
        root.AddGroup(&sibling);
        sibling.AddWidget(&e);
        parent.show();
        // Clearing here drops any entries made while the parent was shown, so only the group's own
        // calls are compared.
        log.clear();

        root.SetVisible(false);
        // A and B are root's own widgets, then child gives C, grandchild gives D, and sibling
        // gives E last.
        QCOMPARE(log, QStringList({"A-", "B-", "C-", "D-", "E-"}));
        for (QWidget* w : {static_cast<QWidget*>(&a), static_cast<QWidget*>(&d), static_cast<QWidget*>(&e)})
            QVERIFY(w->isHidden());

        log.clear();
        // Showing child reaches only its own subtree, so root's widget A stays hidden.
        child.SetVisible(true);
        QCOMPARE(log, QStringList({"C+", "D+"}));
        QVERIFY(a.isHidden());
        QVERIFY(d.isVisible());

        root.SetEnabled(false);
        // The parent's children are exactly the five recording widgets, so every widget in the
        // tree is checked.
        for (QWidget* w : parent.findChildren<QWidget*>())
            QVERIFY(!w->isEnabled());
        // Enabling grandchild re-enables only D; C belongs to child and stays disabled.
        grandchild.SetEnabled(true);
        QVERIFY(d.isEnabled());
        QVERIFY(!c.isEnabled());
    }

    // Empty groups, alone or nested, have nothing to reach. The test passes as long as none of
    // these calls fails.
    void emptyGroupDoesNothing()
    {
        CWidgetGroup group;
        group.SetVisible(false);
        group.SetEnabled(false);
        CWidgetGroup outer;
        outer.AddGroup(&group);
        outer.SetVisible(true);
    }
};

QTEST_MAIN(TestWidgetGroup)
#include "tst_widgetgroup.moc"
