/*
 * Runs the update check as a stack of four pages: checking with a progress bar, failure,
 * announcement and what's new. slot_Start does the whole check synchronously on the GUI thread. It
 * plays a half-second animation, then calls the checker's CheckAndSummarize, whose code either
 * picks a page or asks the dialog to close. m_resultPageShown is the state shared by OnClose,
 * PauseIfAsked and the button handlers, and it is set only once a result page is visible. Init
 * fills the checker and m_settings; without settings IsCheckDue reports the check as due.
 */
#include "services/dialogs/httpupdatecheckerwidget.h"

#include "ui_httpupdatecheckerwidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace {

// These are indexes into stackedWidget, so they follow the page order of the form.
enum Page : int {
    kPageChecking = 0,
    kPageCheckFail = 1,
    kPageCheckAnnouncement = 2,
    kPageWhatsnew = 3,
};

// With 50 ms sleeps and steps of 50 toward 500, the bar fills in about ten steps within the 500 ms
// animation.
constexpr int kProgressMaximum = 500;
constexpr int kProgressStep = 50;
constexpr int kAnimationMs = 500;
constexpr int kStepSleepMs = 50;
constexpr int kSettleSleepMs = 100;

// Lets the bar repaint during the blocking animation without passing clicks or keys to the window.
void ProcessEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

CHttpUpdateCheckerWidget::CHttpUpdateCheckerWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_CHttpUpdateCheckerWidget)
    , m_linkColor(QStringLiteral("blue"))
{
    m_ui->setupUi(this);
    // The form's own style sheet is kept so that SetStyles appends to it rather than replacing it;
    // repeated SetStyles calls do not accumulate.
    m_baseStyle = styleSheet();
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
}

CHttpUpdateCheckerWidget::~CHttpUpdateCheckerWidget()
{
    delete m_ui;
}

void CHttpUpdateCheckerWidget::Init(const QString& applicationName, const QString& versionFileUrl, bool ignoreBuild,
                                    CSettings* settings, int maxAgeDays, int skipDays)
{
    m_ui->checkBoxSuppressMessages->setText(tr("Please &don't remind me about this for the next %1 days").arg(skipDays));
    m_ui->pushButtonSkip14Days->setText(tr("Check in %1 days").arg(skipDays));
    m_checker.Init(applicationName, versionFileUrl, ignoreBuild, settings, maxAgeDays, skipDays);
    // m_settings is read only as a null test, by IsCheckDue and IsCheckDueAndReachable.
    m_settings = settings;
}

void CHttpUpdateCheckerWidget::SetDownloadInfo(const QString& applicationTitle, const QString& linkText,
                                               const QString& downloadPageUrl, const QString& firstExtraText,
                                               const QString& secondExtraText)
{
    m_applicationTitle = applicationTitle;
    m_linkText = linkText;
    m_downloadPageUrl = downloadPageUrl;
    m_firstExtraText = firstExtraText;
    m_secondExtraText = secondExtraText;
}

void CHttpUpdateCheckerWidget::SetStyles(const QString& progressColor, const QString& pushButtonStyle,
                                         const QString& checkBoxStyle, const QString& linkColor,
                                         const QString& checkingLabelStyle, const QString& failureLabelStyle,
                                         const QString& announcementLabelStyle, const QString& captionStyle)
{
    m_ui->progressBarUpdateChecker->setStyleSheet(QStringLiteral("QProgressBar::chunk{ background: %1; }").arg(progressColor));
    // An empty linkColor keeps the previous colour, which is 'blue' from the constructor.
    if (!linkColor.isEmpty())
        m_linkColor = linkColor;
    // The placeholders follow the order of arg's arguments, so pushButtonStyle fills %5 under
    // QPushButton although SetStyles takes it second.
    setStyleSheet(m_baseStyle
                  + QStringLiteral("#labelChecking{ %1 }#labelUnableVersionCheck{ %2 }#labelAnnouncement{ %3 }"
                                   "#labelWhatsnewCaption{ %4 }QPushButton{ %5 }QCheckBox{ %6 }")
                        .arg(checkingLabelStyle, failureLabelStyle, announcementLabelStyle, captionStyle,
                             pushButtonStyle, checkBoxStyle));
}

