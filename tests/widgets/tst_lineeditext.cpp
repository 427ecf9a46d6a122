#include "widgets/lineeditext.h"
#include "tests/common/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One entry per menu action: its text, or "-" for a separator.
QStringList entries(const QList<QAction*>& actions)
{
    QStringList list;
    for (const QAction* action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Opens the field's context menu as a right click does and hands the running
// menu to handle(), which must close it; returns once the menu has closed.
void runContextMenu(CLineEditExt& edit, const std::function<void(QMenu*)>& handle)
{
    bool handled = false;
    QTimer::singleShot(0, &edit, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return; // nothing to close; the check below fails
        handled = true;
        handle(menu);
        if (menu->isVisible())
            menu->close();
    });
    const QPoint local(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, edit.mapToGlobal(local));
    QApplication::sendEvent(&edit, &event);
    QVERIFY(handled);
}

// What the toolkit's own menu for this field would list.
QStringList standardEntries(CLineEditExt& edit)
{
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return entries(menu->actions());
}

} // namespace

class TestLineEditExt : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void constructors()
    {
        QWidget parent;
        CLineEditExt withText(QStringLiteral("long form"), &parent);
        QCOMPARE(withText.text(), QStringLiteral("long form"));
        QCOMPARE(withText.parentWidget(), &parent);
        CLineEditExt empty(&parent);
        QVERIFY(empty.text().isEmpty());
    }

    void menuOrder_data()
    {
        QTest::addColumn<QStringList>("owned");
        QTest::addColumn<QStringList>("expectedLead");

        // The field's own separator leads when the owner added nothing; the
        // menu does not show a leading separator.
        QTest::addRow("no owner actions") << QStringList() << QStringList({"-"});
        QTest::addRow("one action") << QStringList({"Insert &special symbol..."})
                                    << QStringList({"Insert &special symbol...", "-"});
        // As the list panes add it: the owner's separator and the field's
        // stand together and show as one.
        QTest::addRow("action and owner's separator") << QStringList({"Insert &special symbol...", "-"})
                                                      << QStringList({"Insert &special symbol...", "-", "-"});
        QTest::addRow("actions keep the order added") << QStringList({"First", "Second", "Third"})
                                                      << QStringList({"First", "Second", "Third", "-"});
    }

    void menuOrder()
    {
        QFETCH(QStringList, owned);
        QFETCH(QStringList, expectedLead);

        QWidget owner;
        CLineEditExt* edit = new CLineEditExt(&owner);
        for (const QString& text : owned) {
            auto* action = new QAction(text, &owner);
            action->setSeparator(text == QLatin1String("-"));
            edit->AddContextAction(action);
        }
        owner.show();

        // Twice: showing the menu must neither use up nor repeat the actions.
        for (int round = 0; round < 2; ++round) {
            QStringList shown;
            bool collapses = false;
            runContextMenu(*edit, [&](QMenu* menu) {
                shown = entries(menu->actions());
                collapses = menu->separatorsCollapsible();
            });
            QCOMPARE(shown, expectedLead + standardEntries(*edit));
            QVERIFY(collapses);
        }
        // The actions still belong to the owner.
        QCOMPARE(owner.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), owned.size());
    }

    void chosenOwnerActionFires()
    {
        QWidget owner;
        CLineEditExt* edit = new CLineEditExt(&owner);
        QPointer<QAction> symbol = new QAction(QStringLiteral("Insert &special symbol..."), &owner);
        edit->AddContextAction(symbol);
        owner.show();
        QSignalSpy triggered(symbol.data(), &QAction::triggered);

        runContextMenu(*edit, [](QMenu* menu) {
            // The first entry is the owner's: choose it as a user would.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });

        QCOMPARE(triggered.count(), 1);
        QVERIFY(symbol); // survives the menu
        QVERIFY(!edit->findChild<QMenu*>()); // the menu itself is gone
    }

    void menuClosesWithoutChoice()
    {
        QWidget owner;
        CLineEditExt* edit = new CLineEditExt(QStringLiteral("text"), &owner);
        auto* symbol = new QAction(QStringLiteral("Insert &special symbol..."), &owner);
        edit->AddContextAction(symbol);
        owner.show();
        QSignalSpy triggered(symbol, &QAction::triggered);

        runContextMenu(*edit, [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });

        QCOMPARE(triggered.count(), 0);
        QCOMPARE(edit->text(), QStringLiteral("text"));
        QVERIFY(!edit->findChild<QMenu*>());
    }
};

QTEST_MAIN(TestLineEditExt)
#include "tst_lineeditext.moc"
