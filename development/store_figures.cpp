/*
 * Counts the parts of one kind and entry kind that the team holds, and those in the store, and
 * averages the stored parts' quality. The scan stops at the first empty slot, so the table must be
 * packed from slot 1.
 */
#include "development/store_figures.h"

#include "world/part_tables.h"

void compute_stored_part_quality(int32_t kind, int32_t* owned, int32_t entry_kind, int32_t* in_store,
                                 int32_t* quality) {
    int32_t held = 0, stored = 0;
    int64_t sum = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.kind != kind || p.entry_kind != entry_kind || p.location < kInStore || p.location > kOnCar1 + 2) continue;
        ++held;
        if (p.location == kInStore) {
            ++stored;
            sum += p.quality;
        }
    }
    if (owned != nullptr) *owned = held;
    if (in_store != nullptr) *in_store = stored;
    // Rounds halves up: a sum of 7 over 2 stored parts gives (14 + 2) / 4 = 4.
    if (quality != nullptr) *quality = stored == 0 ? 0 : static_cast<int32_t>((2 * sum + stored) / (2 * stored));
}
