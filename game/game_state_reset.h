#pragma once

// Puts every global of game/ back to the value the program starts with.
void reset_game_state();
