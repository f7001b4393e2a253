/*
 * Checks how AllData wraps a payload into a request frame, and how received bytes are cut into
 * marked blocks. frameBuilder encodes with the same arguments as encodePayload and returns a
 * ComData. Its data is the frame and its check is four bytes, the last being the frame's sequence
 * number. The shared counter frameSeq is advanced by each frameBuilder call shown here, even when
 * no frame results, so slots set it before building. Other slots cover the named-frame builders,
 * the block helpers, the password-masking hex dump, and ComData crossing threads through queued
 * signals.
 */
#include "alldata.h"
#include "storefixture.h"
#include "testmain.h"

#include <QThread>
#include <QtTest>

namespace
{

// Byte sum modulo 256, which the last frame byte must equal. For example, ff + f7 = 502, and 502
// mod 256 = 246 (f6).
quint8 sumOf(const QByteArray &bytes)
{
    int sum = 0;
    for (char byte : bytes)
        sum += quint8(byte);
    return quint8(sum % 256);
}

// A request frame around payload, checked field by field.
void verifyFrame(const QByteArray &frame, int seq, const QByteArray &payload)
{
    // Seven bytes surround the payload: three fixed head bytes, the sequence byte, the payload
    // length low byte then high byte, and a checksum byte at the end.
    QCOMPARE(frame.size(), payload.size() + 7);
    QCOMPARE(frame.left(3).toHex(), QByteArray("ad2156"));
    QCOMPARE(int(quint8(frame.at(3))), seq);
    QCOMPARE(int(quint8(frame.at(4))) + 256 * int(quint8(frame.at(5))), payload.size());
    QCOMPARE(frame.mid(6, payload.size()), payload);
    QCOMPARE(quint8(frame.at(frame.size() - 1)), sumOf(payload));
}

void loadPassword()
{
    resetStore();
    // The digits 3–8 are known non-zero values, so the masked positions can be told apart from the
    // others.
    for (int i = 0; i < 6; ++i)
        AllData::ChData.PassWord[i] = quint8(i + 3);
    AllData::ChData.PassLock = 1;
}

} // namespace

// One signal passes ComData by value and one by non-const reference. The second is connected by
// string and needs the "ComData&" registration made in initTestCase.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void byValue(ComData command);
    void byReference(QString device, ComData &command);
};

// Records what arrived and which thread ran the slot, then emits done so the test thread can count
// deliveries.
class Receiver : public QObject
{
    Q_OBJECT
public:
    ComData received;
    QString device;
    QThread *ranIn = nullptr;
public slots:
    void takeValue(ComData command)
    {
        received = command;
        ranIn = QThread::currentThread();
        emit done();
    }
    void takeReference(QString name, ComData &command)
    {
        device = name;
        received = command;
        ranIn = QThread::currentThread();
        emit done();
    }
signals:
    void done();
};

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFrameOfTheRunCarriesTwo();
    void init() { resetStore(); }
    void heartbeatFrame();
    void frameLayoutAndSum_data();
    void frameLayoutAndSum();
    void sequenceWrapsAfter201();
    void sequenceRunsOneTo201AndNeverZero();
    void emptyPayloadMakesNoFrameButUsesASequenceNumber();
    void writeAllWithFullImage();
    void nextSeqAndAckPrefix();
    void namedFrames();
    void markedBlocks();
    void stripBlockHead_data();
    void stripBlockHead();
    void splitMarkedBlocksConsumesEveryBlock();
    void maskedHexHidesPasswordDigits_data();
    void maskedHexHidesPasswordDigits();
    void comDataCrossesThreads();
};

void TestFrames::initTestCase()
{
    // Queued connections copy their arguments, so ComData must be registered. The reference
    // spelling is registered too, because the string-based connection names ComData &.
    qRegisterMetaType<ComData>("ComData");
    qRegisterMetaType<ComData>("ComData&");
}

// This is the first slot after initTestCase, so frameSeq still holds its starting value 1. The
// frame carries 2, which shows the counter is advanced before use, and the check also ends in 02.
void TestFrames::firstFrameOfTheRunCarriesTwo()
{
    QCOMPARE(AllData::frameSeq, 1);
    const ComData command = AllData::frameBuilder(CmdQuery, 0xF7, -1, -1, -1, -1, -1);
    QCOMPARE(command.data.toHex(), QByteArray("ad2156020200fff7f6"));
    QCOMPARE(command.check.toHex(), QByteArray("fd32e202"));
}

