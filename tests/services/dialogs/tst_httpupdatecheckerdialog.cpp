/*
 * Drives the update-checker dialog against a local test server and INI settings from
 * UpdateFixture, with the checker's clock pinned to the fixture's time. Each test builds a dialog
 * through MakeDialog and may seed INI values first. It then either calls exec, or shows the window
 * and starts the check through ShowResult, and waits for the stacked widget to reach a page. Page
 * 0 is the start page, 1 the failure page, 2 the new-version page and 3 the what's-new browser.
 * Assertions read back the dialog state, the INI values written and the requests the server
 * recorded.
 */
#include "services/dialogs/httpupdatecheckerdialog.h"
#include "services/dialogs/httpupdatecheckerwidget.h"
#include "services/dialogs/whatsnewbrowser.h"
#include "tests/common/testsupport.h"
#include "tests/services/dialogs/updatetestfixture.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace ScribantTest;

namespace {

// Upper bound in milliseconds that the QTRY macros wait for a check to reach a page.
constexpr int kRunTimeoutMs = 30000;
// Marker meaning that no suppressuntil value is written at all; it only needs to differ from every
// real day offset in the table.
constexpr int kNoPause = 1000;

using ScribantTest::child;

// A resource may be stored as a QPixmap or as a QImage. Converting to the wrong type gives a null
// object of width 0, so the larger width is the real one, and 0 if nothing is stored.
int PictureWidth(QTextDocument* document, const QUrl& url)
{
    const QVariant picture = document->resource(QTextDocument::ImageResource, url);
    return qMax(picture.value<QPixmap>().width(), picture.value<QImage>().width());
}

// Encodes a 4x4 blue PNG in memory as base64. It is embedded in the what's-new JSON and also used
// to build the matching data: URL the test looks up.
QByteArray PngBase64()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

} // namespace

class TestHttpUpdateCheckerDialog : public QObject
{
    Q_OBJECT

private:
    // Reset in init before every test. It supplies the server, the settings, the temporary
    // directory and the pinned time now.
    UpdateFixture m_fixture;
    // Held here so that cleanup can destroy the dialog after every test, even one that failed
    // early.
    std::unique_ptr<CHttpUpdateCheckerDialog> m_dialog;

    CHttpUpdateCheckerWidget* Widget() const
    {
        return child<CHttpUpdateCheckerWidget>(m_dialog.get(), "widgetHttpUpdateCheckerWidget");
    }
    QStackedWidget* Pages() const { return child<QStackedWidget>(m_dialog.get(), "stackedWidget"); }

