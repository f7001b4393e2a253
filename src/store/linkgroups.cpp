#include "alldata.h"

#include <algorithm>

namespace
{

int channelCount(bool inputs)
{
    return inputs ? AllData::InputCount : AllData::OutputCount;
}

int linkBase(bool inputs)
{
    return inputs ? AllData::InputLinkBase : AllData::OutputLinkBase;
}

quint8 &linkByte(bool inputs, int index)
{
    return inputs ? AllData::ChData.LinkIN[index] : AllData::ChData.LinkOUT[index];
}

QList<int> &storedList(bool inputs, int index)
{
    return inputs ? AllData::ChData.InCh[index].LinkList : AllData::ChData.OutCh[index].LinkList;
}

bool inKind(bool inputs, int index)
{
    return index >= 0 && index < channelCount(inputs);
}

// Members of a group hold one implicitly shared list: the owner's.
void shareGroups(QList<QList<int>> &lists, bool inputs)
{
    for (int k = 0; k < lists.size(); ++k) {
        const QList<int> group = lists.at(k);
        if (group.size() < 2)
            continue;
        for (int m : group) {
            if (m != k && inKind(inputs, m) && !lists.at(m).isSharedWith(group))
                lists[m] = group;
        }
    }
}

void storeLists(bool inputs, const QList<QList<int>> &lists)
{
    for (int i = 0; i < channelCount(inputs); ++i)
        storedList(inputs, i) = lists.at(i);
}

} // namespace

int AllData::linkHeadOfByte(bool inputs, int byte)
{
    const int head = byte - linkBase(inputs);
    return byte != 0 && inKind(inputs, head) ? head : -1;
}

int AllData::linkHead(bool inputs, int index)
{
    return inKind(inputs, index) ? linkHeadOfByte(inputs, linkByte(inputs, index)) : -1;
}

QByteArray AllData::linkBytes(bool inputs)
{
    QByteArray bytes;
    for (int i = 0; i < channelCount(inputs); ++i)
        bytes += char(linkByte(inputs, i));
    return bytes;
}

QList<QList<int>> AllData::linkLists(bool inputs)
{
    QList<QList<int>> lists;
    for (int i = 0; i < channelCount(inputs); ++i)
        lists << storedList(inputs, i);
    return lists;
}

QList<QList<int>> AllData::linkListsFromBytes(bool inputs)
{
    return linkListsFromBytes(linkBytes(inputs), inputs);
}

// Bytes past the kind's channels are ignored; missing ones read as unlinked.
QList<QList<int>> AllData::linkListsFromBytes(const QByteArray &bytes, bool inputs)
{
    const int count = channelCount(inputs);
    QList<QList<int>> lists;
    for (int i = 0; i < count; ++i)
        lists << QList<int>();
    for (int i = 0; i < count; ++i) {
        const int head = linkHeadOfByte(inputs, i < bytes.size() ? quint8(bytes.at(i)) : 0);
        if (head < 0)
            lists[i].append(i);
        else if (head < count - 1 && !lists.at(head).contains(i))
            lists[head].append(i);
    }
    for (QList<int> &list : lists)
        std::sort(list.begin(), list.end());
    shareGroups(lists, inputs);
    return lists;
}

QByteArray AllData::linkBytesFromLists(bool inputs)
{
    return linkBytesFromLists(linkLists(inputs), inputs);
}

QByteArray AllData::linkBytesFromLists(const QList<QList<int>> &lists, bool inputs)
{
    const int count = channelCount(inputs);
    QByteArray bytes(count, 0);
    for (int k = 0; k < count && k < lists.size(); ++k) {
        const QList<int> &group = lists.at(k);
        if (group.size() < 2)
            continue;
        QList<int> members;
        for (int m : group) {
            if (inKind(inputs, m))
                members << m;
        }
        if (members.isEmpty())
            continue;
        const int head = *std::min_element(members.cbegin(), members.cend());
        for (int m : qAsConst(members))
            bytes[m] = char(head + linkBase(inputs));
    }
    return bytes;
}

void AllData::storeLinkListsFromBytes(bool inputs)
{
    storeLists(inputs, linkListsFromBytes(inputs));
}

void AllData::storeLinkBytesFromLists(bool inputs)
{
    QList<QList<int>> lists = linkLists(inputs);
    for (QList<int> &list : lists)
        std::sort(list.begin(), list.end());
    storeLists(inputs, lists);
    const QByteArray bytes = linkBytesFromLists(inputs);
    for (int i = 0; i < bytes.size(); ++i)
        linkByte(inputs, i) = quint8(bytes.at(i));
    shareGroups(lists, inputs);
    storeLists(inputs, lists);
}

void AllData::clearLinkLists(bool inputs)
{
    for (int i = 0; i < channelCount(inputs); ++i)
        storedList(inputs, i).clear();
}
