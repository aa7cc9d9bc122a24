// The words of a race weekend that the simulation writes and the 3D race
// view reads: the track path, the weather, the car the view follows, the
// cars' view states, the practice overlay texts and the cars of an accident.
// They live here so that both folders can reach them.
#pragma once
#include <cstdint>

#include "engine/enum_number.h"

#include "world/records/car_view_state.h"
#include "world/records/track_path_record.h"

// The track path of the race weekend (the test track in a test run); only
// the track loader and the map tracer write it.
extern TrackPathRecord& g_track_path;

// The weekend's weather; it changes a step at a time, dry to rain.
enum class Weather : int32_t { Dry = 1, Changeable = 2, Rain = 3 };
// Any number to a weather, clamped to the three there are.
constexpr Weather weather_from_number(int32_t n) { return static_cast<Weather>(n < 1 ? 1 : n > 3 ? 3 : n); }
extern Weather& g_weather;
extern int32_t& g_followed_car;       // the car the 3D view follows
// Cars of an accident the garage's cut-scene shows; -1 empty.
extern int16_t (&g_accident_cars)[4];
// The 3D view's state of each car, kept whether or not a view is shown.
extern CarViewState (&g_car_view_states)[kCarViewStates];

// The practice overlay the 3D view writes over its picture.
constexpr int kOverlayText = 64;
extern char g_overlay_title[kOverlayText], g_overlay_line[kOverlayText], g_overlay_gap[kOverlayText];
extern int32_t& g_overlay_mode;

// The garage screen's view choices, kept in save games: the large layout
// (1) or the small one with the followed car's panel (0), and the detail
// level 0..2 chosen with function keys 1..3.
extern int32_t& g_garage_large_layout;
extern int32_t& g_saved_detail_level;

// The file's words back to their start-up values.
void reset_race_view_record();