int CHttpUpdateCheckerWidget::IsCheckDue()
{
    // Without settings the check counts as due (0), which the dialog's IsCheckNeeded turns into
    // true.
    return m_settings != nullptr ? m_checker.CheckDueCached(true) : 0;
}

bool CHttpUpdateCheckerWidget::IsCheckDueAndReachable()
{
    if (m_settings == nullptr)
        return true;
    const int due = m_checker.CheckDueCached(true);
    if (due < 0)
        return false;
    // IsInternetReachable is asked only when the due value is positive.
    return due == 0 || m_checker.IsInternetReachable();
}

void CHttpUpdateCheckerWidget::StartAfter(int ms)
{
    // The single shot is bound to this widget, so it is dropped if the widget is destroyed first.
    QTimer::singleShot(ms, this, &CHttpUpdateCheckerWidget::slot_Start);
}

bool CHttpUpdateCheckerWidget::OnClose()
{
    if (!m_resultPageShown)
        return false;
    PauseIfAsked();
    return true;
}

void CHttpUpdateCheckerWidget::PauseIfAsked()
{
    // The checkbox counts only while a result page is shown, so a tick is never recorded from the
    // checking page.
    if (m_resultPageShown && m_ui->checkBoxSuppressMessages->isChecked())
        m_checker.SuppressForSkipDays();
}

void CHttpUpdateCheckerWidget::RunProgressAnimation(bool reset)
{
    QProgressBar* bar = m_ui->progressBarUpdateChecker;
    bar->setTextVisible(false);
    bar->setValue(0);
    bar->setMaximum(kProgressMaximum);
    ProcessEventsWithoutInput();
    QElapsedTimer watch;
    watch.start();
    // This loop blocks the GUI thread and ends after the first step past 500 ms.
    while (watch.elapsed() <= kAnimationMs) {
        QThread::msleep(kStepSleepMs);
        // A value beyond the maximum is not taken.
        bar->setValue(bar->value() + kProgressStep);
        ProcessEventsWithoutInput();
    }
    // On a busy machine a step can take longer than its sleep, and the half
    // second can end before the tenth step: the bar still ends full.
    if (bar->value() < kProgressMaximum) {
        bar->setValue(kProgressMaximum);
        ProcessEventsWithoutInput();
    }
    QThread::msleep(kSettleSleepMs);
    if (reset)
        ResetProgress();
}

void CHttpUpdateCheckerWidget::ResetProgress()
{
    m_ui->progressBarUpdateChecker->setValue(0);
    ProcessEventsWithoutInput();
}

void CHttpUpdateCheckerWidget::slot_Start()
{
    // Cleared first so that OnClose refuses while this run is in progress, including a rerun from
    // 'Check again now!'.
    m_resultPageShown = false;
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
    RunProgressAnimation(false);
    const int code = m_checker.CheckAndSummarize();
    ResetProgress();

    int page = kPageChecking;
    // Codes -5, -6 and 2 share the failure page with different texts, and 1 and 3 show the
    // announcement. Every other code closes the dialog through sig_Reject, which ends it Rejected
    // because no result page was shown.
    switch (code) {
    case -5:
    case -6:
        m_ui->labelUnableVersionCheck->setStyleSheet(m_checker.StyleForCode(QString()));
        m_ui->labelUnableVersionCheck->setText(FailureText());
        page = kPageCheckFail;
        break;
    case 2:
        m_ui->labelUnableVersionCheck->setText(
            m_checker.ResultTextHtml(true, QString())
            + tr("<br><br>Please connect to the Internet now and click 'Check again now!' to be absolutely sure you "
                 "are using the last version."));
        page = kPageCheckFail;
        break;
    case 1:
    case 3:
        m_ui->labelAnnouncement->setText(AnnouncementText());
        page = kPageCheckAnnouncement;
        break;
    default:
        // Up to date, or (without settings) a failed download: nothing to show.
        m_ui->stackedWidget->setCurrentIndex(kPageChecking);
        emit sig_Reject();
        return;
    }
    // The due state is asked again after the check; a negative answer closes the dialog without
    // showing the chosen page.
    if (m_checker.CheckDueCached(false) < 0) {
        m_ui->stackedWidget->setCurrentIndex(kPageChecking);
        emit sig_Reject();
        return;
    }

    m_resultPageShown = true;
    // The 'until Internet access' box is unticked on each run and shown only for code 2, so a tick
    // from an earlier run never reaches SetSuppressUntilAccess.
    m_ui->checkBoxSilenceUntilInternetAccess->setChecked(false);
    m_ui->checkBoxSilenceUntilInternetAccess->setVisible(code == 2);
    m_ui->stackedWidget->setCurrentIndex(page);
    m_webVersion = m_checker.GetWebVersion();
    m_whatsnewHtml = m_checker.WhatsNewHtml(m_webVersion, QString());
    // The what's-new button is hidden when the checker has no HTML for the web version.
    m_ui->pushButtonShowWhatsnew->setVisible(!m_whatsnewHtml.isEmpty());
}

