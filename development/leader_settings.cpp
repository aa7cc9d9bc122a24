#include "development/leader_settings.h"

#include "platform/trace.h"
#include "world/players.h"
#include "world/team_engineer.h"

LeaderSettings g_leader_settings = {};

void init_leader_settings() {
    plat::trace("new-game", "init_leader_settings");
    g_leader_settings = {};
    for (int32_t job = 1; job <= 5; ++job)
        g_leader_settings.delegated[job] = find_team_engineer(g_current_team, job) != 0 ? 1 : 0;
}
