// Link groups in the store: link bytes to per-channel lists and back.

#include "storefixture.h"

#include <QtTest>

using Lists = QList<QList<int>>;

namespace
{

// Writes the given bytes into the first bytes.size() entries of the input or output link byte
// array and leaves later entries as they were; callers pass one byte per channel (4 inputs, 8
// outputs).
void setBytes(bool inputs, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        (inputs ? AllData::ChData.LinkIN[i] : AllData::ChData.LinkOUT[i]) = quint8(bytes.at(i));
}

// Reads back all InputCount or OutputCount link bytes, so a test can check whether a call rewrote
// the stored bytes.
QByteArray storedBytes(bool inputs)
{
    const int count = inputs ? AllData::InputCount : AllData::OutputCount;
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += char(inputs ? AllData::ChData.LinkIN[i] : AllData::ChData.LinkOUT[i]);
    return bytes;
}

// Returns a reference, so tests can both assign a channel's stored list and check it with
// isSharedWith.
QList<int> &storedList(bool inputs, int i)
{
    return inputs ? AllData::ChData.InCh[i].LinkList : AllData::ChData.OutCh[i].LinkList;
}

} // namespace

class TestLinkGroups : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from the fixture's reset store, so bytes written by one row do not carry
    // into the next.
    void init() { resetStore(); }

    void listsFromBytes_data();
    void listsFromBytes();
    void groupMembersShareOneList();
    void headOfByte_data();
    void headOfByte();
    void shortByteArraysReadAsUnlinked();
    void storingListsFromBytesDropsOldGroups();
    void bytesFromLists_data();
    void bytesFromLists();
    void storingBytesSortsAndSharesLists();
    void clearingListsKeepsBytes();
};

// Input bytes name a head as its index plus one (1 to 4), and output bytes as its index plus five
// (5 to 12); zero and the out-of-range values tried here read as unlinked. For example, output
// byte 0x0A is 10, which names head 10 - 5 = 5, so in the last row channels 3, 4 and 5 form one
// group.
void TestLinkGroups::listsFromBytes_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lists>("lists");
    QTest::newRow("A, B linked") << true << hexBytes("01010000") << Lists{{0, 1}, {0, 1}, {2}, {3}};
    QTest::newRow("nothing linked") << true << hexBytes("00000000") << Lists{{0}, {1}, {2}, {3}};
    // A channel that names itself as head and has no other member reads as an empty list, not as
    // {3}.
    QTest::newRow("D named as head") << true << hexBytes("00000004") << Lists{{0}, {1}, {2}, {}};
    QTest::newRow("input byte past D") << true << hexBytes("05FF0000") << Lists{{0}, {1}, {2}, {3}};
    QTest::newRow("outputs 3-5 linked")
        << false << hexBytes("0000070707000000")
        << Lists{{0}, {1}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {5}, {6}, {7}};
    QTest::newRow("output 8 named as head")
        << false << hexBytes("000000000000000C") << Lists{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {}};
    // 0x01 and 0x04 are valid only for inputs, and 0xFF and 0x0D (13) lie past output 8's byte 12,
    // so every output stays single.
    QTest::newRow("output bytes out of range")
        << false << hexBytes("0104FF0D00000000") << Lists{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
    QTest::newRow("two output groups, one headed by its top member")
        << false << hexBytes("0505000A0A0A0000")
        << Lists{{0, 1}, {0, 1}, {2}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}, {6}, {7}};
}

// Checks the overload that reads the store, checks that reading leaves the stored bytes alone, and
// then, after a reset, checks that the overload taking bytes gives the same lists without using
// the store.
void TestLinkGroups::listsFromBytes()
{
    QFETCH(bool, inputs);
    QFETCH(QByteArray, bytes);
    QFETCH(Lists, lists);
    setBytes(inputs, bytes);
    QCOMPARE(AllData::linkListsFromBytes(inputs), lists);
    QCOMPARE(storedBytes(inputs), bytes); // kept as read
    QCOMPARE(AllData::linkBytes(inputs), bytes);
    resetStore();
    QCOMPARE(AllData::linkListsFromBytes(bytes, inputs), lists);
}

// Members of a group get copies of one list, so isSharedWith holds between them; the single-entry
// list of an unlinked channel is built apart.
void TestLinkGroups::groupMembersShareOneList()
{
    setBytes(false, hexBytes("0000070707000000"));
    const Lists lists = AllData::linkListsFromBytes(false);
    QVERIFY(lists.at(3).isSharedWith(lists.at(2)));
    QVERIFY(lists.at(4).isSharedWith(lists.at(2)));
    QVERIFY(!lists.at(5).isSharedWith(lists.at(2)));
}

// index names the channel whose byte is set, and linkHead returns the head's zero-based index or
// -1. Output byte 12 gives 12 - 5 = 7, which is output 8.
void TestLinkGroups::headOfByte_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("head");
    QTest::newRow("input unlinked") << true << 1 << 0 << -1;
    QTest::newRow("input head A") << true << 1 << 1 << 0;
    QTest::newRow("input head D") << true << 2 << 4 << 3;
    QTest::newRow("input byte 5") << true << 0 << 5 << -1;
    QTest::newRow("input byte 255") << true << 0 << 255 << -1;
    QTest::newRow("output head 1") << false << 3 << 5 << 0;
    QTest::newRow("output head 8") << false << 3 << 12 << 7;
    QTest::newRow("output byte 4") << false << 3 << 4 << -1;
    QTest::newRow("output byte 1") << false << 3 << 1 << -1;
    QTest::newRow("output byte 13") << false << 3 << 13 << -1;
    QTest::newRow("no such input") << true << 4 << 0 << -1;
    QTest::newRow("no such output") << false << -1 << 0 << -1;
}

