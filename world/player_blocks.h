// Hot seat: each human player's block of per-player tables, packed at the end
// of a turn and unpacked at the start of the next, and the removal of a
// player from the game.
#pragma once
#include <cstdint>

#include "world/players.h"
#include "world/records/player_state.h"

// The block of player id 1..4 (entry 0 unused), nullptr when the id has none.
extern PlayerState* g_player_blocks[kMaxPlayers + 1];
// The block last packed or unpacked.
extern PlayerState* g_player_state;
// 1 for the player id whose part and design tables are in the globals.
extern int32_t (&g_live_player_tables)[kMaxPlayers + 1];
// The next location entry begins a player's turn.
extern int32_t& g_turn_start_pending;
// Human players who missed the start of the current race.
extern int32_t& g_missed_race_count;

// The player id at a turn position 1..4, 0 when the position holds none.
int32_t player_at_position(int32_t position);

// Stores the live record of the player at the turn position into the player's
// block (allocate not 0: a fresh block first; a missing block is made).
void pack_player_state(int32_t allocate, int32_t position);
// Makes the block of the player at the turn position the live record.
// Mode 2 takes only the ledger, the sponsors, the objective progress and the
// rule notice; any other mode takes the whole record and makes the player's
// part and design tables the live ones. A position without a block does
// nothing.
void unpack_player_state(int32_t mode, int32_t position);
// The live record into a block and back, whole, with no other effect (the
// save game reads and writes blocks this way too).
void store_live_player(PlayerState& block);
void take_live_player(const PlayerState& block);
// Makes player id's parts and designs the live tables (not in a weekend of
// one player).
void switch_player_tables(int32_t id);
void free_player_block(int32_t id);
// The active player leaves the game; the others play on.
void remove_current_player();
// The team player id holds: his own, or the one a running race weekend
// keeps aside for him while he takes no part in it; 0 for an id without a
// player.
int32_t held_team(int32_t id);
// The first player id that holds no team, 0 when four players play.
int32_t first_free_player_id();
// A player joins the running game with the team (1..kTeamCount, no
// player's): the first free player id takes the last turn position, the
// team is set up for him and his calendar holds this race's weekend from
// today on; the active player stays active. While a race weekend runs he
// stays at home as a player who did not travel, and plays from its end on.
// Returns the new id, 0 when no player can join.
int32_t join_running_game(int32_t team);
// The current team is run by the computer from now on: its race entries,
// its empty race seats filled from the free drivers, contracts running out
// extended, an engine when it has none.
void hand_team_to_computer();

// The file's words back to their start-up values.
void reset_player_block_words();
