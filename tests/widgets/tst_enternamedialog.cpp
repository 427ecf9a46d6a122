/*
 * Tests CEnterNameDialog. form checks the widget names, the buttons, the focus order and the
 * starting members. run starts the dialog with exec and drives it from a zero-delay timer that
 * notes what is shown, types, ticks and finishes in one of four ways. It then checks m_name,
 * m_ticked and the result. The last test shows that the title is taken from m_title each time the
 * dialog is shown.
 */
#include "widgets/enternamedialog.h"
#include "tests/common/testsupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestEnterNameDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void form()
    {
        CEnterNameDialog dialog(nullptr, QString(), QString());
        QCOMPARE(dialog.objectName(), QStringLiteral("CEnterNameDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preset name")); // until shown
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        auto* lineEdit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        auto* checkBox = dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxOptionalCheckbox"));
        QVERIFY(lineEdit);
        QVERIFY(checkBox);
        // Tab leads from the name field straight to the check box.
        QCOMPARE(lineEdit->nextInFocusChain(), checkBox);
        QVERIFY(dialog.m_name.isEmpty());
        QVERIFY(!dialog.m_ticked);
        QVERIFY(dialog.m_title.isEmpty());
    }

    void run_data()
    {
        QTest::addColumn<QString>("checkboxText");
        QTest::addColumn<QString>("initialName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("finish"); // "ok", "return", "cancel" or "escape"
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ticked");

        const QString duplicate = QStringLiteral("Create duplicate from list 'Standard'.");
        // Rows list the check box text, the initial name, the title, the typed text, whether to
        // tick, how to finish, then the expected result (1 accepted, 0 rejected), name and tick.
        QTest::addRow("no check box: hidden, name handed over")
            << QString() << QString() << "Specify name for new appearance configuration" << "Beamer" << false << "ok"
            << 1 << "Beamer" << false;
        QTest::addRow("ticked check box")
            << duplicate << QString() << "Specify name for new shortform list" << "Copy" << true << "ok" << 1 << "Copy" << true;
        QTest::addRow("unticked check box")
            << duplicate << QString() << "Specify name for new shortform list" << "Copy" << false << "ok" << 1 << "Copy" << false;
        // Only the blanks at the ends are trimmed: "  Court  2 " becomes "Court  2".
        QTest::addRow("blanks before and after go, blanks inside stay")
            << QString() << QString() << "Specify name for new speaker list" << "  Court  2 " << false << "ok" << 1 << "Court  2" << false;
        QTest::addRow("blanks alone give an empty name")
            << QString() << QString() << "Specify name for new speaker list" << "   " << false << "ok" << 1 << QString() << false;
        QTest::addRow("OK with an empty name")
            << QString() << QString() << "Specify name for new auto-correction list" << QString() << false << "ok" << 1 << QString() << false;
        QTest::addRow("Return in the name field accepts")
            << duplicate << QString() << "t" << "Keyed" << true << "return" << 1 << "Keyed" << true;
        // The initial name fills the field, and with nothing typed it is the name handed over.
        QTest::addRow("initial name stands when nothing is typed")
            << QString() << "Preset 2" << "t" << QString() << false << "ok" << 1 << "Preset 2" << false;
        QTest::addRow("no title set gives an empty title")
            << QString() << QString() << QString() << "x" << false << "ok" << 1 << "x" << false;
        // Even with the box ticked and a name typed, rejecting leaves m_name empty and m_ticked
        // false.
        QTest::addRow("cancel hands nothing over")
            << duplicate << QString() << "t" << "Lost" << true << "cancel" << 0 << QString() << false;
        QTest::addRow("escape hands nothing over")
            << duplicate << QString() << "t" << "Lost" << true << "escape" << 0 << QString() << false;
    }

    void run()
    {
        QFETCH(QString, checkboxText);
        QFETCH(QString, initialName);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QFETCH(bool, tick);
        QFETCH(QString, finish);
        QFETCH(int, result);
        QFETCH(QString, name);
        QFETCH(bool, ticked);

        QWidget parent;
        CEnterNameDialog dialog(&parent, checkboxText, initialName);
        // The title is set before exec because the dialog copies m_title into its window title
        // only when shown.
        dialog.m_title = title;
        auto* lineEdit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        auto* checkBox = dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxOptionalCheckbox"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));

        QString titleWhileShown;
        bool checkBoxShown = false;
        QString checkBoxLabel;
        bool startedUnticked = false;
        QString fieldAtStart;
        // The zero-delay timer fires inside the event loop of exec, once the dialog is showing, so
        // the lambda sees it shown and can drive it while exec waits.
        QTimer::singleShot(0, &dialog, [&] {
            titleWhileShown = dialog.windowTitle();
            checkBoxShown = checkBox->isVisible();
            checkBoxLabel = checkBox->text();
            startedUnticked = !checkBox->isChecked();
            fieldAtStart = lineEdit->text();

            QTest::keyClicks(lineEdit, typed);
            if (tick)
                QTest::mouseClick(checkBox, Qt::LeftButton);
            if (finish == QLatin1String("ok"))
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else if (finish == QLatin1String("cancel"))
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            else if (finish == QLatin1String("return"))
                QTest::keyClick(lineEdit, Qt::Key_Return);
            else
                QTest::keyClick(lineEdit, Qt::Key_Escape);
            if (dialog.isVisible())
                dialog.reject(); // never leave the test hanging
        });

        // exec returns only after the lambda has accepted or rejected the dialog.
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.m_name, name);
        QCOMPARE(dialog.m_ticked, ticked);
        QCOMPARE(titleWhileShown, title);
        // The check box is visible only when check box text was given.
        QCOMPARE(checkBoxShown, !checkboxText.isEmpty());
        if (!checkboxText.isEmpty())
            QCOMPARE(checkBoxLabel, checkboxText);
        // The box starts unticked in every row, whatever its label.
        QVERIFY(startedUnticked);
        QCOMPARE(fieldAtStart, initialName);
    }

    void titleRenewedOnEveryShow()
    {
        CEnterNameDialog dialog(nullptr, QString(), QString());
        dialog.m_title = QStringLiteral("First");
        dialog.show();
        // Showing copies m_title into the window title.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("First"));
        dialog.hide();
        dialog.m_title = QStringLiteral("Second");
        dialog.show();
        // A second show takes the new m_title, not the title copied at the first show.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Second"));
    }
};

QTEST_MAIN(TestEnterNameDialog)
#include "tst_enternamedialog.moc"
