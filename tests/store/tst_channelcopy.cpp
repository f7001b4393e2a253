// Copying modules between two channels of one kind in the store: which
// fields each module carries, and the channels a copy is offered between.

#include "storefixture.h"

#include <QtTest>

using Fields = QMap<QString, QByteArray>;

namespace
{

// Every element of every field gets a value that differs from the same
// element of any other channel of the kind.
struct Varier {
    // Each value is (channel × 37 + element × 3 + 1) & 0xFF, and element keeps counting across
    // every call on one Varier. Channel 0 starts 1, 4, 7 and channel 1 starts 38, 41, 44. Any two
    // channels from 0 to 7 differ at the same element, since 37 × k is never a multiple of 256 for
    // k from 1 to 7.
    int channel;
    int element = 0;
    template <typename T> void operator()(T &value)
    {
        value = T((channel * 37 + element++ * 3 + 1) & 0xFF);
    }
    // An array advances element once for each entry, in order.
    template <typename T, std::size_t N> void operator()(T (&values)[N])
    {
        for (T &value : values)
            (*this)(value);
    }
};

void varyInput(InChannel &c, int channel)
{
    Varier v{channel};
    // The comma operator evaluates left to right, so the call order fixes which value each field
    // gets.
    v(c.HPFreq), v(c.HPType), v(c.LPFreq), v(c.LPType), v(c.GEQBypass), v(c.GEQGain);
    v(c.GEQQ), v(c.GEQFreq), v(c.GEQCount), v(c.Phase), v(c.Delay), v(c.GEQQType);
    v(c.DEQType), v(c.DEQGain), v(c.DEQQ), v(c.DEQFreq), v(c.DEQCount), v(c.DEQStart);
    v(c.DEQClose), v(c.DEQOn), v(c.Comp), v(c.Mute), v(c.AntiFeedback), v(c.Route), v(c.Gain);
    // LinkList also differs from channel to channel through its first entry.
    c.LinkList = {channel, 9};
}

void varyOutput(OutChannel &c, int channel)
{
    Varier v{channel};
    v(c.HPFreq), v(c.HPType), v(c.LPFreq), v(c.LPType), v(c.PEQBypass), v(c.PEQType);
    v(c.PEQGain), v(c.PEQQ), v(c.PEQFreq), v(c.PEQCount), v(c.Phase), v(c.Delay);
    v(c.Limiter), v(c.Mute), v(c.Gain);
    c.LinkList = {channel, 9};
}

// This returns the raw bytes of count objects of T, starting from'th element after value. For
// example, bytes(a[0], 3, 2) covers a[2] to a[4].
template <typename T> QByteArray bytes(const T &value, int count = 1, int from = 0)
{
    return QByteArray(reinterpret_cast<const char *>(&value) + from * sizeof value,
                      int(count * sizeof value));
}

// This takes the tail of the array from index from to its end, while head below takes its first
// count elements.
template <typename T, std::size_t N> QByteArray bytes(const T (&values)[N], int from = 0)
{
    return bytes(values[0], int(N) - from, from);
}

template <typename T, std::size_t N> QByteArray head(const T (&values)[N], int count)
{
    return bytes(values[0], count);
}

// The raw bytes of each int are joined in list order.
QByteArray listBytes(const QList<int> &list)
{
    QByteArray b;
    for (int m : list)
        b += bytes(m);
    return b;
}

// The graphic EQ has 28 bands; the record's spare elements after them are
// fields of their own here ("... spare").
Fields inputFields(const InChannel &c)
{
    // Each graphic-EQ array is split into its first 28 bands and the spare tail. A copy that
    // carries the bands is expected to leave the tail alone.
    const int bands = AllData::GeqBands;
    return {{"HPFreq", bytes(c.HPFreq)},
            {"HPType", bytes(c.HPType)},
            {"LPFreq", bytes(c.LPFreq)},
            {"LPType", bytes(c.LPType)},
            {"GEQBypass", bytes(c.GEQBypass)},
            {"GEQGain", head(c.GEQGain, bands)},
            {"GEQGain spare", bytes(c.GEQGain, bands)},
            {"GEQQ", head(c.GEQQ, bands)},
            {"GEQQ spare", bytes(c.GEQQ, bands)},
            {"GEQFreq", head(c.GEQFreq, bands)},
            {"GEQFreq spare", bytes(c.GEQFreq, bands)},
            {"GEQCount", bytes(c.GEQCount)},
            {"Phase", bytes(c.Phase)},
            {"Delay", bytes(c.Delay)},
            {"GEQQType", bytes(c.GEQQType)},
            {"DEQType", bytes(c.DEQType)},
            {"DEQGain", bytes(c.DEQGain)},
            {"DEQQ", bytes(c.DEQQ)},
            {"DEQFreq", bytes(c.DEQFreq)},
            {"DEQCount", bytes(c.DEQCount)},
            {"DEQStart", bytes(c.DEQStart)},
            {"DEQClose", bytes(c.DEQClose)},
            {"DEQOn", bytes(c.DEQOn)},
            {"Comp", bytes(c.Comp)},
            {"Mute", bytes(c.Mute)},
            {"AntiFeedback", bytes(c.AntiFeedback)},
            {"Route", bytes(c.Route)},
            {"Gain", bytes(c.Gain)},
            {"LinkList", listBytes(c.LinkList)}};
}

Fields outputFields(const OutChannel &c)
{
    return {{"HPFreq", bytes(c.HPFreq)},       {"HPType", bytes(c.HPType)},
            {"LPFreq", bytes(c.LPFreq)},       {"LPType", bytes(c.LPType)},
            {"PEQBypass", bytes(c.PEQBypass)}, {"PEQType", bytes(c.PEQType)},
            {"PEQGain", bytes(c.PEQGain)},     {"PEQQ", bytes(c.PEQQ)},
            {"PEQFreq", bytes(c.PEQFreq)},     {"PEQCount", bytes(c.PEQCount)},
            {"Phase", bytes(c.Phase)},         {"Delay", bytes(c.Delay)},
            {"Limiter", bytes(c.Limiter)},     {"Mute", bytes(c.Mute)},
            {"Gain", bytes(c.Gain)},           {"LinkList", listBytes(c.LinkList)}};
}

// This reads the store as it is right now, not a copy of it.
Fields fieldsOf(bool inputs, int index)
{
    return inputs ? inputFields(AllData::ChData.InCh[index])
                  : outputFields(AllData::ChData.OutCh[index]);
}

void varyStore()
{
    resetStore();
    for (int i = 0; i < AllData::InputCount; ++i)
        varyInput(AllData::ChData.InCh[i], i);
    for (int i = 0; i < AllData::OutputCount; ++i)
        varyOutput(AllData::ChData.OutCh[i], i);
}

const QStringList geq{"GEQQType", "GEQGain", "GEQQ", "GEQFreq"};
const QStringList deq{"DEQType", "DEQGain", "DEQQ", "DEQFreq", "DEQStart", "DEQClose", "DEQOn"};
const QStringList peq{"PEQType", "PEQGain", "PEQQ", "PEQFreq"};
const QStringList filters{"HPFreq", "HPType", "LPFreq", "LPType"};

} // namespace

