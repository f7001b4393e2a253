#include "alldata.h"
#include "storelog.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#define STORE_LOG                                                                                  \
    qCDebug(lcStore).noquote()                                                                     \
        << QStringLiteral("[%1][%2]").arg(QStringLiteral(__FILE__)).arg(__LINE__)

ChDataBlock AllData::ChData;
QString AllData::currentDevice;
int AllData::currentPage = 0;
int AllData::previousPage = 0;
int AllData::frameSeq = 1;
QByteArray AllData::DeviceType;
int AllData::language = 0;
QByteArray AllData::importImage;
QByteArray AllData::copyBlock;
QString AllData::productName;
QString AllData::versionText;
QString AllData::releaseDate;
int AllData::levels[12] = {};
int AllData::modeRecallPending = 0;
int AllData::copySource = 0;
int AllData::copyTarget = 0;
int AllData::copyKind = 0;
int AllData::copyOutputMode = 0;
QList<bool> AllData::inputLinkPressed;
QList<bool> AllData::outputLinkPressed;
QHash<QString, int> AllData::inputLinkOwner;
QHash<QString, int> AllData::outputLinkOwner;

namespace
{

constexpr int Absent = -1;
constexpr int FirstOutputChannel = AllData::InputCount;
constexpr int ChannelCount = AllData::InputCount + AllData::OutputCount;
constexpr int SeqWrapAbove = 200;
const QByteArray RequestMarker = QByteArrayLiteral("\xAD\x21\x56");
const QByteArray ReplyMarker = QByteArrayLiteral("\xFD\x32\xE2");
const QByteArray BlockMarker = QByteArrayLiteral("\xF0\xF1\xF2");
constexpr int FrameHeaderSize = 6;
constexpr int PasswordDigits = 6;

// ---- byte helpers: every value goes out as its low 8 bits, 16-bit values low byte first

void appendByte(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
}

// The high byte is taken by shift, not by division: for a negative delay read
// from an image, division would lose the sign bits and change the saved file.
int highByte(int v)
{
    return v >> 8;
}

void appendU16LE(QByteArray &out, int v)
{
    appendByte(out, v);
    appendByte(out, highByte(v));
}

// Only the unused legacy command 54 writes big-endian; it keeps the division
// its callers were written against.
void appendU16BE(QByteArray &out, int v)
{
    appendByte(out, v / 256);
    appendByte(out, v);
}

void appendIfGiven(QByteArray &out, int v)
{
    if (v != Absent)
        appendByte(out, v);
}

bool given(int v)
{
    return v != Absent;
}

quint8 byteSum(const QByteArray &bytes, int from = 0)
{
    quint8 sum = 0;
    for (int i = from; i < bytes.size(); ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

int limit(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

float limitF(float x, float lo, float hi)
{
    return x <= lo ? lo : (x >= hi ? hi : x);
}

bool isInputChannel(int ch)
{
    return inRange(ch, 0, AllData::InputCount - 1);
}

bool isOutputChannel(int ch)
{
    return inRange(ch, FirstOutputChannel, ChannelCount - 1);
}

bool isChannel(int ch)
{
    return inRange(ch, 0, ChannelCount - 1);
}

bool isBand(int band, int count)
{
    return inRange(band, 0, count - 1);
}

InChannel &inputRecord(int ch)
{
    return AllData::ChData.InCh[ch];
}

OutChannel &outputRecord(int ch)
{
    return AllData::ChData.OutCh[ch - FirstOutputChannel];
}

// Reads a field both record kinds have, from the record of wire channel ch.
template <typename Pick> int channelField(int ch, Pick pick)
{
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
    QByteArray out = opcode(op);
    for (int v : args)
        appendIfGiven(out, v);
    return out;
}

// ---- per-command payloads

QByteArray channelByteCommand(int op, int ch, quint8 InChannel::*inField,
                              quint8 OutChannel::*outField)
{
    QByteArray out = opcode(op);
    if (isChannel(ch)) {
        appendByte(out, ch);
        appendByte(out, isInputChannel(ch) ? inputRecord(ch).*inField : outputRecord(ch).*outField);
    }
    return out;
}

QByteArray delayCommand(int ch)
{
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
        if (isOutputChannel(c) && isBand(b, AllData::PeqBands)) {
            appendByte(out, c);
            appendByte(out, b);
            appendByte(out, outputRecord(c).PEQType[b]);
        }
        return out;
    }
    case 7: {
        QByteArray out = opcode(op, sub);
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
        return opcode(op);
    }
}

QByteArray dynamicsCommand(int p, int ch)
{
    QByteArray out = opcode(0x05);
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
        appendIfGiven(out, c);
        appendByte(out, inputRecord(input).Route[output - FirstOutputChannel]);
    }
    return out;
}

QByteArray legacyE4Command(int a, int b, int c, int d)
{
    QByteArray out = opcode(0xE4);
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

// ---- parameter image: one field order, walked by both the writer and the reader

// Delay, phase and crossover open both kinds of channel block, in one order.
template <class Io, class Rec> void visitChannelHead(Io &io, Rec &c)
{
    io.word(c.Delay);
    io.byte(c.Phase);
    io.word(c.HPFreq);
    io.word(c.LPFreq);
    io.byte(c.HPType);
    io.byte(c.LPType);
}

template <class Io, class Rec> void visitInputBlock(Io &io, Rec &c)
{
    io.byte(c.Gain);
    visitChannelHead(io, c);
    io.bytes(c.GEQGain, AllData::GeqBands);
    io.bytes(c.GEQQ, AllData::GeqBands);
    io.words(c.GEQFreq, AllData::GeqBands);
    io.byte(c.GEQQType);
    io.byte(c.GEQBypass);
    io.bytes(c.DEQType, AllData::DeqBands);
    io.bytes(c.DEQGain, AllData::DeqBands);
    io.bytes(c.DEQQ, AllData::DeqBands);
    io.words(c.DEQFreq, AllData::DeqBands);
    io.bytes(c.DEQStart, AllData::DeqBands);
    io.bytes(c.DEQClose, AllData::DeqBands);
    io.bytes(c.DEQOn, AllData::DeqBands);
    io.bytes(c.Comp, 5);
    io.byte(c.Mute);
    io.byte(c.AntiFeedback);
    io.bytes(c.Route, AllData::OutputCount);
}

template <class Io, class Rec> void visitOutputBlock(Io &io, Rec &c)
{
    visitChannelHead(io, c);
    io.bytes(c.PEQType, AllData::PeqBands);
    io.bytes(c.PEQGain, AllData::PeqBands);
    io.bytes(c.PEQQ, AllData::PeqBands);
    io.words(c.PEQFreq, AllData::PeqBands);
    io.byte(c.PEQBypass);
    io.bytes(c.Limiter, 5);
    io.byte(c.Mute);
    io.byte(c.Gain);
}

template <class Io, class Block> void visitHeaderBlock(Io &io, Block &h)
{
    io.byte(h.MusicSource);
    io.byte(h.GenType);
    io.byte(h.GenLevel);
    io.bytes(h.LinkIN, AllData::InputCount);
    io.bytes(h.LinkOUT, AllData::OutputCount);
    io.byte(h.CurMode);
    io.byte(h.InEqPage);
    io.bytes(h.PassWord, PasswordDigits);
    io.byte(h.PassLock);
    io.byte(h.KeyLock);
    io.byte(h.HeaderSpare);
}

struct ImageWriter {
    QByteArray &out;
    template <class T> void byte(const T &v) { appendByte(out, int(v)); }
    template <class T> void word(const T &v) { appendU16LE(out, int(v)); }
    template <class T> void bytes(const T *values, int n)
    {
        for (int i = 0; i < n; ++i)
            byte(values[i]);
    }
    template <class T> void words(const T *values, int n)
    {
        for (int i = 0; i < n; ++i)
            word(values[i]);
    }
};

struct ImageReader {
    const uchar *p;
    template <class T> void byte(T &field) { field = T(*p++); }
    template <class T> void word(T &field)
    {
        const quint16 v = quint16(p[0] | (p[1] << 8));
        p += 2;
        field = T(v);
    }
    template <class T> void bytes(T *fields, int n)
    {
        for (int i = 0; i < n; ++i)
            byte(fields[i]);
    }
    template <class T> void words(T *fields, int n)
    {
        for (int i = 0; i < n; ++i)
            word(fields[i]);
    }
};

// ---- link propagation

template <class T, std::size_t N>
bool copyBand(T (&to)[N], const T (&from)[N], int band, int usedBands)
{
    if (!isBand(band, usedBands))
        return false;
    to[band] = from[band];
    return true;
}

bool copyInputKind(int kind, int a, const InChannel &s, InChannel &d)
{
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
    case LinkDelay:
        d.Delay = s.Delay;
        return true;
    case LinkThreshold:
    case LinkRatio:
    case LinkAttack:
    case LinkRelease:
    case LinkDynamicsSpare:
        d.Comp[kind - LinkThreshold] = s.Comp[kind - LinkThreshold];
        return true;
    case LinkMute:
        d.Mute = s.Mute;
        return true;
    case LinkGain:
        d.Gain = s.Gain;
        return true;
    case LinkBypass:
        d.GEQBypass = s.GEQBypass;
        return true;
    case LinkBandReset:
        if (!geq)
            return false;
        d.GEQQType = s.GEQQType;
        d.GEQGain[a] = s.GEQGain[a];
        return true;
    case LinkDeqReset:
        if (!deq)
            return false;
        d.DEQType[a] = s.DEQType[a];
        d.DEQGain[a] = s.DEQGain[a];
        d.DEQQ[a] = s.DEQQ[a];
        d.DEQFreq[a] = s.DEQFreq[a];
        d.DEQStart[a] = s.DEQStart[a];
        d.DEQClose[a] = s.DEQClose[a];
        return true;
    case LinkPhase:
        d.Phase = s.Phase;
        return true;
    case LinkAntiFeedback:
        d.AntiFeedback = s.AntiFeedback;
        return true;
    default:
        return false;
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
    case LinkDelay:
        d.Delay = s.Delay;
        return true;
    case LinkThreshold:
    case LinkAttack:
    case LinkRelease:
    case LinkDynamicsSpare:
        d.Limiter[kind - LinkThreshold] = s.Limiter[kind - LinkThreshold];
        return true;
    case LinkMute:
        d.Mute = s.Mute;
        return true;
    case LinkGain:
        d.Gain = s.Gain;
        return true;
    case LinkBypass:
        d.PEQBypass = s.PEQBypass;
        return true;
    case LinkBandReset:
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
    case LinkPhase:
        d.Phase = s.Phase;
        return true;
    default:
        return false;
    }
}

template <class Rec, class Copy>
void propagateGroup(Rec *records, int count, int source, int kind, int a, Copy copy)
{
    if (!inRange(source, 0, count - 1))
        return;
    const Rec &src = records[source];
    const QList<int> group = src.LinkList;
    if (group.size() < 2)
        return;
    for (int member : group) {
        if (member == source || !inRange(member, 0, count - 1))
            continue;
        if (!copy(kind, a, src, records[member]))
            return;
    }
}

int sourceRecord(int kind, int a, int firstPage)
{
    return (kind == LinkMute || kind == LinkGain) ? a : AllData::currentPage - firstPage;
}

void appendHexByte(QString &text, quint8 byte)
{
    static const char digits[] = "0123456789abcdef";
    text.append(QLatin1Char(digits[byte >> 4]));
    text.append(QLatin1Char(digits[byte & 0x0F]));
}

// The raw step (of 127 over fullScaleMs) whose shown, truncated time is
// nearest to ms; a tie goes to the step whose exact time is nearer.
int nearestTimeStep(int ms, int fullScaleMs, int (*shown)(int))
{
    const double exact = ms * 127.0 / fullScaleMs;
    const int estimate = int(std::lround(exact));
    int best = estimate;
    for (int step = estimate - 1; step <= estimate + 1; ++step) {
        const int shownNow = std::abs(shown(step) - ms);
        const int shownBest = std::abs(shown(best) - ms);
        if (shownNow < shownBest ||
            (shownNow == shownBest && std::abs(step - exact) < std::abs(best - exact)))
            best = step;
    }
    return best;
}

QString keptCharacters(const QString &text, const QString &allowedNonDigits)
{
    QString kept;
    for (const QChar ch : text) {
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || allowedNonDigits.contains(ch))
            kept.append(ch);
    }
    return kept;
}

} // namespace

