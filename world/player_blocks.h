// Hot seat: each human player's block of per-player tables, packed at the end
// of a turn and unpacked at the start of the next, and the removal of a
// player from the game.
//
// Standing in until the hot-seat blocks are built: no block is kept; the
// words are real.
#pragma once
#include <cstdint>

#include "world/players.h"

// 1 for the player whose per-player tables are in the globals (by turn position).
extern int32_t g_live_player_tables[kMaxPlayers + 1];
// The next location entry begins a player's turn.
extern int32_t g_turn_start_pending;
// Human players who missed the start of the current race.
extern int32_t g_missed_race_count;

// Stores the globals of the player at the turn position into the player's
// block (allocate not 0: a new block first).
void pack_player_state(int32_t allocate, int32_t position);
// Brings the block of the player at the turn position back into the globals.
void unpack_player_state(int32_t mode, int32_t position);
void free_player_block(int32_t id);
// The active player leaves the game; the others play on.
void remove_current_player();
