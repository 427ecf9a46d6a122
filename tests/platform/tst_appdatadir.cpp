#include "platform/appdatadir.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

        const QDir dir = GetAppDataDir(QStringLiteral(".karnodex"));
        const QString wanted = QDir(m_home.path()).filePath(expected);
        QCOMPARE(dir.absolutePath(), wanted);
        QVERIFY(QFileInfo(wanted).isDir());
        QVERIFY(!QFileInfo::exists(m_home.filePath("rel")));
        // A second call finds the folder and keeps its contents.
        QFile marker(dir.filePath("marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(GetAppDataDir(QStringLiteral(".karnodex")).absolutePath(), wanted);
        QVERIFY(QFile::exists(dir.filePath("marker")));
    }

    void folderThatCannotBeMadeLeavesTheFolderAbove()
    {
        const QString cfg = m_home.filePath("blocked");
        QVERIFY(QDir().mkpath(cfg));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(cfg));
        QFile blocker(cfg + "/.karnodex");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(GetAppDataDir(QStringLiteral(".karnodex")).absolutePath(), cfg);
    }

    void noHomeAtAllGivesTheCurrentFolder()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        QDir::setCurrent(m_home.path());
        QCOMPARE(GetAppDataDir(QStringLiteral(".karnodex")).absolutePath(), m_home.filePath(".karnodex"));
        ScribantTest::sandboxHome(m_home);
    }

private:
    QTemporaryDir m_home;
    QString m_savedCurrent;
};

QTEST_GUILESS_MAIN(TestAppDataDir)
#include "tst_appdatadir.moc"
