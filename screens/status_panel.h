// The status panel's icons in the top-right corner of the hubs and of some
// rooms: loaded, placed and freed with the screen; their lights are
// world/status_lights.h.
#pragma once
#include <cstdint>

#include "world/status_lights.h"

// The icons of the headquarters and of the bank.
extern const uint32_t kHqStatusIconSets[kStatusIcons + 1];

// Loads the icons' sprite sets (offsets of icons 1..8 at index 1..8).
void load_status_icons(const uint32_t (&offsets)[kStatusIcons + 1]);
// Places the icons (frame 1, clean) and computes the lights.
void show_status_panel();
// Frees the icons' frames.
void hide_status_panel();
// A whole screen's paint: the dirty icons erased from the background, the
// lit and dirty ones drawn into the work buffer.
void erase_dirty_status_icons();
void draw_lit_status_icons();
