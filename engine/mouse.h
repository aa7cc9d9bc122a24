// Words the mouse handler shares with the main flow. The handler writes the
// position and button words; consumers clear g_left_pressed to take a click.
#pragma once
#include <cstdint>

extern int32_t g_mouse_x;          // pointer position in screen pixels
extern int32_t g_mouse_y;
extern uint8_t g_left_pressed;     // 1 from a left press until the release
extern int32_t g_left_held_ticks;  // ticks the left button has been held
extern uint8_t g_cursor_enabled;   // 1 = the handler may move and draw the cursor
// 0 or 9: which of the cursor's two colour sets suits the current palette;
// the cursor shows frame base + 1 as its arrow.
extern int32_t g_cursor_frame_base;
