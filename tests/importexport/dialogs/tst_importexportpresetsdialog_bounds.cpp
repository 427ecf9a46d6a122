// The wizard's messages for files refused unread (no regular file, or far too
// large): each says why, and nothing reaches the main store.
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "platform/registry.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ScribantTest::child;
using ScribantTest::CScriptedPrompt;

namespace {

// The main store that init() writes into the temporary home and loads: one auto-correction list
// "<default>" with one entry, which is also the selected list. Each test serialises this store
// before and after the refused read and compares the two.
const QByteArray kMainFile = R"({
  "autocorrect": {"<default>": {"list": {"ma": "main autocorrect"}}}, "autocorrect-selection": {"name": "<default>"}
})";

// Finds the push button by its object name among the dialog's children and clicks it with the left
// mouse button, as a user would.
void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// A sparse file of that size.
QByteArray Serialised(const CPresets& store)
{
    // Serialises the store's whole root map as compact JSON. QVariantMap keys are sorted, so two
    // stores with equal content give equal bytes, and a single QCOMPARE of two snapshots shows
    // whether anything reached the main store.
    return QJsonDocument(QJsonObject::fromVariantMap(store.GetRootMap())).toJson(QJsonDocument::Compact);
}

} // namespace

class TestImportExportPresetsDialogBounds : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh temporary home, an empty registry, a new scripted prompt and a main
    // store loaded from kMainFile. The home is sandboxed before the settings file is written into
    // it, and InitAll runs only after LoadFromFile has succeeded.
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        CRegistry::ClearForTests();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        ScribantTest::sandboxHome(*m_home);
        m_prompt = CScriptedPrompt();
        const QString settings = m_home->filePath(QStringLiteral("autocorrect.json"));
        QVERIFY(ScribantTest::writeBytes(settings, kMainFile));
        m_main = std::make_unique<CPresets>();
        QVERIFY(m_main->LoadFromFile(settings));
        m_main->InitAll();
    }

    void cleanup()
    {
        // Fails the test if a scripted answer was queued but no box consumed it, so a test that
        // expects a box which never appears does not pass silently. The store is reset before the
        // temporary home, so it is gone before its directory is removed.
        QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
        m_main.reset();
        m_home.reset();
    }

    void settingsFileRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The "kind" column tells makeRefusedFile what to build; "reason" is the text that the
        // wizard appends to its message for that kind.
        QTest::addRow("a FIFO") << "fifo" << "This is not a regular file";
        QTest::addRow("above 64 MiB") << "large" << "The file is larger than 64 MiB";
    }

    void settingsFileRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString file = m_home->filePath(QStringLiteral("exported.json"));
        // Builds at the export path a file that the wizard refuses without reading it, either a
        // FIFO or one larger than kMaxSettingsFileBytes.
        QVERIFY(ScribantTest::makeRefusedFile(file, kind, kMaxSettingsFileBytes));
        const QByteArray before = Serialised(*m_main);

        auto wizard = makeWizard();
        click(wizard.get(), "pushButtonImport");
        child<QLineEdit>(wizard.get(), "lineEditFilenameImport")->setText(file);
        m_prompt.answers = {QMessageBox::Ok};
        // One Ok answer is queued because exactly one box is expected; cleanup fails the test if
        // that answer is left unused.
        click(wizard.get(), "pushButtonReadFile");

        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Problem loading file"));
        // The path in the message uses native separators, so on Windows it would show backslashes,
        // while the refusal reason is taken from the data row.
        QCOMPARE(m_prompt.messages.last().text,
                 QStringLiteral("The file \"%1\" was not read: %2").arg(QDir::toNativeSeparators(file), reason));
        QCOMPARE(m_prompt.messages.last().format, Qt::PlainText);
        // Index 0 means the Scribant import stack did not move on to the next page after the
        // refusal.
        QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportScribant")->currentIndex(), 0);
        QCOMPARE(Serialised(*m_main), before);
    }

    void listFileTooLarge_data()
    {
        // The product is joined into object names, e.g. "Speedtext" gives
        // pushButtonImportSpeedtext and lineEditFilenameSpeedtext, so the Note-Ed row uses
        // "Noteed".
        QTest::addColumn<QString>("product");
        QTest::addRow("Speedtext") << "Speedtext";
        QTest::addRow("Note-Ed") << "Noteed";
    }

    // Viewing and importing both say why nothing was read.
    void listFileTooLarge()
    {
        QFETCH(QString, product);
        const QString file = m_home->filePath(QStringLiteral("list.abb"));
        // The file is built against the 64 MiB limit that the expected message names.
        QVERIFY(ScribantTest::makeRefusedFile(file, QStringLiteral("large"), 64 * 1024 * 1024));
        const QByteArray before = Serialised(*m_main);
        const QString text =
            QStringLiteral("Something went wrong during the import of the wordlist.\n\nThe file is larger than 64 MiB");

        auto wizard = makeWizard();
        QWidget* w = wizard.get();
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("pushButtonImport") + product), Qt::LeftButton);
        child<QLineEdit>(w, QStringLiteral("lineEditFilename") + product)->setText(file);
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("pushButton") + product + QStringLiteral("Next")),
                          Qt::LeftButton);
        auto* pages = child<QStackedWidget>(w, QStringLiteral("stackedWidgetImport") + product);
        // Next still reaches page 1 for the oversized file, so the size refusal happens only once
        // the content is read, by View or by the import.
        QCOMPARE(pages->currentIndex(), 1);

        // Two Ok answers: one for the box that View shows and one for the box that the import
        // shows.
        m_prompt.answers = {QMessageBox::Ok, QMessageBox::Ok};
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("pushButton") + product + QStringLiteral("View")),
                          Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 1);
        auto* append = child<QRadioButton>(w, QStringLiteral("radioButton") + product + QStringLiteral("Append"));
        // The click goes 6 pixels from the left edge at half height, so it falls inside the radio
        // button close to its indicator.
        QTest::mouseClick(append, Qt::LeftButton, {}, QPoint(6, append->height() / 2));
        auto* lists =
            child<QListWidget>(w, QStringLiteral("listWidget") + product + QStringLiteral("AutocorrectLists"));
        // Row 0 is made the destination of the append, so the import is not refused for lack of a
        // destination before it tries to read the file.
        lists->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("pushButton") + product + QStringLiteral("ImportDone")),
                          Qt::LeftButton);

        QCOMPARE(m_prompt.messages.size(), 2);
        for (const CScriptedPrompt::MessageCall& box : m_prompt.messages) {
            // Both boxes, from viewing and from importing, must be identical: a critical icon, the
            // same title and the same text.
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, QStringLiteral("Import failed"));
            QCOMPARE(box.text, text);
        }
        // A failed import leaves the wizard open and the main store unchanged.
        QVERIFY(wizard->isVisible());
        QCOMPARE(Serialised(*m_main), before);
    }

    void wordFileTooLarge()
    {
        const QString file = m_home->filePath(QStringLiteral("MSO1033.acl"));
        QVERIFY(ScribantTest::makeRefusedFile(file, QStringLiteral("large"), 64 * 1024 * 1024));
        auto wizard = makeWizard();
        click(wizard.get(), "pushButtonImportMsWord");
        // The MS Word page opens with the manual file option already checked, so the path field is
        // the one that counts.
        QVERIFY(child<QRadioButton>(wizard.get(), "radioButtonImportMsWordManual")->isChecked());
        child<QLineEdit>(wizard.get(), "lineEditImportMsWordFilepath")->setText(file);
        m_prompt.answers = {QMessageBox::Ok};
        click(wizard.get(), "pushButtonImportMsWordNext");

        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Import failed"));
        // Unlike the settings-file message, this one quotes the path as given, in single quotes,
        // with no conversion to native separators.
        QCOMPARE(m_prompt.messages.last().text,
                 QStringLiteral("Unable to read the file '%1'.\nThe file is larger than 64 MiB").arg(file));
        QCOMPARE(child<QStackedWidget>(wizard.get(), "stackedWidgetImportMsWord")->currentIndex(), 0);
    }

private:
    // Hands the main store and the scripted prompt to the dialog, with no parent. The dialog is
    // shown so that simulated mouse clicks reach its widgets, and the returned pointer destroys it
    // at the end of each test, before cleanup runs.
    std::unique_ptr<CImportExportPresetsDialog> makeWizard()
    {
        auto wizard = std::make_unique<CImportExportPresetsDialog>(m_main.get(), nullptr, &m_prompt);
        wizard->show();
        return wizard;
    }

    // Owns the temporary home for one test; init() replaces it and cleanup() releases it.
    std::unique_ptr<QTemporaryDir> m_home;
    // Records every message box the wizard shows and returns the queued answers in order.
    CScriptedPrompt m_prompt;
    // The main store that the wizard receives as a pointer; it outlives every wizard made by
    // makeWizard.
    std::unique_ptr<CPresets> m_main;
};

QTEST_MAIN(TestImportExportPresetsDialogBounds)
#include "tst_importexportpresetsdialog_bounds.moc"
