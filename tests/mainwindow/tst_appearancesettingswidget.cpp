/*
 * Tests the appearance settings panel: its controls' names, ranges, labels and pickers, the tab
 * order, colour cells sized by touch input, which edits emit sig_ValueChanged, font size clamping,
 * hiding two options and moving focus to the font size. Each test builds its own panel, and the
 * touch answer installed with SetTouchInputTest is cleared after every test so it cannot leak into
 * the next. Tests that click, type or check focus first show the panel and wait until it is
 * exposed or active, because input and focus only reach a window the platform has shown.
 */
#include "mainwindow/appearancesettingswidget.h"
#include "widgets/colorpickeritem.h"
#include "widgets/qtcolorpicker.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Returns the size of the first ColorPickerItem child found, or an invalid QSize when the picker
// has none, so a comparison then fails instead of dereferencing an empty list.
QSize firstCellSize(const QtColorPicker* picker)
{
    const QList<ColorPickerItem*> cells = picker->findChildren<ColorPickerItem*>();
    return cells.isEmpty() ? QSize() : cells.first()->size();
}

// Clicks a check box on its indicator (its middle may lie beyond the label).
void clickBox(QCheckBox* box)
{
    // The point is 6 pixels from the left edge, at half the box's height.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

} // namespace

class TestAppearanceSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }
    // The empty function drops the override; without this, the "touch screen" row would leave it
    // answering true for platformTouchAnswer, which runs next.
    void cleanup() { CAppearanceSettingsWidget::SetTouchInputTest({}); }

    void controls()
    {
        CAppearanceSettingsWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("CAppearanceSettingsWidget"));
        QCOMPARE(panel.maximumWidth(), 350);
        QCOMPARE(panel.GetFontSizeSpinBox()->objectName(), QStringLiteral("spinBoxEditorFontSize"));
        QCOMPARE(panel.GetFontSizeSpinBox()->minimum(), 10);
        QCOMPARE(panel.GetFontSizeSpinBox()->maximum(), 200);
        QCOMPARE(panel.GetBoldCheckBox()->text(), QStringLiteral("&Bold"));
        QCOMPARE(panel.GetAutoHideBorderCheckBox()->text(), QStringLiteral("A&uto hide border"));
        QCOMPARE(panel.GetHideScrollbarCheckBox()->text(), QStringLiteral("Hide &scrollbar always"));
        QCOMPARE(panel.GetTextColorPicker()->objectName(), QStringLiteral("pushButtonTextcolor"));
        QCOMPARE(panel.GetBackgroundColorPicker()->objectName(), QStringLiteral("pushButtonBackgroundcolor"));
        // Each picker is its label's buddy, so the label's mnemonic moves focus to that picker.
        QCOMPARE(panel.findChild<QLabel*>("label_5")->buddy(), panel.GetTextColorPicker());
        QCOMPARE(panel.findChild<QLabel*>("label_4")->buddy(), panel.GetBackgroundColorPicker());

        // Both pickers are set up with the named colours; black comes first.
        for (const QtColorPicker* picker : {panel.GetTextColorPicker(), panel.GetBackgroundColorPicker()}) {
            QCOMPARE(picker->text(), QStringLiteral("black"));
            QCOMPARE(picker->currentColor(), QColor(Qt::black));
            QCOMPARE(picker->ColorAt(137), QColor(Qt::white));
            QVERIFY(!picker->IsColorDialogEnabled());
        }
    }

    void tabOrder()
    {
        CAppearanceSettingsWidget panel;
        panel.show();
        panel.activateWindow();
        // Keyboard focus and Tab only work in the active window; without this wait, focusWidget()
        // could be null.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QWidget* const expected[] = {panel.GetFontSizeSpinBox(), panel.GetBoldCheckBox(),
                                     panel.GetTextColorPicker(), panel.GetBackgroundColorPicker(),
                                     panel.GetAutoHideBorderCheckBox(), panel.GetHideScrollbarCheckBox()};
        // The walk starts from the font size; the sixth Tab press is sent but its target is not
        // checked.
        panel.FocusFontSize();
        for (QWidget* widget : expected) {
            QWidget* focus = QApplication::focusWidget();
            // A widget that hands focus to a child of its own still passes; on failure, the name
            // of the expected widget is printed.
            QVERIFY2(focus == widget || widget->isAncestorOf(focus), qPrintable(widget->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    }

    void touchInputDoublesTheCells_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<QSize>("cell");
        QTest::addRow("no touch screen") << false << QSize(24, 21);
        // Touch doubles both sides of a cell: 24x21 becomes 48x42.
        QTest::addRow("touch screen") << true << QSize(48, 42);
    }

    void touchInputDoublesTheCells()
    {
        QFETCH(bool, touch);
        QFETCH(QSize, cell);
        // The override is installed before the panel is built, because the cell sizes are read
        // from the pickers as the new panel made them.
        CAppearanceSettingsWidget::SetTouchInputTest([touch] { return touch; });
        QCOMPARE(CAppearanceSettingsWidget::HasTouchInput(), touch);
        CAppearanceSettingsWidget panel;
        QCOMPARE(firstCellSize(panel.GetTextColorPicker()), cell);
        QCOMPARE(firstCellSize(panel.GetBackgroundColorPicker()), cell);
    }

    void platformTouchAnswer()
    {
        // The offscreen platform has no touch screen.
        QVERIFY(!CAppearanceSettingsWidget::HasTouchInput());
    }

    void valueChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("emitted");
        // Font size and colours count changes made by code; the bold and scroll bar boxes count
        // only a click or the space key, so setChecked from code gives 0.
        QTest::addRow("font size set by code") << "size" << 1;
        QTest::addRow("font size typed") << "typed size" << 1;
        QTest::addRow("bold clicked") << "bold click" << 1;
        QTest::addRow("bold toggled with the space key") << "bold key" << 1;
        QTest::addRow("bold set by code") << "bold code" << 0;
        QTest::addRow("auto hide clicked") << "autohide click" << 1;
        QTest::addRow("hide scroll bar clicked") << "scrollbar click" << 1;
        QTest::addRow("hide scroll bar set by code") << "scrollbar code" << 0;
        QTest::addRow("text colour set by code") << "text colour" << 1;
        QTest::addRow("background colour set by code") << "background colour" << 1;
        // Black is already the current colour, as controls checks, so setting it again emits
        // nothing.
        QTest::addRow("background colour unchanged") << "same colour" << 0;
        QTest::addRow("changes while the panel's signals are blocked") << "blocked" << 0;
    }

    void valueChanged()
    {
        QFETCH(QString, change);
        QFETCH(int, emitted);

        CAppearanceSettingsWidget panel;
        panel.show();
        // Clicks and key presses only reach widgets of an exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The spy is made after show(), so nothing emitted while the panel is built or shown is
        // counted.
        QSignalSpy spy(&panel, &CAppearanceSettingsWidget::sig_ValueChanged);

        if (change == "size") {
            panel.GetFontSizeSpinBox()->setValue(42);
        } else if (change == "typed size") {
            // Selecting everything makes the typed digits replace the value instead of being added
            // to it.
            panel.GetFontSizeSpinBox()->selectAll();
            // The expected count of 1 shows that the incomplete "4" emits nothing and only 42
            // does.
            QTest::keyClicks(panel.GetFontSizeSpinBox(), "42"); // "4" is below the range
        } else if (change == "bold click") {
            clickBox(panel.GetBoldCheckBox());
        } else if (change == "bold key") {
            QTest::keyClick(panel.GetBoldCheckBox(), Qt::Key_Space);
        } else if (change == "bold code") {
            panel.GetBoldCheckBox()->setChecked(true);
        } else if (change == "autohide click") {
            clickBox(panel.GetAutoHideBorderCheckBox());
        } else if (change == "scrollbar click") {
            clickBox(panel.GetHideScrollbarCheckBox());
        } else if (change == "scrollbar code") {
            panel.GetHideScrollbarCheckBox()->setChecked(true);
        } else if (change == "text colour") {
            panel.GetTextColorPicker()->setCurrentColor(QColor("#fffff0"));
        } else if (change == "background colour") {
            panel.GetBackgroundColorPicker()->setCurrentColor(QColor("#010203"));
        } else if (change == "same colour") {
            panel.GetBackgroundColorPicker()->setCurrentColor(Qt::black);
        } else if (change == "blocked") {
            // The blocker lasts until the end of this branch, so the panel's signals are blocked
            // again before the count is taken.
            const QSignalBlocker blocker(&panel);
            panel.GetFontSizeSpinBox()->setValue(50);
            panel.GetTextColorPicker()->setCurrentColor(Qt::red);
        }
        QCOMPARE(spy.count(), emitted);
    }

    void fontSizeIsClamped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addRow("in range") << "72" << 72;
        // The third 9 would make 999, above 200, so it is refused and 99 stays.
        QTest::addRow("above the range") << "999" << 99;
        // A 5 below 10 cannot be accepted, so on Return or focus loss the value goes back to the
        // 20 set before typing.
        QTest::addRow("below the range keeps the value") << "5" << 20;
    }

    void fontSizeIsClamped()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        CAppearanceSettingsWidget panel;
        QSpinBox* spin = panel.GetFontSizeSpinBox();
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // A known starting value lets the "below the range" row show that the old value comes
        // back.
        spin->setValue(20);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        // Losing focus finishes the edit, so an incomplete text is settled before the value is
        // read.
        spin->clearFocus();
        QCOMPARE(spin->value(), value);
        spin->setValue(500);
        // A value set from code above the maximum is clamped to 200.
        QCOMPARE(spin->value(), 200);
    }

    void hidingOptions()
    {
        CAppearanceSettingsWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.GetHideScrollbarCheckBox()->isVisible());
        panel.HideScrollbarOption();
        // Hiding one option leaves the other visible, as the next check shows.
        QVERIFY(!panel.GetHideScrollbarCheckBox()->isVisible());
        QVERIFY(panel.GetAutoHideBorderCheckBox()->isVisible());
        panel.HideAutoHideOption();
        QVERIFY(!panel.GetAutoHideBorderCheckBox()->isVisible());
    }

    void focusFontSize()
    {
        CAppearanceSettingsWidget panel;
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // Focus is moved elsewhere first, so the check proves FocusFontSize moved it back rather
        // than finding it already there.
        panel.GetBoldCheckBox()->setFocus();
        panel.FocusFontSize();
        QVERIFY(panel.GetFontSizeSpinBox()->hasFocus());
    }
};

QTEST_MAIN(TestAppearanceSettingsWidget)
#include "tst_appearancesettingswidget.moc"
