// A settings file or INI file that cannot be read at all (a FIFO, a link to a
// device, a file far too large) does not hold up the start: the window opens
// with the defaults, says once that the file is left as it is, and closing
// does not write over it. A settings file that cannot be written is reported
// in the user's language, reasons included.
#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/mainwindow.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/mainwindow/programlanguage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using ScribantTest::CScriptedPrompt;

namespace {

const char kWindowAsChild[] = "--window-as-child";
// The user and group "nobody" of Debian.
constexpr uid_t kNobody = 65534;

} // namespace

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
        QTest::addRow("above 64 MiB") << "large" << "The file is larger than 64 MiB";
    }

    void refusedSettingsFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString settings = dataPath(QStringLiteral("autocorrect.json"));
        QVERIFY(ScribantTest::makeRefusedFile(settings, kind, kMaxSettingsFileBytes));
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
        const ScribantTest::CProgramLanguage language(locale);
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

    // The INI file of the window layout the same way: a FIFO would block the
    // start in its open, a file of a gigabyte take half a minute and its size
    // in memory. The window opens with the default layout, says so once, and
    // the file is left as it was.
    void refusedIniFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a FIFO") << "fifo" << "This is not a regular file";
        QTest::addRow("a sparse file of 1 GiB") << "file" << "The file is larger than 1 MiB";
    }

    void refusedIniFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString ini = dataPath(QStringLiteral("Scribant.ini"));
        const QString nativeIni = QDir::toNativeSeparators(ini);
        if (kind == QLatin1String("file"))
            QVERIFY(ScribantTest::makeSparseFile(ini, qint64(1) << 30));
        else
            QVERIFY(ScribantTest::makeSpecialTarget(ini, kind));

        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        // Without a saved geometry the window is maximised at once.
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Warning);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Window layout not readable"));
        QCOMPARE(m_prompt.messages.last().text,
                 QStringLiteral("The file \"%1\" was not read: %2\n\nScribant starts with the default window layout "
                                "and leaves the file as it is. The window layout is not saved while it is there.")
                     .arg(nativeIni, reason));
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);

        const QString notWritten = QStringLiteral("It was not read at start, so it was not written over");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Window state not saved: ") + nativeIni));
        m_prompt.answers = {QMessageBox::Discard};
        QVERIFY(window->close());
        QCOMPARE(m_prompt.messages.size(), 2);
        // The lists were saved: only the layout is lost, and the box says so.
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Window layout not saved"));
        QCOMPARE(m_prompt.messages.last().text,
                 QStringLiteral("The window layout could not be saved:\n\nCannot write file: %1: %2\n\nThe lists and "
                                "settings were saved. If Scribant closes anyway, the window layout of this session is "
                                "lost.")
                     .arg(nativeIni, notWritten));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Window state not saved: %1: %2").arg(nativeIni, notWritten)));
        window.reset();

        QCOMPARE(ScribantTest::kindOf(ini), kind);
        if (kind == QLatin1String("file"))
            QCOMPARE(QFileInfo(ini).size(), qint64(1) << 30);
        // The settings file is written as always.
        QVERIFY(QFileInfo(dataPath(QStringLiteral("autocorrect.json"))).isFile());
    }

    // The window layout is read and written beside the settings file alone,
    // so a temporary folder that cannot be used changes nothing: the saved
    // layout is used, the changed one written, on a close as on the end of a
    // session from outside (which then reports success), nobody is asked
    // anything, and nothing is left in the data folder. A read-only
    // temporary folder cannot be made as root; one below a file stands for it.
    void unusableTemporaryFolderKeepsTheLayout_data()
    {
        QTest::addColumn<QString>("tmp");
        QTest::addColumn<bool>("endSession");
        for (const bool endSession : {false, true}) {
            const char* end = endSession ? "session ended" : "closed";
            QTest::addRow("TMPDIR missing, %s", end) << "missing/tmp" << endSession;
            QTest::addRow("TMPDIR a file, %s", end) << "file" << endSession;
            QTest::addRow("TMPDIR below a file, %s", end) << "file/tmp" << endSession;
        }
    }

    void unusableTemporaryFolderKeepsTheLayout()
    {
        QFETCH(QString, tmp);
        QFETCH(bool, endSession);
        const QString ini = dataPath(QStringLiteral("Scribant.ini"));
        QVERIFY(ScribantTest::writeBytes(ini, "[General]\nSHORTFORMSVISIBLE=false\nSCRIPTPLAYERVISIBLE=true\n"));
        QVERIFY(ScribantTest::writeBytes(m_home->filePath(QStringLiteral("file")), "not a folder"));
        const ScribantTest::CTemporaryVariable variable("TMPDIR", QFile::encodeName(m_home->filePath(tmp)));

        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        QVERIFY(m_prompt.messages.isEmpty());
        QVERIFY(ScribantTest::child<QWidget>(window.get(), "frameShortforms")->isHidden());
        QVERIFY(!ScribantTest::child<QWidget>(window.get(), "frameScriptplayer")->isHidden());
        QTest::mouseClick(ScribantTest::child<QToolButton>(window.get(), "toolButtonScriptplayerFold"), Qt::LeftButton);
        if (endSession)
            QVERIFY(window->EndSession());
        else
            QVERIFY(window->close());
        QVERIFY(m_prompt.messages.isEmpty());
        window.reset();

        const QSettings written(ini, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("false"));
        QCOMPARE(written.value(QStringLiteral("SCRIPTPLAYERVISIBLE")).toString(), QStringLiteral("false"));
        QVERIFY(!written.value(QStringLiteral("GEOMETRY")).toByteArray().isEmpty());
        // No working copy of the INI file is left beside it.
        QCOMPARE(QDir(dataPath(QString()))
                     .entryList({QStringLiteral(".Scribant.ini*")}, QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList());
        QCOMPARE(dataFiles(), QStringList({QStringLiteral("Scribant.ini"), QStringLiteral("autocorrect.json")}));
    }

    // A data folder that cannot be made (a link to a drive that is not there,
    // a file in its place) is never replaced by the folder above it, where
    // another program's files lie: the start says which folder and why, the
    // lists and layout are the defaults, the legacy file stays where it is,
    // and neither a close nor the end of a session writes any setting
    // anywhere; the unsaved text of a session's end goes into the home
    // folder.
    //
    //   config/.karnodex -> ../media/usb/karnodex
    //   config/autocorrect.json, config/Scribant.ini   (another program's)
    void unusableDataFolderWritesNoSettings_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("endSession");
        for (const bool endSession : {false, true}) {
            const char* end = endSession ? "session ended" : "closed";
            QTest::addRow("a link to a drive that is not there, %s", end)
                << "link" << "is a link to \"@/media/usb/karnodex\", which cannot be reached" << endSession;
            QTest::addRow("a file in its place, %s", end) << "file" << "is not a folder" << endSession;
        }
    }

    void unusableDataFolderWritesNoSettings()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        QFETCH(bool, endSession);
        const QString root = m_home->path();
        const QString data = dataPath(QString()).chopped(1);
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QDir().mkpath(root + QStringLiteral("/media")));
        if (blocker == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("../media/usb/karnodex"), data));
        else
            QVERIFY(ScribantTest::writeBytes(data, "not a folder"));
        const QByteArray lists = R"({"shortform": {"<default>": {"shortforms": {"ts": "test"}}}})";
        QVERIFY(ScribantTest::writeBytes(root + QStringLiteral("/config/autocorrect.json"), lists));
        QVERIFY(ScribantTest::writeBytes(root + QStringLiteral("/config/Scribant.ini"),
                                         "[General]\nSHORTFORMSVISIBLE=false\n"));
        QVERIFY(ScribantTest::writeBytes(QStringLiteral("Scribant_presets.json"), lists));
        const QMap<QString, QByteArray> before = filesBelow(root);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings folder not usable, so ")));
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        const CScriptedPrompt::MessageCall& box = m_prompt.messages.last();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Settings folder not usable"));
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY2(box.text.startsWith(QStringLiteral("The settings folder \"%1\" cannot be used:\n")
                                         .arg(QDir::toNativeSeparators(data))),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(reason.replace(QLatin1Char('@'), root)), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral("Text left unsaved when a logout or a shutdown ends Scribant is "
                                                  "kept in the home folder \"%1\".")
                                       .arg(QDir::toNativeSeparators(root))),
                 qPrintable(box.text));

        // The lists and layout of the folder above are not Scribant's.
        QVERIFY(!ScribantTest::child<QWidget>(window.get(), "frameShortforms")->isHidden());
        CAutoCorrectEdit* editor = ScribantTest::child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditor();
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("ts more"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("Ts more"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: the settings "
                                                                             "folder cannot be used")));
        if (endSession) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Unsaved text kept in ")
                                                    + QRegularExpression::escape(root)
                                                    + QStringLiteral("/Scribant-unsaved-[0-9]{14}\\.txt$")));
            QVERIFY(window->EndSession());
        } else {
            // Only the question about the text: nothing about settings.
            m_prompt.answers = {QMessageBox::No};
            QVERIFY(window->close());
        }
        window.reset();
        QCOMPARE(m_prompt.messages.size(), endSession ? 1 : 2);

        const QStringList kept = QDir(root).entryList({QStringLiteral("Scribant-unsaved-*.txt")}, QDir::Files);
        QCOMPARE(kept.size(), endSession ? 1 : 0);
        if (endSession)
            QCOMPARE(ScribantTest::readAll(root + QLatin1Char('/') + kept.first()), QByteArray("Ts more"));
        QMap<QString, QByteArray> after = filesBelow(root);
        for (const QString& name : kept)
            after.remove(name);
        QCOMPARE(after, before);
    }

    // The no-save mode keeps no text when a signal ends the session, so the
    // box about an unusable settings folder names no place that would keep
    // it, and the end of the session leaves no text in the home folder.
    void unusableDataFolderInNoSaveModePromisesNoText()
    {
        const QString root = m_home->path();
        const QString data = dataPath(QString()).chopped(1);
        QVERIFY(QDir(data).removeRecursively());
        QVERIFY(QFile::link(QStringLiteral("../media/usb/karnodex"), data));
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings folder not usable, so ")));
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        QVERIFY(window->IsNoSaveMode());
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        const QString text = m_prompt.messages.last().text;
        QVERIFY2(text.endsWith(QStringLiteral("writes them to a file of your choice.")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Text left unsaved")), qPrintable(text));

        QTest::keyClicks(ScribantTest::child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditor(),
                         QStringLiteral(" typed words"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: the settings "
                                                                             "folder cannot be used")));
        QVERIFY(window->EndSession());
        window.reset();
        QCOMPARE(QDir(root).entryList({QStringLiteral("Scribant-unsaved-*.txt")}, QDir::Files), QStringList());
    }

    // A home folder that takes no file (HOME unset for a user whose home is
    // /nonexistent, or a home under a file) is never named as the place of
    // text left unsaved: the start says that the text cannot be kept, and
    // the end of the session keeps none and says so in its status.
    //
    //   blocked            (a file)
    //   HOME=blocked/home
    void homeThatTakesNoFileIsNotPromised()
    {
        const QString root = m_home->path();
        QVERIFY(ScribantTest::writeBytes(root + QStringLiteral("/blocked"), "a file, not a folder"));
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const QString home = root + QStringLiteral("/blocked/home");
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_CONFIG_HOME");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings folder not usable, so ")));
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        const QString text = m_prompt.messages.last().text;
        QVERIFY2(text.endsWith(QStringLiteral("Text left unsaved when a logout or a shutdown ends Scribant cannot be "
                                              "kept either.")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("kept in")), qPrintable(text));

        QTest::keyClicks(ScribantTest::child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditor(),
                         QStringLiteral(" typed words"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsaved text could not be kept: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: the settings "
                                                                             "folder cannot be used")));
        QVERIFY(!window->EndSession());
        window.reset();
        QCOMPARE(m_prompt.messages.size(), 1);
    }

    // A settings folder the user may read but not write (mode 0500, or
    // another user's), run as the user nobody through setpriv, which needs
    // root (CI runs so): the start says in one box that the settings cannot
    // be saved and the system's reason, with no guess about a full disk, and
    // where text left unsaved goes; the end of the session tells the user
    // in a box that the settings were not saved, keeps the text in the home
    // folder and leaves the settings file as it was.
    //
    //   root/               0711, root's
    //   root/home           nobody's: HOME, with config/.karnodex (0500)
    void readOnlyDataFolderIsToldAtStartAndEnd()
    {
        if (geteuid() != 0)
            QSKIP("Only root can run the window as another user");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("util-linux setpriv is not installed");
        const QString root = m_home->path();
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0711) == 0);
        const QString home = root + QStringLiteral("/home");
        const QString data = home + QStringLiteral("/config/.karnodex");
        const QString runtime = root + QStringLiteral("/run");
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/cwd")));
        QVERIFY(QDir().mkpath(runtime));
        const QByteArray lists = R"({"shortform": {"<default>": {"shortforms": {"ts": "test"}}}})";
        QVERIFY(ScribantTest::writeBytes(data + QStringLiteral("/autocorrect.json"), lists));
        for (const QString& path : {home, home + QStringLiteral("/config"), home + QStringLiteral("/cwd"), data,
                                    data + QStringLiteral("/autocorrect.json"), runtime})
            QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0500) == 0);
        const QMap<QString, QByteArray> before = filesBelow(data);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(home + QStringLiteral("/cwd"));
        child.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                              QCoreApplication::applicationFilePath(), QLatin1String(kWindowAsChild)});
        QVERIFY(child.waitForFinished(240000));
        const QString log = QString::fromUtf8(child.readAllStandardError());
        const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\0'));
        if (child.exitStatus() != QProcess::NormalExit || out.size() < 2)
            QSKIP(qPrintable(QStringLiteral("The user nobody cannot run this program here: ") + log));

        // Boxes as title and text, then what the end returned.
        QCOMPARE(out.size(), 6);
        QCOMPARE(out.at(0), QStringLiteral("Settings folder not usable"));
        const QString start = out.at(1);
        QVERIFY2(start.startsWith(QStringLiteral("The settings folder \"%1\" cannot be written:\nPermission denied\n\n"
                                                 "Scribant starts with the settings in it, but they cannot be saved")
                                      .arg(data)),
                 qPrintable(start));
        QVERIFY2(start.endsWith(QStringLiteral("is kept in the home folder \"%1\".").arg(home)), qPrintable(start));
        QVERIFY2(!start.contains(QStringLiteral("disk full")), qPrintable(start));
        QCOMPARE(out.at(2), QStringLiteral("Settings not saved"));
        QVERIFY2(out.at(3).startsWith(QStringLiteral("The settings could not be saved:\n\n")), qPrintable(out.at(3)));
        QVERIFY2(out.at(3).contains(QStringLiteral("Permission denied")), qPrintable(out.at(3)));
        QVERIFY2(out.at(3).endsWith(QStringLiteral("the lists and settings are lost.")), qPrintable(out.at(3)));
        QCOMPARE(out.at(4), QStringLiteral("not all written"));
        QVERIFY2(log.contains(QStringLiteral("takes no file (Permission denied), so Scribant cannot save settings")),
                 qPrintable(log));

        QCOMPARE(filesBelow(data), before);
        const QStringList kept = QDir(home).entryList({QStringLiteral("Scribant-unsaved-*.txt")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ScribantTest::readAll(home + QLatin1Char('/') + kept.first()), QByteArray("Some words"));
    }

    // A settings file of 240 KB with values of another product nested 1,000
    // deep was saved as hundreds of megabytes, which the next start refused,
    // so the lists were gone. Now such a file is damaged: the start says so,
    // the file is kept aside byte for byte (lists and all) before anything is
    // written, and what is written loads again at the next start.
    void deeplyNestedSettingsFileKeepsTheLists()
    {
        const QString settings = dataPath(QStringLiteral("autocorrect.json"));
        const QByteArray original = ScribantTest::deeplyNestedSettingsFile();
        QVERIFY(ScribantTest::writeBytes(settings, original));

        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        m_prompt.answers = {QMessageBox::Ok};
        window->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        QCOMPARE(m_prompt.messages.last().title, QStringLiteral("Settings file not readable"));
        QVERIFY2(m_prompt.messages.last().text.contains(
                     QStringLiteral("QJson: the values are nested more than 64 levels deep (line 4)")),
                 qPrintable(m_prompt.messages.last().text));
        QVERIFY(window->close());
        window.reset();
        QCOMPARE(m_prompt.messages.size(), 1);

        const QStringList kept = QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect.damaged-*.json")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ScribantTest::readAll(dataPath(kept.first())), original);
        QVERIFY(QFileInfo(settings).size() < 64 * 1024);

        auto next = std::make_unique<MainWindow>(nullptr, &m_prompt);
        next->slot_ShowWithActivate();
        QCOMPARE(m_prompt.messages.size(), 1);
        QVERIFY(next->close());
    }

