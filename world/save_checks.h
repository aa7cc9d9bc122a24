// The value checks of a save game before any of it reaches the world: every
// value the game later indexes or computes with lies in its range. Each
// check returns nullptr when the part is sound, else a short name of what is
// wrong (shown to the player in brackets).
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/player_state.h"
#include "world/records/save_header.h"

// The header, given the number of player ids that have a team.
const char* check_save_header(const SaveHeader& h, int32_t ids_with_team);
// One player's block.
const char* check_player_block(const PlayerState& b);
// The world tables as they follow the blocks (n bytes from at).
const char* check_save_tables(const uint8_t* at, size_t n);
