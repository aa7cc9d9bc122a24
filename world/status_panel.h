// The status panel: eight warning icons in the top-right corner of the
// hubs and of some rooms, each also a quick icon that opens the screen that
// deals with its warning. Whether the panel shows, its lights and the quick
// icons' screen code are the engine's words (g_game_link.status_panel_shown,
// status_lights, shortcut_request); the icons are g_status_panel_elements.
#pragma once
#include <cstdint>

constexpr int32_t kStatusIcons = 8;
constexpr int32_t kCountdownIcon = 5;   // seven frames: the days to the race week
constexpr int32_t kStoreKindsCounted = 15;

// Loads the icons' sprite sets (offsets of icons 1..8 at index 1..8).
void load_status_icons(const uint32_t (&offsets)[kStatusIcons + 1]);
// Places the icons (frame 1, clean) and computes the lights.
void show_status_panel();
// Frees the icons' frames.
void hide_status_panel();
// Recomputes the lights after the clock moved; nothing inside a race
// weekend. Marks every icon dirty.
void update_status_panel();
// A whole screen's paint: the dirty icons erased from the background, the
// lit and dirty ones drawn into the work buffer.
void erase_dirty_status_icons();
void draw_lit_status_icons();

// The store is full at this many parts per unit of store capacity.
int32_t store_part_limit(int32_t capacity);
// The team's own parts (tyres aside) that take store room, as the store's
// fill is weighed; -1 when the workshop's count is not installed.
int32_t count_held_parts();
// Icon 5's frame for n days to the race week (clamped to 1..7).
int32_t countdown_frame(int32_t days);
