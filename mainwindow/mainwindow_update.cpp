#include "mainwindow/mainwindow.h"

#include "mainwindow/aboutdialog.h"
#include "platform/productinfo.h"
#include "services/dialogs/httpupdatecheckerdialog.h"
#include "services/httpupdatechecker.h"
#include "widgets/dialogparent.h"

#include <QApplication>
#include <QTimer>

// The update check at start-up and the about box.

namespace {

constexpr int kMaxAgeDays = 28;
constexpr int kSkipDays = 14;
// How often the start-up check looks again whether the box in its way is gone.
constexpr int kModalRetryMs = 500;

} // namespace

void MainWindow::slot_Startup()
{
    // A build without an update server could only ever fail.
    if (!CHttpUpdateChecker::IsUpdateServerConfigured())
        return;
    // A box that is open (such as the settings warning) would end up under
    // the update window; the check waits until it is answered.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(kModalRetryMs, this, &MainWindow::slot_Startup);
        return;
    }
    CHttpUpdateCheckerDialog dialog(this, QStringLiteral("Scribant"), CHttpUpdateChecker::DefaultVersionFileUrl(), true,
                                    &m_settings, kMaxAgeDays, kSkipDays);
    dialog.SetDownloadInfo(tr("Scribant"), QString::fromUtf8(kDownloadPageText), QString::fromUtf8(kDownloadPageUrl),
                           tr("and download Scribant there."),
                           tr("Scribant also comes within the Karnodex tool collection; download that instead if "
                              "you need further Karnodex programs too."));
    dialog.SetStyles(QStringLiteral("#0098FD"), QString(), QString(), QString(), QStringLiteral("color: #444444;"),
                     QString(), QString(), QString());
    if (dialog.IsCheckNeeded()) {
        // The dialog is the window's: it comes forward first.
        DialogParent(this);
        dialog.exec();
    }
}

void MainWindow::on_actionAbout_triggered()
{
    CAboutDialog dialog(DialogParent(this), &m_settings);
    dialog.exec();
}