// ---------------------------------------------------------------------------

bool AllData::keyLockOn()
{
    return ChData.KeyLock != 0;
}

bool AllData::passLockOn()
{
    return ChData.PassLock == 1;
}

bool AllData::editingLocked()
{
    return keyLockOn() || passLockOn();
}

int AllData::deviceVariant()
{
    for (int code = 1; code <= 4; ++code) {
        if (DeviceType.contains(char(code)))
            return code;
    }
    return 0;
}

int AllData::variantInputs(int variant)
{
    switch (variant) {
    case 2:
        return 3;
    case 3:
    case 4:
        return 2;
    default:
        return InputCount;
    }
}

int AllData::variantOutputs(int variant)
{
    return variant == 2 || variant == 4 ? 6 : OutputCount;
}

bool AllData::hasChannel(int wire)
{
    return wire < OutputWireBase ? hasInput(wire) : hasOutput(wire - OutputWireBase);
}

// ---- parameter image

QByteArray AllData::buildImage()
{
    QByteArray image;
    image.reserve(ImageSize);
    ImageWriter writer{image};
    for (const InChannel &c : ChData.InCh)
        visitInputBlock(writer, c);
    for (const OutChannel &c : ChData.OutCh)
        visitOutputBlock(writer, c);
    visitHeaderBlock(writer, static_cast<const ChDataBlock &>(ChData));
    STORE_LOG << "保存数据大小:" << image.size();
    return image;
}

