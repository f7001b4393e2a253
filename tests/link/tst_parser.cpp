#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "framecutter.h"
#include "linkharness.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using communication::CommunicationExecute;

namespace
{

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Bytes the link holds back from source as an unfinished frame.
int heldBytes(const QString &source)
{
    int held = -1;
    LinkHarness::runInLink(
        [&held, &source] { held = LinkHarness::link()->receiveBufferSize(source); });
    return held;
}

QList<QByteArray> payloadsOf(const SignalRecorder &replies)
{
    QList<QByteArray> payloads;
    for (const QVariantList &args : replies.records())
        payloads << args.at(0).toByteArray();
    return payloads;
}

// An image whose bytes hold both headers, inside fields and across fields.
QByteArray imageWithHeaders()
{
    QByteArray image = FakeProcessor::patternImage(7);
    image.replace(10, 3, hex("FD32E2"));        // input A gains
    image.replace(100, 6, hex("AD2156050000")); // looks like a whole empty frame
    image.replace(700, 6, hex("FD32E2010000")); // looks like a pure acknowledgement
    image.replace(1171, 3, hex("AD2156"));      // header fields at the very end
    return image;
}

} // namespace

// Cutting the device's byte stream into frames, over a real pseudo-terminal.
class TestParser : public QObject
{
    Q_OBJECT

private:
    FakeProcessor *device = nullptr;
    std::unique_ptr<SignalRecorder> replies;

private slots:
    void init()
    {
        LinkHarness::close();
        device = new FakeProcessor(this);
        QVERIFY(LinkHarness::openPort(device->portName()));
        replies =
            std::make_unique<SignalRecorder>(LinkHarness::link(), &CommunicationExecute::ReadyRead);
    }

    void cleanup()
    {
        LinkHarness::close();
        replies.reset();
        delete device;
    }

