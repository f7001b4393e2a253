/*
 * Table-driven checks of AllData::encodePayload, which turns a command index and up to six integer
 * arguments into the payload bytes of one command, reading values from ChData, importImage and
 * copyBlock. Each slot starts from loadEncoderFixture, so every value byte in the rows traces to
 * one assignment there, while the other bytes come from the arguments. The rows record which
 * argument combinations give a full payload, which stop after the command byte or sub-command, and
 * how absent arguments (-1) are written. Further slots cover indexes that give nothing at all, the
 * whole-image and channel-copy payloads, and a check that encoding leaves the store as it was.
 */
#include "alldata.h"
#include "storefixture.h"
#include "testmain.h"

#include <QtTest>

namespace
{

// Values the rows below expect; each is set in one record only.
void loadEncoderFixture()
{
    // Starting from a reset store means fields that no row sets keep their reset values. For
    // example, output 1's bypass is expected as 00 in "eq bypass output 1" and output 5's phase as
    // 00.
    resetStore();
    ChDataBlock &d = AllData::ChData;
    d.MusicSource = 1;
    d.GenType = 2;
    d.GenLevel = 40;
    d.KeyLock = 127;
    const quint8 password[6] = {1, 2, 3, 4, 5, 6};
    std::copy(std::begin(password), std::end(password), d.PassWord);
    d.PassLock = 1;
    const quint8 linkIn[4] = {1, 1, 0, 0};
    const quint8 linkOut[8] = {5, 5, 5, 0, 0, 0, 11, 11};
    std::copy(std::begin(linkIn), std::end(linkIn), d.LinkIN);
    std::copy(std::begin(linkOut), std::end(linkOut), d.LinkOUT);

    d.InCh[0].Mute = 127;
    d.InCh[0].Phase = 127;
    // 500 is 0x01F4, and the "delay input A" row expects it low byte first as f4 01.
    d.InCh[0].Delay = 500;
    d.InCh[0].Gain = 160;
    d.InCh[0].DEQType[0] = 2;
    d.InCh[0].Route[0] = 1;
    d.InCh[1].GEQGain[5] = 130;
    d.InCh[1].GEQQ[5] = 40;
    d.InCh[1].GEQFreq[5] = 100;
    d.InCh[1].Comp[0] = 56;
    d.InCh[1].DEQStart[1] = 48;
    d.InCh[1].DEQClose[1] = 2;
    d.InCh[2].Route[1] = 1;
    d.InCh[2].GEQQType = 1;
    d.InCh[2].DEQGain[2] = 210;
    d.InCh[2].DEQQ[2] = 150;
    // 20000 is 0x4E20, which appears as 20 4e both here (deq band) and for output 1's high-pass
    // frequency set below.
    d.InCh[2].DEQFreq[2] = 20000;
    d.InCh[3].GEQBypass = 1;
    d.InCh[3].AntiFeedback = 127;
    d.InCh[3].DEQOn[2] = 1;
    d.OutCh[1].HPType = 12;
    d.OutCh[0].HPFreq = 20000;
    d.OutCh[2].Delay = 300;
    // 258 is 0x0102, expected as 02 01 in "eq lp freq output 3".
    d.OutCh[2].LPFreq = 258;
    d.OutCh[3].PEQType[8] = 2;
    d.OutCh[5].Limiter[3] = 100;
    d.OutCh[6].PEQGain[8] = 150;
    d.OutCh[6].PEQQ[8] = 7;
    d.OutCh[6].PEQFreq[8] = 1000;
    d.OutCh[7].Mute = 127;
    d.OutCh[7].LPType = 9;
    d.OutCh[7].Gain = 220;
    // These two bytes are what "write all" must append after f2 00.
    AllData::importImage = hexBytes("aabb");
}

void row(const char *name, int index, int a, int b, int c, int d, const char *payload)
{
    // The spaces in the expected hex are only there for reading. They are removed so the string
    // compares directly with QByteArray::toHex output.
    QTest::newRow(name) << index << a << b << c << d << QByteArray(payload).replace(' ', "");
}

} // namespace

class TestEncoder : public QObject
{
    Q_OBJECT

private slots:
    void init() { loadEncoderFixture(); }

