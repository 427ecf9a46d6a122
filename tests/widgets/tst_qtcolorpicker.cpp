/*
 * Tests the colour picker button and its popup grid by driving them through public calls, mouse
 * clicks and key presses, then reading the popup's QGridLayout back. The helpers in the anonymous
 * namespace find the popup as a child of the picker and walk its grid row by row to list cells,
 * their texts, their selection marks or the focused position. Each test builds its own picker,
 * mostly through setUp, which calls Init before InsertNamedColors. Popup tests show the picker and
 * wait for it to be exposed before click() opens the popup. main configures two offscreen screens
 * before QApplication is built, so the placement tests can use a second screen.
 */
#include "widgets/colorpickeritem.h"
#include "widgets/colorpickerpopup.h"
#include "widgets/qtcolorpicker.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Returns the first ColorPickerPopup child, or null. The helpers below use the result without a
// check, and every test that calls them has run Init first.
ColorPickerPopup* popupOf(const QtColorPicker& picker)
{
    return picker.findChild<ColorPickerPopup*>();
}

// The cells in grid order.
QList<ColorPickerItem*> cellsOf(const QtColorPicker& picker)
{
    // Cells are read from grid positions rather than from children, so the list is in row-major
    // layout order.
    QList<ColorPickerItem*> cells;
    const ColorPickerPopup* popup = popupOf(picker);
    auto* grid = qobject_cast<QGridLayout*>(popup->layout());
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            // itemAtPosition gives null for empty positions, such as the unused tail of a short
            // last row. The widget cast skips non-cell widgets like the ColorPickerButton.
            if (QLayoutItem* li = grid->itemAtPosition(row, column)) {
                if (auto* cell = qobject_cast<ColorPickerItem*>(li->widget()))
                    cells << cell;
            }
        }
    }
    return cells;
}

QStringList textsOf(const QList<ColorPickerItem*>& cells)
{
    QStringList texts;
    for (const ColorPickerItem* cell : cells)
        texts << cell->Text();
    return texts;
}

// Keeps grid order, so callers that compare against a fixed set sort the result first.
QStringList selectedTexts(const QtColorPicker& picker)
{
    QStringList texts;
    const QList<ColorPickerItem*> cells = cellsOf(picker);
    for (const ColorPickerItem* cell : cells) {
        if (cell->IsSelected())
            texts << cell->Text();
    }
    return texts;
}

// The first cell in grid order whose text matches exactly, or null if none does.
ColorPickerItem* cellNamed(const QtColorPicker& picker, const QString& text)
{
    const QList<ColorPickerItem*> cells = cellsOf(picker);
    for (ColorPickerItem* cell : cells) {
        if (cell->Text() == text)
            return cell;
    }
    return nullptr;
}

// A picker set up the way the appearance panel does it.
void setUp(QtColorPicker& picker, int cellSize = 10)
{
    // In the tests below, -1 as the second argument gives 12 columns for the named colours, while
    // 4 gives 4 columns. A third argument of true adds the colour-dialog button.
    picker.Init(cellSize, -1, false);
    picker.InsertNamedColors(false);
}

// The grid position (row, column) of the widget that has the focus.
QPoint focusPosition(const ColorPickerPopup* popup)
{
    // The result is (column, row), the same x/y order that keyboardNavigation_data uses. It is
    // (-1, -1) when no widget in the grid has the focus.
    auto* grid = qobject_cast<QGridLayout*>(popup->layout());
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem* li = grid->itemAtPosition(row, column);
            if (li && li->widget() && li->widget()->hasFocus())
                return QPoint(column, row);
        }
    }
    return QPoint(-1, -1);
}

} // namespace

