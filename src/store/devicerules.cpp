/*
 * Holds the device rules that need more than a scale factor. It maps the position of a crossover
 * type in the pages' list to that type's code and back, and turns typed delays into tenths of a
 * millisecond. It also sets the default values each reset writes into a channel record's EQ,
 * limiter, compressor, graphic-EQ or dynamic-EQ fields. Resets change only the record passed in,
 * so sending the matching commands is left to the caller.
 */
#include "alldata.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Crossover filter codes in the order the pages list the types.
constexpr int FilterCodes[AllData::FilterTypeCount] = {0, 1, 2, 3, 4, 5, 6, 9, 12};

constexpr quint8 EqFlatGain = 150;  // 0 dB on the parametric and dynamic EQ scale
constexpr quint8 GeqFlatGain = 120; // 0 dB on the graphic-EQ scale
constexpr quint8 ResetQ = 6;        // Q 0.6
constexpr quint8 ShortestTime = 1;  // the shortest non-zero attack or release
} // namespace

int AllData::filterCodeOfIndex(int index)
{
    // An index outside the list gives code 0; index 7 gives code 9.
    return index >= 0 && index < FilterTypeCount ? FilterCodes[index] : 0;
}

int AllData::filterIndexOfCode(int code)
{
    const auto *found = std::find(std::begin(FilterCodes), std::end(FilterCodes), code);
    // An unknown code falls back to index 0, the same index as code 0.
    return found == std::end(FilterCodes) ? 0 : int(found - std::begin(FilterCodes));
}

int AllData::eqGainRawFromDb(float db)
{
    return EqGainRange.limit(dbToEqGain(db));
}

int AllData::qRawFromValue(float q)
{
    return QRange.limit(int(qToRaw(q)));
}

int AllData::delayFromTypedMs(double ms)
{
    // A value at or above the largest shown delay gives DelayRange.max, and zero or below gives
    // DelayRange.min.
    if (ms >= DelayRange.max / 10.0)
        return DelayRange.max;
    if (ms <= 0.0)
        return DelayRange.min;
    // Nudged past representation error, so that each one-decimal value is
    // its own step.
    return DelayRange.limit(int(std::floor(ms * 10.0 + 1e-9)));
}

void AllData::resetOutputEq(OutChannel &record)
{
    record.HPFreq = FreqRange.min;
    record.HPType = 0;
    record.LPFreq = FreqRange.max;
    record.LPType = 0;
    for (int b = 0; b < PeqBands; ++b) {
        record.PEQGain[b] = EqFlatGain;
        record.PEQQ[b] = ResetQ;
        record.PEQType[b] = 0;
        record.PEQFreq[b] = PeqResetFreq[b];
    }
}

void AllData::resetLimiter(OutChannel &record)
{
    // Sets the threshold to its top value and both times to the shortest; Limiter[1] and
    // Limiter[4] keep their values.
    record.Limiter[0] = quint8(ThresholdRange.max);
    record.Limiter[2] = ShortestTime;
    record.Limiter[3] = ShortestTime;
}

void AllData::resetCompressor(InChannel &record)
{
    // Sets threshold and ratio to their minimum and both times to the shortest; Comp[4] keeps its
    // value.
    record.Comp[0] = quint8(ThresholdRange.min);
    record.Comp[1] = quint8(CompRatioRange.min);
    record.Comp[2] = ShortestTime;
    record.Comp[3] = ShortestTime;
}

void AllData::resetGeq(InChannel &record)
{
    std::fill_n(record.GEQGain, GeqBands, GeqFlatGain);
    record.GEQQType = 0;
    // Runs after GEQQType is set to 0, so the band Q values follow the reset type.
    matchGeqQToType(record);
}

void AllData::resetDeq(InChannel &record)
{
    for (int b = 0; b < DeqBands; ++b) {
        record.DEQGain[b] = EqFlatGain;
        record.DEQQ[b] = ResetQ;
        record.DEQFreq[b] = DeqResetFreq[b];
        record.DEQClose[b] = quint8(DeqLevelRange.min);
        record.DEQStart[b] = quint8(DeqLevelRange.min);
        record.DEQType[b] = 0;
    }
}
