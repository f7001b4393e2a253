/*
 * Converts the whole ChData store to and from the fixed-size parameter image used for data files
 * and device transfers. Each block's field order is written once, as a visit template, and either
 * ImageWriter or ImageReader is passed through it, so writing and reading share one order. That
 * order is every input block, then every output block, then the header fields. Words are two bytes
 * with the low byte first. parseImage needs at least ImageSize bytes, refills every record, brings
 * graphic-EQ Q in line with its type, and removes the bytes it consumed from its argument.
 */
#include "alldata.h"
#include "storeinternal.h"
#include "storelog.h"

#include <QDebug>

// Debug output on the lcStore category, prefixed with the source file and line number.
#define STORE_LOG                                                                                  \
    qCDebug(lcStore).noquote()                                                                     \
        << QStringLiteral("[%1][%2]").arg(QStringLiteral(__FILE__)).arg(__LINE__)

using namespace StoreInternal;

namespace
{

// ---- parameter image: one field order, walked by both the writer and the reader

// Delay, phase and crossover open both kinds of channel block, in one order.
template <class Io, class Rec> void visitChannelHead(Io &io, Rec &c)
{
    // Both block kinds share this head order. Changing it moves every later field of both blocks
    // and breaks images that were already saved.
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
    // Appends to the referenced array and never clears it, so a builder must start from an empty
    // array.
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
    // A raw read cursor with no bounds check; parseImage tests the size before creating one.
    const uchar *p;
    template <class T> void byte(T &field) { field = T(*p++); }
    template <class T> void word(T &field)
    {
        // Low byte first, matching the order the writer uses.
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

// One channel's bytes as the image holds them; none for a channel the image
// does not have.
template <class Channel, int Count, class Visit>
QByteArray channelBlock(const Channel (&channels)[Count], int index, Visit visit)
{
    QByteArray block;
    // An out-of-range index gives an empty block.
    if (!inRange(index, 0, Count - 1))
        return block;
    ImageWriter writer{block};
    visit(writer, channels[index]);
    return block;
}

} // namespace

// ---- parameter image

QByteArray AllData::buildImage()
{
    QByteArray image;
    // The result should total ImageSize; writeDataFile refuses any other size.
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
    // A short buffer leaves every record untouched.
    if (data.size() < ImageSize)
        return;
    ImageReader reader{reinterpret_cast<const uchar *>(data.constData())};
    // A device or a file may hold band Q bytes of another type; the type is
    // what the page shows, so every later band command carries its Q.
    for (InChannel &c : ChData.InCh) {
        visitInputBlock(reader, c);
        // Q is matched to type right after each input block is read.
        matchGeqQToType(c);
    }
    STORE_LOG << ChData.InCh[0].Delay;
    for (OutChannel &c : ChData.OutCh)
        visitOutputBlock(reader, c);
    visitHeaderBlock(reader, ChData);
    for (int j = 0; j < InputCount; ++j)
        STORE_LOG << "AllData::ChData.LinkIN[j]" << j << ChData.LinkIN[j];
    // Only the consumed image bytes are removed, so anything after the image stays for the caller.
    data.remove(0, ImageSize);
    STORE_LOG << "剩余数据:" << data.size() << data.toHex() << ChData.CurMode;
}

QByteArray AllData::inputBlock(int index)
{
    // importDataFile splices these blocks in at in * InputBlockSize, so the block's length has to
    // equal InputBlockSize.
    return channelBlock(ChData.InCh, index, [](ImageWriter &writer, const InChannel &c) {
        visitInputBlock(writer, c);
    });
}

QByteArray AllData::outputBlock(int index)
{
    return channelBlock(ChData.OutCh, index, [](ImageWriter &writer, const OutChannel &c) {
        visitOutputBlock(writer, c);
    });
}
