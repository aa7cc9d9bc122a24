#include "race/finish_strip.h"

#include <cmath>

int32_t finish_strip_x(float lap_distance, int32_t lap_length, PitState pit_state) {
    if (in_pit_lane(pit_state) || lap_length <= kFinishStripMetres) return -1;
    const double from = static_cast<double>(lap_length - kFinishStripMetres);
    if (!(lap_distance > from) || lap_distance > lap_length) return -1;
    // A hundredth of a pixel absorbs the float's rounding of the distance, so
    // 63.9 m before the line is pixel 1 on every track length.
    const int32_t x = static_cast<int32_t>(std::floor((lap_distance - from) * 10.0 + 0.01));
    return x < kFinishStripWidth ? x : kFinishStripWidth - 1;
}
