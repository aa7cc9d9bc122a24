// The frame every screen loop runs: hit tests, housekeeping, the screen's
// own work, the input pass, the render, the tick wait, then the right
// button, the calendar and the global checks. The message senders, the
// housekeeping, the input dispatch and the small redraw routines of screen
// building live here; the renderer and the turn bar have files of their own.
#pragma once
#include <cstdint>

#include "engine/screen_element.h"
#include "engine/screen_loop_words.h"

extern int32_t& g_frame_counter;        // once a frame; animations pace themselves by it
extern int32_t& g_screen_element_count; // n of the last render
extern int32_t& g_shortcut_request;     // a screen code a quick icon of the status panel left (0 = none)
extern int32_t& g_location_hit;         // this frame's location hotspot hit
// The left button as the input pass saw it (one snapshot for every
// behaviour), and 1 when it was still held after the last input pass.
extern int32_t& g_button_down;
extern int32_t& g_input_lock;

// The element's behaviour answers one message; marker 99 gets none, and
// the draw message skips every marker above 98.
void send_input_message(ScreenElement& e, int32_t hit, int32_t action);
void send_erase_message(ScreenElement& e);
void send_draw_message(ScreenElement& e);
void send_present_message(ScreenElement& e);

// CD music replay, online help, pending speech. Dirty flags are cleared
// after the render's present pass instead (see render_screen_elements), so
// the arguments are kept for the callers only.
void run_frame_housekeeping(int32_t n_screen, int32_t n_global);
// The input message to screen elements 1 .. n_screen (screen_hit, action),
// then to the location's elements (location_hit, 0); the turn timer; the
// input lock for the next frame.
void dispatch_element_input(int32_t n_screen, int32_t screen_hit, int32_t location_hit, int32_t action);

// dirty := 0 for screen elements 1 .. 179 and location elements 1 .. 49.
void clear_all_element_dirty_flags();
// dirty := 1 for location elements 1 .. n, except click areas and marker 99.
void mark_location_elements_dirty(int32_t n);
// While a screen is built: the draw message to the dirty location elements
// 1 .. 9 and screen elements 1 .. n, then the turn bar when shown; nothing
// is erased or presented.
void redraw_all_dirty_elements(int32_t n);
// The same without the location elements.
void redraw_dirty_screen_elements(int32_t n);

// Step 1: location and screen hotspot hits; the status panel's icons unless
// in a race-weekend session or no_panel. A pressed icon goes to
// open_quick_icon (when given); no icon clears g_shortcut_request.
void hit_test_frame_hotspots(int32_t zone_count, int32_t no_panel, void (*open_quick_icon)(int32_t icon));
// Steps 6 to 10: the tick wait, the right button leaves, the frame counter,
// a pending calendar event, the global checks.
void finish_frame();
// A whole frame in the common order, for screens without work of their own.
void run_screen_frame(int32_t n_screen, int32_t zone_count, int32_t action);

// Routines the behaviours call inside the frame.

// The wipe display: the element's frame opaquely into the work buffer, then
// the columns from k = width x 0.01 x value x 0.001 on (value in thousandths
// of a per cent) copied back from the background.
void copy_wipe_lines(ScreenElement& e);
// The stepped slider's drag: the knob follows g_hit_x minus its grab offset
// (p4) within p1 .. p2, its hotspot (index, in g_location_hotspots when
// table is 0, else g_screen_hotspots) moves with it, and its frame becomes
// its position 1 .. p5.
void drag_slider_element(ScreenElement& e, int32_t index, int32_t table);
// The pit-stop screen's crew animations (screen elements 7 .. 22): whether
// any still runs, and stage 2 once only element 22 does.

// The file's words back to their start-up values.
void reset_frame_cycle_record();
