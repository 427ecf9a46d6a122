/*
 * Tests the auto-hiding border of CAutohideBorderFrame through its setters, the enter, leave,
 * resize and timer events it receives, and the style sheet it ends up with. A Fixture puts a named
 * frame in a shown host. stateMachine replays a string of one-letter steps from stateMachine_data
 * on a fresh fixture, then checks the border state and whether the timer runs. The border counts
 * as hidden only when the sheet equals kHiddenSheet exactly, and as shown only when the sheet is
 * empty.
 */
#include "editor/autohideborderframe.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QEnterEvent>
#include <QResizeEvent>
#include <QTest>
#include <QTimerEvent>

namespace {

// T steps end soon after a timer started with this value; W waits five times it, 100 ms, long
// enough for such a timer to have fired.
const int kShortTimeoutMs = 20;
// The exact sheet HideBorder gives a frame named frameEdit; hidden() compares against it verbatim,
// so this text must match the frame's format.
const QString kHiddenSheet = QStringLiteral("#frameEdit{border:3px solid none;}");

// A frame named as in the text pane, as a child of a host so that resizing
// reaches it at once.
struct Fixture
{
    QWidget host;
    CAutohideBorderFrame* frame = new CAutohideBorderFrame(&host);

    Fixture()
    {
        frame->setObjectName(QStringLiteral("frameEdit"));
        frame->setGeometry(10, 10, 200, 100);
        host.resize(300, 200);
        host.show();
    }

    void enter()
    {
        QEnterEvent event(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(frame, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(frame, &event);
    }
    // Grows the frame by 7 by 3 so the size really changes, unlike the U step, whose resize event
    // carries the same old and new size.
    void resize() { frame->resize(frame->size() + QSize(7, 3)); }
    // stateMachine checks hidden() and shown() together, so a sheet that is neither empty nor
    // exactly kHiddenSheet fails one of the two checks.
    bool hidden() const { return frame->styleSheet() == kHiddenSheet; }
    bool shown() const { return frame->styleSheet().isEmpty(); }
};

} // namespace

class TestAutohideBorderFrame : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void startsShownWithDefaultTimeout()
    {
        CAutohideBorderFrame frame;
        QCOMPARE(frame.GetAutoHideTimeout(), 5000);
        QVERIFY(!frame.IsTimerRunning());
        QVERIFY(frame.styleSheet().isEmpty());
    }

    void resizeBeforeAnyPresetRunsDefaultTimer()
    {
        Fixture f;
        // No SetAutoHideTimeout has been called, so the 5000 ms default applies and a resize alone
        // starts the timer.
        f.resize();
        QVERIFY(f.frame->IsTimerRunning());
        QCOMPARE(f.frame->GetAutoHideTimeout(), 5000);

        // Applying a preset without auto-hide stops it and shows the border.
        f.frame->HideBorder();
        f.frame->SetAutoHideTimeout(0);
        QVERIFY(!f.frame->IsTimerRunning());
        QVERIFY(f.shown());
    }

    // Steps, one letter each: S short time-out, Z time-out 0, L pointer leaves,
    // E pointer enters, R resize, T wait until the timer has fired,
    // W wait well past the short time-out, X a timer event of another id,
    // U a resize event of unchanged size (as a style-sheet change sends).
    void stateMachine_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("timerRunning");

        QTest::addRow("a new time-out restarts the timer, border stays") << "S" << false << true;
        QTest::addRow("leaving starts the timer, border stays") << "SL" << false << true;
        // Example: S sets 20 ms, L starts the timer, T waits until it stops; the border is then
        // hidden and no timer runs.
        QTest::addRow("border hides when the timer fires after leaving") << "SLT" << true << false;
        QTest::addRow("entering brings the border back") << "SLTE" << false << false;
        QTest::addRow("entering stops a running timer") << "SLE" << false << false;
        QTest::addRow("pointer in and out, finally inside: never hides") << "SLELEW" << false << false;
        QTest::addRow("pointer resting inside: never hides") << "SEW" << false << false;
        QTest::addRow("resize shows the border and restarts the timer") << "SLTR" << false << true;
        QTest::addRow("border hides again after the last resize") << "SLTRT" << true << false;
        QTest::addRow("resize while running restarts and hides later") << "SLRT" << true << false;
        QTest::addRow("a new time-out leaves a hidden border hidden") << "SLTS" << true << true;
        QTest::addRow("time-out 0 shows the border and stops the timer") << "SLTZ" << false << false;
        QTest::addRow("time-out 0: leave and resize start no timer") << "ZLRW" << false << false;
        QTest::addRow("time-out 0 while running: never hides") << "SLZW" << false << false;
        QTest::addRow("foreign timer events are ignored") << "SLX" << false << true;
        QTest::addRow("a same-size resize event keeps the border hidden") << "SLTU" << true << false;
    }

    void stateMachine()
    {
        QFETCH(QString, steps);
        QFETCH(bool, hidden);
        QFETCH(bool, timerRunning);

        Fixture f;
        // All steps act on one fixture in the given order, so each row checks only the state after
        // its last step.
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case 'S': f.frame->SetAutoHideTimeout(kShortTimeoutMs); break;
            case 'Z': f.frame->SetAutoHideTimeout(0); break;
            case 'L': f.leave(); break;
            case 'E': f.enter(); break;
            case 'R': f.resize(); break;
            // Polls up to 2000 ms for the timer to stop, far longer than the 20 ms time-out, so a
            // busy event loop still lets the timer fire.
            case 'T': QTRY_VERIFY_WITH_TIMEOUT(!f.frame->IsTimerRunning(), 2000); break;
            case 'W': QTest::qWait(5 * kShortTimeoutMs); break;
            case 'X': {
                // Timer ids are unique in the process: this one is not the frame's.
                QObject other;
                // The 60000 ms timer of other cannot fire during the step and ends with other at
                // the closing brace; only its id is sent to the frame.
                QTimerEvent foreign(other.startTimer(60000));
                QApplication::sendEvent(f.frame, &foreign);
                break;
            }
            case 'U': {
                // Same old and new size, as a style-sheet change sends; row SLTU expects a hidden
                // border to stay hidden with no timer running.
                QResizeEvent same(f.frame->size(), f.frame->size());
                QApplication::sendEvent(f.frame, &same);
                break;
            }
            default: QFAIL("unknown step");
            }
        }
        QCOMPARE(f.hidden(), hidden);
        QCOMPARE(f.shown(), !hidden);
        QCOMPARE(f.frame->IsTimerRunning(), timerRunning);
    }

    void hiddenSheetNamesTheFrame()
    {
        CAutohideBorderFrame frame;
        frame.setObjectName(QStringLiteral("frameMirror"));
        frame.HideBorder();
        // The selector uses the object name, so a frame named frameMirror gets #frameMirror;
        // ShowBorder then empties the sheet.
        QCOMPARE(frame.styleSheet(), QStringLiteral("#frameMirror{border:3px solid none;}"));
        frame.ShowBorder();
        QCOMPARE(frame.styleSheet(), QString());
    }
};

QTEST_MAIN(TestAutohideBorderFrame)
#include "tst_autohideborderframe.moc"