void AllData::parseImage(QByteArray &data)
{
    STORE_LOG << data.left(10).toHex();
    if (data.size() < ImageSize)
        return;
    ImageReader reader{reinterpret_cast<const uchar *>(data.constData())};
    for (InChannel &c : ChData.InCh)
        visitInputBlock(reader, c);
    STORE_LOG << ChData.InCh[0].Delay;
    for (OutChannel &c : ChData.OutCh)
        visitOutputBlock(reader, c);
    visitHeaderBlock(reader, ChData);
    for (int j = 0; j < InputCount; ++j)
        STORE_LOG << "AllData::ChData.LinkIN[j]" << j << ChData.LinkIN[j];
    data.remove(0, ImageSize);
    STORE_LOG << "剩余数据:" << data.size() << data.toHex() << ChData.CurMode;
}

QByteArray AllData::inputBlock(int index)
{
    QByteArray block;
    if (!inRange(index, 0, InputCount - 1))
        return block;
    ImageWriter writer{block};
    visitInputBlock(writer, static_cast<const InChannel &>(ChData.InCh[index]));
    return block;
}

QByteArray AllData::outputBlock(int index)
{
    QByteArray block;
    if (!inRange(index, 0, OutputCount - 1))
        return block;
    ImageWriter writer{block};
    visitOutputBlock(writer, static_cast<const OutChannel &>(ChData.OutCh[index]));
    return block;
}

