/*
 * Hands development points to the designs of parts and keeps each design at or below
 * kDesignPointsLimit. In mode 1 the points are split between the designs of the own parts mounted
 * on cars 1 and 2. In every other mode, each designed part kind shares the points evenly among its
 * designs marked used. Designs are found by scanning g_designs from slot 1 up to the first empty
 * slot.
 */
#include "development/design_points.h"

#include "platform/trace.h"
#include "world/part_tables.h"

namespace {

// Out-of-range slots, empty slots and non-positive amounts are ignored. The test against the limit
// minus the points adds without overflowing and stops at the limit: 150 plus 20 gives 160, because
// 150 >= 140.
void add_points(int32_t design, int32_t points) {
    if (design < 1 || design >= kDesignSlots || g_designs[design].part_kind == 0 || points <= 0) return;
    int32_t& e = g_designs[design].experience;
    e = e >= kDesignPointsLimit - points ? kDesignPointsLimit : e + points;
}

// The design of the own part of the kind mounted on car 1..3, 0 when none.
int32_t design_on_car(int32_t kind, int32_t car) {
    // The part is looked up by its place on the car, so car 1..3 maps to the consecutive places
    // from kOnCar1.
    const int32_t part = find_part_record(kEntryOwn, kind, kOnCar1 + car - 1);
    return part != 0 ? g_parts[part].design : 0;
}

} // namespace

// Stops at the first slot whose part kind is 0, so only designs packed before the first empty slot
// are counted.
int32_t count_used_designs(int32_t part_kind) {
    int32_t n = 0;
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d)
        if (g_designs[d].part_kind == part_kind && g_designs[d].used_flag) ++n;
    return n;
}

void add_design_development_points(int32_t mode, int32_t points) {
    plat::trace("update", "add_design_development_points %d %d", mode, points);
    // Zero or negative points leave every design as it was.
    if (points <= 0) return;
    for (int32_t kind : kDesignClassPartKind) {
        if (mode == 1) {
            // Car 1 takes the odd point: 7 points give its design 4 and car 2's design 3. A kind
            // with no part on a car yields design 0, which add_points ignores.
            add_points(design_on_car(kind, 1), points - points / 2);
            add_points(design_on_car(kind, 2), points / 2);
            continue;
        }
        // A kind with no marked design gets nothing.
        const int32_t n = count_used_designs(kind);
        if (n == 0) continue;
        // Halves go up.
        const int32_t share = n > points ? 1 : (2 * points + n) / (2 * n);
        for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d)
            if (g_designs[d].part_kind == kind && g_designs[d].used_flag) add_points(d, share);
    }
}
