/*
 * Plays the device on the master side of a pseudo-terminal: the notifier feeds bytes to takeInput,
 * which cuts out request frames and 4-byte acknowledgements, logs requests and passes them to
 * handleRequest to answer and apply. Every outgoing frame takes one path: damaged applies pending
 * corruptions, emitBytes adds the delay, queueOutput splits into chunks, and writeNow writes what
 * the terminal takes, keeping the rest in unwritten for pumpTimer to retry. The image holds four
 * 163-byte input blocks, eight 62-byte output blocks from 652 and a header region from 1148;
 * applyPayload edits it by opcode and repeats the edit on linked channels. SteadyLevelReports
 * drives sendLevels from its own timer.
 */
#include "fakeprocessor.h"
#include "pseudoterminal.h"
#include "waituntil.h"

#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <utility>

namespace
{

const QByteArray RequestHeader = QByteArray::fromHex("AD2156");
const QByteArray ReplyHeader = QByteArray::fromHex("FD32E2");
// Three header bytes, the sequence byte and a two-byte length, low byte first, as frameWith builds
// them.
constexpr int HeaderSize = 6;
// Equals the largest payload applyPayload uses, F2 00 plus 1174 image bytes; a larger claimed
// length is counted bad at once instead of waiting for bytes that may never come.
constexpr int MaxRequestPayload = 1176;

constexpr int InputBlock = 163;
constexpr int OutputBlock = 62;
// Example: output wire channel 5 starts at 652 + 62 = 714; channel 11 ends at 1148, where the
// header region begins.
constexpr int OutputsStart = 4 * InputBlock;                // 652
constexpr int HeaderStart = OutputsStart + 8 * OutputBlock; // 1148

// The cast to unsigned keeps bytes above 0x7F from becoming negative ints in comparisons and
// shifts.
quint8 byteAt(const QByteArray &bytes, int i)
{
    return static_cast<quint8>(bytes.at(i));
}

int inputBase(int ch)
{
    return ch * InputBlock;
}

int outputBase(int ch)
{
    return OutputsStart + (ch - 4) * OutputBlock;
}

bool isInput(int ch)
{
    return ch >= 0 && ch <= 3;
}

bool isOutput(int ch)
{
    return ch >= 4 && ch <= 11;
}

// Every band Q of input ch as its Q type sets it: 4.0 for type 0, 8.0 for
// any other.
void setGeqQOfType(QByteArray &image, int ch)
{
    const int base = inputBase(ch);
    // The Q type byte at +122 is the one EQ sub-command 8 writes; all 28 band Q bytes from +38
    // take one value.
    image.replace(base + 38, 28, QByteArray(28, char(byteAt(image, base + 122) ? 80 : 40)));
}

// Copies count bytes of payload from index from into image at offset.
bool put(QByteArray &image, int offset, const QByteArray &payload, int from, int count)
{
    // Checks before writing, so a short payload leaves the image untouched; e.g. EQ sub-command 4
    // on a 4-byte payload needs bytes 3 and 4 and returns false.
    if (offset < 0 || from + count > payload.size() || offset + count > image.size())
        return false;
    for (int i = 0; i < count; ++i)
        image[offset + i] = payload.at(from + i);
    return true;
}

// Payload is opcode, sub-command, channel, values; inputs have 28 bands and outputs 9. Sub-command
// 7 writes three fields per band, e.g. input 2 band 5 (base 326) writes 341, 369 and 402 to 403.
bool applyEq(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 4)
        return false;
    const int sub = byteAt(p, 1);
    const int ch = byteAt(p, 2);
    switch (sub) {
    case 1:
        if (isInput(ch))
            return put(image, inputBase(ch) + 123, p, 3, 1);
        return isOutput(ch) && put(image, outputBase(ch) + 54, p, 3, 1);
    case 2:
        return isOutput(ch) && put(image, outputBase(ch) + 7, p, 3, 1);
    case 3:
        return isOutput(ch) && put(image, outputBase(ch) + 8, p, 3, 1);
    case 4:
        return isOutput(ch) && put(image, outputBase(ch) + 3, p, 3, 2);
    case 5:
        return isOutput(ch) && put(image, outputBase(ch) + 5, p, 3, 2);
    case 6: {
        // The size check above makes this always true, and put then still needs payload byte 4.
        const int band = p.size() > 3 ? byteAt(p, 3) : -1;
        return isOutput(ch) && band >= 0 && band < 9 &&
               put(image, outputBase(ch) + 9 + band, p, 4, 1);
    }
    case 7: {
        // Sub-command 7 reads payload bytes 4 through 7, hence eight bytes.
        if (p.size() < 8)
            return false;
        const int band = byteAt(p, 3);
        if (isInput(ch) && band < 28) {
            const int base = inputBase(ch);
            return put(image, base + 10 + band, p, 4, 1) && put(image, base + 38 + band, p, 5, 1) &&
                   put(image, base + 66 + 2 * band, p, 6, 2);
        }
        if (isOutput(ch) && band < 9) {
            const int base = outputBase(ch);
            return put(image, base + 18 + band, p, 4, 1) && put(image, base + 27 + band, p, 5, 1) &&
                   put(image, base + 36 + 2 * band, p, 6, 2);
        }
        return false;
    }
    case 8:
        if (!isInput(ch) || !put(image, inputBase(ch) + 122, p, 3, 1))
            return false;
        // Re-deriving the band Q bytes overwrites any Q that sub-command 7 set for single bands.
        setGeqQOfType(image, ch);
        return true;
    default:
        return false;
    }
}

