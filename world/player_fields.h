// The per-player globals and their places in a player's block: one table
// that packing, unpacking and the save game all walk, so that a word a
// player owns cannot be left out of one of them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/player_state.h"

struct PlayerField {
    const char* name;
    size_t offset;       // in PlayerState
    size_t bytes;
    void* global;
    int32_t shared;      // 1: also taken by the partial unpack (ledger, sponsors, progress, rule notice)
};

// The table: world's own fields and those the upper folders added.
const PlayerField* player_fields(int32_t& count);

// An upper folder's per-player global at its place in the block (at
// start-up). A second entry for the same place replaces the first; an entry
// outside the block or overlapping another place is refused and traced.
int32_t add_player_field(const char* name, size_t offset, void* global, size_t bytes);

// The globals into a block and back, field by field.
void copy_player_fields_out(PlayerState& block, int32_t shared_only);
void copy_player_fields_in(const PlayerState& block, int32_t shared_only);

// Forgets the upper folders' fields (tests).
void reset_player_fields();
