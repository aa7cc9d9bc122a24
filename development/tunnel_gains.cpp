/*
 * Turns each design's pending tunnel gain into a lower air resistance and then clears the gain.
 */
#include "development/tunnel_gains.h"

#include "world/part_tables.h"

void apply_pending_design_gains() {
    for (int32_t i = 1; i < kDesignSlots; ++i) {
        DesignRecord& d = g_designs[i];
        if (d.part_kind == 0 || d.pending_air_gain <= 0) continue;
        // The sum is taken in 64 bits; for example, resistance 40, gain 3 and limit 60 give 37,
        // which is at least 30, so 37 is stored.
        const int64_t lowered = int64_t{d.air_resistance} - d.pending_air_gain;
        if (d.part_kind != kPartFuelTank && lowered >= d.attribute_limit / 2)
            d.air_resistance = lowered < 0 ? 0 : static_cast<int32_t>(lowered);
        d.pending_air_gain = 0;
    }
}
