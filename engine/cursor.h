// The software cursor (screen element 0): moved by the mouse handler and
// redrawn by the main flow, always composed in g_cursor_save_area and
// presented from there, so the work buffer never holds it outside the
// render's present pass.
#pragma once
#include <cstdint>

// Whether a cursor frame of this size can move: the save area must hold the
// union of its old and new place, 2 width x 2 height.
bool cursor_size_fits(int32_t width, int32_t height);

// Puts the cursor element's position and rectangle at (x, y).
void set_cursor_element_position(int32_t x, int32_t y);

// The handler's move from the old to the new position (the element takes
// the new one): through the display in the 3D-view state, as one union when
// the rectangles overlap, else as two rectangles.
void move_cursor(int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y);

// Hands the position to the driver, shows the arrow (base + 1) at the mouse
// position and enables the cursor.
void redraw_mouse_cursor();
// The drawing part alone, with the current frame; enables the cursor.
void redraw_cursor_in_place();
void show_busy_cursor();
void show_normal_cursor();

// The render's cursor: drawn into the work buffer (the covered pixels kept
// in the save area) for the present pass, and taken out again.
void draw_cursor_into_work_buffer();
void remove_cursor_from_work_buffer();
// The 3D-view state: the display under the cursor read back into the work
// buffer, the cursor composed in the save area and presented there.
void compose_cursor_over_display();

// 1 in the race weekend's 3D-view state, where the display is not a copy of
// the work buffer.
int32_t cursor_over_3d_view();
