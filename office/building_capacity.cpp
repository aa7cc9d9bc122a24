/*
 * Sums the capacity of each of the current team's slots holding the type, in 64 bits and capped at
 * INT32_MAX; a type outside 1..kBuildingTypeCount or no current team gives 0.
 */
#include "office/building_capacity.h"

#include "world/current_team.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"

int32_t sum_building_capacity(int32_t type) {
    if (type < 1 || type > kBuildingTypeCount || !has_current_team()) return 0;
    const TeamRecord& team = g_teams[g_current_team];
    int64_t sum = 0;
    for (int s = 1; s <= kBuildingSlots; ++s)
        if (team.buildings[s].type == type) sum += g_building_types[type].capacity;
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}
