#include "mainwindow/unsavedtext.h"

#include "tests/common/syncrecorder.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));

} // namespace

class TestUnsavedText : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void writesUtf8UnderTheTime()
    {
        QString error;
        const QString path = WriteUnsavedText(QDir(m_dir->path()), QStringLiteral("Caf\u00e9\nline two"), kNow, &error);
        QCOMPARE(path, m_dir->filePath("Scribant-unsaved-20260304050607.txt"));
        QCOMPARE(ScribantTest::readAll(path), QByteArray("Caf\xc3\xa9\nline two"));
    }

    // A name in use, whoever's file it is, is never written: the next number is taken.
    void takenNamesAreLeftAlone()
    {
        QVERIFY(ScribantTest::writeBytes(m_dir->filePath("Scribant-unsaved-20260304050607.txt"), "mine"));
        QVERIFY(ScribantTest::writeBytes(m_dir->filePath("Scribant-unsaved-20260304050607-1.txt"), "also mine"));
        QString error;
        const QString path = WriteUnsavedText(QDir(m_dir->path()), QStringLiteral("new"), kNow, &error);
        QCOMPARE(path, m_dir->filePath("Scribant-unsaved-20260304050607-2.txt"));
        QCOMPARE(ScribantTest::readAll(path), QByteArray("new"));
        QCOMPARE(ScribantTest::readAll(m_dir->filePath("Scribant-unsaved-20260304050607.txt")), QByteArray("mine"));
        QCOMPARE(ScribantTest::readAll(m_dir->filePath("Scribant-unsaved-20260304050607-1.txt")),
                 QByteArray("also mine"));
    }

    void failureGivesAReasonAndLeavesNothing_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<int>("limit"); // bytes a file may have (a full disk), or -1 for none
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("reason"); // errno of the reason given for the folder

        QTest::addRow("folder is a file") << true << -1 << 4 << ENOTDIR;
        QTest::addRow("full disk: nothing fits") << false << 0 << 100 << EFBIG;
        // Below and above the size that the toolkit writes in one piece.
        QTest::addRow("full disk: part of a short text fits") << false << 10 << 100 << EFBIG;
        QTest::addRow("full disk: part of a long text fits") << false << 1024 << 64 * 1024 << EFBIG;
    }

    // When neither the folder nor the home folder takes the text, each real
    // reason is given, and no file is left, empty or cut short.
    void failureGivesAReasonAndLeavesNothing()
    {
        QFETCH(bool, folderIsAFile);
        QFETCH(int, limit);
        QFETCH(int, textSize);
        QFETCH(int, reason);
        QDir folder(m_dir->path());
        if (folderIsAFile) {
            QVERIFY(ScribantTest::writeBytes(m_dir->filePath("plain"), "x"));
            folder.setPath(m_dir->filePath("plain"));
        }
        // A home folder that takes nothing either: below a file.
        QVERIFY(ScribantTest::writeBytes(m_dir->filePath("homefile"), "x"));
        const QString home = m_dir->filePath("homefile/home");
        ScribantTest::CTemporaryVariable homeVariable("HOME", QFile::encodeName(home));
        QString path;
        QString error;
        {
            std::unique_ptr<ScribantTest::CFullDisk> full;
            if (limit >= 0) {
                full = std::make_unique<ScribantTest::CFullDisk>(rlim_t(limit));
                QVERIFY(full->IsSet());
            }
            path = WriteUnsavedText(folder, QString(textSize, QLatin1Char('x')), kNow, &error);
        }
        QVERIFY(path.isEmpty());
        QCOMPARE(error, QStringLiteral("%1: %2; %3: %4")
                            .arg(folder.absolutePath(), qt_error_string(reason), home, qt_error_string(ENOTDIR)));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 folderIsAFile ? QStringList({"homefile", "plain"}) : QStringList({"homefile"}));
    }

    // A settings folder that takes no file (it could not be made: a link to
    // a drive that is not there, a file in its place) does not lose the
    // text: it goes into the home folder, and nothing is made through the
    // link nor in the current folder.
    //
    //   config/.karnodex -> ../media/usb/karnodex
    void unusableFolderGivesTheTextToTheHome_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addRow("a link to a drive that is not there") << "dangling link";
        QTest::addRow("a file in its place") << "file";
        QTest::addRow("missing") << "missing";
        QTest::addRow("none at all (a relative path)") << "relative";
    }

    void unusableFolderGivesTheTextToTheHome()
    {
        QFETCH(QString, folder);
        const QDir root(m_dir->path());
        QVERIFY(root.mkpath("config") && root.mkpath("home") && root.mkpath("media") && root.mkpath("cwd"));
        const QString data = root.filePath("config/.karnodex");
        if (folder == QLatin1String("dangling link"))
            QVERIFY(QFile::link("../media/usb/karnodex", data));
        else if (folder == QLatin1String("file"))
            QVERIFY(ScribantTest::writeBytes(data, "x"));
        const QString home = root.filePath("home");
        ScribantTest::CTemporaryVariable homeVariable("HOME", QFile::encodeName(home));
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.filePath("cwd")));

        QString error;
        const QString path = WriteUnsavedText(folder == QLatin1String("relative") ? QDir(QString()) : QDir(data),
                                              QStringLiteral("kept words"), kNow, &error);
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(path, home + "/Scribant-unsaved-20260304050607.txt");
        QCOMPARE(ScribantTest::readAll(path), QByteArray("kept words"));
        QCOMPARE(QDir(root.filePath("config")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                         | QDir::System),
                 folder == QLatin1String("missing") || folder == QLatin1String("relative")
                     ? QStringList()
                     : QStringList({".karnodex"}));
        QCOMPARE(QDir(root.filePath("media")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(root.filePath("cwd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The place named to the user is where the text then goes, and no place
    // is named when none takes it (a home folder under a file, or missing,
    // as /nonexistent is for a user without a home).
    void placeNamedIsWhereTheTextGoes_data()
    {
        QTest::addColumn<QString>("folder"); // "folder", "file", "relative"
        QTest::addColumn<QString>("home");   // "folder", "under a file", "missing"
        QTest::addColumn<QString>("place");  // "data", "home" or empty
        QTest::addRow("the folder takes it") << "folder" << "folder" << "data";
        QTest::addRow("a file in the folder's place") << "file" << "folder" << "home";
        QTest::addRow("a relative folder") << "relative" << "folder" << "home";
        QTest::addRow("neither: home under a file") << "file" << "under a file" << "";
        QTest::addRow("neither: home missing") << "relative" << "missing" << "";
    }

    void placeNamedIsWhereTheTextGoes()
    {
        QFETCH(QString, folder);
        QFETCH(QString, home);
        QFETCH(QString, place);
        const QDir root(m_dir->path());
        const QString data = root.filePath("data");
        if (folder == QLatin1String("folder"))
            QVERIFY(root.mkpath("data"));
        else if (folder == QLatin1String("file"))
            QVERIFY(ScribantTest::writeBytes(data, "x"));
        QVERIFY(ScribantTest::writeBytes(root.filePath("blocked"), "x"));
        QString homePath = root.filePath("missing/home");
        if (home == QLatin1String("folder")) {
            homePath = root.filePath("home");
            QVERIFY(root.mkpath("home"));
        } else if (home == QLatin1String("under a file")) {
            homePath = root.filePath("blocked/home");
        }
        ScribantTest::CTemporaryVariable homeVariable("HOME", QFile::encodeName(homePath));
        const QDir given = folder == QLatin1String("relative") ? QDir(QStringLiteral("data")) : QDir(data);
        const QString expected = place == QLatin1String("data") ? data
                                 : place == QLatin1String("home") ? homePath
                                                                  : QString();

        QCOMPARE(UnsavedTextFolder(given), expected);
        QString error;
        const QString path = WriteUnsavedText(given, QStringLiteral("kept words"), kNow, &error);
        if (expected.isEmpty()) {
            QVERIFY(path.isEmpty());
            QVERIFY(!error.isEmpty());
        } else {
            QCOMPARE(QFileInfo(path).absolutePath(), expected);
        }
    }

    // The text is on the disk when the function returns: the file, then its
    // folder once the file is named there, so that a power cut right after a
    // logout keeps it, wherever it went.
    void textAndFolderAreSynced_data()
    {
        QTest::addColumn<bool>("folderUsable");
        QTest::addRow("in the folder given") << true;
        QTest::addRow("in the home folder") << false;
    }

    void textAndFolderAreSynced()
    {
        QFETCH(bool, folderUsable);
        const QString real = QFileInfo(m_dir->path()).canonicalFilePath();
        QVERIFY(QDir(real).mkpath("home") && QDir(real).mkpath("data"));
        ScribantTest::CTemporaryVariable homeVariable("HOME", QFile::encodeName(real + "/home"));
        const QString folder = folderUsable ? real + "/data" : real + "/missing";
        const QString kept = folderUsable ? folder : real + "/home";

        QString error;
        QString path;
        {
            ScribantTest::CSyncRecording recording;
            path = WriteUnsavedText(QDir(folder), QStringLiteral("words"), kNow, &error);
        }
        QCOMPARE(path, kept + "/Scribant-unsaved-20260304050607.txt");
        const QList<ScribantTest::SSyncRecord> records = ScribantTest::syncRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).path, path);
        QVERIFY(!records.at(0).folder);
        QCOMPARE(records.at(1).path, kept);
        QVERIFY(records.at(1).folder);
        QCOMPARE(records.at(1).entries, QStringList({"Scribant-unsaved-20260304050607.txt"}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestUnsavedText)
#include "tst_unsavedtext.moc"
