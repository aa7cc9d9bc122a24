// The current player's record. The game's per-player names (g_date,
// g_parts, g_location, ...) are references to its members, declared with
// the code that owns them; a turn change stores the record whole into the
// leaving player's block and takes the next player's whole.
#pragma once
#include "world/records/player_state.h"

extern PlayerState g_live_player;

// The record a new program holds (before any game is started or loaded).
void reset_live_player();
