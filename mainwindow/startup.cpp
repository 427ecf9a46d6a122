#include "mainwindow/startup.h"

#include "mainwindow/singleinstance.h"
#include "widgets/userprompt.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>
#include <QTranslator>

namespace {

const char kProgramTranslations[] = ":/translations/res/translations/";
const char kToolkitTranslations[] = ":/translations/res/qttranslations/";
// Where reporters send the hardware report.
const char kSupportAddress[] = "support@scribant.invalid";

} // namespace

void LoadTranslations(QTranslator& program, QTranslator& toolkit, QTranslator& toolkitAdditions,
                      const QString& localeName)
{
    (void)program.load(localeName, QLatin1String(kProgramTranslations));
    (void)toolkit.load(QStringLiteral("qt_") + localeName, QLatin1String(kToolkitTranslations));
    (void)toolkitAdditions.load(QStringLiteral("toolkit_") + localeName, QLatin1String(kToolkitTranslations));
    QCoreApplication::installTranslator(&program);
    QCoreApplication::installTranslator(&toolkit);
    QCoreApplication::installTranslator(&toolkitAdditions);
}

QString AlreadyRunningText()
{
    return QCoreApplication::translate(
        "QObject", "<b>Scribant is already active!</b><br><br>Check the taskbar or find it by pressing ALT+TAB.");
}

QString OtherReporterRunningText()
{
    return QCoreApplication::translate("QObject", "<b>The program Surtitra Reporter is active!</b><br><br>You "
                                                  "cannot run Scribant and Surtitra Reporter at the same time.");
}

QString NoLockText(const QString& problem)
{
    QStringList lines = problem.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return QCoreApplication::translate("QObject", "<b>Scribant cannot start.</b><br><br>It found no place for the "
                                                  "lock that keeps a second copy from running:<br>%1")
        .arg(lines.join(QStringLiteral("<br>")));
}

// The texts are the program's own, so they may carry markup.
void ShowStartRefusal(CUserPrompt* prompt, const QString& richText)
{
    // Also for whoever started the program from a terminal or a script, which
    // the box may not reach; on one line, as every other line of the log.
    qWarning("Start refused: %s", qPrintable(QTextDocumentFragment::fromHtml(richText).toPlainText().simplified()));
    prompt->Message(nullptr, QMessageBox::Warning, QCoreApplication::translate("QObject", "Scribant message"), richText,
                    QMessageBox::Ok, QMessageBox::Ok, Qt::RichText);
}

bool GuardStart(CSingleInstance& instance, const QString& name, const QString& dataFolder, CUserPrompt* prompt)
{
    if (instance.Check(name, true) >= 1) {
        ShowStartRefusal(prompt, instance.Problem().isEmpty() ? AlreadyRunningText() : NoLockText(instance.Problem()));
        return false;
    }
    // A copy with another runtime folder (another login, a home shared by two
    // machines) is not seen above, but it would write the same settings.
    if (dataFolder.isEmpty()) {
        qWarning("No data folder, so a copy of another login is not kept out; no settings are written");
    } else if (instance.CheckDataFolder(dataFolder) >= 1) {
        if (instance.DataFolderProblem().isEmpty()) {
            ShowStartRefusal(prompt, AlreadyRunningText());
            return false;
        }
        // No lock file there (a read-only folder, no regular file at either
        // lock file's name): refusing would keep the reporter from working at
        // all. Such a folder mostly takes no settings either, and the lock
        // above still keeps out a second copy of this login.
        qWarning("No lock in the data folder, so a copy of another login on the same folder is not kept out: %s",
                 qPrintable(instance.DataFolderProblem()));
    }
    // Only a probe: the other program may still start after this one.
    CSingleInstance otherReporter;
    if (otherReporter.Check(QStringLiteral("SurtitraReporter"), false) >= 1) {
        ShowStartRefusal(prompt, otherReporter.Problem().isEmpty() ? OtherReporterRunningText()
                                                                   : NoLockText(otherReporter.Problem()));
        return false;
    }
    return true;
}

QString HardwareProblemText(const QStringList& reports)
{
    return QStringLiteral("A hardware problem has been detected on your computer!\n"
                          "This problem lead to a problematic and slow start of this software, which you probably "
                          "may have discovered.\n\nThe device that is causing these issues is/are:\n")
           + reports.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nI kindly ask you to report this issue including a screen shot of this message!\n"
                            "Please send an email to ")
           + QLatin1String(kSupportAddress) + QStringLiteral(" .\nThank you!");
}
