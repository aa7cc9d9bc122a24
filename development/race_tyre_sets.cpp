#include "development/race_tyre_sets.h"

#include <algorithm>

#include "platform/trace.h"
#include "world/players.h"
#include "world/records/car_slot.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kRainCompound = kTyreCompounds;
constexpr int32_t kRainSetsTaken = 3;

CarSlot* race_entry(int32_t k) {
    if (g_current_team < 1 || g_current_team > kTeamCount) return nullptr;
    const int32_t e = g_teams[g_current_team].race_entries[k];
    return e >= 0 && e < kCarSlotCount ? &g_car_slots[e] : nullptr;
}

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
        CarSlot* car = race_entry(k);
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

void load_race_tyres() {
    plat::trace("development", "load_race_tyres (stand-in)");
    LoadedTyres loaded[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        if (race_entry(k) == nullptr) continue;
        int32_t best = 1;
        for (int32_t c = 2; c < kRainCompound; ++c)
            if (g_tyre_stock[c] > g_tyre_stock[best]) best = c;
        const int32_t slicks = std::clamp(g_tyre_stock[best], 0, kSlickSetsPerCar);
        const int32_t rain = std::clamp(g_tyre_stock[kRainCompound], 0, kRainSetsTaken);
        loaded[k].sets[best] = slicks;
        loaded[k].sets[kRainCompound] = rain;
        g_tyre_stock[best] -= slicks;
        g_tyre_stock[kRainCompound] -= rain;
    }
    fill_race_tyre_sets(loaded);
    g_tyres_fitted = 1;
    for (int32_t k = 0; k < 2; ++k)
        if (race_entry(k) == nullptr || race_entry(k)->tyre_sets[1].compound == 0) g_tyres_fitted = 0;
}
