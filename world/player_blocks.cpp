#include "world/player_blocks.h"

int32_t g_live_player_tables[kMaxPlayers + 1] = {};
int32_t g_turn_start_pending = 0;
int32_t g_missed_race_count = 0;

void pack_player_state(int32_t, int32_t) {}

void unpack_player_state(int32_t mode, int32_t position) {
    if (mode == 2 || position < 1 || position > kMaxPlayers) return;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_live_player_tables[p] = p == position ? 1 : 0;
}

void free_player_block(int32_t) {}

void remove_current_player() {
    const int32_t position = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_position : 1;
    const int32_t id = g_turn_order[position];
    if (id >= 1 && id <= kMaxPlayers) g_player_team[id] = 0;
    if (g_players_left > 0) --g_players_left;
    free_player_block(id);
    shuffle_player_order();
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
}
