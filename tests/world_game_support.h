// Shared by the world's tests: a one-player game as the quick start makes it.
#pragma once
#include <cstdint>

#include "world/new_game.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/start_menu.h"
#include "world/world_database.h"

// What the state loop does between the start menu and the first location.
inline void start_one_player_world(int32_t team) {
    init_new_game_globals();
    g_current_team = 3;
    load_game_database();
    choose_one_player_game(team);
    load_game_database();
    load_sponsors_file();
    load_tracks_file();
    set_up_new_game();
    shuffle_player_order();
    unpack_player_state(1, g_turn_position);
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
}
