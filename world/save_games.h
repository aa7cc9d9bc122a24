// Save games.
//
// Standing in until save games are built: nothing is loaded.
#pragma once
#include <cstdint>

// Loads save slot 1..10 into the world; nothing happens for an empty slot.
void load_game(int32_t slot);