    void fullImageArrivesWhateverTheReads_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("one read") << 0;
        QTest::newRow("single bytes") << 1;
        QTest::newRow("seven bytes") << 7;
        QTest::newRow("64 bytes") << 64;
    }

    void fullImageArrivesWhateverTheReads()
    {
        QFETCH(int, chunk);
        const QByteArray image = imageWithHeaders();
        device->setImage(image);
        device->setChunking(chunk, 0);
        LinkHarness::dispose(device->portName(), LinkHarness::command(12, hex("FFF200")));
        LinkHarness::dispose(device->portName(), LinkHarness::command(13, hex("F57F")));
        QVERIFY(device->waitForPayload(hex("F57F"), 8000)); // sent on the image's completion
        // A slow dribble may legitimately draw a resend, and a second image.
        QTRY_VERIFY(replies->count() >= 1);
        for (const QByteArray &payload : payloadsOf(*replies))
            QCOMPARE(payload, hex("F200") + image);
    }

    void corruptedReplyIsDroppedAndWriteResent()
    {
        device->corruptNextSums(1);
        LinkHarness::dispose(device->portName(), LinkHarness::command(14, hex("FFF7")));
        QVERIFY(device->waitForRequests(2, 3000));
        QTRY_COMPARE(replies->count(), 1);
        QCOMPARE(replies->at(0).at(0).toByteArray(), hex("F70100"));
        QCOMPARE(device->requests().at(1).seq, quint8(14));
    }

    void garbageAroundFramesIsSkipped()
    {
        const QByteArray first = FakeProcessor::requestFrame(0, hex("F2F5010203"));
        const QByteArray second = FakeProcessor::requestFrame(0, hex("F1F4FA7E"));
        const QByteArray badSum = FakeProcessor::requestFrame(0, hex("0102")).left(8) + hex("00");
        device->sendRaw(hex("0011FD32") + first + hex("AD21") + badSum + hex("99") + second +
                        hex("77"));
        QTRY_COMPARE(replies->count(), 2);
        QCOMPARE(payloadsOf(*replies), (QList<QByteArray>{hex("F2F5010203"), hex("F1F4FA7E")}));
    }

    void framesAreHandedOnInTheOrderTheyStart()
    {
        device->setSilent(true);
        LinkHarness::dispose(device->portName(), LinkHarness::command(15, hex("FFF7")));
        QVERIFY(device->waitForRequests(1));
        device->sendRaw(FakeProcessor::requestFrame(0, hex("F1F4FA7E")) +
                        FakeProcessor::replyFrame(15, hex("F70100")));
        QTRY_COMPARE(replies->count(), 2);
        QCOMPARE(payloadsOf(*replies), (QList<QByteArray>{hex("F1F4FA7E"), hex("F70100")}));
    }

    void deviceFramesAreAcknowledgedUnlessSequenceZero_data()
    {
        QTest::addColumn<int>("seq");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("seq 5") << 5 << true;
        QTest::newRow("seq 255") << 255 << true;
        QTest::newRow("seq 0") << 0 << false;
    }

    void deviceFramesAreAcknowledgedUnlessSequenceZero()
    {
        QFETCH(int, seq);
        QFETCH(bool, acknowledged);
        device->sendLevels({-10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        device->sendDeviceFrame(hex("F1F4FA7F"), seq);
        QTRY_COMPARE(replies->count(), 2);
        QCOMPARE(replies->at(1).at(0).toByteArray(), hex("F1F4FA7F"));
        QCOMPARE(replies->at(0).at(0).toByteArray().at(2), char(-10));
        QVERIFY(device->waitForAck(1)); // the levels frame used the device's counter
        QCOMPARE(device->waitForAck(quint8(seq), acknowledged ? 3000 : 300), acknowledged);
        QVERIFY(device->waitForQuiet(200));
        // Exactly four bytes each, nothing else on the wire.
        QCOMPARE(device->receivedAcks().size(), acknowledged ? 2 : 1);
        QVERIFY(device->unacknowledged().isEmpty());
        QCOMPARE(device->badFrames(), 0);
        QVERIFY(device->requests().isEmpty());
    }

    void emptyDeviceFrameHandsOnEmptyPayload()
    {
        device->sendRaw(hex("AD2156 09 0000 00"));
        QTRY_COMPARE(replies->count(), 1);
        QVERIFY(replies->at(0).at(0).toByteArray().isEmpty());
        QVERIFY(device->waitForAck(9));
    }

    void headerInsidePayloadIsNotAFrame()
    {
        // The payload holds what looks like the acknowledgement of the write.
        device->setSilent(true);
        LinkHarness::dispose(device->portName(), LinkHarness::command(16, hex("0904A0")));
        QVERIFY(device->waitForRequests(1));
        device->sendDeviceFrame(hex("F2F5") + hex("FD32E2100000") + hex("000102030405"), 0);
        QTRY_COMPARE(replies->count(), 1);
        QCOMPARE(replies->at(0).at(0).toByteArray().mid(2, 6), hex("FD32E2100000"));
        // The write was not taken as answered: it is resent.
        QVERIFY(device->waitForRequests(2, 2500));
    }

    void implausibleLengthIsNotWaitedFor()
    {
        auto *link = LinkHarness::link();
        SignalRecorder spy(link, &CommunicationExecute::ReadyRead);
        const QByteArray bytes =
            hex("AD2156 01 FFFF 00") + FakeProcessor::requestFrame(0, hex("F1F4FA7E"));
        // Handed on by the very call that brings it: no silence is needed.
        int handedOn = 0;
        LinkHarness::runInLink([&] {
            link->parseIncoming(bytes, "source-c");
            handedOn = spy.count();
        });
        QCOMPARE(handedOn, 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), hex("F1F4FA7E"));
    }

    void stalledPartialFrameIsDroppedAfterSilence()
    {
        // Claims 100 bytes and never brings them; a short frame follows.
        const QByteArray frame = FakeProcessor::requestFrame(0, hex("F1F4FA7E"));
        device->sendRaw(hex("AD2156 01 6400 0102030405") + frame);
        QTRY_COMPARE_WITH_TIMEOUT(replies->count(), 1, 3000);
        QCOMPARE(replies->at(0).at(0).toByteArray(), hex("F1F4FA7E"));
        QCOMPARE(heldBytes(device->portName()), 0);
    }

    void waitIsTheLineTimeOfTheDeclaredLengthPlusMargin_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("lineMs"); // its frame's bytes at 11520 bytes a second
        QTest::newRow("header not complete") << hex("FD32E207") << 1;
        QTest::newRow("level report") << hex("AD2156010E00F2F5") << 2;
        QTest::newRow("report claiming 1038") << hex("AD2156010E04F2F5") << 91;
        QTest::newRow("whole image") << hex("FD32E2029804F200") << 103;
        QTest::newRow("bytes that may begin a header") << hex("AD21") << 1;
    }

    void waitIsTheLineTimeOfTheDeclaredLengthPlusMargin()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, lineMs);
        QByteArray buffer = held;
        QVERIFY(FrameCutter::cut(buffer).isEmpty());
        QCOMPARE(buffer, held);
        QCOMPARE(FrameCutter::waitLimitMs(buffer), lineMs + FrameCutter::WaitMarginMs);
    }

    // Giving up a frame start frees the frames behind it; an unfinished frame
    // after them is held in its turn.
    void droppedStartFreesTheFramesAfterIt()
    {
        const QByteArray first = FakeProcessor::requestFrame(3, hex("F2F5") + QByteArray(12, 1));
        const QByteArray ack = FakeProcessor::replyFrame(9, {});
        const QByteArray next = FakeProcessor::requestFrame(4, hex("F1F4FA7E"));
        QByteArray corrupted = FakeProcessor::requestFrame(2, hex("F2F5") + QByteArray(12, 0));
        corrupted[5] = char(0x04);
        QByteArray buffer = corrupted + first + ack + next.left(7);
        QVERIFY(FrameCutter::cut(buffer).isEmpty());

        const QVector<IncomingFrame> freed = FrameCutter::dropHeldStart(buffer);
        QCOMPARE(freed.size(), 2);
        QCOMPARE(freed.at(0).payload, first.mid(6, 14));
        QVERIFY(freed.at(1).pureAck);
        QCOMPARE(freed.at(1).seq, quint8(9));
        QCOMPARE(buffer, next.left(7));
        QCOMPARE(FrameCutter::waitLimitMs(buffer), 1 + FrameCutter::WaitMarginMs);
    }

    // Trailing bytes that cannot begin a header are not held.
    void onlyBytesThatMayBeginAHeaderAreHeld_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QByteArray>("held");
        QTest::newRow("garbage") << hex("0102A2") << QByteArray();
        QTest::newRow("FD") << hex("0102FD") << hex("FD");
        QTest::newRow("AD 21") << hex("01AD21") << hex("AD21");
        QTest::newRow("FD 21") << hex("01FD21") << QByteArray();
    }

    void onlyBytesThatMayBeginAHeaderAreHeld()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, held);
        QByteArray buffer = FakeProcessor::requestFrame(1, hex("F1F4FA7E")) + tail;
        QCOMPARE(FrameCutter::cut(buffer).size(), 1);
        QCOMPARE(buffer, held);
    }

    // A frame that arrives in parts is held for its own time, counted from its
    // own header: also long after the link started, and while the link's
    // event loop turns several times between the parts.
    void heldFrameWaitsItsTime()
    {
        auto *link = LinkHarness::link();
        // Another source's frame claiming the most is given up first: the
        // link has then run longer than any frame's time.
        LinkHarness::runInLink([&] { link->parseIncoming(hex("AD2156 01 9804 00"), "source-e"); });
        QTRY_COMPARE_WITH_TIMEOUT(heldBytes("source-e"), 0, 5000);

        SignalRecorder spy(link, &CommunicationExecute::ReadyRead);
        const QByteArray payload = hex("F200") + imageWithHeaders();
        const QByteArray frame = FakeProcessor::requestFrame(0, payload);
        LinkHarness::runInLink([&] { link->parseIncoming(frame.left(600), "source-d"); });
        for (int turn = 0; turn < 5; ++turn)
            LinkHarness::runInLink([] {});
        LinkHarness::runInLink([&] { link->parseIncoming(frame.mid(600), "source-d"); });
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toByteArray(), payload);
    }

    // Under steady reports from the device, one report whose length claims
    // 1038 bytes costs that report alone: the reports after it, and the
    // acknowledgements of writes made after it, are taken while the reports
    // go on, long before they could fill the claim.
    void corruptedLengthCostsOnlyItsFrame()
    {
        SignalRecorder timeouts(LinkHarness::link(), &CommunicationExecute::sigWriteTimeout);
        constexpr int corrupted = 4;
        constexpr int last = 40; // 36 reports after it: 756 bytes, short of the claim
        SteadyLevelReports reports(*device, corrupted, last, 100);
        QTRY_VERIFY(reports.sent() >= corrupted);

        // Each write goes out only once the one before it is answered.
        const QString port = device->portName();
        LinkHarness::dispose(port, LinkHarness::command(20, hex("0904A0")));
        LinkHarness::dispose(port, LinkHarness::command(21, hex("0905A1")));
        LinkHarness::dispose(port, LinkHarness::command(22, hex("0906A2")));
        QVERIFY(device->waitForPayload(hex("0906A2"), 8000));
        QVERIFY2(reports.sent() < last, "the writes waited for the reports to end");
        QTRY_VERIFY_WITH_TIMEOUT(replies->count() >= corrupted + 5, 8000);
        QVERIFY2(reports.sent() < last, "the reports waited for the reports to end");

        QTRY_COMPARE_WITH_TIMEOUT(replies->count(), last - 1, 8000);
        QList<QByteArray> expected;
        for (int report = 1; report <= last; ++report) {
            if (report != corrupted)
                expected << hex("F2F5") + QByteArray(12, char(report));
        }
        QCOMPARE(payloadsOf(*replies), expected);
        QCOMPARE(timeouts.count(), 0);
    }

    void sourcesNeverMix()
    {
        auto *link = LinkHarness::link();
        const QByteArray a = FakeProcessor::requestFrame(0, hex("F2F5AA"));
        const QByteArray b = FakeProcessor::requestFrame(0, hex("F2F5BB"));
        SignalRecorder spy(link, &CommunicationExecute::ReadyRead);
        LinkHarness::runInLink([&] {
            link->parseIncoming(a.left(5), "source-a");
            link->parseIncoming(b.left(4), "source-b");
            link->parseIncoming(a.mid(5), "source-a");
            link->parseIncoming(b.mid(4), "source-b");
        });
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toByteArray(), hex("F2F5AA"));
        QCOMPARE(spy.at(0).at(1).toString(), QString("source-a"));
        QCOMPARE(spy.at(1).at(0).toByteArray(), hex("F2F5BB"));
        QCOMPARE(spy.at(1).at(1).toString(), QString("source-b"));
    }

    // Random bytes in random slices: nothing breaks, nothing grows.
    void fuzzedStreamStaysBounded()
    {
        QRandomGenerator random(20261217);
        QByteArray buffer;
        int frames = 0;
        for (int round = 0; round < 4000; ++round) {
            QByteArray slice(int(random.bounded(1, 400)), '\0');
            for (char &b : slice) {
                const quint32 r = random.bounded(16);
                // Plenty of header bytes, so false starts are common.
                b = r == 0 ? char(0xFD) : r == 1 ? char(0xAD) : char(random.bounded(256));
            }
            if (random.bounded(8) == 0)
                slice.insert(int(random.bounded(slice.size())), hex("FD32E2"));
            if (random.bounded(8) == 0)
                slice.insert(int(random.bounded(slice.size())), hex("AD2156"));
            buffer.append(slice);
            frames += FrameCutter::cut(buffer).size();
            QVERIFY(buffer.size() < FrameCutter::MaxFrame);
            if (random.bounded(50) == 0)
                frames += FrameCutter::dropHeldStart(buffer).size();
        }
        QVERIFY(frames >= 0);

        // The link's own buffer, fed the same way, stays bounded too.
        auto *link = LinkHarness::link();
        int largest = 0;
        LinkHarness::runInLink([&] {
            for (int round = 0; round < 500; ++round) {
                QByteArray slice(int(random.bounded(1, 300)), '\0');
                for (char &b : slice)
                    b = random.bounded(8) == 0 ? char(0xAD) : char(random.bounded(256));
                link->parseIncoming(slice + hex("AD2156"), "fuzz");
                largest = qMax(largest, link->receiveBufferSize("fuzz"));
            }
        });
        QVERIFY(largest < FrameCutter::MaxFrame);
    }

    // Valid frames between random gaps free of header bytes, cut anywhere:
    // every frame comes out whole and in order.
    void validFramesSurviveRandomSplits()
    {
        QRandomGenerator random(4242);
        QByteArray stream;
        QList<QByteArray> sent;
        for (int i = 0; i < 300; ++i) {
            QByteArray payload(int(random.bounded(0, 40)), '\0');
            for (char &b : payload)
                b = char(random.bounded(256));
            sent << payload;
            stream += random.bounded(2) ? FakeProcessor::requestFrame(quint8(i), payload)
                                        : FakeProcessor::replyFrame(quint8(i), payload);
            QByteArray gap(int(random.bounded(0, 5)), '\0');
            for (char &b : gap)
                b = char(random.bounded(0x80)); // never FD or AD
            stream += gap;
        }
        QByteArray buffer;
        QList<QByteArray> received;
        for (int at = 0; at < stream.size();) {
            const int n = int(random.bounded(1, 50));
            buffer.append(stream.mid(at, n));
            at += n;
            for (const IncomingFrame &f : FrameCutter::cut(buffer))
                received << f.payload;
        }
        QCOMPARE(received, sent);
    }
};

VELMORA_TEST_MAIN(TestParser)
#include "tst_parser.moc"
