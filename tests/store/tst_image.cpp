/*
 * Pins the layout of the 1174-byte parameter image that buildImage writes from ChData and
 * parseImage reads back. The image holds four 163-byte input blocks, then eight 62-byte output
 * blocks from 652 (4 × 163), then a header from 1148 (652 + 8 × 62). A table of FIELD rows gives
 * each field an offset, a width and a test value, and is run both ways: one field written into an
 * all-zero image, and one byte placed in a zero image and parsed. Other slots cover round trips,
 * wide values that are cut to one byte, wrong-length input, store fields outside the image, the
 * per-channel block getters, and the variant and channel queries driven by DeviceType.
 */
#include "alldata.h"
#include "storefixture.h"
#include "testmain.h"
#include "variants.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace
{

// Width is 1 or 2 bytes, stored low byte first. The set and get callables reach the one field in
// ChDataBlock that the row names.
struct FieldCase {
    int offset;
    int width;
    int value;
    std::function<void(ChDataBlock &, int)> set;
    std::function<int(const ChDataBlock &)> get;
};

// The expression is stringized to name the row. The setter casts v to the field's own type, so a
// value lands exactly as the field would hold it.
#define FIELD(expr, offset, width, value)                                                          \
    {                                                                                              \
#expr,                                                                                     \
        {                                                                                          \
            offset, width, value, [](ChDataBlock &d, int v) { d.expr = decltype(d.expr)(v); },     \
                [](const ChDataBlock &d) { return int(d.expr); }                                   \
        }                                                                                          \
    }

// Array steps show each layout. The 28 GEQ gains run 173–200, and the 2-byte GEQ frequencies run
// 229 + 2 × 27 = 283. Route[7] ends each input block at start + 162, for example 651 for input D.
// Output 8's Gain, at 1147, is the last byte before the header.
const QList<QPair<const char *, FieldCase>> &fieldCases()
{
    // Input B starts at 163, output 1 at 652, output 8 at 1086, the header at 1148.
    static const QList<QPair<const char *, FieldCase>> cases = {
        FIELD(InCh[0].Gain, 0, 1, 219),
        FIELD(InCh[1].Gain, 163, 1, 200),
        FIELD(InCh[1].Delay, 164, 2, 300),
        FIELD(InCh[1].Phase, 166, 1, 127),
        FIELD(InCh[1].HPFreq, 167, 2, 20000),
        FIELD(InCh[1].LPFreq, 169, 2, 1234),
        FIELD(InCh[1].HPType, 171, 1, 6),
        FIELD(InCh[1].LPType, 172, 1, 3),
        FIELD(InCh[1].GEQGain[0], 173, 1, 240),
        FIELD(InCh[1].GEQGain[27], 200, 1, 17),
        FIELD(InCh[1].GEQQ[0], 201, 1, 41),
        FIELD(InCh[1].GEQQ[27], 228, 1, 80),
        FIELD(InCh[1].GEQFreq[0], 229, 2, 20),
        FIELD(InCh[1].GEQFreq[27], 283, 2, 20000),
        FIELD(InCh[1].GEQQType, 285, 1, 1),
        FIELD(InCh[1].GEQBypass, 286, 1, 1),
        FIELD(InCh[1].DEQType[0], 287, 1, 2),
        FIELD(InCh[1].DEQType[2], 289, 1, 1),
        FIELD(InCh[1].DEQGain[0], 290, 1, 210),
        FIELD(InCh[1].DEQGain[2], 292, 1, 5),
        FIELD(InCh[1].DEQQ[0], 293, 1, 150),
        FIELD(InCh[1].DEQQ[2], 295, 1, 3),
        FIELD(InCh[1].DEQFreq[0], 296, 2, 19999),
        FIELD(InCh[1].DEQFreq[2], 300, 2, 258),
        FIELD(InCh[1].DEQStart[0], 302, 1, 48),
        FIELD(InCh[1].DEQStart[2], 304, 1, 1),
        FIELD(InCh[1].DEQClose[0], 305, 1, 47),
        FIELD(InCh[1].DEQClose[2], 307, 1, 2),
        FIELD(InCh[1].DEQOn[0], 308, 1, 1),
        FIELD(InCh[1].DEQOn[2], 310, 1, 1),
        FIELD(InCh[1].Comp[0], 311, 1, 56),
        FIELD(InCh[1].Comp[4], 315, 1, 0x5A),
        FIELD(InCh[1].Mute, 316, 1, 127),
        FIELD(InCh[1].AntiFeedback, 317, 1, 127),
        FIELD(InCh[1].Route[0], 318, 1, 1),
        FIELD(InCh[1].Route[7], 325, 1, 2),
        FIELD(InCh[3].Route[7], 651, 1, 1),
        FIELD(OutCh[0].Delay, 652, 2, 500),
        FIELD(OutCh[7].Delay, 1086, 2, 499),
        FIELD(OutCh[7].Phase, 1088, 1, 127),
        FIELD(OutCh[7].HPFreq, 1089, 2, 20000),
        FIELD(OutCh[7].LPFreq, 1091, 2, 4321),
        FIELD(OutCh[7].HPType, 1093, 1, 12),
        FIELD(OutCh[7].LPType, 1094, 1, 9),
        FIELD(OutCh[7].PEQType[0], 1095, 1, 2),
        FIELD(OutCh[7].PEQType[8], 1103, 1, 1),
        FIELD(OutCh[7].PEQGain[0], 1104, 1, 210),
        FIELD(OutCh[7].PEQGain[8], 1112, 1, 7),
        FIELD(OutCh[7].PEQQ[0], 1113, 1, 150),
        FIELD(OutCh[7].PEQQ[8], 1121, 1, 3),
        FIELD(OutCh[7].PEQFreq[0], 1122, 2, 16000),
        FIELD(OutCh[7].PEQFreq[8], 1138, 2, 333),
        FIELD(OutCh[7].PEQBypass, 1140, 1, 1),
        FIELD(OutCh[7].Limiter[0], 1141, 1, 56),
        FIELD(OutCh[7].Limiter[4], 1145, 1, 0xC3),
        FIELD(OutCh[7].Mute, 1146, 1, 127),
        FIELD(OutCh[7].Gain, 1147, 1, 220),
        FIELD(MusicSource, 1148, 1, 1),
        FIELD(GenType, 1149, 1, 2),
        FIELD(GenLevel, 1150, 1, 40),
        FIELD(LinkIN[0], 1151, 1, 1),
        FIELD(LinkIN[3], 1154, 1, 4),
        FIELD(LinkOUT[0], 1155, 1, 5),
        FIELD(LinkOUT[7], 1162, 1, 12),
        FIELD(CurMode, 1163, 1, 50),
        FIELD(InEqPage, 1164, 1, 1),
        FIELD(PassWord[0], 1165, 1, 9),
        FIELD(PassWord[5], 1170, 1, 7),
        FIELD(PassLock, 1171, 1, 1),
        FIELD(KeyLock, 1172, 1, 127),
        FIELD(HeaderSpare, 1173, 1, 0xEE),
    };
    return cases;
}

// The low byte comes first, and the high byte is added only for width 2. For example, 20000 gives
// 20 4e.
QByteArray littleEndian(int value, int width)
{
    QByteArray bytes;
    bytes.append(char(value & 0xFF));
    if (width == 2)
        bytes.append(char((value >> 8) & 0xFF));
    return bytes;
}

} // namespace

