#include "mainwindow/mainwindow.h"
#include "platform/productinfo.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace {

// Stands in for the user's web browser: records the addresses it is given.
class CBrowserStandIn : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they were handed over; the test expects exactly one.
    QList<QUrl> m_opened;

public slots:
    void slot_Open(const QUrl& url) { m_opened.append(url); }
};

// Scrolls the first link of browser's text into view and gives its middle;
// a null point when there is none.
QPoint LinkPoint(QTextBrowser* browser, QString* address)
{
    // Walks every block and then every fragment in it; the first fragment formatted as an anchor
    // wins.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            *address = fragment.charFormat().anchorHref();
            QTextCursor cursor(browser->document());
            // Aims at the fragment's middle, e.g. position 10 and length 6 give 13, so the click
            // lands inside the link rather than on its edge.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            // Scrolls first, so cursorRect is a point inside the visible viewport.
            browser->ensureCursorVisible();
            return browser->cursorRect().center();
        }
    }
    return QPoint();
}

} // namespace

class TestMainWindowScriptPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
        ScribantTest::failOnConnectionWarnings();
    }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
        // The handler slot is called by name, so slot_Open must stay a slot that takes a QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "slot_Open");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Moves the working directory out of the temporary home before that folder is removed.
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    // The link in the notice opens in the user's browser; the notice keeps its text.
    void linkOpensInTheBrowser()
    {
        ScribantTest::CScriptedPrompt prompt;
        MainWindow window(nullptr, &prompt);
        window.slot_ShowWithActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScribantTest::child<QAction>(&window, "actionScript_player")->trigger();
        QVERIFY(ScribantTest::child<QFrame>(&window, "frameScriptplayer")->isVisible());
        auto* browser = ScribantTest::child<QTextBrowser>(&window, "textBrowserScriptPlayerTalk");
        const QString text = browser->toPlainText();
        QVERIFY(text.contains(QLatin1String("The script player is not included")));

        QString address;
        const QPoint link = LinkPoint(browser, &address);
        QVERIFY(!link.isNull());
        // The page and its shown address are the ones the build was configured with.
        QCOMPARE(address, QString::fromUtf8(kScriptPlayerPageUrl));
        QVERIFY(text.contains(QString::fromUtf8(kScriptPlayerPageText)));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);

        // Waits because the click may reach the handler only through the event loop.
        QTRY_COMPARE(m_browser.m_opened, QList<QUrl>{QUrl(address)});
        QCOMPARE(browser->toPlainText(), text);
        // An empty source shows the browser did not navigate to the address itself.
        QVERIFY(browser->source().isEmpty());
        QVERIFY(prompt.AllAnswered());
        QVERIFY(window.close());
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    CBrowserStandIn m_browser;
};

QTEST_MAIN(TestMainWindowScriptPlayer)
#include "tst_mainwindow_scriptplayer.moc"
