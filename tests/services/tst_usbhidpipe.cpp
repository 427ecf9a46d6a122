/*
 * Tests CUsbHidPipe's read thread and how it works with a CUsbHidPipeDataHandler: when reports are
 * delivered and how they are shaped, how Start and Stop may be called, and the lifetime rules
 * between a pipe and its receiver. CRecordingReceiver copies each report and its thread under a
 * mutex, because OnReport runs on the pipe's read thread while the test thread reads the lists.
 * init opens one pipe on a fake device with id 7. cleanup destroys the pipe before the fake and
 * checks that the fake never saw a handle closed while a read was in progress.
 */
#include "services/usbhidpipe.h"

#include "services/usbhidpipedatahandler.h"
#include "services/usbhidreport.h"
#include "services/usbhidresult.h"
#include "tests/common/testsupport.h"
#include "tests/services/fakehid.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Copies every report it is handed, with the thread it came on.
class CRecordingReceiver : public CUsbHidPipeDataHandler
{
public:
    // A receiver destroyed while attached stops its pipe. GetPipe is null once the pipe has
    // detached it or been destroyed.
    ~CRecordingReceiver() override
    {
        if (GetPipe())
            GetPipe()->Stop();
    }

    void OnReport(CUsbHidReport* report) override
    {
        QMutexLocker lock(&m_mutex);
        m_reports.append(QByteArray(reinterpret_cast<const char*>(report->GetData()), report->GetSize()));
        m_threads.append(QThread::currentThread());
        // Calling Stop from OnReport is refused with a warning, which onReportCannotStopItsOwnPipe
        // relies on.
        if (m_stopOwnPipe)
            GetPipe()->Stop();
    }

    QList<QByteArray> Reports() const
    {
        QMutexLocker lock(&m_mutex);
        return m_reports;
    }

    QList<QThread*> Threads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads;
    }

    void StopOwnPipe() { m_stopOwnPipe = true; }

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_reports;
    QList<QThread*> m_threads;
    bool m_stopOwnPipe = false;
};

} // namespace