private:
    // Every file and link below root with its bytes (a link: "-> " and its
    // text; a folder: nothing), to see that nothing was written anywhere.
    static QMap<QString, QByteArray> filesBelow(const QString& root, const QString& prefix = QString())
    {
        QMap<QString, QByteArray> files;
        const QFileInfoList entries = QDir(root).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString name = prefix + entry.fileName();
            if (entry.isSymLink()) {
                files.insert(name, "-> " + QFile::encodeName(entry.symLinkTarget()));
            } else if (entry.isDir()) {
                files.insert(name + QLatin1Char('/'), QByteArray());
                files.insert(filesBelow(entry.filePath(), name + QLatin1Char('/')));
            } else {
                files.insert(name, ScribantTest::readAll(entry.filePath()));
            }
        }
        return files;
    }

    QString dataPath(const QString& name) const { return m_home->path() + QStringLiteral("/config/.karnodex/") + name; }
    QStringList dataFiles() const
    {
        return QDir(dataPath(QString())).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
};

// The window started, typed into and ended from outside, in this process's
// environment: each box's title and text, then whether the end wrote all,
// each followed by a NUL, on the standard output. Run by
// readOnlyDataFolderIsToldAtStartAndEnd as another user.
int runWindowAsChild()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CScriptedPrompt prompt;
    prompt.answers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    bool allWritten = true;
    {
        MainWindow window(nullptr, &prompt);
        window.slot_ShowWithActivate();
        CAutoCorrectEdit* editor = ScribantTest::child<CMovablePlaintextWidget>(&window, "widgetMPW")->GetEditor();
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("some words"));
        allWritten = window.EndSession();
    }
    QByteArray out;
    for (const CScriptedPrompt::MessageCall& box : prompt.messages)
        out += box.title.toUtf8() + '\0' + box.text.toUtf8() + '\0';
    out += allWritten ? QByteArray("all written") : QByteArray("not all written");
    out += '\0';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && qstrcmp(argv[1], kWindowAsChild) == 0)
        return runWindowAsChild();
    TestMainWindowSettingsFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_settingsfile.moc"
