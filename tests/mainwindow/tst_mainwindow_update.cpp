/*
 * Tests that the start-up update check opens the update dialog only when it is due and an update
 * server is set, waits while an application-modal box is open, and that the About action opens the
 * about box. Each test points the version-file URL at a loopback HTTP server, writes
 * VERSIONCHECKER keys into a sandboxed INI, builds a MainWindow with a scripted prompt, and calls
 * slot_ShowWithActivate before slot_Startup. It then checks the dialogs WindowWatcher saw, the
 * server's request count and, after the window is destroyed, the INI. The watcher is installed
 * once for the whole run, and init clears its lists before each test.
 */
#include "mainwindow/mainwindow.h"
#include "services/httpupdatechecker.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/support/versionfile.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ScribantTest::CScriptedPrompt;
using ScribantTest::HttpAnswer;
using ScribantTest::LoopbackHttpServer;

namespace {

// A pausedDays marker meaning no suppressuntil key is written; startupCheck only compares against
// it and never uses it as a day count.
constexpr int kNoPause = 1000;

// The click is queued, so it runs on a later pass of the event loop, after the Show event has been
// handled. If no QPushButton has that object name, nothing happens.
void ClickLater(QDialog* dialog, const char* button)
{
    QMetaObject::invokeMethod(
        dialog,
        [dialog, button] {
            if (auto* push = dialog->findChild<QPushButton*>(QLatin1String(button)))
                QTest::mouseClick(push, Qt::LeftButton);
        },
        Qt::QueuedConnection);
}

} // namespace

