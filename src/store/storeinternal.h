#ifndef STOREINTERNAL_H
#define STOREINTERNAL_H

// Byte and range helpers shared by the store's sources; not part of AllData.

#include "alldata.h"

#include <QByteArray>

namespace StoreInternal
{

constexpr int Absent = -1;
constexpr int PasswordDigits = 6;

// Every value goes out as its low 8 bits, 16-bit values low byte first.
inline void appendByte(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
}

// The high byte is taken by shift, not by division: for a negative delay read
// from an image, division would lose the sign bits and change the saved file.
inline int highByte(int v)
{
    return v >> 8;
}

inline void appendU16LE(QByteArray &out, int v)
{
    appendByte(out, v);
    appendByte(out, highByte(v));
}

inline bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

inline bool isInputChannel(int ch)
{
    return inRange(ch, 0, AllData::InputCount - 1);
}

inline bool isBand(int band, int count)
{
    return inRange(band, 0, count - 1);
}

} // namespace StoreInternal

#endif // STOREINTERNAL_H
