/*
 * Fills the engine's g_world_view table with functions that read the world's globals when they are
 * called: current team, players, team palettes and month, plus a setter for the date. Only the
 * entries assigned in install_world_view are touched.
 */
#include "world/world_view_install.h"

#include "engine/world_view.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

int32_t current_team() { return g_current_team; }

// Player numbers outside 1..kMaxPlayers answer 0 without reading g_player_team.
int32_t player_team(int32_t player) {
    return player >= 1 && player <= kMaxPlayers ? g_player_team[player] : 0;
}

int32_t players_left() { return g_players_left; }

TeamPalettes team_palettes(int32_t team) {
    // Teams outside 1..kTeamCount get both palettes as 0.
    if (team < 1 || team > kTeamCount) return {0, 0};
    return {static_cast<uint32_t>(g_teams[team].palettes[0]), static_cast<uint32_t>(g_teams[team].palettes[1])};
}

int32_t weekend_session() { return g_weekend_session; }
int32_t turn_signal() { return g_turn_signal; }
int32_t current_month() { return g_date.month; }
// Replaces the whole game date at once.
void set_date(const GameDate& date) { g_date = date; }

} // namespace

void install_world_view() {
    // The race weekend's player colours and the season end are not built
    // yet: those two keep the answers of a game without them.
    g_world_view.current_team = current_team;
    g_world_view.player_team = player_team;
    g_world_view.players_left = players_left;
    g_world_view.team_palettes = team_palettes;
    g_world_view.weekend_session = weekend_session;
    g_world_view.turn_signal = turn_signal;
    g_world_view.current_month = current_month;
    g_world_view.set_date = set_date;
}