// Registered so that FieldCase can be a QTest data column.
Q_DECLARE_METATYPE(FieldCase)

class TestImage : public QObject
{
    Q_OBJECT

private slots:
    // Each field row relies on the reset store building an all-zero image.
    void init() { resetStore(); }

    void imageHasFixedSizeAndBlockOrder();
    void fieldIsWrittenAtItsOffset_data();
    void fieldIsWrittenAtItsOffset();
    void fieldIsReadFromItsOffset_data() { fieldIsWrittenAtItsOffset_data(); }
    void fieldIsReadFromItsOffset();
    void variedParameterSetRoundTrips();
    void anyImageBytesRoundTrip();
    void onlyLowByteOfWideFieldsTravels();
    void sixteenBitFieldsReadBack();
    void shortImageChangesNothing();
    void longImageKeepsTheRest();
    void fieldsOutsideTheImageKeepTheirValues();
    void channelBlocksMatchTheImage();
    void channelBlockOfUnknownChannelIsEmpty();
    void deviceVariant_data();
    void deviceVariant();
    void channelsOfVariant_data();
    void channelsOfVariant();
};

void TestImage::imageHasFixedSizeAndBlockOrder()
{
    QCOMPARE(AllData::ImageSize, 1174);
    fillVaried();
    const QByteArray image = AllData::buildImage();
    QCOMPARE(image.size(), 1174);
    // Input D starts at 489 (3 × 163) and output 8 at 1086 (652 + 7 × 62).
    QCOMPARE(image.mid(0, 163), AllData::inputBlock(0));
    QCOMPARE(image.mid(489, 163), AllData::inputBlock(3));
    QCOMPARE(image.mid(652, 62), AllData::outputBlock(0));
    QCOMPARE(image.mid(1086, 62), AllData::outputBlock(7));
}