QString CHttpUpdateCheckerWidget::FailureText() const
{
    const int days = m_checker.DaysSincePreviousAttempt();
    // A negative day count drops the 'for N days' phrase.
    const QString opening =
        days < 0 ? tr("We were unable to check the web for a new version of %1. ").arg(m_applicationTitle)
                 : tr("We were unable to check the web for a new version of %1 for %2 days. ")
                       .arg(m_applicationTitle)
                       .arg(days);
    return opening
           + tr("We are contineously working on this software, so we strongly advice to keep your software "
                "up-to-date.\nIf you have Internet access you can check for updates now. Click 'Another time' to "
                "cancel.");
}

QString CHttpUpdateCheckerWidget::AnnouncementText() const
{
    QString note;
    // The link needs both text and URL. Without the first extra text the sentence ends with a full
    // stop; with it, a space and that text follow the link.
    if (!m_linkText.isEmpty() && !m_downloadPageUrl.isEmpty()) {
        note = tr("Please visit our download page at <a href='%1'><span style='text-decoration: underline; "
                  "color:%3;'>%2</span></a>")
                   .arg(m_downloadPageUrl, m_linkText, m_linkColor);
        note += m_firstExtraText.isEmpty() ? QStringLiteral(".") : QLatin1Char(' ') + m_firstExtraText;
    }
    if (!m_secondExtraText.isEmpty()) {
        if (!note.isEmpty())
            note += QLatin1Char(' ');
        note += m_secondExtraText;
    }
    QString text = m_checker.ResultTextHtml(true, QString());
    // The note is added after two line breaks only when there is one.
    if (!note.isEmpty())
        text += QStringLiteral("<br><br>") + note;
    return text;
}

void CHttpUpdateCheckerWidget::on_pushButtonCheckNow_clicked()
{
    slot_Start();
}

void CHttpUpdateCheckerWidget::on_pushButtonSkip_clicked()
{
    // The box's state is passed either way, ticked or not, before the pause is recorded.
    m_checker.SetSuppressUntilAccess(m_ui->checkBoxSilenceUntilInternetAccess->isChecked());
    PauseIfAsked();
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
    emit sig_Reject();
}

void CHttpUpdateCheckerWidget::on_pushButtonSkip14Days_clicked()
{
    // Ticks the box first so that PauseIfAsked records the skip days; the dialog's reject then
    // calls PauseIfAsked once more through OnClose.
    m_ui->checkBoxSuppressMessages->setChecked(true);
    PauseIfAsked();
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
    emit sig_Reject();
}

void CHttpUpdateCheckerWidget::on_pushButtonContinue_clicked()
{
    // sig_Accept bypasses OnClose, so the pause has to be recorded here.
    PauseIfAsked();
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
    emit sig_Accept();
}

void CHttpUpdateCheckerWidget::on_pushButtonShowWhatsnew_clicked()
{
    // The pause is recorded now because the what's-new page later ends through sig_Accept, which
    // skips OnClose.
    PauseIfAsked();
    emit sig_WhatsnewHtml(m_webVersion, m_whatsnewHtml);
}

void CHttpUpdateCheckerWidget::on_pushButtonWhatsnewClose_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(kPageChecking);
    emit sig_Accept();
}

void CHttpUpdateCheckerWidget::slot_WhatsnewHtml(const QString& VersionString, const QString& Html)
{
    m_ui->stackedWidget->setCurrentIndex(kPageWhatsnew);
    m_ui->labelWhatsnewCaption->setText(tr("What's new in version %1").arg(VersionString));
    m_ui->textBrowserWhatsnew->setHtml(Html);
}