// Dynamic EQ exists only on inputs, with bands 0 to 2. Example: input 1 band 2 sub-command 8
// writes 292, 295 and 298 to 299.
bool applyDeq(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 5)
        return false;
    const int sub = byteAt(p, 1);
    const int ch = byteAt(p, 2);
    const int band = byteAt(p, 3);
    if (!isInput(ch) || band > 2)
        return false;
    const int base = inputBase(ch);
    switch (sub) {
    case 1:
        return put(image, base + 145 + band, p, 4, 1);
    case 2:
        return put(image, base + 124 + band, p, 4, 1);
    case 3:
        return put(image, base + 139 + band, p, 4, 1);
    case 4:
        return put(image, base + 142 + band, p, 4, 1);
    case 8:
        return put(image, base + 127 + band, p, 4, 1) && put(image, base + 130 + band, p, 5, 1) &&
               put(image, base + 133 + 2 * band, p, 6, 2);
    default:
        return false;
    }
}

// Commands addressed to one channel: opcode ch value...
bool applyChannelValue(QByteArray &image, const QByteArray &p)
{
    // Here the channel is payload byte 1, not byte 2 as in EQ; each field sits at a different
    // offset in an input and an output block, and 0x0A has no output field.
    if (p.size() < 3)
        return false;
    const int ch = byteAt(p, 1);
    const bool in = isInput(ch);
    if (!in && !isOutput(ch))
        return false;
    const int base = in ? inputBase(ch) : outputBase(ch);
    switch (byteAt(p, 0)) {
    case 0x02:
        return put(image, base + (in ? 153 : 60), p, 2, 1);
    case 0x07:
        return put(image, base + (in ? 1 : 0), p, 2, 2);
    case 0x08:
        return put(image, base + (in ? 3 : 2), p, 2, 1);
    case 0x09:
        return put(image, base + (in ? 0 : 61), p, 2, 1);
    case 0x0A:
        return in && put(image, base + 154, p, 2, 1);
    default:
        return false;
    }
}