// ---- commands and frames

QByteArray AllData::encodePayload(int index, int a, int b, int c, int d, int e, int f)
{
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
    frameSeq = frameSeq > SeqWrapAbove ? 1 : frameSeq + 1;
    return frameSeq;
}

QByteArray AllData::ackPrefix()
{
    QByteArray prefix = ReplyMarker;
    appendByte(prefix, frameSeq);
    return prefix;
}

ComData AllData::frameBuilder(int index, int a, int b, int c, int d, int e, int f)
{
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
    const bool isFrame = bytes.size() >= FrameHeaderSize &&
                         (bytes.startsWith(RequestMarker) || bytes.startsWith(ReplyMarker));
    if (isFrame)
        payloadStart = FrameHeaderSize;

    int maskFrom = -1;
    const QByteArray head = bytes.mid(payloadStart, 2);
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
        if (i > 0 && separator != '\0')
            text.append(QLatin1Char(separator));
        if (i >= maskFrom && i < maskTo)
            text.append(QLatin1String("**"));
        else
            appendHexByte(text, quint8(bytes.at(i)));
    }
    return text;
}

// ---- conversions: raw to display

float AllData::eqGainToDb(int v)
{
    return float((v - 150) / 5.0);
}

float AllData::geqGainToDb(int v)
{
    return float((v - 120) / 10.0);
}

