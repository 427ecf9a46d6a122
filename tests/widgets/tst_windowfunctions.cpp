/*
 * Checks the window helpers: size constraints and title-bar flags of dialogs, main windows and
 * fixed-size windows, status-bar grips, fitting geometries into screens and frames, moving a
 * layout into a scroll area, and centring. main() sets up two offscreen screens before the
 * application exists: "large", the primary one, and "scaled" to its right. Helpers build windows
 * the way a form would. verifyWithinScreen() and hiddenPart() then check that a shown window stays
 * on its screen and that its OK button can still be reached. Most tests are table-driven through
 * _data() functions.
 */
#include "widgets/windowfunctions.h"
#include "tests/common/testsupport.h"
#include "widgets/screenarea.h"
#include "widgets/windowscreenfit.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

// These four button hints are set on every test window. titleBar() also uses them as the bits that
// must stay as they were unless a set-up sets or clears them.
const Qt::WindowFlags kTitleButtons = Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// A dialog with a "?" and all other title-bar buttons and a layout whose
// minimum size is well known, as a form would leave it.
void fillDialog(QDialog* dialog, bool withLayout = true)
{
    // The help button is set on purpose, so that a set-up clearing it can be seen.
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | kTitleButtons);
    if (withLayout) {
        auto* layout = new QVBoxLayout(dialog);
        auto* label = new QLabel(QStringLiteral("content"), dialog);
        label->setMinimumSize(120, 80);
        layout->addWidget(label);
    }
    // 321 x 234 is the reference "unchanged" size in dialogSizes(). It differs from the layout's
    // size, so a dialog that follows its layout can be told apart.
    dialog->resize(321, 234);
}

// The size the layout of a dialog filled by fillDialog() asks for.
QSize layoutSizeOfFilledDialog()
{
    // A fresh dialog is built so that the reference size does not depend on anything done to the
    // dialog under test.
    QDialog dialog;
    fillDialog(&dialog);
    return dialog.layout()->totalSizeHint();
}

// Equal minimum and maximum sizes mean the window cannot be resized by the user.
bool isFixedAt(const QWidget& w, QSize size)
{
    return w.minimumSize() == size && w.maximumSize() == size;
}

bool isUnconstrained(const QWidget& w)
{
    // The minimum size is not checked: only the maximum size and the layout's constraint count as
    // constraints here.
    return w.maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
        && (!w.layout() || w.layout()->sizeConstraint() == QLayout::SetDefaultConstraint);
}

// Test data stores these as int. dialogSizes() casts them back, so the order of the values
// matters.
enum class DialogSetup { Dialog, CustomTitle, CustomTitleOnTop };

void applySetup(DialogSetup setup, QDialog* d, bool resizable, bool grip, int w, int h)
{
    switch (setup) {
    case DialogSetup::Dialog:
        SetupDialogWindow(d, resizable, grip, w, h);
        break;
    case DialogSetup::CustomTitle:
        // The fourth argument is false here and true in the next case. It is the only difference
        // between the two custom-title set-ups.
        SetupCustomTitleDialogWindow(d, resizable, grip, false, w, h);
        break;
    case DialogSetup::CustomTitleOnTop:
        SetupCustomTitleDialogWindow(d, resizable, grip, true, w, h);
        break;
    }
}

// A main window whose central widget has a minimum size, with or without a
// status bar from its form (a form's status bar is always named).
void fillMainWindow(QMainWindow* window, bool namedStatusBar)
{
    auto* central = new QLabel(QStringLiteral("central"), window);
    // The minimum size gives the main window's layout a definite size hint, which the
    // non-resizable rows compare against.
    central->setMinimumSize(150, 90);
    window->setCentralWidget(central);
    if (namedStatusBar) {
        auto* bar = new QStatusBar(window);
        bar->setObjectName(QStringLiteral("statusbar"));
        window->setStatusBar(bar);
    }
    // The same title buttons as the dialogs, so mainWindow() can see which of them a set-up
    // clears.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | kTitleButtons);
}

// The screens of this program (see main()): "large" (1600 x 900) and, to
// its right, "scaled" (1920 x 1080 at scale 2, so 960 x 540 for windows).
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    // qFatal() ends the program, so the return below only satisfies the return type.
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

