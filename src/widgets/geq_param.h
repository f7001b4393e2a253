#ifndef GEQ_PARAM_H
#define GEQ_PARAM_H

#include <QMetaType>
#include <cstdint>

// One edit of the EQ chart: the edited band's gain and Q (0 for a crossover
// handle) and the item with its frequency packed as (item << 16) | Hz.
struct GEQ_Param {
    float gain = 0.0f;
    float Q = 0.0f;
    int32_t itemFreq = 0;

    // The item in the upper 16 bits, signed, so that "none" (-1) stays -1.
    int item() const { return int(int16_t(uint16_t(uint32_t(itemFreq) >> 16))); }
    // The frequency in the lower 16 bits, unsigned: every frequency up to
    // 65535 Hz comes back as it was packed.
    int freq() const { return int(uint32_t(itemFreq) & 0xFFFFu); }
    void setItemFreq(int item, int hz)
    {
        itemFreq = int32_t((uint32_t(uint16_t(item)) << 16) | (uint32_t(hz) & 0xFFFFu));
    }
};

static_assert(sizeof(GEQ_Param) == 12, "GEQ_Param must hold its fields without gaps");

Q_DECLARE_METATYPE(GEQ_Param)

#endif // GEQ_PARAM_H
