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
};

static_assert(sizeof(GEQ_Param) == 12, "GEQ_Param must hold its fields without gaps");

Q_DECLARE_METATYPE(GEQ_Param)

#endif // GEQ_PARAM_H
