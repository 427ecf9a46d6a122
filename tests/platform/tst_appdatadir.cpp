#include "platform/appdatadir.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// Every path below root (links not followed), to see that nothing changed.
QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    const QDir dir(root);
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : infos) {
        entries.append(info.fileName());
        if (info.isDir() && !info.isSymLink()) {
            for (const QString& below : entriesBelow(info.filePath()))
                entries.append(info.fileName() + '/' + below);
        }
    }
    return entries;
}

} // namespace

class TestAppDataDir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScribantTest::failOnConnectionWarnings(); }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_home.isValid());
        ScribantTest::sandboxHome(m_home);
        m_savedCurrent = QDir::currentPath();
    }

    void cleanup() { QDir::setCurrent(m_savedCurrent); }

    void folderFromEnvironment_data()
    {
        QTest::addColumn<QString>("configHome"); // "-" unsets; relative to the sandbox when it starts with "@"
        QTest::addColumn<QString>("expected");   // relative to the sandbox
        QTest::addRow("config home set") << "@/cfg" << "cfg/.karnodex";
        QTest::addRow("missing parents are made") << "@/deep/er/cfg" << "deep/er/cfg/.karnodex";
        QTest::addRow("unset falls back to ~/.config") << "-" << ".config/.karnodex";
        QTest::addRow("empty falls back to ~/.config") << "" << ".config/.karnodex";
        QTest::addRow("relative value is ignored") << "rel/cfg" << ".config/.karnodex";
    }

    void folderFromEnvironment()
    {
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        if (configHome == QLatin1String("-"))
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.replace('@', m_home.path())));
        QDir::setCurrent(m_home.path());

        QString problem = "not set";
        const QDir dir = GetAppDataDir(QStringLiteral(".karnodex"), &problem);
        const QString wanted = QDir(m_home.path()).filePath(expected);
        QCOMPARE(dir.absolutePath(), wanted);
        QCOMPARE(problem, QString());
        QVERIFY(QFileInfo(wanted).isDir());
        QVERIFY(!QFileInfo::exists(m_home.filePath("rel")));
        // A second call finds the folder and keeps its contents.
        QFile marker(dir.filePath("marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(GetAppDataDir(QStringLiteral(".karnodex")).absolutePath(), wanted);
        QVERIFY(QFile::exists(dir.filePath("marker")));
    }

    // A data folder that cannot be made or entered is never replaced by the
    // folder above it, where another program's files would be taken for
    // Scribant's: the result names the data folder, the problem says which
    // part stands in the way and why, and nothing is made or changed.
    //
    //   cfg/.karnodex -> ../media/usb/karnodex   (a drive that is not there)
    void folderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a link to a drive that is not there")
            << "dangling link" << "is a link to \"@/media/usb/karnodex\", which cannot be reached (No such file or "
                                  "directory)";
        QTest::addRow("a link to a file") << "link to file" << "is a link to \"@/cfg/notes\", which is not a folder";
        QTest::addRow("a file in its place") << "file" << "\"@/cfg/.karnodex\" is not a folder";
        QTest::addRow("the config home below a file") << "parent file" << "\"@/cfg\" is not a folder";
    }

    void folderThatCannotBeMadeIsNamed()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, reason);
        const QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QString root = sandbox.path();
        const QString cfg = root + "/cfg";
        if (blocker == QLatin1String("parent file")) {
            QVERIFY(ScribantTest::writeBytes(cfg, "a file"));
        } else {
            QVERIFY(QDir().mkpath(cfg));
            QVERIFY(QDir().mkpath(root + "/media"));
            QVERIFY(ScribantTest::writeBytes(cfg + "/autocorrect.json", "another program's"));
            QVERIFY(ScribantTest::writeBytes(cfg + "/notes", "a file"));
            if (blocker == QLatin1String("dangling link"))
                QVERIFY(QFile::link("../media/usb/karnodex", cfg + "/.karnodex"));
            else if (blocker == QLatin1String("link to file"))
                QVERIFY(QFile::link("notes", cfg + "/.karnodex"));
            else
                QVERIFY(ScribantTest::writeBytes(cfg + "/.karnodex", "a file"));
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(cfg));
        const QStringList before = entriesBelow(root);

        QString problem = "not set";
        const QDir dir = GetAppDataDir(QStringLiteral(".karnodex"), &problem);
        QCOMPARE(dir.absolutePath(), cfg + "/.karnodex");
        QVERIFY2(problem.contains(reason.replace('@', root)), qPrintable(problem));
        QCOMPARE(entriesBelow(root), before);
    }

    // Without HOME and XDG_CONFIG_HOME the home folder is the user's entry in
    // the user database, wherever the program is started from; never the
    // current folder (two starts from two folders would keep two sets of
    // lists). Only asked, never made: it is the real home.
    void homeFromTheUserDatabase_data()
    {
        QTest::addColumn<QString>("home"); // "-" unsets
        QTest::addRow("HOME unset") << "-";
        QTest::addRow("HOME empty") << "";
        QTest::addRow("HOME relative") << "rel/home";
    }

    void homeFromTheUserDatabase()
    {
        QFETCH(QString, home);
        const passwd* user = getpwuid(getuid());
        if (!user || !user->pw_dir || user->pw_dir[0] != '/')
            QSKIP("The user database has no home folder for this user");
        const QString expected = QDir::cleanPath(QFile::decodeName(user->pw_dir));
        qunsetenv("XDG_CONFIG_HOME");
        if (home == QLatin1String("-"))
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(home));
        for (const QString& current : {m_home.path(), QDir::rootPath()}) {
            QVERIFY(QDir::setCurrent(current));
            QCOMPARE(HomeFolder(), expected);
            QCOMPARE(AppDataFolder(), expected + "/.config");
        }
        ScribantTest::sandboxHome(m_home);
        QCOMPARE(HomeFolder(), m_home.path());
    }

private:
    QTemporaryDir m_home;
    QString m_savedCurrent;
};

QTEST_GUILESS_MAIN(TestAppDataDir)
#include "tst_appdatadir.moc"
