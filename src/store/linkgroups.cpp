/*
 * Keeps two views of channel linking in step, for inputs and for outputs: one link byte per
 * channel, holding the group head's index plus a base or 0 when unlinked, and one member list per
 * channel. For a group, the head's list holds the sorted members and every member shares that
 * list; an unlinked channel's list holds only itself. linkListsFromBytes and linkBytesFromLists
 * convert between the two views, and the store methods write the result back into AllData::ChData.
 * propagateLink copies one edited parameter from a channel to every other member of its group,
 * choosing the field through copyInputKind or copyOutputKind by kind and band. setGeqQType sets
 * the graphic-EQ Q type and the matching band Q on a channel and on its members.
 */
#include "alldata.h"
#include "storeinternal.h"

#include <algorithm>

using namespace StoreInternal;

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

// Returns a reference into ChData, so callers write the link byte in place.
quint8 &linkByte(bool inputs, int index)
{
    return inputs ? AllData::ChData.LinkIN[index] : AllData::ChData.LinkOUT[index];
}

// Returns a reference into ChData, so assigning to it replaces the stored list.
QList<int> &storedList(bool inputs, int index)
{
    return inputs ? AllData::ChData.InCh[index].LinkList : AllData::ChData.OutCh[index].LinkList;
}

// True when index is a channel of the kind, from 0 to its count minus 1.
bool inKind(bool inputs, int index)
{
    return index >= 0 && index < channelCount(inputs);
}

// Members of a group hold one implicitly shared list: the owner's.
void shareGroups(QList<QList<int>> &lists, bool inputs)
{
    for (int k = 0; k < lists.size(); ++k) {
        // Copying the list does not detach it, so assigning group gives each member the owner's
        // data; a member that already shares it is left alone. Example: lists {0,1,3}, {}, {2}, {}
        // become {0,1,3}, {0,1,3}, {2}, {0,1,3}, with lists 1 and 3 sharing list 0's data.
        const QList<int> group = lists.at(k);
        if (group.size() < 2)
            continue;
        for (int m : group) {
            if (m != k && inKind(inputs, m) && !lists.at(m).isSharedWith(group))
                lists[m] = group;
        }
    }
}

// Writes one list per channel; lists must hold at least channelCount entries, as both converters
// produce.
void storeLists(bool inputs, const QList<QList<int>> &lists)
{
    for (int i = 0; i < channelCount(inputs); ++i)
        storedList(inputs, i) = lists.at(i);
}

// ---- link propagation

template <class T, std::size_t N>
bool copyBand(T (&to)[N], const T (&from)[N], int band, int usedBands)
{
    // A band outside 0 to usedBands-1 copies nothing and returns false, which ends propagateLink's
    // loop.
    if (!isBand(band, usedBands))
        return false;
    to[band] = from[band];
    return true;
}

// The kinds that inputs and outputs both have.
template <class Channel> bool copySharedKind(int kind, const Channel &s, Channel &d)
{
    // Any other kind returns false, so the caller's propagation stops.
    switch (kind) {
    case LinkDelay:
        d.Delay = s.Delay;
        return true;
    case LinkMute:
        d.Mute = s.Mute;
        return true;
    case LinkGain:
        d.Gain = s.Gain;
        return true;
    case LinkPhase:
        d.Phase = s.Phase;
        return true;
    default:
        return false;
    }
}

