/*
 * Returns the lowest engineer index holding both team and job; team 0, or no match, gives 0.
 */
#include "world/team_engineer.h"

#include "world/world_tables.h"

int32_t find_team_engineer(int32_t team, int32_t job) {
    if (team == 0) return 0;
    for (int e = 1; e <= kEngineerCount; ++e)
        if (g_engineers[e].team == team && g_engineers[e].job == job) return e;
    return 0;
}
