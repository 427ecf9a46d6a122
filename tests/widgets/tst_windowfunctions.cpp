#include "widgets/windowfunctions.h"
#include "tests/common/testsupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kTitleButtons = Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// A dialog with a "?" and all other title-bar buttons and a layout whose
// minimum size is well known, as a form would leave it.
void fillDialog(QDialog* dialog, bool withLayout = true)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | kTitleButtons);
    if (withLayout) {
        auto* layout = new QVBoxLayout(dialog);
        auto* label = new QLabel(QStringLiteral("content"), dialog);
        label->setMinimumSize(120, 80);
        layout->addWidget(label);
    }
    dialog->resize(321, 234);
}

bool isFixedAt(const QWidget& w, QSize size)
{
    return w.minimumSize() == size && w.maximumSize() == size;
}

bool isUnconstrained(const QWidget& w)
{
    return w.maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
        && (!w.layout() || w.layout()->sizeConstraint() == QLayout::SetDefaultConstraint);
}

enum class DialogSetup { Dialog, CustomTitle, CustomTitleOnTop };

void applySetup(DialogSetup setup, QDialog* d, bool resizable, bool grip, int w, int h)
{
    switch (setup) {
    case DialogSetup::Dialog:
        SetupDialogWindow(d, resizable, grip, w, h);
        break;
    case DialogSetup::CustomTitle:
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
    central->setMinimumSize(150, 90);
    window->setCentralWidget(central);
    if (namedStatusBar) {
        auto* bar = new QStatusBar(window);
        bar->setObjectName(QStringLiteral("statusbar"));
        window->setStatusBar(bar);
    }
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | kTitleButtons);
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

        const QList<std::pair<const char*, DialogSetup>> setups = {
            {"dialog", DialogSetup::Dialog}, {"custom title", DialogSetup::CustomTitle},
            {"custom title on top", DialogSetup::CustomTitleOnTop}};
        for (const auto& s : setups) {
            const int id = int(s.second);
            QTest::addRow("%s: resizable without grip, no size", s.first)
                << id << true << false << 0 << 0 << "unchanged";
            QTest::addRow("%s: resizable with grip, no size", s.first) << id << true << true << 0 << 0 << "grip";
            QTest::addRow("%s: resizable, one size zero is no resize", s.first)
                << id << true << true << 500 << 0 << "grip";
            QTest::addRow("%s: resizable, negative size is no resize", s.first)
                << id << true << false << -5 << 300 << "unchanged";
            QTest::addRow("%s: resizable, both sizes resize", s.first)
                << id << true << false << 500 << 400 << "resized";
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
            QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
            QVERIFY(!isFixedAt(dialog, QSize(width, height)));
            // The layout fixes the dialog at the size it needs once it is laid out.
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            QCOMPARE(dialog.size(), dialog.layout()->totalSizeHint());
        } else if (expected == QLatin1String("fixed")) {
            QVERIFY(isFixedAt(dialog, QSize(width, height)));
            QCOMPARE(dialog.size(), QSize(width, height));
            QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
        } else {
            QVERIFY(isUnconstrained(dialog));
            QCOMPARE(dialog.isSizeGripEnabled(), expected == QLatin1String("grip"));
            QCOMPARE(dialog.size(), expected == QLatin1String("resized") ? QSize(width, height) : QSize(321, 234));
        }
    }

    void windowWithoutLayoutIsNotConstrained()
    {
        QDialog dialog;
        fillDialog(&dialog, false);
        SetupDialogWindow(&dialog, false, false, 0, 0);
        QVERIFY(isUnconstrained(dialog));
        QWidget widget;
        SetupFixedSizeWindow(&widget, 500, 0);
        QVERIFY(isUnconstrained(widget));
        SetupFixedSizeWindow(&widget, 220, 110);
        QVERIFY(isFixedAt(widget, QSize(220, 110)));
    }

    void fixedSizeWindow()
    {
        QDialog dialog;
        fillDialog(&dialog);
        SetupFixedSizeWindow(&dialog, 0, 0);
        QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        QVERIFY(!dialog.isSizeGripEnabled());
    }

    // Which title-bar bits each set-up sets or clears; all others stay.
    void titleBar_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("cleared");
        const int help = Qt::WindowContextHelpButtonHint;
        const int minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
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
        QVERIFY(before.testFlag(Qt::WindowContextHelpButtonHint));
        switch (which) {
        case 0: SetupDialogWindow(&dialog, true, true, 0, 0); break;
        case 1: SetupFixedSizeWindow(&dialog, 0, 0); break;
        case 2: SetupCustomTitleDialogWindow(&dialog, true, true, false, 0, 0); break;
        case 3: SetupCustomTitleDialogWindow(&dialog, false, false, true, 0, 0); break;
        case 4: SetupCustomTitleFixedSizeWindow(&dialog, 0, 0); break;
        }
        const Qt::WindowFlags after = dialog.windowFlags();
        const Qt::WindowFlags setFlags = Qt::WindowFlags::fromInt(set);
        const Qt::WindowFlags clearedFlags = Qt::WindowFlags::fromInt(cleared);
        QCOMPARE(after & setFlags, setFlags);
        QCOMPARE(after & clearedFlags, Qt::WindowFlags());
        const Qt::WindowFlags others = kTitleButtons | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
        QCOMPARE(after & others & ~(setFlags | clearedFlags), before & others & ~(setFlags | clearedFlags));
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
        window.resize(640, 480);
        if (fixedVariant)
            SetupFixedSizeMainWindow(&window, minimize, 0, 0);
        else
            SetupMainWindow(&window, resizable, minimize, maximize, sizeGrip, resizable ? 700 : 0, resizable ? 500 : 0);
        // A discarded status bar goes with the next event-loop turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const Qt::WindowFlags flags = window.windowFlags();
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
            QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
        } else {
            QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
        }
    }

    void mainWindowFixedAtGivenSize()
    {
        QMainWindow window;
        fillMainWindow(&window, false);
        SetupMainWindow(&window, false, false, true, false, 333, 222);
        QVERIFY(isFixedAt(window, QSize(333, 222)));
        QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
    }

    void centerOnScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("small window") << QSize(201, 99);
        QTest::addRow("window larger than the screen") << QSize(3001, 2001);
    }

    void centerOnScreen()
    {
        QFETCH(QSize, size);
        QWidget window;
        window.resize(size);
        window.move(3, 4);
        CenterOnScreen(&window);

        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.size(), size + (frame.size() - window.size()));
        const QPoint centre((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2);
        QCOMPARE(frame.center(), centre);
        if (size.width() > available.width()) {
            QVERIFY(frame.left() < available.left());
            QVERIFY(frame.top() < available.top());
        }
    }
};

QTEST_MAIN(TestWindowFunctions)
#include "tst_windowfunctions.moc"
