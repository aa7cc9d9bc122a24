#include "development/race_tyre_sets.h"

#include <algorithm>

#include "platform/trace.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/records/car_slot.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kRainCompound = kTyreCompounds;

}  // namespace

void set_tyre_set(int32_t entry, int32_t set, int32_t compound) {
    if (entry < 0 || entry >= kCarSlotCount || set < 0 || set >= kTyreSetCount) return;
    TyreSet& t = g_car_slots[entry].tyre_sets[set];
    t.compound = compound;
    t.condition = 100;
    t.wear = 0;
}

void fill_race_tyre_sets(const LoadedTyres loaded[2]) {
    for (int32_t k = 0; k < 2; ++k) {
        CarSlot* car = current_team_car(k);
        if (car == nullptr) continue;
        const int32_t entry = static_cast<int32_t>(car - g_car_slots);
        // Every slick set is emptied, so no set of an earlier loading stays behind.
        for (int32_t n = 1; n < kRainTyreSet; ++n) car->tyre_sets[n] = TyreSet{};
        int32_t next = 1;
        for (int32_t c = 1; c < kRainCompound; ++c)
            for (int32_t i = 0; i < loaded[k].sets[c] && next < kRainTyreSet; ++i) set_tyre_set(entry, next++, c);
        // The rain set is one of the loaded rain sets, the others its reserve;
        // without one the car has no rain set.
        car->tyre_sets[kRainTyreSet] = TyreSet{};
        if (loaded[k].sets[kRainCompound] > 0) {
            set_tyre_set(entry, kRainTyreSet, kRainCompound);
            car->tyre_sets[kRainTyreSet].rain_sets_left = loaded[k].sets[kRainCompound] - 1;
        }
        car->race_compound = car->tyre_sets[1].compound;
    }
}
