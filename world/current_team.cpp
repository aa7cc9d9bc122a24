/*
 * Each accessor first checks that g_current_team lies in 1..kTeamCount and otherwise answers 0, -1
 * or nullptr, sparing callers an index check.
 */
#include "world/current_team.h"

#include "world/players.h"
#include "world/world_tables.h"

bool has_current_team() { return g_current_team >= 1 && g_current_team <= kTeamCount; }

int32_t current_team_or_none() { return has_current_team() ? g_current_team : 0; }

TeamRecord* current_team_record() { return has_current_team() ? &g_teams[g_current_team] : nullptr; }

int32_t current_team_money() { return has_current_team() ? g_teams[g_current_team].money : 0; }

int32_t current_team_entry(int32_t seat) {
    if (!has_current_team() || seat < 0 || seat > 1) return -1;
    const int32_t e = g_teams[g_current_team].race_entries[seat];
    // A stored entry outside the car slots also reads as none, so current_team_car never indexes
    // past g_car_slots.
    return e >= 0 && e < kCarSlotCount ? e : -1;
}

CarSlot* current_team_car(int32_t seat) {
    const int32_t e = current_team_entry(seat);
    return e >= 0 ? &g_car_slots[e] : nullptr;
}
