/*
 * Runs the transporter's start checks in a fixed order and returns the first failing code, or 0
 * when the team may leave. car_complete scans the part table for the own parts mounted on a car.
 * The codes are numbered 1..7, and no slick-compound check is made here.
 */
#include "development/departure_checks_stand_in.h"

#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kReady = 0;
constexpr int32_t kCar1NotLoaded = 1;
constexpr int32_t kCar2NotLoaded = 2;
constexpr int32_t kTyresNotFitted = 3;
constexpr int32_t kCar1Incomplete = 4;
constexpr int32_t kCar2Incomplete = 5;
constexpr int32_t kTooFewDrivers = 6;
constexpr int32_t kSpareCarIncomplete = 7;

// Every kind but tyres has an own part mounted on car 1..3. Walks the table
// itself, so the found part stays as it was.
bool car_complete(int32_t car) {
    // Only rows before the first kind-0 row are read, and tyres are left to the g_tyres_fitted
    // check.
    bool mounted[kPartKinds + 1] = {};
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind == kEntryOwn && p.location == kOnCar1 + car - 1 && p.kind >= 1 && p.kind <= kPartKinds)
            mounted[p.kind] = true;
    }
    for (int32_t kind = 1; kind <= kPartKinds; ++kind)
        if (kind != kPartTyres && !mounted[kind]) return false;
    return true;
}

} // namespace

int32_t check_departure() {
    const int32_t player = current_player_id();
    if (player == 0) return kReady;
    if (!g_car1_loaded[player]) return kCar1NotLoaded;
    if (!g_car2_loaded[player]) return kCar2NotLoaded;
    if (!g_tyres_fitted) return kTyresNotFitted;
    if (!car_complete(1)) return kCar1Incomplete;
    if (!car_complete(2)) return kCar2Incomplete;
    if (g_spare_car_taken[player] && !car_complete(3)) return kSpareCarIncomplete;
    // A current team outside 1..kTeamCount skips the driver check, so the team may leave.
    if (g_current_team >= 1 && g_current_team <= kTeamCount) {
        const TeamRecord& t = g_teams[g_current_team];
        if (t.driver_slots[0] == 0 || t.driver_slots[1] == 0) return kTooFewDrivers;
    }
    return kReady;
}