float AllData::gainToDb(int v)
{
    return float((v - 160) * 0.25);
}

float AllData::rawToQ(int v)
{
    return float(v / 10.0);
}

float AllData::delayToMs(int v)
{
    return float(DelayRange.limit(v) / 10.0);
}

int AllData::thresholdToDb(int v)
{
    return v - 50;
}

int AllData::attackToMs(int v)
{
    return v * 500 / 127;
}

int AllData::releaseToMs(int v)
{
    return v * 2000 / 127;
}

int AllData::startLevelToDbu(int v)
{
    return v - 36;
}

int AllData::closeLevelToDbu(int v)
{
    return v - 30;
}

float AllData::generatorLevelToDb(int v)
{
    return float(v - 40);
}

// ---- conversions: display to raw. The displays above round to float or
// truncate, so the inverse rounds to the nearest step: truncating would move
// a value a step each time it is shown and entered again.

int AllData::dbToEqGain(float x)
{
    return int(std::lround(double(x) * 5.0 + 150.0));
}

int AllData::dbToGain(float x)
{
    return int(std::lround((double(x) + 40.0) * 4.0));
}

double AllData::qToRaw(float x)
{
    return std::round(double(x) * 10.0);
}

int AllData::msToAttack(int ms)
{
    return nearestTimeStep(ms, 500, attackToMs);
}

int AllData::msToRelease(int ms)
{
    return nearestTimeStep(ms, 2000, releaseToMs);
}

int AllData::dbuToStartLevel(int d)
{
    return limit(d + 36, 0, 48);
}

int AllData::dbuToCloseLevel(int d)
{
    return limit(d + 30, 0, 48);
}

double AllData::msToMetres(float ms)
{
    return double(ms) * 0.34;
}

// ---- limits

float AllData::clampGainDb(float x)
{
    return limitF(x, -40.0f, 15.0f);
}

float AllData::clampEqDb(float x)
{
    return limitF(x, eqGainToDb(EqGainRange.min), eqGainToDb(EqGainRange.max));
}

float AllData::clampQ(float x)
{
    return limitF(x, rawToQ(QRange.min), rawToQ(QRange.max));
}

int AllData::clampFreq(int v)
{
    return FreqRange.limit(v);
}

int AllData::clampFilterFreq(int v)
{
    return clampFreq(v);
}

int AllData::clampByKind(int kind, int v)
{
    switch (kind) {
    case 0:
        return limit(v, -50, 6);
    case 1:
        return limit(v, 0, 100);
    case 2:
        return limit(v, 0, 500);
    case 3:
        return limit(v, 0, 2000);
    default:
        return v;
    }
}

int AllData::clampCompRaw(int kind, int v)
{
    switch (kind) {
    case 0:
    case 1:
        return clampByKind(kind, v);
    case 2:
    case 3:
        return TimeRange.limit(v);
    default:
        return v;
    }
}

// ---- stored values as the pages show them

float AllData::eqGainShownDb(int raw)
{
    return eqGainToDb(EqGainRange.limit(raw));
}

float AllData::geqGainShownDb(int raw)
{
    return geqGainToDb(GeqGainRange.limit(raw));
}

float AllData::qShown(int raw)
{
    return rawToQ(QRange.limit(raw));
}

int AllData::thresholdShownDb(int raw)
{
    return thresholdToDb(ThresholdRange.limit(raw));
}

int AllData::compRatioShown(int raw)
{
    return CompRatioRange.limit(raw);
}

int AllData::attackShownMs(int raw)
{
    return attackToMs(TimeRange.limit(raw));
}

int AllData::releaseShownMs(int raw)
{
    return releaseToMs(TimeRange.limit(raw));
}

int AllData::startLevelShownDbu(int raw)
{
    return startLevelToDbu(DeqLevelRange.limit(raw));
}

int AllData::closeLevelShownDbu(int raw)
{
    return closeLevelToDbu(DeqLevelRange.limit(raw));
}

int AllData::compRawFromTyped(int kind, int typed)
{
    const int value = clampByKind(kind, typed);
    switch (kind) {
    case 0:
        return value - thresholdToDb(0);
    case 2:
        return TimeRange.limit(msToAttack(value));
    case 3:
        return TimeRange.limit(msToRelease(value));
    default:
        return value;
    }
}

