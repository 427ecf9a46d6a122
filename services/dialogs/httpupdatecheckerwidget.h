#pragma once

#include "services/httpupdatechecker.h"

#include <QString>
#include <QWidget>

class CSettings;
class Ui_CHttpUpdateCheckerWidget;

// The pages of the start-up update check: checking (with its animation),
// check failed, a new version announced, and what's new. It runs the check on
// the GUI thread with user input held back, shows the result and turns the
// buttons into reminder pauses in the checker's INI group. Every button
// leaves the checking page behind and asks its dialog to close
// (sig_Reject/sig_Accept) or to show what's new (sig_WhatsnewHtml).
class CHttpUpdateCheckerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CHttpUpdateCheckerWidget(QWidget* parent = nullptr);
    ~CHttpUpdateCheckerWidget() override;

    void Init(const QString& applicationName, const QString& versionFileUrl, bool ignoreBuild, CSettings* settings,
              int maxAgeDays, int skipDays);
    void SetDownloadInfo(const QString& applicationTitle, const QString& linkText, const QString& downloadPageUrl,
                         const QString& firstExtraText, const QString& secondExtraText);
    void SetStyles(const QString& progressColor, const QString& pushButtonStyle, const QString& checkBoxStyle,
                   const QString& linkColor, const QString& checkingLabelStyle, const QString& failureLabelStyle,
                   const QString& announcementLabelStyle, const QString& captionStyle);

    // -1 paused, 0 due, 1 due once the server answers; 0 without settings.
    int IsCheckDue();
    // Whether a check should run now: always without settings; with them,
    // the refreshed due test, where "due once the server answers" asks the
    // server with a short probe.
    bool IsCheckDueAndReachable();
    int GetResultCode() const { return m_checker.GetResultCode(); }
    // The progress bar filling in a little over half a second, repainted
    // but not usable; with reset, the bar is empty again afterwards.
    void RunProgressAnimation(bool reset);
    // The check run, once, after ms (cancelled when the widget goes first).
    void StartAfter(int ms);
    // Whether the dialog may close; a result page with the reminder box
    // ticked pauses the reminders first.
    bool OnClose();

    CHttpUpdateChecker& Checker() { return m_checker; }

signals:
    void sig_Reject();
    void sig_Accept();
    void sig_WhatsnewHtml(const QString& VersionString, const QString& Html);

public slots:
    void slot_WhatsnewHtml(const QString& VersionString, const QString& Html);

private slots:
    void slot_Start();
    void on_pushButtonCheckNow_clicked();
    void on_pushButtonSkip_clicked();
    void on_pushButtonSkip14Days_clicked();
    void on_pushButtonContinue_clicked();
    void on_pushButtonShowWhatsnew_clicked();
    void on_pushButtonWhatsnewClose_clicked();

private:
    // Empties the progress bar and lets it repaint.
    void ResetProgress();
    QString FailureText() const;
    QString AnnouncementText() const;
    // Pauses the reminders when a result page is shown with the box ticked.
    void PauseIfAsked();

    Ui_CHttpUpdateCheckerWidget* m_ui;
    CHttpUpdateChecker m_checker;
    CSettings* m_settings = nullptr;
    bool m_resultPageShown = false;
    QString m_webVersion;
    QString m_whatsnewHtml;
    QString m_applicationTitle;
    QString m_linkText;
    QString m_downloadPageUrl;
    QString m_linkColor;
    QString m_firstExtraText;
    QString m_secondExtraText;
    QString m_baseStyle;
};
