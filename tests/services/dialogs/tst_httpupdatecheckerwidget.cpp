/*
 * Tests the update-checker widget without the dialog around it, against UpdateFixture's local
 * server and INI settings with the clock pinned. MakeWidget initialises the widget, pins the
 * clock, sets download info and shows it. Run starts the check and waits until the page leaves 0
 * or sig_Reject is emitted, because an up-to-date result asks to close instead of showing a page.
 * The tests cover the texts built from skip days and styles, the failure, seems-up-to-date and
 * announcement pages, and the what's-new button. They also cover the buttons' effects on the INI,
 * the result code, the reachability probe and the progress animation.
 */
#include "services/dialogs/httpupdatecheckerwidget.h"
#include "tests/common/testsupport.h"
#include "tests/services/dialogs/updatetestfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <memory>

using namespace ScribantTest;

namespace {

constexpr int kRunTimeoutMs = 30000;
// The name goes to Init and the title to SetDownloadInfo. The failure page quotes the title, while
// the seems-up-to-date page quotes the name.
const QString kAppName = QStringLiteral("Scribant");
const QString kAppTitle = QStringLiteral("Scribant Title");
// Fixed text that follows the opening sentence of the failure page in every failurePage row.
const QString kFailureAdvice = QStringLiteral(
    "We are contineously working on this software, so we strongly advice to keep your software up-to-date.\n"
    "If you have Internet access you can check for updates now. Click 'Another time' to cancel.");
// Red bold first line of the announcement for version 2.2.4. Every announcement row starts with
// it.
const QString kNewVersion =
    QStringLiteral("<span style='color:red; font:bold;'>A new version (2.2.4) is available on the web!</span>");

using ScribantTest::child;

} // namespace

class TestHttpUpdateCheckerWidget : public QObject
{
    Q_OBJECT

private:
    UpdateFixture m_fixture;
    std::unique_ptr<CHttpUpdateCheckerWidget> m_widget;

    QStackedWidget* Pages() const { return child<QStackedWidget>(m_widget.get(), "stackedWidget"); }

