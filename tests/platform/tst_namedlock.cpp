#include "platform/namedlock.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_NamedLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* name : {"TMPDIR", "XDG_CACHE_HOME"}) {
            if (qEnvironmentVariableIsSet(name))
                m_environment.insert(name, qgetenv(name));
        }
    }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    // The tests below change where temp and cache folders are: put them back.
    void cleanup()
    {
        for (const char* name : {"TMPDIR", "XDG_CACHE_HOME"}) {
            if (m_environment.contains(name))
                qputenv(name, m_environment.value(name));
            else
                qunsetenv(name);
        }
    }

    void heldLockRefusesEveryOtherHolder()
    {
        CNamedLock first;
        QCOMPARE(first.Check(QStringLiteral("Scribant"), true), 0);
        QVERIFY(first.IsHeld());
        QCOMPARE(first.Check(QStringLiteral("Scribant"), true), -1);

        // A second object in the same process sees the name as taken.
        CNamedLock second;
        QCOMPARE(second.Check(QStringLiteral("Scribant"), true), 1);
        QVERIFY(!second.IsHeld());
        QCOMPARE(second.Check(QStringLiteral("Other"), true), 0);

        first.Release();
        QCOMPARE(second.Check(QStringLiteral("Scribant"), true), -1);
        CNamedLock third;
        QCOMPARE(third.Check(QStringLiteral("Scribant"), true), 0);
        QVERIFY(QFileInfo(m_runtime.filePath(QStringLiteral("Scribant.lock"))).permissions()
                == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                    | QFileDevice::WriteUser));
    }

    void probeKeepsNothing()
    {
        CNamedLock probe;
        QCOMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 0);
        QVERIFY(!probe.IsHeld());
        CNamedLock other;
        QCOMPARE(other.Check(QStringLiteral("SurtitraReporter"), true), 0);
        QCOMPARE(probe.Check(QStringLiteral("SurtitraReporter"), false), 1);
    }

    void destructorReleases()
    {
        {
            CNamedLock scoped;
            QCOMPARE(scoped.Check(QStringLiteral("claimdevice_1a"), true), 0);
        }
        CNamedLock next;
        QCOMPARE(next.Check(QStringLiteral("claimdevice_1a"), true), 0);
    }

    void namesStayInTheLockFolder()
    {
        CNamedLock lock;
        QCOMPARE(lock.Check(QStringLiteral("../escape"), true), 0);
        QVERIFY(QFileInfo::exists(m_runtime.filePath(QStringLiteral(".._escape.lock"))));
        QVERIFY(!QFileInfo::exists(QFileInfo(m_runtime.path()).dir().filePath(QStringLiteral("escape.lock"))));
    }

    // Without a runtime folder the locks live in "scribant-locks-<uid>" in the
    // temp folder, which anybody could have made first: it is used only when
    // it is a real folder of this user that nobody else may enter; otherwise
    // the locks go to a private folder in the user's cache folder.
    void lockFolderWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QString>("found"); // what stands under the name in the temp folder
        QTest::addColumn<bool>("shared");   // true: that folder is used

        QTest::addRow("nothing: made private") << "nothing" << true;
        QTest::addRow("a private folder of ours") << "private folder" << true;
        QTest::addRow("a folder that others may enter") << "open folder" << false;
        QTest::addRow("a folder that others may only read") << "readable folder" << false;
        QTest::addRow("a link to a private folder of ours") << "link" << false;
        QTest::addRow("a file") << "file" << false;
        QTest::addRow("a folder of another user") << "foreign folder" << false;
    }

    void lockFolderWithoutRuntimeFolder()
    {
        QFETCH(QString, found);
        QFETCH(bool, shared);

        QTemporaryDir temp;
        QTemporaryDir home;
        QVERIFY(temp.isValid() && home.isValid());
        const QString name = temp.filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
        const QByteArray path = QFile::encodeName(name);
        if (found == QLatin1String("private folder")) {
            QVERIFY(mkdir(path.constData(), 0700) == 0);
        } else if (found == QLatin1String("open folder") || found == QLatin1String("readable folder")) {
            QVERIFY(mkdir(path.constData(), 0700) == 0);
            // chmod, not mkdir's mode: the umask must not narrow it.
            QVERIFY(chmod(path.constData(), found == QLatin1String("open folder") ? 01777 : 0755) == 0);
        } else if (found == QLatin1String("link")) {
            const QByteArray target = QFile::encodeName(temp.filePath(QStringLiteral("elsewhere")));
            QVERIFY(mkdir(target.constData(), 0700) == 0);
            QVERIFY(symlink(target.constData(), path.constData()) == 0);
        } else if (found == QLatin1String("file")) {
            QVERIFY(ScribantTest::writeBytes(name, "taken"));
        } else if (found == QLatin1String("foreign folder")) {
            if (getuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(mkdir(path.constData(), 0700) == 0);
            QVERIFY(chown(path.constData(), 4321, 4321) == 0);
        }
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));

        const QString own = home.filePath(QStringLiteral("cache/scribant-locks"));
        const QString folder = CNamedLock::LockFolder();
        QCOMPARE(folder, shared ? name : own);
        QFileInfo info(folder);
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // Locks work there, and a second object sees the name as taken.
        CNamedLock first;
        QCOMPARE(first.Check(QStringLiteral("Scribant"), true), 0);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Scribant.lock"))));
        CNamedLock second;
        QCOMPARE(second.Check(QStringLiteral("Scribant"), true), 1);
        if (found == QLatin1String("link"))
            QVERIFY(QDir(temp.filePath(QStringLiteral("elsewhere"))).isEmpty());
    }

    // With the temp folder's name taken and no cache folder to be made, no
    // lock can be had: that counts as a running copy.
    void noSafeLockFolder()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(ScribantTest::writeBytes(temp.filePath(QStringLiteral("scribant-locks-%1").arg(getuid())), "taken"));
        QVERIFY(ScribantTest::writeBytes(temp.filePath(QStringLiteral("cache")), "a file, not a folder"));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.filePath(QStringLiteral("cache"))));

        QCOMPARE(CNamedLock::LockFolder(), QString());
        CNamedLock lock;
        QCOMPARE(lock.Check(QStringLiteral("Scribant"), true), 1);
        QVERIFY(!lock.IsHeld());
    }

private:
    QTemporaryDir m_runtime;
    QMap<QByteArray, QByteArray> m_environment;
};

QTEST_GUILESS_MAIN(tst_NamedLock)
#include "tst_namedlock.moc"