bool copyInputKind(int kind, int a, const InChannel &s, InChannel &d)
{
    // geq and deq tell whether a is a valid band of each EQ; Absent is neither.
    const bool geq = isBand(a, AllData::GeqBands);
    const bool deq = isBand(a, AllData::DeqBands);
    switch (kind) {
    case LinkBandFreq:
        return copyBand(d.GEQFreq, s.GEQFreq, a, AllData::GeqBands);
    case LinkBandGain:
        return copyBand(d.GEQGain, s.GEQGain, a, AllData::GeqBands);
    case LinkBandQ:
        return copyBand(d.GEQQ, s.GEQQ, a, AllData::GeqBands);
    case LinkDeqFreq:
        return copyBand(d.DEQFreq, s.DEQFreq, a, AllData::DeqBands);
    case LinkDeqGain:
        return copyBand(d.DEQGain, s.DEQGain, a, AllData::DeqBands);
    case LinkDeqQ:
        return copyBand(d.DEQQ, s.DEQQ, a, AllData::DeqBands);
    case LinkDeqType:
        // With no band, the graphic EQ's Q type is copied; with a dynamic-EQ band, that band's
        // type; for any other a nothing is copied, yet the result is still true.
        if (a == Absent)
            d.GEQQType = s.GEQQType;
        else if (deq)
            d.DEQType[a] = s.DEQType[a];
        return true;
    case LinkDeqStart:
        return copyBand(d.DEQStart, s.DEQStart, a, AllData::DeqBands);
    case LinkDeqClose:
        return copyBand(d.DEQClose, s.DEQClose, a, AllData::DeqBands);
    case LinkDeqOn:
        return copyBand(d.DEQOn, s.DEQOn, a, AllData::DeqBands);
    case LinkThreshold:
    case LinkRatio:
    case LinkAttack:
    case LinkRelease:
    case LinkDynamicsSpare:
        // The slot is the kind's offset from LinkThreshold, so these kinds must stay consecutive
        // and in the order of Comp's slots.
        d.Comp[kind - LinkThreshold] = s.Comp[kind - LinkThreshold];
        return true;
    case LinkBypass:
        d.GEQBypass = s.GEQBypass;
        return true;
    case LinkBandReset:
        // Resetting a graphic band copies the channel-wide Q type together with that band's gain.
        if (!geq)
            return false;
        d.GEQQType = s.GEQQType;
        d.GEQGain[a] = s.GEQGain[a];
        return true;
    case LinkDeqReset:
        // Copies every field of the dynamic-EQ band except DEQOn.
        if (!deq)
            return false;
        d.DEQType[a] = s.DEQType[a];
        d.DEQGain[a] = s.DEQGain[a];
        d.DEQQ[a] = s.DEQQ[a];
        d.DEQFreq[a] = s.DEQFreq[a];
        d.DEQStart[a] = s.DEQStart[a];
        d.DEQClose[a] = s.DEQClose[a];
        return true;
    case LinkAntiFeedback:
        d.AntiFeedback = s.AntiFeedback;
        return true;
    default:
        return copySharedKind(kind, s, d);
    }
}

bool copyOutputKind(int kind, int a, const OutChannel &s, OutChannel &d)
{
    const bool peq = isBand(a, AllData::PeqBands);
    switch (kind) {
    case LinkBandFreq:
        return copyBand(d.PEQFreq, s.PEQFreq, a, AllData::PeqBands);
    case LinkBandGain:
        return copyBand(d.PEQGain, s.PEQGain, a, AllData::PeqBands);
    case LinkBandQ:
        return copyBand(d.PEQQ, s.PEQQ, a, AllData::PeqBands);
    case LinkBandType:
        return copyBand(d.PEQType, s.PEQType, a, AllData::PeqBands);
    case LinkHighPassFreq:
        d.HPFreq = s.HPFreq;
        return true;
    case LinkLowPassFreq:
        d.LPFreq = s.LPFreq;
        return true;
    case LinkHighPassType:
        d.HPType = s.HPType;
        return true;
    case LinkLowPassType:
        d.LPType = s.LPType;
        return true;
    case LinkThreshold:
    case LinkAttack:
    case LinkRelease:
    case LinkDynamicsSpare:
        // Same offset indexing into Limiter; LinkRatio is not listed, so for outputs it reaches
        // copySharedKind and returns false.
        d.Limiter[kind - LinkThreshold] = s.Limiter[kind - LinkThreshold];
        return true;
    case LinkBypass:
        d.PEQBypass = s.PEQBypass;
        return true;
    case LinkBandReset:
        // Besides the band's four fields, the whole crossover is copied: both filters' frequency
        // and type.
        if (!peq)
            return false;
        d.PEQFreq[a] = s.PEQFreq[a];
        d.PEQGain[a] = s.PEQGain[a];
        d.PEQQ[a] = s.PEQQ[a];
        d.PEQType[a] = s.PEQType[a];
        d.HPFreq = s.HPFreq;
        d.LPFreq = s.LPFreq;
        d.HPType = s.HPType;
        d.LPType = s.LPType;
        return true;
    default:
        return copySharedKind(kind, s, d);
    }
}

} // namespace

// Example with base B: byte B+2 gives head 2; byte 0, or a byte that puts the head outside the
// kind's channels, gives -1.
int AllData::linkHeadOfByte(bool inputs, int byte)
{
    const int head = byte - linkBase(inputs);
    return byte != 0 && inKind(inputs, head) ? head : -1;
}

