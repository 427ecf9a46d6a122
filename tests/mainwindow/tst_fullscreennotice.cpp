#include "mainwindow/fullscreennotice.h"
#include "mainwindow/screenplacement.h"
#include "tests/common/testsupport.h"

#include <QPointer>
#include <QScreen>
#include <QSplashScreen>
#include <QTest>
#include <QWidget>

class TestFullscreenNotice : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Shown centred on the window's screen without taking the focus, then gone.
    void shownThenGone()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const QPointer<QSplashScreen> notice = ShowFullscreenNotice(&window, 50);
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->message(), QStringLiteral("Press F11 to leave full screen mode."));
        QCOMPARE(notice->size(), QSize(600, 100));
        QCOMPARE(notice->geometry().center(), ScreenOf(&window)->availableGeometry().center());
        QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(notice->testAttribute(Qt::WA_ShowWithoutActivating));
        QTRY_VERIFY(window.isActiveWindow());

        QTRY_VERIFY(notice.isNull());
    }
};

QTEST_MAIN(TestFullscreenNotice)
#include "tst_fullscreennotice.moc"