// ---- edit-field text

int AllData::textToInt(const QString &text)
{
    bool ok = false;
    const int value = keptCharacters(text, QStringLiteral("-")).toInt(&ok, 10);
    return ok ? value : 0;
}

float AllData::textToFloat(const QString &text)
{
    bool ok = false;
    const float value = keptCharacters(text, QStringLiteral("-.")).toFloat(&ok);
    return ok ? value : 0.0f;
}

QString AllData::numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QString AllData::gainText(int raw)
{
    const int limited = ChannelGainRange.limit(raw);
    return limited == 0 ? QStringLiteral("Off") : numberText(gainToDb(limited));
}

// ---- link groups

void AllData::propagateInputLink(int kind, int a)
{
    propagateGroup(ChData.InCh, InputCount, sourceRecord(kind, a, FirstInputPage), kind, a,
                   copyInputKind);
}

void AllData::propagateOutputLink(int kind, int a)
{
    propagateGroup(ChData.OutCh, OutputCount, sourceRecord(kind, a, FirstOutputPage), kind, a,
                   copyOutputKind);
}

quint8 AllData::geqBandQ(int qType)
{
    return qType != 0 ? 80 : 40;
}

// The type and the band Q bytes travel together, so that a saved file, a
// copy and the next band command of every member hold the Q of their type.
void AllData::setGeqQType(int ch, int qType)
{
    if (!isInputChannel(ch))
        return;
    const auto apply = [qType](InChannel &record) {
        record.GEQQType = quint8(qType);
        std::fill_n(record.GEQQ, GeqBands, geqBandQ(qType));
    };
    apply(ChData.InCh[ch]);
    propagateGroup(ChData.InCh, InputCount, ch, LinkDeqType, Absent,
                   [&apply](int, int, const InChannel &, InChannel &member) {
                       apply(member);
                       return true;
                   });
}

// ---- settings file

bool AllData::readConfig(const QString &fileName, const QString &key, QString &value)
{
    value = QLatin1String("");
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    const QSettings settings(fileName, QSettings::IniFormat);
    value = settings.value(QStringLiteral("config/") + key).toString();
    return true;
}

bool AllData::writeConfig(const QString &fileName, const QString &key, const QString &value)
{
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(fileName, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// ---- older helpers

QByteArray AllData::buildNamedFrame(int n, const QByteArray &text)
{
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
    const int head = quint8(block.at(0));
    block.remove(0, 1);
    static const int twoByteHeads[] = {1, 4, 5, 7, 8, 10, 32, 33};
    if (std::find(std::begin(twoByteHeads), std::end(twoByteHeads), head) != std::end(twoByteHeads))
        block.remove(0, 1);
}

void AllData::splitMarkedBlocks(QByteArray &buffer)
{
    for (QByteArray block = takeMarkedBlock(buffer); !block.isEmpty();
         block = takeMarkedBlock(buffer))
        stripBlockHead(block);
}

int AllData::indexToFreq(int i)
{
    if (i <= 130)
        return i + 20;
    if (i <= 305)
        return 2 * i - 110;
    if (i <= 605)
        return 3 * i - 415;
    if (i <= 1255)
        return 4 * i - 1020;
    return 10 * i - 8550;
}

int AllData::freqToIndex(int f)
{
    if (f <= 150)
        return f - 20;
    if (f <= 500)
        return (f - 150) / 2 + 130;
    if (f <= 1400)
        return (f - 500) / 3 + 305;
    if (f <= 4000)
        return (f - 1400) / 4 + 605;
    return (f - 4000) / 10 + 1255;
}

int AllData::dbToGeqGain(float x)
{
    if (x >= 0)
        return int((double(x) + 12.0) / 0.1);
    return int(120.0 - (-double(x) / 0.1));
}

QString buildDateText()
{
    QString date = QStringLiteral(__DATE__);
    date.replace(QLatin1String("  "), QLatin1String(" 0"));
    const QDateTime built = QLocale::c().toDateTime(
        date + QLatin1Char(' ') + QStringLiteral(__TIME__), QStringLiteral("MMM dd yyyy hh:mm:ss"));
    return built.toString(QStringLiteral("yyyy.MM.dd"));
}