void TestFrames::heartbeatFrame()
{
    // The frame gets 0a, with a length of 1 (01 00), and the checksum equals the single payload
    // byte fa.
    AllData::frameSeq = 9;
    const ComData command = AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1);
    QCOMPARE(command.data.toHex(), QByteArray("ad21560a0100fafa"));
    QCOMPARE(command.check.toHex(), QByteArray("fd32e20a"));
}

void TestFrames::frameLayoutAndSum_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    // The password payload adds up past 255, which exercises the modulo in the checksum.
    QTest::newRow("password, sum past 255") << int(CmdSystem) << 4 << -1 << -1;
    QTest::newRow("band of output 8") << int(CmdEq) << 7 << 8 << 11;
    QTest::newRow("links") << int(CmdLinks) << -1 << -1 << -1;
    QTest::newRow("one byte") << int(CmdHeartbeat) << -1 << -1 << -1;
}

void TestFrames::frameLayoutAndSum()
{
    QFETCH(int, index);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    fillVaried();
    // The frame must carry 121, and the check must end in 0x79, which is 121.
    AllData::frameSeq = 120;
    const QByteArray payload = AllData::encodePayload(index, a, b, c, -1, -1, -1);
    const ComData command = AllData::frameBuilder(index, a, b, c, -1, -1, -1);
    verifyFrame(command.data, 121, payload);
    QCOMPARE(command.check, hexBytes("fd32e279"));
}

void TestFrames::sequenceWrapsAfter201()
{
    // 200 advances to 201, the next call wraps to 1 rather than 0, and the check follows the
    // wrapped number.
    AllData::frameSeq = 200;
    QCOMPARE(quint8(AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1).data.at(3)),
             quint8(201));
    const ComData wrapped = AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1);
    QCOMPARE(quint8(wrapped.data.at(3)), quint8(1));
    QCOMPARE(wrapped.check.toHex(), QByteArray("fd32e201"));
    QCOMPARE(quint8(AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1).data.at(3)),
             quint8(2));
}

void TestFrames::sequenceRunsOneTo201AndNeverZero()
{
    AllData::frameSeq = 1;
    QList<int> seen;
    // 402 frames are two full cycles. Frame i carries (i+1) % 201 + 1, so the first is 2, frame
    // 199 is 201 and frame 200 is 1.
    for (int i = 0; i < 402; ++i)
        seen << quint8(AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1).data.at(3));
    for (int i = 0; i < seen.size(); ++i)
        QCOMPARE(seen.at(i), (i + 1) % 201 + 1);
    QVERIFY(!seen.contains(0));
}

void TestFrames::emptyPayloadMakesNoFrameButUsesASequenceNumber()
{
    AllData::frameSeq = 50;
    // Index 30 encodes to nothing, yet it still takes number 51 (0x33), so the next frame gets 52.
    const ComData empty = AllData::frameBuilder(30, -1, -1, -1, -1, -1, -1);
    QVERIFY(empty.data.isEmpty());
    QCOMPARE(empty.check.toHex(), QByteArray("fd32e233"));
    const ComData next = AllData::frameBuilder(CmdHeartbeat, -1, -1, -1, -1, -1, -1);
    QCOMPARE(quint8(next.data.at(3)), quint8(52));
}

void TestFrames::writeAllWithFullImage()
{
    fillVaried();
    AllData::importImage = AllData::buildImage();
    AllData::frameSeq = 30;
    const ComData command = AllData::frameBuilder(CmdWriteAll, 0, -1, -1, -1, -1, -1);
    // 1183 bytes are a 1176-byte payload plus 7. 1176 is 0x0498, so the length field reads 98 04.
    QCOMPARE(command.data.size(), 1183);
    QCOMPARE(command.data.mid(4, 2).toHex(), QByteArray("9804"));
    verifyFrame(command.data, 31, hexBytes("f200") + AllData::importImage);
}

