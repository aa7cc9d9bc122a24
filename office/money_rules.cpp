#include "office/money_rules.h"

#include "world/players.h"
#include "world/world_tables.h"

int32_t can_afford(int32_t cost) {
    if (g_current_team < 1 || g_current_team > kTeamCount) return 0;
    return int64_t{g_teams[g_current_team].money} - cost >= kOverdraftFloor ? 1 : 0;
}
