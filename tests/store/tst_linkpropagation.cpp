/*
 * Checks that changing one field of a channel copies that field to the other members of its link
 * group and to nothing else. init fills every field of all 4 input and 8 output records with
 * distinct values, and each row's groups are set as shared LinkLists. verifyPropagation then
 * snapshots every record by field name before and after AllData::propagateLink and compares each
 * field with what the row says is copied. The row tables map each kind number and band to the
 * field names it reaches, and they include kinds, bands and sources that must copy nothing.
 * Further tests check that propagation leaves the lists and frameSeq alone, which members
 * linkMembers reports, and that setGeqQType writes the Q type and the band Q bytes across a group.
 */
#include "alldata.h"
#include "storefixture.h"
#include "testmain.h"

#include <QtTest>

#include <functional>

namespace
{

// Visits each named field of an input record in a fixed order and passes a name such as
// "GEQGain[5]" with a reference, so scramble can write fields and snapshot can read them. These
// names are what the copied columns of the row tables refer to. LinkList is not visited, so
// snapshots ignore group lists.
template <class F> void eachField(InChannel &r, F f)
{
    f(QStringLiteral("HPFreq"), r.HPFreq);
    f(QStringLiteral("HPType"), r.HPType);
    f(QStringLiteral("LPFreq"), r.LPFreq);
    f(QStringLiteral("LPType"), r.LPType);
    f(QStringLiteral("GEQBypass"), r.GEQBypass);
    for (int b = 0; b < 31; ++b) {
        f(QStringLiteral("GEQGain[%1]").arg(b), r.GEQGain[b]);
        f(QStringLiteral("GEQQ[%1]").arg(b), r.GEQQ[b]);
    }
    for (int b = 0; b < 32; ++b)
        f(QStringLiteral("GEQFreq[%1]").arg(b), r.GEQFreq[b]);
    f(QStringLiteral("GEQCount"), r.GEQCount);
    f(QStringLiteral("Phase"), r.Phase);
    f(QStringLiteral("Delay"), r.Delay);
    f(QStringLiteral("GEQQType"), r.GEQQType);
    for (int b = 0; b < 3; ++b) {
        f(QStringLiteral("DEQType[%1]").arg(b), r.DEQType[b]);
        f(QStringLiteral("DEQGain[%1]").arg(b), r.DEQGain[b]);
        f(QStringLiteral("DEQQ[%1]").arg(b), r.DEQQ[b]);
        f(QStringLiteral("DEQFreq[%1]").arg(b), r.DEQFreq[b]);
        f(QStringLiteral("DEQStart[%1]").arg(b), r.DEQStart[b]);
        f(QStringLiteral("DEQClose[%1]").arg(b), r.DEQClose[b]);
        f(QStringLiteral("DEQOn[%1]").arg(b), r.DEQOn[b]);
    }
    f(QStringLiteral("DEQCount"), r.DEQCount);
    for (int k = 0; k < 5; ++k)
        f(QStringLiteral("Comp[%1]").arg(k), r.Comp[k]);
    f(QStringLiteral("Mute"), r.Mute);
    f(QStringLiteral("AntiFeedback"), r.AntiFeedback);
    for (int o = 0; o < 8; ++o)
        f(QStringLiteral("Route[%1]").arg(o), r.Route[o]);
    f(QStringLiteral("Gain"), r.Gain);
}

// Works the same way for output records, which have parametric bands 0 to 8 and a Limiter array
// where inputs have graphic and dynamic bands, Comp, Route and AntiFeedback.
template <class F> void eachField(OutChannel &r, F f)
{
    f(QStringLiteral("HPFreq"), r.HPFreq);
    f(QStringLiteral("HPType"), r.HPType);
    f(QStringLiteral("LPFreq"), r.LPFreq);
    f(QStringLiteral("LPType"), r.LPType);
    f(QStringLiteral("PEQBypass"), r.PEQBypass);
    for (int b = 0; b < 9; ++b) {
        f(QStringLiteral("PEQType[%1]").arg(b), r.PEQType[b]);
        f(QStringLiteral("PEQGain[%1]").arg(b), r.PEQGain[b]);
        f(QStringLiteral("PEQQ[%1]").arg(b), r.PEQQ[b]);
        f(QStringLiteral("PEQFreq[%1]").arg(b), r.PEQFreq[b]);
    }
    f(QStringLiteral("PEQCount"), r.PEQCount);
    f(QStringLiteral("Phase"), r.Phase);
    f(QStringLiteral("Delay"), r.Delay);
    for (int k = 0; k < 5; ++k)
        f(QStringLiteral("Limiter[%1]").arg(k), r.Limiter[k]);
    f(QStringLiteral("Mute"), r.Mute);
    f(QStringLiteral("Gain"), r.Gain);
}

// Every field of every record differs from the same field of every other record.
template <class Rec> void scramble(Rec &r, int seed)
{
    int n = 0;
    eachField(r, [&](const QString &, auto &field) {
        // n is the field's position in eachField order, which gives values from 1 to 200, cast to
        // the field's own type. For field 2 (LPFreq) of record 1: (2 * 13 + 1 * 57) % 200 + 1 =
        // 84. Seeds 0 to 7 differ by 57 times 1 to 7, and none of those products is a multiple of
        // 200.
        field = std::remove_reference_t<decltype(field)>((n++ * 13 + seed * 57) % 200 + 1);
    });
}

// Takes the record by value, so eachField can bind non-const references without touching the
// store; the result maps each field name to its value as an int.
template <class Rec> QMap<QString, int> snapshot(Rec r)
{
    QMap<QString, int> values;
    eachField(r, [&](const QString &name, auto &field) { values.insert(name, int(field)); });
    return values;
}

using Groups = QList<QList<int>>;

// Every record first becomes a group of one, {i}, and then each member of a listed group gets that
// group's list, so the members share its data. Members must be valid indices, and records outside
// every group keep {i}.
template <class Rec> void setGroups(Rec *records, int count, const Groups &groups)
{
    for (int i = 0; i < count; ++i)
        records[i].LinkList = {i};
    for (const QList<int> &group : groups) {
        for (int member : group)
            records[member].LinkList = group;
    }
}

template <class Rec>
void verifyPropagation(Rec *records, int count, int source, const QStringList &copied,
                       const std::function<void()> &propagate)
{
    // The snapshots are taken before the call, so the expected values use the source's value as it
    // was, not as the propagation left it.
    QList<QMap<QString, int>> before;
    for (int i = 0; i < count; ++i)
        before << snapshot(records[i]);
    propagate();
    // The group is read after the call, so a propagation that rewrote the lists would show here. A
    // source out of range yields an empty group, and every record must then stay as it was.
    const QList<int> group =
        source >= 0 && source < count ? records[source].LinkList : QList<int>();
    for (int i = 0; i < count; ++i) {
        QMap<QString, int> expected = before.at(i);
        // Only the other members of a group of two or more take the copied fields; the source
        // itself and every non-member must keep all their fields.
        if (i != source && group.size() > 1 && group.contains(i)) {
            for (const QString &name : copied) {
                // Fails on a copied name that eachField never produces, so a misspelt table entry
                // cannot pass by comparing nothing.
                QVERIFY2(expected.contains(name), qPrintable(name));
                expected[name] = before.at(source).value(name);
            }
        }
        const QMap<QString, int> after = snapshot(records[i]);
        // Every field is compared, not only the copied ones, so a kind that writes an extra field
        // or band fails here with the record and the field named.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                QFAIL(qPrintable(QStringLiteral("record %1 field %2: %3, expected %4")
                                     .arg(i)
                                     .arg(it.key())
                                     .arg(after.value(it.key()))
                                     .arg(it.value())));
        }
    }
}

