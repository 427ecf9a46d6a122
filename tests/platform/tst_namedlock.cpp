#include "platform/namedlock.h"

#include "tests/common/testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_NamedLock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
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

private:
    QTemporaryDir m_runtime;
};

QTEST_GUILESS_MAIN(tst_NamedLock)
#include "tst_namedlock.moc"
