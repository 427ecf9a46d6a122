#include "mainwindow/aboutdialog.h"
#include "platform/settings.h"
#include "services/httpupdatechecker.h"
#include "tests/common/testsupport.h"
#include "tests/support/versionfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using ScribantTest::HttpAnswer;
using ScribantTest::LoopbackHttpServer;

namespace {

using ScribantTest::child;

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private:
    // Shared by every test in this object; init sandboxes the home directory into it and keeps the
    // settings file there.
    QTemporaryDir m_dir;
    std::unique_ptr<CSettings> m_settings;

    // Writes under the VERSIONCHECKER group, so SetIni("webversion", v) stores
    // VERSIONCHECKER/webversion.
    void SetIni(const char* key, const QVariant& value)
    {
        m_settings->setValue(QLatin1String("VERSIONCHECKER/") + QLatin1String(key), value);
    }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_dir.isValid());
        ScribantTest::sandboxHome(m_dir);
        // The directory outlives each test, so the previous test's file is removed and every test
        // starts with only the current version key.
        QFile::remove(m_dir.filePath(QLatin1String(kIniFileName)));
        m_settings = std::make_unique<CSettings>(m_dir.filePath(QLatin1String(kIniFileName)));
        SetIni("currentversion", QStringLiteral("2.2.3.215"));
        // A build with an update server, unless a test says otherwise.
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(ScribantTest::RefusedUrl());
    }
    void cleanup()
    {
        // An empty URL drops the test override, so no later test inherits a server address.
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(QString());
        m_settings.reset();
    }

    void insertVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("one placeholder") << "Scribant [version]" << "Scribant 2.2.3";
        QTest::addRow("every placeholder") << "[version]/[version][version]" << "2.2.3/2.2.32.2.3";
        QTest::addRow("other spellings stay") << "[Version] [ version] version [version" << "[Version] [ version] version [version";
        QTest::addRow("no placeholder") << "Scribant" << "Scribant";
    }
    void insertVersion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CAboutDialog::InsertVersion(text);
        QCOMPARE(text, expected);
    }

    void builtWithVersionAndEmptyResult()
    {
        CAboutDialog dialog(nullptr, m_settings.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Scribant"));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), QSize(700, 380));
        QCOMPARE(dialog.maximumSize(), QSize(700, 380));
        const QString about = child<QLabel>(&dialog, "labelAboutText")->text();
        QVERIFY(about.contains(QLatin1String("Scribant 2.2.3")));
        QVERIFY(!about.contains(QLatin1Char('[')));
        QVERIFY(child<QLabel>(&dialog, "labelUpdateResult")->text().isEmpty());
        QVERIFY(!child<QLabel>(&dialog, "label")->pixmap().isNull());
    }

    void updateServerConfiguredOrNot_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("configured");
        QTest::addRow("a server") << "https://updates.example.com/downloads/sw/versioninfo/Scribant.json" << true;
        // A host under the reserved .invalid domain, the bare host invalid, or no host at all
        // counts as no server: the button is disabled and the label gives the reason.
        QTest::addRow("the build default under .invalid")
            << "https://www.scribant.invalid/downloads/sw/versioninfo/Scribant.json" << false;
        QTest::addRow("the domain invalid itself") << "https://invalid/downloads/sw/versioninfo/Scribant.json" << false;
        QTest::addRow("no host") << "/downloads/sw/versioninfo/Scribant.json" << false;
    }
    void updateServerConfiguredOrNot()
    {
        QFETCH(QString, url);
        QFETCH(bool, configured);
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(url);
        QCOMPARE(CHttpUpdateChecker::IsUpdateServerConfigured(), configured);
        CAboutDialog dialog(nullptr, m_settings.get());
        auto* button = child<QPushButton>(&dialog, "pushButtonUpdateChecker");
        auto* result = child<QLabel>(&dialog, "labelUpdateResult");
        QCOMPARE(button->isEnabled(), configured);
        QCOMPARE(result->text(), configured ? QString() : QStringLiteral("This build does not check for updates."));

        // A language change says it again.
        QTranslator dutch;
        QVERIFY(dutch.load(QStringLiteral(":/translations/res/translations/nl.qm")));
        QCoreApplication::installTranslator(&dutch);
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Over Scribant"));
        QCoreApplication::removeTranslator(&dutch);
        // Read right after the catalogue is removed: whichever language is current, the button
        // state and whether the message is present still follow the configured case.
        QCOMPARE(button->isEnabled(), configured);
        QCOMPARE(result->text().isEmpty(), configured);
    }

    void languageChangeKeepsTheVersion()
    {
        CAboutDialog dialog(nullptr, m_settings.get());
        auto* result = child<QLabel>(&dialog, "labelUpdateResult");
        result->setText(QStringLiteral("last answer"));
        QTranslator dutch;
        QVERIFY(dutch.load(QStringLiteral(":/translations/res/translations/nl.qm")));
        QCoreApplication::installTranslator(&dutch);
        // The language change reaches the window as a posted event.
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Over Scribant"));
        const QString about = child<QLabel>(&dialog, "labelAboutText")->text();
        // Removing the catalogue posts another language change, which the later QTRY waits out
        // until the English title returns.
        QCoreApplication::removeTranslator(&dutch);

        QVERIFY(about.contains(QLatin1String("Scribant 2.2.3")));
        QVERIFY(!about.contains(QLatin1Char('[')));
        // Retranslation must not clear a result the label already shows.
        QCOMPARE(result->text(), QStringLiteral("last answer"));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("About Scribant"));
        QVERIFY(child<QLabel>(&dialog, "labelAboutText")->text().contains(QLatin1String("Scribant 2.2.3")));
    }

    // Every line of the about text can be read at the dialog's width, down to
    // the warranty notice, in each language: the text wraps within the
    // visible width and scrolls to its end.
    void wholeTextReachable_data()
    {
        QTest::addColumn<QString>("catalogue"); // empty: English
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lastLine");
        // An empty catalogue installs no translator, so the English source text is shown.
        QTest::addRow("English") << "" << "About Scribant" << "NO WARRANTY OF ANY KIND.";
        QTest::addRow("Dutch") << "nl" << "Over Scribant" << "ZONDER ENIGE GARANTIE.";
        QTest::addRow("Swedish") << "sv" << "Om Scribant" << "UTAN NÅGON SOM HELST GARANTI.";
    }
    void wholeTextReachable()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, title);
        QFETCH(QString, lastLine);
        CAboutDialog dialog(nullptr, m_settings.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(":/translations/res/translations/" + catalogue + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        QTRY_COMPARE(dialog.windowTitle(), title);
        auto* label = child<QLabel>(&dialog, "labelAboutText");
        auto* area = child<QScrollArea>(&dialog, "scrollAreaAboutText");
        QWidget* view = area->viewport();
        QVERIFY(label->text().contains(lastLine));
        // The label is as tall as its text needs at its width, and that width
        // is all in view.
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 high, the text needs %2")
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))));
        QVERIFY(label->mapTo(view, QPoint(0, 0)).x() >= 0);
        QVERIFY(label->mapTo(view, QPoint(label->width(), 0)).x() <= view->width());
        // Scrolled to the end, its last line is in view.
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(bar->maximum());
        // At the maximum scroll value the label's bottom edge sits exactly on the viewport's
        // bottom edge, so the last line is in view with nothing cut off.
        QCOMPARE(label->mapTo(view, QPoint(0, label->height())).y(), view->height());
        QCoreApplication::removeTranslator(&translator);
    }

    void checkOnRequest_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<int>("lastSuccessDaysAgo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        // Revision 3 matches the current 2.2.3 and gives green; revision 4 gives the message
        // naming 2.2.4 in red.
        QTest::addRow("up to date in green") << 3 << true << -1 << "Your Scribant version is up-to-date."
                                             << "color:green; font:bold;";
        QTest::addRow("a newer version in red") << 4 << true << -1 << "A new version (2.2.4) is available on the web!"
                                                << "color:red; font:bold;";
        // The server is unreachable, but an earlier success from 5 days ago that recorded 2.2.3
        // gives the orange message quoting that age.
        QTest::addRow("an earlier answer in orange")
            << 3 << false << 5
            << "Your Scribant version seems up-to-date.\nThis is based on information retrieved 5 days ago."
            << "color:orange; font:bold;";
        // No server and no earlier record gives the red warning, which is the only style here
        // without bold.
        QTest::addRow("never checked and no connection in red")
            << 3 << false << -1 << "Your Scribant version may be out of date!\nIt could not be verified yet.\n"
            << "color:red;";
    }
    void checkOnRequest()
    {
        QFETCH(int, revision);
        QFETCH(bool, serverUp);
        QFETCH(int, lastSuccessDaysAgo);
        QFETCH(QString, text);
        QFETCH(QString, style);
        LoopbackHttpServer server;
        QVERIFY(server.Listen());
        server.SetAnswer(ScribantTest::kVersionPath, ScribantTest::VersionAnswer(revision));
        CHttpUpdateChecker::SetDefaultVersionFileUrlForTests(
            serverUp ? server.Url(ScribantTest::kVersionPath) : ScribantTest::RefusedUrl());
        // A value of -1 writes no earlier check record at all.
        if (lastSuccessDaysAgo >= 0) {
            const QDateTime now = QDateTime::currentDateTime();
            SetIni("prevtestdate", now.addDays(-1));
            SetIni("webversiondate", now.addDays(-lastSuccessDaysAgo));
            SetIni("webversion", QStringLiteral("2.2.3"));
        }
        CAboutDialog dialog(nullptr, m_settings.get());
        dialog.show();

        // The result is read straight after the click, with no wait, so these rows expect the
        // check to have finished when mouseClick returns.
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonUpdateChecker"), Qt::LeftButton);

        auto* result = child<QLabel>(&dialog, "labelUpdateResult");
        QCOMPARE(result->text(), text);
        QCOMPARE(result->styleSheet(), style);
        // The refused URL never reaches the loopback server, so it sees one request only when it
        // is the configured server.
        QCOMPARE(server.Requests().size(), serverUp ? 1 : 0);
        // The about box starts no reminder pause.
        QVERIFY(!m_settings->value(QStringLiteral("VERSIONCHECKER/suppressuntil")).isValid());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