    void payload_data();
    void payload();
    void indexWithoutPayloadIsEmpty_data();
    void indexWithoutPayloadIsEmpty();
    void writeAllCarriesTheWholeImportedImage();
    void copyChannelCarriesTheBlock();
    void encodingChangesNothing();
    void extraArgumentsAreIgnored();
};

void TestEncoder::payload_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<QByteArray>("payload");

    // Channels are wire numbers: 0–3 are inputs A–D and 4–11 are outputs 1–8, so output 8 is 11
    // (0x0b). Wire 12 or a missing channel leaves only the command byte.
    row("mute input A", CmdMute, 0, -1, -1, -1, "02 00 7f");
    row("mute output 8", CmdMute, 11, -1, -1, -1, "02 0b 7f");
    row("mute channel 12", CmdMute, 12, -1, -1, -1, "02");
    row("mute no channel", CmdMute, -1, -1, -1, -1, "02");

    row("eq bypass input D", CmdEq, 1, 3, -1, -1, "04 01 03 01");
    row("eq bypass output 1", CmdEq, 1, 4, -1, -1, "04 01 04 00");
    row("eq bypass channel 12", CmdEq, 1, 12, -1, -1, "04 01");
    // High-pass and low-pass types exist only for outputs, so input rows stop after the
    // sub-command. Output 2 is wire 5, and OutCh[1].HPType 12 gives 0c.
    row("eq hp type output 2", CmdEq, 2, 5, -1, -1, "04 02 05 0c");
    row("eq hp type input A", CmdEq, 2, 0, -1, -1, "04 02");
    row("eq lp type output 8", CmdEq, 3, 11, -1, -1, "04 03 0b 09");
    row("eq lp type input D", CmdEq, 3, 3, -1, -1, "04 03");
    row("eq hp freq output 1", CmdEq, 4, 4, -1, -1, "04 04 04 20 4e");
    row("eq lp freq output 3", CmdEq, 5, 6, -1, -1, "04 05 06 02 01");
    row("eq lp freq channel 12", CmdEq, 5, 12, -1, -1, "04 05");
    // For band type, b is the band and c the channel, but the channel byte is written first.
    // Channel 7 is output 4, whose PEQType[8] is 2. Output bands stop at 8, and inputs are
    // refused.
    row("eq band type output 4 band 8", CmdEq, 6, 8, 7, -1, "04 06 07 08 02");
    row("eq band type band 9", CmdEq, 6, 9, 7, -1, "04 06");
    row("eq band type input", CmdEq, 6, 0, 2, -1, "04 06");
    // Input B band 5 gives gain 0x82 (130), Q 0x28 (40) and frequency 100 as 64 00. Output 7 band
    // 8 gives 0x96 (150), 07, and 1000 as e8 03. Input bands run to 27 and output bands to 8.
    row("eq band input B band 5", CmdEq, 7, 5, 1, -1, "04 07 01 05 82 28 64 00");
    row("eq band output 7 band 8", CmdEq, 7, 8, 10, -1, "04 07 0a 08 96 07 e8 03");
    row("eq band no channel", CmdEq, 7, 5, -1, -1, "04 07 05");
    row("eq band nothing given", CmdEq, 7, -1, -1, -1, "04 07");
    row("eq band input band 28", CmdEq, 7, 28, 1, -1, "04 07");
    row("eq band output band 9", CmdEq, 7, 9, 4, -1, "04 07");
    row("eq band channel 12", CmdEq, 7, 0, 12, -1, "04 07");
    row("eq band negative band", CmdEq, 7, -2, 1, -1, "04 07");
    row("eq q type input C", CmdEq, 8, 2, -1, -1, "04 08 02 01");
    row("eq q type output", CmdEq, 8, 4, -1, -1, "04 08");
    row("eq unknown sub", CmdEq, 9, 1, 1, -1, "04");
    row("eq no sub", CmdEq, -1, -1, -1, -1, "04");

    // Bulk copies its arguments as given, with no store lookup.
    row("bulk factory reset", CmdBulk, 0xFA, -1, -1, -1, "f4 fa");
    row("bulk all routes on", CmdBulk, 0x21, 0x7F, -1, -1, "f4 21 7f");
    row("bulk dynamic eq reset", CmdBulk, 11, 2, -1, -1, "f4 0b 02");
    row("bulk nothing", CmdBulk, -1, -1, -1, -1, "f4");

    // Sub 2 reads element 0 and sub 5 element 3 of Comp for inputs or Limiter for outputs. Input B
    // Comp[0] is 56 (0x38) and output 6 Limiter[3] is 100 (0x64). Subs 1 and 6 give only the
    // command byte.
    row("dynamics threshold input B", CmdDynamics, 2, 1, -1, -1, "05 02 01 38");
    row("dynamics release output 6", CmdDynamics, 5, 9, -1, -1, "05 05 09 64");
    row("dynamics parameter 6", CmdDynamics, 6, 1, -1, -1, "05");
    row("dynamics parameter 1", CmdDynamics, 1, 1, -1, -1, "05");
    row("dynamics no parameter", CmdDynamics, -1, 1, -1, -1, "05");
    row("dynamics channel 12", CmdDynamics, 3, 12, -1, -1, "05");

    row("phase input A", CmdPhase, 0, -1, -1, -1, "08 00 7f");
    row("phase output 5", CmdPhase, 8, -1, -1, -1, "08 08 00");
    row("phase channel 12", CmdPhase, 12, -1, -1, -1, "08");

    // With no argument only MusicSource (1) follows. A given argument is placed before that value.
    row("source", CmdSource, -1, -1, -1, -1, "30 01");
    row("source with argument", CmdSource, 5, -1, -1, -1, "30 05 01");

    row("delay input A", CmdDelay, 0, -1, -1, -1, "07 00 f4 01");
    row("delay output 3", CmdDelay, 6, -1, -1, -1, "07 06 2c 01");
    row("delay channel 12", CmdDelay, 12, -1, -1, -1, "07");

    row("handshake", CmdQuery, 0xF7, -1, -1, -1, "ff f7");
    row("read all", CmdQuery, 0xF2, 0, -1, -1, "ff f2 00");
    row("query four arguments", CmdQuery, 1, 2, 3, 4, "ff 01 02 03 04");

    // Only a single argument of 0 appends importImage. A pair is copied as is, and one non-zero
    // argument gives only the command byte.
    row("write all", CmdWriteAll, 0, -1, -1, -1, "f2 00 aa bb");
    row("write all pair", CmdWriteAll, 5, 6, -1, -1, "f2 05 06");
    row("write all one argument", CmdWriteAll, 5, -1, -1, -1, "f2");
    row("write all nothing", CmdWriteAll, -1, -1, -1, -1, "f2");

    row("store mode 7", CmdMode, 0, 7, -1, -1, "f3 00 07");
    // The mode number is copied as given: 50 is 0x32.
    row("recall mode 50", CmdMode, 1, 50, -1, -1, "f3 01 32");

    // Anti-feedback exists only for inputs, so wire 5 is refused.
    row("anti-feedback input D", CmdAntiFeedback, 3, -1, -1, -1, "0a 03 7f");
    row("anti-feedback channel 5", CmdAntiFeedback, 5, -1, -1, -1, "0a");
    row("anti-feedback no channel", CmdAntiFeedback, -1, -1, -1, -1, "0a");

    // For the dynamic EQ, b is the band and c the channel, but the channel byte is written first.
    // Input D band 2 has DEQOn 1, and DEQStart[1] of input B is 48 (0x30). "deq band" gives 210,
    // 150 and 20000 as 20 4e. Band 3, output channels and sub 5 are refused.
    row("deq on", CmdDeq, 1, 2, 3, -1, "0b 01 03 02 01");
    row("deq type", CmdDeq, 2, 0, 0, -1, "0b 02 00 00 02");
    row("deq start", CmdDeq, 3, 1, 1, -1, "0b 03 01 01 30");
    row("deq close", CmdDeq, 4, 1, 1, -1, "0b 04 01 01 02");
    row("deq band", CmdDeq, 8, 2, 2, -1, "0b 08 02 02 d2 96 20 4e");
    row("deq band 3", CmdDeq, 8, 3, 2, -1, "0b 08");
    row("deq output channel", CmdDeq, 8, 2, 4, -1, "0b 08");
    row("deq band and channel absent", CmdDeq, 1, -1, -1, -1, "0b 01");
    row("deq unknown sub", CmdDeq, 5, 0, 0, -1, "0b");

    // Input A gain 160 is a0 and output 8 gain 220 is dc.
    row("gain input A", CmdGain, 0, -1, -1, -1, "09 00 a0");
    row("gain output 8", CmdGain, 11, -1, -1, -1, "09 0b dc");
    row("gain channel 12", CmdGain, 12, -1, -1, -1, "09");

    row("system no sub", CmdSystem, -1, -1, -1, -1, "e3");
    // Subs 1–4 read GenType, GenLevel (40 = 0x28), KeyLock, and the six password bytes followed by
    // PassLock. Any other sub is echoed with nothing after it.
    row("system generator type", CmdSystem, 1, -1, -1, -1, "e3 01 02");
    row("system generator level", CmdSystem, 2, -1, -1, -1, "e3 02 28");
    row("system keyboard lock", CmdSystem, 3, -1, -1, -1, "e3 03 7f");
    row("system password", CmdSystem, 4, -1, -1, -1, "e3 04 01 02 03 04 05 06 01");
    row("system other sub", CmdSystem, 9, -1, -1, -1, "e3 09");

    // The four LinkIN bytes come first, then the eight LinkOUT bytes, in store order.
    row("links", CmdLinks, -1, -1, -1, -1, "f9 01 01 00 00 05 05 05 00 00 00 0b 0b");
    row("copy channel, no block", CmdCopyChannel, 4, -1, -1, -1, "f2 f6 04");
    row("copy channel, no target", CmdCopyChannel, -1, -1, -1, -1, "f2 f6");

    // Wire 5 is output 2, so the value is InCh[2].Route[1] = 1. Output 8 reads input A's Route[7],
    // which is still 00. A given c is placed before the value. A source that is not an input, a
    // target that is not an output, or wire 12 leave only the command byte.
    row("route C to output 2", CmdRoute, 2, 5, -1, -1, "21 02 05 01");
    row("route A to output 8", CmdRoute, 0, 11, -1, -1, "21 00 0b 00");
    row("route with c", CmdRoute, 0, 4, 9, -1, "21 00 04 09 01");
    row("route from an output", CmdRoute, 4, 5, -1, -1, "21");
    row("route to an input", CmdRoute, 0, 3, -1, -1, "21");
    row("route to channel 12", CmdRoute, 0, 12, -1, -1, "21");

    row("level report", CmdLevelReport, 0x7F, -1, -1, -1, "f5 7f");
    row("go on line", CmdOnline, 0xF0, 1, -1, -1, "f1 f0 01");
    row("go off line", CmdOnline, 0xF0, 0, -1, -1, "f1 f0 00");
    row("heartbeat", CmdHeartbeat, -1, -1, -1, -1, "fa");
    row("heartbeat with argument", CmdHeartbeat, 3, -1, -1, -1, "fa 03");

    // These indexes have no named constant, and the rows only record the byte layout. For example,
    // "21 pair" puts a and b apart with two zero bytes.
    row("21 pair", 21, 1, 2, -1, -1, "01 01 00 00 02");
    row("21 half", 21, 1, -1, -1, -1, "01");
    row("22 pair", 22, 3, 4, -1, -1, "20 03 00 00 04");
    row("42 sub 3 full", 42, 3, 1, 2, 4, "e4 03 01 02 00 04");
    row("42 sub 3 without d", 42, 3, 1, 2, -1, "e4 03 00 01");
    row("42 pair", 42, 5, 6, -1, -1, "e4 05 00 06");
    row("42 nothing", 42, -1, -1, -1, -1, "e4");
    row("43 pair", 43, 1, 2, -1, -1, "31 01 00 00 02");
    row("49 pair", 49, 1, 2, -1, -1, "0a 01 00 00 02");
    row("49 half", 49, 1, -1, -1, -1, "0a");
    row("50 pair", 50, 1, 2, -1, -1, "f4 01 02 00");
    row("50 half", 50, 1, -1, -1, -1, "f4");
    row("51 pair", 51, 1, 2, -1, -1, "32 01 00 00 02");
    row("52 three", 52, 1, 2, 3, -1, "21 01 00 00 02 00 03");
    row("52 two", 52, 1, 2, -1, -1, "21");
    // Absent arguments are written as the low byte of -1, ff.
    row("53 sub 3 as they stand", 53, 3, -1, -1, -1, "e5 03 ff 00 ff");
    row("53 sub 4", 53, 4, 1, 2, -1, "e5 04 01 00 02");
    row("53 sub 4 without c", 53, 4, 1, -1, -1, "e5 04 00 01");
    row("53 pair", 53, 6, 7, -1, -1, "e5 06 00 07");
    row("53 nothing", 53, -1, -1, -1, -1, "e5");
    // This wide value goes high byte first (12 34), unlike the store's 16-bit fields such as the
    // delay f4 01.
    row("54 wide value", 54, 4, 1, 0x1234, -1, "33 04 01 00 00 12 34");
    row("54 wide value as they stand", 54, 11, -1, -1, -1, "33 0b ff 00 00 00 ff");
    row("54 three", 54, 6, 1, 2, -1, "33 06 01 00 00 02");
    row("54 two", 54, 6, 1, -1, -1, "33");
    row("55 pair", 55, 1, 2, -1, -1, "f3 01 02");
    row("55 half", 55, 1, -1, -1, -1, "f3");
}

