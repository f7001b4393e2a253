/*
 * Tests the pending-write queue and the handler that fills it. It checks which writes merge (same
 * destination, same parameter), which never do (actions and cut-short frames), and the order
 * rules: a replacement keeps its place, and no value write overtakes an action. It also checks
 * what an empty queue returns, the handler's meta interface, and delivery of the pages' signal
 * across threads. Two end-to-end runs drive a fake processor until the queue drains and then
 * compare the device's image with the state the user set. init closes the link and clears the
 * queue. Tests that queue through the handler also clear the queue when they finish.
 */
#include "alldata.h"
#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "hxsenddatahandle.h"
#include "linkharness.h"
#include "pendingwritequeue.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

namespace
{

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds a queue entry from the frame and check bytes of LinkHarness::command. The default
// destination /dev/pts/90 is only used as a key; no port by that name is opened.
PendingWrite write(quint8 seq, const QByteArray &payload, const QString &dest = "/dev/pts/90")
{
    const ComData c = LinkHarness::command(seq, payload);
    return PendingWrite{dest, c.data, c.check};
}

// Byte 3 of each waiting frame is where these tests expect the sequence number given to
// LinkHarness::command. The result lists the sequence numbers in queue order.
QList<quint8> queuedSeqs()
{
    QList<quint8> seqs;
    for (const PendingWrite &w : PendingWriteQueue::waiting())
        seqs << quint8(w.data.at(3));
    return seqs;
}

// One user operation of the random scripts: a parameter write or an action.
struct Operation {
    QByteArray payload;
    bool action = false;
};

// Each int is cut to a char; every value passed here lies in 0..255.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// in, out and ch are drawn on every call, whichever case follows, and a braced list evaluates its
// elements left to right. So the v() calls draw in order, and a given seed always yields the same
// script. Cases 0 to 11 are parameter writes. Cases 12 to 15, four of the sixteen outcomes, are
// actions. Inputs are 0..3, outputs 4..11 and channels 0..11.
Operation randomOperation(QRandomGenerator &r)
{
    auto v = [&r] { return int(r.bounded(256)); };
    const int in = int(r.bounded(4));
    const int out = int(r.bounded(4, 12));
    const int ch = int(r.bounded(12));
    switch (r.bounded(16)) {
    case 0:
        return {bytes({0x09, ch, v()})};
    case 1:
        return {bytes({0x02, ch, r.bounded(2) ? 0x7F : 0})};
    case 2:
        return {bytes({0x07, ch, v(), int(r.bounded(2))})};
    case 3:
        return {bytes({0x04, 0x07, in, int(r.bounded(3)), v(), v(), v(), v()})};
    case 4:
        return {bytes({0x04, 0x07, out, int(r.bounded(3)), v(), v(), v(), v()})};
    case 5:
        return {bytes({0x05, int(r.bounded(2, 6)), ch, v()})};
    case 6:
        return {bytes({0x0B, 0x08, in, int(r.bounded(3)), v(), v(), v(), v()})};
    case 7:
        return {bytes({0x0B, int(r.bounded(1, 5)), in, int(r.bounded(3)), v()})};
    case 8:
        return {bytes({0x04, 0x04, out, v(), v()})};
    case 9:
        return {bytes({0x08, ch, r.bounded(2) ? 0x7F : 0})};
    case 10:
        return {bytes({0x30, int(r.bounded(2))})};
    case 11:
        return {bytes({0xE3, 0x02, int(r.bounded(41))})};
    // Actions.
    case 12:
        return {bytes({0x21, in, out, r.bounded(2) ? 0x7F : 0}), true};
    case 13:
        return {bytes({0xF3, int(r.bounded(2)), int(r.bounded(1, 51))}), true};
    case 14:
        return {bytes({0xF4, 0x04, ch}), true};
    default: {
        // The default case gives 3 fixed bytes followed by 163 random ones, 166 in all.
        QByteArray copy = bytes({0xF2, 0xF6, in});
        for (int i = 0; i < 163; ++i)
            copy.append(char(v()));
        return {copy, true};
    }
    }
}

} // namespace

// Sends the way the pages do: a signal with a ComData reference.
class Sender : public QObject
{
    Q_OBJECT
signals:
    // The non-const ComData reference matches onDisposeData(QString,ComData&), which the connect
    // in pagesSignalReachesTheQueueAcrossThreads depends on.
    void sigDisposeData(QString device, ComData &command);
};

