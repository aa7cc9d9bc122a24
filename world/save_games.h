// Save games: ten slots in save\, each a SAVE.nnn with the numbered copies of
// the working files, and the slot table save\save.ini.
//
// Standing in until save games are built: nothing is written or loaded.
#pragma once
#include <cstdint>

// Saves the running game into slot 1..10 under the name (at most 50
// characters); 1 when every file was written, 0 when nothing changed.
int32_t save_game(int32_t slot, const char* name);
// Loads slot 1..10 into the world (from_start_menu 1 when the start menu asked
// for it: no change of location then); 1 when loaded, 0 when the slot is empty
// or its files were refused (the running game is unchanged).
int32_t load_game(int32_t slot, int32_t from_start_menu);
