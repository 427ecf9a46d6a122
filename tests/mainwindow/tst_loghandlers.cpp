/*
 * Tests BytesToHex in its pointer-and-count form and its QByteArray form, and the file message
 * handler set by InstallFileLogHandler. The handler tests install it, log, then call
 * qInstallMessageHandler(nullptr) to go back to Qt's default handler before checking the file, so
 * no test leaves its handler behind. They check UTF-8 lines with a timestamp and level prefix, a
 * line dropped when the file cannot be made, and a FIFO or a link to one left as it was.
 */
#include "mainwindow/loghandlers.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestLogHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bytesToHex_data();
    void bytesToHex();
    void byteArrayConvertsEveryByte();
    void fileHandlerWritesUtf8Lines();
    void fileHandlerLosesLineOfUnopenableFile();
    void fileHandlerNeverWritesIntoASpecialFile_data();
    void fileHandlerNeverWritesIntoASpecialFile();
};

void TestLogHandlers::init()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestLogHandlers::bytesToHex_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("hex");
    // Bytes are written as two upper-case hex digits with the separator only between them; reverse
    // starts from the last byte.
    QTest::addRow("two bytes") << QByteArray("\x0a\xff", 2) << QStringLiteral(" ") << false << QStringLiteral("0A FF");
    QTest::addRow("two bytes reversed") << QByteArray("\x0a\xff", 2) << QStringLiteral(" ") << true << QStringLiteral("FF 0A");
    QTest::addRow("nothing") << QByteArray() << QStringLiteral(" ") << false << QString();
    QTest::addRow("one byte has no separator") << QByteArray("\x80", 1) << QStringLiteral(":") << false << QStringLiteral("80");
    QTest::addRow("longer separator, zero byte") << QByteArray("\x00\x01\x7f", 3) << QStringLiteral(", ") << false
                                                 << QStringLiteral("00, 01, 7F");
}

void TestLogHandlers::bytesToHex()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(bool, reverse);
    QFETCH(QString, hex);
    // The size is cast to quint8, so this form is only given the short arrays of these rows; the
    // 300-byte case below uses the QByteArray form alone.
    QCOMPARE(BytesToHex(reinterpret_cast<const unsigned char*>(bytes.constData()), quint8(bytes.size()), separator,
                        reverse),
             hex);
    QCOMPARE(BytesToHex(bytes, separator, reverse), hex);
}

void TestLogHandlers::byteArrayConvertsEveryByte()
{
    QByteArray bytes(300, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 256);
    const QString hex = BytesToHex(bytes, QString(), false);
    // With an empty separator each byte gives two characters: 300 bytes give 600.
    QCOMPARE(hex.size(), 600);
    QVERIFY(hex.startsWith(QStringLiteral("000102")));
    // The last three bytes are 297, 298 and 299 modulo 256, that is 41, 42 and 43: 0x29, 0x2A and
    // 0x2B.
    QVERIFY(hex.endsWith(QStringLiteral("292A2B")));
}

void TestLogHandlers::fileHandlerWritesUtf8Lines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scribant.log"));
    InstallFileLogHandler(path);
    qDebug("debug Ærø ✓");
    qWarning("warning Ærø ✓");
    qCritical("critical Ærø ✓");
    qInstallMessageHandler(nullptr);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Three messages, each ending in a newline, split into three lines and an empty one after the
    // last newline.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.last().isEmpty());
    // Each line starts with a date, a time and " | "; the debug line has no level word, while
    // warning and critical lines get "Warning: " and "Critical: ".
    const QString stamp = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\| ");
    QVERIFY(QRegularExpression(stamp + QStringLiteral("debug Ærø ✓$")).match(lines.at(0)).hasMatch());
    QVERIFY(QRegularExpression(stamp + QStringLiteral("Warning: warning Ærø ✓$")).match(lines.at(1)).hasMatch());
    QVERIFY(QRegularExpression(stamp + QStringLiteral("Critical: critical Ærø ✓$")).match(lines.at(2)).hasMatch());
}

void TestLogHandlers::fileHandlerLosesLineOfUnopenableFile()
{
    QTemporaryDir dir;
    // The parent of the log file is a file, so the log cannot be created.
    QFile parent(dir.filePath(QStringLiteral("file")));
    QVERIFY(parent.open(QIODevice::WriteOnly));
    parent.close();
    // The path's parent is a regular file, so the log file can never be created there.
    InstallFileLogHandler(dir.filePath(QStringLiteral("file/scribant.log")));
    qWarning("lost");
    qInstallMessageHandler(nullptr);
    // Besides no file being made, reaching this line shows that qWarning returned without
    // blocking.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("file/scribant.log"))));
}

void TestLogHandlers::fileHandlerNeverWritesIntoASpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a FIFO") << "fifo";
    QTest::addRow("a link to a FIFO") << "link to fifo";
}

// A FIFO in place of the log file would hold the program in the open of
// every message (nobody reads it); the line is lost instead, at once.
void TestLogHandlers::fileHandlerNeverWritesIntoASpecialFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scribant.log"));
    QVERIFY(ScribantTest::makeSpecialTarget(path, kind));
    InstallFileLogHandler(path);
    qWarning("lost");
    qInstallMessageHandler(nullptr);
    // The target is still of the same kind, so the handler did not replace the FIFO or the link
    // with a regular file.
    QCOMPARE(ScribantTest::kindOf(path), kind);
}

QTEST_GUILESS_MAIN(TestLogHandlers)
#include "tst_loghandlers.moc"
