// The race weekend as main state 2 runs it.
//
// Standing in until the race weekend is built: the weekend loads its track
// (a bad track file ends the program there) and passes at once.
#pragma once
#include <cstdint>

// Set to end the running session (the hot-seat time-up and the options
// screen's quit set it).
extern int32_t g_session_over;

// Runs the weekend from its first sub-state (main passes 100) until it ends;
// when main state 2 is still set at its end, the game goes on at the
// development site.
void run_race_weekend(int32_t first_state);
// 1 while a weekend screen shows the players' colour blocks in its palette.
extern int32_t g_player_colours_shown;
