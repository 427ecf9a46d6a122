/*
 * Checks what CCustomDockArea sets up when built inside a parent widget. It must have exactly
 * three dock options, a red background style sheet, no menu or central widget and a minimum height
 * of 100. It must also keep, as a direct child, a grid layout that the main window did not take as
 * its layout.
 */
#include "widgets/customdockarea.h"
#include "tests/common/testsupport.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QTest>

class TestCustomDockArea : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void construction()
    {
        // The main window's own layout stays; the toolkit says so for the grid.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QWidget::setLayout: Attempting to set QLayout"));
        QWidget parent;
        CCustomDockArea area(&parent);

        QCOMPARE(area.parentWidget(), &parent);
        QCOMPARE(area.dockOptions(),
                 QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
        // The three flags are 1, 2 and 4, so 7 shows that no other dock option is set.
        QCOMPARE(int(area.dockOptions()), 7);
        QCOMPARE(area.styleSheet(), QStringLiteral("background-color: red"));
        QCOMPARE(area.menuWidget(), nullptr);
        QCOMPARE(area.centralWidget(), nullptr);
        QCOMPARE(area.minimumHeight(), 100);

        // The refused grid is still owned by the area, so it goes with it.
        auto* grid = area.findChild<QGridLayout*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(grid);
        QCOMPARE(grid->parent(), &area);
        QVERIFY(area.layout() != grid);
        QVERIFY(area.layout() != nullptr);

        parent.resize(300, 50);
        parent.show();
        // The colour is checked only after the window is exposed, when the style sheet has been
        // applied to the palette.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(area.palette().color(QPalette::Window), QColor(Qt::red));
    }
};

QTEST_MAIN(TestCustomDockArea)
#include "tst_customdockarea.moc"
