#include "mainwindow/fixdeadkeysonlinux.h"
#include "mainwindow/loghandlers.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/singleinstance.h"
#include "mainwindow/splashscreen.h"
#include "mainwindow/startup.h"
#include "platform/appdatadir.h"
#include "platform/atomicfilewrite.h"
#include "platform/displaylossguard.h"
#include "platform/terminationsignalwatcher.h"
#include "services/hardwareproblems.h"
#include "widgets/userprompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

// The toolkit's switch for "&" mnemonics in action and label texts.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool enable);

namespace {

// The exit status of a session ended by a signal or a lost display in which
// the settings or the unsaved text could not be written.
constexpr int kExitSomethingNotWritten = 1;

} // namespace

int main(int argc, char* argv[])
{
    InstallConsoleLogHandler();
    CFixDeadkeysOnLinux fixDeadkeys;
    QApplication app(argc, argv);
    qt_set_sequence_auto_mnemonic(true);
    QCoreApplication::setAttribute(Qt::AA_NativeWindows);
    // Names the single-instance lock and the legacy settings file.
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);

    // Before the main window exists, so that its texts and the default opening text are translated.
    QTranslator programTranslator;
    QTranslator toolkitTranslator;
    QTranslator toolkitAdditions;
    LoadTranslations(programTranslator, toolkitTranslator, toolkitAdditions, QLocale::system().name());

    // Held until main returns: before the main window reads the settings
    // and until it has written them.
    CSingleInstance instance;
    QString dataFolderProblem;
    const QString dataFolder = GetAppDataDir(QLatin1String(kDataFolderName), &dataFolderProblem).absolutePath();
    // A data folder that cannot be used holds no lock, and nothing is cleaned
    // up there: the main window says why and writes no settings.
    if (!GuardStart(instance, QCoreApplication::applicationName(),
                    dataFolderProblem.isEmpty() ? dataFolder : QString(), CUserPrompt::Default()))
        return 0;
    // No other copy writes there now: what a write cut off by a kill left is
    // taken away before anything is read.
    if (instance.HoldsDataFolder())
        RemoveLeftoverTemporaryFiles(dataFolder);

    // Before the window is built: a logout or kill while it is being built
    // waits in the watcher and is answered as soon as events run.
    CTerminationSignalWatcher endSignals;
    MainWindow window;
    // -1 while the session goes on; then the exit status of a session ended
    // by a signal: not 0 when settings or text could not be written, so that
    // whoever sent the signal learns of the loss, not only the log.
    int sessionEndStatus = -1;
    QObject::connect(&endSignals, &CTerminationSignalWatcher::sig_TerminationRequested, &window,
                     [&window, &sessionEndStatus](int signalNumber) {
                         qWarning("Signal %d: saving what closing saves, then ending", signalNumber);
                         sessionEndStatus = window.EndSession() ? 0 : kExitSomethingNotWritten;
                         // Ends every event loop, those of open dialogs included.
                         QCoreApplication::exit(sessionEndStatus);
                     });
    // A display connection that breaks ends the session as a signal does,
    // with no window left to use. Declared after the window, so that it is
    // disarmed before the window goes, and armed only now that the window
    // is whole: main's own return is then never taken for the toolkit's end.
    CDisplayLossGuard displayLoss;
    displayLoss.Arm([&window, &sessionEndStatus] {
        // A signal's end ran already; its status stands.
        if (sessionEndStatus >= 0)
            return sessionEndStatus;
        qWarning("The display connection broke: saving what closing saves, then ending");
        return window.EndSessionWithoutDisplay() ? 0 : kExitSomethingNotWritten;
    });
    if (!g_HardwareProblems.isEmpty()) {
        CUserPrompt::Default()->Message(&window, QMessageBox::Warning,
                                        QStringLiteral("Hardware problem has been detected"),
                                        HardwareProblemText(g_HardwareProblems), QMessageBox::Ok,
                                        QMessageBox::NoButton);
    }
    ShowSplashScreen(QStringLiteral(":/images/res/splash.png"), 3000, false);
    QTimer::singleShot(1500, &window, &MainWindow::slot_ShowWithActivate);
    QTimer::singleShot(3050, &window, &MainWindow::slot_Startup);
    QCoreApplication::processEvents();
    // A session ended before the loop ran: exit() had no loop to end.
    if (sessionEndStatus < 0) {
        const int status = app.exec();
        if (sessionEndStatus < 0)
            return status;
    }
    // That of the session's end, even when a window closed meanwhile asked to quit with 0.
    return sessionEndStatus;
}