class tst_UsbHidPipe : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_fake.reset(new FakeHid::CInstalled);
        m_script = FakeHid::Device(0, 7);
        (*m_fake)->AddDevice(m_script);
        m_pipe.reset(new CUsbHidPipe);
        QCOMPARE(m_pipe->Open(m_script.node, FakeHid::Record(m_script)), int(kUsbHidSuccess));
    }

    void cleanup()
    {
        // The pipe is destroyed first, so ClosedWhileReading covers its shutdown.
        m_pipe.reset();
        QVERIFY(!(*m_fake)->ClosedWhileReading());
        m_fake.reset();
    }

    // A device without report ids gets a zero id byte prepended and is padded to 8 bytes. Seven
    // bytes 01 to 07 become 00 01 to 07, and "ff" becomes 00 ff followed by six zeros. After Stop
    // the receiver is detached.
    void reportsReachTheReceiverOnTheReadThreadIdFirst()
    {
        CRecordingReceiver receiver;
        receiver.SetPipe(m_pipe.get());
        QVERIFY(receiver.Start());
        (*m_fake)->PushInputReport(m_script.node, QByteArray::fromHex("01020304050607"));
        (*m_fake)->PushInputReport(m_script.node, QByteArray::fromHex("ff"));
        QTRY_COMPARE(receiver.Reports().size(), 2);
        QCOMPARE(receiver.Reports()[0], QByteArray::fromHex("0001020304050607"));
        QCOMPARE(receiver.Reports()[1], QByteArray::fromHex("00ff000000000000"));
        QVERIFY(receiver.Threads()[0] != QThread::currentThread());
        m_pipe->Stop();
        QVERIFY(!receiver.GetPipe());
    }

    // A receiver without a pipe cannot start, and a null receiver is refused. A pipe that is
    // running refuses a second Start until Stop.
    void aSecondStartIsRefused()
    {
        CRecordingReceiver receiver;
        QVERIFY(!receiver.Start());
        QVERIFY(!m_pipe->Start(nullptr));
        QVERIFY(m_pipe->Start(&receiver));
        QCOMPARE(receiver.GetPipe(), m_pipe.get());
        QVERIFY(!m_pipe->Start(&receiver));
        m_pipe->Stop();
        QVERIFY(m_pipe->Start(&receiver));
        // The receiver goes first and stops the pipe it was started on.
    }

    // Stop waits until the blocked read has ended, detaches the receiver, and leaves the pipe
    // open.
    void stopEndsABlockedReadAndDetaches()
    {
        CRecordingReceiver receiver;
        receiver.SetPipe(m_pipe.get());
        QVERIFY(receiver.Start());
        QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        m_pipe->Stop();
        QCOMPARE((*m_fake)->ReadersWaiting(), 0);
        QVERIFY(!receiver.GetPipe());
        QVERIFY(m_pipe->IsOpen());
    }

    // After a hang-up the loop stops reading and waits only for Stop. The unchanged ReadCallCount
    // shows that Stop triggers no further read.
    void afterAHangUpTheLoopWaitsForTheStopAlone()
    {
        CRecordingReceiver receiver;
        QVERIFY(m_pipe->Start(&receiver));
        QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        (*m_fake)->Unplug(m_script.node);
        QTRY_COMPARE((*m_fake)->StopWaiters(), 1);
        const int reads = (*m_fake)->ReadCallCount();
        m_pipe->Stop();
        QCOMPARE((*m_fake)->StopWaiters(), 0);
        QCOMPARE((*m_fake)->ReadCallCount(), reads);
    }

    void closeStopsTheLoopBeforeTheHandlesClose()
    {
        CRecordingReceiver receiver;
        receiver.SetPipe(m_pipe.get());
        QVERIFY(receiver.Start());
        QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        // Close stops the read loop before closing the handles, so every handle ends up closed.
        QCOMPARE(m_pipe->Close(), int(kUsbHidSuccess));
        QVERIFY(!(*m_fake)->ClosedWhileReading());
        QVERIFY(!receiver.GetPipe());
        QCOMPARE((*m_fake)->OpenHandleCount(), 0);
    }

    void openOnARunningPipeStopsItFirst()
    {
        CRecordingReceiver receiver;
        QVERIFY(m_pipe->Start(&receiver));
        QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        // Reopening a running pipe stops it, closes the old handles and leaves the 3 handles of
        // the new open.
        QCOMPARE(m_pipe->Open(m_script.node, FakeHid::Record(m_script)), int(kUsbHidSuccess));
        QVERIFY(!(*m_fake)->ClosedWhileReading());
        QCOMPARE((*m_fake)->OpenHandleCount(), 3);
    }

    void destroyingTheRunningPipeStopsIt()
    {
        CRecordingReceiver receiver;
        receiver.SetPipe(m_pipe.get());
        QVERIFY(receiver.Start());
        QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        // Destroying the pipe stops its loop before the handles close and detaches the receiver.
        m_pipe.reset();
        QVERIFY(!(*m_fake)->ClosedWhileReading());
        QVERIFY(!receiver.GetPipe());
    }

    void aDestroyedReceiverStopsItsPipe()
    {
        {
            CRecordingReceiver receiver;
            receiver.SetPipe(m_pipe.get());
            QVERIFY(receiver.Start());
            QTRY_COMPARE((*m_fake)->ReadersWaiting(), 1);
        }
        // The receiver's destructor stopped the pipe, so no read is left waiting.
        QCOMPARE((*m_fake)->ReadersWaiting(), 0);
        // The pipe holds no receiver any more and can start again.
        CRecordingReceiver next;
        QVERIFY(m_pipe->Start(&next));
    }

    // A receiver given a pipe that it never started, and the pipe destroyed
    // first: the receiver's destructors must not reach the destroyed pipe.
    void aReceiverOutlivesAPipeItNeverStarted()
    {
        // The pipe clears the receiver's pointer when it is destroyed, so Start fails and the
        // receiver's destructor has no pipe to stop.
        auto receiver = std::make_unique<CRecordingReceiver>();
        receiver->SetPipe(m_pipe.get());
        QCOMPARE(receiver->GetPipe(), m_pipe.get());
        m_pipe.reset();
        QVERIFY(!receiver->GetPipe());
        QVERIFY(!receiver->Start());
        receiver.reset();
    }

    void onReportCannotStopItsOwnPipe()
    {
        CRecordingReceiver receiver;
        receiver.SetPipe(m_pipe.get());
        receiver.StopOwnPipe();
        QVERIFY(receiver.Start());
        // Each refused Stop logs this warning. Reading continues and the receiver stays attached,
        // as the second report shows.
        QTest::ignoreMessage(QtWarningMsg, "CUsbHidPipe::Stop: refused on the pipe's own read thread");
        (*m_fake)->PushInputReport(m_script.node, QByteArray::fromHex("01"));
        QTRY_COMPARE(receiver.Reports().size(), 1);
        QTest::ignoreMessage(QtWarningMsg, "CUsbHidPipe::Stop: refused on the pipe's own read thread");
        (*m_fake)->PushInputReport(m_script.node, QByteArray::fromHex("02"));
        QTRY_COMPARE(receiver.Reports().size(), 2);
        QCOMPARE(receiver.GetPipe(), m_pipe.get());
        m_pipe->Stop();
    }

    void aNumberedDeviceHandsItsIdsOn()
    {
        CFakeHidDevice numbered = FakeHid::Device(1, 8);
        // On a numbered device the first byte is the report id and is passed on unchanged. A short
        // report is padded to the input length of 4, so "01dd" becomes "01dd0000".
        numbered.capabilities.numbered = true;
        numbered.capabilities.inputLength = 4;
        (*m_fake)->AddDevice(numbered);
        CUsbHidPipe pipe;
        QCOMPARE(pipe.Open(numbered.node, FakeHid::Record(numbered)), int(kUsbHidSuccess));
        CRecordingReceiver receiver;
        QVERIFY(pipe.Start(&receiver));
        (*m_fake)->PushInputReport(numbered.node, QByteArray::fromHex("02aabbcc"));
        (*m_fake)->PushInputReport(numbered.node, QByteArray::fromHex("01dd"));
        QTRY_COMPARE(receiver.Reports().size(), 2);
        QCOMPARE(receiver.Reports()[0], QByteArray::fromHex("02aabbcc"));
        QCOMPARE(receiver.Reports()[1], QByteArray::fromHex("01dd0000"));
        pipe.Stop();
    }

private:
    std::unique_ptr<FakeHid::CInstalled> m_fake;
    std::unique_ptr<CUsbHidPipe> m_pipe;
    CFakeHidDevice m_script;
};

QTEST_GUILESS_MAIN(tst_UsbHidPipe)
#include "tst_usbhidpipe.moc"