// An index outside the kind's channels also gives -1.
int AllData::linkHead(bool inputs, int index)
{
    return inKind(inputs, index) ? linkHeadOfByte(inputs, linkByte(inputs, index)) : -1;
}

// One byte per channel in channel order, as stored in LinkIN or LinkOUT.
QByteArray AllData::linkBytes(bool inputs)
{
    QByteArray bytes;
    for (int i = 0; i < channelCount(inputs); ++i)
        bytes += char(linkByte(inputs, i));
    return bytes;
}

// The returned lists are copies of the stored ones; members' copies still share data with the
// head's list.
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
    // Example with four inputs and base B: bytes B, B, 0, B give lists {0,1,3}, {}, {2}, {} before
    // sharing, and {0,1,3}, {0,1,3}, {2}, {0,1,3} after it.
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
    // Sorting comes before sharing, so each member receives the head's list already ordered.
    for (QList<int> &list : lists)
        std::sort(list.begin(), list.end());
    shareGroups(lists, inputs);
    return lists;
}

QByteArray AllData::linkBytesFromLists(bool inputs)
{
    return linkBytesFromLists(linkLists(inputs), inputs);
}

// Only lists of two or more entries produce bytes, and entries outside the kind are dropped; each
// remaining member gets the lowest member's index plus the base. Example: list {5,2} sets bytes 2
// and 5 to B+2. Channels in no such list stay 0, and where groups overlap the later list writes
// last.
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

// Rebuilds every stored list from the channels' current link bytes.
void AllData::storeLinkListsFromBytes(bool inputs)
{
    storeLists(inputs, linkListsFromBytes(inputs));
}

void AllData::storeLinkBytesFromLists(bool inputs)
{
    // Sorted lists are stored first and the bytes are derived from those stored lists and written
    // into LinkIN or LinkOUT; only then are the lists shared and stored again, so members end up
    // holding the head's list.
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

// With every list empty, linkMembers returns nothing, so propagation and setGeqQType reach no
// other channel; the link bytes keep their values.
void AllData::clearLinkLists(bool inputs)
{
    for (int i = 0; i < channelCount(inputs); ++i)
        storedList(inputs, i).clear();
}

// Works from any member's list, since members share the head's list: the result is the group
// without index itself, each entry once. An unlinked channel or an index outside the kind gives an
// empty list.
QList<int> AllData::linkMembers(bool inputs, int index)
{
    QList<int> members;
    if (!inKind(inputs, index))
        return members;
    const QList<int> &group = storedList(inputs, index);
    if (group.size() < 2)
        return members;
    for (int member : group) {
        if (member != index && inKind(inputs, member) && !members.contains(member))
            members << member;
    }
    return members;
}

void AllData::propagateLink(bool inputs, int source, int kind, int a)
{
    // Whether a copy succeeds depends only on kind and a, never on the member, so the first false
    // means no member can take the value and the loop ends there.
    for (int member : linkMembers(inputs, source)) {
        const bool copied =
            inputs ? copyInputKind(kind, a, ChData.InCh[source], ChData.InCh[member])
                   : copyOutputKind(kind, a, ChData.OutCh[source], ChData.OutCh[member]);
        if (!copied)
            return;
    }
}

quint8 AllData::geqBandQ(int qType)
{
    return qType != 0 ? 80 : 40;
}

// Fills every graphic band's Q with the value for the channel's current type; type 1, for example,
// puts 80 in each of the GeqBands slots.
void AllData::matchGeqQToType(InChannel &record)
{
    std::fill_n(record.GEQQ, GeqBands, geqBandQ(record.GEQQType));
}

// The type and the band Q bytes travel together, so that a saved file, a
// copy and the next band command of every member hold the Q of their type.
void AllData::setGeqQType(int ch, int qType)
{
    // A channel outside the inputs changes nothing; otherwise the new type and matching Q go to
    // the channel itself and then to each linked member.
    if (!isInputChannel(ch))
        return;
    const auto apply = [qType](InChannel &record) {
        record.GEQQType = quint8(qType);
        matchGeqQToType(record);
    };
    apply(ChData.InCh[ch]);
    for (int member : linkMembers(true, ch))
        apply(ChData.InCh[member]);
}
