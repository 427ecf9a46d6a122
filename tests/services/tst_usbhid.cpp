/*
 * Drives the USB HID interface against a scripted fake backend that init installs fresh for each
 * test and cleanup removes, so device lists, handle counts and library load counts start at zero
 * every time. Each test adds a scripted device, opens it through its node and record, and then
 * checks result codes, report bytes, and the handles and reports the fake has captured. The tests
 * cover string narrowing, opening and reopening, reads, writes and their failures, report sizing,
 * reactions to device-change events, and how the backend libraries are loaded and released across
 * instances.
 */
#include "services/usbhid.h"

#include "services/usbhidreport.h"
#include "services/usbhidresult.h"
#include "tests/common/testsupport.h"
#include "tests/services/fakehid.h"

#include <QTest>

#include <memory>

namespace {

// Copies exactly GetSize bytes of the report's data, so comparisons see the leading id byte and
// any zero padding as well as the payload.
QByteArray Bytes(const CUsbHidReport& report)
{
    return QByteArray(reinterpret_cast<const char*>(report.GetData()), report.GetSize());
}

} // namespace

class tst_UsbHid : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        // A new fake per test resets its counters; tests reach its backend through the dereference
        // operator.
        m_fake.reset(new FakeHid::CInstalled);
    }

    void cleanup() { m_fake.reset(); }

    // Each row pairs a text with what NarrowString makes of it: every character keeps only its low
    // byte, so U+20AC becomes U+00AC, and U+0100, whose low byte is zero, ends the text at that
    // point.
    void narrowString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("narrowed");
        QTest::addRow("product name as it stands") << QStringLiteral("Karnodex IO") << QStringLiteral("Karnodex IO");
        QTest::addRow("Latin-1 characters stay") << QStringLiteral("K\u00e4rn\u00f6") << QStringLiteral("K\u00e4rn\u00f6");
        QTest::addRow("higher characters lose their high byte") << QStringLiteral("A\u20acB") << QStringLiteral("A\u00acB");
        QTest::addRow("U+0100 ends the text") << QStringLiteral("A\u0100B") << QStringLiteral("A");
        QTest::addRow("empty") << QString() << QString();
    }

    void narrowString()
    {
        QFETCH(QString, text);
        QFETCH(QString, narrowed);
        QCOMPARE(CUsbHid::NarrowString(text), narrowed);
    }

    void stringsAreNarrowedAndMissingOnesEmpty()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.product = QStringLiteral("IO \u20ac");
        // Only index 2 gets a string, so the later query for index 5 finds none.
        script.indexedStrings.insert(2, QStringLiteral("Two"));
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        QString text;
        QVERIFY(hid.GetString(CHidString::Product, 0, &text));
        QCOMPARE(text, QStringLiteral("IO \u00ac"));
        QVERIFY(hid.GetString(CHidString::Indexed, 2, &text));
        QCOMPARE(text, QStringLiteral("Two"));
        // A missing string returns false and clears the output text rather than leaving the
        // earlier value in it.
        QVERIFY(!hid.GetString(CHidString::Indexed, 5, &text));
        QVERIFY(text.isEmpty());
        CHidAttributes attributes;
        QVERIFY(hid.GetAttributes(&attributes));
        QCOMPARE(attributes.vendorId, quint16(0x1234));
        QCOMPARE(hid.GetDeviceId(), 7u);
    }

    void closedDeviceAnswersNotOpen()
    {
        CUsbHid hid;
        CUsbHidReport report;
        // A never-opened interface answers every report call with NotOpen but answers IsPresent
        // with NotConnected, and it takes no handles from the fake.
        QCOMPARE(hid.Close(), int(kUsbHidNotOpen));
        QCOMPARE(hid.ReadReport(report, 0), int(kUsbHidNotOpen));
        QCOMPARE(hid.WriteReport(report, 0), int(kUsbHidNotOpen));
        QCOMPARE(hid.WriteReportSync(report), int(kUsbHidNotOpen));
        QCOMPARE(hid.SetFeature(report), int(kUsbHidNotOpen));
        QCOMPARE(hid.GetFeature(report), int(kUsbHidNotOpen));
        QCOMPARE(hid.IsPresent(), int(kUsbHidNotConnected));
        QCOMPARE(hid.GetDeviceId(), 0u);
        QString text = QStringLiteral("old");
        QVERIFY(!hid.GetString(CHidString::Product, 0, &text));
        QVERIFY(text.isEmpty());
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    void openUsesThreeHandlesAndReopenClosesTheOldOnes()
    {
        const CFakeHidDevice script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        QVERIFY(hid.IsOpen());
        QCOMPARE((*m_fake)->OpenHandleCount(), 3);
        // Opening again while already open closes the old three handles first, so the count stays
        // at three rather than rising to six.
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        QCOMPARE((*m_fake)->OpenHandleCount(), 3);
        QCOMPARE(hid.IsPresent(), int(kUsbHidSuccess));
        QCOMPARE(hid.Close(), int(kUsbHidSuccess));
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
        QCOMPARE(hid.IsPresent(), int(kUsbHidNotConnected));
    }

    // Rows script which access modes the fake grants and whether report lengths can be read: query
    // access plus the overlapped handles is enough, but an open with no write handle, with no
    // access, or without report lengths fails.
    void openFailures_data()
    {
        QTest::addColumn<bool>("readWrite");
        QTest::addColumn<bool>("query");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("capabilitiesFail");
        QTest::addColumn<int>("result");
        QTest::addRow("query access only, overlapped handles open") << false << true << true << false
                                                                   << int(kUsbHidSuccess);
        QTest::addRow("query access only, no write handle") << false << true << false << false
                                                           << int(kUsbHidOpenFailed);
        QTest::addRow("no access at all") << false << false << true << false << int(kUsbHidOpenFailed);
        QTest::addRow("no report lengths") << true << true << true << true << int(kUsbHidOpenFailed);
    }

    void openFailures()
    {
        QFETCH(bool, readWrite);
        QFETCH(bool, query);
        QFETCH(bool, write);
        QFETCH(bool, capabilitiesFail);
        QFETCH(int, result);
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.readWriteAccess = readWrite;
        script.queryAccess = query;
        script.writeAccess = write;
        script.capabilitiesFail = capabilitiesFail;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), result);
        QCOMPARE(hid.IsOpen(), result == kUsbHidSuccess);
        // A failed open must give back every handle it had already taken.
        QCOMPARE((*m_fake)->OpenHandleCount(), result == kUsbHidSuccess ? 3 : 0);
    }

    void queryOnlyHandleCannotWriteSynchronously()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.readWriteAccess = false;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidReport report;
        // With read-write access refused, the synchronous write fails, while the overlapped
        // WriteReport on the same open interface still succeeds.
        QCOMPARE(hid.WriteReportSync(report), int(kUsbHidWriteFailed));
        QCOMPARE(hid.WriteReport(report, 100), int(kUsbHidSuccess));
    }

    void readPutsTheIdFirstAndSizesTheReport()
    {
        const CFakeHidDevice script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        (*m_fake)->PushInputReport(script.node, QByteArray::fromHex("01020304050607"));
        (*m_fake)->PushInputReport(script.node, QByteArray::fromHex("0a0b"));
        CUsbHidReport report;
        QCOMPARE(hid.ReadReport(report, 0), int(kUsbHidSuccess));
        // An unnumbered device's input arrives without an id byte, so the read puts a zero id
        // first: seven payload bytes become an eight-byte report.
        QCOMPARE(Bytes(report), QByteArray::fromHex("0001020304050607"));
        // A shorter report leaves nothing of the one before.
        QCOMPARE(hid.ReadReport(report, 0), int(kUsbHidSuccess));
        // The report keeps its eight-byte size, and zeros fill every byte after the two new ones.
        QCOMPARE(Bytes(report), QByteArray::fromHex("000a0b0000000000"));
        // With the queue empty and a zero timeout, the read reports a timeout.
        QCOMPARE(hid.ReadReport(report, 0), int(kUsbHidReadTimedOut));
    }

    void readOfANumberedDeviceKeepsItsId()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.capabilities.numbered = true;
        script.capabilities.inputLength = 4;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        (*m_fake)->PushInputReport(script.node, QByteArray::fromHex("05aabbcc"));
        // A numbered device delivers its own id byte, so the four bytes come back unchanged, and a
        // report built with no payload still grows to the device's input length of four.
        CUsbHidReport report(0);
        QCOMPARE(hid.ReadReport(report, 0), int(kUsbHidSuccess));
        QCOMPARE(Bytes(report), QByteArray::fromHex("05aabbcc"));
    }

    void disconnectionWhileReadingCloses()
    {
        const CFakeHidDevice script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        (*m_fake)->Unplug(script.node);
        CUsbHidReport report;
        // Unplugged under an open interface, the read answers NotConnected and closes the
        // interface together with all three handles.
        QCOMPARE(hid.ReadReport(report, 1000), int(kUsbHidNotConnected));
        QVERIFY(!hid.IsOpen());
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    void writesAreSizedToTheDeviceAndCaptured()
    {
        const CFakeHidDevice script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidReport small(2);
        *small.GetPayloadByte(0) = 0x11;
        *small.GetPayloadByte(1) = 0x22;
        // The two-byte payload is padded to the device's output length of eight, with a zero id
        // byte first, and the report itself is resized, so the synchronous write then sends the
        // same eight bytes.
        QCOMPARE(hid.WriteReport(small, 100), int(kUsbHidSuccess));
        QCOMPARE(small.GetSize(), quint16(8));
        QCOMPARE(hid.WriteReportSync(small), int(kUsbHidSuccess));
        const QList<QByteArray> expected = {QByteArray::fromHex("0011220000000000"),
                                            QByteArray::fromHex("0011220000000000")};
        QCOMPARE((*m_fake)->OutputReports(script.node), expected);

        CUsbHidReport request;
        // Only the id is set; GetFeature fills in the rest from the fake's reply, id byte
        // included, and SetFeature sends those bytes back unchanged.
        request.SetReportId(3);
        (*m_fake)->SetFeatureReply(script.node, QByteArray::fromHex("03112233"));
        QCOMPARE(hid.GetFeature(request), int(kUsbHidSuccess));
        QCOMPARE(Bytes(request), QByteArray::fromHex("03112233"));
        QCOMPARE(hid.SetFeature(request), int(kUsbHidSuccess));
        QCOMPARE((*m_fake)->FeatureReports(script.node), QList<QByteArray>{QByteArray::fromHex("03112233")});
    }

    // A write timeout affects only the overlapped WriteReport; the synchronous write and both
    // feature calls still succeed. A general failure makes each call fail, and GetFeature reports
    // its own failure code.
    void writeAndFeatureFailures_data()
    {
        QTest::addColumn<bool>("timesOut");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("sync");
        QTest::addColumn<int>("setFeature");
        QTest::addColumn<int>("getFeature");
        QTest::addRow("write times out") << true << false << int(kUsbHidWriteTimedOut) << int(kUsbHidSuccess)
                                         << int(kUsbHidSuccess) << int(kUsbHidSuccess);
        QTest::addRow("everything fails") << false << true << int(kUsbHidWriteFailed) << int(kUsbHidWriteFailed)
                                          << int(kUsbHidWriteFailed) << int(kUsbHidGetFeatureFailed);
    }

    void writeAndFeatureFailures()
    {
        QFETCH(bool, timesOut);
        QFETCH(bool, fails);
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.writeTimesOut = timesOut;
        script.writeFails = fails;
        script.featureFails = fails;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidReport report;
        // QTEST compares each result with the column of the same name in the current row.
        QTEST(hid.WriteReport(report, 10), "write");
        QTEST(hid.WriteReportSync(report), "sync");
        QTEST(hid.SetFeature(report), "setFeature");
        QTEST(hid.GetFeature(report), "getFeature");
    }

    void prepareSizesReports()
    {
        CFakeHidDevice script = FakeHid::Device(0, 7);
        script.capabilities.inputLength = 300;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        CUsbHidReport report;
        // An input length of 300 needs the 16-bit report size; PrepareInputReport returns the
        // length and resizes the report to it.
        QCOMPARE(hid.PrepareInputReport(&report), 300);
        QCOMPARE(report.GetSize(), quint16(300));
        // Given a null report, the call only returns the length; eight and four are the scripted
        // device's output and feature lengths.
        QCOMPARE(hid.PrepareOutputReport(nullptr), 8);
        QCOMPARE(hid.PrepareFeatureReport(&report), 4);
        QCOMPARE(report.GetSize(), quint16(4));
    }

    // Device changes for each state of the interface.
    void onDeviceChange_data()
    {
        // Rows give the interface state before the event and the expected outcome: an arrival
        // reopens a closed interface only once its device is back; a removal or other event closes
        // an open interface only when its device is gone; an arrival while open, or a removal
        // while the device is still there, answers NothingToDo.
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("unplug");
        QTest::addColumn<bool>("replug");
        QTest::addColumn<bool>("reopenFails");
        QTest::addColumn<quint32>("event");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("openAfter");
        QTest::addRow("arrival, open") << true << false << false << false << kHidEventArrival
                                       << int(kUsbHidNothingToDo) << true;
        QTest::addRow("arrival, closed after unplug, still gone") << false << true << false << false
                                                                  << kHidEventArrival << int(kUsbHidNotPresent) << false;
        QTest::addRow("arrival, closed after unplug, back") << false << true << true << false << kHidEventArrival
                                                            << int(kUsbHidReopened) << true;
        QTest::addRow("arrival, back but cannot be opened") << false << true << true << true << kHidEventArrival
                                                            << int(kUsbHidOpenFailed) << false;
        QTest::addRow("removal, still present") << true << false << false << false << kHidEventRemoveComplete
                                                << int(kUsbHidNothingToDo) << true;
        QTest::addRow("removal, open and gone") << true << true << false << false << kHidEventRemoveComplete
                                                << int(kUsbHidNotConnected) << false;
        QTest::addRow("removal, closed and gone") << false << true << false << false << kHidEventRemoveComplete
                                                  << int(kUsbHidNotOpen) << false;
        QTest::addRow("other event, open and gone") << true << true << false << false << kHidEventNodesChanged
                                                    << int(kUsbHidNotConnected) << false;
    }

    void onDeviceChange()
    {
        QFETCH(bool, open);
        QFETCH(bool, unplug);
        QFETCH(bool, replug);
        QFETCH(bool, reopenFails);
        QFETCH(quint32, event);
        QFETCH(int, result);
        QFETCH(bool, openAfter);
        CFakeHidDevice script = FakeHid::Device(0, 7);
        // A device whose report lengths fail cannot be opened at all, which the failing-reopen row
        // depends on.
        script.capabilitiesFail = reopenFails;
        (*m_fake)->AddDevice(script);
        CUsbHid hid;
        if (reopenFails) {
            // Opened first through a twin of the same identity that answers
            // its report lengths and then goes away for good.
            CFakeHidDevice good = script;
            good.capabilitiesFail = false;
            good.node = QStringLiteral("/dev/hidraw9");
            (*m_fake)->AddDevice(good);
            // The twin's node is opened with the failing device's record, so the interface later
            // looks for that device rather than for the twin.
            QCOMPARE(hid.Open(good.node, FakeHid::Record(script)), int(kUsbHidSuccess));
            (*m_fake)->Unplug(good.node);
        } else {
            QCOMPARE(hid.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
        }
        if (unplug)
            (*m_fake)->Unplug(script.node);
        if (!open)
            hid.Close();
        if (replug)
            (*m_fake)->Replug(script.node, QStringLiteral("/dev/hidraw4"));
        QCOMPARE(hid.OnDeviceChange(event), result);
        QCOMPARE(hid.IsOpen(), openAfter);
        if (result == kUsbHidReopened) {
            // Found under its identity at its new node.
            QCOMPARE(hid.IsPresent(), int(kUsbHidSuccess));
            // A successful reopen holds the same three handles as a fresh open.
            QCOMPARE((*m_fake)->OpenHandleCount(), 3);
        }
    }

    void librariesAreLoadedOnceForTwoUsers()
    {
        {
            CUsbHid first;
            CUsbHid second;
            // Two live instances share a single load of the backend libraries, and they are
            // unloaded only when the last instance goes.
            QCOMPARE((*m_fake)->LoadCount(), 1);
            QCOMPARE((*m_fake)->UnloadCount(), 0);
        }
        QCOMPARE((*m_fake)->UnloadCount(), 1);
    }

    void aFailedLoadReachesNothingAndGivesBackNothingItDidNotTake()
    {
        const CFakeHidDevice script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(script);
        (*m_fake)->SetLoadFails(true);
        auto failed = std::make_unique<CUsbHid>();
        // With loading failing, the open fails before any handle is taken, and an arrival event
        // then finds nothing.
        QCOMPARE(failed->Open(script.node, FakeHid::Record(script)), int(kUsbHidOpenFailed));
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
        QCOMPARE(failed->OnDeviceChange(kHidEventArrival), int(kUsbHidNotPresent));
        // The failed load is already undone once, before its instance is destroyed.
        QCOMPARE((*m_fake)->UnloadCount(), 1);

        (*m_fake)->SetLoadFails(false);
        CUsbHid working;
        QCOMPARE((*m_fake)->LoadCount(), 2);
        failed.reset();
        // Destroying the instance whose load failed leaves the unload count at one, so it does not
        // release the libraries the working instance loaded.
        QCOMPARE((*m_fake)->UnloadCount(), 1);
        QCOMPARE(working.Open(script.node, FakeHid::Record(script)), int(kUsbHidSuccess));
    }

private:
    // Owns the installed fake for the current test only.
    std::unique_ptr<FakeHid::CInstalled> m_fake;
};

QTEST_GUILESS_MAIN(tst_UsbHid)
#include "tst_usbhid.moc"
