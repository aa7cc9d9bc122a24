// The race session screen's sprites of single cars: each race entry's side
// view for the finish-line strip and the numbered dot sets of the track map
// (one player's game: one set for every car the map shows; several
// players: the leader's and each player's). The screen loads them when it
// is built and frees them when it closes; the garage screens, whose maps
// show the same dots, load and free the dot sets alone.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"
#include "world/world_tables.h"

constexpr int32_t kStripCarSets = 33;

// The strip set (1..33) of a car whose driver races for team (0: none):
// set 1 without a team; a championship team 1..12 still in the palette it
// was shipped with its own set; any other team the set 17 + p of its
// palette's place p among the selectable schemes (1 when not among them).
int32_t choose_strip_set(int32_t team, int32_t palette, int32_t shipped_palette);

// Every car slot in use gets its side view (unpacked for clipped drawing);
// the map's dot sets are loaded too.
void load_session_car_sprites();
void free_session_car_sprites();
// The map's dot sets for the player count: one player's set, or the five
// sets of several players; their number.
int32_t load_map_dot_sets();
void free_map_dot_sets();

// The car's side view, null when none is loaded.
ScreenElement* strip_car_sprite(int32_t entry);
// The dot set of the leader (0) or of player 1..4 with several players;
// with one player set 0 is the one set. Null when it is not loaded.
ScreenElement* map_dot_set(int32_t which);

// The file's own words back to their start-up values.
void reset_session_car_sprites();
