#include "pendingwritequeue.h"

#include <QMutexLocker>

QList<PendingWrite> PendingWriteQueue::pendingWrites;
QList<QByteArray> PendingWriteQueue::pendingKeys;
QMutex PendingWriteQueue::queueMutex;

namespace
{

constexpr int PayloadOffset = 6;

// The payload alone: the sum byte after it would otherwise pass for an
// address byte of a write the encoder cut short.
QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < PayloadOffset)
        return {};
    const int length = static_cast<quint8>(frame.at(4)) | (static_cast<quint8>(frame.at(5)) << 8);
    return frame.mid(PayloadOffset, length);
}

// Number of leading payload bytes that name the parameter; 0 for an action.
int addressLength(const QByteArray &payload)
{
    if (payload.isEmpty())
        return 0;
    const auto opcode = static_cast<quint8>(payload.at(0));
    const int sub = payload.size() > 1 ? static_cast<quint8>(payload.at(1)) : -1;
    int length = 0;
    switch (opcode) {
    case 0x02: // mute
    case 0x07: // delay
    case 0x08: // phase
    case 0x09: // gain
    case 0x0A: // anti-feedback
        length = 2;
        break;
    case 0x04: // EQ: sub, channel [, band]
        if (sub == 6 || sub == 7)
            length = 4;
        else if ((sub >= 1 && sub <= 5) || sub == 8)
            length = 3;
        break;
    case 0x05: // dynamics: parameter, channel
        length = 3;
        break;
    case 0x0B: // dynamic EQ: sub, channel, band
        if ((sub >= 1 && sub <= 4) || sub == 8)
            length = 4;
        break;
    case 0x30: // signal source
    case 0xFA: // heartbeat: carries nothing, so any two are alike
        length = 1;
        break;
    case 0xE3: // generator type and level, keyboard lock, password lock
        if (sub >= 1 && sub <= 4)
            length = 2;
        break;
    default:
        break;
    }
    // A write too short to carry its address sets nothing we could compare.
    return payload.size() >= length ? length : 0;
}

} // namespace

QByteArray PendingWriteQueue::parameterKey(const QByteArray &frame)
{
    const QByteArray payload = payloadOf(frame);
    return payload.left(addressLength(payload));
}

int PendingWriteQueue::findReplaceable(const QString &type, const QByteArray &key)
{
    if (key.isEmpty())
        return -1;
    for (int k = pendingKeys.size() - 1; k >= 0; --k) {
        if (pendingKeys.at(k).isEmpty())
            return -1; // an action: nothing may move ahead of it
        if (pendingKeys.at(k) == key && pendingWrites.at(k).type == type)
            return k;
    }
    return -1;
}

void PendingWriteQueue::add(const PendingWrite &write)
{
    QMutexLocker lock(&queueMutex);
    const QByteArray key = parameterKey(write.data);
    const int at = findReplaceable(write.type, key);
    if (at >= 0) {
        pendingWrites[at] = write;
        return;
    }
    pendingWrites.append(write);
    pendingKeys.append(key);
}

PendingWrite PendingWriteQueue::takeFirst()
{
    QMutexLocker lock(&queueMutex);
    if (pendingWrites.isEmpty())
        return PendingWrite{QStringLiteral("NULL"), {}, {}};
    pendingKeys.removeFirst();
    return pendingWrites.takeFirst();
}

void PendingWriteQueue::clear()
{
    QMutexLocker lock(&queueMutex);
    pendingWrites.clear();
    pendingKeys.clear();
}

void PendingWriteQueue::keepOnly(const QString &dest)
{
    QMutexLocker lock(&queueMutex);
    for (int k = pendingWrites.size() - 1; k >= 0; --k) {
        if (pendingWrites.at(k).type != dest) {
            pendingWrites.removeAt(k);
            pendingKeys.removeAt(k);
        }
    }
}

int PendingWriteQueue::size()
{
    QMutexLocker lock(&queueMutex);
    return pendingWrites.size();
}

QList<PendingWrite> PendingWriteQueue::waiting()
{
    QMutexLocker lock(&queueMutex);
    return pendingWrites;
}
