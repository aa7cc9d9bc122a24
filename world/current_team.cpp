#include "world/current_team.h"

#include "world/players.h"
#include "world/world_tables.h"

bool has_current_team() { return g_current_team >= 1 && g_current_team <= kTeamCount; }

int32_t current_team_or_none() { return has_current_team() ? g_current_team : 0; }

TeamRecord* current_team_record() { return has_current_team() ? &g_teams[g_current_team] : nullptr; }

int32_t current_team_money() { return has_current_team() ? g_teams[g_current_team].money : 0; }
