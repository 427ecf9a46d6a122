#pragma once

#include <QDialog>
#include <QString>

class CSettings;
class QEvent;
class Ui_CAboutDialog;

// The about box: splash picture, the product with its version, credits and
// notices, and a button that checks the web for a new version on request
// (no due test, no pause) with the answer in its colour beside it; in a
// build without an update server the button is off and the label says why.
class CAboutDialog : public QDialog
{
    Q_OBJECT

public:
    // settings (not owned) keeps the update checker's memory.
    CAboutDialog(QWidget* parent, CSettings* settings);
    ~CAboutDialog() override;

    // Replaces every "[version]" in text by the built-in version
    // (major.minor.revision).
    static void InsertVersion(QString& text);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButtonUpdateChecker_clicked();

private:
    // The form's about text with the version and the maker's web address put in.
    void ShowAboutText();
    // A build without an update server offers no check and says so.
    void ShowWhenNoUpdateServer();

    Ui_CAboutDialog* m_ui;
    CSettings* m_settings;
};
