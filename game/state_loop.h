// The top-level state loop: the first start, new game or load, the two
// locations, the race weekend and the end-of-game dialogue, until the quit
// flag is set.
#pragma once
#include <cstdint>

#include "world/game_state.h"

constexpr int32_t kLocationTravelHours = 6;

void run_state_loop();

// State 6 (and the tail of state 4, with first_start 1): the start menu, the
// world loads and a new game per player, or a saved game; then the location
// the game goes on at.
void run_new_game_or_load(int32_t first_start);

// The id (1..4) of the player whose car code stands on the current team's
// first race entry; 0 when there is none.
int32_t current_team_player_id();
// Run before each location: when that player's objective is achieved or
// failed, the end-of-game dialogue takes over (returns 1).
int32_t check_player_objectives();

// State 5, by g_end_reason.
void run_end_of_game_dialogue();
// "Begin new game ?": yes gives state 6, no sets g_quit_requested.
void ask_new_game(int32_t wait_first);
