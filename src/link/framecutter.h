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

    // Takes the complete frames out of buffer, leaving the unfinished rest.
    static QVector<IncomingFrame> cut(QByteArray &buffer);
    // After a silence: the unfinished rest will never complete; the frames
    // that follow its first byte are still taken, the rest is dropped.
    static QVector<IncomingFrame> flushStalled(QByteArray &buffer);

    static quint8 sum(const char *bytes, int count);

private:
    static QVector<IncomingFrame> cutFrom(QByteArray &buffer, bool stalled);
};

#endif // FRAMECUTTER_H
