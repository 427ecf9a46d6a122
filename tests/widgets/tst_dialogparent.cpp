#include "widgets/dialogparent.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

// The parent of a dialog is the asking widget's window, which has the
// keyboard by the time the dialog opens, wherever the keyboard was.
class TestDialogParent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScribantTest::failOnConnectionWarnings(); }

    void windowOfTheAskerWithTheKeyboard_data()
    {
        QTest::addColumn<bool>("elsewhere"); // another window has the keyboard
        QTest::addRow("the window has the keyboard") << false;
        QTest::addRow("another window has the keyboard") << true;
    }

    void windowOfTheAskerWithTheKeyboard()
    {
        QFETCH(bool, elsewhere);
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget other;
        if (elsewhere) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!window.isActiveWindow());
        }

        QCOMPARE(DialogParent(field), &window);
        QVERIFY(window.isActiveWindow());
    }

    // A minimised window comes back before it gets the dialog.
    void minimisedWindowComesBack()
    {
        QWidget window;
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());

        QCOMPARE(DialogParent(&window), &window);
        QVERIFY(!window.isMinimized());
    }

    // Nothing to bring forward: a hidden window is given as it is, and no
    // asker no parent.
    void hiddenOrNoWindow()
    {
        QWidget hidden;
        QCOMPARE(DialogParent(&hidden), &hidden);
        QVERIFY(hidden.isHidden());
        QCOMPARE(DialogParent(nullptr), static_cast<QWidget*>(nullptr));
    }
};

QTEST_MAIN(TestDialogParent)
#include "tst_dialogparent.moc"