class TestQtColorPicker : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void namedColorsGrid()
    {
        QtColorPicker picker;
        picker.Init(10, -1, false);
        // Before any colour is inserted, the picker shows "Black"; inserting the named colours
        // then makes the first one current under its own lower-case name.
        QCOMPARE(picker.text(), QStringLiteral("Black"));
        QCOMPARE(picker.currentColor(), QColor(Qt::black));

        picker.InsertNamedColors(false);
        QCOMPARE(picker.text(), QStringLiteral("black"));
        QCOMPARE(picker.currentColor(), QColor(Qt::black));

        const QStringList texts = textsOf(cellsOf(picker));
        // 138 cells in 12 columns make 11 full rows (132 cells) plus 6 in row 11. That is why
        // mid(132) holds exactly six names and why the last row is short.
        QCOMPARE(texts.size(), 138);
        QCOMPARE(texts.mid(0, 12),
                 QStringList({"black", "darkgreen", "darkolivegreen", "midnightblue", "darkslategrey", "dimgrey",
                              "maroon", "darkred", "brown", "firebrick", "red", "crimson"}));
        QCOMPARE(texts.mid(132), QStringList({"mintcream", "aliceblue", "azure", "snow", "ghostwhite", "white"}));
        QVERIFY(texts.contains("cyan") && texts.contains("magenta"));
        // aqua and fuchsia share their colours with cyan and magenta, and only one name per colour
        // gets a cell.
        QVERIFY(!texts.contains("aqua") && !texts.contains("fuchsia"));
        QVERIFY(!texts.contains("transparent") && !texts.contains("darkgray"));
        QVERIFY(texts.contains("lightgrey"));

        auto* grid = qobject_cast<QGridLayout*>(popupOf(picker)->layout());
        QCOMPARE(grid->columnCount(), 12);
        QCOMPARE(grid->rowCount(), 12);
        // ColorAt counts cells from 0 and gives an invalid QColor outside 0..137.
        QCOMPARE(picker.ColorAt(0), QColor(Qt::black));
        QCOMPARE(picker.ColorAt(137), QColor(Qt::white));
        QVERIFY(!picker.ColorAt(138).isValid());
        QVERIFY(!picker.ColorAt(-1).isValid());
        // The two colours that two names share are the ones left marked.
        QStringList marked = selectedTexts(picker);
        marked.sort();
        QCOMPARE(marked, QStringList({"cyan", "magenta"}));
    }

    void everyOtherKeepsWhite()
    {
        QtColorPicker picker;
        picker.Init(10, -1, false);
        // true keeps only part of the named colours, but black still comes first and white is
        // still present.
        picker.InsertNamedColors(true);
        const QStringList texts = textsOf(cellsOf(picker));
        QCOMPARE(texts.first(), QStringLiteral("black"));
        QVERIFY(texts.contains("white"));
        QVERIFY(texts.size() < 138 && texts.size() > 60);
    }

    // No Init was called, so setting or inserting a colour leaves nothing to observe: no signal,
    // no current colour and no cell 0.
    void withoutPopup()
    {
        QtColorPicker picker;
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        picker.setCurrentColor(Qt::red);
        picker.InsertColor(Qt::red, "red");
        QCOMPARE(changed.count(), 0);
        QVERIFY(!picker.currentColor().isValid());
        QVERIFY(!picker.ColorAt(0).isValid());
    }

    void setCurrentColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("emitted");
        // cells is 139 when a Custom cell is appended after the 138 named ones. emitted is 0 when
        // the colour is already current or invalid.
        QTest::addRow("named colour") << QColor("red") << "red" << 138 << 1;
        QTest::addRow("shared colour shows the later name") << QColor("aqua") << "cyan" << 138 << 1;
        QTest::addRow("unnamed colour gets a Custom cell") << QColor("#123456") << "Custom" << 139 << 1;
        QTest::addRow("current colour emits nothing") << QColor(Qt::black) << "black" << 138 << 0;
        QTest::addRow("invalid colour is ignored") << QColor() << "black" << 138 << 0;
    }

    void setCurrentColor()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QFETCH(int, cells);
        QFETCH(int, emitted);

        QtColorPicker picker;
        setUp(picker);
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        picker.setCurrentColor(color);

        QCOMPARE(changed.count(), emitted);
        // first().first() is the first argument of the first emission.
        if (emitted)
            QCOMPARE(changed.first().first().value<QColor>(), color);
        QCOMPARE(picker.text(), text);
        QCOMPARE(cellsOf(picker).size(), cells);
        // A Custom cell goes after white, at the end of the grid.
        QCOMPARE(cellsOf(picker).last()->Text(), cells == 139 ? QStringLiteral("Custom") : QStringLiteral("white"));
        if (color.isValid())
            QCOMPARE(picker.currentColor(), color);
    }

    void customCellIsFoundAgain()
    {
        QtColorPicker picker;
        setUp(picker);
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        const QColor custom("#102030");
        // Returning to the same custom colour after white reuses cell 138 instead of adding a
        // second Custom cell. Each of the three calls still changes the colour, so three signals
        // are expected.
        picker.setCurrentColor(custom);
        picker.setCurrentColor(Qt::white);
        picker.setCurrentColor(custom);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(cellsOf(picker).size(), 139);
        QCOMPARE(picker.text(), QStringLiteral("Custom"));
        QCOMPARE(picker.ColorAt(138), custom);
    }

    void codeAddsMarksChoiceClearsThem_data()
    {
        QTest::addColumn<int>("how");
        QTest::addRow("mouse") << 0;
        QTest::addRow("keyboard") << 1;
    }

    void codeAddsMarksChoiceClearsThem()
    {
        QFETCH(int, how);
        QtColorPicker picker;
        setUp(picker);
        // Setting red from code adds red's mark beside the marks that cyan and magenta already
        // carry.
        picker.setCurrentColor(QColor("red"));
        QStringList marked = selectedTexts(picker);
        marked.sort();
        QCOMPARE(marked, QStringList({"cyan", "magenta", "red"}));

        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        // click() checks the button and opens the popup. Choosing a cell must undo both.
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(popup->isVisible());
        QVERIFY(picker.isChecked());

        ColorPickerItem* navy = cellNamed(picker, "navy");
        if (how == 0) {
            QTest::mouseClick(navy, Qt::LeftButton);
        } else {
            // The keyboard path puts the focus on the cell and sends Return to the popup, not to
            // the cell.
            navy->setFocus();
            QTest::keyClick(popup, Qt::Key_Return);
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.currentColor(), QColor("navy"));
        QCOMPARE(picker.text(), QStringLiteral("navy"));
        // After a choice made in the popup, only the chosen cell keeps a mark.
        QCOMPARE(selectedTexts(picker), QStringList({"navy"}));
        QVERIFY(!popup->isVisible());
        QVERIFY(!picker.isChecked());
    }

    void escapeClosesWithoutChange()
    {
        QtColorPicker picker;
        setUp(picker);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        picker.click();
        QVERIFY(popupOf(picker)->isVisible());
        QTest::keyClick(popupOf(picker), Qt::Key_Escape);
        QVERIFY(!popupOf(picker)->isVisible());
        QVERIFY(!picker.isChecked());
        QCOMPARE(changed.count(), 0);
    }

    void keyboardNavigation_data()
    {
        // Positions are (column, row) in the 12 by 12 grid, whose last row only fills columns 0 to
        // 5.
        QTest::addColumn<QPoint>("start"); // column, row
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("end");
        QTest::addRow("left") << QPoint(5, 3) << int(Qt::Key_Left) << QPoint(4, 3);
        QTest::addRow("left from first column goes to the row above") << QPoint(0, 3) << int(Qt::Key_Left)
                                                                       << QPoint(11, 2);
        QTest::addRow("left in the first cell stays") << QPoint(0, 0) << int(Qt::Key_Left) << QPoint(0, 0);
        QTest::addRow("right at the row end goes to the next row") << QPoint(11, 2) << int(Qt::Key_Right)
                                                                    << QPoint(0, 3);
        // (5, 11) is the last cell of the grid.
        QTest::addRow("right at the very end stays") << QPoint(5, 11) << int(Qt::Key_Right) << QPoint(5, 11);
        QTest::addRow("up") << QPoint(7, 4) << int(Qt::Key_Up) << QPoint(7, 3);
        QTest::addRow("up in the first row goes to its first cell") << QPoint(7, 0) << int(Qt::Key_Up)
                                                                    << QPoint(0, 0);
        QTest::addRow("down") << QPoint(7, 4) << int(Qt::Key_Down) << QPoint(7, 5);
        // Row 11 has cells only in columns 0..5, so Down from (9, 10) lands on the row's last
        // cell, (5, 11).
        QTest::addRow("down past the short last row goes to its last cell") << QPoint(9, 10) << int(Qt::Key_Down)
                                                                            << QPoint(5, 11);
        QTest::addRow("down in the last row stays") << QPoint(3, 11) << int(Qt::Key_Down) << QPoint(3, 11);
    }

    void keyboardNavigation()
    {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(QPoint, end);

        QtColorPicker picker;
        setUp(picker);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(popup->isVisible());
        auto* grid = qobject_cast<QGridLayout*>(popup->layout());
        // itemAtPosition takes (row, column), so y comes before x.
        grid->itemAtPosition(start.y(), start.x())->widget()->setFocus();
        QCOMPARE(focusPosition(popup), start);

        QTest::keyClick(popup, Qt::Key(key));
        QCOMPARE(focusPosition(popup), end);
        // Moving the focus must not close the popup.
        QVERIFY(popup->isVisible());
        popup->hide();
    }

    void popupFocusesTheCurrentColor()
    {
        QtColorPicker picker;
        setUp(picker);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.click(); // black is current, but cyan and magenta carry the marks
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(cellNamed(picker, "black")->IsSelected());
        // Column by column, the rightmost column with a mark keeps the focus.
        const QPoint focus = focusPosition(popup);
        QVERIFY(focus.x() >= 0);
        auto* grid = qobject_cast<QGridLayout*>(popup->layout());
        auto* focused = qobject_cast<ColorPickerItem*>(grid->itemAtPosition(focus.y(), focus.x())->widget());
        QVERIFY(focused->IsSelected());
        for (ColorPickerItem* cell : cellsOf(picker)) {
            // cellsOf is row-major in 12 columns, so index % 12 is the column. For example, index
            // 137 gives column 5.
            const int column = cellsOf(picker).indexOf(cell) % 12;
            if (cell->IsSelected())
                QVERIFY(column <= focus.x());
        }
        popup->hide();
    }

    void cellSize_data()
    {
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<QSize>("size");
        // The pinned sizes for cell sizes 10 and 20; minimum and maximum must equal size, so the
        // cells cannot stretch.
        QTest::addRow("normal") << 10 << QSize(24, 21);
        QTest::addRow("touch") << 20 << QSize(48, 42);
    }

    void cellSize()
    {
        QFETCH(int, cellSize);
        QFETCH(QSize, size);
        QtColorPicker picker;
        setUp(picker, cellSize);
        const QList<ColorPickerItem*> cells = cellsOf(picker);
        QCOMPARE(cells.first()->size(), size);
        QCOMPARE(cells.first()->minimumSize(), size);
        QCOMPARE(cells.first()->maximumSize(), size);
    }

    void colorDialogCellComesLast()
    {
        QtColorPicker picker;
        // Four columns with the dialog button. Five colours fill row 0 and cell (1, 0), so the
        // button should sit right after them at (1, 1).
        picker.Init(10, 4, true);
        QVERIFY(picker.IsColorDialogEnabled());
        QVERIFY(picker.property("colorDialog").toBool());
        for (const char* name : {"red", "green", "blue", "yellow", "black"})
            picker.InsertColor(QColor(name), name);
        auto* grid = qobject_cast<QGridLayout*>(popupOf(picker)->layout());
        QCOMPARE(grid->columnCount(), 4);
        QVERIFY(qobject_cast<ColorPickerItem*>(grid->itemAtPosition(1, 0)->widget()));
        // The button is recognised by its class name alone.
        QCOMPARE(grid->itemAtPosition(1, 1)->widget()->metaObject()->className(), "ColorPickerButton");
        // The first inserted colour becomes the current one.
        QCOMPARE(picker.text(), QStringLiteral("red"));
        QCOMPARE(picker.currentColor(), QColor("red"));
    }

    void insertAtIndex()
    {
        QtColorPicker picker;
        picker.Init(10, -1, false);
        picker.InsertColor(QColor("red"), "red");
        // Index 0 inserts before red, and 99 lies past the end and appends. Inserting red again
        // under another name adds no cell and leaves red current.
        picker.InsertColor(QColor("green"), "green", 0);
        picker.InsertColor(QColor("blue"), "blue", 99); // beyond the end: appended
        picker.InsertColor(QColor("red"), "again"); // known colour: no new cell
        QCOMPARE(textsOf(cellsOf(picker)), QStringList({"green", "red", "blue"}));
        QCOMPARE(picker.text(), QStringLiteral("red"));
    }

    void moreButtonTakesAColourFromTheDialog()
    {
        QtColorPicker picker;
        picker.Init(10, -1, true);
        picker.InsertColor(QColor("red"), "red");
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QWidget* more = nullptr;
        for (QWidget* child : popup->findChildren<QWidget*>()) {
            if (QByteArray(child->metaObject()->className()) == "ColorPickerButton")
                more = child;
        }
        QVERIFY(more);

        // The alpha of 40 must survive the dialog unchanged.
        const QColor chosen(10, 20, 30, 40);
        // The timer is queued before the click because the click does not return while the dialog
        // runs. The timer fires inside the dialog's loop, finds the dialog as the active modal
        // widget and accepts it.
        QTimer::singleShot(0, &picker, [chosen] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                dialog->setCurrentColor(chosen);
                dialog->accept();
            }
        });
        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.currentColor(), chosen);
        QCOMPARE(picker.text(), QStringLiteral("Custom"));
        // The Custom cell follows red, at index 1.
        QCOMPARE(picker.ColorAt(1), chosen);
    }

    void execRunsUntilThePopupGoes_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::addRow("popup hidden") << false;
        // The destructor ends the loop; Exec must not touch the deleted popup.
        QTest::addRow("picker and popup deleted") << true;
    }

    void execRunsUntilThePopupGoes()
    {
        QFETCH(bool, destroy);
        // The picker is on the heap so that the timer can delete it while Exec runs. Setting it to
        // null turns the final delete into a no-op in that row.
        auto* picker = new QtColorPicker;
        setUp(*picker);
        ColorPickerPopup* popup = popupOf(*picker);
        QSignalSpy hid(popup, &ColorPickerPopup::hid);
        // The popup is the context object, and the lambda runs from inside Exec's loop. It
        // captures by reference, so picker is reset there for the code after Exec.
        QTimer::singleShot(0, popup, [&] {
            if (destroy) {
                delete picker;
                picker = nullptr;
            } else {
                popup->hide();
            }
        });
        popup->Exec();
        // Only when the popup survived can its spy and visibility still be read.
        if (!destroy) {
            QCOMPARE(hid.count(), 1);
            QVERIFY(!popup->isVisible());
        }
        delete picker;
    }

    void popupOpensOnThePointersScreen()
    {
        // Needs the two screens set up in main; the right one spans x 800..1599.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        const QRect right = QGuiApplication::screens().at(1)->geometry();
        QtColorPicker picker;
        setUp(picker);
        picker.move(100, 100);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // At (100, 100) the picker lies on the left screen, while the pointer is then moved to the
        // right screen.
        QCOMPARE(picker.screen(), QGuiApplication::screens().at(0));
        QCursor::setPos(right.center());
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(popup->isVisible());
        // Left of the pointer's screen: moved to its left edge.
        QCOMPARE(popup->windowHandle()->framePosition(),
                 QPoint(right.left(), picker.mapToGlobal(QPoint(0, picker.height() - 1)).y()));
        popup->hide();
    }

    void popupWithoutScreenUnderThePointer()
    {
        // A pointer outside every screen: the primary screen is used.
        QtColorPicker picker;
        setUp(picker);
        picker.move(100, 100);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCursor::setPos(5000, 5000);
        // (5000, 5000) lies outside both screens, which together cover 0..1599 by 0..599.
        QVERIFY(!QGuiApplication::screenAt(QCursor::pos()));
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(popup->isVisible());
        // The popup opens at the picker's bottom-left corner, starting on its last pixel row
        // (height - 1).
        QCOMPARE(popup->windowHandle()->framePosition(), picker.mapToGlobal(QPoint(0, picker.height() - 1)));
        popup->hide();
    }

    void popupStaysInsideTheScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->geometry();
        QtColorPicker picker;
        setUp(picker);
        picker.resize(80, 24);
        // The picker overhangs the bottom-right corner, so a popup placed below it would leave the
        // screen. It is pulled back so that its frame ends at the right and bottom edges.
        picker.move(area.right() - 40, area.bottom() - 10);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QCursor::setPos(area.bottomRight() - QPoint(5, 5));
        picker.click();
        ColorPickerPopup* popup = popupOf(picker);
        QVERIFY(popup->isVisible());
        // move() places the window frame; offscreen gives even popups a thin one.
        const QSize hint = popup->sizeHint();
        // With the screen spanning 0..799, for example, the frame's x is 799 minus the popup's
        // width hint.
        QCOMPARE(popup->windowHandle()->framePosition(), QPoint(area.right() - hint.width(), area.bottom() - hint.height()));
        popup->hide();
    }
};

// Two screens side by side, so that the popup can be opened on a screen other
// than the button's.
int main(int argc, char* argv[])
{
    // Passed to useOffscreenScreens and kept alive until main returns, so it lasts for the whole
    // run.
    QTemporaryDir dir;
    // The screens are set before QApplication exists. If that fails, main returns 1 and no test
    // runs on the wrong screens.
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("left"), QRect(0, 0, 800, 600)},
                                                 {QStringLiteral("right"), QRect(800, 0, 800, 600)}}))
        return 1;

    QApplication app(argc, argv);
    TestQtColorPicker test;
    // A main of its own replaces QTEST_MAIN so that the screens can be set up first; this macro
    // still records the source path for the test.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qtcolorpicker.moc"
