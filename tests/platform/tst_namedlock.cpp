#include "platform/namedlock.h"
#include "platform/regularfileopen.h"

#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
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

    // A runtime folder that is set but cannot serve counts as unset: the
    // locks go to the temp folder's private folder instead of refusing every
    // start.
    void lockFolderFromRuntimeFolder_data()
    {
        QTest::addColumn<QString>("found"); // what XDG_RUNTIME_DIR names
        QTest::addColumn<bool>("used");     // true: the runtime folder holds the locks

        QTest::addRow("a private folder of ours") << "private folder" << true;
        QTest::addRow("a link to a private folder of ours") << "link" << true;
        QTest::addRow("missing") << "nothing" << false;
        QTest::addRow("a file") << "file" << false;
        QTest::addRow("a folder that others may enter") << "open folder" << false;
        QTest::addRow("a folder open to all") << "shared folder" << false;
        QTest::addRow("a folder of another user") << "foreign folder" << false;
        QTest::addRow("a relative path") << "relative" << false;
    }

    void lockFolderFromRuntimeFolder()
    {
        QFETCH(QString, found);
        QFETCH(bool, used);

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QString runtime = temp.filePath(QStringLiteral("run"));
        const QByteArray path = QFile::encodeName(runtime);
        if (found == QLatin1String("private folder")) {
            QVERIFY(mkdir(path.constData(), 0700) == 0);
        } else if (found == QLatin1String("link")) {
            const QByteArray target = QFile::encodeName(temp.filePath(QStringLiteral("elsewhere")));
            QVERIFY(mkdir(target.constData(), 0700) == 0);
            QVERIFY(symlink(target.constData(), path.constData()) == 0);
        } else if (found == QLatin1String("file")) {
            QVERIFY(ScribantTest::writeBytes(runtime, "not a folder"));
        } else if (found == QLatin1String("open folder") || found == QLatin1String("shared folder")) {
            QVERIFY(mkdir(path.constData(), 0700) == 0);
            // Only the lock's own checks read these bits (as root the kernel would not).
            QVERIFY(chmod(path.constData(), found == QLatin1String("open folder") ? 0755 : 01777) == 0);
        } else if (found == QLatin1String("foreign folder")) {
            if (getuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(mkdir(path.constData(), 0700) == 0);
            QVERIFY(chown(path.constData(), 4321, 4321) == 0);
        } else if (found == QLatin1String("relative")) {
            runtime = QStringLiteral("run");
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.filePath(QStringLiteral("cache"))));

        const QString fallback = temp.filePath(QStringLiteral("scribant-locks-%1").arg(getuid()));
        const QString folder = CNamedLock::LockFolder();
        QCOMPARE(folder, used ? runtime : fallback);
        CNamedLock first;
        QCOMPARE(first.Check(QStringLiteral("Scribant"), true), 0);
        QCOMPARE(first.Problem(), QString());
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Scribant.lock"))));
        CNamedLock second;
        QCOMPARE(second.Check(QStringLiteral("Scribant"), true), 1);
        // Taken, which is no problem of the lock folder.
        QCOMPARE(second.Problem(), QString());
    }

    // With no usable runtime folder, the temp folder's name taken and no
    // cache folder to be made, no lock can be had, and each folder tried
    // says why.
    void noSafeLockFolder()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        ScribantTest::SBlockedLockFolders blocked;
        QVERIFY(ScribantTest::blockEveryLockFolder(temp, &blocked));

        const QString problem = QStringList{blocked.runtime + QStringLiteral(": ") + qt_error_string(ENOENT),
                                            blocked.shared + QStringLiteral(": not a folder"),
                                            temp.filePath(QStringLiteral("cache/scribant-locks")) + QStringLiteral(": ")
                                                + qt_error_string(ENOTDIR)}
                                    .join(QLatin1Char('\n'));
        QString found;
        QCOMPARE(CNamedLock::LockFolder(&found), QString());
        QCOMPARE(found, problem);
        CNamedLock lock;
        QCOMPARE(lock.Check(QStringLiteral("Scribant"), true), 1);
        QVERIFY(!lock.IsHeld());
        QCOMPARE(lock.Problem(), problem);
    }

    // A folder that serves but takes no lock file is a problem too, not a
    // copy that runs.
    void lockFileThatCannotBeMade()
    {
        QVERIFY(QDir(m_runtime.path()).mkdir(QStringLiteral("Blocked.lock")));
        CNamedLock lock;
        QCOMPARE(lock.Check(QStringLiteral("Blocked"), true), 1);
        QCOMPARE(lock.Problem(),
                 m_runtime.filePath(QStringLiteral("Blocked.lock")) + QStringLiteral(": ") + NotRegularFileReason());
    }

    // The temp folder is always an absolute path, even where the toolkit's
    // own gives none ($TMPDIR naming a missing folder).
    void tempFolder_data()
    {
        QTest::addColumn<QString>("tmpdir"); // "-": unset
        QTest::addColumn<QString>("folder");

        QTest::addRow("unset: /tmp") << "-" << "/tmp";
        QTest::addRow("empty: /tmp") << "" << "/tmp";
        QTest::addRow("relative: /tmp") << "tmp" << "/tmp";
        QTest::addRow("absolute, cleaned") << "/var//tmp/" << "/var/tmp";
        QTest::addRow("absolute and missing: kept as named") << "/nonexistent/tmp" << "/nonexistent/tmp";
    }

    void tempFolder()
    {
        QFETCH(QString, tmpdir);
        QFETCH(QString, folder);
        if (tmpdir == QLatin1String("-"))
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", QFile::encodeName(tmpdir));
        QCOMPARE(CNamedLock::TempFolder(), folder);
    }

    // $TMPDIR naming a missing folder once made the lock folder the relative
    // "scribant-locks-<uid>" of wherever the program was started, so copies
    // started from two folders ran side by side. Now the temp folder is
    // passed over like any other that cannot serve.
    void missingTempFolder()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QDir root(temp.path());
        QVERIFY(root.mkdir(QStringLiteral("cwd")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("cwd"))));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("missing"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral("cache"))));

        QString problem;
        const QString folder = CNamedLock::LockFolder(&problem);
        CNamedLock lock;
        const int result = lock.Check(QStringLiteral("Scribant"), true);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(folder, root.filePath(QStringLiteral("cache/scribant-locks")));
        QCOMPARE(result, 0);
        QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("cache/scribant-locks/Scribant.lock"))));
        QVERIFY(QDir(root.filePath(QStringLiteral("cwd"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot
                                                                     | QDir::Hidden | QDir::System));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("missing"))));
    }

    // A lock file given by its path, without a name beside it to fall back
    // to: only a regular file (or a link to one) serves, and nothing that
    // stands there instead is opened for long, changed, or made through a
    // link that leads nowhere.
    void lockFileByPath_data()
    {
        ScribantTest::addSpecialTargetRows();
        QTest::addRow("a link to nothing") << "link to nothing";
        QTest::addRow("the folder is a file") << "parent file";
    }

    void lockFileByPath()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("data/Scribant-settings.lock"));
        if (kind == QLatin1String("parent file")) {
            QVERIFY(ScribantTest::writeBytes(folder.filePath(QStringLiteral("data")), "not a folder"));
        } else {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("data")));
            if (kind == QLatin1String("link to nothing"))
                QVERIFY(QFile::link(path + QStringLiteral(".target"), path));
            else
                QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
        }
        const QString found = ScribantTest::kindOf(path);

        CNamedLock lock;
        QCOMPARE(lock.CheckFile(path, true), 1);
        QVERIFY(!lock.IsHeld());
        QVERIFY2(lock.Problem().startsWith(path + QStringLiteral(": ")), qPrintable(lock.Problem()));
        QCOMPARE(ScribantTest::kindOf(path), found);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".target")) || kind != QLatin1String("link to nothing"));
    }

    // A dotfile manager links every file of a folder, the lock file too: the
    // link is followed to the regular file, as the system would, and whoever
    // locks that file, by the link or by its own path, sees it taken.
    //
    //   data/Scribant-settings.lock -> ../dotfiles/Scribant-settings.lock
    void lockFileThroughALink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("a link to a regular file") << "../dotfiles/Scribant-settings.lock";
        QTest::addRow("a link to a link to a regular file") << "../dotfiles/chain.lock";
    }

    void lockFileThroughALink()
    {
        QFETCH(QString, text);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir root(folder.path());
        QVERIFY(root.mkdir(QStringLiteral("data")) && root.mkdir(QStringLiteral("dotfiles")));
        const QString target = root.filePath(QStringLiteral("dotfiles/Scribant-settings.lock"));
        QVERIFY(ScribantTest::writeBytes(target, ""));
        QVERIFY(QFile::link(QStringLiteral("Scribant-settings.lock"),
                            root.filePath(QStringLiteral("dotfiles/chain.lock"))));
        const QString path = root.filePath(QStringLiteral("data/Scribant-settings.lock"));
        const QString fallback = root.filePath(QStringLiteral("data/.Scribant-settings.lock"));
        QVERIFY(QFile::link(text, path));

        CNamedLock first;
        QCOMPARE(first.CheckFile(path, true, fallback), 0);
        QVERIFY(first.IsHeld());
        CNamedLock second;
        QCOMPARE(second.CheckFile(path, true, fallback), 1);
        QCOMPARE(second.Problem(), QString());
        CNamedLock byItsOwnPath;
        QCOMPARE(byItsOwnPath.CheckFile(target, true), 1);
        QCOMPARE(byItsOwnPath.Problem(), QString());
        // The link is still a link, and nothing was made beside it.
        QCOMPARE(ScribantTest::kindOf(path), QStringLiteral("link to ") + (text.endsWith(QLatin1String("chain.lock"))
                                                                               ? QStringLiteral("link to file")
                                                                               : QStringLiteral("file")));
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(root.filePath(QStringLiteral("data"))).entryList(everything),
                 QStringList({QStringLiteral("Scribant-settings.lock")}));
        first.Release();
        QCOMPARE(second.CheckFile(path, true, fallback), 0);
    }

    // Something other than a regular file at the lock file's name (a FIFO, a
    // folder, a link that leads nowhere or to such a thing) is no reason to
    // go without a lock: the fixed name beside it is locked instead, the same
    // by every copy, and what stands at the first name is left as it is.
    // Only when that name is no regular file either is there no lock.
    void lockFileFallsBackToTheNameBeside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fallbackUsable");
        for (const char* kind : {"fifo", "link to fifo", "folder", "link to folder", "link to nothing"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, and a FIFO at the name beside it", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void lockFileFallsBackToTheNameBeside()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fallbackUsable);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Scribant-settings.lock"));
        const QString fallback = folder.filePath(QStringLiteral(".Scribant-settings.lock"));
        if (kind == QLatin1String("link to nothing"))
            QVERIFY(QFile::link(path + QStringLiteral(".target"), path));
        else
            QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
        if (!fallbackUsable)
            QVERIFY(ScribantTest::makeSpecialTarget(fallback, QStringLiteral("fifo")));
        const QString found = ScribantTest::kindOf(path);

        CNamedLock first;
        CNamedLock second;
        if (fallbackUsable) {
            QCOMPARE(first.CheckFile(path, true, fallback), 0);
            QCOMPARE(ScribantTest::kindOf(fallback), QStringLiteral("file"));
            QCOMPARE(second.CheckFile(path, true, fallback), 1);
            QCOMPARE(second.Problem(), QString());
        } else {
            QCOMPARE(first.CheckFile(path, true, fallback), 1);
            QVERIFY(!first.IsHeld());
            const QStringList lines = first.Problem().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.at(0).startsWith(path + QStringLiteral(": ")), qPrintable(first.Problem()));
            QVERIFY2(lines.at(1).startsWith(fallback + QStringLiteral(": ")), qPrintable(first.Problem()));
            QCOMPARE(ScribantTest::kindOf(fallback), QStringLiteral("fifo"));
        }
        QCOMPARE(ScribantTest::kindOf(path), found);
        if (kind == QLatin1String("link to nothing"))
            QVERIFY(!QFileInfo::exists(path + QStringLiteral(".target")));
    }

    // Where the lock file can be made, it is held like a named lock: a second
    // object sees it taken, and it is free again once released.
    void lockFileByPathHeld()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Scribant-settings.lock"));
        CNamedLock first;
        QCOMPARE(first.CheckFile(path, true), 0);
        QCOMPARE(first.CheckFile(path, true), -1);
        QVERIFY(QFileInfo(path).permissions()
                == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                    | QFileDevice::WriteUser));
        CNamedLock second;
        QCOMPARE(second.CheckFile(path, true), 1);
        QCOMPARE(second.Problem(), QString());
        first.Release();
        QCOMPARE(second.CheckFile(path, true), 0);
        QVERIFY(QFileInfo(path).isFile());
    }

private:
    QTemporaryDir m_runtime;
    QMap<QByteArray, QByteArray> m_environment;
};

QTEST_GUILESS_MAIN(tst_NamedLock)
#include "tst_namedlock.moc"
