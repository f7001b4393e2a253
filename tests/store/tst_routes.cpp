// Routing in the store: the route bytes brought to a wanted state, one-to-one
// routing within the device's channels, and clearing.

#include "storefixture.h"
#include "variants.h"

#include <QSet>
#include <QtTest>

using Pairs = QList<QPair<int, int>>;

namespace
{

// Pairs as input * 8 + output.
QSet<int> routedPairs()
{
    // Routed pairs are coded as input * 8 + output over 4 inputs and 8 outputs, so keys run from 0
    // to 31; for example, input 2 with output 5 gives 21.
    QSet<int> routed;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            // Any non-zero route byte counts as routed, not just 1.
            if (AllData::ChData.InCh[i].Route[j] != 0)
                routed << i * 8 + j;
        }
    }
    return routed;
}

} // namespace

class TestRoutes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts with a reset store and an empty device type, so anything that depends
        // on the device type starts from the unknown variant.
        resetStore();
        AllData::DeviceType.clear();
    }

    void updateTakesTheCrossProduct();
    void updateOfEveryPairTellsWhenAllAgree_data();
    void updateOfEveryPairTellsWhenAllAgree();
    void updateDropsKeysTheDeviceLacks_data();
    void updateDropsKeysTheDeviceLacks();
    void oneToOneRoutesOnlyChannelsTheDeviceHas_data();
    void oneToOneRoutesOnlyChannelsTheDeviceHas();
    void clearingUnroutesEverything();
};

void TestRoutes::updateTakesTheCrossProduct()
{
    // Before the update, (1,2) and (0,3) are routed and only (0,2) is wanted, so both of those
    // must be unrouted.
    AllData::ChData.InCh[1].Route[2] = 5; // any non-zero byte is routed
    AllData::ChData.InCh[0].Route[3] = 1;
    // Input 0 appears twice but gives only one change per pair. (0,2) goes on, (0,3) and (1,2) go
    // off, and (1,3) is already off, so it is not reported.
    const AllData::RouteUpdate update = AllData::updateRoutes(
        {0, 1, 0}, {2, 3}, [](int input, int output) { return input == 0 && output == 2; });
    QCOMPARE(update.changed, Pairs({{0, 2}, {0, 3}, {1, 2}}));
    QCOMPARE(routedPairs(), QSet<int>{2});
    // Turning a route on writes the byte 1.
    QCOMPARE(AllData::ChData.InCh[0].Route[2], quint8(1));
    // Only four of the 32 pairs are covered, so the update cannot report that every pair agrees.
    QVERIFY(!update.everyPair);
    QVERIFY(!update.dropped);

    // Pairs already in step change nothing.
    const AllData::RouteUpdate again =
        AllData::updateRoutes({0}, {2}, [](int, int) { return true; });
    // (0,2) is already routed, so a second update asking for it reports no change.
    QVERIFY(again.changed.isEmpty());
}

void TestRoutes::updateOfEveryPairTellsWhenAllAgree_data()
{
    QTest::addColumn<QSet<int>>("wanted");
    QTest::addColumn<bool>("everyPair");
    QTest::addColumn<bool>("allOn");
    // All 32 keys, covering 4 inputs by 8 outputs.
    QSet<int> all;
    for (int pair = 0; pair < 32; ++pair)
        all << pair;
    QTest::newRow("all on") << all << true << true;
    QTest::newRow("all off") << QSet<int>{} << true << false;
    // Mixed wishes give no everyPair; allOn is then not checked, because of the guard below.
    QTest::newRow("some") << QSet<int>{0, 31} << false << true;
}

void TestRoutes::updateOfEveryPairTellsWhenAllAgree()
{
    QFETCH(QSet<int>, wanted);
    QFETCH(bool, everyPair);
    QFETCH(bool, allOn);
    // (2,5) is routed beforehand, so "all off" must really unroute it, and "some" must turn it off
    // while turning on 0 and 31.
    AllData::ChData.InCh[2].Route[5] = 1;
    const AllData::RouteUpdate update =
        AllData::updateRoutes({3, 2, 1, 0}, {0, 1, 2, 3, 4, 5, 6, 7}, [&](int input, int output) {
            return wanted.contains(input * 8 + output);
        });
    QCOMPARE(update.everyPair, everyPair);
    if (everyPair)
        QCOMPARE(update.allOn, allOn);
    QCOMPARE(routedPairs(), wanted);
}

void TestRoutes::updateDropsKeysTheDeviceLacks_data()
{
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<QSet<int>>("routed");
    // With no device type, input 4, input -1 and output 8 fall outside 4 by 8, so only (0,1), key
    // 1, is left.
    QTest::newRow("unknown variant, out of range")
        << QByteArray() << QList<int>{4, -1, 0} << QList<int>{8, 1} << QSet<int>{1};
    // With three inputs and six outputs, input 3 and outputs 6 and 7 are dropped, so only (2,5) =
    // 21 is routed.
    QTest::newRow("three inputs, six outputs")
        << hexBytes("0200") << QList<int>{2, 3} << QList<int>{5, 6, 7} << QSet<int>{21};
    // With two inputs, input 2 is dropped, so only (1,7) = 15 is routed.
    QTest::newRow("two inputs, eight outputs")
        << hexBytes("0300") << QList<int>{1, 2} << QList<int>{7} << QSet<int>{15};
}

void TestRoutes::updateDropsKeysTheDeviceLacks()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(QList<int>, inputs);
    QFETCH(QList<int>, outputs);
    QFETCH(QSet<int>, routed);
    AllData::DeviceType = deviceType;
    const AllData::RouteUpdate update =
        AllData::updateRoutes(inputs, outputs, [](int, int) { return true; });
    QVERIFY(update.dropped);
    QCOMPARE(routedPairs(), routed);
    QVERIFY(!update.everyPair);
}

void TestRoutes::oneToOneRoutesOnlyChannelsTheDeviceHas_data()
{
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<Pairs>("pairs");
    // The diagonal (i,i) for the four inputs.
    const Pairs four{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("unknown") << QByteArray() << four;
    // Each variant expects the first v.inputs diagonal pairs; the unknown device type gets all
    // four.
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code) << v.handshake << four.mid(0, v.inputs);
}

void TestRoutes::oneToOneRoutesOnlyChannelsTheDeviceHas()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(Pairs, pairs);
    AllData::DeviceType = deviceType;
    // These off-diagonal routes must be gone afterwards, because the expected set is built from
    // the returned pairs alone, including (3,7) on variants with fewer inputs.
    AllData::ChData.InCh[3].Route[7] = 1;
    AllData::ChData.InCh[0].Route[1] = 1;
    QCOMPARE(AllData::routeOneToOne(), pairs);
    QSet<int> expected;
    for (const auto &pair : pairs)
        expected << pair.first * 8 + pair.second;
    QCOMPARE(routedPairs(), expected);
}

void TestRoutes::clearingUnroutesEverything()
{
    // Output 4 is routed on every input.
    for (InChannel &in : AllData::ChData.InCh)
        in.Route[4] = 1;
    // A gain is set so the test can check that clearing touches only the route bytes.
    AllData::ChData.InCh[1].Gain = 77;
    AllData::clearAllRoutes();
    QVERIFY(routedPairs().isEmpty());
    QCOMPARE(AllData::ChData.InCh[1].Gain, quint8(77));
}

QTEST_GUILESS_MAIN(TestRoutes)
#include "tst_routes.moc"