void TestLinkGroups::headOfByte()
{
    QFETCH(bool, inputs);
    QFETCH(int, index);
    QFETCH(int, byte);
    QFETCH(int, head);
    // Rows with no such channel write nothing and only check that linkHead answers -1.
    if (index >= 0 && index < (inputs ? 4 : 8))
        (inputs ? AllData::ChData.LinkIN[index] : AllData::ChData.LinkOUT[index]) = quint8(byte);
    QCOMPARE(AllData::linkHead(inputs, index), head);
}

// Missing trailing bytes count as zero: "0101" still links A and B and leaves C and D single, and
// an empty array still yields all eight output lists.
void TestLinkGroups::shortByteArraysReadAsUnlinked()
{
    QCOMPARE(AllData::linkListsFromBytes(hexBytes("0101"), true),
             Lists({{0, 1}, {0, 1}, {2}, {3}}));
    QCOMPARE(AllData::linkListsFromBytes(QByteArray(), false).size(), 8);
}

// Inputs 2 and 3 start in a shared group that the bytes no longer describe, so the rebuild must
// replace both lists with single entries.
void TestLinkGroups::storingListsFromBytesDropsOldGroups()
{
    AllData::ChData.InCh[2].LinkList = {2, 3};
    AllData::ChData.InCh[3].LinkList = AllData::ChData.InCh[2].LinkList;
    setBytes(true, hexBytes("01010000"));
    AllData::storeLinkListsFromBytes(true);
    QCOMPARE(storedList(true, 0), QList<int>({0, 1}));
    QVERIFY(storedList(true, 1).isSharedWith(storedList(true, 0)));
    QCOMPARE(storedList(true, 2), QList<int>{2});
    QCOMPARE(storedList(true, 3), QList<int>{3});
    // Outputs are untouched by an input rebuild.
    QVERIFY(storedList(false, 0).isEmpty());
}

// Bytes are derived from the lists: the lowest valid member of a list is the head, and each valid
// member gets that head's byte. In the output row, {7, 4} has head 4, so outputs 4 and 7 both get
// 4 + 5 = 9.
void TestLinkGroups::bytesFromLists_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<Lists>("lists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("group in the head's list")
        << true << Lists{{0, 2}, {1}, {}, {3}} << hexBytes("01000100");
    QTest::newRow("head is the lowest member")
        << true << Lists{{}, {3, 1}, {}, {}} << hexBytes("00020002");
    QTest::newRow("all shared") << true
                                << Lists{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}
                                << hexBytes("01010101");
    QTest::newRow("singles stay unlinked")
        << true << Lists{{0}, {1}, {2}, {3}} << hexBytes("00000000");
    // 9 and -1 name no input, which leaves {2, 3} with head 2 and byte 3.
    QTest::newRow("members out of range ignored")
        << true << Lists{{9, 2, -1, 3}, {}, {}, {}} << hexBytes("00000303");
    // Channel 1 is in channel 0's list and in its own; its own list is read later, so channel 1
    // gets head 1's byte 02 instead of 01.
    QTest::newRow("a channel in two lists names the later")
        << true << Lists{{0, 1}, {1, 2}, {}, {}} << hexBytes("01020200");
    QTest::newRow("outputs") << false << Lists{{}, {}, {}, {}, {7, 4}, {}, {}, {}}
                             << hexBytes("0000000009000009");
}

// Checks that deriving bytes reads the stored lists but writes neither lists nor bytes, then
// checks that the overload taking lists gives the same bytes on a reset store.
void TestLinkGroups::bytesFromLists()
{
    QFETCH(bool, inputs);
    QFETCH(Lists, lists);
    QFETCH(QByteArray, bytes);
    for (int i = 0; i < lists.size(); ++i)
        storedList(inputs, i) = lists.at(i);
    QCOMPARE(AllData::linkBytesFromLists(inputs), bytes);
    QCOMPARE(AllData::linkLists(inputs), lists);
    QCOMPARE(storedBytes(inputs), QByteArray(lists.size(), '\0')); // nothing stored
    resetStore();
    QCOMPARE(AllData::linkBytesFromLists(lists, inputs), bytes);
}

// The stale 04 bytes must all be rewritten from the lists: {1, 0} sorts to {0, 1} with head 0, so
// A and B get 01, C's list stays empty, and the output bytes stay zero.
void TestLinkGroups::storingBytesSortsAndSharesLists()
{
    setBytes(true, hexBytes("04040404"));
    AllData::ChData.InCh[0].LinkList = {1, 0};
    AllData::storeLinkBytesFromLists(true);
    QCOMPARE(storedBytes(true), hexBytes("01010000"));
    QCOMPARE(storedList(true, 0), QList<int>({0, 1}));
    QVERIFY(storedList(true, 1).isSharedWith(storedList(true, 0)));
    QVERIFY(storedList(true, 2).isEmpty());
    QCOMPARE(storedBytes(false), QByteArray(8, '\0'));
}

// Clearing empties every output list but keeps the link bytes, so the groups can still be rebuilt
// from them.
void TestLinkGroups::clearingListsKeepsBytes()
{
    setBytes(false, hexBytes("0505000000000000"));
    AllData::storeLinkListsFromBytes(false);
    AllData::clearLinkLists(false);
    for (int j = 0; j < 8; ++j)
        QVERIFY(storedList(false, j).isEmpty());
    QCOMPARE(storedBytes(false), hexBytes("0505000000000000"));
}

QTEST_GUILESS_MAIN(TestLinkGroups)
#include "tst_linkgroups.moc"
