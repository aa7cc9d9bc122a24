// The scroll bar thumbs. Thumb pictures are raw frames as wide and as high
// as the bar; a thumb shows the top (or left) part of its picture.
#include <algorithm>

#include "engine/blitters.h"
#include "engine/element_paint.h"
#include "engine/element_renderers.h"
#include "engine/hotspots.h"
#include "engine/video.h"

namespace {

int64_t clamp(int64_t v, int64_t low, int64_t high) { return v < low ? low : v > high ? high : v; }

// The thumb's length: the bar less one pixel per hidden row (item).
int64_t thumb_length(int32_t bar, int32_t visible, int32_t total) {
    return total > visible ? int64_t{bar} - (int64_t{total} - visible) : bar;
}

} // namespace

void draw_vscroll_object(ScreenElement& e) {
    restore_element_rect(e);
    const int32_t h = e.height, total = param_of(e, 3), offset = param_of(e, 4);
    int64_t length = thumb_length(h, param_of(e, 1), total);
    int64_t top;
    if (length < 1) {
        // More hidden rows than pixels: a one-pixel thumb at the share of the offset.
        length = 1;
        top = e.y + (total > 0 ? int64_t{h} * offset / total : 0);
        if (top > e.y + h - 1) top = e.y + h - 1;
    } else {
        top = int64_t{e.y} + offset;
    }
    top = clamp(top, e.y, int64_t{e.y} + h - length);   // the thumb never leaves its bar
    const int32_t y = static_cast<int32_t>(top), rows = static_cast<int32_t>(length);
    set_hotspot_rect(e.value, "", e.x, y, e.x + e.width, y + rows, 1);
    param_of(e, 7) = e.y + h - rows;
    draw_frame_part_opaque(g_work_buffer, e, e.frame, e.x, y, e.width, rows);
}

void draw_hscroll_object(ScreenElement& e) {
    restore_element_rect(e);
    const int32_t w = e.width;
    // More hidden items than pixels would leave no thumb: it keeps one column.
    const int32_t length = static_cast<int32_t>(std::max<int64_t>(thumb_length(w, param_of(e, 1), param_of(e, 3)), 1));
    const int32_t left = static_cast<int32_t>(clamp(int64_t{e.x} + param_of(e, 4), e.x, int64_t{e.x} + w - length));
    set_hotspot_rect(e.value, "", left, e.y, left + length, e.y + e.height, 1);
    param_of(e, 7) = e.x + w - length;
    draw_frame_part_opaque(g_work_buffer, e, e.frame, left, e.y, length, e.height);
}
