#include "mainwindow/fullscreennotice.h"
#include "tests/common/testsupport.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

class TestFullscreenNotice : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Drawn inside the window, above its contents and centred, without taking
    // the focus; then gone by itself.
    void shownInsideTheWindowThenGone()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* editor = new QPlainTextEdit(&window);
        layout->addWidget(editor);
        window.resize(800, 500);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor->setFocus();

        const QPointer<CFullscreenNotice> notice = CFullscreenNotice::Show(&window, 50);
        QVERIFY(notice);
        QVERIFY(!notice->isWindow());
        QCOMPARE(notice->parentWidget(), &window);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Press F11 to leave full screen mode."));
        QCOMPARE(notice->size(), QSize(600, 100));
        QCOMPARE(notice->geometry().center(), window.rect().center());
        // Last among the window's children: painted above the editor; yet
        // a click there still reaches the editor.
        QCOMPARE(window.children().last(), notice.data());
        QVERIFY(editor->isAncestorOf(window.childAt(window.rect().center())));
        QVERIFY(editor->hasFocus());

        QTRY_VERIFY(notice.isNull());
    }

    // The window reaches its full-screen size after the notice is shown: the
    // notice follows it to the middle.
    void staysCentredWhenTheWindowGrows()
    {
        QWidget window;
        window.resize(640, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPointer<CFullscreenNotice> notice = CFullscreenNotice::Show(&window, 60000);
        window.resize(1000, 700);
        QTRY_COMPARE(notice->geometry().center(), QRect(0, 0, 1000, 700).center());
    }

    // A second one replaces the first instead of piling up.
    void oneNoticeAtATime()
    {
        QWidget window;
        window.resize(800, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPointer<CFullscreenNotice> first = CFullscreenNotice::Show(&window, 60000);
        const QPointer<CFullscreenNotice> second = CFullscreenNotice::Show(&window, 60000);
        QVERIFY(first.isNull());
        QVERIFY(second);
        QCOMPARE(window.findChildren<CFullscreenNotice*>().size(), 1);
    }
};

QTEST_MAIN(TestFullscreenNotice)
#include "tst_fullscreennotice.moc"