    // A shown widget on the test's INI file and clock, checking url.
    void MakeWidget(const QString& url, int skipDays = 14)
    {
        m_widget = std::make_unique<CHttpUpdateCheckerWidget>();
        m_widget->Init(kAppName, url, true, m_fixture.settings.get(), 28, skipDays);
        // Set after Init, so the clock belongs to the checker that Init configured.
        m_widget->Checker().SetClock([this] { return m_fixture.now; });
        // Only the title is set here; the announcement test calls SetDownloadInfo again with link
        // data.
        m_widget->SetDownloadInfo(kAppTitle, QString(), QString(), QString(), QString());
        m_widget->show();
    }
    // Runs the check and waits until it shows a result page or asks to close.
    void Run(QSignalSpy& rejected)
    {
        // Counts from the current number of signals, so the same spy can serve several runs.
        const int before = rejected.count();
        m_widget->StartAfter(0);
        // Either condition ends the wait: a page other than 0, or a new sig_Reject.
        QTRY_VERIFY_WITH_TIMEOUT(Pages()->currentIndex() != 0 || rejected.count() > before, kRunTimeoutMs);
    }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_fixture.Reset());
        ScribantTest::sandboxHome(m_fixture.dir);
    }
    void cleanup() { m_widget.reset(); }

    void initSetsTheSkipDaysTexts()
    {
        MakeWidget(m_fixture.Url(), 7);
        // skipDays 7 appears in both the reminder box and the pause button, so neither text is
        // fixed at 14.
        QCOMPARE(child<QCheckBox>(m_widget.get(), "checkBoxSuppressMessages")->text(),
                 QStringLiteral("Please &don't remind me about this for the next 7 days"));
        QCOMPARE(child<QPushButton>(m_widget.get(), "pushButtonSkip14Days")->text(), QStringLiteral("Check in 7 days"));
        QCOMPARE(Pages()->currentIndex(), 0);
    }

    void setStylesBuildsOnTheFormStyle()
    {
        MakeWidget(m_fixture.Url());
        // The form's own style sheet, which must survive as a prefix of whatever SetStyles builds.
        const QString base = m_widget->styleSheet();
        QVERIFY(base.contains(QLatin1String("#progressBarUpdateChecker")));
        m_widget->SetStyles(QStringLiteral("#111111"), QStringLiteral("a: 1;"), QStringLiteral("b: 2;"), QString(),
                            QStringLiteral("c: 3;"), QStringLiteral("d: 4;"), QStringLiteral("e: 5;"),
                            QStringLiteral("f: 6;"));
        // This second call replaces all that the first added; the result below contains only base
        // plus this call's rules.
        m_widget->SetStyles(QStringLiteral("#0098FD"), QString(), QString(), QString(),
                            QStringLiteral("color: #444444;"), QString(), QString(), QString());
        // The first argument colours the progress bar's chunk and is set on the bar itself, not on
        // the widget.
        QCOMPARE(child<QProgressBar>(m_widget.get(), "progressBarUpdateChecker")->styleSheet(),
                 QStringLiteral("QProgressBar::chunk{ background: #0098FD; }"));
        // Every selector block is written, even with an empty style, and nothing from the first
        // call remains.
        QCOMPARE(m_widget->styleSheet(),
                 base + QStringLiteral("#labelChecking{ color: #444444; }#labelUnableVersionCheck{  }"
                                       "#labelAnnouncement{  }#labelWhatsnewCaption{  }QPushButton{  }QCheckBox{  }"));
    }

    void upToDateAsksToClose()
    {
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(3));
        MakeWidget(m_fixture.Url());
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);
        // Up to date means one sig_Reject, the page staying at 0 and exactly one server request.
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(Pages()->currentIndex(), 0);
        QVERIFY(!m_widget->OnClose());
        QCOMPARE(m_fixture.server->Requests().size(), 1);
    }

    void failurePage_data()
    {
        QTest::addColumn<int>("previousAttemptDaysAgo");
        QTest::addColumn<int>("lastSuccessDaysAgo");
        QTest::addColumn<QString>("opening");
        // With no earlier attempt the sentence has no day count.
        QTest::addRow("no earlier attempt: no day count")
            << -1 << -1 << QStringLiteral("We were unable to check the web for a new version of Scribant Title. ");
        QTest::addRow("an attempt 3 days ago")
            << 3 << -1 << QStringLiteral("We were unable to check the web for a new version of Scribant Title for 3 days. ");
        // A success 40 days old does not count as up to date here, so the day count comes from the
        // attempt 2 days ago.
        QTest::addRow("a success too long ago counts the attempt")
            << 2 << 40 << QStringLiteral("We were unable to check the web for a new version of Scribant Title for 2 days. ");
    }
    void failurePage()
    {
        QFETCH(int, previousAttemptDaysAgo);
        QFETCH(int, lastSuccessDaysAgo);
        QFETCH(QString, opening);
        // -1 in a column means that INI value is not written.
        if (previousAttemptDaysAgo >= 0)
            m_fixture.Set("prevtestdate", m_fixture.now.addDays(-previousAttemptDaysAgo));
        if (lastSuccessDaysAgo >= 0) {
            m_fixture.Set("webversiondate", m_fixture.now.addDays(-lastSuccessDaysAgo));
            m_fixture.Set("webversion", QStringLiteral("2.2.3"));
        }
        MakeWidget(RefusedUrl());
        auto* silence = child<QCheckBox>(m_widget.get(), "checkBoxSilenceUntilInternetAccess");
        // Ticked beforehand so the test can see that the failure page unticks and hides it.
        silence->setChecked(true);
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);

        QCOMPARE(Pages()->currentIndex(), 1);
        auto* label = child<QLabel>(m_widget.get(), "labelUnableVersionCheck");
        QCOMPARE(label->text(), opening + kFailureAdvice);
        QCOMPARE(label->styleSheet(), QStringLiteral("color:red;"));
        QVERIFY(silence->isHidden());
        QVERIFY(!silence->isChecked());
        QCOMPARE(rejected.count(), 0);
    }

    void seemsUpToDatePageOffersTheAccessWait()
    {
        // An attempt yesterday plus a success 5 days ago with a version turn the refused check
        // into the orange seems-up-to-date text quoting 5 days.
        m_fixture.Set("prevtestdate", m_fixture.now.addDays(-1));
        m_fixture.Set("webversiondate", m_fixture.now.addDays(-5));
        m_fixture.Set("webversion", QStringLiteral("2.2.3"));
        MakeWidget(RefusedUrl());
        auto* silence = child<QCheckBox>(m_widget.get(), "checkBoxSilenceUntilInternetAccess");
        silence->setChecked(true);
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);

        QCOMPARE(Pages()->currentIndex(), 1);
        auto* label = child<QLabel>(m_widget.get(), "labelUnableVersionCheck");
        QCOMPARE(label->text(),
                 QStringLiteral("<span style='color:orange; font:bold;'>Your Scribant version seems up-to-date.<br>"
                                "This is based on information retrieved 5 days ago.</span><br><br>Please connect to "
                                "the Internet now and click 'Check again now!' to be absolutely sure you are using "
                                "the last version."));
        // Unlike the plain failure page, this page offers the access-wait box, visible but
        // unticked.
        QVERIFY(!silence->isHidden());
        QVERIFY(!silence->isChecked());
    }

    void announcement_data()
    {
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("linkColor");
        QTest::addColumn<QString>("expected");
        // The link colour fills %1; with no colour set the widget uses blue.
        const QString link = QStringLiteral("Please visit our download page at <a href='https://d.invalid/en/?Downloads'>"
                                            "<span style='text-decoration: underline; color:%1;'>d.invalid</span></a>");
        // The first extra text joins the link after a space, and the second follows after a full
        // stop and a space.
        QTest::addRow("link with both extra texts")
            << "d.invalid" << "https://d.invalid/en/?Downloads" << "and download it there." << "Also in the kit."
            << "" << kNewVersion + "<br><br>" + link.arg("blue") + " and download it there. Also in the kit.";
        // Without the first text the full stop follows the link directly.
        QTest::addRow("link without the first extra text")
            << "d.invalid" << "https://d.invalid/en/?Downloads" << "" << "Also in the kit." << ""
            << kNewVersion + "<br><br>" + link.arg("blue") + ". Also in the kit.";
        QTest::addRow("link alone in a set colour")
            << "d.invalid" << "https://d.invalid/en/?Downloads" << "" << "" << "#00aa00"
            << kNewVersion + "<br><br>" + link.arg("#00aa00") + ".";
        // Without an address the link and the first text are dropped, and only the second text
        // follows the heading.
        QTest::addRow("no address: the second text alone")
            << "d.invalid" << "" << "and download it there." << "Also in the kit." << ""
            << kNewVersion + "<br><br>Also in the kit.";
        // With no download information only the heading remains, with no line breaks added.
        QTest::addRow("no download information") << "" << "" << "" << "" << "" << kNewVersion;
    }
    void announcement()
    {
        QFETCH(QString, linkText);
        QFETCH(QString, address);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, linkColor);
        QFETCH(QString, expected);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        MakeWidget(m_fixture.Url());
        m_widget->SetDownloadInfo(kAppTitle, linkText, address, first, second);
        // Only the fourth style argument, the link colour, is set; empty means the default.
        m_widget->SetStyles(QString(), QString(), QString(), linkColor, QString(), QString(), QString(), QString());
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);

        QCOMPARE(Pages()->currentIndex(), 2);
        QCOMPARE(child<QLabel>(m_widget.get(), "labelAnnouncement")->text(), expected);
    }

    void whatsNewButtonOnlyWithAPage_data()
    {
        QTest::addColumn<QByteArray>("whatsNew");
        QTest::addColumn<bool>("shown");
        // The button appears only when the JSON has a page for exactly the announced 2.2.4;
        // another version or no what's-new part hides it.
        QTest::addRow("a page for the new version")
            << QByteArray(R"({"versions": {"2.2.4": {"en": "<p>Faster</p>"}}})") << true;
        QTest::addRow("a page for another version only")
            << QByteArray(R"({"versions": {"2.2.5": {"en": "<p>Faster</p>"}}})") << false;
        QTest::addRow("no what's-new part") << QByteArray() << false;
    }
    void whatsNewButtonOnlyWithAPage()
    {
        QFETCH(QByteArray, whatsNew);
        QFETCH(bool, shown);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4, whatsNew));
        MakeWidget(m_fixture.Url());
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);
        QCOMPARE(Pages()->currentIndex(), 2);
        // isHidden reads the button's own hidden flag, independent of its parents' visibility.
        QCOMPARE(!child<QPushButton>(m_widget.get(), "pushButtonShowWhatsnew")->isHidden(), shown);

        if (shown) {
            QSignalSpy whatsNewAsked(m_widget.get(), &CHttpUpdateCheckerWidget::sig_WhatsnewHtml);
            QTest::mouseClick(child<QPushButton>(m_widget.get(), "pushButtonShowWhatsnew"), Qt::LeftButton);
            QCOMPARE(whatsNewAsked.count(), 1);
            // The signal carries the version first and that version's HTML second.
            QCOMPARE(whatsNewAsked.at(0).at(0).toString(), QStringLiteral("2.2.4"));
            QCOMPARE(whatsNewAsked.at(0).at(1).toString(), QStringLiteral("<p>Faster</p>"));
        }
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("newVersion");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("waitForAccess");
        // Rows on page 1 use the seems-up-to-date setup below, and the last two rows use the
        // new-version page 2.
        QTest::addRow("check in 14 days pauses") << false << "" << "pushButtonSkip14Days" << false << true << false;
        QTest::addRow("another time pauses nothing") << false << "" << "pushButtonSkip" << false << false << false;
        QTest::addRow("another time with the silence box waits for access")
            << false << "checkBoxSilenceUntilInternetAccess" << "pushButtonSkip" << false << false << true;
        QTest::addRow("close with the reminder box pauses")
            << true << "checkBoxSuppressMessages" << "pushButtonContinue" << true << true << false;
        QTest::addRow("close without the reminder box") << true << "" << "pushButtonContinue" << true << false << false;
    }
    void buttons()
    {
        QFETCH(bool, newVersion);
        QFETCH(QString, tick);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(bool, paused);
        QFETCH(bool, waitForAccess);
        if (newVersion) {
            m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        } else {
            // Seems up to date: the failure page with the silence box.
            m_fixture.Set("prevtestdate", m_fixture.now.addDays(-1));
            m_fixture.Set("webversiondate", m_fixture.now.addDays(-5));
            m_fixture.Set("webversion", QStringLiteral("2.2.3"));
        }
        MakeWidget(newVersion ? m_fixture.Url() : RefusedUrl());
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        QSignalSpy acceptedSpy(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Accept);
        Run(rejected);
        QCOMPARE(Pages()->currentIndex(), newVersion ? 2 : 1);

        if (!tick.isEmpty())
            QTest::mouseClick(child<QCheckBox>(m_widget.get(), qPrintable(tick)), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_widget.get(), qPrintable(button)), Qt::LeftButton);

        // Continue on the new-version page emits sig_Accept; the page 1 buttons emit sig_Reject.
        // Either way the stack returns to page 0.
        QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
        QCOMPARE(rejected.count(), accepted ? 0 : 1);
        QCOMPARE(Pages()->currentIndex(), 0);
        // A 14-day pause comes only from the pause button or the ticked reminder box; the silence
        // box sets only the access-wait flag.
        QCOMPARE(m_fixture.Ini("suppressuntil").toDateTime(), paused ? m_fixture.now.addDays(14) : QDateTime());
        QCOMPARE(m_fixture.Ini("suppressuntilaccess").toBool(), waitForAccess);
    }

    void checkAgainRunsTheCheckAgain()
    {
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(4));
        MakeWidget(RefusedUrl());
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);
        QCOMPARE(Pages()->currentIndex(), 1);

        // The connection is back.
        m_widget->Checker().Init(kAppName, m_fixture.Url(), true, m_fixture.settings.get(), 28, 14);
        // No QTRY wait follows, so the new result must already be showing when mouseClick returns.
        QTest::mouseClick(child<QPushButton>(m_widget.get(), "pushButtonCheckNow"), Qt::LeftButton);
        QCOMPARE(Pages()->currentIndex(), 2);
        // Exactly one request, because the first, refused attempt never reached the server.
        QCOMPARE(m_fixture.server->Requests().size(), 1);
        QCOMPARE(rejected.count(), 0);
    }

    void resultCodeIsTheLastCheckRuns_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<int>("code");
        QTest::addRow("up to date") << true << 0;
        // The code after a refused first check, with no earlier data in the INI.
        QTest::addRow("never checked and no connection") << false << -5;
    }
    void resultCodeIsTheLastCheckRuns()
    {
        QFETCH(bool, serverUp);
        QFETCH(int, code);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(3));
        MakeWidget(serverUp ? m_fixture.Url() : RefusedUrl());
        // -100 before any check has run.
        QCOMPARE(m_widget->GetResultCode(), -100);
        QSignalSpy rejected(m_widget.get(), &CHttpUpdateCheckerWidget::sig_Reject);
        Run(rejected);
        QCOMPARE(m_widget->GetResultCode(), code);
        // The widget reports the same code as its checker.
        QCOMPARE(m_widget->GetResultCode(), m_widget->Checker().GetResultCode());
    }

    void isCheckDueAndReachable_data()
    {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<int>("pausedDays"); // 1000: no pause
        QTest::addColumn<bool>("waitForAccess");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QByteArrayList>("requests");
        // Without settings the check counts as due whatever the pause, the waiting flag or the
        // server.
        QTest::addRow("no settings: always") << false << 1 << true << false << true << QByteArrayList();
        QTest::addRow("paused") << true << 1 << true << true << false << QByteArrayList();
        // Due and not waiting for access: true, and the server is never contacted.
        QTest::addRow("due, without asking") << true << 1000 << false << false << true << QByteArrayList();
        // The reachability probe is a single HEAD request.
        QTest::addRow("waiting for access, server up") << true << 1000 << true << true << true
                                                       << QByteArrayList{"HEAD"};
        QTest::addRow("waiting for access, server down") << true << 1000 << true << false << false << QByteArrayList();
    }
    void isCheckDueAndReachable()
    {
        QFETCH(bool, withSettings);
        QFETCH(int, pausedDays);
        QFETCH(bool, waitForAccess);
        QFETCH(bool, serverUp);
        QFETCH(bool, expected);
        QFETCH(QByteArrayList, requests);
        if (pausedDays != 1000)
            m_fixture.Set("suppressuntil", m_fixture.now.addDays(pausedDays));
        m_fixture.Set("suppressuntilaccess", waitForAccess);
        m_fixture.server->SetAnswer(kVersionPath, VersionAnswer(3));
        const QString url = serverUp ? m_fixture.Url() : RefusedUrl();
        m_widget = std::make_unique<CHttpUpdateCheckerWidget>();
        // nullptr settings for the "no settings" row; every other row uses the fixture's INI.
        m_widget->Init(kAppName, url, true, withSettings ? m_fixture.settings.get() : nullptr, 28, 14);
        m_widget->Checker().SetClock([this] { return m_fixture.now; });

        QCOMPARE(m_widget->IsCheckDueAndReachable(), expected);
        QByteArrayList methods;
        for (const RecordedRequest& request : m_fixture.server->Requests())
            methods << request.method;
        QCOMPARE(methods, requests);
        // Only a probe: no attempt is stamped.
        QVERIFY(!m_fixture.Ini("prevtestdate").isValid());
    }

    void progressAnimationFillsTheBar_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("slowStepMs"); // what each new value holds the thread up, as a busy machine may
        // The bar's value after the call: 500 when left full, 0 with reset.
        QTest::addRow("left full") << false << 500 << 0;
        QTest::addRow("reset afterwards") << true << 0 << 0;
        QTest::addRow("left full on a slow machine") << false << 500 << 100;
    }
    void progressAnimationFillsTheBar()
    {
        QFETCH(bool, reset);
        QFETCH(int, value);
        QFETCH(int, slowStepMs);
        MakeWidget(m_fixture.Url());
        auto* bar = child<QProgressBar>(m_widget.get(), "progressBarUpdateChecker");
        QList<int> values;
        // Records every value the bar takes, and sleeps on positive values to hold up the thread.
        connect(bar, &QProgressBar::valueChanged, this, [&values, slowStepMs](int changed) {
            values << changed;
            // Fewer steps than ten fit into the half second.
            if (changed > 0)
                QThread::msleep(ulong(slowStepMs));
        });
        // No wait follows, so the whole animation must run within this call.
        m_widget->RunProgressAnimation(reset);
        QCOMPARE(bar->maximum(), 500);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->value(), value);
        // Filled in steps of 50 up to the maximum.
        QVERIFY(values.contains(50));
        // Even when the thread is slowed, the final 500 must be reached, though middle steps may
        // be skipped.
        QVERIFY(values.contains(500));
        // The animation alone sends no request to the server.
        QVERIFY(m_fixture.server->Requests().isEmpty());
    }
};

// QTEST_MAIN creates a full QApplication, which the shown widgets and mouse clicks need.
QTEST_MAIN(TestHttpUpdateCheckerWidget)
#include "tst_httpupdatecheckerwidget.moc"
