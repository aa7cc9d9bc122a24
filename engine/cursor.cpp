/*
 * Moves and redraws the software cursor without leaving it in the work buffer. Each move copies
 * the pixels under the affected rectangle from the work buffer into g_cursor_save_area, composes
 * the cursor there and presents that area. In the 3D-view state the display is read back first,
 * because the work buffer does not hold it. The mouse path keeps g_prev_mouse_x/y as the last
 * drawn place, while move_cursor gets both positions from its caller. A cursor whose area does not
 * fit the save area is not drawn.
 */
#include "engine/cursor.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/blitters.h"
#include "engine/mouse.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "platform/input.h"
#include "engine/game_link.h"

namespace {

ScreenElement& cursor() { return g_screen_elements[0]; }

// An area of the screen as an element, for the present slots and the save
// routines.
ScreenElement area(int32_t x, int32_t y, int32_t width, int32_t height) {
    ScreenElement e{};
    e.x = x;
    e.y = y;
    e.width = e.rect_width = width;
    e.height = e.rect_height = height;
    // Offsets are linear screen indices, row times kScreenWidth plus column; all three offset
    // fields start at the same place.
    e.offset = e.rect_offset = e.previous_offset = y * kScreenWidth + x;
    return e;
}

// The same area cut at column 640, for the slots that copy whole rows.
ScreenElement area_on_screen(int32_t x, int32_t y, int32_t width, int32_t height) {
    // Only the width is clipped, so x + width never passes kScreenWidth. For example, x =
    // kScreenWidth - 10 with width 32 gives width 10.
    return area(x, y, std::min(width, kScreenWidth - x), height);
}

void set_cursor_position(int32_t x, int32_t y) { set_cursor_element_position(x, y); }

bool cursor_fits_save_area(int32_t width, int32_t height) {
    // The product is taken in 64 bits so that large widths and heights cannot overflow before the
    // comparison.
    return static_cast<int64_t>(width) * height <= kCursorSaveAreaBytes;
}

// Composes the cursor into the save area at (dx, dy) of a block whose pitch
// is the block's width.
void compose_cursor(const ScreenElement& block, int32_t dx, int32_t dy) {
    // The save area is addressed with the block's width as its pitch, so the cursor's corner lands
    // at dy * block.width + dx.
    blit_transparent_frame_for_cursor(g_cursor_save_area + dy * block.width + dx, cursor(), block);
}

void move_through_display(int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y) {
    const ScreenElement& c = cursor();
    ScreenElement old_rect = area_on_screen(old_x, old_y, c.width, c.height);
    // The old place is presented straight from the work buffer, which never holds the cursor here,
    // and that erases it from the display.
    g_present_rect(g_work_buffer, old_rect);
    set_cursor_position(new_x, new_y);
    compose_cursor_over_display();
}

void move_as_union(int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y) {
    const ScreenElement& c = cursor();
    const int32_t left = std::min(old_x, new_x), top = std::min(old_y, new_y);
    // The union spans both rectangles. With old (100, 50), new (104, 53) and a 16 x 16 cursor, it
    // starts at (100, 50) and is 20 x 19.
    ScreenElement both = area(left, top, std::abs(new_x - old_x) + c.width, std::abs(new_y - old_y) + c.height);
    save_under_rect_for_cursor(g_work_buffer, g_cursor_save_area, both);
    compose_cursor(both, new_x - left, new_y - top);
    // A single present both erases the old place and shows the new one.
    g_present_save_area(g_cursor_save_area, both);
    set_cursor_position(new_x, new_y);
}

void move_apart(int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y) {
    const ScreenElement& c = cursor();
    // The element takes the new position first. Only the new rectangle goes through the save area,
    // while the old one is presented bare from the work buffer.
    set_cursor_position(new_x, new_y);
    ScreenElement here = area(new_x, new_y, c.width, c.height);
    save_under_rect_for_cursor(g_work_buffer, g_cursor_save_area, here);
    compose_cursor(here, 0, 0);
    g_present_element_area(g_work_buffer, area_on_screen(old_x, old_y, c.width, c.height));
    g_present_save_area(g_cursor_save_area, here);
}

void draw_cursor_at_mouse() {
    const int32_t old_x = g_prev_mouse_x, old_y = g_prev_mouse_y;
    if (cursor_over_3d_view()) {
        move_through_display(old_x, old_y, g_mouse_x, g_mouse_y);
    } else if (cursor_fits_save_area(cursor().width, cursor().height)) {
        move_apart(old_x, old_y, g_mouse_x, g_mouse_y);
    }
    // The previous position is updated even when nothing was drawn because the cursor was too
    // large.
    g_prev_mouse_x = g_mouse_x;
    g_prev_mouse_y = g_mouse_y;
}

} // namespace

