// The start menu and the hot-seat turn card.
#pragma once
#include <cstdint>

// Choices the start menu leaves for the state loop.
extern int32_t g_new_game_lineup;   // a player founded an own team: apply the start line-up
extern int32_t g_load_requested;    // a saved game was chosen: load g_start_load_slot
extern int32_t g_start_load_slot;   // 1..10

// The start menu, from the first start or a new game to the first location;
// returns the number of human players. Sets g_quit_requested when the player
// leaves the program.
int32_t run_start_menu();

// The start menu's choice of a game of one player with the team (also
// the current team).
void choose_one_player_game(int32_t team);

// The turn card of the player whose turn begins (shown through play_movie
// with film id 999).
void run_player_turn_screen(int32_t player);