class TestChannelCopy : public QObject
{
    Q_OBJECT

private slots:
    void init() { varyStore(); }
    // DeviceType is cleared so that a row's device type does not carry into the next test.
    void cleanup() { AllData::DeviceType.clear(); }

    void copiesModules_data();
    void copiesModules();
    void outsideKindCopiesNothing_data();
    void outsideKindCopiesNothing();
    void copyableChannels_data();
    void copyableChannels();
};

// Input filters and output dynamic EQ carry nothing. "All" carries the filters for outputs but not
// for inputs.
void TestChannelCopy::copiesModules_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("modules");
    QTest::addColumn<QStringList>("carried");
    using A = AllData;
    QTest::newRow("input mute") << true << 0 << 2 << int(A::CopyMute) << QStringList{"Mute"};
    QTest::newRow("input phase") << true << 1 << 0 << int(A::CopyPhase) << QStringList{"Phase"};
    QTest::newRow("input gain") << true << 3 << 1 << int(A::CopyGain) << QStringList{"Gain"};
    QTest::newRow("input delay") << true << 0 << 3 << int(A::CopyDelay) << QStringList{"Delay"};
    QTest::newRow("input graphic EQ") << true << 2 << 0 << int(A::CopyEq) << geq;
    QTest::newRow("input compressor")
        << true << 0 << 1 << int(A::CopyDynamics) << QStringList{"Comp"};
    QTest::newRow("input dynamic EQ") << true << 1 << 3 << int(A::CopyDeq) << deq;
    QTest::newRow("input filters: none") << true << 0 << 1 << int(A::CopyFilters) << QStringList{};
    QTest::newRow("input nothing") << true << 0 << 1 << 0 << QStringList{};
    QTest::newRow("input mute and EQ")
        << true << 3 << 2 << int(A::CopyMute | A::CopyEq) << (QStringList{"Mute"} + geq);
    QTest::newRow("input all") << true << 0 << 2 << int(A::CopyAll)
                               << (QStringList{"Mute", "Phase", "Gain", "Delay", "Comp"} + geq +
                                   deq);
    QTest::newRow("output mute") << false << 0 << 7 << int(A::CopyMute) << QStringList{"Mute"};
    QTest::newRow("output phase") << false << 7 << 0 << int(A::CopyPhase) << QStringList{"Phase"};
    QTest::newRow("output gain") << false << 3 << 5 << int(A::CopyGain) << QStringList{"Gain"};
    QTest::newRow("output delay") << false << 1 << 4 << int(A::CopyDelay) << QStringList{"Delay"};
    QTest::newRow("output parametric EQ") << false << 1 << 4 << int(A::CopyEq) << peq;
    QTest::newRow("output limiter")
        << false << 6 << 2 << int(A::CopyDynamics) << QStringList{"Limiter"};
    QTest::newRow("output filters") << false << 2 << 6 << int(A::CopyFilters) << filters;
    QTest::newRow("output dynamic EQ: none") << false << 0 << 1 << int(A::CopyDeq) << QStringList{};
    QTest::newRow("output all") << false << 1 << 4 << int(A::CopyAll)
                                << (QStringList{"Mute", "Phase", "Gain", "Delay", "Limiter"} + peq +
                                    filters);
}