// Parameters 2 to 5 map to four consecutive bytes: input +148 to +151, output +55 to +58; e.g.
// parameter 5 on output 4 writes 652 + 58 = 710.
bool applyDynamics(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 4)
        return false;
    const int param = byteAt(p, 1);
    const int ch = byteAt(p, 2);
    if (param < 2 || param > 5)
        return false;
    if (isInput(ch))
        return put(image, inputBase(ch) + 148 + param - 2, p, 3, 1);
    return isOutput(ch) && put(image, outputBase(ch) + 55 + param - 2, p, 3, 1);
}

bool applySystem(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 3)
        return false;
    switch (byteAt(p, 1)) {
    case 1:
        return put(image, HeaderStart + 1, p, 2, 1);
    case 2:
        return put(image, HeaderStart + 2, p, 2, 1);
    case 3:
        return put(image, HeaderStart + 24, p, 2, 1);
    case 4:
        // Payload bytes 2 to 8 land at 1165 to 1171, so sub-command 4 needs a 9-byte payload.
        return put(image, HeaderStart + 17, p, 2, 6) && put(image, HeaderStart + 23, p, 8, 1);
    default:
        return false;
    }
}

bool applyWholeOrCopy(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 2)
        return false;
    // Needs the opcode, 00 and all 1174 image bytes; a shorter payload changes nothing.
    if (byteAt(p, 1) == 0x00)
        return put(image, 0, p, 2, FakeProcessor::ImageSize);
    // F2 F6 ch replaces one whole channel block with the bytes after the channel.
    if (byteAt(p, 1) == 0xF6 && p.size() > 3) {
        const int ch = byteAt(p, 2);
        if (isInput(ch))
            return put(image, inputBase(ch), p, 3, InputBlock);
        return isOutput(ch) && put(image, outputBase(ch), p, 3, OutputBlock);
    }
    return false;
}

// The resets of one input's graphic EQ (F4 04), compressor (F4 05) and
// dynamic EQ (F4 0B); the graphic-EQ reset leaves every band at Q 4.0.
bool applyInputReset(QByteArray &image, const QByteArray &p)
{
    if (p.size() < 3 || !isInput(byteAt(p, 2)))
        return false;
    const int base = inputBase(byteAt(p, 2));
    switch (byteAt(p, 1)) {
    case 0x04:
        // Besides the bytes at +10 and +38, the Q type at +122 goes back to 0, matching the Q
        // bytes just written.
        image.replace(base + 10, 28, QByteArray(28, char(120)));
        image.replace(base + 38, 28, QByteArray(28, char(40)));
        image[base + 122] = 0;
        return true;
    case 0x05:
        // The same four bytes that opcode 05 parameters 2 to 5 set.
        image.replace(base + 148, 4, QByteArray::fromHex("00000101"));
        return true;
    case 0x0B:
        // Types, gains, Q, 22/220/2200 Hz, start and close levels.
        image.replace(base + 124, 21,
                      QByteArray::fromHex("0000009696960606061600DC009808000000000000"));
        return true;
    default:
        return false;
    }
}

} // namespace

// Starts all zero, then the band Q bytes follow Q type 0. When the pseudo-terminal cannot open,
// masterFd stays -1, isOpen is false and queueOutput drops all output.
FakeProcessor::FakeProcessor(QObject *parent) : QObject(parent), deviceImage(ImageSize, '\0')
{
    for (int ch = 0; ch < 4; ++ch)
        setGeqQOfType(deviceImage, ch);
    clock.start();
    PseudoTerminal::Pair pty;
    if (!PseudoTerminal::open(pty))
        return;
    masterFd = pty.master;
    slaveFd = pty.slave;
    slavePath = pty.slavePath;

    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    pumpTimer = new QTimer(this);
    connect(pumpTimer, &QTimer::timeout, this, [this] { pumpOutput(); });
}

FakeProcessor::~FakeProcessor()
{
    vanish();
}

bool FakeProcessor::isOpen() const
{
    return masterFd >= 0;
}

QString FakeProcessor::portName() const
{
    return slavePath;
}

void FakeProcessor::setVariant(quint8 first, quint8 second)
{
    variant[0] = first;
    variant[1] = second;
}

