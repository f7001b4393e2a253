/*
 * Tests how the link sends writes, against a fake device on a pseudo-terminal. Each test starts
 * from a closed link, a fresh fake device and the link opened on that device's port. Commands are
 * queued through LinkHarness::dispose. Results are read from the device's recorded requests with
 * their send times, from the link's ReadyRead and sigWriteTimeout signals, and from
 * PendingWriteQueue's size. The logging tests install captureDebug, which keeps debug lines and
 * passes every message on to the handler it replaced, and they put the old handler back before
 * asserting.
 */
#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "linkharness.h"
#include "pendingwritequeue.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QtTest>

using communication::CommunicationExecute;

namespace
{

// Timers may fire a little early (coarse timers) and, under load, any time
// later: waits for a resend allow for that, and nothing bounds a gap above.
constexpr qint64 EarliestResendMs = 740;
// Upper wait for one resend; six of these bound the first send plus five resends.
constexpr int ResendWaitMs = 5000;

// Shared by all logging tests, so each one clears it before installing the handler.
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

// Keeps only debug-level text, but forwards every message type, so other output still reaches the
// previous handler.
void captureDebug(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg)
        capturedLines << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// One write outstanding at a time: acknowledgement, resends, time-out.
class TestSender : public QObject
{
    Q_OBJECT

private:
    FakeProcessor *device = nullptr;

    QString port() const { return device->portName(); }

    // Builds a command with this sequence and payload and queues it for the current device's port.
    void dispose(quint8 seq, const QByteArray &payload)
    {
        LinkHarness::dispose(port(), LinkHarness::command(seq, payload));
    }

private slots:
    void init()
    {
        LinkHarness::close();
        device = new FakeProcessor(this);
        QVERIFY(LinkHarness::openPort(port()));
    }

    // The link is closed before the device it was opened on is deleted.
    void cleanup()
    {
        LinkHarness::close();
        delete device;
        device = nullptr;
    }

    void acknowledgementSendsNextWriteAtOnce()
    {
        device->setAnswerDelay(100);
        dispose(20, QByteArray::fromHex("0904A0"));
        dispose(21, QByteArray::fromHex("0905A1"));
        dispose(22, QByteArray::fromHex("0906A2"));
        // With a 100 ms answer delay, all three go out and none is repeated; each gap shorter than
        // EarliestResendMs shows the send followed the acknowledgement.
        QVERIFY(device->waitForRequests(3));
        QVERIFY(device->waitForQuiet(1000));
        const auto sent = device->requests();
        QCOMPARE(sent.size(), 3); // nothing resent
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sent.at(i).seq, quint8(20 + i));
        for (int i = 1; i < 3; ++i)
            QVERIFY2(sent.at(i).atMs - sent.at(i - 1).atMs < EarliestResendMs,
                     "the next write waited for a timer instead of the acknowledgement");
    }

    void unansweredWriteIsResentFiveTimesThenTimesOut()
    {
        device->setSilent(true);
        SignalRecorder timeouts(LinkHarness::link(), &CommunicationExecute::sigWriteTimeout);
        const ComData first = LinkHarness::command(30, QByteArray::fromHex("0904A0"));
        LinkHarness::dispose(port(), first);
        QVERIFY(device->waitForRequests(1));
        // Waits behind the outstanding write and goes down with it.
        dispose(31, QByteArray::fromHex("0905A1"));
        // Lets the handler take the second write before the time-out is awaited, so it is really
        // queued behind the first.
        LinkHarness::syncHandler();

        QTRY_VERIFY_WITH_TIMEOUT(timeouts.count() >= 1, 6 * ResendWaitMs);
        LinkHarness::runInLink([] {}); // the time-out's own work is done
        const auto sent = device->requests();
        // One original send plus five resends, each byte for byte the first frame.
        QCOMPARE(sent.size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(sent.at(i).frame, first.data);
        for (int i = 1; i < 6; ++i) {
            const qint64 gap = sent.at(i).atMs - sent.at(i - 1).atMs;
            QVERIFY2(gap >= EarliestResendMs, qPrintable(QString::number(gap)));
        }
        QCOMPARE(timeouts.count(), 1);
        QCOMPARE(timeouts.at(0).at(0).toString(), port());
        QCOMPARE(timeouts.at(0).at(1).toByteArray(), first.data);
        // The write queued behind it (seq 31) was discarded along with the timed-out one.
        QCOMPARE(PendingWriteQueue::size(), 0);

        // Given up for good: no further resend, the dropped write never goes out.
        QVERIFY(device->waitForQuiet(1500));
        QCOMPARE(device->requests().size(), 6);
        QCOMPARE(timeouts.count(), 1);
    }

    void replyAfterThirdResendCompletesWrite()
    {
        // The original and the first two resends go unanswered, so the third resend (the fourth
        // request) is answered; seq 41 then follows at once, giving five requests in all.
        device->dropNextRequests(3);
        SignalRecorder timeouts(LinkHarness::link(), &CommunicationExecute::sigWriteTimeout);
        dispose(40, QByteArray::fromHex("0806 7F"));
        dispose(41, QByteArray::fromHex("0807 7F"));
        QVERIFY(device->waitForRequests(5, 8000));
        QVERIFY(device->waitForQuiet(1200));
        const auto sent = device->requests();
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.at(3).seq, quint8(40));
        QCOMPARE(sent.at(4).seq, quint8(41));
        QVERIFY(sent.at(4).atMs - sent.at(3).atMs < EarliestResendMs);
        QCOMPARE(timeouts.count(), 0);
    }