// Appends one row in addColumns order: kind, a (the band or array entry, or -1 where the kind
// takes none), source, page, groups and the copied field names.
void row(const char *name, int kind, int a, int source, int page, const Groups &groups,
         const QStringList &copied)
{
    QTest::newRow(name) << kind << a << source << page << groups << copied;
}

} // namespace

// Lets QTest::addColumn<Groups> and QFETCH carry the groups column.
Q_DECLARE_METATYPE(Groups)

class TestLinkPropagation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void inputKinds_data();
    void inputKinds();
    void outputKinds_data();
    void outputKinds();
    void nothingIsSentAndListsStay();
    void membersOfAGroup_data();
    void membersOfAGroup();
    void graphicEqQTypeReachesTheGroup_data();
    void graphicEqQTypeReachesTheGroup();

private:
    void addColumns();
    template <class Rec, std::size_t N, class Other, std::size_t M>
    void runRow(Rec (&records)[N], Other (&others)[M], bool inputs);
};

// Each scramble is seeded with the record's index, so any copied field shows up as a changed
// value; runRow uses the same seeds to rebuild an untouched record of the other kind.
void TestLinkPropagation::init()
{
    resetStore();
    for (int i = 0; i < 4; ++i)
        scramble(AllData::ChData.InCh[i], i);
    for (int j = 0; j < 8; ++j)
        scramble(AllData::ChData.OutCh[j], j);
}