QByteArray FakeProcessor::image() const
{
    return deviceImage;
}

void FakeProcessor::setImage(const QByteArray &image)
{
    // Truncated or zero-padded to ImageSize, so applyToChannel's size check keeps passing.
    deviceImage = image.left(ImageSize);
    if (deviceImage.size() < ImageSize)
        deviceImage.append(QByteArray(ImageSize - deviceImage.size(), '\0'));
}

bool FakeProcessor::isOnline() const
{
    return online;
}

void FakeProcessor::setSilent(bool on)
{
    silent = on;
}

void FakeProcessor::dropNextRequests(int count)
{
    dropCount = count;
}

void FakeProcessor::setAnswerDelay(int ms)
{
    // Negative delays count as none.
    answerDelayMs = qMax(0, ms);
}

void FakeProcessor::setChunking(int bytes, int gapMs)
{
    chunkBytes = qMax(0, bytes);
    chunkGapMs = qMax(0, gapMs);
}

void FakeProcessor::corruptNextSums(int count)
{
    corruptCount = count;
}

void FakeProcessor::corruptNextLengths(int count, int claimedLength)
{
    lengthCorruptCount = count;
    corruptLength = claimedLength;
}

void FakeProcessor::delayNextAnswerTo(const QByteArray &payload, int ms)
{
    delayedRequest = payload;
    delayedAnswerMs = ms;
}

// Frames already waiting on a single-shot delay reach queueOutput later and are dropped there,
// since masterFd is then -1.
void FakeProcessor::vanish()
{
    if (notifier)
        notifier->setEnabled(false);
    if (pumpTimer)
        pumpTimer->stop();
    PseudoTerminal::Pair pty{masterFd, slaveFd, slavePath};
    PseudoTerminal::close(pty);
    masterFd = slaveFd = -1;
    output.clear();
    unwritten.clear();
}

// ---- input ----

void FakeProcessor::onReadable()
{
    const QByteArray got = PseudoTerminal::readAll(masterFd);
    if (!got.isEmpty()) {
        input.append(got);
        // Stamped only when bytes arrived; waitForQuiet measures from here.
        lastInputMs = clock.elapsed();
    }
    takeInput();
}

// Program requests and acknowledgements of device-started frames arrive interleaved; whichever
// header appears first is taken, and partial frames wait in input for the next read.
void FakeProcessor::takeInput()
{
    while (true) {
        const int request = input.indexOf(RequestHeader);
        const int ack = input.indexOf(ReplyHeader);
        if (request < 0 && ack < 0) {
            // Two bytes are kept because a three-byte header split across reads leaves at most two
            // of its bytes here.
            input = input.right(2);
            return;
        }
        if (ack >= 0 && (request < 0 || ack < request)) {
            if (input.size() < ack + 4) {
                // Garbage before a partial frame is dropped; the frame's start waits for more
                // bytes.
                input.remove(0, ack);
                return;
            }
            acks.append(byteAt(input, ack + 3));
            // removeOne clears one entry only, so a sequence sent twice needs two acknowledgements
            // to leave unacknowledged().
            awaitingAck.removeOne(byteAt(input, ack + 3));
            input.remove(0, ack + 4);
            continue;
        }
        if (input.size() < request + HeaderSize) {
            input.remove(0, request);
            return;
        }
        const int length = byteAt(input, request + 4) | (byteAt(input, request + 5) << 8);
        if (length > MaxRequestPayload) {
            ++badCount;
            // Skipping just one byte lets a header inside the rejected bytes be found next.
            input.remove(0, request + 1);
            continue;
        }
        // Example: payload FF F7 gives 6 + 2 + 1 = 9 bytes.
        const int size = HeaderSize + length + 1;
        if (input.size() < request + size) {
            input.remove(0, request);
            return;
        }
        Request r;
        r.frame = input.mid(request, size);
        r.payload = r.frame.mid(HeaderSize, length);
        r.seq = byteAt(r.frame, 3);
        r.atMs = clock.elapsed();
        // A wrong sum is counted and resynchronised like a wrong length, without logging the
        // frame.
        if (checksum(r.payload) != byteAt(r.frame, size - 1)) {
            ++badCount;
            input.remove(0, request + 1);
            continue;
        }
        input.remove(0, request + size);
        // Logged before handleRequest, so silent and dropped requests still appear in requests().
        log.append(r);
        handleRequest(r);
    }
}