// A dialog as a form makes one: a title, a part of the given minimum size
// that takes the room, and an OK button at the bottom right, which is returned.
QPushButton* fillFormDialog(QDialog* dialog, QSize part)
{
    auto* grid = new QGridLayout(dialog);
    // The layout is named the way a form names it.
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(new QLabel(QStringLiteral("A title across the dialog"), dialog), 0, 0, 1, 2);
    auto* middle = new QFrame(dialog);
    middle->setObjectName(QStringLiteral("middle"));
    middle->setMinimumSize(part);
    grid->addWidget(middle, 1, 0, 1, 2);
    // Row 1 takes all spare height, so the middle part grows while the title and the OK button
    // keep their size.
    grid->setRowStretch(1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("ok"));
    // Row 2, column 1 puts the button at the bottom right, the part most likely to be cut off when
    // a window is shrunk to its screen.
    grid->addWidget(ok, 2, 1);
    return ok;
}

// The size the layout of a dialog filled by fillFormDialog() asks for.
QSize layoutSizeOfFormDialog(QSize part)
{
    QDialog dialog;
    fillFormDialog(&dialog, part);
    return dialog.layout()->totalSizeHint();
}

// Shows window on screen, placed near its top left corner.
bool showOn(QWidget* window, QScreen* screen)
{
    // The 40 x 30 offset from the available area's corner leaves room for the frame and title bar
    // to stay on the screen.
    window->move(screen->availableGeometry().topLeft() + QPoint(40, 30));
    window->show();
    // Waiting for exposure makes sure the window has its final geometry and a backing store before
    // anything is measured.
    return QTest::qWaitForWindowExposed(window);
}

QRect globalRect(const QWidget* widget)
{
    // Gives the widget's own area in screen coordinates: its top-left mapped to global, with its
    // current size.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Why widget cannot be seen whole on screen, even when the scroll areas it
// lies in are scrolled to it; empty when it can.
QString hiddenPart(QWidget* widget, const QScreen* screen)
{
    // Pending layout requests are handled first, so the geometries measured below are current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Each enclosing scroll area, from the innermost outward, is scrolled to show the widget with
    // no margin. This is the best any user could do.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(widget, 0, 0);
    const QRect rect = globalRect(widget);
    // The first scroll area whose viewport does not hold the whole widget is reported by its
    // object name.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        const auto* area = qobject_cast<QScrollArea*>(w);
        if (area && !globalRect(area->viewport()).contains(rect))
            return QStringLiteral("outside the view of %1").arg(area->objectName());
    }
    // globalRect() of the top-level window is its client area without the frame, so this asks
    // whether the widget is inside the window's contents.
    if (!globalRect(widget->window()).contains(rect))
        return QStringLiteral("outside its window");
    if (!screen->availableGeometry().contains(rect))
        return QStringLiteral("outside the screen");
    return QString();
}

// What a window on screen must keep to: its frame, and the image it is
// drawn into, within the available area of screen.
void verifyWithinScreen(QWidget* window, const QScreen* screen)
{
    // Only the available area counts, so a frame over a task bar or dock area fails too.
    const QRect available = screen->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    const QBackingStore* store = window->backingStore();
    // The QVERIFY macros return only from this helper. Callers check QTest::currentTestFailed()
    // afterwards.
    QVERIFY(store);
    // The image follows the window's size when it is next drawn.
    QTRY_VERIFY(store->size().width() <= available.width() && store->size().height() <= available.height());
}

} // namespace

