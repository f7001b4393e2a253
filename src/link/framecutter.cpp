/*
 * Cuts frames out of a receive buffer. Each frame has one of two three-byte headers, a sequence
 * byte, a little-endian length in bytes 4 and 5, the payload and a one-byte additive sum; a reply
 * with length zero is six bytes and has no sum. Bytes before a header are discarded, while an
 * unfinished frame or a possible split header at the end is kept for the next read. ReadArrivals
 * records how many bytes each read brought and when, so the arrival of the oldest held byte stays
 * known after any cut from the front.
 */
#include "framecutter.h"

namespace
{

enum class HeaderKind { None, Reply, DeviceStarted };

// Reads three bytes; each caller first makes sure at least three remain.
HeaderKind headerAt(const char *p)
{
    const auto b0 = static_cast<quint8>(p[0]);
    const auto b1 = static_cast<quint8>(p[1]);
    const auto b2 = static_cast<quint8>(p[2]);
    if (b0 == 0xFD && b1 == 0x32 && b2 == 0xE2)
        return HeaderKind::Reply;
    if (b0 == 0xAD && b1 == 0x21 && b2 == 0x56)
        return HeaderKind::DeviceStarted;
    return HeaderKind::None;
}

// First position at or after from where a header starts; -1 when none.
int nextHeader(const QByteArray &buffer, int from)
{
    const char *data = buffer.constData();
    for (int i = from; i + 3 <= buffer.size(); ++i) {
        const auto b = static_cast<quint8>(data[i]);
        // The first byte is tested as a quick filter before the full header check.
        if ((b == 0xFD || b == 0xAD) && headerAt(data + i) != HeaderKind::None)
            return i;
    }
    return -1;
}

// How many of the last bytes, none before from, could begin a header that
// the next read completes.
int headerBeginningAtEnd(const QByteArray &buffer, int from)
{
    const int size = buffer.size();
    // A buffer ending in FD 32 keeps 2 bytes, one ending in AD keeps 1; bytes before from are
    // already claimed and are not counted.
    if (size - 2 >= from) {
        const auto b0 = static_cast<quint8>(buffer.at(size - 2));
        const auto b1 = static_cast<quint8>(buffer.at(size - 1));
        if ((b0 == 0xFD && b1 == 0x32) || (b0 == 0xAD && b1 == 0x21))
            return 2;
    }
    if (size - 1 >= from) {
        const auto b = static_cast<quint8>(buffer.at(size - 1));
        if (b == 0xFD || b == 0xAD)
            return 1;
    }
    return 0;
}

} // namespace

quint8 FrameCutter::sum(const char *bytes, int count)
{
    quint8 total = 0;
    // The sum wraps modulo 256: 0xF0 plus 0x20 gives 0x10.
    for (int i = 0; i < count; ++i)
        total = static_cast<quint8>(total + static_cast<quint8>(bytes[i]));
    return total;
}

int FrameCutter::waitLimitMs(const QByteArray &buffer)
{
    // Until the length has arrived only the header itself is owed.
    int owed = HeaderSize;
    // Length bytes 0x10 0x00 declare 16, which makes 6 + 16 + 1 = 23 bytes owed; the division
    // rounds the line time up to whole milliseconds.
    if (buffer.size() >= HeaderSize && headerAt(buffer.constData()) != HeaderKind::None) {
        const int length =
            static_cast<quint8>(buffer.at(4)) | (static_cast<quint8>(buffer.at(5)) << 8);
        owed = HeaderSize + length + 1;
    }
    return (owed * 1000 + LineBytesPerSecond - 1) / LineBytesPerSecond + WaitMarginMs;
}

QVector<IncomingFrame> FrameCutter::dropHeldStart(QByteArray &buffer)
{
    if (buffer.isEmpty())
        return {};
    // Without its first byte the header is no longer found at this position, so cut resumes the
    // search from the next byte.
    buffer.remove(0, 1);
    return cut(buffer);
}

QVector<IncomingFrame> FrameCutter::cut(QByteArray &buffer)
{
    QVector<IncomingFrame> frames;
    int pos = 0;
    int keepFrom = buffer.size();
    while (true) {
        const int start = nextHeader(buffer, pos);
        if (start < 0) {
            // A header may be split across reads: keep what could begin one.
            keepFrom = buffer.size() - headerBeginningAtEnd(buffer, pos);
            break;
        }
        const char *p = buffer.constData() + start;
        const int available = buffer.size() - start;
        // Fewer than six bytes from a header: the start is kept whole for the next read.
        if (available < HeaderSize) {
            keepFrom = start;
            break;
        }
        const bool reply = headerAt(p) == HeaderKind::Reply;
        const int length = static_cast<quint8>(p[4]) | (static_cast<quint8>(p[5]) << 8);
        // A length beyond MaxPayload cannot be real, so the header is treated as noise and the
        // search moves one byte on.
        if (length > MaxPayload) {
            pos = start + 1;
            continue;
        }
        IncomingFrame frame;
        frame.kind = reply ? IncomingFrame::Reply : IncomingFrame::DeviceStarted;
        frame.prefix = QByteArray(p, 4);
        frame.seq = static_cast<quint8>(p[3]);
        // An empty reply ends at its header, with no sum to check.
        if (reply && length == 0) {
            frame.pureAck = true;
            frames.append(frame);
            pos = start + HeaderSize;
            continue;
        }
        const int frameSize = HeaderSize + length + 1;
        if (available < frameSize) {
            keepFrom = start;
            break;
        }
        // On a bad sum the search restarts one byte in, so a real frame that starts inside the
        // rejected bytes is still found.
        if (sum(p + HeaderSize, length) != static_cast<quint8>(p[HeaderSize + length])) {
            pos = start + 1;
            continue;
        }
        frame.payload = QByteArray(p + HeaderSize, length);
        frames.append(frame);
        pos = start + frameSize;
    }
    // Every exit from the loop sets keepFrom, so everything before the kept rest is removed,
    // including skipped noise and false headers.
    buffer.remove(0, keepFrom);
    return frames;
}

void ReadArrivals::add(int bytes, qint64 atMs)
{
    if (bytes > 0)
        reads.append({bytes, atMs});
}

void ReadArrivals::dropFront(int count)
{
    int whole = 0;
    // For example, with reads of 10 and 20 bytes, dropFront(16) removes the first read and leaves
    // 14 bytes in the second, which keeps its own arrival time.
    while (whole < reads.size() && count >= reads.at(whole).bytes)
        count -= reads.at(whole++).bytes;
    reads.remove(0, whole);
    if (count > 0 && !reads.isEmpty())
        reads.first().bytes -= count;
}

qint64 ReadArrivals::firstMs() const
{
    return reads.isEmpty() ? -1 : reads.first().atMs;
}
