// A new game on the generated world as the state loop sets it up between
// the start menu and the first location (tests and fuzz targets share it).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "world/new_game.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/start_menu.h"
#include "world/world_database.h"

// Player ids 1, 2, ... take the teams in the order given.
inline void start_new_world(std::initializer_list<int32_t> teams) {
    init_new_game_globals();
    g_current_team = 3;
    load_game_database();
    choose_one_player_game(*teams.begin());
    int32_t id = 0;
    for (int32_t team : teams) g_player_team[++id] = team;
    g_player_count = id;
    load_game_database();
    load_sponsors_file();
    load_tracks_file();
    set_up_new_game();
    shuffle_player_order();
    unpack_player_state(1, g_turn_position);
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
}

// A one-player game as the quick start makes it.
inline void start_one_player_world(int32_t team) { start_new_world({team}); }
