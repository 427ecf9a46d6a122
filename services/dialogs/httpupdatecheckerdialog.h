#pragma once

#include <QDialog>
#include <QString>

class CHttpUpdateCheckerWidget;
class CSettings;
class QCloseEvent;

// The small modal window of the start-up update check: its one child is the
// page widget. exec() starts the check half a second after the window opens;
// the window closes by itself when the version is up to date, and the title
// bar's close button works only once a result is shown.
class CHttpUpdateCheckerDialog : public QDialog
{
    Q_OBJECT

public:
    // The window with its page widget, closing on the widget's request; no
    // fixed size, no title and no checker data.
    explicit CHttpUpdateCheckerDialog(QWidget* parent);
    CHttpUpdateCheckerDialog(QWidget* parent, const QString& applicationName, const QString& versionFileUrl,
                             bool ignoreBuild, CSettings* settings, int maxAgeDays, int skipDays);

    void SetDownloadInfo(const QString& applicationTitle, const QString& linkText, const QString& downloadPageUrl,
                         const QString& firstExtraText, const QString& secondExtraText);
    void SetStyles(const QString& progressColor, const QString& pushButtonStyle, const QString& checkBoxStyle,
                   const QString& linkColor, const QString& checkingLabelStyle, const QString& failureLabelStyle,
                   const QString& announcementLabelStyle, const QString& captionStyle);

    // Whether the window should run: not while reminders are paused; while
    // waiting for Internet access only when the server answers now (a quiet
    // download that stamps the attempt).
    bool IsCheckNeeded();

public slots:
    int exec() override;
    // Shows what's new in VersionString (Html) for AppName and runs the
    // window modally, without a check.
    int ShowWhatsnewHtml(const QString& AppName, const QString& VersionString, const QString& Html);
    // Escape and the widget's own closing: Accepted once a result was shown.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slot_WhatsnewHtml(const QString& VersionString, const QString& Html);

private:
    CHttpUpdateCheckerWidget* m_widget;
    QString m_applicationName;
};
