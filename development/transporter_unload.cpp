#include "development/transporter_unload.h"

#include <algorithm>

#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/records/car_slot.h"
#include "world/world_tables.h"

void unload_transporter(int32_t flag) {
    // The table ends at the first record without a kind.
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p)
        if (g_parts[p].location == kOnTransporter) g_parts[p].location = kInStore;
    if (flag == 1) {
        const int32_t id = current_player_id();
        if (id >= 1 && id <= kMaxPlayers) {
            g_car1_loaded[id] = 0;
            g_car2_loaded[id] = 0;
            g_spare_car_taken[id] = 0;
        }
    }
    g_tyres_fitted = 0;
}

void unload_after_race() {
    if (g_current_team >= 1 && g_current_team <= kTeamCount) {
        for (int32_t e : g_teams[g_current_team].race_entries) {
            if (e < 0 || e >= kCarSlotCount) continue;
            CarSlot& car = g_car_slots[e];
            car.tyre_set = 1;
            for (int32_t n = 1; n < kRainTyreSet; ++n) {
                TyreSet& t = car.tyre_sets[n];
                if (t.condition != 100 || t.compound < 1 || t.compound > kTyreCompounds - 1) continue;
                g_tyre_stock[t.compound] += 1;
                t = TyreSet{};
            }
            // The reserve was never on the car: it always goes back, and so
            // does the rain set itself when it was never used.
            TyreSet& rain = car.tyre_sets[kRainTyreSet];
            g_tyre_stock[kTyreCompounds] += std::max(rain.rain_sets_left, 0);
            rain.rain_sets_left = 0;
            if (rain.condition == 100 && rain.compound == kTyreCompounds) {
                g_tyre_stock[kTyreCompounds] += 1;
                rain = TyreSet{};
            }
        }
    }
    g_tyres_fitted = 0;
    unload_transporter(0);
}