// The pending-write queue: what merges, what never does, and the end state
// of the device whatever the user does.
class TestWriteQueue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        LinkHarness::close();
        PendingWriteQueue::clear();
    }
    void cleanup() { LinkHarness::close(); }

    // Each row queues two payloads and says whether the second replaces the first. Payloads that
    // differ only in value merge; a different channel, band or output keeps both. The rows marked
    // false with identical bytes show that an action is never merged, even with an exact duplicate
    // of itself.
    void mergesOnlyTheSameParameter_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("merged");
        QTest::newRow("gain, same channel") << hex("0904A0") << hex("0904B0") << true;
        QTest::newRow("gain, other channel") << hex("0904A0") << hex("0905A0") << false;
        QTest::newRow("mute, same channel") << hex("02047F") << hex("020400") << true;
        QTest::newRow("EQ band, same band")
            << hex("0407010582286400") << hex("0407010590286400") << true;
        QTest::newRow("EQ band, other band")
            << hex("0407010582286400") << hex("0407010682286400") << false;
        QTest::newRow("EQ band, other channel")
            << hex("0407010582286400") << hex("0407020582286400") << false;
        QTest::newRow("EQ filter type, same output") << hex("04020503") << hex("04020504") << true;
        QTest::newRow("EQ filter type, other output")
            << hex("04020503") << hex("04020603") << false;
        QTest::newRow("dynamics, same parameter and channel")
            << hex("05020410") << hex("05020420") << true;
        QTest::newRow("dynamics, other channel") << hex("05020410") << hex("05020510") << false;
        QTest::newRow("dynamic EQ, other band")
            << hex("0B0801009628E803") << hex("0B0801019628E803") << false;
        QTest::newRow("dynamic EQ, same band")
            << hex("0B080100962800") << hex("0B080100972800") << true;
        QTest::newRow("signal source") << hex("3000") << hex("3001") << true;
        QTest::newRow("generator level") << hex("E30210") << hex("E30220") << true;
        QTest::newRow("generator type and level") << hex("E30101") << hex("E30220") << false;
        QTest::newRow("heartbeats") << hex("FA") << hex("FA") << true;
        QTest::newRow("routing") << hex("2102057F") << hex("2102057F") << false;
        QTest::newRow("preset stores") << hex("F30001") << hex("F30002") << false;
        QTest::newRow("preset recalls") << hex("F30101") << hex("F30101") << false;
        QTest::newRow("channel copies") << hex("F2F604") << hex("F2F605") << false;
        QTest::newRow("EQ resets") << hex("F40404") << hex("F40405") << false;
        QTest::newRow("link tables")
            << hex("F9010100000505000000000000") << hex("F9000000000000000000000000") << false;
        QTest::newRow("read-all requests") << hex("FFF200") << hex("FFF200") << false;
        QTest::newRow("go on line, go off line") << hex("F1F001") << hex("F1F000") << false;
    }

    void mergesOnlyTheSameParameter()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, merged);
        PendingWriteQueue::add(write(1, first));
        PendingWriteQueue::add(write(2, second));
        if (merged) {
            QCOMPARE(queuedSeqs(), QList<quint8>{2});
            // The surviving entry carries the second write's check bytes, so matching the reply
            // follows the write actually sent.
            QCOMPARE(PendingWriteQueue::waiting().first().check, hex("FD32E202"));
        } else {
            QCOMPARE(queuedSeqs(), (QList<quint8>{1, 2}));
        }
    }

    // A write the encoder cut short (no channel it could address) names no
    // parameter: it neither replaces a real write nor is replaced by one.
    void shortWritesNeverPassForAParameter_data()
    {
        QTest::addColumn<QList<int>>("real");
        QTest::addColumn<QList<int>>("cut");
        QTest::newRow("high-pass type of output 3, then of input A")
            << QList<int>{CmdEq, 2, 6} << QList<int>{CmdEq, 2, 0};
        QTest::newRow("mute of input C, then of channel 12")
            << QList<int>{CmdMute, 2} << QList<int>{CmdMute, 12};
        QTest::newRow("delay of output 4, then of channel 12")
            << QList<int>{CmdDelay, 7} << QList<int>{CmdDelay, 12};
        QTest::newRow("gain of output 6, then of channel 12")
            << QList<int>{CmdGain, 9} << QList<int>{CmdGain, 12};
    }

    // frameBuilder gets -1 for every argument a row leaves out. Both payloads must build to
    // non-empty data, so that the cut-short write is really queued. Both writes must survive in
    // their original order.
    void shortWritesNeverPassForAParameter()
    {
        QFETCH(QList<int>, real);
        QFETCH(QList<int>, cut);
        // args.value(2, -1) yields -1 for rows with only two entries.
        const auto build = [](const QList<int> &args) {
            return AllData::frameBuilder(args.at(0), args.at(1), args.value(2, -1), -1, -1, -1, -1);
        };
        const auto queued = [](const ComData &c) {
            return PendingWrite{QStringLiteral("/dev/pts/90"), c.data, c.check};
        };
        // Tried in both orders, since a wrong merge could run either way: the short write
        // replacing the real one, or the real one replacing the short one.
        for (bool realFirst : {true, false}) {
            PendingWriteQueue::clear();
            const ComData first = build(realFirst ? real : cut);
            const ComData second = build(realFirst ? cut : real);
            QVERIFY(!first.data.isEmpty() && !second.data.isEmpty());
            PendingWriteQueue::add(queued(first));
            PendingWriteQueue::add(queued(second));
            const QList<PendingWrite> waiting = PendingWriteQueue::waiting();
            QCOMPARE(waiting.size(), 2);
            QCOMPARE(waiting.at(0).data, first.data);
            QCOMPARE(waiting.at(1).data, second.data);
        }
        PendingWriteQueue::clear();
    }

    // Write 3 replaces write 1 in the first slot rather than joining at the end, so the queue
    // reads 3, 2.
    void replacementKeepsItsPlace()
    {
        PendingWriteQueue::add(write(1, hex("0904A0")));
        PendingWriteQueue::add(write(2, hex("0905A0")));
        PendingWriteQueue::add(write(3, hex("0904B0")));
        QCOMPARE(queuedSeqs(), (QList<quint8>{3, 2}));
    }

    void noValueOvertakesAnAction_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("routing") << hex("2100047F");
        QTest::newRow("preset recall") << hex("F30107");
        QTest::newRow("EQ reset") << hex("F40404");
        QTest::newRow("image write") << hex("F200");
    }

    // A value write queued after an action does not merge with the same parameter queued before
    // it. A later write can still merge with the one behind the action: 4 replaces 3, so the queue
    // reads 1, 2, 4.
    void noValueOvertakesAnAction()
    {
        QFETCH(QByteArray, action);
        PendingWriteQueue::add(write(1, hex("0904A0")));
        PendingWriteQueue::add(write(2, action));
        PendingWriteQueue::add(write(3, hex("0904B0")));
        QCOMPARE(queuedSeqs(), (QList<quint8>{1, 2, 3}));
        PendingWriteQueue::add(write(4, hex("0904C0")));
        QCOMPARE(queuedSeqs(), (QList<quint8>{1, 2, 4}));
    }

    void writesForAnotherDeviceDoNotMerge()
    {
        PendingWriteQueue::add(write(1, hex("0904A0"), "/dev/pts/91"));
        PendingWriteQueue::add(write(2, hex("0904A0"), "/dev/pts/92"));
        QCOMPARE(queuedSeqs(), (QList<quint8>{1, 2}));
    }

    // An empty queue answers takeFirst with an entry whose type is "NULL" and whose data and check
    // are empty. It does not fail.
    void takeFirstOnEmptyQueueSaysNull()
    {
        const PendingWrite none = PendingWriteQueue::takeFirst();
        QCOMPARE(none.type, QString("NULL"));
        QVERIFY(none.data.isEmpty() && none.check.isEmpty());
        PendingWriteQueue::add(write(5, hex("FA")));
        QCOMPARE(PendingWriteQueue::takeFirst().data, write(5, hex("FA")).data);
        QCOMPARE(PendingWriteQueue::size(), 0);
    }

    // The handler has exactly two methods of its own, in this order, and it lives on a thread
    // other than the test's.
    void handlerInterface()
    {
        const QMetaObject *meta = HXSendDatahandle::instance()->metaObject();
        QCOMPARE(QString(meta->className()), QString("HXSendDatahandle"));
        const int first = meta->methodOffset();
        QCOMPARE(meta->methodCount() - first, 2);
        QCOMPARE(meta->method(first).methodSignature(), QByteArray("sigUpdateWrite()"));
        QCOMPARE(meta->method(first + 1).methodSignature(),
                 QByteArray("onDisposeData(QString,ComData&)"));
        QVERIFY(HXSendDatahandle::instance()->thread() != QThread::currentThread());
    }

    // The emit passes c by reference. Because the handler lives on another thread, the call is
    // queued with its own copy, so clearing c.data straight after the emit must not affect what is
    // queued. syncHandler waits until the handler has taken the call.
    void pagesSignalReachesTheQueueAcrossThreads()
    {
        Sender sender;
        connect(&sender, &Sender::sigDisposeData, HXSendDatahandle::instance(),
                &HXSendDatahandle::onDisposeData);
        ComData c = LinkHarness::command(12, hex("0904A0"));
        emit sender.sigDisposeData("/dev/pts/90", c);
        c.data.clear(); // the queued call carries its own copy
        LinkHarness::syncHandler();
        QCOMPARE(queuedSeqs(), QList<quint8>{12});
        PendingWriteQueue::clear();
    }

    // A write with no device name, or with empty data, is dropped without a signal. Each accepted
    // write signals, even one that then merges: two signals, but only sequence 9 waits in the
    // queue.
    void handlerSignalsOnlyWhatItQueues()
    {
        SignalRecorder updates(HXSendDatahandle::instance(), &HXSendDatahandle::sigUpdateWrite);
        LinkHarness::dispose(QString(), LinkHarness::command(6, hex("0904A0")));
        LinkHarness::dispose("/dev/pts/90", ComData{{}, hex("FD32E207")});
        LinkHarness::syncHandler();
        QCOMPARE(updates.count(), 0);
        QCOMPARE(PendingWriteQueue::size(), 0);
        LinkHarness::dispose("/dev/pts/90", LinkHarness::command(8, hex("0904A0")));
        LinkHarness::dispose("/dev/pts/90", LinkHarness::command(9, hex("0904A1")));
        LinkHarness::syncHandler();
        QCOMPARE(updates.count(), 2);
        QCOMPARE(queuedSeqs(), QList<quint8>{9});
        PendingWriteQueue::clear();
    }

    // Whatever the user does, once the queue drains the device holds the last
    // value of every parameter, and every action reaches it in order, seeing
    // exactly the values the user had set before it.
    void deviceEndsWithUsersState_data()
    {
        // Fixed seeds, so any failure can be reproduced.
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }

    // Builds a 300-step script and keeps the user's expected state by applying each payload in
    // order, remembering the state just before each action. Short random waits between sends let
    // the link drain part of the queue meanwhile, so merges happen against a moving queue. After
    // the queue drains, the device's image must equal the user's state. Replaying the device's
    // request log must then show every action in the user's order, each one arriving after exactly
    // the values set before it.
    void deviceEndsWithUsersState()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        FakeProcessor device;
        const QByteArray initial = FakeProcessor::patternImage(seed);
        device.setImage(initial);
        device.setAnswerDelay(8);
        QVERIFY(LinkHarness::openPort(device.portName()));

        QList<Operation> script;
        for (int i = 0; i < 300; ++i)
            script << randomOperation(random);

        QByteArray userState = initial;
        QList<QByteArray> userActions;
        QList<QByteArray> stateBeforeAction;
        for (int i = 0; i < script.size(); ++i) {
            const Operation &op = script.at(i);
            if (op.action) {
                userActions << op.payload;
                stateBeforeAction << userState;
            }
            FakeProcessor::applyPayload(userState, op.payload);
            LinkHarness::dispose(device.portName(),
                                 LinkHarness::command(quint8(1 + i % 201), op.payload));
            if (random.bounded(4) == 0)
                QTest::qWait(int(random.bounded(3)));
        }
        LinkHarness::syncHandler();
        QTRY_COMPARE_WITH_TIMEOUT(PendingWriteQueue::size(), 0, 30000);
        QVERIFY(device.waitForQuiet(300));

        QCOMPARE(device.image(), userState);

        QByteArray replay = initial;
        QList<QByteArray> wireActions;
        int sent = 0;
        for (const FakeProcessor::Request &r : device.requests()) {
            ++sent;
            // A frame with an empty parameter key counts as an action for this check.
            if (PendingWriteQueue::parameterKey(r.frame).isEmpty()) {
                // value() returns an empty array once the device has seen more actions than the
                // user made, so extra actions also fail this comparison.
                QCOMPARE(replay, stateBeforeAction.value(wireActions.size()));
                wireActions << r.payload;
            }
            FakeProcessor::applyPayload(replay, r.payload);
        }
        QCOMPARE(wireActions, userActions);
        QCOMPARE(replay, userState);
        // With fewer requests than operations, at least one merge must have happened.
        QVERIFY2(sent < script.size(), "no write was merged: the test exercised nothing");
    }

    // The same through the store: the program's parameter set and the
    // device's image agree once the burst has drained.
    void burstOfEditsLeavesDeviceEqualToParameterSet()
    {
        // The same end-state check, driven through the program's parameter store. The store is
        // loaded from the device's image, a field is edited, and the frame frameBuilder makes from
        // the store is sent. After the queue drains, the device's image must equal the image
        // rebuilt from the store.
        FakeProcessor device;
        QByteArray image = FakeProcessor::patternImage(99);
        device.setImage(image);
        device.setAnswerDelay(10);
        QVERIFY(LinkHarness::openPort(device.portName()));
        AllData::parseImage(image);
        QCOMPARE(AllData::buildImage(), device.image());

        const QString dev = device.portName();
        auto send = [&dev](int index, int a, int b, int c) {
            LinkHarness::dispose(dev, AllData::frameBuilder(index, a, b, c, -1, -1, -1));
        };
        // d refers to the shared store itself, so each edit changes what frameBuilder sends and
        // what buildImage returns.
        ChDataBlock &d = AllData::ChData;
        QRandomGenerator random(5);
        // in, out, band and value are drawn on every step, even when a case ignores them or sends
        // nothing, so seed 5 fixes each step's values.
        for (int step = 0; step < 200; ++step) {
            const int in = int(random.bounded(4));
            const int out = int(random.bounded(8));
            const int band = int(random.bounded(3));
            const int value = int(random.bounded(200));
            switch (step % 8) {
            case 0: // a fader drag on two alternating graphic-EQ bands of input A
                // Steps 0, 16 and 32 edit band 3, and steps 8, 24 and 40 edit band 4.
                d.InCh[0].GEQGain[step % 16 < 8 ? 3 : 4] = quint8(value);
                send(CmdEq, 7, step % 16 < 8 ? 3 : 4, 0);
                break;
            case 1:
                d.OutCh[out].PEQGain[band] = quint8(value);
                // value is below 200, so the frequency stays in 20..17930.
                d.OutCh[out].PEQFreq[band] = 20 + value * 90;
                send(CmdEq, 7, band, out + 4);
                break;
            case 2:
                d.OutCh[out].Delay = qint16(value * 2);
                send(CmdDelay, out + 4, -1, -1);
                break;
            case 3:
                d.InCh[1].Gain = quint8(value);
                send(CmdGain, 1, -1, -1);
                break;
            case 4:
                // Only steps 4, 44, 84, 124 and 164 send a routing change: five actions among the
                // value writes.
                if (step % 40 != 4)
                    break;
                d.InCh[in].Route[out] = random.bounded(2) ? 0x7F : 0;
                send(CmdRoute, in, out + 4, -1);
                break;
            case 5:
                d.InCh[in].DEQGain[band] = quint8(value);
                d.InCh[in].DEQFreq[band] = 100 + value;
                send(CmdDeq, 8, band, in);
                break;
            case 6:
                // value % 57 keeps the limiter value in 0..56.
                d.OutCh[out].Limiter[0] = quint8(value % 57);
                send(CmdDynamics, 2, out + 4, -1);
                break;
            default:
                d.InCh[in].Mute = random.bounded(2) ? 127 : 0;
                send(CmdMute, in, -1, -1);
                break;
            }
        }
        LinkHarness::syncHandler();
        QTRY_COMPARE_WITH_TIMEOUT(PendingWriteQueue::size(), 0, 30000);
        QVERIFY(device.waitForQuiet(300));
        QCOMPARE(device.image(), AllData::buildImage());
        QVERIFY(device.requests().size() < 200);
    }
};

VELMORA_TEST_MAIN(TestWriteQueue)
#include "tst_writequeue.moc"
