// One picture of the race scene per frame: the view's size and mode, the
// camera in use and how it is aimed, the sky behind the scene, the car
// actors put where the simulation has the cars, and the text overlays.
#pragma once
#include <cstdint>

#include "kit3d/actor.h"
#include "kit3d/pixel_map.h"
#include "kit3d/render.h"

// 0 full resolution (sky HI), 1 half resolution shown doubled (LO), 2 the
// session screen's small view (KS).
extern int32_t g_view_mode;
extern int32_t g_view_width, g_view_height;
extern int32_t g_view_screen_row;       // 32 for a tall view, else 102
extern int32_t g_view_distance;         // far distance in metres
extern int32_t g_zoom_switch;           // 1: TV cameras turn freely and may zoom
extern int32_t g_background_colour;
extern k3d::Actor* g_current_camera;
// Overlays and how many frames they stay; text colour kViewTextColour.
extern char g_view_message[64];
extern int32_t g_view_message_frames;
extern int32_t g_overlay_frames;
extern char g_view_corner_text[32];
constexpr uint8_t kViewTextColour = 123;
// What the last frame drew.
extern k3d::RenderCounts g_view_render_counts;

// Sizes the view and reallocates its maps; mode 0..2.
void resize_race_view(int32_t width, int32_t height, int32_t mode);
// Distance setting 1..4: 150, 250, 350 or 450 m.
void set_view_distance(int32_t setting);
// "Camera%02d" of the number (1 for 0 and below), else Camera02 and number 2.
bool select_race_camera(int32_t number);
// The nearer limit (around the circle) for a value outside lo..hi (lo above
// hi wraps), hi on a tie.
uint16_t clamp_camera_angle(uint16_t value, uint16_t lo, uint16_t hi);
// The camera the car's place on the lap asks for: a TV camera of the
// track's zone table, or 1 on a car-bound stretch.
int32_t select_zone_camera(int32_t car);
// The car's actor at the simulation's point, turned along the track, raised
// and shifted by its lateral (or pit-box) offset.
void place_car_actor_3d(int32_t car);
// The sky picture's first row for a pitch and its column at the view's left
// edge for a heading, in the current view mode (three repeats a turn).
int32_t sky_source_row(uint16_t pitch);
int32_t sky_source_column(uint16_t heading, int32_t width);
// Background colour, then the mode's sky from the heading's column and the
// pitch's row.
void draw_sky_backdrop(k3d::PixelMap& colour, uint16_t heading, uint16_t pitch);
// The screen palette the view is shown with (768 bytes of 6-bit RGB): the
// generated scene's colours then go to their nearest colours of it before
// the texts and markers are drawn. Null (the start) keeps the scene's own
// colours, as the viewer and the contact sheets show them.
void set_view_screen_palette(const uint8_t* palette);
// The scene's colours of the map to the screen palette's (nothing without one).
void remap_view_colours(k3d::PixelMap& colour);
// One frame into the scene's colour map: camera number -2 (as it is), -1
// (behind the car, looking back), 0 (above the car at height h), 1 (on the
// car), 2 and up (TV camera following the car). Cars are placed before.
void render_race_view(int32_t camera, int32_t car, float overhead_height);
// How many pixels of the last frame show the car (drawn alone, nothing
// nearer in the frame's depth); 0 for a car off the scene.
int32_t count_car_pixels(int32_t car);
// The car slot under (x, y) of the view, 0xFFFF for none.
int32_t pick_car_at_point(int32_t x, int32_t y);

// The file's own words back to their start-up values.
void reset_race_view_words();
