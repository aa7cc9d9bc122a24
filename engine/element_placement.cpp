/*
 * Sets each element's position, frame and dirty flag and, with every placement or move, the redraw
 * rectangle (rect_offset, rect_width, rect_height) that later erasing and presenting use. Plain
 * placement takes offsets as y * 640 + x. Clip placement also records whether any part is on the
 * screen and the cut on each side, and limits its rectangle to the visible part. The immediate
 * updates erase, draw and present one element through the work buffer, with the cursor composed in
 * only for the present.
 */
#include "engine/element_placement.h"

#include <cstdlib>
#include <vector>

#include "engine/blitters.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/video.h"

namespace {

// The shifted plane puts the screen at sx 640 .. 1279, sy 480 .. 959.
int32_t clip_visible(const ScreenElement& e) {
    // Each test rejects one side: at or below the bottom edge, wholly above the top, wholly left,
    // or at or past the right edge. A 50-wide element at x = -50 gives sx + width = 640 and is not
    // visible; at x = -49 one column shows if its rows are on the screen.
    int32_t sx = e.x + kScreenWidth, sy = e.y + kScreenHeight;
    if (sy >= 2 * kScreenHeight) return 0;
    if (sy + e.height <= kScreenHeight) return 0;
    if (sx + e.width <= kScreenWidth) return 0;
    if (sx >= 2 * kScreenWidth) return 0;
    return 1;
}

// The offset of the visible top-left pixel and the four cut amounts.
void set_clip_cuts(ScreenElement& e) {
    // Example: x = -10, y = 5, width 50, height 20 gives offset 3200 (row 5, column 0), a left cut
    // of 10 and no other cut, so 40 columns show.
    e.offset = max_int(e.y, 0) * kScreenWidth + max_int(e.x, 0);
    e.param[kClipTop] = e.y < 0 ? -e.y : 0;
    e.param[kClipBottom] = max_int(e.y + e.height - kScreenHeight, 0);
    e.param[kClipLeft] = e.x < 0 ? -e.x : 0;
    e.param[kClipRight] = max_int(e.x + e.width - kScreenWidth, 0);
}

int32_t visible_width(const ScreenElement& e) { return e.width - e.param[kClipLeft] - e.param[kClipRight]; }
int32_t visible_height(const ScreenElement& e) { return e.height - e.param[kClipTop] - e.param[kClipBottom]; }

// Composes the cursor (screen element 0) into the work buffer over the
// element, presents through the slot and puts the saved pixels back.
void present_with_cursor(ScreenElement& e, PresentRoutine present) {
    // The cursor is used only when it has a frame and its top-left corner is on the screen. The
    // pixels under its rectangle are saved first and put back after the present, so the work
    // buffer keeps no cursor image.
    ScreenElement& cursor = g_screen_elements[0];
    bool with_cursor = current_frame(cursor) != nullptr && cursor.x >= 0 && cursor.y >= 0 &&
                       cursor.x < kScreenWidth && cursor.y < kScreenHeight;
    std::vector<uint8_t> saved;
    if (with_cursor) {
        saved.resize(static_cast<size_t>(cursor.width) * static_cast<size_t>(cursor.height));
        save_under_rect(g_work_buffer, saved.data(), cursor);
        draw_element_clipped_to_screen(g_work_buffer, cursor);
    }
    present(g_work_buffer, e);
    if (with_cursor) restore_under_rect(saved.data(), g_work_buffer, cursor);
}

} // namespace

void place_element(ScreenElement& e, int32_t x, int32_t y, int32_t frame, int32_t dirty) {
    e.clipped = 0;
    e.x = x;
    e.y = y;
    e.offset = y * kScreenWidth + x;
    e.previous_offset = e.rect_offset = e.offset;
    e.rect_width = e.width;
    e.rect_height = e.height;
    e.frame = frame;
    e.dirty = dirty;
}

void place_element_clipped(ScreenElement& e, int32_t x, int32_t y, int32_t frame, int32_t dirty) {
    e.clipped = 1;
    e.x = x;
    e.y = y;
    // When nothing shows, the rectangle falls back to the full size and kClipRectNotEmpty ends 0;
    // otherwise the rectangle is the visible part after the cuts.
    e.param[kClipVisible] = clip_visible(e);
    e.param[kClipRectNotEmpty] = e.param[kClipVisible];
    set_clip_cuts(e);
    e.frame = frame;
    e.dirty = dirty;
    e.previous_offset = e.rect_offset = e.offset;
    if (e.param[kClipVisible]) {
        e.rect_width = visible_width(e);
        e.rect_height = visible_height(e);
    } else {
        e.rect_width = e.width;
        e.rect_height = e.height;
        e.param[kClipRectNotEmpty] = 0;
    }
}