// Each field the modules carry takes the source's value; every other field
// of the target, and every other record, stays as it was.
void TestChannelCopy::copiesModules()
{
    QFETCH(bool, inputs);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, modules);
    QFETCH(QStringList, carried);
    const int count = inputs ? AllData::InputCount : AllData::OutputCount;
    QList<Fields> before;
    for (int i = 0; i < count; ++i)
        before << fieldsOf(inputs, i);
    // A snapshot of the other kind's channels shows that the copy never touches them.
    const QList<Fields> otherKind = [&] {
        QList<Fields> other;
        for (int i = 0; i < (inputs ? AllData::OutputCount : AllData::InputCount); ++i)
            other << fieldsOf(!inputs, i);
        return other;
    }();

    // Inside its kind, the copy reports success.
    QVERIFY(AllData::copyChannelModules(inputs, source, target, modules));

    const Fields after = fieldsOf(inputs, target);
    // The record must have exactly the same fields before and after the copy.
    QCOMPARE(after.keys(), before.at(target).keys());
    for (const QString &field : after.keys()) {
        // The values differ between channels, so a copied field shows.
        QVERIFY2(before.at(source).value(field) != before.at(target).value(field),
                 qPrintable(field));
        const QByteArray expected =
            (carried.contains(field) ? before.at(source) : before.at(target)).value(field);
        QVERIFY2(after.value(field) == expected, qPrintable(field));
    }
    // Every expected name must be a real field. Otherwise a misspelt name would pass simply by
    // never being compared.
    for (const QString &field : carried)
        QVERIFY2(after.contains(field), qPrintable(field));
    for (int i = 0; i < count; ++i)
        if (i != target)
            QCOMPARE(fieldsOf(inputs, i), before.at(i));
    for (int i = 0; i < otherKind.size(); ++i)
        QCOMPARE(fieldsOf(!inputs, i), otherKind.at(i));
}

void TestChannelCopy::outsideKindCopiesNothing_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    // Inputs accept indexes 0 to 3 and outputs 0 to 7, so -1, 4 and 8 fall outside.
    QTest::newRow("input source -1") << true << -1 << 0;
    QTest::newRow("input target 4") << true << 0 << 4;
    QTest::newRow("output source 8") << false << 8 << 0;
    QTest::newRow("output target -1") << false << 0 << -1;
}

void TestChannelCopy::outsideKindCopiesNothing()
{
    QFETCH(bool, inputs);
    QFETCH(int, source);
    QFETCH(int, target);
    // The whole built image serves as a snapshot, so a partial write anywhere in the store would
    // show.
    const QByteArray image = AllData::buildImage();
    QVERIFY(!AllData::copyChannelModules(inputs, source, target, AllData::CopyAll));
    QCOMPARE(AllData::buildImage(), image);
}

void TestChannelCopy::copyableChannels_data()
{
    // In "lowest code counts" the bytes 03 and 02 give variant 2's counts. In "variant 3" the zero
    // byte is ignored. In 0509 neither byte is one of the codes 1 to 4, so the unknown counts 2
    // and 6 apply.
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    // Unknown: only the channels every variant has.
    QTest::newRow("no answer yet") << QByteArray() << 2 << 6;
    QTest::newRow("no code in the answer") << hexBytes("0509") << 2 << 6;
    QTest::newRow("variant 1") << hexBytes("0100") << 4 << 8;
    QTest::newRow("variant 2") << hexBytes("0200") << 3 << 6;
    QTest::newRow("variant 3") << hexBytes("0003") << 2 << 8;
    QTest::newRow("variant 4") << hexBytes("0400") << 2 << 6;
    QTest::newRow("lowest code counts") << hexBytes("0302") << 3 << 6;
}

void TestChannelCopy::copyableChannels()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    AllData::DeviceType = deviceType;
    QCOMPARE(AllData::copyableChannels(true), inputs);
    QCOMPARE(AllData::copyableChannels(false), outputs);
}

QTEST_GUILESS_MAIN(TestChannelCopy)
#include "tst_channelcopy.moc"
