#include "engine/mouse.h"

int32_t g_mouse_x = 0;
int32_t g_mouse_y = 0;
uint8_t g_left_pressed = 0;
int32_t g_left_held_ticks = 0;
uint8_t g_cursor_enabled = 0;
int32_t g_cursor_frame_base = 0;
