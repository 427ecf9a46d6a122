#include "mainwindow/startup.h"

#include "mainwindow/singleinstance.h"
#include "widgets/userprompt.h"

#include <QCoreApplication>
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
    prompt->Message(nullptr, QMessageBox::Warning, QCoreApplication::translate("QObject", "Scribant message"), richText,
                    QMessageBox::Ok, QMessageBox::Ok, Qt::RichText);
}

bool GuardStart(CSingleInstance& instance, const QString& name, CUserPrompt* prompt)
{
    if (instance.Check(name, true) >= 1) {
        ShowStartRefusal(prompt, instance.Problem().isEmpty() ? AlreadyRunningText() : NoLockText(instance.Problem()));
        return false;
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