// One row of a kind table: the groups set on the edited kind of record, the
// propagation run from the row's source while the row's page is shown (the
// page of another member, so that a source taken from the page would show),
// and the other kind left untouched.
template <class Rec, std::size_t N, class Other, std::size_t M>
void TestLinkPropagation::runRow(Rec (&records)[N], Other (&others)[M], bool inputs)
{
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, source);
    QFETCH(int, page);
    QFETCH(Groups, groups);
    QFETCH(QStringList, copied);
    // N is the size of the array: 4 for inputs and 8 for outputs.
    setGroups(records, int(N), groups);
    AllData::currentPage = page;
    verifyPropagation(records, int(N), source, copied,
                      [&] { AllData::propagateLink(inputs, source, kind, a); });
    // The other kind of record must still hold exactly what init put there, and a fresh record
    // scrambled with the same seed rebuilds that.
    for (int i = 0; i < int(M); ++i) {
        Other fresh;
        scramble(fresh, i);
        QCOMPARE(snapshot(others[i]), snapshot(fresh));
    }
}

void TestLinkPropagation::addColumns()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("page");
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QStringList>("copied");
}

// A, B and C (inputs 0 to 2) form one group, and most rows change B while another member's page is
// shown.
void TestLinkPropagation::inputKinds_data()
{
    addColumns();
    const Groups abc = {{0, 1, 2}};
    const int b = 1;
    const int pageA = 2;
    row("1 frequency", 1, 5, b, pageA, abc, {"GEQFreq[5]"});
    row("2 graphic gain", 2, 5, b, pageA, abc, {"GEQGain[5]"});
    row("3 graphic q", 3, 27, b, pageA, abc, {"GEQQ[27]"});
    row("9 dynamic frequency", 9, 2, b, pageA, abc, {"DEQFreq[2]"});
    row("10 dynamic gain", 10, 1, b, pageA, abc, {"DEQGain[1]"});
    row("11 dynamic q", 11, 0, b, pageA, abc, {"DEQQ[0]"});
    row("12 dynamic type", 12, 1, b, pageA, abc, {"DEQType[1]"});
    // Kind 12 with no band reaches the graphic Q type instead of the type of a dynamic band.
    row("12 q type", 12, -1, b, pageA, abc, {"GEQQType"});
    row("13 start", 13, 2, b, pageA, abc, {"DEQStart[2]"});
    row("14 close", 14, 0, b, pageA, abc, {"DEQClose[0]"});
    row("15 on", 15, 1, b, pageA, abc, {"DEQOn[1]"});
    row("16 delay", 16, -1, b, pageA, abc, {"Delay"});
    row("17 threshold", 17, -1, b, pageA, abc, {"Comp[0]"});
    row("18 ratio", 18, -1, b, pageA, abc, {"Comp[1]"});
    row("19 attack", 19, -1, b, pageA, abc, {"Comp[2]"});
    row("20 release", 20, -1, b, pageA, abc, {"Comp[3]"});
    row("21 fifth byte", 21, -1, b, pageA, abc, {"Comp[4]"});
    row("22 mute", 22, -1, 0, pageA + 2, abc, {"Mute"});
    row("23 gain", 23, -1, 2, pageA, abc, {"Gain"});
    row("24 bypass", 24, -1, b, pageA, abc, {"GEQBypass"});
    // Resetting graphic band 27 copies only that band's gain along with the Q type; the band's
    // frequency and Q stay per channel.
    row("25 graphic reset band", 25, 27, b, pageA, abc, {"GEQQType", "GEQGain[27]"});
    // The dynamic reset copies every field of band 2 except DEQOn.
    row("26 dynamic reset band", 26, 2, b, pageA, abc,
        {"DEQType[2]", "DEQGain[2]", "DEQQ[2]", "DEQFreq[2]", "DEQStart[2]", "DEQClose[2]"});
    row("27 phase", 27, -1, b, pageA, abc, {"Phase"});
    row("28 anti-feedback", 28, -1, b, pageA, abc, {"AntiFeedback"});
    // Source D's group is {2, 3}, so only C takes the value, and A and B in the other group keep
    // theirs.
    row("second group only", 17, -1, 3, pageA, Groups({{0, 1}, {2, 3}}), {"Comp[0]"});
    // With no groups every list holds one entry, so nothing is copied.
    row("alone in its list", 2, 5, b, pageA, Groups(), {});
    row("unknown kind 0", 0, 1, b, pageA, abc, {});
    row("unknown kind 4", 4, 1, b, pageA, abc, {});
    row("unknown kind 29", 29, 1, b, pageA, abc, {});
    // Graphic bands run from 0 to 27 and dynamic bands from 0 to 2; a band past the end, or a
    // reset with no band, copies nothing.
    row("band 28", 2, 28, b, pageA, abc, {});
    row("dynamic band 3", 9, 3, b, pageA, abc, {});
    row("reset without band", 25, -1, b, pageA, abc, {});
    // The page shown does not gate propagation: with an output, home or delay page shown, the
    // input value still reaches the group.
    row("output page shown", 2, 5, b, FirstOutputPage + 1, abc, {"GEQGain[5]"});
    row("home page shown", 17, -1, b, HomePage, abc, {"Comp[0]"});
    row("delay page shown", 16, -1, b, DelayPage, abc, {"Delay"});
    // An index with no input has no group, so no record changes.
    row("source 4 names no input", 22, -1, 4, HomePage, abc, {});
    row("source -1 names no input", 16, -1, -1, pageA, abc, {});
}