    void MakeDialog(const QString& url)
    {
        // After the URL come true, the fixture's settings, 28 and 14. The tests show 14 as the
        // number of days a reminder pause lasts.
        m_dialog = std::make_unique<CHttpUpdateCheckerDialog>(nullptr, QStringLiteral("Scribant"), url, true,
                                                              m_fixture.settings.get(), 28, 14);
        // Pins the checker's time to m_fixture.now, so dates written to the INI can be compared
        // exactly.
        Widget()->Checker().SetClock([this] { return m_fixture.now; });
    }
    // Shows the dialog without its own modal loop and runs the check until a
    // page shows, so that the test can use it.
    void ShowResult(int page)
    {
        m_dialog->show();
        // StartAfter(0) starts the check without delay, and QTRY keeps the event loop running
        // until the expected page appears or the timeout passes.
        Widget()->StartAfter(0);
        QTRY_COMPARE_WITH_TIMEOUT(Pages()->currentIndex(), page, kRunTimeoutMs);
    }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // QVERIFY stops the test at once if the fixture cannot be reset, before the home folder is
        // redirected to its directory.
        QVERIFY(m_fixture.Reset());
        ScribantTest::sandboxHome(m_fixture.dir);
    }
    // Destroying the dialog after each test keeps its window and pending timers out of the next
    // test.
    void cleanup() { m_dialog.reset(); }

    void builtAsASmallFixedWindow()
    {
        MakeDialog(m_fixture.Url());
        QCOMPARE(m_dialog->objectName(), QStringLiteral("CHttpUpdateCheckerDialog"));
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Checking Scribant version"));
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        m_dialog->show();
        // Equal minimum and maximum sizes mean the window cannot be resized. This is checked after
        // show, once the layout has taken effect.
        QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
        QCOMPARE(Pages()->currentIndex(), 0);
    }

    void isCheckNeeded_data()
    {
        QTest::addColumn<bool>("freshIni");
        QTest::addColumn<int>("pausedDays");
        QTest::addColumn<bool>("waitForAccess");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("requests");
        // With the VERSIONCHECKER group removed the INI is treated as fresh, and the check is not
        // needed yet.
        QTest::addRow("a fresh INI pauses") << true << kNoPause << false << true << false << 0;
        QTest::addRow("paused until tomorrow") << false << 1 << false << true << false << 0;
        // A pause ending today still blocks the check; only a date before now makes it due.
        QTest::addRow("paused until today") << false << 0 << false << true << false << 0;
        QTest::addRow("paused until yesterday: due") << false << -1 << false << true << true << 0;
        QTest::addRow("due") << false << kNoPause << false << true << true << 0;
        // While waiting for access the dialog probes the server. A refused connection records no
        // request and the check is not needed; a live server records exactly one request.
        QTest::addRow("waiting for access, server down") << false << kNoPause << true << false << false << 0;
        QTest::addRow("waiting for access, server up") << false << kNoPause << true << true << true << 1;
    }
    void isCheckNeeded()
    {
        QFETCH(bool, freshIni);
        QFETCH(int, pausedDays);
        QFETCH(bool, waitForAccess);
        QFETCH(bool, serverUp);
        QFETCH(bool, needed);
        QFETCH(int, requests);
        if (freshIni)
            m_fixture.settings->remove(QStringLiteral("VERSIONCHECKER"));
        else if (pausedDays != kNoPause)
            m_fixture.Set("suppressuntil", m_fixture.now.addDays(pausedDays));
        // Written in every case, so each row checks that the flag is left unchanged afterwards.
        m_fixture.Set("suppressuntilaccess", waitForAccess);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(3));
        MakeDialog(serverUp ? m_fixture.Url() : RefusedUrl());

        QCOMPARE(m_dialog->IsCheckNeeded(), needed);
        QCOMPARE(m_fixture.server->Requests().size(), requests);
        // The waiting flag keeps its value, and when it is set the attempt date is stamped with
        // now.
        QCOMPARE(m_fixture.Ini("suppressuntilaccess").toBool(), waitForAccess);
        if (waitForAccess)
            QCOMPARE(m_fixture.Ini("prevtestdate").toDateTime(), m_fixture.now);
        // A fresh INI gets defaults written: a current version string and a pause ending 56 days
        // from now.
        if (freshIni) {
            QCOMPARE(m_fixture.Ini("currentversion").toString(), QStringLiteral("2.2.3.215"));
            QCOMPARE(m_fixture.Ini("suppressuntil").toDateTime(), m_fixture.now.addDays(56));
        }
    }

    void upToDateExecReturnsByItself()
    {
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(3));
        MakeDialog(m_fixture.Url());
        // With an up-to-date answer, exec returns Rejected by itself with no user input, after
        // exactly one request, and with the window hidden.
        QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(m_fixture.server->Requests().size(), 1);
        QCOMPARE(Pages()->currentIndex(), 0);
        QVERIFY(!m_dialog->isVisible());
    }

    void escapeAndCloseBeforeAResult()
    {
        MakeDialog(m_fixture.Url());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // The title bar's close button is refused while checking.
        QVERIFY(!m_dialog->close());
        QVERIFY(m_dialog->isVisible());
        // Preset to Accepted so the comparison below proves that Escape itself sets Rejected.
        m_dialog->setResult(QDialog::Accepted);
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        // StartAfter was never called, so no request reached the server and no pause was written.
        QVERIFY(!m_fixture.Ini("suppressuntil").isValid());
        QVERIFY(m_fixture.server->Requests().isEmpty());
    }

    void closingAfterAResult_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("remindLater");
        QTest::addRow("Escape") << true << false;
        QTest::addRow("Escape with the reminder box") << true << true;
        QTest::addRow("title bar") << false << false;
        QTest::addRow("title bar with the reminder box") << false << true;
    }
    void closingAfterAResult()
    {
        QFETCH(bool, escape);
        QFETCH(bool, remindLater);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        MakeDialog(m_fixture.Url());
        // Waits for page 2, the new-version page that VersionAnswer(4) leads to.
        ShowResult(2);
        if (remindLater)
            QTest::mouseClick(child<QCheckBox>(m_dialog.get(), "checkBoxSuppressMessages"), Qt::LeftButton);
        if (escape) {
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
            // Once a result is shown, Escape ends the dialog Accepted, unlike Escape during the
            // check.
            QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        } else {
            // After a result the title bar's close request is granted, unlike during the check.
            QVERIFY(m_dialog->close());
        }
        QVERIFY(!m_dialog->isVisible());
        // A ticked reminder box pauses for 14 days whichever way the window closes; without it
        // suppressuntil stays unset.
        QCOMPARE(m_fixture.Ini("suppressuntil").toDateTime(), remindLater ? m_fixture.now.addDays(14) : QDateTime());
    }

    void buttonsCloseTheWindow_data()
    {
        QTest::addColumn<bool>("newVersion");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("waitForAccess");
        QTest::addRow("check in 14 days") << false << "" << "pushButtonSkip14Days" << true << false;
        QTest::addRow("another time with the silence box")
            << false << "checkBoxSilenceUntilInternetAccess" << "pushButtonSkip" << false << true;
        QTest::addRow("close with the reminder box") << true << "checkBoxSuppressMessages" << "pushButtonContinue"
                                                      << true << false;
    }
    void buttonsCloseTheWindow()
    {
        QFETCH(bool, newVersion);
        QFETCH(QString, tick);
        QFETCH(QString, button);
        QFETCH(bool, paused);
        QFETCH(bool, waitForAccess);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        // An attempt yesterday and a success five days ago with version 2.2.3 make a refused
        // connection show page 1 with the access-wait box.
        m_fixture.Set("prevtestdate", m_fixture.now.addDays(-1));
        m_fixture.Set("webversiondate", m_fixture.now.addDays(-5));
        m_fixture.Set("webversion", QStringLiteral("2.2.3"));
        MakeDialog(newVersion ? m_fixture.Url() : RefusedUrl());
        ShowResult(newVersion ? 2 : 1);

        if (!tick.isEmpty())
            QTest::mouseClick(child<QCheckBox>(m_dialog.get(), qPrintable(tick)), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_dialog.get(), qPrintable(button)), Qt::LeftButton);

        QVERIFY(!m_dialog->isVisible());
        // A result was shown, so the window ends accepted either way.
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // Only the pause button and the ticked reminder write a 14-day pause; the silence box sets
        // the access-wait flag instead.
        QCOMPARE(m_fixture.Ini("suppressuntil").toDateTime(), paused ? m_fixture.now.addDays(14) : QDateTime());
        QCOMPARE(m_fixture.Ini("suppressuntilaccess").toBool(), waitForAccess);
    }

    void whatsNewPageLoadsNothingLocalAndStaysPut()
    {
        const QString localPicture = m_fixture.dir.filePath(QStringLiteral("local.png"));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(localPicture, "PNG"));
        const QString localLink = QUrl::fromLocalFile(m_fixture.dir.filePath(QStringLiteral("page.html"))).toString();
        // The HTML holds a picture named logo that the JSON embeds, a picture read from a local
        // file and a link to a local page.
        const QByteArray page = "<p>News</p><img src='logo'><img src='" + localPicture.toUtf8() + "'><p><a href='"
                                + localLink.toUtf8() + "'>more</a></p>";
        // The what's-new JSON maps each version and language to HTML, and resource names to base64
        // data.
        const QByteArray whatsNew = "{\"versions\": {\"2.2.4\": {\"en\": \"" + page
                                    + "\"}}, \"resources\": {\"logo\": \"" + PngBase64() + "\"}}";
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4, whatsNew));
        MakeDialog(m_fixture.Url());
        ShowResult(2);
        // Kept so the window's resize to the browser page can be checked to hold its vertical
        // centre.
        const QPoint centre = m_dialog->frameGeometry().center();

        QTest::mouseClick(child<QPushButton>(m_dialog.get(), "pushButtonShowWhatsnew"), Qt::LeftButton);

        QCOMPARE(Pages()->currentIndex(), 3);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("What's new in Scribant"));
        QCOMPARE(child<QLabel>(m_dialog.get(), "labelWhatsnewCaption")->text(),
                 QStringLiteral("What's new in version 2.2.4"));
        // The window becomes 500 pixels tall, and its centre moves at most one pixel, so it grows
        // around its old centre.
        QCOMPARE(m_dialog->frameGeometry().height(), 500);
        QVERIFY(qAbs(m_dialog->frameGeometry().center().y() - centre.y()) <= 1);
        QVERIFY(m_dialog->isVisible());

        auto* browser = child<CWhatsnewBrowser>(m_dialog.get(), "textBrowserWhatsnew");
        QTextDocument* document = browser->document();
        QVERIFY(document->toPlainText().contains(QLatin1String("News")));
        // The logo name is expected to have been stored under a data: URL holding the same base64
        // PNG.
        const QUrl embedded(QStringLiteral("data:image/PNG;base64,") + QString::fromLatin1(PngBase64()));
        // The embedded picture is 4 pixels wide; the local one is not read, so at most a blank pixel stands in.
        QCOMPARE(PictureWidth(document, embedded), 4);
        QVERIFY(PictureWidth(document, QUrl(localPicture)) <= 1);

        const QString before = browser->toHtml();
        QSignalSpy clicked(browser, &QTextBrowser::anchorClicked);
        QTextCursor cursor = document->find(QStringLiteral("more"));
        QVERIFY(!cursor.isNull());
        // Moves the cursor one character into the link so the click lands inside the anchor rather
        // than on its edge.
        cursor.setPosition(cursor.selectionStart() + 1);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->cursorRect(cursor).center());
        // The click is reported exactly once, but the browser keeps no source and its HTML is
        // unchanged, so it never navigates.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(browser->source().isEmpty());
        QCOMPARE(browser->toHtml(), before);

        QTest::mouseClick(child<QPushButton>(m_dialog.get(), "pushButtonWhatsnewClose"), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }

    // The parent-only window: the same children and closing, but no fixed
    // size, no title and no checker data.
    void builtWithTheParentOnly()
    {
        // Declared on the stack before the dialog that becomes its child.
        QWidget parent;
        m_dialog = std::make_unique<CHttpUpdateCheckerDialog>(&parent);
        QCOMPARE(m_dialog->parentWidget(), &parent);
        QCOMPARE(m_dialog->objectName(), QStringLiteral("CHttpUpdateCheckerDialog"));
        QCOMPARE(m_dialog->layout()->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(m_dialog->windowTitle(), QString());
        m_dialog->show();
        QVERIFY(m_dialog->minimumSize() != m_dialog->maximumSize());
        QCOMPARE(Pages()->currentIndex(), 0);
        // -100 is the code before any check has run; no settings or URL were given.
        QCOMPARE(Widget()->Checker().GetResultCode(), -100);

        QSignalSpy finished(m_dialog.get(), &QDialog::finished);
        // Emitting the widget's signals directly shows that they finish the dialog Accepted and
        // Rejected.
        emit Widget()->sig_Accept();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.last().first().toInt(), int(QDialog::Accepted));
        // Shown again because accepting hid it.
        m_dialog->show();
        emit Widget()->sig_Reject();
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.last().first().toInt(), int(QDialog::Rejected));
        // Resetting here destroys the dialog before its stack parent goes out of scope. Otherwise
        // the parent would delete its child, and cleanup would then delete it a second time.
        m_dialog.reset();
    }

    void showWhatsnewHtmlRunsThePageWithoutACheck_data()
    {
        QTest::addColumn<bool>("parentOnly");
        QTest::addRow("the start-up window") << false;
        QTest::addRow("the parent-only window") << true;
    }
    void showWhatsnewHtmlRunsThePageWithoutACheck()
    {
        QFETCH(bool, parentOnly);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        if (parentOnly)
            m_dialog = std::make_unique<CHttpUpdateCheckerDialog>(nullptr);
        else
            MakeDialog(m_fixture.Url());
        QString title;
        QString caption;
        QString text;
        int page = -1;
        bool modal = false;
        // A zero timer fires inside the modal loop that ShowWhatsnewHtml starts. The lambda can
        // therefore read the running dialog's state and then click Close to end that loop.
        QTimer::singleShot(0, m_dialog.get(), [&] {
            modal = QApplication::activeModalWidget() == m_dialog.get();
            title = m_dialog->windowTitle();
            page = Pages()->currentIndex();
            caption = child<QLabel>(m_dialog.get(), "labelWhatsnewCaption")->text();
            text = child<CWhatsnewBrowser>(m_dialog.get(), "textBrowserWhatsnew")->toPlainText();
            QTest::mouseClick(child<QPushButton>(m_dialog.get(), "pushButtonWhatsnewClose"), Qt::LeftButton);
        });

        // Blocks until the close button in the timer ends the modal loop.
        const int result =
            m_dialog->ShowWhatsnewHtml(QStringLiteral("Product"), QStringLiteral("2.2.7"), QStringLiteral("<p>Faster</p>"));

        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(modal);
        QCOMPARE(title, QStringLiteral("What's new in Product"));
        QCOMPARE(page, 3);
        QCOMPARE(caption, QStringLiteral("What's new in version 2.2.7"));
        QCOMPARE(text, QStringLiteral("Faster"));
        // Half a second later no check has started either.
        QTest::qWait(700);
        QVERIFY(m_fixture.server->Requests().isEmpty());
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets, key clicks and window exposure need.
QTEST_MAIN(TestHttpUpdateCheckerDialog)
#include "tst_httpupdatecheckerdialog.moc"