void TestFrames::nextSeqAndAckPrefix()
{
    // ackPrefix reads frameSeq without moving it. nextSeq advances it and returns the new value,
    // wrapping 201 to 1.
    AllData::frameSeq = 201;
    QCOMPARE(AllData::ackPrefix().toHex(), QByteArray("fd32e2c9"));
    QCOMPARE(AllData::frameSeq, 201);
    QCOMPARE(AllData::nextSeq(), 1);
    QCOMPARE(AllData::frameSeq, 1);
    QCOMPARE(AllData::ackPrefix().toHex(), QByteArray("fd32e201"));
    QCOMPARE(AllData::nextSeq(), 2);
}

void TestFrames::namedFrames()
{
    AllData::frameSeq = 7;
    QCOMPARE(AllData::buildNamedFrame(2, "AB").toHex(), QByteArray("ad21560700034142"
                                                                   "83"));
    QCOMPARE(AllData::buildNamedFrame(1, "AB").toHex(), QByteArray("ad215607000241"
                                                                   "41"));
    QCOMPARE(AllData::buildNamedFrameEx(2, 1, 2, "AB").toHex(), QByteArray("ad215607000502014142"
                                                                           "86"));
    // None of the named-frame builders advanced frameSeq.
    QCOMPARE(AllData::frameSeq, 7);
    // A marked block is f0 f1 f2, then the given byte, then the data.
    QCOMPARE(AllData::buildMarkedBlock(5, hexBytes("aabb")).toHex(), QByteArray("f0f1f205aabb"));
}

void TestFrames::markedBlocks()
{
    // takeMarkedBlock returns the bytes between the first marker and the next one, and leaves the
    // buffer starting at that next marker. A final block with no marker after it is returned, and
    // its bytes also remain in the buffer without the marker.
    QByteArray buffer = hexBytes("f0f1f20a0bf0f1f20c");
    QCOMPARE(AllData::takeMarkedBlock(buffer).toHex(), QByteArray("0a0b"));
    QCOMPARE(buffer.toHex(), QByteArray("f0f1f20c"));
    QCOMPARE(AllData::takeMarkedBlock(buffer).toHex(), QByteArray("0c"));
    QCOMPARE(buffer.toHex(), QByteArray("0c"));

    // Without a complete marker, nothing is returned and the buffer is unchanged.
    QByteArray unmarked = hexBytes("0102f0f1");
    QVERIFY(AllData::takeMarkedBlock(unmarked).isEmpty());
    QCOMPARE(unmarked.toHex(), QByteArray("0102f0f1"));

    // Bytes before the first marker are skipped.
    QByteArray leading = hexBytes("99f0f1f201");
    QCOMPARE(AllData::takeMarkedBlock(leading).toHex(), QByteArray("01"));
}

void TestFrames::stripBlockHead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("rest");
    // With one of these head values, the head and the following byte are both removed. With any
    // other value only the head byte goes. A lone head, or an empty block, ends up empty.
    for (int head : {1, 4, 5, 7, 8, 10, 32, 33})
        QTest::addRow("head %d", head)
            << (QByteArray(1, char(head)) + hexBytes("aabb")) << hexBytes("bb");
    for (int head : {0, 2, 3, 6, 9, 11, 31, 34, 255})
        QTest::addRow("head %d", head)
            << (QByteArray(1, char(head)) + hexBytes("aabb")) << hexBytes("aabb");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("head 1 alone") << hexBytes("01") << QByteArray();
}

void TestFrames::stripBlockHead()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, rest);
    AllData::stripBlockHead(block);
    QCOMPARE(block.toHex(), rest.toHex());
}

void TestFrames::splitMarkedBlocksConsumesEveryBlock()
{
    QByteArray buffer = hexBytes("f0f1f201aaf0f1f205bbf0f1f20ccc");
    // Blocks are taken one after another until only the last block's contents, 0c cc, remain.
    AllData::splitMarkedBlocks(buffer);
    QCOMPARE(buffer.toHex(), QByteArray("0ccc"));
    QByteArray none = hexBytes("0102");
    AllData::splitMarkedBlocks(none);
    QCOMPARE(none.toHex(), QByteArray("0102"));
}