class TestWindowFunctions : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // The size behaviour shared by the dialog set-ups, both size tests included.
    void dialogSizes_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("sizeGrip");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("expected"); // grip / resized / fixed / layout / unchanged

        // Meaning of expected: "unchanged" is unconstrained, without a grip, at 321 x 234; "grip"
        // is the same with a size grip; "resized" is unconstrained at width x height; "fixed" is
        // fixed at width x height; "layout" is fixed at the layout's size.
        const QList<std::pair<const char*, DialogSetup>> setups = {
            {"dialog", DialogSetup::Dialog}, {"custom title", DialogSetup::CustomTitle},
            {"custom title on top", DialogSetup::CustomTitleOnTop}};
        for (const auto& s : setups) {
            const int id = int(s.second);
            QTest::addRow("%s: resizable without grip, no size", s.first)
                << id << true << false << 0 << 0 << "unchanged";
            QTest::addRow("%s: resizable with grip, no size", s.first) << id << true << true << 0 << 0 << "grip";
            // A zero in either dimension counts as no size, so 500 x 0 leaves the dialog at 321 x
            // 234.
            QTest::addRow("%s: resizable, one size zero is no resize", s.first)
                << id << true << true << 500 << 0 << "grip";
            // A negative size counts as no size too.
            QTest::addRow("%s: resizable, negative size is no resize", s.first)
                << id << true << false << -5 << 300 << "unchanged";
            QTest::addRow("%s: resizable, both sizes resize", s.first)
                << id << true << false << 500 << 400 << "resized";
            // A fixed dialog with no usable size is fixed at its layout's size instead of at 500 x
            // 0.
            QTest::addRow("%s: fixed, one size zero follows the layout", s.first)
                << id << false << true << 500 << 0 << "layout";
            QTest::addRow("%s: fixed, no size follows the layout", s.first)
                << id << false << false << 0 << 0 << "layout";
            QTest::addRow("%s: fixed at both sizes", s.first) << id << false << true << 400 << 300 << "fixed";
        }
    }

    void dialogSizes()
    {
        QFETCH(int, setup);
        QFETCH(bool, resizable);
        QFETCH(bool, sizeGrip);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, expected);

        QDialog dialog;
        fillDialog(&dialog);
        applySetup(DialogSetup(setup), &dialog, resizable, sizeGrip, width, height);

        if (expected == QLatin1String("layout")) {
            // For example, 500 x 0 must not have been used as the fixed size.
            QVERIFY(!isFixedAt(dialog, QSize(width, height)));
            // The dialog is fixed at the size its layout asks for.
            dialog.show();
            // The layout's size is checked only after the dialog is shown and exposed, so the
            // layout has had its say.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            // Compared with a separate dialog filled the same way, so the expected size comes from
            // Qt's layout and not from a number in the test.
            QCOMPARE(dialog.size(), layoutSizeOfFilledDialog());
        } else if (expected == QLatin1String("fixed")) {
            QVERIFY(isFixedAt(dialog, QSize(width, height)));
            QCOMPARE(dialog.size(), QSize(width, height));
            // The size is fixed by the minimum and maximum only; the layout keeps its default
            // constraint.
            QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
        } else {
            QVERIFY(isUnconstrained(dialog));
            QCOMPARE(dialog.isSizeGripEnabled(), expected == QLatin1String("grip"));
            // Only "resized" rows change the size. "grip" and "unchanged" keep fillDialog()'s 321
            // x 234.
            QCOMPARE(dialog.size(), expected == QLatin1String("resized") ? QSize(width, height) : QSize(321, 234));
        }
    }

    void windowWithoutLayoutIsNotConstrained()
    {
        QDialog dialog;
        // Without a layout there is no size to follow, so a fixed set-up with no size must leave
        // the dialog free.
        fillDialog(&dialog, false);
        SetupDialogWindow(&dialog, false, false, 0, 0);
        QVERIFY(isUnconstrained(dialog));
        QWidget widget;
        // 500 x 0 counts as no size, so the widget stays unconstrained, while 220 x 110 fixes it.
        SetupFixedSizeWindow(&widget, 500, 0);
        QVERIFY(isUnconstrained(widget));
        SetupFixedSizeWindow(&widget, 220, 110);
        QVERIFY(isFixedAt(widget, QSize(220, 110)));
    }

    void fixedSizeWindow()
    {
        QDialog dialog;
        fillDialog(&dialog);
        // 0 x 0 fixes the dialog at its layout's size and turns off the size grip.
        SetupFixedSizeWindow(&dialog, 0, 0);
        QVERIFY(isFixedAt(dialog, layoutSizeOfFilledDialog()));
        QVERIFY(!dialog.isSizeGripEnabled());
    }

    // Which title-bar bits each set-up sets or clears; all others stay.
    void titleBar_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("cleared");
        // The flag values are stored as int to fit the int columns. They are turned back into
        // flags with fromInt().
        const int help = Qt::WindowContextHelpButtonHint;
        const int minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        // The first value selects a case of the switch in titleBar().
        QTest::addRow("dialog clears only the help button") << 0 << 0 << help;
        QTest::addRow("fixed-size window clears only the help button") << 1 << 0 << help;
        QTest::addRow("custom title dialog") << 2 << int(Qt::CustomizeWindowHint) << (help | minMax);
        QTest::addRow("custom title dialog on top")
            << 3 << int(Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) << (help | minMax);
        QTest::addRow("custom title fixed-size window") << 4 << int(Qt::CustomizeWindowHint) << (help | minMax);
    }

    void titleBar()
    {
        QFETCH(int, which);
        QFETCH(int, set);
        QFETCH(int, cleared);

        QDialog dialog;
        fillDialog(&dialog);
        const Qt::WindowFlags before = dialog.windowFlags();
        // fillDialog() turned the help button on, so every row's clearing of it is visible.
        QVERIFY(before.testFlag(Qt::WindowContextHelpButtonHint));
        switch (which) {
        case 0: SetupDialogWindow(&dialog, true, true, 0, 0); break;
        case 1: SetupFixedSizeWindow(&dialog, 0, 0); break;
        case 2: SetupCustomTitleDialogWindow(&dialog, true, true, false, 0, 0); break;
        // This case passes not resizable and no grip, so the flags are shown not to depend on
        // those arguments.
        case 3: SetupCustomTitleDialogWindow(&dialog, false, false, true, 0, 0); break;
        case 4: SetupCustomTitleFixedSizeWindow(&dialog, 0, 0); break;
        }
        const Qt::WindowFlags after = dialog.windowFlags();
        const Qt::WindowFlags setFlags = Qt::WindowFlags::fromInt(set);
        const Qt::WindowFlags clearedFlags = Qt::WindowFlags::fromInt(cleared);
        // Every bit in set must be on, and every bit in cleared must be off.
        QCOMPARE(after & setFlags, setFlags);
        QCOMPARE(after & clearedFlags, Qt::WindowFlags());
        const Qt::WindowFlags others = kTitleButtons | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
        // Within the title buttons, stays-on-top and customize, every bit a row does not name must
        // be as before. For the custom-title row, that leaves the close button and stays-on-top
        // unchanged.
        QCOMPARE(after & others & ~(setFlags | clearedFlags), before & others & ~(setFlags | clearedFlags));
        // The set-ups must not turn the dialog into another window type.
        QCOMPARE(after & Qt::WindowType_Mask, Qt::Dialog);
    }

    void mainWindow_data()
    {
        QTest::addColumn<bool>("fixedVariant");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<bool>("minimize");
        QTest::addColumn<bool>("maximize");
        QTest::addColumn<bool>("sizeGrip");
        QTest::addColumn<bool>("namedStatusBar");
        QTest::addColumn<bool>("expectMinimize");
        QTest::addColumn<bool>("expectMaximize");
        QTest::addColumn<bool>("expectGrip");

        QTest::addRow("not resizable: no maximise, fixed at the layout's size")
            << false << false << true << true << true << true << true << false << false;
        QTest::addRow("resizable with both buttons and grip")
            << false << true << true << true << true << true << true << true << true;
        QTest::addRow("resizable without buttons or grip")
            << false << true << false << false << false << true << false << false << false;
        QTest::addRow("made-on-demand status bar is discarded")
            << false << true << true << true << true << false << true << true << false;
        QTest::addRow("fixed variant keeps a named bar without grip")
            << true << false << true << false << true << true << true << false << false;
        QTest::addRow("fixed variant without minimise, no status bar")
            << true << false << false << false << false << false << false << false << false;
    }

    void mainWindow()
    {
        QFETCH(bool, fixedVariant);
        QFETCH(bool, resizable);
        QFETCH(bool, minimize);
        QFETCH(bool, maximize);
        QFETCH(bool, sizeGrip);
        QFETCH(bool, namedStatusBar);
        QFETCH(bool, expectMinimize);
        QFETCH(bool, expectMaximize);
        QFETCH(bool, expectGrip);

        QMainWindow window;
        fillMainWindow(&window, namedStatusBar);
        // This size differs from the 700 x 500 that resizable rows pass, so the set-up is seen to
        // resize.
        window.resize(640, 480);
        if (fixedVariant)
            SetupFixedSizeMainWindow(&window, minimize, 0, 0);
        else
            SetupMainWindow(&window, resizable, minimize, maximize, sizeGrip, resizable ? 700 : 0, resizable ? 500 : 0);
        // A discarded status bar goes with the next event-loop turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const Qt::WindowFlags flags = window.windowFlags();
        // Each variant sets customize, clears help and keeps close, whatever the other arguments.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), expectMinimize);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), expectMaximize);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));

        // The status bar is looked up through the widget tree: statusBar()
        // itself would make a new one.
        auto* bar = window.findChild<QStatusBar*>();
        QCOMPARE(bar != nullptr, namedStatusBar);
        if (bar)
            QCOMPARE(bar->isSizeGripEnabled(), expectGrip);

        if (resizable) {
            QCOMPARE(window.size(), QSize(700, 500));
            // QMainWindow always has its own layout, so layout() is not null here.
            QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
        } else {
            // Fixed at the size the window's layout asks for.
            QVERIFY(isFixedAt(window, window.layout()->totalSizeHint()));
        }
    }

    void mainWindowFixedAtGivenSize()
    {
        QMainWindow window;
        fillMainWindow(&window, false);
        // The arguments mean not resizable, no minimise, maximise, no grip, 333 x 222. A given
        // size wins over the layout's size, and the layout keeps its default constraint.
        SetupMainWindow(&window, false, false, true, false, 333, 222);
        QVERIFY(isFixedAt(window, QSize(333, 222)));
        QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
    }

    // A fixed-size window keeps its design size (the layout's, or a size
    // given) wherever it fits, and otherwise takes the room its screen has,
    // with every button still in reach: its contents scroll.
    void fixedWindowFitsItsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("part");  // the minimum size of the dialog's middle part
        QTest::addColumn<QSize>("given"); // a fixed size, or 0 x 0 for the layout's
        QTest::addColumn<bool>("fits");

        // QSize() is empty, so these rows use the layout's size.
        QTest::addRow("large screen: the layout's size") << "large" << QSize(600, 400) << QSize() << true;
        QTest::addRow("large screen: the size given") << "large" << QSize(300, 200) << QSize(700, 500) << true;
        // A part 1200 tall cannot fit the large screen's 900.
        QTest::addRow("large screen: layout taller than the screen")
            << "large" << QSize(600, 1200) << QSize() << false;
        QTest::addRow("scaled screen: the layout's size where it fits")
            << "scaled" << QSize(500, 300) << QSize() << true;
        // The scaled screen offers 960 x 540 to windows, so a form 709 tall must shrink.
        QTest::addRow("scaled screen: a form of 796 x 709") << "scaled" << QSize(760, 640) << QSize() << false;
        QTest::addRow("scaled screen: wider and taller than the screen")
            << "scaled" << QSize(1500, 1200) << QSize() << false;
        QTest::addRow("scaled screen: a size given larger than the screen")
            << "scaled" << QSize(300, 200) << QSize(1200, 700) << false;
    }

    void fixedWindowFitsItsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, part);
        QFETCH(QSize, given);
        QFETCH(bool, fits);
        QScreen* target = screenNamed(screen);

        QDialog dialog;
        QPushButton* ok = fillFormDialog(&dialog, part);
        if (given.isEmpty())
            SetupDialogWindow(&dialog, false, false, 0, 0);
        else
            SetupFixedSizeWindow(&dialog, given.width(), given.height());
        QVERIFY(showOn(&dialog, target));

        // Even when shrunk to its screen, the window stays fixed, just at a smaller size.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        verifyWithinScreen(&dialog, target);
        // A failed check inside verifyWithinScreen() only left that helper. This return stops the
        // test.
        if (QTest::currentTestFailed())
            return;
        const QString hidden = hiddenPart(ok, target);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        // The size the window has when nothing limits it: the layout's size or the given one.
        const QSize design = given.isEmpty() ? layoutSizeOfFormDialog(part) : given;
        if (fits) {
            QCOMPARE(dialog.size(), design);
            // A window at its design size must not show scroll bars.
            for (const QScrollBar* bar : dialog.findChildren<QScrollBar*>())
                QVERIFY(!bar->isVisible());
        } else {
            // A window that does not fit must be smaller than its design in at least one
            // dimension.
            QVERIFY(dialog.width() < design.width() || dialog.height() < design.height());
        }
    }

    // A fixed-size window sized by its layout follows its contents, within
    // the room of its screen.
    void fixedWindowFollowsItsContents()
    {
        QScreen* target = screenNamed(QStringLiteral("scaled"));
        QDialog dialog;
        QPushButton* ok = fillFormDialog(&dialog, QSize(300, 200));
        SetupDialogWindow(&dialog, false, false, 0, 0);
        QVERIFY(showOn(&dialog, target));
        // A 300 x 200 part fits the scaled screen, so the dialog starts at its layout's size.
        QCOMPARE(dialog.size(), layoutSizeOfFormDialog(QSize(300, 200)));

        auto* middle = dialog.findChild<QFrame*>(QStringLiteral("middle"));
        // The dialog follows a larger minimum once its layout is redone. QTRY_COMPARE waits for
        // that.
        middle->setMinimumSize(400, 250);
        QTRY_COMPARE(dialog.size(), layoutSizeOfFormDialog(QSize(400, 250)));
        // A part 900 tall cannot fit the 540 pixels of the scaled screen, so the dialog must stop
        // short of its layout's height.
        middle->setMinimumSize(400, 900);
        QTRY_VERIFY(dialog.height() < layoutSizeOfFormDialog(QSize(400, 900)).height());
        verifyWithinScreen(&dialog, target);
        if (QTest::currentTestFailed())
            return;
        const QString hidden = hiddenPart(ok, target);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }

    // Moved to a smaller screen, a fixed-size window takes the room there;
    // back on the large one it has its design size again.
    void fixedWindowFitsItsNewScreen()
    {
        QScreen* large = screenNamed(QStringLiteral("large"));
        QScreen* scaled = screenNamed(QStringLiteral("scaled"));
        QDialog dialog;
        QPushButton* ok = fillFormDialog(&dialog, QSize(300, 200));
        // 1200 x 800 fits the large screen's 1600 x 900 but not the scaled screen's 960 x 540.
        SetupFixedSizeWindow(&dialog, 1200, 800);
        QVERIFY(showOn(&dialog, large));
        QCOMPARE(dialog.size(), QSize(1200, 800));

        // The window is put on the new screen and then moved into that screen's area.
        dialog.windowHandle()->setScreen(scaled);
        dialog.move(scaled->availableGeometry().topLeft());
        QTRY_VERIFY(dialog.height() <= scaled->availableGeometry().height());
        verifyWithinScreen(&dialog, scaled);
        if (QTest::currentTestFailed())
            return;
        const QString hidden = hiddenPart(ok, scaled);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));

        dialog.windowHandle()->setScreen(large);
        dialog.move(large->availableGeometry().topLeft());
        // Back on the large screen, the design size 1200 x 800 must return.
        QTRY_COMPARE(dialog.size(), QSize(1200, 800));
    }

    // A resizable window never needs more room than its screen has: its
    // minimum size and, when shown, its size stay within the room.
    void resizableWindowFitsItsScreen_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::addRow("dialog resized by its set-up") << false;
        QTest::addRow("main window") << true;
    }

    void resizableWindowFitsItsScreen()
    {
        QFETCH(bool, mainWindow);
        QScreen* target = screenNamed(QStringLiteral("scaled"));
        // The unique_ptr owns the top-level window; its child widgets go with it.
        std::unique_ptr<QWidget> window;
        QPushButton* ok = nullptr;
        if (mainWindow) {
            auto* main = new QMainWindow;
            window.reset(main);
            auto* central = new QDialog;
            // A 1100 x 700 part is larger than the scaled screen's 960 x 540, so the minimum size
            // has to give way.
            ok = fillFormDialog(central, QSize(1100, 700));
            main->setCentralWidget(central);
            main->resize(1300, 900);
            // The main window gets only KeepWindowOnScreen(), while the dialog gets its size from
            // SetupDialogWindow() at 1300 x 900.
            KeepWindowOnScreen(main);
        } else {
            auto* dialog = new QDialog;
            window.reset(dialog);
            ok = fillFormDialog(dialog, QSize(1100, 700));
            SetupDialogWindow(dialog, true, true, 1300, 900);
        }
        QVERIFY(showOn(window.get(), target));
        // Subtracting the frame margins from the available area leaves the room the client area
        // can take.
        const QSize room = (target->availableGeometry() - FrameMargins(window.get())).size();
        QVERIFY(window->minimumWidth() <= room.width() && window->minimumHeight() <= room.height());
        verifyWithinScreen(window.get(), target);
        if (QTest::currentTestFailed())
            return;
        // Only the button's top-left corner is required to be on the screen.
        QVERIFY(target->availableGeometry().contains(globalRect(ok).topLeft()));
    }

    // A geometry from elsewhere comes onto the screen it lies on most (the
    // primary one when it lies on none), reduced to it and moved in.
    void fitWindowToScreen_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("sizeKept");

        QTest::addRow("fits: left as it is") << QRect(100, 80, 800, 600) << false << "large" << true;
        // Larger than every screen, so the size cannot be kept.
        QTest::addRow("100,000 x 100,000") << QRect(0, 0, 100000, 100000) << false << "large" << false;
        QTest::addRow("20,000 x 3,000") << QRect(0, 0, 20000, 3000) << false << "large" << false;
        // x runs from 1500 to 2300: 100 pixels lie on the large screen (to 1600) and 700 on the
        // scaled one, so the scaled one wins.
        QTest::addRow("over the right edge, mostly on the scaled screen")
            << QRect(1500, 100, 800, 400) << false << "scaled" << true;
        // The rectangle lies on no screen, so the primary large screen takes it. 800 x 600 fits,
        // so the size is kept.
        QTest::addRow("on no screen: the primary one") << QRect(9000, 7000, 800, 600) << false << "large" << true;
        QTest::addRow("before the left edge") << QRect(-3000, -50, 700, 500) << false << "large" << true;
        QTest::addRow("maximised, its normal geometry too large")
            << QRect(0, 0, 5000, 5000) << true << "large" << false;
    }

    void fitWindowToScreen()
    {
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        QFETCH(QString, screen);
        QFETCH(bool, sizeKept);
        const QRect available = screenNamed(screen)->availableGeometry();

        QMainWindow window;
        window.setGeometry(geometry);
        if (maximised)
            window.setWindowState(Qt::WindowMaximized);
        FitWindowToScreen(&window);

        // Fitting must not change whether the window is maximised.
        QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), maximised);
        const QRect normal = window.normalGeometry();
        QVERIFY2(available.contains(normal), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(normal.x())
                                                            .arg(normal.y())
                                                            .arg(normal.width())
                                                            .arg(normal.height())));
        if (sizeKept)
            QCOMPARE(normal.size(), geometry.size());
        // When fitting left the normal geometry alone, the geometry itself must be unchanged as
        // well.
        if (geometry == normal)
            QCOMPARE(window.geometry(), geometry);
        // Shown in its normal state, it keeps within the screen with its
        // frame, which is known only then.
        KeepWindowOnScreen(&window);
        // Shown normal even in the maximised row, so that the frame of the normal geometry is what
        // gets checked.
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        verifyWithinScreen(&window, screenNamed(screen));
    }

    void fitIntoArea_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("fitted");

        // The area's right edge is x = 900 and its bottom edge is y = 650.
        const QRect area(100, 50, 800, 600);
        QTest::addRow("within: unchanged") << QRect(200, 100, 300, 200) << area << QRect(200, 100, 300, 200);
        QTest::addRow("the area exactly") << area << area << area;
        // 700 + 300 passes 900, so x becomes 900 - 300 = 600. 500 + 200 passes 650, so y becomes
        // 650 - 200 = 450.
        QTest::addRow("beyond the right and bottom edges: moved in")
            << QRect(700, 500, 300, 200) << area << QRect(600, 450, 300, 200);
        QTest::addRow("before the left and top edges: moved in")
            << QRect(-400, -300, 300, 200) << area << QRect(100, 50, 300, 200);
        // Width 5000 is cut to the area's 800 and x moves to 100; y = 100 already fits.
        QTest::addRow("too wide: reduced and moved in") << QRect(300, 100, 5000, 200) << area << QRect(100, 100, 800, 200);
        QTest::addRow("larger both ways: the area") << QRect(0, 0, 100000, 100000) << area << area;
        // An empty area leaves the rectangle as it is.
        QTest::addRow("no area: unchanged") << QRect(1, 2, 3, 4) << QRect() << QRect(1, 2, 3, 4);
    }

    void fitIntoArea()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, area);
        QFETCH(QRect, fitted);
        QCOMPARE(FitIntoArea(rect, area), fitted);
    }

    // A window manager's frame: 4 pixels each side and a title bar of 23.
    void fitFrameIntoArea_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("fitted");

        const QMargins frame(4, 23, 4, 4);
        QTest::addRow("within: unchanged") << QRect(300, 300, 200, 100) << frame << QRect(300, 300, 200, 100);
        // The frame fills the area: the client area is at 100 + 4 = 104 and 50 + 23 = 73, sized
        // 800 - 8 = 792 by 600 - 27 = 573.
        QTest::addRow("100,000 x 100,000: the frame is the area")
            << QRect(0, 0, 100000, 100000) << frame << QRect(104, 73, 792, 573);
        QTest::addRow("the client area exactly the area: the title bar in it")
            << QRect(100, 50, 800, 600) << frame << QRect(104, 73, 792, 573);
        // The title bar would start at 60 - 23 = 37, above 50, so the client area moves down to
        // 73.
        QTest::addRow("title bar above the top edge: moved down")
            << QRect(200, 60, 300, 200) << frame << QRect(200, 73, 300, 200);
        // With no frame this acts like FitIntoArea(), and a huge rectangle becomes the whole area.
        QTest::addRow("no frame: as the rectangle") << QRect(0, 0, 100000, 100000) << QMargins() << QRect(100, 50, 800, 600);
        QTest::addRow("a frame larger than the area: no room")
            << QRect(0, 0, 500, 500) << QMargins(500, 400, 500, 400) << QRect(600, 450, 0, 0);
    }

    void fitFrameIntoArea()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(FitFrameIntoArea(client, frame, QRect(100, 50, 800, 600)), fitted);
        // An empty area gives back the client rectangle unchanged.
        QCOMPARE(FitFrameIntoArea(client, frame, QRect()), client);
    }

    void screenForArea_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("screen");
        QTest::addRow("inside the large screen") << QRect(10, 10, 100, 100) << "large";
        // x runs from 1000 to 1800: 600 pixels on the large screen and 200 on the scaled one.
        QTest::addRow("across both, mostly on the large one") << QRect(1000, 0, 800, 400) << "large";
        // x runs from 1500 to 2300: 100 pixels on the large screen and 700 on the scaled one.
        QTest::addRow("across both, mostly on the scaled one") << QRect(1500, 0, 800, 400) << "scaled";
        // On no screen, the primary large screen is chosen.
        QTest::addRow("on none: the primary one") << QRect(-5000, -5000, 10, 10) << "large";
    }

    void screenForArea()
    {
        QFETCH(QRect, rect);
        QFETCH(QString, screen);
        QCOMPARE(ScreenForArea(rect)->name(), screen);
    }

    // The contents that move into the scroll area keep their places,
    // stretches, names, margins and visibility.
    void contentsMoveIntoTheScrollArea()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("panel"));
        auto* grid = new QGridLayout(&window);
        grid->setObjectName(QStringLiteral("gridLayoutPanel"));
        grid->setContentsMargins(7, 8, 9, 10);
        grid->setHorizontalSpacing(11);
        auto* across = new QLabel(QStringLiteral("across"), &window);
        grid->addWidget(across, 0, 0, 1, 2);
        auto* inner = new QVBoxLayout;
        inner->setObjectName(QStringLiteral("inner"));
        auto* inInner = new QLabel(QStringLiteral("inner"), &window);
        inner->addWidget(inInner);
        // The nested layout is added with an alignment, so the move is shown to keep an item's
        // alignment too.
        grid->addLayout(inner, 1, 1, Qt::AlignRight);
        auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
        hidden->hide();
        grid->addWidget(hidden, 2, 0);
        grid->addItem(new QSpacerItem(10, 40), 3, 0);
        // The spacer and its row stretch must survive the move. The four items are the across
        // label, the nested layout, the hidden label and the spacer.
        grid->setRowStretch(3, 5);

        QScrollArea* area = MakeContentsScrollable(&window);
        QVERIFY(area);
        // The scroll area is placed inside the window itself, and the window's own layout moves
        // into the area's contents widget.
        QCOMPARE(area->parentWidget(), &window);
        QWidget* contents = area->widget();
        auto* moved = qobject_cast<QGridLayout*>(contents->layout());
        QVERIFY(moved);
        QCOMPARE(moved->objectName(), QStringLiteral("gridLayoutPanel"));
        QCOMPARE(moved->contentsMargins(), QMargins(7, 8, 9, 10));
        QCOMPARE(moved->horizontalSpacing(), 11);
        QCOMPARE(moved->rowStretch(3), 5);
        const auto position = [moved](int index) {
            // Each value starts at -1, so an index that is not found shows up as -1s instead of a
            // made-up place.
            int row = -1, column = -1, rows = -1, columns = -1;
            moved->getItemPosition(index, &row, &column, &rows, &columns);
            return QList<int>{row, column, rows, columns};
        };
        QCOMPARE(position(moved->indexOf(across)), (QList<int>{0, 0, 1, 2}));
        QCOMPARE(position(moved->indexOf(inner)), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(moved->itemAt(moved->indexOf(inner))->alignment(), Qt::AlignRight);
        QCOMPARE(moved->count(), 4);
        // Every label is now a child of the contents widget, including the one inside the nested
        // layout.
        for (QWidget* widget : {across, inInner, hidden})
            QCOMPARE(widget->parentWidget(), contents);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(across->isVisible());
        QVERIFY(inInner->isVisible());
        // The hidden label must stay hidden after the move and after showing.
        QVERIFY(!hidden->isVisible());
    }

    void centerOnScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("small window") << QSize(201, 99);
        // 3001 x 2001 is larger than the primary screen's 1600 x 900.
        QTest::addRow("window larger than the screen") << QSize(3001, 2001);
    }

    void centerOnScreen()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.resize(size);
        // Moved to an arbitrary position first, so that centring is seen to place the window.
        window.move(3, 4);
        CenterOnScreen(&window);

        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        // This reduces to window.size() == size: centring never resizes, not even a window larger
        // than the screen.
        QCOMPARE(frame.size(), size + (frame.size() - window.size()));
        // Worked the same way as QRect::center(). For 1600 x 900 at 0, 0 it is ((0 + 1599) / 2, (0
        // + 899) / 2) = (799, 449).
        const QPoint centre((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2);
        QCOMPARE(frame.center(), centre);
        // A window larger than the screen is not clamped, so its frame runs past the left and top
        // edges.
        if (size.width() > available.width()) {
            QVERIFY(frame.left() < available.left());
            QVERIFY(frame.top() < available.top());
        }
    }
};

// Two screens side by side: "large" (the primary one) and "scaled", a
// 1920 x 1080 screen at scale 2.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    // The screens are set up before the QApplication is created. The temporary directory stays
    // alive until main returns.
    if (!ScribantTest::useOffscreenScreens(dir,
                                           {{QStringLiteral("large"), QRect(0, 0, 1600, 900)},
                                            {QStringLiteral("scaled"), QRect(1600, 0, 960, 540)}},
                                           {1.0, 2.0}))
        return 1;
    // A failed set-up ends the program with 1 before any test runs.
    QApplication app(argc, argv);
    TestWindowFunctions test;
    // Tells QtTest where this source lives, for QFINDTESTDATA lookups.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowfunctions.moc"
