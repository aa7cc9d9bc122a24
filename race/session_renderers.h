// The renderers of the session screens' own display kinds: the timing
// list, the car dots on the track map, the weather monitor's read-outs and
// the incident film with its caption. Installed with the other renderers.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

// Nine rows of the running order from g_timing_list_top: position, start
// number, driver and the gap (race) or best lap (other sessions).
void draw_timing_rows(ScreenElement& e);
// The cars on the traced outline, each a numbered badge of its dot set
// centred on its place (a plain dot where the screen loaded no set): first
// the leader while the map mode toggle is on (never in a test run), then
// the players' cars at their distance round the lap, on the track, in the
// pit lane or in the box; no other car. One player: the display's car 1
// and car 2 (its second and third word); several: each player's two race
// entries with that player's set.
void draw_track_map_dots(ScreenElement& e);
// Air and track temperature, humidity and the surface word of the weather
// slot at the time of day, into the weather monitor, and the day's curves
// under them.
void draw_track_state(ScreenElement& e);
// The day's four curves from 9:00 up to the time of day, each in its box
// (air temperature, track temperature, humidity, rain): two weather slots a
// column, a value v 0.42 v pixels above the box's bottom row, kept inside
// the box. Into the work buffer, and the background too when asked (a
// screen that paints them instead of drawing an element).
struct WeatherCurveBox {
    int32_t x, y, w, h;
};
void draw_weather_curves(const WeatherCurveBox (&boxes)[4], bool into_background);
// The next frame of the open film and its caption; at its end the film is
// closed, its place restored and the weather monitor redrawn.
void update_film_caption(ScreenElement& e);

// Stamps the outline of the weekend's track at (x, y) into the background
// and work buffers and traces the dots the map shows; 0 dots when the track
// has no outline.
void trace_session_map(int32_t x, int32_t y);
int32_t session_map_dots();
// The screen offset of the map pixel the car stands at; -1 when no map is
// traced or the entry races for no team.
int32_t map_pixel_of(int32_t entry);
// The cars the track map draws, in the order it draws them: the leader
// (player 0) while the map's toggle is on, never in a test run; then the
// players' race entries (with one player own_1 and own_2, the display's
// two cars, as player 1). No other car is drawn. Gives their count.
struct TrackMapCar {
    int32_t entry, player;
};
constexpr int32_t kTrackMapCarsMax = 1 + 2 * 4;
int32_t track_map_cars(int32_t own_1, int32_t own_2, TrackMapCar (&out)[kTrackMapCarsMax]);
// The dot of the traced outline a car at that lap distance is drawn at
// (0 when the track has no outline).
int32_t session_map_dot(float lap_distance);
// The player (1..4) whose team races entry, 0 for a computer car; with one
// player the current team's cars are player 1's.
int32_t car_player_slot(int32_t entry);
// The entries of the running order that race, in order (at most 30).
int32_t running_order_entries(int32_t* out);
// The surname as the timing lists and the films' captions show it: as the
// driver's file stores it (in capitals), at most size - 1 characters;
// empty for no driver.
void format_stored_surname(int32_t driver, char* out, int32_t size);
// Draws the cars within the last metres before the line into the
// finish-line strip of the work buffer (the strip restored first), each
// with its side view the screen loaded.
void draw_finish_line_strip();

// The schedule's wind gauge: the arrow of the wind's axis (screen elements
// 12 NE/SW, 13 SE/NW, 14 E/W, 15 N/S) into the work buffer, the speed with
// its jitter of up to 4 km/h either way (never below 0) into element 19 and
// the direction into element 20.
void draw_wind_gauge(ScreenElement& e);
// The direction's word and its arrow element; a direction outside 1..8 is "N".
const char* wind_direction_word(int32_t direction);
int32_t wind_arrow_element(int32_t direction);

// The file's own words back to their start-up values.
void reset_session_renderers_words();