// Silence is tested first, so it does not use up dropped requests; a dropped request is neither
// answered nor applied.
void FakeProcessor::handleRequest(const Request &request)
{
    if (silent)
        return;
    if (dropCount > 0) {
        --dropCount;
        return;
    }
    const QByteArray &p = request.payload;
    QByteArray answer;
    if (p.startsWith(QByteArray::fromHex("FFF7"))) {
        answer = QByteArray::fromHex("F7") + QByteArray(1, char(variant[0])) +
                 QByteArray(1, char(variant[1]));
    } else if (p == QByteArray::fromHex("FFF200")) {
        answer = QByteArray::fromHex("F200") + deviceImage;
    } else {
        // F1 commands only set online here; applyToChannel has no case for them, so the image
        // stays unchanged.
        if (p.size() >= 3 && byteAt(p, 0) == 0xF1 && byteAt(p, 1) == 0xF0)
            online = byteAt(p, 2) != 0;
        applyPayload(deviceImage, p);
    }
    // Pure acknowledgements bypass damaged, so the corruption counters are spent only on frames
    // with a payload.
    const QByteArray frame =
        answer.isEmpty() ? replyFrame(request.seq, {}) : damaged(replyFrame(request.seq, answer));
    // Only the first matching request is delayed; the single-shot feeds emitBytes, so
    // answerDelayMs adds to delayedAnswerMs.
    if (!delayedRequest.isEmpty() && p == delayedRequest) {
        delayedRequest.clear();
        QTimer::singleShot(delayedAnswerMs, this, [this, frame] { emitBytes(frame); });
        return;
    }
    emitBytes(frame);
}

// ---- output ----

QByteArray FakeProcessor::damaged(QByteArray frame)
{
    // On any frame with a payload the last byte is the sum. Both corruptions can hit the same
    // frame.
    if (corruptCount > 0 && frame.size() > HeaderSize) {
        --corruptCount;
        frame[frame.size() - 1] = static_cast<char>(byteAt(frame, frame.size() - 1) ^ 0x5A);
    }
    if (lengthCorruptCount > 0 && frame.size() > HeaderSize) {
        --lengthCorruptCount;
        if (corruptLength < 0) {
            // Flipping 0x04 in the high length byte adds or removes 1024: a 14-byte level report
            // claims 1038.
            frame[5] = static_cast<char>(byteAt(frame, 5) ^ 0x04);
        } else {
            frame[4] = static_cast<char>(corruptLength & 0xFF);
            frame[5] = static_cast<char>((corruptLength >> 8) & 0xFF);
        }
    }
    return frame;
}

void FakeProcessor::emitBytes(const QByteArray &bytes)
{
    if (answerDelayMs > 0)
        QTimer::singleShot(answerDelayMs, this, [this, bytes] { queueOutput(bytes); });
    else
        queueOutput(bytes);
}

void FakeProcessor::queueOutput(const QByteArray &bytes)
{
    if (masterFd < 0)
        return;
    // The direct write is taken only when nothing is queued, so a frame never overtakes chunks
    // still waiting.
    if (chunkBytes <= 0 && output.isEmpty()) {
        writeNow(bytes);
        return;
    }
    // Without chunking, a frame arriving behind queued chunks is queued whole.
    const int step = chunkBytes > 0 ? chunkBytes : bytes.size();
    for (int i = 0; i < bytes.size(); i += step)
        output.enqueue(bytes.mid(i, step));
    // writeNow may already have started the timer; restarting it would delay the retry.
    if (!pumpTimer->isActive())
        pumpTimer->start(chunkGapMs);
}

