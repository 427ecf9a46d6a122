/*
 * Tests CLinuxUsbStrings, which reads a USB string by index through a usbfs node: first the
 * language list, then the string in a language chosen from it. CScriptedUsbStrings overrides
 * ControlTransfer to answer from a script and record each request's fields. This lets the tests
 * check the number, order and contents of requests without hardware. The plain class is used only
 * against /dev/null, to show a device that refuses the request. Other slots check the accepted
 * index range, and that a node that cannot be opened is logged once per node.
 */
#include "platform/linuxusbstrings.h"

#include "tests/common/testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cstring>

namespace {

// Stands in for the device behind the node: answers each request with the
// next scripted descriptor (hex; "fail" for a failed transfer) and records
// the requests.
class CScriptedUsbStrings : public CLinuxUsbStrings
{
public:
    // Answers are used front to back, one for each request.
    explicit CScriptedUsbStrings(const QList<QByteArray>& answers)
        : m_answers(answers)
    {
    }

    QStringList Requests() const { return m_requests; }

protected:
    int ControlTransfer(int fd, const CUsbControlRequest& request, quint8* buffer) override
    {
        // Fails before recording, so a request with no open descriptor leaves no trace in
        // Requests.
        if (fd < 0)
            return -1;
        // Recorded as type, request, value and index in padded hex, then the length in decimal,
        // for example "80 06 0305 0409 255".
        m_requests.append(QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(request.requestType, 2, 16, QLatin1Char('0'))
                              .arg(request.request, 2, 16, QLatin1Char('0'))
                              .arg(request.value, 4, 16, QLatin1Char('0'))
                              .arg(request.index, 4, 16, QLatin1Char('0'))
                              .arg(request.length));
        // An exhausted script fails too; a "fail" entry is used up, so the next request gets the
        // next answer.
        if (m_answers.isEmpty() || m_answers.first() == "fail") {
            if (!m_answers.isEmpty())
                m_answers.removeFirst();
            return -1;
        }
        // fromHex skips the spaces in the scripted answers. The bytes are cut to the length asked
        // for and their count is returned as the transfer result.
        const QByteArray answer = QByteArray::fromHex(m_answers.takeFirst()).left(request.length);
        std::memcpy(buffer, answer.constData(), size_t(answer.size()));
        return int(answer.size());
    }

private:
    QList<QByteArray> m_answers;
    QStringList m_requests;
};

// A character device that is there on every machine; the scripted device
// never uses it.
const QString kCharacterDevice = QStringLiteral("/dev/null");

} // namespace

class tst_LinuxUsbStrings : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void readsTheLanguageListThenTheString_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");
        // Every Read starts with this request: value 0300 asks for index 0, the language list,
        // with length 255.
        const QString languages = QStringLiteral("80 06 0300 0000 255");
        QTest::addRow("US English")
            << QList<QByteArray>{"04030904", "0a034b0061007200"} << QStringList{languages, "80 06 0305 0409 255"}
            << true << QStringLiteral("Kar");
        // Without the language that the other rows ask for, the index field takes the first one in
        // the list, 0407.
        QTest::addRow("the device's first language when it has no US English")
            << QList<QByteArray>{"0603070413 04", "0403 4900"} << QStringList{languages, "80 06 0305 0407 255"}
            << true << QStringLiteral("I");
        // If the language list fails, only one request is made and Read returns false.
        QTest::addRow("no language list: the string is not asked for")
            << QList<QByteArray>{"fail"} << QStringList{languages} << false << QString();
        QTest::addRow("an empty language list: the string is not asked for")
            << QList<QByteArray>{"0203"} << QStringList{languages} << false << QString();
        QTest::addRow("the string request fails")
            << QList<QByteArray>{"04030904", "fail"} << QStringList{languages, "80 06 0305 0409 255"} << false
            << QString();
        QTest::addRow("the answer is no string descriptor")
            << QList<QByteArray>{"04030904", "0401 4b00"} << QStringList{languages, "80 06 0305 0409 255"} << false
            << QString();
    }

    void readsTheLanguageListThenTheString()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QStringList, requests);
        QFETCH(bool, read);
        QFETCH(QString, text);
        CScriptedUsbStrings strings(answers);
        QString got = QStringLiteral("untouched");
        QCOMPARE(strings.Read(kCharacterDevice, 5, &got), read);
        // On failure, the output string is left as it was.
        QCOMPARE(got, read ? text : QStringLiteral("untouched"));
        QCOMPARE(strings.Requests(), requests);
    }

    void onlyOneByteIndexesAboveZeroAreAskedFor_data()
    {
        QTest::addColumn<int>("index");
        // Index 0, negatives and values above 255 are refused before any request; 255 is accepted
        // and goes into the low byte of the value, as 03ff.
        QTest::addRow("0, the language list") << 0;
        QTest::addRow("negative") << -1;
        QTest::addRow("above one byte") << 256;
    }

    void onlyOneByteIndexesAboveZeroAreAskedFor()
    {
        QFETCH(int, index);
        CScriptedUsbStrings strings({"04030904", "04034b00"});
        QString text;
        QVERIFY(!strings.Read(kCharacterDevice, index, &text));
        QVERIFY(strings.Requests().isEmpty());
        QVERIFY(strings.Read(kCharacterDevice, 255, &text));
        QCOMPARE(strings.Requests().last(), QStringLiteral("80 06 03ff 0409 255"));
    }

    void aNodeThatCannotBeOpenedIsNamedInTheLogOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("missing (no usbfs, or the device is gone)") << QStringLiteral("missing");
        QTest::addRow("a FIFO, which must not make the open wait") << QStringLiteral("fifo");
        QTest::addRow("a plain file") << QStringLiteral("file");
    }

    void aNodeThatCannotBeOpenedIsNamedInTheLogOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The node is named like a usbfs device file. In the missing case, nothing is created at
        // the path.
        const QString node = dir.filePath(QStringLiteral("005"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        else if (kind == QLatin1String("file"))
            QVERIFY(ScribantTest::writeBytes(node, "\x12\x03"));
        const QString other = dir.filePath(QStringLiteral("006"));

        CScriptedUsbStrings strings({"04030904", "04034b00"});
        QString text = QStringLiteral("untouched");
        const QRegularExpression named(QStringLiteral("^USB strings by index are not available: %1 cannot be opened "
                                                      ".*70-scribant-karnodex\\.rules")
                                           .arg(QRegularExpression::escape(node)));
        // Expected once; the failOnWarning that follows makes a second warning for the same node
        // fail the test.
        QTest::ignoreMessage(QtWarningMsg, named);
        QVERIFY(!strings.Read(node, 2, &text));
        QTest::failOnWarning(named);
        QVERIFY(!strings.Read(node, 5, &text));
        QCOMPARE(text, QStringLiteral("untouched"));
        // Opening failed, so no transfer was tried.
        QVERIFY(strings.Requests().isEmpty());

        // Another node is named once too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(other)));
        QVERIFY(!strings.Read(other, 2, &text));
    }

    // A character device that is no usbfs node goes as far as the request,
    // which the system refuses: not available, and nothing for the log.
    void aDeviceThatRefusesTheRequestGivesNoString()
    {
        // /dev/null opens, but the system refuses the transfer. Read returns false with no
        // warning, and the text is left unchanged.
        CLinuxUsbStrings strings;
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QString text = QStringLiteral("untouched");
        QVERIFY(!strings.Read(kCharacterDevice, 2, &text));
        QCOMPARE(text, QStringLiteral("untouched"));
    }
};

QTEST_GUILESS_MAIN(tst_LinuxUsbStrings)
#include "tst_linuxusbstrings.moc"