    void mismatchedReplyDoesNotStopResends()
    {
        device->setSilent(true);
        SignalRecorder replies(LinkHarness::link(), &CommunicationExecute::ReadyRead);
        dispose(50, QByteArray::fromHex("0904A0"));
        QVERIFY(device->waitForRequests(1));
        // The reply carries seq 51 while 50 is outstanding; it is still handed on as ReadyRead,
        // but the write stays unanswered.
        device->sendRaw(FakeProcessor::replyFrame(51, QByteArray::fromHex("F70100")));
        QTRY_COMPARE(replies.count(), 1);
        QVERIFY(device->waitForRequests(2, ResendWaitMs));
        QCOMPARE(device->requests().at(1).seq, quint8(50));
    }

    void foreignPureAcknowledgementChangesNothing()
    {
        device->setSilent(true);
        dispose(52, QByteArray::fromHex("0904A0"));
        QVERIFY(device->waitForRequests(1));
        // An empty reply frame with a sequence other than the outstanding 52 must not count as its
        // acknowledgement.
        device->sendRaw(FakeProcessor::replyFrame(53, {}));
        QVERIFY(device->waitForRequests(2, ResendWaitMs));
        QCOMPARE(device->requests().at(1).seq, quint8(52));
    }

    void closeStopsResendsAndTimeout()
    {
        device->setSilent(true);
        SignalRecorder timeouts(LinkHarness::link(), &CommunicationExecute::sigWriteTimeout);
        dispose(60, QByteArray::fromHex("0904A0"));
        QVERIFY(device->waitForRequests(1));
        LinkHarness::close();
        // Waits longer than a resend interval; neither a time-out nor a second request may appear
        // after close.
        QVERIFY(!timeouts.wait(5500));
        QCOMPARE(device->requests().size(), 1);
    }

    void writesWithoutDeviceOrFrameAreDropped()
    {
        // Off line the senders name no device: such writes never queue.
        LinkHarness::dispose(QString(), LinkHarness::command(70, QByteArray::fromHex("0904A0")));
        // An empty ComData carries no frame and is dropped like the write without a port.
        LinkHarness::dispose(port(), ComData{});
        // Lets the handler process both writes before the queue is inspected.
        LinkHarness::syncHandler();
        QCOMPARE(PendingWriteQueue::size(), 0);
    }

    void sendLineIsLoggedForCommandsButNotHeartbeats()
    {
        capturedLines.clear();
        previousHandler = qInstallMessageHandler(captureDebug);
        // FA must produce no send line, which the final check on "fa" confirms.
        dispose(80, QByteArray::fromHex("FA"));
        QVERIFY(device->waitForRequests(1));
        // Idle again, so the next write goes out from the idle state too.
        LinkHarness::close();
        QVERIFY(LinkHarness::openPort(port()));
        dispose(81, QByteArray::fromHex("0904A0"));
        QVERIFY(device->waitForRequests(2));
        // Flushes the link's pending work so the log line for seq 81 is captured before the
        // handler is restored.
        LinkHarness::runInLink([] {}); // the line is written before the frame
        qInstallMessageHandler(previousHandler);
        const QStringList sendLines = capturedLines.filter("发送数据");
        QCOMPARE(sendLines.size(), 1);
        QVERIFY(sendLines.first().contains("09"));
        QVERIFY(!sendLines.first().contains("fa"));
    }

    // The frame dumps have a logging category of their own to switch off.
    void frameDumpsCanBeSwitchedOff()
    {
        capturedLines.clear();
        // Turns off the frame-dump category for this test only; the empty rule set afterward
        // restores the default for later tests.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.link.frames=false"));
        previousHandler = qInstallMessageHandler(captureDebug);
        dispose(85, QByteArray::fromHex("0904A0"));
        QVERIFY(device->waitForRequests(1));
        LinkHarness::runInLink([] {});
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(capturedLines.filter("发送数据").isEmpty());
        QCOMPARE(device->requests().size(), 1);
    }

    void passwordDigitsAreMaskedInDiagnostics()
    {
        capturedLines.clear();
        device->setSilent(true);
        previousHandler = qInstallMessageHandler(captureDebug);
        // Password 7 3 9 1 5 8, lock on.
        dispose(90, QByteArray::fromHex("E304070309010508 01"));
        // The device is silent, so a second request is a resend, and it must log too.
        QVERIFY(device->waitForRequests(2, ResendWaitMs)); // one resend line too
        LinkHarness::runInLink([] {});
        qInstallMessageHandler(previousHandler);
        const QStringList lines = capturedLines.filter(QRegularExpression("发送数据|reWrite"));
        // At least the send line and one resend line, so masking is checked on both paths.
        QVERIFY(lines.size() >= 2);
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QRegularExpression("07\\W*03\\W*09\\W*01\\W*05\\W*08")),
                     qPrintable(line));
    }
};

VELMORA_TEST_MAIN(TestSender)
#include "tst_sender.moc"