void TestImage::fieldIsWrittenAtItsOffset_data()
{
    QTest::addColumn<FieldCase>("field");
    for (const auto &row : fieldCases())
        QTest::newRow(row.first) << row.second;
}

void TestImage::fieldIsWrittenAtItsOffset()
{
    QFETCH(FieldCase, field);
    // Only this field is set, so any byte other than the row's offset that differs from zero shows
    // up in the hex diff.
    field.set(AllData::ChData, field.value);
    QByteArray expected(AllData::ImageSize, '\0');
    expected.replace(field.offset, field.width, littleEndian(field.value, field.width));
    QCOMPARE(AllData::buildImage().toHex(), expected.toHex());
}

void TestImage::fieldIsReadFromItsOffset()
{
    QFETCH(FieldCase, field);
    QByteArray image(AllData::ImageSize, '\0');
    image.replace(field.offset, field.width, littleEndian(field.value, field.width));
    const QByteArray sent = image;
    // parseImage consumes the image bytes from the array it is given. Rebuilding afterwards must
    // give exactly the sent image.
    AllData::parseImage(image);
    QVERIFY(image.isEmpty());
    QCOMPARE(field.get(AllData::ChData), field.value);
    // Nothing else was touched by the byte.
    QCOMPARE(AllData::buildImage(), sent);
}

// Round trip of the varied set through a reset store. The spot checks cover 16-bit frequencies,
// the last elements of arrays, and header fields.
void TestImage::variedParameterSetRoundTrips()
{
    fillVaried();
    const ChDataBlock before = AllData::ChData;
    QByteArray image = AllData::buildImage();
    const QByteArray saved = image;
    resetStore();
    AllData::parseImage(image);
    QVERIFY(image.isEmpty());
    QCOMPARE(AllData::buildImage(), saved);
    const ChDataBlock &after = AllData::ChData;
    QCOMPARE(after.InCh[2].Delay, before.InCh[2].Delay);
    QCOMPARE(after.InCh[3].GEQFreq[27], before.InCh[3].GEQFreq[27]);
    QCOMPARE(after.InCh[0].DEQFreq[1], before.InCh[0].DEQFreq[1]);
    QCOMPARE(after.OutCh[5].HPType, before.OutCh[5].HPType);
    QCOMPARE(after.OutCh[6].PEQFreq[4], before.OutCh[6].PEQFreq[4]);
    QCOMPARE(after.OutCh[4].Limiter[4], before.OutCh[4].Limiter[4]);
    QCOMPARE(after.InCh[1].Comp[4], before.InCh[1].Comp[4]);
    QCOMPARE(after.HeaderSpare, before.HeaderSpare);
    QCOMPARE(after.CurMode, before.CurMode);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(after.PassWord[i], before.PassWord[i]);
}

void TestImage::anyImageBytesRoundTrip()
{
    // A fixed seed, so any failing image can be reproduced.
    QRandomGenerator random(20260317);
    QByteArray image(AllData::ImageSize, '\0');
    for (char &byte : image)
        byte = char(random.bounded(256));
    // Every byte survives, negative delays (high bit set) included.
    QByteArray data = image;
    AllData::parseImage(data);
    QCOMPARE(AllData::buildImage().toHex(), image.toHex());
}

