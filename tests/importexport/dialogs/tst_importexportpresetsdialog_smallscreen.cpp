// The wizard on a screen lower than itself (1024 x 600): its contents scroll,
// and every page it turns to shows from its top.
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "presets/presets.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "widgets/windowscreenfit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ScribantTest::child;
using ScribantTest::CScriptedPrompt;

namespace {

const QByteArray kExportedFile = R"({
  "shortform": {"Court": {"shortforms": {"fs": "file shortform"}}}, "shortform-selection": {"name": "Court"}
})";

} // namespace

class TestImportExportPresetsDialogSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        ScribantTest::sandboxHome(*m_home);
        m_prompt = CScriptedPrompt();
        m_main = std::make_unique<CPresets>();
        m_main->InitAll();
    }

    void cleanup()
    {
        QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
        m_main.reset();
        m_home.reset();
    }

    void pagesOpenAtTheirTop_data()
    {
        QTest::addColumn<QStringList>("buttons"); // clicked one after the other, each turning a page
        QTest::addColumn<bool>("scrolledDown");    // the user scrolled to the bottom before the first click
        QTest::addRow("export") << QStringList{QStringLiteral("pushButtonExport")} << false;
        QTest::addRow("import, then the choice of sections")
            << QStringList{QStringLiteral("pushButtonImport"), QStringLiteral("pushButtonReadFile")} << false;
        QTest::addRow("Note-Ed, its button scrolled into view")
            << QStringList{QStringLiteral("pushButtonImportNoteed")} << true;
    }

    // Each page turned to shows from its top, heading first: neither where
    // the page before was scrolled to, nor where the focus went when the
    // clicked button went away with that page (the scroll area brings the
    // widget that takes it into view, such as Cancel at the bottom), stays.
    void pagesOpenAtTheirTop()
    {
        QFETCH(QStringList, buttons);
        QFETCH(bool, scrolledDown);
        const QString exported = m_home->filePath(QStringLiteral("exported.json"));
        QVERIFY(ScribantTest::writeBytes(exported, kExportedFile));
        auto wizard = std::make_unique<CImportExportPresetsDialog>(m_main.get(), nullptr, &m_prompt);
        wizard->show();
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(exported);
        const CWindowScreenFit* fit = CWindowScreenFit::Of(wizard.get());
        QVERIFY(fit && fit->ScrollArea());
        QScrollBar* bar = fit->ScrollArea()->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the wizard fits this screen: nothing scrolls");
        QCOMPARE(bar->value(), 0);
        if (scrolledDown)
            bar->setValue(bar->maximum());
        for (const QString& button : buttons) {
            QTest::mouseClick(child<QPushButton>(wizard.get(), button), Qt::LeftButton);
            QCOMPARE(bar->value(), 0);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
    std::unique_ptr<CPresets> m_main;
};

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("small"), QRect(0, 0, 1024, 600)}}))
        return 1;
    QApplication app(argc, argv);
    TestImportExportPresetsDialogSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_importexportpresetsdialog_smallscreen.moc"
