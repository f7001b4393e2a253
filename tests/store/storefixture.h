#ifndef STOREFIXTURE_H
#define STOREFIXTURE_H

#include "alldata.h"

// Puts the parameter set into a known state for a test.
inline void resetStore()
{
    AllData::ChData = ChDataBlock{};
    AllData::importImage.clear();
    AllData::copyBlock.clear();
    AllData::currentPage = 0;
    AllData::previousPage = 0;
}

// Every field the image holds gets a value of its own, within its range, so
// that a field written to or read from the wrong place shows.
inline void fillVaried()
{
    resetStore();
    ChDataBlock &d = AllData::ChData;
    d.MusicSource = 1;
    d.GenType = 2;
    d.GenLevel = 33;
    for (int i = 0; i < 4; ++i)
        d.LinkIN[i] = quint8(i < 2 ? 1 : 3);
    for (int i = 0; i < 8; ++i)
        d.LinkOUT[i] = quint8(i < 3 ? 5 : (i < 5 ? 0 : 10));
    d.CurMode = 47;
    d.KeyLock = 127;
    for (int i = 0; i < 6; ++i)
        d.PassWord[i] = quint8(9 - i);
    d.PassLock = 1;
    d.InEqPage = 1;
    d.HeaderSpare = 0xA5;
    for (int c = 0; c < 4; ++c) {
        InChannel &r = d.InCh[c];
        r.Gain = quint8(200 + c);
        r.Delay = qint16(480 + c);
        r.Phase = 127;
        r.HPFreq = 20010 + c;
        r.LPFreq = 300 + c;
        r.HPType = quint8(5 + c);
        r.LPType = quint8(7 + c);
        for (int b = 0; b < 28; ++b) {
            r.GEQGain[b] = quint8(1 + b * 8 + c);
            r.GEQQ[b] = quint8(40 + b + c);
            r.GEQFreq[b] = 1000 + b * 700 + c;
        }
        r.GEQQType = 1;
        r.GEQBypass = 1;
        for (int b = 0; b < 3; ++b) {
            r.DEQType[b] = quint8((b + c) % 3);
            r.DEQGain[b] = quint8(190 + b + c);
            r.DEQQ[b] = quint8(140 + b + c);
            r.DEQFreq[b] = 19000 + b * 300 + c;
            r.DEQStart[b] = quint8(40 + b + c);
            r.DEQClose[b] = quint8(30 + b + c);
            r.DEQOn[b] = quint8((b + c) % 2);
        }
        for (int k = 0; k < 5; ++k)
            r.Comp[k] = quint8(50 + 11 * k + c);
        r.Mute = 127;
        r.AntiFeedback = 127;
        for (int o = 0; o < 8; ++o)
            r.Route[o] = quint8((o + c) % 2 ? 1 : 0);
    }
    for (int c = 0; c < 8; ++c) {
        OutChannel &r = d.OutCh[c];
        r.Delay = qint16(400 + c);
        r.Phase = 127;
        r.HPFreq = 150 + c;
        r.LPFreq = 18000 + c;
        r.HPType = c % 2 ? 12 : 9;
        r.LPType = c;
        for (int b = 0; b < 9; ++b) {
            r.PEQType[b] = quint8((b + c) % 3);
            r.PEQGain[b] = quint8(200 - b - c);
            r.PEQQ[b] = quint8(100 + b + c);
            r.PEQFreq[b] = 5000 + b * 1000 + c;
        }
        r.PEQBypass = 1;
        for (int k = 0; k < 5; ++k)
            r.Limiter[k] = quint8(120 - 9 * k - c);
        r.Mute = 127;
        r.Gain = quint8(210 + c);
    }
}

// An image as the store keeps it: each input's 28 graphic-EQ band Q bytes
// are those of its Q type, 40 (Q 4.0) for type 0 and 80 (Q 8.0) for any other.
inline QByteArray storedImage(QByteArray image)
{
    constexpr int qBytes = 38;
    constexpr int qType = 122;
    for (int i = 0; i < AllData::InputCount; ++i) {
        const int block = i * AllData::InputBlockSize;
        const char q = image.at(block + qType) != 0 ? 80 : 40;
        image.replace(block + qBytes, AllData::GeqBands, QByteArray(AllData::GeqBands, q));
    }
    return image;
}

inline QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

#endif // STOREFIXTURE_H
