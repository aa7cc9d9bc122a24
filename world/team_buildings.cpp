/*
 * Counts the current team's finished buildings of one type by scanning slots 1..24 for that type
 * with no days left.
 */
#include "world/team_buildings.h"

#include "world/current_team.h"
#include "world/players.h"
#include "world/world_tables.h"

int32_t count_finished_buildings(int32_t type) {
    if (!has_current_team()) return 0;
    const TeamRecord& team = g_teams[g_current_team];
    int32_t n = 0;
    for (int s = 1; s <= kBuildingSlots; ++s)
        if (team.buildings[s].type == type && team.buildings[s].days_left == 0) ++n;
    return n;
}
