/*
 * Marks what a car ran with: for car 1..3 each own part mounted on it is flagged as raced and, for
 * designed kinds, its design as used; clearing resets every such flag.
 */
#include "development/session_marks.h"

#include "world/part_tables.h"

namespace {

bool marks_is_designed_kind(int32_t kind) {
    return kind == kPartFrontWing || kind == kPartRearWing || kind == kPartFuelTank || kind >= kPartMonocoque;
}

} // namespace

void mark_car_parts_used(int32_t car) {
    if (car < 1 || car > 3) return;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
        const int32_t p = find_part_record(kEntryOwn, kind, kOnCar1 + car - 1);
        // A kind with no part on the car gives an index outside the table and is skipped.
        if (p < 1 || p >= kPartSlots) continue;
        g_parts[p].raced = 1;
        const int32_t d = g_parts[p].design;
        if (marks_is_designed_kind(kind) && d >= 1 && d < kDesignSlots) g_designs[d].used_flag = 1;
    }
}

void clear_design_and_part_flags() {
    for (DesignRecord& d : g_designs) d.used_flag = 0;
    for (PartRecord& p : g_parts) p.raced = 0;
}
