// The start menu and the hot-seat turn card.
#pragma once
#include <cstdint>

// The turn card of the player whose turn begins (shown through play_movie
// with film id 999).
void run_player_turn_screen(int32_t player);
