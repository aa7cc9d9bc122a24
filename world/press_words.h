// The press state of the active player, kept in the player's block: the
// latest headline (four lines and its press picture) and the flags of the
// headlines that are given at most once a game. The statistics folder
// writes the headline; the world sets and clears the flags its steps own.
#pragma once
#include <cstdint>

#include "world/records/player_state.h"

constexpr int kPressFlags = 35;            // headline ids 0..34
constexpr int32_t kPressNoPicture = 9999;
constexpr int kPressPictures = 11;         // pictures 0..10
// The headline ids whose flags world's own steps set: the new manager
// (every race evaluation sets it before asking for the headline) and the
// drivers' title (every season start after the first).
constexpr int32_t kPressNewManager = 15;
constexpr int32_t kPressDriversTitle = 2;

extern int32_t (&g_press_given)[kPressFlags];
extern int32_t& g_press_picture;
extern char (&g_press_lines)[kNewspaperLines][kNewspaperLineBytes];

// Marks a headline id given; ids outside 0..34 are ignored.
void set_press_given(int32_t id);
// 1 when the id's flag is set; ids outside 0..34 count as not given.
int32_t is_press_given(int32_t id);
// A new team's press: no flag given, no headline, no picture.
void clear_press_state();
