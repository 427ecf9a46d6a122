/*
 * Shows the about box: the form's text with placeholders filled in from the build's version and
 * download details, plus a button that checks for updates on demand. On a language change the form
 * is retranslated and the text filled in again. Without a configured update server, the button is
 * disabled and the result label explains why.
 */
#include "mainwindow/aboutdialog.h"

#include "platform/productinfo.h"
#include "services/httpupdatechecker.h"
#include "widgets/windowfunctions.h"

#include "ui_aboutdialog.h"

#include <QEvent>

namespace {

constexpr int kMaxAgeDays = 14;
constexpr int kSkipDays = 14;

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent, CSettings* settings)
    : QDialog(parent)
    , m_ui(new Ui_CAboutDialog)
    , m_settings(settings)
{
    m_ui->setupUi(this);
    // Fixed at the form's size where the screen has room for it.
    SetFixedWindowSize(this, width(), height());
    ShowAboutText();
    m_ui->labelUpdateResult->clear();
    ShowWhenNoUpdateServer();
}

CAboutDialog::~CAboutDialog()
{
    delete m_ui;
}

void CAboutDialog::InsertVersion(QString& text)
{
    text.replace(QLatin1String("[version]"),
                 QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

void CAboutDialog::ShowAboutText()
{
    // Works on the label's current text, so it must run while that text still holds the
    // placeholders: right after setupUi or retranslateUi.
    QString text = m_ui->labelAboutText->text();
    InsertVersion(text);
    text.replace(QLatin1String("[website]"), QString::fromUtf8(kUpdateServerUrl).toHtmlEscaped());
    text.replace(QLatin1String("[websitename]"), QString::fromUtf8(kDownloadPageText).toHtmlEscaped());
    m_ui->labelAboutText->setText(text);
}

void CAboutDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        ShowAboutText();
        ShowWhenNoUpdateServer();
    }
}

void CAboutDialog::ShowWhenNoUpdateServer()
{
    if (CHttpUpdateChecker::IsUpdateServerConfigured())
        return;
    m_ui->pushButtonUpdateChecker->setEnabled(false);
    m_ui->labelUpdateResult->setText(tr("This build does not check for updates."));
}

void CAboutDialog::on_pushButtonUpdateChecker_clicked()
{
    // The checker and the connection below exist only during this call, so only the status it
    // reports before CheckAndSummarize returns reaches the label.
    CHttpUpdateChecker checker(QStringLiteral("Scribant"), CHttpUpdateChecker::DefaultVersionFileUrl(), true,
                               m_settings, kMaxAgeDays, kSkipDays);
    QLabel* label = m_ui->labelUpdateResult;
    connect(&checker, &CHttpUpdateChecker::sig_StatusChanged, label,
            [label](const QString& styleSheet, const QString& text) {
                label->setStyleSheet(styleSheet);
                label->setText(text);
            });
    checker.CheckAndSummarize();
}