void TestEncoder::payload()
{
    QFETCH(int, index);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(QByteArray, payload);
    QCOMPARE(AllData::encodePayload(index, a, b, c, d, -1, -1).toHex(), payload);
}

void TestEncoder::indexWithoutPayloadIsEmpty_data()
{
    QTest::addColumn<int>("index");
    // Even with all six arguments supplied, each of these indexes, including -1 and 1000, must
    // give an empty payload.
    const QList<int> empty = {-1, 2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 16,
                              17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                              34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 67, 1000};
    for (int index : empty)
        QTest::addRow("index %d", index) << index;
}

void TestEncoder::indexWithoutPayloadIsEmpty()
{
    QFETCH(int, index);
    QVERIFY(AllData::encodePayload(index, 1, 2, 3, 4, 5, 6).isEmpty());
}

// 1176 bytes are the two bytes f2 00 plus the 1174-byte image.
void TestEncoder::writeAllCarriesTheWholeImportedImage()
{
    fillVaried();
    AllData::importImage = AllData::buildImage();
    const QByteArray payload = AllData::encodePayload(CmdWriteAll, 0, -1, -1, -1, -1, -1);
    QCOMPARE(payload.size(), 1176);
    QCOMPARE(payload.left(2).toHex(), QByteArray("f200"));
    QCOMPARE(payload.mid(2), AllData::importImage);
}