void TestLinkPropagation::inputKinds()
{
    runRow(AllData::ChData.InCh, AllData::ChData.OutCh, true);
}

// Outputs 1, 3 and 8 (indices 0, 2 and 7) form the group, which is edited from output 3 while the
// first output page is shown.
void TestLinkPropagation::outputKinds_data()
{
    addColumns();
    const Groups group = {{0, 2, 7}};
    const int out3 = 2;
    const int page1 = FirstOutputPage;
    row("1 frequency", 1, 8, out3, page1, group, {"PEQFreq[8]"});
    row("2 gain", 2, 0, out3, page1, group, {"PEQGain[0]"});
    row("3 q", 3, 4, out3, page1, group, {"PEQQ[4]"});
    row("4 type", 4, 3, out3, page1, group, {"PEQType[3]"});
    row("5 high-pass frequency", 5, -1, out3, page1, group, {"HPFreq"});
    row("6 low-pass frequency", 6, -1, out3, page1, group, {"LPFreq"});
    row("7 high-pass type", 7, -1, out3, page1, group, {"HPType"});
    row("8 low-pass type", 8, -1, out3, page1, group, {"LPType"});
    row("16 delay", 16, -1, out3, page1, group, {"Delay"});
    row("17 threshold", 17, -1, out3, page1, group, {"Limiter[0]"});
    row("19 attack", 19, -1, out3, page1, group, {"Limiter[2]"});
    row("20 release", 20, -1, out3, page1, group, {"Limiter[3]"});
    row("21 fifth byte", 21, -1, out3, page1, group, {"Limiter[4]"});
    row("22 mute", 22, -1, 7, HomePage, group, {"Mute"});
    row("23 gain, outputs 5 and 6", 23, -1, 4, HomePage, Groups({{4, 5}}), {"Gain"});
    row("24 bypass", 24, -1, out3, page1, group, {"PEQBypass"});
    // Resetting output band 8 also copies both filter frequencies and both filter types.
    row("25 reset band", 25, 8, out3, page1, group,
        {"PEQFreq[8]", "PEQGain[8]", "PEQQ[8]", "PEQType[8]", "HPFreq", "LPFreq", "HPType",
         "LPType"});
    row("27 phase", 27, -1, out3, page1, group, {"Phase"});
    row("27 phase, delay page shown", 27, -1, 7, DelayPage, group, {"Phase"});
    // Kinds 18 and 28 copy Comp[1] and AntiFeedback for inputs but copy nothing for outputs, so
    // Limiter[1] stays per output.
    row("18 ratio has no entry", 18, -1, out3, page1, group, {});
    row("unknown kind 0", 0, 1, out3, page1, group, {});
    row("28 anti-feedback has no entry", 28, -1, out3, page1, group, {});
    // Output bands run from 0 to 8, so band 9 copies nothing.
    row("band 9", 1, 9, out3, page1, group, {});
    row("input page shown", 5, -1, out3, FirstInputPage + 1, group, {"HPFreq"});
    row("alone", 5, -1, out3, page1, Groups(), {});
    row("source 8 names no output", 23, -1, 8, HomePage, group, {});
}