// Sees the update dialog and the about box open, notes the update dialog's
// pages, and closes both as a user would: the announcement with its Close
// button, the about box with its own.
class WindowWatcher : public QObject
{
    Q_OBJECT

public:
    QStringList opened;
    QList<int> pages;

protected:
    // Always returns false, so every event still reaches its target. Any QDialog that is shown is
    // recorded, including a QMessageBox, which is why settingsWarning appears in the lists.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(object);
        if (dialog == nullptr || event->type() != QEvent::Show)
            return false;
        opened.append(dialog->objectName());
        if (dialog->objectName() == QLatin1String("CAboutDialog"))
            ClickLater(dialog, "pushButton");
        // Only a dialog with a child named stackedWidget gets its page changes recorded. Page 2
        // counts as the announcement and is left through pushButtonContinue.
        if (auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))) {
            connect(stack, &QStackedWidget::currentChanged, this, [this, dialog](int page) {
                pages.append(page);
                if (page == 2)
                    ClickLater(dialog, "pushButtonContinue");
            });
        }
        return false;
    }
};

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
    WindowWatcher m_watcher;

    // The tests seed VERSIONCHECKER keys here before the window starts and read back what it left
    // there afterwards.
    QString IniPath() const { return m_home->path() + QStringLiteral("/config/.karnodex/Scribant.ini"); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
        // Installed on the application object, so it sees Show events of dialogs that MainWindow
        // creates internally.
        qApp->installEventFilter(&m_watcher);
    }
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
        // Creates the INI's directory so QSettings can write the seeded keys before any window
        // exists.
        QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("config/.karnodex")));
        // A fresh prompt for each test. cleanup fails the test if a scripted answer was left
        // unused.
        m_prompt = CScriptedPrompt();
        m_watcher.opened.clear();
        m_watcher.pages.clear();
    }
    void cleanup()
    {
        QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
        // Drops the URL override so a later test is not pointed at this test's server, which no
        // longer exists.
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(QString());
        // Moves the working directory out of the temporary home before that home is removed.
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    void startupCheck_data()
    {
        QTest::addColumn<bool>("knownVersion");
        QTest::addColumn<int>("pausedDays");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("announced");
        // No currentversion key: nothing opens and nothing is fetched, but the checks after the
        // window closes expect the version and a pause to be written.
        QTest::addRow("a fresh INI opens nothing and pauses") << false << kNoPause << 4 << false << false;
        QTest::addRow("the same version closes by itself") << true << kNoPause << 3 << true << false;
        QTest::addRow("a newer version is announced") << true << kNoPause << 4 << true << true;
        QTest::addRow("paused until tomorrow opens nothing") << true << 1 << 4 << false << false;
    }
    void startupCheck()
    {
        QFETCH(bool, knownVersion);
        QFETCH(int, pausedDays);
        QFETCH(int, revision);
        QFETCH(bool, opens);
        QFETCH(bool, announced);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(ScribantTest::kVersionPath, ScribantTest::VersionAnswer(revision));
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(server.Url(ScribantTest::kVersionPath));
        {
            QSettings ini(IniPath(), QSettings::IniFormat);
            if (knownVersion)
                ini.setValue(QStringLiteral("VERSIONCHECKER/currentversion"), QStringLiteral("2.2.3.215"));
            if (pausedDays != kNoPause)
                ini.setValue(QStringLiteral("VERSIONCHECKER/suppressuntil"),
                             QDateTime::currentDateTime().addDays(pausedDays));
        }
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();

        window->slot_Startup();

        // When the check runs, the update dialog is the only dialog shown, and it fetches the
        // version file exactly once.
        QCOMPARE(m_watcher.opened, opens ? QStringList{QStringLiteral("CHttpUpdateCheckerDialog")} : QStringList());
        QCOMPARE(server.Requests().size(), opens ? 1 : 0);
        QCOMPARE(m_watcher.pages.contains(2), announced);
        // No case may show page 1.
        QVERIFY(!m_watcher.pages.contains(1));
        // The INI is read only after the window has been destroyed.
        window.reset();
        if (!knownVersion) {
            QSettings ini(IniPath(), QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("VERSIONCHECKER/currentversion")).toString(), QStringLiteral("2.2.3.215"));
            // Example: run on day D, the pause then ends on D + 56.
            QCOMPARE(ini.value(QStringLiteral("VERSIONCHECKER/suppressuntil")).toDateTime().date(),
                     QDate::currentDate().addDays(56));
        }
    }

    // A build without an update server never checks at start-up, even when a
    // check is long due; with a server the same INI opens the window.
    void startupCheckNeedsAnUpdateServer_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addRow("a server") << true;
        QTest::addRow("no server") << false;
    }
    void startupCheckNeedsAnUpdateServer()
    {
        QFETCH(bool, configured);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(ScribantTest::kVersionPath, ScribantTest::VersionAnswer(4));
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(
            configured ? server.Url(ScribantTest::kVersionPath)
                       : QStringLiteral("https://www.scribant.invalid") + QString::fromUtf8(ScribantTest::kVersionPath));
        // With the first start 57 days ago, suppressuntil is 57 − 56 = 1 day in the past, so a
        // check is due.
        const QDateTime firstStart = QDateTime::currentDateTime().addDays(-57);
        {
            QSettings ini(IniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("VERSIONCHECKER/currentversion"), QStringLiteral("2.2.3.215"));
            ini.setValue(QStringLiteral("VERSIONCHECKER/suppressuntil"), firstStart.addDays(56));
            ini.setValue(QStringLiteral("VERSIONCHECKER/webversiondate"), firstStart);
        }
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();

        window->slot_Startup();

        QCOMPARE(m_watcher.opened, configured ? QStringList{QStringLiteral("CHttpUpdateCheckerDialog")} : QStringList());
        QCOMPARE(server.Requests().size(), configured ? 1 : 0);
        window.reset();
        QSettings ini(IniPath(), QSettings::IniFormat);
        // prevtestdate exists afterwards exactly when a check ran.
        QCOMPARE(ini.value(QStringLiteral("VERSIONCHECKER/prevtestdate")).isValid(), configured);
    }

    // The update window never opens on top of another box: the check waits
    // until the box is answered.
    void startupCheckWaitsForAnOpenBox()
    {
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(ScribantTest::kVersionPath, ScribantTest::VersionAnswer(4));
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(server.Url(ScribantTest::kVersionPath));
        {
            QSettings ini(IniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("VERSIONCHECKER/currentversion"), QStringLiteral("2.2.3.215"));
        }
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Settings file not readable"), QStringLiteral("why"),
                        QMessageBox::Ok, window.get());
        box.setObjectName(QStringLiteral("settingsWarning"));
        // Application-modal, so the check sees a box that blocks the whole program.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        window->slot_Startup();
        // Long enough for the check to look again more than once.
        QTest::qWait(1500);
        // Only the box has been shown, and no request was sent while it was open.
        QCOMPARE(m_watcher.opened, QStringList{QStringLiteral("settingsWarning")});
        QVERIFY(server.Requests().isEmpty());

        box.accept();
        // After the box is accepted, QTRY keeps the event loop running until the update dialog
        // opens and reaches its announcement page.
        QTRY_COMPARE(m_watcher.opened,
                     QStringList({QStringLiteral("settingsWarning"), QStringLiteral("CHttpUpdateCheckerDialog")}));
        QTRY_VERIFY(m_watcher.pages.contains(2));
        QCOMPARE(server.Requests().size(), 1);
    }

    void aboutActionRunsTheAboutBox()
    {
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        auto* about = window->findChild<QAction*>(QStringLiteral("actionAbout"));
        QVERIFY(about != nullptr);
        about->trigger();
        // The watcher's queued click on pushButton closes the about box, and the about box is the
        // only dialog recorded.
        QCOMPARE(m_watcher.opened, QStringList{QStringLiteral("CAboutDialog")});
    }
};

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_mainwindow_update.moc"
