/*
 * Hosts the update-check page widget in a modal dialog and turns the widget's signals into dialog
 * results. The full constructor fixes the window size, sets the title and hands the checker data
 * to the widget. exec() schedules the check and then enters the modal loop. The what's-new path
 * instead retitles the same window and makes it taller. Escape and the title bar's close both go
 * through the widget's OnClose, which refuses to close until a result page is shown.
 */
#include "services/dialogs/httpupdatecheckerdialog.h"

#include "services/dialogs/httpupdatecheckerwidget.h"
#include "widgets/windowfunctions.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kStartDelayMs = 500;
constexpr int kWhatsnewHeight = 500;

} // namespace

CHttpUpdateCheckerDialog::CHttpUpdateCheckerDialog(QWidget* parent)
    : QDialog(parent)
    , m_widget(new CHttpUpdateCheckerWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CHttpUpdateCheckerDialog"));
    resize(576, 107);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_widget->setObjectName(QStringLiteral("widgetHttpUpdateCheckerWidget"));
    layout->addWidget(m_widget);

    // sig_Reject goes through the overridden reject(), so the dialog ends Rejected before any
    // result page and Accepted after one; sig_Accept reaches QDialog::accept directly.
    connect(m_widget, &CHttpUpdateCheckerWidget::sig_Reject, this, &CHttpUpdateCheckerDialog::reject);
    connect(m_widget, &CHttpUpdateCheckerWidget::sig_Accept, this, &CHttpUpdateCheckerDialog::accept);
}

CHttpUpdateCheckerDialog::CHttpUpdateCheckerDialog(QWidget* parent, const QString& applicationName,
                                                   const QString& versionFileUrl, bool ignoreBuild,
                                                   CSettings* settings, int maxAgeDays, int skipDays)
    : CHttpUpdateCheckerDialog(parent)
{
    SetupFixedSizeWindow(this, 0, 0);
    m_applicationName = applicationName;
    setWindowTitle(tr("Checking %1 version").arg(applicationName));
    m_widget->Init(applicationName, versionFileUrl, ignoreBuild, settings, maxAgeDays, skipDays);
    // Only this constructor connects the signal, so a dialog built with the one-argument
    // constructor ignores the widget's what's-new button.
    connect(m_widget, &CHttpUpdateCheckerWidget::sig_WhatsnewHtml, this, &CHttpUpdateCheckerDialog::slot_WhatsnewHtml);
}

void CHttpUpdateCheckerDialog::SetDownloadInfo(const QString& applicationTitle, const QString& linkText,
                                               const QString& downloadPageUrl, const QString& firstExtraText,
                                               const QString& secondExtraText)
{
    m_widget->SetDownloadInfo(applicationTitle, linkText, downloadPageUrl, firstExtraText, secondExtraText);
}

void CHttpUpdateCheckerDialog::SetStyles(const QString& progressColor, const QString& pushButtonStyle,
                                         const QString& checkBoxStyle, const QString& linkColor,
                                         const QString& checkingLabelStyle, const QString& failureLabelStyle,
                                         const QString& announcementLabelStyle, const QString& captionStyle)
{
    m_widget->SetStyles(progressColor, pushButtonStyle, checkBoxStyle, linkColor, checkingLabelStyle,
                        failureLabelStyle, announcementLabelStyle, captionStyle);
}

bool CHttpUpdateCheckerDialog::IsCheckNeeded()
{
    // A negative value gives false and zero gives true. Any positive value leads to a quiet
    // DownloadAndCompare, whose non-negative result counts as success. Without settings,
    // IsCheckDue returns 0, so the check always runs.
    const int due = m_widget->IsCheckDue();
    if (due < 0)
        return false;
    if (due == 0)
        return true;
    return m_widget->Checker().DownloadAndCompare() >= 0;
}

int CHttpUpdateCheckerDialog::exec()
{
    // The timer is set before QDialog::exec enters its loop, so slot_Start fires inside the modal
    // loop once the window is showing.
    m_widget->StartAfter(kStartDelayMs);
    return QDialog::exec();
}

int CHttpUpdateCheckerDialog::ShowWhatsnewHtml(const QString& AppName, const QString& VersionString,
                                               const QString& Html)
{
    m_applicationName = AppName;
    // m_applicationName is set first because the slot builds the title from it; the page, title
    // and height all change before the modal loop starts.
    slot_WhatsnewHtml(VersionString, Html);
    return QDialog::exec();
}

void CHttpUpdateCheckerDialog::reject()
{
    // Unlike closeEvent, this always closes; OnClose decides only the result code and records a
    // requested pause.
    done(m_widget->OnClose() ? QDialog::Accepted : QDialog::Rejected);
}

void CHttpUpdateCheckerDialog::closeEvent(QCloseEvent* event)
{
    // Until a result page is shown, the title bar's close is ignored and the window stays on the
    // checking page.
    if (m_widget->OnClose())
        event->accept();
    else
        event->ignore();
}

void CHttpUpdateCheckerDialog::slot_WhatsnewHtml(const QString& VersionString, const QString& Html)
{
    setWindowTitle(tr("What's new in %1").arg(m_applicationName));
    // The centre is taken before the height changes, so the taller frame grows equally up and down
    // around the old centre.
    QRect frame = frameGeometry();
    const QPoint centre = frame.center();
    frame.setHeight(kWhatsnewHeight);
    // frameGeometry().height() - height() is the title bar and border, so innerHeight is the
    // client height that makes the whole frame 500 pixels; for example, a 30-pixel frame gives
    // 470.
    const int innerHeight = kWhatsnewHeight - (frameGeometry().height() - height());
    frame.moveCenter(centre);
    move(frame.topLeft());
    if (minimumSize() == maximumSize()) {
        // Still fixed in size, but at the taller height instead of the
        // layout's, as far as the screen has room.
        SetFixedWindowSize(this, width(), innerHeight);
    } else {
        resize(width(), innerHeight);
    }
    m_widget->slot_WhatsnewHtml(VersionString, Html);
}
