// A settings file that cannot be read at all (a FIFO, a link to a device, a
// file of hundreds of megabytes) does not hold up the start: the window opens
// with the defaults, says once that the file is left as it is, and closing
// does not write over it. A settings file that cannot be written is reported
// in the user's language, reasons included.
#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using ScribantTest::CScriptedPrompt;

class TestMainWindowSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
        ScribantTest::failOnConnectionWarnings();
    }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
        QVERIFY(QDir().mkpath(dataPath(QString())));
        m_prompt = CScriptedPrompt();
    }

    void cleanup()
    {
        QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    void refusedSettingsFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a FIFO") << "fifo" << "This is not a regular file";
        QTest::addRow("a link to /dev/zero") << "zero" << "This is not a regular file";
        QTest::addRow("above 256 MB") << "large" << "The file is larger than 256 MiB";
    }

    void refusedSettingsFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString settings = dataPath(QStringLiteral("autocorrect.json"));
        QVERIFY(ScribantTest::makeRefusedFile(settings, kind, 256 * 1024 * 1024));
        const QStringList before = dataFiles();

        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        QVERIFY(m_prompt.messages.isEmpty());
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        const CScriptedPrompt::MessageCall& box = m_prompt.messages.last();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Settings file not readable"));
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.text, QStringLiteral("The file \"%1\" was not read: %2\n\nScribant starts with default settings "
                                          "and leaves the file as it is. Settings are not saved while it is there.")
                               .arg(QDir::toNativeSeparators(settings), reason));
        // No backup was made of it.
        QCOMPARE(dataFiles(), before);

        // Closing offers to retry once the file is out of the way; closing anyway leaves it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: ")));
        m_prompt.answers = {QMessageBox::Discard};
        QVERIFY(window->close());
        QCOMPARE(m_prompt.messages.size(), 2);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Settings not saved"));
        QVERIFY(m_prompt.messages.last().text.contains(QDir::toNativeSeparators(settings)));

        QStringList expected = before + QStringList{QStringLiteral("Scribant.ini")};
        expected.sort();
        QCOMPARE(dataFiles(), expected);
        const QFileInfo after(settings);
        QCOMPARE(after.isSymLink(), kind == QLatin1String("zero"));
        QCOMPARE(after.isFile(), kind == QLatin1String("large"));
    }

    // A legacy file in the current folder that is a FIFO is neither copied nor renamed.
    void refusedLegacyFileStaysWhereItIs()
    {
        const QString legacy = QStringLiteral("Scribant_presets.json");
        QVERIFY(ScribantTest::makeRefusedFile(legacy, QStringLiteral("fifo"), 0));
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        QVERIFY(m_prompt.messages.isEmpty());
        QVERIFY(window->close());
        QVERIFY(!QFileInfo(legacy).isFile() && QFileInfo::exists(legacy));
        QVERIFY(!QFileInfo::exists(QStringLiteral("Scribant_presets.old")));
        QVERIFY(QFileInfo(dataPath(QStringLiteral("autocorrect.json"))).isFile());
    }

    void saveFailureIsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cannotWrite");
        QTest::addRow("Dutch") << "nl_NL" << "Kan bestand niet schrijven: ";
        QTest::addRow("Swedish") << "sv_SE" << "Kan inte skriva filen: ";
    }

    // The box that says why the settings were not saved is in the user's
    // language all through, its reasons included.
    void saveFailureIsInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cannotWrite);
        QTranslator program;
        QTranslator toolkit;
        QTranslator additions;
        LoadTranslations(program, toolkit, additions, locale);
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Window state not saved: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: ")));
        m_prompt.answers = {QMessageBox::Discard};
        {
            const ScribantTest::CFullDisk full(1);
            QVERIFY(full.IsSet());
            QVERIFY(window->close());
        }
        QCOMPARE(m_prompt.messages.size(), 1);
        const CScriptedPrompt::MessageCall& box = m_prompt.messages.last();
        QVERIFY(box.title != QLatin1String("Settings not saved"));
        QCOMPARE(box.title, QCoreApplication::translate("MainWindow", "Settings not saved"));
        for (const QString& file : {QStringLiteral("Scribant.ini"), QStringLiteral("autocorrect.json")})
            QVERIFY2(box.text.contains(cannotWrite + QDir::toNativeSeparators(dataPath(file))), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QLatin1String("Cannot")), qPrintable(box.text));
    }

private:
    QString dataPath(const QString& name) const { return m_home->path() + QStringLiteral("/config/.karnodex/") + name; }
    QStringList dataFiles() const
    {
        return QDir(dataPath(QString())).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
};

QTEST_MAIN(TestMainWindowSettingsFile)
#include "tst_mainwindow_settingsfile.moc"
