/*
 * Keeps the player count, the players' teams, the turn order, the turn position and the current
 * team in one record behind global references, so that reset restores all of them at once.
 * player_of_team scans player ids 1..4 for a team. shuffle_player_order rebuilds the order from
 * the players that still hold a team and then mixes it with random neighbour swaps.
 */
#include "world/players.h"

#include "engine/random.h"
#include "world/weekend_state.h"

namespace {

struct PlayersRecord {
    int32_t player_count = 1;
    int32_t players_left = 1;
    int32_t player_team[kMaxPlayers + 1] = {};
    // By default each turn position holds the player id of the same number.
    int32_t turn_order[kMaxPlayers + 1] = {0, 1, 2, 3, 4};
    int32_t turn_position = 1;
    int32_t current_team = 3;
};
PlayersRecord g_players_record;

} // namespace

int32_t& g_player_count = g_players_record.player_count;
int32_t& g_players_left = g_players_record.players_left;
int32_t (&g_player_team)[kMaxPlayers + 1] = g_players_record.player_team;
int32_t (&g_turn_order)[kMaxPlayers + 1] = g_players_record.turn_order;
int32_t& g_turn_position = g_players_record.turn_position;
int32_t& g_current_team = g_players_record.current_team;

int32_t is_human_team(int32_t team) { return player_of_team(team) != 0 ? 1 : 0; }

// Team 0 returns early because a player id without a team also holds 0 and would otherwise match
// it.
int32_t player_of_team(int32_t team) {
    if (team == 0) return 0;
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (g_player_team[id] == team) return id;
    return 0;
}

// Clearing these two words makes the race weekend roll its weather and start the computer cars
// again for the next turn.
void shuffle_player_order() {
    g_ai_runs_started = 0;
    g_weather_rolled = 0;
    g_turn_position = 1;

    // Only players that still have a team take turns.
    int players = 0;
    // Every position is cleared first, so positions past the number of players with a team stay 0.
    for (int id = 1; id <= kMaxPlayers; ++id) g_turn_order[id] = 0;
    for (int id = 1; id <= kMaxPlayers; ++id)
        if (g_player_team[id] != 0) g_turn_order[++players] = id;

    if (g_players_left > 1) g_session_init_pending = 1;

    if (g_player_count > 1 && players > 1) {
        // A fresh n before every pass k; stop once n < k: 14..42 swaps.
        for (int k = 1;; ++k) {
            // Each pass draws a number from 14..42 and stops once it is below k. Passes 1..14
            // therefore always run, and the loop ends at the latest before pass 43.
            if (random_range(14, 42) < k) break;
            // b is in 1..players-1, so the swap stays inside the filled positions; with two
            // players it always swaps positions 1 and 2.
            int b = random_range(1, players - 1);
            int32_t t = g_turn_order[b];
            g_turn_order[b] = g_turn_order[b + 1];
            g_turn_order[b + 1] = t;
        }
    }
}

void reset_players_record() { g_players_record = PlayersRecord{}; }