void move_element(ScreenElement& e, int32_t x, int32_t y) {
    int32_t old_offset = e.offset;
    e.previous_offset = old_offset;
    e.x = x;
    e.y = y;
    e.offset = y * kScreenWidth + x;
    if (e.offset != old_offset) {
        e.dirty = 1;
        // The old position comes back from the old offset by division and remainder, and the
        // rectangle is the union of both positions: a 30 x 20 sprite moved from (100, 50) to (110,
        // 40) gives a 40 x 30 rectangle at (100, 40).
        int32_t oy = old_offset / kScreenWidth, ox = old_offset % kScreenWidth;
        e.rect_offset = min_int(y, oy) * kScreenWidth + min_int(x, ox);
        e.rect_width = e.width + std::abs(x - ox);
        e.rect_height = e.height + std::abs(y - oy);
    } else {
        e.rect_offset = e.offset;
        e.rect_width = e.width;
        e.rect_height = e.height;
    }
}

void move_element_clipped(ScreenElement& e, int32_t x, int32_t y) {
    const bool was_visible = e.param[kClipVisible] != 0;
    // Old position and visible size are taken here, before set_clip_cuts overwrites the offset and
    // cuts they come from.
    const int32_t ox = e.offset % kScreenWidth, oy = e.offset / kScreenWidth;
    const int32_t old_width = visible_width(e), old_height = visible_height(e);
    const bool unmoved = x == e.x && y == e.y;

    e.previous_offset = e.offset;
    e.x = x;
    e.y = y;
    e.param[kClipVisible] = clip_visible(e);
    e.param[kClipRectNotEmpty] = 1;
    if (e.param[kClipVisible]) {
        e.dirty = 1;
        set_clip_cuts(e);
        const int32_t nx = e.offset % kScreenWidth, ny = e.offset / kScreenWidth;
        const int32_t new_width = visible_width(e), new_height = visible_height(e);
        if (!was_visible) {
            e.rect_offset = e.offset;
            e.rect_width = new_width;
            e.rect_height = new_height;
        } else {
            // With both positions visible, the rectangle spans from the smaller corner to the
            // farther visible edge. An old part at x 600 (40 wide) and a new one at x 620 (20
            // wide) give left 600 and width 40.
            const int32_t left = min_int(nx, ox), top = min_int(ny, oy);
            e.rect_offset = top * kScreenWidth + left;
            e.rect_width = std::abs(max_int(ox + old_width, nx + new_width) - left);
            e.rect_height = std::abs(max_int(oy + old_height, ny + new_height) - top);
        }
    }
    // An element that leaves the screen keeps the rectangle it had when last
    // visible, so the next erase removes its last image.
    if (e.rect_width <= 0 || e.rect_height <= 0) e.param[kClipRectNotEmpty] = 0;
    if (!was_visible && !e.param[kClipVisible]) e.param[kClipRectNotEmpty] = 0;
    // An element that did not move has dirty cleared, even when it is visible.
    if (unmoved) e.dirty = 0;
}

void update_element_now(ScreenElement& e, int32_t mode) {
    g_cursor_enabled = 0;
    // Any mode but 123 erases from the background and any mode but 0 draws, so mode 1 does both.
    if (mode != kUpdateNoErase) copy_element_rect(g_background_buffer, g_work_buffer, e);
    if (mode != kUpdateNoDraw) draw_element(g_work_buffer, e);
    present_with_cursor(e, g_present_rect);
    g_cursor_enabled = 1;
}

void update_clipped_element_now(ScreenElement& e) {
    g_cursor_enabled = 0;
    restore_clipped_element_background(g_background_buffer, g_work_buffer, e);
    draw_element_trimmed(g_work_buffer, e);
    present_with_cursor(e, g_present_clipped_rect);
    g_cursor_enabled = 1;
}

void blit_frame_into_element(ScreenElement& target, int32_t x, int32_t y, ScreenElement& source,
                             int32_t source_frame) {
    blit_frame_into_element_frame(1, target, x, y, source, source_frame);
}

void blit_frame_into_element_frame(int32_t target_frame, ScreenElement& target, int32_t x, int32_t y,
                                   ScreenElement& source, int32_t source_frame) {
    if (target_frame < 1 || target_frame > kMaxElementFrames || target.frames[target_frame] == nullptr) return;
    if (x < 0 || y < 0 || x + source.width > target.width || y + source.height > target.height) return;
    // The blitter reads the source's current frame, so the requested frame is set only for this
    // call and the caller's frame is restored afterward. The destination begins y rows of
    // target.width bytes plus x in: (10, 5) in a 100-wide target is byte 510.
    int32_t kept = source.frame;
    source.frame = source_frame;
    blit_transparent_frame_into_element(target.frames[target_frame] + y * target.width + x, source, target);
    source.frame = kept;
}
