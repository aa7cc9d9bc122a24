#pragma once

// Puts every global of game/ back to the value the program starts with.
void reset_game_state();

// Puts every folder's globals back to their start-up values and installs the
// game's hooks: the state a test case or a benchmark starts from.
void reset_program_state();