void TestLinkPropagation::outputKinds()
{
    runRow(AllData::ChData.OutCh, AllData::ChData.InCh, false);
}

// frameSeq is set to a known value, and the call must leave it unchanged, which the test takes as
// nothing sent; the lists that setGroups made must also stay as they were.
void TestLinkPropagation::nothingIsSentAndListsStay()
{
    setGroups(AllData::ChData.InCh, 4, {{0, 1, 2}});
    AllData::currentPage = 3;
    AllData::frameSeq = 77;
    AllData::propagateLink(true, 1, 2, 5);
    QCOMPARE(AllData::frameSeq, 77);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AllData::ChData.InCh[i].LinkList, QList<int>({0, 1, 2}));
    QCOMPARE(AllData::ChData.InCh[3].LinkList, QList<int>({3}));
}

// linkMembers returns the other members of the channel's list in list order, each once. It skips
// the channel itself and any entry that names no channel, and an index with no channel gives an
// empty list.
void TestLinkPropagation::membersOfAGroup_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<QList<int>>("members");
    QTest::newRow("input B of A+B+C") << true << 1 << QList<int>{0, 1, 2} << QList<int>{0, 2};
    QTest::newRow("output 8 of 1+3+8") << false << 7 << QList<int>{0, 2, 7} << QList<int>{0, 2};
    QTest::newRow("alone") << true << 3 << QList<int>{3} << QList<int>();
    QTest::newRow("empty list") << false << 5 << QList<int>() << QList<int>();
    // From {6, 1, 4, 6}, output 1 drops itself and the second 6, which leaves {6, 4}.
    QTest::newRow("list order, each once")
        << false << 1 << QList<int>{6, 1, 4, 6} << QList<int>{6, 4};
    QTest::newRow("entries of no input dropped")
        << true << 0 << QList<int>{0, 4, -1, 3} << QList<int>{3};
    QTest::newRow("index 4 names no input") << true << 4 << QList<int>{0, 1} << QList<int>();
    QTest::newRow("index -1 names no output") << false << -1 << QList<int>{0, 1} << QList<int>();
}