void TestImage::onlyLowByteOfWideFieldsTravels()
{
    // 300 & 0xFF is 44, and 44 is what both the image and the parsed store hold.
    AllData::ChData.CurMode = 300;
    AllData::ChData.OutCh[2].HPType = 12;
    AllData::ChData.OutCh[2].LPType = 9;
    QByteArray image = AllData::buildImage();
    QCOMPARE(quint8(image.at(1163)), quint8(44));
    // Output 3's block starts at 776 (652 + 2 × 62). HPType sits 7 bytes into an output block, as
    // output 8's 1093 − 1086 shows.
    QCOMPARE(quint8(image.at(776 + 7)), quint8(12));
    AllData::parseImage(image);
    QCOMPARE(AllData::ChData.CurMode, 44);
    QCOMPARE(AllData::ChData.OutCh[2].HPType, 12);
    QCOMPARE(AllData::ChData.OutCh[2].LPType, 9);
}

void TestImage::sixteenBitFieldsReadBack()
{
    QByteArray image(AllData::ImageSize, '\0');
    image.replace(1, 2, hexBytes("ffff"));   // delay of input A: the 16 bits as written
    image.replace(4, 2, hexBytes("ffff"));   // high-pass frequency of input A: zero-extended
    image.replace(657, 2, hexBytes("2c81")); // low-pass frequency of output 1
    AllData::parseImage(image);
    QCOMPARE(AllData::ChData.InCh[0].Delay, qint16(-1));
    QCOMPARE(AllData::ChData.InCh[0].HPFreq, 65535);
    QCOMPARE(AllData::ChData.OutCh[0].LPFreq, 0x812C);
    QCOMPARE(AllData::buildImage().mid(1, 2), hexBytes("ffff"));
}

void TestImage::shortImageChangesNothing()
{
    fillVaried();
    const QByteArray before = AllData::buildImage();
    // 1173 bytes are one short of an image. Neither the array nor the store may change, and an
    // empty array is also ignored.
    QByteArray data(1173, '\x11');
    AllData::parseImage(data);
    QCOMPARE(data, QByteArray(1173, '\x11'));
    QCOMPARE(AllData::buildImage(), before);
    QByteArray empty;
    AllData::parseImage(empty);
    QCOMPARE(AllData::buildImage(), before);
}

void TestImage::longImageKeepsTheRest()
{
    fillVaried();
    QByteArray data = AllData::buildImage();
    const QByteArray image = data;
    // Two bytes beyond a full image must be left in the array after parsing, with the image itself
    // loaded into the store.
    data.append("\x12\x34", 2);
    resetStore();
    AllData::parseImage(data);
    QCOMPARE(data, QByteArray("\x12\x34", 2));
    QCOMPARE(AllData::buildImage(), image);
}

void TestImage::fieldsOutsideTheImageKeepTheirValues()
{
    InChannel &in = AllData::ChData.InCh[2];
    // Counts, GEQ elements beyond index 27 and LinkLists are not image fields. Parsing an image of
    // 0x01 bytes must leave them as set here.
    in.GEQCount = 28;
    in.DEQCount = 3;
    in.GEQGain[28] = 77;
    in.GEQGain[30] = 78;
    in.GEQQ[29] = 79;
    in.GEQFreq[31] = 12345;
    in.LinkList = {1, 2};
    OutChannel &out = AllData::ChData.OutCh[6];
    out.PEQCount = 9;
    out.LinkList = {5, 6, 7};
    QByteArray image(AllData::ImageSize, '\x01');
    AllData::parseImage(image);
    QCOMPARE(in.GEQCount, 28);
    QCOMPARE(in.DEQCount, 3);
    QCOMPARE(in.GEQGain[28], quint8(77));
    QCOMPARE(in.GEQGain[30], quint8(78));
    QCOMPARE(in.GEQQ[29], quint8(79));
    QCOMPARE(in.GEQFreq[31], 12345);
    QCOMPARE(in.LinkList, QList<int>({1, 2}));
    QCOMPARE(out.PEQCount, 9);
    QCOMPARE(out.LinkList, QList<int>({5, 6, 7}));
    // The link bytes themselves are image fields and do change.
    QCOMPARE(AllData::ChData.LinkIN[2], quint8(1));
}

