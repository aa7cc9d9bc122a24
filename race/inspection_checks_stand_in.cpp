#include "race/inspection_checks_stand_in.h"

#include "world/inspection_services.h"
#include "world/part_tables.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kDisqualifyBoth = 100;

// The inspected parts and the design class whose limits apply.
struct Inspected {
    int32_t kind, design_class;
};
constexpr Inspected kInspected[8] = {
    {kPartRearWing, 8}, {kPartFrontWing, 1}, {kPartRearBody, 6}, {kPartSides, 3},
    {kPartMonocoque, 2}, {kPartFront, 0},    {kPartTopHood, 4},  {kPartFloor, 5},
};

// The car (1..3) of its player that runs as the entry. Outside the weekend
// the entries' set-up car may not be chosen yet: then race seat 1 runs car 1
// and seat 2 car 2.
int32_t setup_car_of(int32_t entry, int32_t seat) {
    const int32_t car = g_car_slots[entry].setup_car;
    return car >= 1 && car <= 3 ? car : seat;
}

// 1 when every inspected part mounted on the car keeps its class's limits;
// a kind with no part mounted passes.
bool car_parts_fit(int32_t car) {
    const int32_t location = kOnCar1 + car - 1;
    for (const Inspected& in : kInspected) {
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
            const PartRecord& p = g_parts[i];
            if (p.entry_kind != kEntryOwn || p.kind != in.kind || p.location != location) continue;
            if (p.design >= 1 && p.design < kDesignSlots) {
                const DesignRecord& d = g_designs[p.design];
                if (d.length_mm > g_max_length[in.design_class] || d.width_mm > g_max_width[in.design_class] ||
                    d.height_mm > g_max_height[in.design_class])
                    return false;
            }
            break;   // the first mounted part of the kind, as the part search finds it
        }
    }
    return true;
}

} // namespace

// The general marks belong to the inspection screen, not built yet.
void reset_inspection_flags(int32_t, int32_t, int32_t) { g_all_passed = 1; }

void check_part_dimensions(int32_t call, int32_t entry_a, int32_t entry_b) {
    const int32_t entries[2] = {entry_a, entry_b};
    for (int32_t seat = 1; seat <= 2; ++seat) {
        const int32_t entry = entries[seat - 1];
        if (entry < 0 || entry >= kCarSlotCount) continue;
        if (car_parts_fit(setup_car_of(entry, seat))) continue;
        g_all_passed = 0;
        if (call == kDisqualifyBoth || call == entry + 1) g_car_slots[entry].disqualified = 1;
    }
}

void install_inspection_checks() {
    g_inspection_services.reset_inspection_flags = reset_inspection_flags;
    g_inspection_services.check_part_dimensions = check_part_dimensions;
}