// A target byte after f2 f6, followed by the 62-byte output block held in copyBlock.
void TestEncoder::copyChannelCarriesTheBlock()
{
    fillVaried();
    AllData::copyBlock = AllData::outputBlock(3);
    const QByteArray payload = AllData::encodePayload(CmdCopyChannel, 7, -1, -1, -1, -1, -1);
    QCOMPARE(payload.size(), 3 + 62);
    QCOMPARE(payload.left(3).toHex(), QByteArray("f2f607"));
    QCOMPARE(payload.mid(3), AllData::copyBlock);
}

// Encodes every index from -1 to 67 and throws the results away. The image and importImage must be
// the same afterwards, which shows encoding only reads the store.
void TestEncoder::encodingChangesNothing()
{
    fillVaried();
    AllData::importImage = hexBytes("0102");
    const QByteArray before = AllData::buildImage();
    for (int index = -1; index <= 67; ++index)
        AllData::encodePayload(index, 4, 5, 6, 7, 8, 9);
    QCOMPARE(AllData::buildImage(), before);
    QCOMPARE(AllData::importImage, hexBytes("0102"));
}

// Query takes four arguments and gain takes one; whatever follows is dropped. Input A's gain is
// 160 (a0).
void TestEncoder::extraArgumentsAreIgnored()
{
    QCOMPARE(AllData::encodePayload(CmdQuery, 1, 2, 3, 4, 5, 6).toHex(), QByteArray("ff01020304"));
    QCOMPARE(AllData::encodePayload(CmdGain, 0, 7, 8, 9, 10, 11).toHex(), QByteArray("0900a0"));
}

VELMORA_TEST_MAIN(TestEncoder)
#include "tst_encoder.moc"
