/*
 * Turns a command index and up to six integer arguments into the byte payload of one device
 * command. It wraps that payload in a request frame with a sequence byte, a length and a checksum,
 * and records the reply prefix the answer must start with. Payload builders read current values
 * straight from the shared AllData::ChData records, so a caller changes the record first and then
 * sends its command. When a channel, band or sub test fails, most builders send only their opcode
 * bytes. maskedHex renders frames and images as hex with the password bytes starred, and the
 * marked-block helpers cut a stream of marker-separated blocks apart.
 */
#include "alldata.h"
#include "storeinternal.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

using namespace StoreInternal;

namespace
{

// Wire channel numbers put inputs first and outputs after them. An output's record index is
// therefore ch minus FirstOutputChannel.
constexpr int FirstOutputChannel = AllData::InputCount;
constexpr int ChannelCount = AllData::InputCount + AllData::OutputCount;
// nextSeq wraps only once the sequence has passed this value, so sequence bytes run from 1 up to
// 201.
constexpr int SeqWrapAbove = 200;
const QByteArray RequestMarker = QByteArrayLiteral("\xAD\x21\x56");
const QByteArray ReplyMarker = QByteArrayLiteral("\xFD\x32\xE2");
const QByteArray BlockMarker = QByteArrayLiteral("\xF0\xF1\xF2");
// Three marker bytes, one sequence byte and a two-byte payload length. The payload starts at this
// offset, which maskedHex and buildNamedFrameEx both rely on.
constexpr int FrameHeaderSize = 6;

// Only the unused legacy command 54 writes big-endian; it keeps the division
// its callers were written against.
void appendU16BE(QByteArray &out, int v)
{
    appendByte(out, v / 256);
    appendByte(out, v);
}

void appendIfGiven(QByteArray &out, int v)
{
    // An Absent argument adds nothing, so the payload length depends on how many arguments were
    // given.
    if (v != Absent)
        appendByte(out, v);
}

bool given(int v)
{
    return v != Absent;
}

// An 8-bit sum that wraps modulo 256, counted from offset from: F0 plus 20 gives 10. Frames end
// with this sum of their payload.
quint8 byteSum(const QByteArray &bytes, int from = 0)
{
    quint8 sum = 0;
    for (int i = from; i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

bool isOutputChannel(int ch)
{
    return inRange(ch, FirstOutputChannel, ChannelCount - 1);
}

bool isChannel(int ch)
{
    return inRange(ch, 0, ChannelCount - 1);
}

InChannel &inputRecord(int ch)
{
    // No bounds check here; the caller must already have tested that ch is an input.
    return AllData::ChData.InCh[ch];
}

OutChannel &outputRecord(int ch)
{
    // The caller must have tested ch with isOutputChannel; subtracting FirstOutputChannel gives
    // the OutCh index.
    return AllData::ChData.OutCh[ch - FirstOutputChannel];
}

// Reads a field both record kinds have, from the record of wire channel ch.
template <typename Pick> int channelField(int ch, Pick pick)
{
    // pick is called with whichever record kind ch belongs to, so it may only name fields both
    // InChannel and OutChannel have.
    return isInputChannel(ch) ? int(pick(inputRecord(ch))) : int(pick(outputRecord(ch)));
}

QByteArray opcode(int op)
{
    QByteArray out;
    appendByte(out, op);
    return out;
}

QByteArray opcode(int op, int sub)
{
    QByteArray out = opcode(op);
    appendByte(out, sub);
    return out;
}

// The "op a 00 00 b" form of the older commands.
QByteArray opPair(int op, int a, int b)
{
    // The argument bytes go out only when both a and b are given, otherwise the frame is the bare
    // opcode. For example, op 01 with a 3 and b 7 gives 01 03 00 00 07.
    QByteArray out = opcode(op);
    if (given(a) && given(b)) {
        appendByte(out, a);
        out.append(2, '\0');
        appendByte(out, b);
    }
    return out;
}

QByteArray opArgs(int op, std::initializer_list<int> args)
{
    // Given arguments go out in order and Absent ones are skipped: opArgs(0xF5, {1, Absent, 2})
    // yields F5 01 02.
    QByteArray out = opcode(op);
    for (int v : args)
        appendIfGiven(out, v);
    return out;
}

// ---- per-command payloads

QByteArray channelByteCommand(int op, int ch, quint8 InChannel::*inField,
                              quint8 OutChannel::*outField)
{
    // Layout is op, ch, value. The value is read through a member pointer from whichever record
    // kind ch is, so one builder serves mute, phase and gain.
    QByteArray out = opcode(op);
    if (isChannel(ch)) {
        appendByte(out, ch);
        appendByte(out, isInputChannel(ch) ? inputRecord(ch).*inField : outputRecord(ch).*outField);
    }
    return out;
}

QByteArray delayCommand(int ch)
{
    // Layout is 07, ch, then Delay as a two-byte word.
    QByteArray out = opcode(0x07);
    if (isChannel(ch)) {
        appendByte(out, ch);
        appendU16LE(out, channelField(ch, [](const auto &r) { return r.Delay; }));
    }
    return out;
}

QByteArray eqCommand(int sub, int b, int c)
{
    constexpr int op = 0x04;
    // Sub 1 sends the bypass flag: graphic EQ for an input, parametric EQ for an output. Subs 2
    // and 3 send the high- and low-pass type, 4 and 5 their two-byte frequency, 6 a band's type, 7
    // a band's gain, Q and frequency, and 8 an input's graphic-EQ Q type.
    switch (sub) {
    case 1: {
        QByteArray out = opcode(op, sub);
        if (isChannel(b)) {
            appendByte(out, b);
            appendByte(out,
                       isInputChannel(b) ? inputRecord(b).GEQBypass : outputRecord(b).PEQBypass);
        }
        return out;
    }
    case 2:
    case 3: {
        QByteArray out = opcode(op, sub);
        if (isOutputChannel(b)) {
            appendByte(out, b);
            const OutChannel &r = outputRecord(b);
            appendByte(out, sub == 2 ? r.HPType : r.LPType);
        }
        return out;
    }
    case 4:
    case 5: {
        QByteArray out = opcode(op, sub);
        if (isOutputChannel(b)) {
            appendByte(out, b);
            const OutChannel &r = outputRecord(b);
            appendU16LE(out, sub == 4 ? r.HPFreq : r.LPFreq);
        }
        return out;
    }
    case 6: {
        QByteArray out = opcode(op, sub);
        // Here b is the band and c the channel, yet the channel byte goes out before the band
        // byte.
        if (isOutputChannel(c) && isBand(b, AllData::PeqBands)) {
            appendByte(out, c);
            appendByte(out, b);
            appendByte(out, outputRecord(c).PEQType[b]);
        }
        return out;
    }
    case 7: {
        QByteArray out = opcode(op, sub);
        // Without a channel, only b follows 04 07, and only if it is given.
        if (!given(c)) {
            appendIfGiven(out, b);
        } else if (isInputChannel(c) && isBand(b, AllData::GeqBands)) {
            const InChannel &r = inputRecord(c);
            appendByte(out, c);
            appendByte(out, b);
            appendByte(out, r.GEQGain[b]);
            appendByte(out, r.GEQQ[b]);
            appendU16LE(out, r.GEQFreq[b]);
        } else if (isOutputChannel(c) && isBand(b, AllData::PeqBands)) {
            const OutChannel &r = outputRecord(c);
            appendByte(out, c);
            appendByte(out, b);
            appendByte(out, r.PEQGain[b]);
            appendByte(out, r.PEQQ[b]);
            appendU16LE(out, r.PEQFreq[b]);
        }
        return out;
    }
    case 8: {
        QByteArray out = opcode(op, sub);
        if (isInputChannel(b)) {
            appendByte(out, b);
            appendByte(out, inputRecord(b).GEQQType);
        }
        return out;
    }
    default:
        // An unknown sub sends 04 alone, without even the sub byte.
        return opcode(op);
    }
}

QByteArray dynamicsCommand(int p, int ch)
{
    QByteArray out = opcode(0x05);
    // p from 2 to 5 picks item p-2 of the compressor array for an input or the limiter array for
    // an output. For example, p 4 on an output sends Limiter[2].
    if (inRange(p, 2, 5) && isChannel(ch)) {
        const int i = p - 2;
        appendByte(out, p);
        appendByte(out, ch);
        appendByte(out, isInputChannel(ch) ? inputRecord(ch).Comp[i] : outputRecord(ch).Limiter[i]);
    }
    return out;
}

QByteArray deqCommand(int sub, int band, int ch)
{
    constexpr int op = 0x0B;
    // Any other sub returns the bare opcode. A valid sub with a bad channel or band still keeps
    // its sub byte.
    if (sub != 1 && sub != 2 && sub != 3 && sub != 4 && sub != 8)
        return opcode(op);
    QByteArray out = opcode(op, sub);
    if (!isInputChannel(ch) || !isBand(band, AllData::DeqBands))
        return out;
    const InChannel &r = inputRecord(ch);
    appendByte(out, ch);
    appendByte(out, band);
    switch (sub) {
    case 1:
        appendByte(out, r.DEQOn[band]);
        break;
    case 2:
        appendByte(out, r.DEQType[band]);
        break;
    case 3:
        appendByte(out, r.DEQStart[band]);
        break;
    case 4:
        appendByte(out, r.DEQClose[band]);
        break;
    default:
        // Sub 8 sends the band's gain, its Q, then its two-byte frequency.
        appendByte(out, r.DEQGain[band]);
        appendByte(out, r.DEQQ[band]);
        appendU16LE(out, r.DEQFreq[band]);
        break;
    }
    return out;
}

QByteArray systemCommand(int sub)
{
    const ChDataBlock &h = AllData::ChData;
    QByteArray out = opcode(0xE3);
    // An Absent sub sends E3 alone. A sub other than 1 to 4 sends E3 and the sub byte with nothing
    // after.
    if (!given(sub))
        return out;
    appendByte(out, sub);
    switch (sub) {
    case 1:
        appendByte(out, h.GenType);
        break;
    case 2:
        appendByte(out, h.GenLevel);
        break;
    case 3:
        appendByte(out, h.KeyLock);
        break;
    case 4:
        // Each password digit goes out as one byte, followed by the lock flag. maskedHex stars
        // exactly these digit bytes when logging.
        for (quint8 digit : h.PassWord)
            appendByte(out, digit);
        appendByte(out, h.PassLock);
        break;
    default:
        break;
    }
    return out;
}

QByteArray writeAllCommand(int a, int b)
{
    QByteArray out = opcode(0xF2);
    // When a is 0, the payload is F2 00 followed by the whole import image, so importImage must
    // already be loaded.
    if (a == 0) {
        appendByte(out, 0);
        out.append(AllData::importImage);
    } else if (given(a) && given(b)) {
        appendByte(out, a);
        appendByte(out, b);
    }
    return out;
}

QByteArray linksCommand()
{
    // Every input link byte goes out, then every output link byte; the command takes no arguments.
    QByteArray out = opcode(0xF9);
    for (quint8 v : AllData::ChData.LinkIN)
        appendByte(out, v);
    for (quint8 v : AllData::ChData.LinkOUT)
        appendByte(out, v);
    return out;
}

QByteArray routeCommand(int input, int output, int c)
{
    QByteArray out = opcode(0x21);
    if (isInputChannel(input) && isOutputChannel(output)) {
        appendByte(out, input);
        appendByte(out, output);
        // When c is given it sits between the channel pair and the route byte. Route is indexed by
        // output position, not by wire number.
        appendIfGiven(out, c);
        appendByte(out, inputRecord(input).Route[output - FirstOutputChannel]);
    }
    return out;
}

QByteArray legacyE4Command(int a, int b, int c, int d)
{
    QByteArray out = opcode(0xE4);
    // Form for a equal to 3: E4 03 b c 00 d. Otherwise, with a and b given, the form is E4 a 00 b.
    if (a == 3 && given(b) && given(c) && given(d)) {
        appendByte(out, a);
        appendByte(out, b);
        appendByte(out, c);
        appendByte(out, 0);
        appendByte(out, d);
    } else if (given(a) && given(b)) {
        appendByte(out, a);
        appendByte(out, 0);
        appendByte(out, b);
    }
    return out;
}

QByteArray legacyE5Command(int a, int b, int c)
{
    QByteArray out = opcode(0xE5);
    // The first branch gives E5 a b 00 c; the second gives E5 a 00 b.
    if (a == 3 || (a == 4 && given(b) && given(c))) {
        appendByte(out, a);
        appendByte(out, b);
        appendByte(out, 0);
        appendByte(out, c);
    } else if (given(a) && given(b)) {
        appendByte(out, a);
        appendByte(out, 0);
        appendByte(out, b);
    }
    return out;
}

QByteArray legacy33Command(int a, int b, int c)
{
    QByteArray out = opcode(0x33);
    // For these values of a, c goes out as two bytes, high byte first, after a b 00 00; any other
    // a gives a single c byte.
    const bool wideValue = a == 4 || a == 5 || a == 11 || a == 12;
    if (wideValue || (given(a) && given(b) && given(c))) {
        appendByte(out, a);
        appendByte(out, b);
        out.append(2, '\0');
        if (wideValue)
            appendU16BE(out, c);
        else
            appendByte(out, c);
    }
    return out;
}

QByteArray legacyRouteCommand(int a, int b, int c)
{
    QByteArray out = opcode(0x21);
    // Layout is 21 a 00 00 b 00 c, and it is written only when all three arguments are given.
    if (given(a) && given(b) && given(c)) {
        appendByte(out, a);
        out.append(2, '\0');
        appendByte(out, b);
        appendByte(out, 0);
        appendByte(out, c);
    }
    return out;
}

QByteArray legacyPairCommand(int op, int a, int b)
{
    QByteArray out = opcode(op);
    if (given(a) && given(b)) {
        appendByte(out, a);
        appendByte(out, b);
    }
    return out;
}

void appendHexByte(QString &text, quint8 byte)
{
    // Lowercase digits, high nibble first: 0xAB gives "ab".
    static const char digits[] = "0123456789abcdef";
    text.append(QLatin1Char(digits[byte >> 4]));
    text.append(QLatin1Char(digits[byte & 0x0F]));
}

} // namespace

// ---- commands and frames

QByteArray AllData::encodePayload(int index, int a, int b, int c, int d, int e, int f)
{
    // e and f are never used. An unknown index yields an empty payload, and frameBuilder then
    // leaves the frame data empty.
    Q_UNUSED(e)
    Q_UNUSED(f)
    switch (index) {
    case CmdMute:
        return channelByteCommand(0x02, a, &InChannel::Mute, &OutChannel::Mute);
    case CmdEq:
        return eqCommand(a, b, c);
    case CmdBulk:
        return opArgs(0xF4, {a, b, c});
    case CmdDynamics:
        return dynamicsCommand(a, b);
    case CmdPhase:
        return channelByteCommand(0x08, a, &InChannel::Phase, &OutChannel::Phase);
    case CmdSource: {
        QByteArray out = opArgs(0x30, {a});
        // MusicSource is appended even when a is Absent and the payload is just 30.
        appendByte(out, ChData.MusicSource);
        return out;
    }
    case 21:
        return opPair(0x01, a, b);
    case 22:
        return opPair(0x20, a, b);
    case CmdDelay:
        return delayCommand(a);
    case 42:
        return legacyE4Command(a, b, c, d);
    case 43:
        return opPair(0x31, a, b);
    case CmdQuery:
        return opArgs(0xFF, {a, b, c, d});
    case CmdWriteAll:
        return writeAllCommand(a, b);
    case 49:
        return opPair(0x0A, a, b);
    case 50: {
        QByteArray out = legacyPairCommand(0xF4, a, b);
        // The trailing zero is added only when a and b were both given. Otherwise the payload is
        // the single byte F4 and size is 1.
        if (out.size() > 1)
            appendByte(out, 0);
        return out;
    }
    case 51:
        return opPair(0x32, a, b);
    case 52:
        return legacyRouteCommand(a, b, c);
    case 53:
        return legacyE5Command(a, b, c);
    case 54:
        return legacy33Command(a, b, c);
    case 55:
        return legacyPairCommand(0xF3, a, b);
    case CmdMode:
        return opArgs(0xF3, {a, b});
    case CmdAntiFeedback: {
        QByteArray out = opcode(0x0A);
        if (isInputChannel(a)) {
            appendByte(out, a);
            appendByte(out, inputRecord(a).AntiFeedback);
        }
        return out;
    }
    case CmdDeq:
        return deqCommand(a, b, c);
    case CmdGain:
        return channelByteCommand(0x09, a, &InChannel::Gain, &OutChannel::Gain);
    case CmdSystem:
        return systemCommand(a);
    case CmdLinks:
        return linksCommand();
    case CmdCopyChannel: {
        // Layout is F2 F6, then a if given, then copyBlock as it stands at call time.
        QByteArray out = opcode(0xF2, 0xF6);
        appendIfGiven(out, a);
        out.append(copyBlock);
        return out;
    }
    case CmdRoute:
        return routeCommand(a, b, c);
    case CmdLevelReport:
        return opArgs(0xF5, {a, b, c});
    case CmdOnline:
        return opArgs(0xF1, {a, b, c});
    case CmdHeartbeat:
        return opArgs(0xFA, {a});
    default:
        return {};
    }
}

int AllData::nextSeq()
{
    // At 200 the sequence becomes 201; above 200 it goes back to 1.
    frameSeq = frameSeq > SeqWrapAbove ? 1 : frameSeq + 1;
    return frameSeq;
}

QByteArray AllData::ackPrefix()
{
    // Reads the current frameSeq, so it has to follow the nextSeq call for the same frame.
    QByteArray prefix = ReplyMarker;
    appendByte(prefix, frameSeq);
    return prefix;
}

ComData AllData::frameBuilder(int index, int a, int b, int c, int d, int e, int f)
{
    // Frame layout is marker, sequence, two-byte payload length, payload, then the byte sum of the
    // payload alone. Payload 02 03 01 gives length 3 and checksum 06. A sequence number is used up
    // and check is set even when the payload is empty and data stays empty.
    ComData command;
    QByteArray frame = RequestMarker;
    appendByte(frame, nextSeq());
    command.check = ackPrefix();
    const QByteArray payload = encodePayload(index, a, b, c, d, e, f);
    if (payload.isEmpty())
        return command;
    appendU16LE(frame, payload.size());
    frame.append(payload);
    appendByte(frame, byteSum(payload));
    command.data = frame;
    return command;
}

QString AllData::maskedHex(const QByteArray &bytes, char separator)
{
    int payloadStart = 0;
    // A buffer counts as a frame when it holds at least a full header and starts with either the
    // request marker or the reply marker.
    const bool isFrame = bytes.size() >= FrameHeaderSize &&
                         (bytes.startsWith(RequestMarker) || bytes.startsWith(ReplyMarker));
    if (isFrame)
        payloadStart = FrameHeaderSize;

    int maskFrom = -1;
    const QByteArray head = bytes.mid(payloadStart, 2);
    // A bare image of exactly ImageSize is masked at PasswordImageOffset. A system sub-4 payload
    // is masked right after E3 04, and a write-all payload at the image offset shifted past F2 00.
    // In an E3 04 frame, PasswordDigits bytes starting at byte 8 show as **.
    if (!isFrame && bytes.size() == ImageSize)
        maskFrom = PasswordImageOffset;
    else if (head == QByteArrayLiteral("\xE3\x04"))
        maskFrom = payloadStart + 2;
    else if (head == QByteArrayLiteral("\xF2\x00"))
        maskFrom = payloadStart + 2 + PasswordImageOffset;
    const int maskTo = maskFrom < 0 ? -1 : maskFrom + PasswordDigits;

    QString text;
    text.reserve(bytes.size() * 3);
    for (int i = 0; i < bytes.size(); ++i) {
        // A separator of '\0' means no separator at all.
        if (i > 0 && separator != '\0')
            text.append(QLatin1Char(separator));
        if (i >= maskFrom && i < maskTo)
            text.append(QLatin1String("**"));
        else
            appendHexByte(text, quint8(bytes.at(i)));
    }
    return text;
}

// ---- older helpers

QByteArray AllData::buildNamedFrame(int n, const QByteArray &text)
{
    // Uses frameSeq without advancing it. The length bytes are 0 and n+1, and the checksum covers
    // only the text, cut to n bytes.
    const QByteArray body = text.left(n);
    QByteArray frame = RequestMarker;
    appendByte(frame, frameSeq);
    appendByte(frame, 0);
    appendByte(frame, n + 1);
    frame.append(body);
    appendByte(frame, byteSum(body));
    return frame;
}

QByteArray AllData::buildNamedFrameEx(int n, int x, int y, const QByteArray &text)
{
    // y goes out before x. The checksum sums everything from FrameHeaderSize on, so it covers y, x
    // and the text.
    QByteArray frame = RequestMarker;
    appendByte(frame, frameSeq);
    appendByte(frame, 0);
    appendByte(frame, n + 3);
    appendByte(frame, y);
    appendByte(frame, x);
    frame.append(text.left(n));
    appendByte(frame, byteSum(frame, FrameHeaderSize));
    return frame;
}

QByteArray AllData::buildMarkedBlock(int type, const QByteArray &data)
{
    QByteArray block = BlockMarker;
    appendByte(block, type);
    block.append(data);
    return block;
}

QByteArray AllData::takeMarkedBlock(QByteArray &buffer)
{
    // Everything up to and including the first marker is dropped. Buffer "xx M 01 aa M 02 bb"
    // returns "01 aa" and leaves "M 02 bb"; the next call returns "02 bb" and leaves those bytes
    // in buffer, because the last block is not removed.
    const int start = buffer.indexOf(BlockMarker);
    if (start < 0)
        return {};
    buffer.remove(0, start + BlockMarker.size());
    const int next = buffer.indexOf(BlockMarker);
    if (next < 0)
        return buffer;
    const QByteArray block = buffer.left(next);
    buffer.remove(0, next);
    return block;
}

void AllData::stripBlockHead(QByteArray &block)
{
    if (block.isEmpty())
        return;
    // Drops the type byte, and one byte more when the type is listed in twoByteHeads. An empty
    // block is left as it is.
    const int head = quint8(block.at(0));
    block.remove(0, 1);
    static const int twoByteHeads[] = {1, 4, 5, 7, 8, 10, 32, 33};
    if (std::find(std::begin(twoByteHeads), std::end(twoByteHeads), head) != std::end(twoByteHeads))
        block.remove(0, 1);
}

void AllData::splitMarkedBlocks(QByteArray &buffer)
{
    // The loop ends when takeMarkedBlock finds no marker left in buffer and returns an empty
    // block.
    for (QByteArray block = takeMarkedBlock(buffer); !block.isEmpty();
         block = takeMarkedBlock(buffer))
        stripBlockHead(block);
}