void TestImage::channelBlocksMatchTheImage()
{
    fillVaried();
    const QByteArray image = AllData::buildImage();
    for (int i = 0; i < 4; ++i) {
        // Each getter must return the same slice of the image that buildImage writes: 163 × i for
        // inputs and 652 + 62 × j for outputs.
        QCOMPARE(AllData::inputBlock(i).size(), 163);
        QCOMPARE(AllData::inputBlock(i), image.mid(163 * i, 163));
    }
    for (int j = 0; j < 8; ++j) {
        QCOMPARE(AllData::outputBlock(j).size(), 62);
        QCOMPARE(AllData::outputBlock(j), image.mid(652 + 62 * j, 62));
    }
}

void TestImage::channelBlockOfUnknownChannelIsEmpty()
{
    // Indexes outside 0–3 for inputs and 0–7 for outputs give empty blocks.
    QVERIFY(AllData::inputBlock(-1).isEmpty());
    QVERIFY(AllData::inputBlock(4).isEmpty());
    QVERIFY(AllData::outputBlock(-1).isEmpty());
    QVERIFY(AllData::outputBlock(8).isEmpty());
}

void TestImage::deviceVariant_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("variant");
    // Each row records which variant code results from the handshake bytes: 1 wins over 3, 2 over
    // 4, 4 alone gives 4, and 0, 5 or no bytes give 0.
    QTest::newRow("3 and 1: code 1 is tested first") << QByteArray("\x03\x01", 2) << 1;
    QTest::newRow("0 and 5: none") << QByteArray("\x00\x05", 2) << 0;
    QTest::newRow("4 and 2") << QByteArray("\x04\x02", 2) << 2;
    QTest::newRow("4 alone") << QByteArray("\x00\x04", 2) << 4;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestImage::deviceVariant()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, variant);
    AllData::DeviceType = bytes;
    QCOMPARE(AllData::deviceVariant(), variant);
}

void TestImage::channelsOfVariant_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("inputs");  // one letter per present input
    QTest::addColumn<QString>("outputs"); // one digit per present output
    // With no DeviceType every channel is present. For each variant, the present channels are
    // expected to be a prefix: the first v.inputs letters and the first v.outputs digits.
    QTest::newRow("unknown: every channel") << QByteArray() << "ABCD"
                                            << "12345678";
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code)
            << v.handshake << QString("ABCD").left(v.inputs) << QString("12345678").left(v.outputs);
}

void TestImage::channelsOfVariant()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, inputs);
    QFETCH(QString, outputs);
    AllData::DeviceType = bytes;
    QString presentIn;
    QString presentOut;
    // Wires -1 and 12 probe just outside the 0–11 range. Wires below OutputWireBase are inputs,
    // and the rest are output numbers counted from 1.
    for (int wire = -1; wire <= 12; ++wire) {
        const bool has = AllData::hasChannel(wire);
        if (wire < 0 || wire > 11) {
            QVERIFY2(!has, qPrintable(QString::number(wire)));
            continue;
        }
        if (wire < AllData::OutputWireBase) {
            QCOMPARE(AllData::hasInput(wire), has);
            if (has)
                presentIn += QChar('A' + wire);
        } else {
            QCOMPARE(AllData::hasOutput(wire - AllData::OutputWireBase), has);
            if (has)
                presentOut += QString::number(wire - AllData::OutputWireBase + 1);
        }
    }
    QCOMPARE(presentIn, inputs);
    QCOMPARE(presentOut, outputs);
    QCOMPARE(AllData::inputsOnDevice(), inputs.size());
    QCOMPARE(AllData::outputsOnDevice(), outputs.size());
    // Cleared so that the next row or slot does not start with this device's bytes.
    AllData::DeviceType.clear();
}

VELMORA_TEST_MAIN(TestImage)
#include "tst_image.moc"
