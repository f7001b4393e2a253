#ifndef EQCURVEBLOCK_H
#define EQCURVEBLOCK_H

#include <cstdint>

// Band data of one EQ chart, handed over by value by the editor pages.
struct EqCurveBlock {
    static constexpr int maxBands = 31;

    float freq[maxBands] = {};
    float gain[maxBands] = {};
    float Q[maxBands] = {};
    int32_t type[maxBands] = {};
    float hpFreq = 20.0f;
    float lpFreq = 20000.0f;
    int32_t hpType = 0;
    int32_t lpType = 0;
    int32_t count = -1;
};

// Handed to and from the pages as one flat record.
static_assert(sizeof(EqCurveBlock) == 516, "EqCurveBlock must hold its fields without gaps");

#endif // EQCURVEBLOCK_H