bool cursor_size_fits(int32_t width, int32_t height) {
    // Moving pieces overlap only when |dx| <= width and |dy| <= height, so the union is at most 2
    // width x 2 height. A 16 x 16 frame therefore needs 1024 bytes.
    return cursor_fits_save_area(2 * width, 2 * height);
}

void set_cursor_element_position(int32_t x, int32_t y) {
    ScreenElement& c = cursor();
    c.x = x;
    c.y = y;
    c.offset = c.rect_offset = y * kScreenWidth + x;
    c.rect_width = c.width;
    c.rect_height = c.height;
}

int32_t cursor_over_3d_view() { return g_game_link.view_owns_display ? 1 : 0; }

void move_cursor(int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y) {
    const ScreenElement& c = cursor();
    if (cursor_over_3d_view()) {
        move_through_display(old_x, old_y, new_x, new_y);
        return;
    }
    const bool overlap = std::abs(new_x - old_x) <= c.width && std::abs(new_y - old_y) <= c.height;
    // The loader refuses larger cursors; one set by other means is not drawn.
    if (!cursor_size_fits(c.width, c.height)) {
        // The assert fires only in builds without NDEBUG. In the others, the element still takes
        // the new position, but nothing is drawn.
        assert(!"cursor frame too large for the save area");
        set_cursor_position(new_x, new_y);
        return;
    }
    if (overlap)
        move_as_union(old_x, old_y, new_x, new_y);
    else
        move_apart(old_x, old_y, new_x, new_y);
}

void compose_cursor_over_display() {
    const ScreenElement& c = cursor();
    if (!cursor_fits_save_area(c.width, c.height)) return;
    ScreenElement here = area(c.x, c.y, c.width, c.height);
    // The display is read back into the work buffer first, so that the saved pixels come from what
    // is actually shown.
    g_read_back_rect(g_work_buffer, here);
    save_under_rect_for_cursor(g_work_buffer, g_cursor_save_area, here);
    compose_cursor(here, 0, 0);
    g_present_save_area(g_cursor_save_area, here);
}

void redraw_mouse_cursor() {
    // g_cursor_enabled stays 0 across both driver calls and the draw, and is set to 1 only at the
    // end.
    g_cursor_enabled = 0;
    plat::mouse_set_position(g_mouse_set_x, g_mouse_set_y);
    cursor().frame = g_cursor_frame_base + 1;
    draw_cursor_at_mouse();
    plat::mouse_set_position(g_mouse_set_x, g_mouse_set_y);
    g_cursor_enabled = 1;
}

void redraw_cursor_in_place() {
    draw_cursor_at_mouse();
    g_cursor_enabled = 1;
}

void show_busy_cursor() {
    reset_mouse_state();
    g_cursor_busy_anim = 1;
    cursor().frame = g_cursor_frame_base + 2;
    redraw_mouse_cursor();
}

void show_normal_cursor() {
    reset_mouse_state();
    g_cursor_busy_anim = 0;
    cursor().frame = g_cursor_frame_base + 1;
    redraw_mouse_cursor();
}

void draw_cursor_into_work_buffer() {
    ScreenElement& c = cursor();
    if (!cursor_fits_save_area(c.width, c.height)) return;
    // This must be paired with remove_cursor_from_work_buffer while the element is unmoved,
    // because the restore writes back at the element's current rectangle.
    save_under_rect(g_work_buffer, g_cursor_save_area, c);
    draw_element_clipped_to_screen(g_work_buffer, c);
}

void remove_cursor_from_work_buffer() {
    const ScreenElement& c = cursor();
    if (!cursor_fits_save_area(c.width, c.height)) return;
    restore_under_rect(g_cursor_save_area, g_work_buffer, c);
}