// The records a propagation writes, as the delay page reads them back.
void TestLinkPropagation::membersOfAGroup()
{
    QFETCH(bool, inputs);
    QFETCH(int, index);
    QFETCH(QList<int>, list);
    QFETCH(QList<int>, members);
    if (index >= 0 && index < (inputs ? AllData::InputCount : AllData::OutputCount))
        (inputs ? AllData::ChData.InCh[index].LinkList : AllData::ChData.OutCh[index].LinkList) =
            list;
    QCOMPARE(AllData::linkMembers(inputs, index), members);
}

// qByte is the value every band Q byte takes: 40 for type 0, and 80 for type 1 or any other type.
// Inputs -1 and 4 do not exist, so nothing changes.
void TestLinkPropagation::graphicEqQTypeReachesTheGroup_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("qType");
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<int>("qByte");
    const Groups abc = {{0, 1, 2}};
    QTest::newRow("type 0 alone") << 3 << 0 << abc << QList<int>{3} << 40;
    QTest::newRow("type 1 alone") << 0 << 1 << Groups() << QList<int>{0} << 80;
    QTest::newRow("type 1 from B of A+B+C") << 1 << 1 << abc << QList<int>{0, 1, 2} << 80;
    QTest::newRow("type 0 from C of A+B+C") << 2 << 0 << abc << QList<int>{0, 1, 2} << 40;
    QTest::newRow("type 1 from D of C+D")
        << 3 << 1 << Groups({{0, 1}, {2, 3}}) << QList<int>{2, 3} << 80;
    QTest::newRow("type 0 from A of A+B")
        << 0 << 0 << Groups({{0, 1}, {2, 3}}) << QList<int>{0, 1} << 40;
    QTest::newRow("other type 7 counts as Q 8.0") << 1 << 7 << abc << QList<int>{0, 1, 2} << 80;
    QTest::newRow("no input -1") << -1 << 1 << abc << QList<int>() << 0;
    QTest::newRow("no input 4") << 4 << 1 << abc << QList<int>() << 0;
}

// The Q type and the 28 band Q bytes of the type, in the named input and
// every other member of its group, whatever page is shown; nothing else.
void TestLinkPropagation::graphicEqQTypeReachesTheGroup()
{
    QFETCH(int, ch);
    QFETCH(int, qType);
    QFETCH(Groups, groups);
    QFETCH(QList<int>, changed);
    QFETCH(int, qByte);
    InChannel *inputs = AllData::ChData.InCh;
    setGroups(inputs, 4, groups);
    AllData::currentPage = 8;
    QList<QMap<QString, int>> expected;
    for (int i = 0; i < 4; ++i) {
        expected << snapshot(inputs[i]);
        if (!changed.contains(i))
            continue;
        // The stored type is the one passed, even 7, although its Q bytes match those of type 1.
        expected[i]["GEQQType"] = qType;
        // Only the first GeqBands Q entries are expected to change; any GEQQ entry at or beyond
        // that count keeps its scrambled value.
        for (int b = 0; b < AllData::GeqBands; ++b)
            expected[i][QStringLiteral("GEQQ[%1]").arg(b)] = qByte;
    }
    // Output 0 stands for the outputs, which setGeqQType must leave alone.
    QMap<QString, int> output = snapshot(AllData::ChData.OutCh[0]);
    // Unlike propagateLink, this call also writes the named input, so changed includes ch itself.
    AllData::setGeqQType(ch, qType);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(snapshot(inputs[i]), expected.at(i));
    QCOMPARE(snapshot(AllData::ChData.OutCh[0]), output);
}

VELMORA_TEST_MAIN(TestLinkPropagation)
#include "tst_linkpropagation.moc"