void FakeProcessor::pumpOutput()
{
    // Leftover bytes of an earlier write go out before the next chunk; the empty append only
    // retries them.
    if (!unwritten.isEmpty()) {
        writeNow({});
        return;
    }
    if (output.isEmpty()) {
        pumpTimer->stop();
        return;
    }
    writeNow(output.dequeue());
}

void FakeProcessor::writeNow(const QByteArray &bytes)
{
    // Appending behind leftover bytes keeps the output in order.
    unwritten.append(bytes);
    PseudoTerminal::writeSome(masterFd, unwritten);
    // A full terminal buffer: the rest goes out on the next pump.
    if (!unwritten.isEmpty() && !pumpTimer->isActive())
        pumpTimer->start(qMax(1, chunkGapMs));
}

quint8 FakeProcessor::nextDeviceSeq()
{
    // Wraps 255 to 1, skipping 0; the first frame gets 1.
    deviceSeq = deviceSeq >= 255 ? 1 : deviceSeq + 1;
    return deviceSeq;
}

quint8 FakeProcessor::sendDeviceFrame(const QByteArray &payload, int seq)
{
    const quint8 used = seq < 0 ? nextDeviceSeq() : static_cast<quint8>(seq);
    // A frame sent with sequence 0 is never tracked as awaiting an acknowledgement.
    if (used != 0)
        awaitingAck.append(used);
    emitBytes(damaged(requestFrame(used, payload)));
    return used;
}

quint8 FakeProcessor::sendLevels(const QVector<qint8> &levels)
{
    QByteArray payload = QByteArray::fromHex("F2F5");
    // Missing levels are sent as 0 and extra ones ignored, so the payload is always 14 bytes.
    for (int i = 0; i < 12; ++i)
        payload.append(static_cast<char>(i < levels.size() ? levels.at(i) : 0));
    return sendDeviceFrame(payload);
}

quint8 FakeProcessor::sendBusyBegin()
{
    return sendDeviceFrame(QByteArray::fromHex("F1F4FA7E"));
}

quint8 FakeProcessor::sendBusyEnd()
{
    return sendDeviceFrame(QByteArray::fromHex("F1F4FA7F"));
}

void FakeProcessor::sendRaw(const QByteArray &bytes)
{
    emitBytes(bytes);
}

// ---- log ----

QList<FakeProcessor::Request> FakeProcessor::requests() const
{
    return log;
}

QList<QByteArray> FakeProcessor::receivedPayloads() const
{
    QList<QByteArray> payloads;
    for (const Request &r : log)
        payloads.append(r.payload);
    return payloads;
}

QList<quint8> FakeProcessor::receivedAcks() const
{
    return acks;
}

QList<quint8> FakeProcessor::unacknowledged() const
{
    return awaitingAck;
}

int FakeProcessor::badFrames() const
{
    return badCount;
}

// Forgets frames still awaiting acknowledgement as well; the device sequence counter, image and
// online state stay.
void FakeProcessor::clearLog()
{
    log.clear();
    acks.clear();
    awaitingAck.clear();
    badCount = 0;
}

qint64 FakeProcessor::clockMs() const
{
    return clock.elapsed();
}

