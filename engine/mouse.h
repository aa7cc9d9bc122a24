// The mouse handler and the words it shares with the main flow. The
// platform calls the handler at pump points with the button state and the
// driver coordinates (pixels x 8). The handler writes the position and
// button words and moves the software cursor (screen element 0) itself,
// composing it outside the work buffer; consumers clear g_left_pressed to
// take a click.
#pragma once
#include <cstdint>

extern int32_t g_mouse_x;          // pointer position in screen pixels
extern int32_t g_mouse_y;
extern int32_t g_prev_mouse_x;     // where the cursor was last drawn
extern int32_t g_prev_mouse_y;
extern int32_t g_mouse_set_x;      // driver coordinates handed over by redraw_mouse_cursor
extern int32_t g_mouse_set_y;
extern uint8_t g_left_pressed;     // 1 from a left press until the release
// Left presses counted since a reader set it to 0: one who looks now and
// then (the film player, once a record) learns of a click already let go.
extern int32_t g_left_presses;
extern uint8_t g_left_held;        // 1 while the left button is down
extern int32_t g_left_held_ticks;  // ticks the left button has been held
extern uint8_t g_right_pressed;    // 1 while the right button is down, help pointer off
extern int32_t g_right_held;       // 1 while the right button is down
extern int32_t g_last_click_command;   // cleared on every left release
extern uint8_t g_cursor_enabled;   // 1 = the handler may move and draw the cursor
extern int32_t g_cursor_busy_anim; // 1 while the busy cursor animates
extern uint8_t g_mouse_handler_busy;
// 0 or 9: which of the cursor's two colour sets suits the current palette;
// the cursor shows frame base + 1 as its arrow.
extern int32_t g_cursor_frame_base;

// The cursor's rectangle, or the union of its old and new rectangle, with
// the cursor composed in: a cursor frame must keep 2w x 2h within it.
constexpr int kCursorSaveAreaBytes = 3844;
extern uint8_t g_cursor_save_area[kCursorSaveAreaBytes];

void on_mouse_event(int buttons, int x, int y);
void install_mouse_handler();
void remove_mouse_handler();
// Driver reset, range 0 .. width x 8 - 16 and 0 .. height x 8 - 16, the
// pointer and the cursor element at (320, 200).
void set_mouse_range(int32_t width, int32_t height);
// Drops the pending presses and parks the cursor (disabled) at the mouse
// position; redraw_mouse_cursor shows it again.
void reset_mouse_state();

// start_input: range, mouse handler, keyboard handler; stop_input undoes it.
// start_input also installs the film player's input hooks.
void start_input();
void stop_input();
