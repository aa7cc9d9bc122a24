// The notebook's working files save\NOTIZEN1.TMP .. NOTIZEN4.TMP, one per
// player: plain sequences of 4,000-byte pages.
#pragma once
#include <cstdint>

// Creates the four files anew and empty.
void clear_notebook_files();
// Creates the player's file anew and empty.
void clear_notebook_file(int32_t player);