bool FakeProcessor::waitForPayload(const QByteArray &prefix, int timeoutMs)
{
    return waitUntil(
        [&] {
            for (const Request &r : log) {
                if (r.payload.startsWith(prefix))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool FakeProcessor::waitForRequests(int count, int timeoutMs)
{
    return waitUntil([&] { return log.size() >= count; }, timeoutMs);
}

bool FakeProcessor::waitForAck(quint8 seq, int timeoutMs)
{
    return waitUntil([&] { return acks.contains(seq); }, timeoutMs);
}

bool FakeProcessor::waitForQuiet(int quietMs, int timeoutMs)
{
    // Quiet counts only from the call, so an idle spell before it does not satisfy the wait at
    // once.
    lastInputMs = qMax(lastInputMs, clock.elapsed());
    return waitUntil([&] { return clock.elapsed() - lastInputMs >= quietMs; }, timeoutMs);
}

// ---- frames ----

quint8 FakeProcessor::checksum(const QByteArray &payload)
{
    // Sum of payload bytes modulo 256; header, sequence and length are not included.
    quint8 sum = 0;
    for (const char b : payload)
        sum = static_cast<quint8>(sum + static_cast<quint8>(b));
    return sum;
}

namespace
{
QByteArray frameWith(const QByteArray &header, quint8 seq, const QByteArray &payload)
{
    QByteArray frame = header;
    frame.append(static_cast<char>(seq));
    frame.append(static_cast<char>(payload.size() & 0xFF));
    frame.append(static_cast<char>((payload.size() >> 8) & 0xFF));
    frame.append(payload);
    return frame;
}
} // namespace

QByteArray FakeProcessor::requestFrame(quint8 seq, const QByteArray &payload)
{
    return frameWith(RequestHeader, seq, payload) +
           QByteArray(1, static_cast<char>(checksum(payload)));
}

QByteArray FakeProcessor::replyFrame(quint8 seq, const QByteArray &payload)
{
    QByteArray frame = frameWith(ReplyHeader, seq, payload);
    // Pure acknowledgements carry no sum byte, which keeps them at six bytes.
    if (!payload.isEmpty())
        frame.append(static_cast<char>(checksum(payload)));
    return frame;
}

namespace
{

// Mute, delay, polarity, gain and anti-feedback: one value of one channel,
// named in the byte after the opcode.
bool isChannelValueCommand(const QByteArray &p)
{
    switch (byteAt(p, 0)) {
    case 0x02:
    case 0x07:
    case 0x08:
    case 0x09:
    case 0x0A:
        return true;
    default:
        return false;
    }
}

// Where a command that edits one channel names its wire channel; -1 for
// commands that edit none (routing, system, links, whole image, copies).
int channelByteOf(const QByteArray &p)
{
    if (isChannelValueCommand(p))
        return 1;
    switch (byteAt(p, 0)) {
    case 0x04:
    case 0x05:
    case 0x0B:
    case 0xF4:
        return 2;
    default:
        return -1;
    }
}

// The other channels of ch's link group by the link bytes of the image: an
// input byte 1 to 4 or an output byte 5 to 12 names the group's head, and
// every member carries the same byte.
QList<int> linkedWith(const QByteArray &image, int ch)
{
    // Twelve link bytes, 1151 to 1162, the bytes F9 writes from its payload bytes 1 to 12.
    const int linkBytes = HeaderStart + 3; // LinkIN[4], LinkOUT[8]: wire order
    const bool in = isInput(ch);
    QList<int> members;
    if (!in && !isOutput(ch))
        return members;
    const int group = byteAt(image, linkBytes + ch);
    // A byte outside the range means unlinked. Example: input link bytes 1, 1, 3, 1 make an edit
    // of input 0 reach inputs 1 and 3, while input 2 has no partner.
    if (in ? (group < 1 || group > 4) : (group < 5 || group > 12))
        return members;
    // Members are searched only among inputs for an input and only among outputs for an output.
    for (int m = in ? 0 : 4; m < (in ? 4 : 12); ++m) {
        if (m != ch && byteAt(image, linkBytes + m) == group)
            members << m;
    }
    return members;
}

} // namespace

bool FakeProcessor::applyPayload(QByteArray &image, const QByteArray &p)
{
    // Members are edited only if the named channel's edit succeeded; their own results are
    // ignored.
    if (!applyToChannel(image, p))
        return false;
    const int at = channelByteOf(p);
    if (at < 0 || at >= p.size())
        return true;
    // The group is read after the edit, from the image as it now stands.
    for (int member : linkedWith(image, byteAt(p, at))) {
        QByteArray forMember = p;
        forMember[at] = static_cast<char>(member);
        applyToChannel(image, forMember);
    }
    return true;
}

bool FakeProcessor::applyToChannel(QByteArray &image, const QByteArray &p)
{
    // An image of the wrong size is refused outright, before any offset is computed.
    if (p.isEmpty() || image.size() != ImageSize)
        return false;
    if (isChannelValueCommand(p))
        return applyChannelValue(image, p);
    switch (byteAt(p, 0)) {
    case 0x04:
        return applyEq(image, p);
    case 0x05:
        return applyDynamics(image, p);
    case 0x0B:
        return applyDeq(image, p);
    case 0x21: // input, output's wire channel, value
        // Routing opcode 0x21 has no channelByteOf entry, so it never spreads to linked inputs.
        return p.size() >= 4 && isInput(byteAt(p, 1)) && isOutput(byteAt(p, 2)) &&
               put(image, inputBase(byteAt(p, 1)) + 155 + byteAt(p, 2) - 4, p, 3, 1);
    case 0x30: // the value is the last byte
        // Whatever the payload's length, only its last byte is stored.
        return p.size() >= 2 && put(image, HeaderStart, p, p.size() - 1, 1);
    case 0xE3:
        return applySystem(image, p);
    case 0xF9:
        // Needs a 13-byte payload; shorter leaves the link bytes unchanged.
        return put(image, HeaderStart + 3, p, 1, 12);
    case 0xF2:
        return applyWholeOrCopy(image, p);
    case 0xF4:
        return applyInputReset(image, p);
    default:
        return false;
    }
}

QByteArray FakeProcessor::patternImage(quint32 seed)
{
    // The same seed gives the same image on every run, so a failure can be reproduced.
    QRandomGenerator random(seed);
    QByteArray image(ImageSize, '\0');
    for (int i = 0; i < ImageSize; ++i)
        image[i] = static_cast<char>(random.bounded(256));
    // Delays stay non-negative, as a device keeps them; pages that show the
    // image then show plausible values.
    for (int ch = 0; ch < 4; ++ch)
        image[inputBase(ch) + 2] = static_cast<char>(byteAt(image, inputBase(ch) + 2) & 0x7F);
    for (int ch = 4; ch < 12; ++ch)
        image[outputBase(ch) + 1] = static_cast<char>(byteAt(image, outputBase(ch) + 1) & 0x7F);
    // So do the graphic-EQ band Q bytes those of their input's Q type.
    for (int ch = 0; ch < 4; ++ch)
        setGeqQOfType(image, ch);
    return image;
}

// Only the report numbered corrupted gets -1; a number outside 1 to last corrupts none.
SteadyLevelReports::SteadyLevelReports(FakeProcessor &device, int corrupted, int last,
                                       int intervalMs)
    : SteadyLevelReports(
          device, [corrupted](int report) { return report == corrupted ? -1 : 0; }, last,
          intervalMs)
{
}

SteadyLevelReports::SteadyLevelReports(FakeProcessor &device, ClaimedLength claimedLength, int last,
                                       int intervalMs)
    : m_device(device), m_claimedLength(std::move(claimedLength)), m_last(last),
      m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &SteadyLevelReports::sendNext);
    // The first report goes out one interval after construction.
    m_timer->start(intervalMs);
}

void SteadyLevelReports::sendNext()
{
    if (finished()) {
        m_timer->stop();
        return;
    }
    ++m_sent;
    const int claimed = m_claimedLength(m_sent);
    // Set just before sendLevels, whose damaged call follows at once, so the corruption lands on
    // this report; it overrides any count still pending.
    if (claimed != 0)
        m_device.corruptNextLengths(1, claimed);
    else
        m_clean << m_sent;
    m_device.sendLevels(QVector<qint8>(12, qint8(m_sent)));
}