void TestFrames::maskedHexHidesPasswordDigits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The six bytes starting at maskFrom should show as **. In frames, the password begins after
    // the six head bytes and e3 04, at 8. In the image it begins at 1165, where PassWord[0] sits.
    QTest::addColumn<int>("maskFrom"); // -1: nothing masked

    loadPassword();
    const QByteArray passwordFrame = AllData::frameBuilder(CmdSystem, 4, -1, -1, -1, -1, -1).data;
    QTest::newRow("password frame") << passwordFrame << 8;
    QTest::newRow("password payload")
        << AllData::encodePayload(CmdSystem, 4, -1, -1, -1, -1, -1) << 2;

    fillVaried();
    AllData::importImage = AllData::buildImage();
    const QByteArray writeAll = AllData::frameBuilder(CmdWriteAll, 0, -1, -1, -1, -1, -1).data;
    QTest::newRow("write-all frame") << writeAll << 6 + 2 + 1165;
    QTest::newRow("image") << AllData::importImage << 1165;
    QByteArray reply =
        hexBytes("fd32e2059804") + hexBytes("f200") + AllData::importImage + hexBytes("00");
    QTest::newRow("image reply") << reply << 6 + 2 + 1165;
    QTest::newRow("other frame") << AllData::frameBuilder(CmdLinks, -1, -1, -1, -1, -1, -1).data
                                 << -1;
    // Only two password bytes follow the sub-command here, so only indexes 8 and 9 are masked.
    QTest::newRow("short password frame") << hexBytes("ad21560109"
                                                      "00e3040102")
                                          << 8;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestFrames::maskedHexHidesPasswordDigits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maskFrom);
    QStringList expected;
    for (int i = 0; i < bytes.size(); ++i) {
        const bool hidden = maskFrom >= 0 && i >= maskFrom && i < maskFrom + 6;
        expected << (hidden ? QStringLiteral("**") : QString::fromLatin1(bytes.mid(i, 1).toHex()));
    }
    QCOMPARE(AllData::maskedHex(bytes), expected.join(QLatin1Char(' ')));
    // A zero separator joins the byte pairs with nothing between them.
    QCOMPARE(AllData::maskedHex(bytes, '\0'), expected.join(QString()));
}

void TestFrames::comDataCrossesThreads()
{
    fillVaried();
    const ComData sent = AllData::frameBuilder(CmdEq, 7, 3, 9, -1, -1, -1);
    QVERIFY(!sent.data.isEmpty());

    QThread thread;
    Sender sender;
    Receiver receiver;
    // The receiver's slots run in the worker thread. A queued connection copies the ComData
    // across, including the reference form.
    receiver.moveToThread(&thread);
    connect(&sender, &Sender::byValue, &receiver, &Receiver::takeValue, Qt::QueuedConnection);
    connect(&sender, SIGNAL(byReference(QString, ComData &)), &receiver,
            SLOT(takeReference(QString, ComData &)), Qt::QueuedConnection);
    thread.start();

    // Counted in this thread: a spy would be appended to from the receiver's.
    int done = 0;
    // The sender is the context object, so this lambda runs in the test thread. QTRY_COMPARE spins
    // that thread's event loop until the count arrives.
    connect(
        &receiver, &Receiver::done, &sender, [&done] { ++done; }, Qt::QueuedConnection);
    emit sender.byValue(sent);
    QTRY_COMPARE_WITH_TIMEOUT(done, 1, 5000);
    // QThread::currentThread inside the slot must be the worker, not the test thread.
    QCOMPARE(receiver.ranIn, &thread);
    QCOMPARE(receiver.received.data, sent.data);
    QCOMPARE(receiver.received.check, sent.check);

    ComData second = AllData::frameBuilder(CmdSystem, 4, -1, -1, -1, -1, -1);
    // Cleared so that the second comparison cannot pass on data left from the first delivery.
    receiver.received = ComData();
    emit sender.byReference(QStringLiteral("ttyS9"), second);
    QTRY_COMPARE_WITH_TIMEOUT(done, 2, 5000);
    QCOMPARE(receiver.device, QStringLiteral("ttyS9"));
    QCOMPARE(receiver.received.data, second.data);
    QCOMPARE(receiver.received.check, second.check);

    // The thread is stopped and joined before the local QThread goes out of scope.
    thread.quit();
    QVERIFY(thread.wait(5000));
}

VELMORA_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
