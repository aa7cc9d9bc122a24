// The race view as a weekend screen shows it in a panel: the scene drawn
// for a followed car from the screen's camera, every car placed first. The
// garage screen's big view uses it; any other screen that shows the race in
// a panel calls the same routines (through world/race_view_services.h).
#pragma once
#include <cstdint>

// Sizes the view: half 1 draws at half resolution for a doubled present.
void layout_race_view_panel(int32_t width, int32_t height, int32_t half);
// Every car on the scene placed, then one frame of `car`: camera -1, 0, 1,
// 2.. as render_race_view takes them (automatic: the zone camera, TV
// cameras turning freely); the camera drawn.
// A frame whose inputs are those of the last picture keeps that picture.
int32_t draw_race_view_panel(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic);
// The same, always drawn.
int32_t draw_race_view_picture(int32_t camera, int32_t car, int32_t overhead_height, int32_t automatic);
void reset_race_view_panel_words();
// Fills the race view's service slots.
void install_race_view_services();
