/*
 * Set-up screens that return their default result at once and leave a trace line. Only team choice
 * changes state: it writes the player's team to g_player_team and g_current_team. reset_game_setup
 * must clear g_player_team before a new set-up, because the choice skips teams that earlier
 * players already hold.
 */
#include "world/start_setup.h"

#include "platform/trace.h"
#include "world/players.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kFirstDefaultTeam = 3;

// Only players numbered below this one are checked, so players are expected to choose in order 1,
// 2, 3.
bool taken_by_earlier_player(int32_t team, int32_t player) {
    for (int32_t p = 1; p < player && p <= kMaxPlayers; ++p)
        if (g_player_team[p] == team) return true;
    return false;
}

} // namespace

void reset_game_setup() {
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_player_team[p] = 0;
}

int32_t run_player_screen(int32_t player) {
    plat::trace("player-screen", "%d (stand-in)", player);
    return 1;
}

int32_t run_team_choice_screen(int32_t player, int32_t group) {
    if (player < 1 || player > kMaxPlayers) return 0;
    int32_t chosen = 0;
    for (int32_t k = 0; k < kTeamCount && chosen == 0; ++k) {
        // Starts at team 3 and wraps. With 19 teams, k = 16 gives team 19 and k = 17 gives team 1.
        const int32_t team = (kFirstDefaultTeam - 1 + k) % kTeamCount + 1;
        if (is_championship_team(team) && !taken_by_earlier_player(team, player)) chosen = team;
    }
    // When every championship team is taken, team 3 is given even if another player holds it.
    if (chosen == 0) chosen = kFirstDefaultTeam;
    g_player_team[player] = chosen;
    g_current_team = chosen;
    plat::trace("team-choice", "player %d group %d team %d (stand-in)", player, group, chosen);
    return 1;
}

// The own team screen runs team choice as group 4.
int32_t run_own_team_screen(int32_t player) { return run_team_choice_screen(player, 4); }
void store_start_lineup() {}
int32_t run_replace_team_screen(int32_t /*player*/) { return 1; }
int32_t run_objectives_screen() { return 0; }
int32_t run_multiplayer_settings_screen(int32_t /*back_allowed*/) { return 0; }
void store_multiplayer_settings() {}
void commit_objectives() {}

// Always returns 0, the cancel result for mode 1.
int32_t change_players_in_game(int32_t mode) {
    plat::trace("start-setup", "change_players_in_game %d (stand-in)", mode);
    return 0;
}
