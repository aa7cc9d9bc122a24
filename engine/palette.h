// Palettes: 768-byte entries of 256 colours x red, green, blue (0..63),
// loaded into the current palette with the colour rules that make every
// screen show the current player's racing-team colours.
#pragma once
#include <cstdint>

#include "engine/video.h"

// Colours 0 .. 191 belong to the screen's picture, 192 .. 255 carry the
// racing-team colours.
extern uint8_t g_current_palette[kPaletteBytes];

constexpr int kTeamColourFirst = 192;
constexpr int kPlayerColourBlock = 16;

// Reads the palette entry at offset into palette (always g_current_palette)
// and applies the colour rules of that offset: where colours 192 .. 255 come
// from, the cursor's colour set, black colours 0 and 255, and the players'
// colour blocks while g_player_colours_shown is set. Does not show it.
void load_palette(uint8_t* palette, const char* file, uint32_t offset);

// The 768 bytes of the palette entry at offset of the main resource file.
void read_palette_entry(uint8_t* palette, uint32_t offset);

// Colours 192 .. 207 of a racing team's first palette (its colour's ramp)
// into colour block 0 .. 3 (from 192 + 16 x block): a screen that shows the
// cars of several teams at once paints each car in its own block. A team
// without palettes leaves the block.
void copy_team_ramp(uint8_t* palette, int32_t team, int32_t block);
