// The garage screen with the big 3D view (weekend sub-state 2): the running
// session watched from any car with the overhead, automatic, car-bound and
// manual TV cameras; cars followed from the six-row race monitor, the
// drivers' strip, the followed car's neighbours or a click into the view; a
// small layout with the followed car's panel and the track map, or a large
// view; function keys for detail, resolution and view distance; the race
// sound and the accident cut-scene. The session runs in whole 0.1 s steps
// as the 100 Hz timer's ticks add up, so its times are those of every other
// screen.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"

constexpr int32_t kGarageViewElements = 68;
constexpr int32_t kGarageViewHotspots = 40;
constexpr int32_t kGarageAction = 2;
constexpr int32_t kOverlayShownFrames = 155;
constexpr int32_t kViewMessageFrames = 20;
constexpr int32_t kMaxStepsPerFrame = 10;

// Screen words kept between visits (the layout and the detail level are the
// world's, kept in save games).
extern int32_t& g_garage_camera;      // -1 car backward, 0 overhead, 1 car forward, 2.. TV
extern int32_t& g_auto_camera;        // the track's zones choose the camera
extern int32_t& g_onboard_backward;   // the car-bound camera looks back
extern int32_t& g_overhead_height;    // 7..100 metres
extern int32_t& g_view_size_applied;  // 1 full resolution, 3 half resolution doubled
extern int32_t& g_followed_row;       // the followed car's row in the running order
extern int32_t& g_last_row;           // 23, or 1 in a test run
extern int32_t& g_last_click_id;      // not handled again until the button is let go
// What the last frame drew (tests, trace).
extern int32_t& g_garage_drawn_camera;
extern int64_t& g_garage_frames;
extern int32_t& g_garage_steps;

void run_garage_screen(int32_t element_count);
// The click handler (weekend action 2): the element's hotspot id.
void on_garage_click(ScreenElement* element, int32_t id);
// The view's size and place from g_view_size_applied and the layout;
// announce shows "Resolution high" or "Resolution low".
void layout_garage_view(int32_t announce);
// The 3D panel: every car placed, the frame of the followed car from the
// screen's camera drawn into the view's pixels (presented with the view's
// element). Returns the camera drawn.
int32_t draw_garage_view();
// The small layout's panel: the followed car, and on race day the cars
// ahead and behind with their gaps.
void update_followed_car_panel();
// Function keys 1..3 (detail), 9..12 (distance), cursor up and down
// (overhead height) from g_last_key.
void handle_garage_view_keys();

// A human car waiting in its box leaves for the pit-stop screen, one
// called to the inspection for the inspection screen; both come back to
// this screen (the return screens are 2 on every path). The check's result.
int32_t check_garage_pit_stop();

// The TV camera before or after `camera` among 2..last (wrapping).
int32_t previous_tv_camera(int32_t camera, int32_t last);
int32_t next_tv_camera(int32_t camera, int32_t last);
// Whole steps of the counted ticks: 10 ticks a step, at most `most`; the
// rest of the ticks stays counted (beyond `most` steps they are dropped).
int32_t take_clock_steps(int32_t& ticks, int32_t most);
// The rectangle of the view's hotspot for the layout.
void garage_view_hotspot(int32_t large, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
// The screen's words as a new weekend starts them: the automatic cameras,
// no row followed, the detail level back to high; the view size (F5 / F6)
// and the overhead camera's height (Up / Down) are kept from weekend to
// weekend.
void reset_garage_view_words();

// The file's own words back to their start-up values.
void reset_garage_view_screen_words();

// The file's words back to their start-up values.
void reset_garage_view_screen_record();
