// New game and season start: the defaults of a new game, the yearly season
// start and the start of a player's team.
//
// Standing in until the new-game set-up is built: the routines do nothing.
#pragma once
#include <cstdint>

// Defaults of a new game, run before the start menu.
void init_new_game_globals();
// The season start; first is 1 for the first season of a new game.
void start_new_season(int32_t first);
// The starting state of the active player's team.
void start_player_team();
