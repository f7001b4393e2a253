#ifndef FRAMECUTTER_H
#define FRAMECUTTER_H

#include <QByteArray>
#include <QVector>

// A frame cut out of the device's byte stream, its sum already checked.
struct IncomingFrame {
    enum Kind { Reply, DeviceStarted };
    Kind kind = Reply;
    QByteArray prefix; // header and sequence byte: the first four bytes
    quint8 seq = 0;
    QByteArray payload;
    bool pureAck = false; // a six-byte reply without payload or sum
};

// Cuts frames out of one source's receive buffer. Frames are taken in the
// order they start; a claimed length beyond the largest frame the device sends
// is not a frame start; a bad sum drops the frame and the search resumes after
// its first byte; a header inside a frame that checks out is payload. What
// stays in the buffer is at most one unfinished frame, so the buffer stays
// bounded however the bytes arrive.
class FrameCutter
{
public:
    static constexpr int HeaderSize = 6;
    // The read-all reply: F2 00 and the 1174-byte image.
    static constexpr int MaxPayload = 1176;
    static constexpr int MaxFrame = HeaderSize + MaxPayload + 1;
    // 115200 baud, 8N1: ten bits on the line per byte.
    static constexpr int LineBytesPerSecond = 115200 / 10;
    // Room beyond the line time for the device, the adapter and a busy host.
    static constexpr int WaitMarginMs = 500;

    // Takes the complete frames out of buffer, leaving the unfinished rest.
    static QVector<IncomingFrame> cut(QByteArray &buffer);
    // How long the unfinished frame at the start of buffer may take to arrive
    // whole, counted from its header's arrival: the line time of the length it
    // declares, plus the margin. Later bytes do not extend it, so a corrupted
    // length costs its own frame only, however busy the line.
    static int waitLimitMs(const QByteArray &buffer);
    // Gives up the unfinished frame at the start of buffer: drops its first
    // byte and cuts the bytes after it again.
    static QVector<IncomingFrame> dropHeldStart(QByteArray &buffer);

    static quint8 sum(const char *bytes, int count);
};

// When the bytes of a receive buffer arrived, read by read, so that each
// unfinished frame's wait counts from the read that brought its first byte,
// whatever was cut or given up before it.
class ReadArrivals
{
public:
    void add(int bytes, qint64 atMs);
    // The buffer lost count bytes at its start.
    void dropFront(int count);
    // When the read that brought the buffer's first byte arrived; -1 when empty.
    qint64 firstMs() const;

private:
    struct Read {
        int bytes = 0;
        qint64 atMs = 0;
    };
    // Oldest first; their bytes add up to the buffer's size.
    QVector<Read> reads;
};

#endif // FRAMECUTTER_H
