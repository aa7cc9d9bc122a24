/*
 * Draws lines, rectangle outlines and lines of sprite stamps into the work buffer. All three go
 * through step_line, which hands each point to a per-call visitor: draw_line and draw_rectangle
 * write clipped single pixels, and draw_sprite_line places and draws an element centred on each
 * point.
 */
#include "engine/lines.h"

#include <cstdlib>

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/utilities.h"
#include "engine/video.h"

namespace {

// Calls visit(x, y) for each point from (x1, y1) to (x2, y2). The loop ends
// on the stepped axis, so rounding of the other axis can never keep it
// running; the end point is visited last.
template <class Visit>
void step_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Visit visit) {
    const int32_t dx = x2 - x1, dy = y2 - y1;
    // A vertical line (dx 0) takes the second branch with slope 0, so x stays x1. A single point
    // (dx = dy = 0) skips both loops and is visited once.
    const float slope = dx != 0 ? static_cast<float>(dy) / static_cast<float>(dx) : 0.0f;
    int32_t x = x1, y = y1;
    if (std::abs(dx) > std::abs(dy)) {
        const int32_t step = dx > 0 ? 1 : -1;
        while (x != x2) {
            visit(x, y);
            x += step;
            // y is recomputed from the start point each step, so rounding errors don't pile up.
            // For (0, 0)-(4, 1) the slope is 0.25, and at x 2 the value 0.5 rounds up to y 1.
            y = round_to_int(static_cast<float>(y1) + static_cast<float>(x - x1) * slope);
        }
    } else {
        const int32_t step = dy > 0 ? 1 : -1;
        while (y != y2) {
            visit(x, y);
            y += step;
            if (slope != 0.0f) x = round_to_int(static_cast<float>(x1) + static_cast<float>(y - y1) / slope);
        }
    }
    visit(x2, y2);
}

void put_pixel(int32_t x, int32_t y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight) g_work_buffer[y * kScreenWidth + x] = colour;
}

} // namespace

void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    // A negative coordinate drops the whole line, whereas points past the right or bottom edge are
    // clipped one pixel at a time.
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return;
    step_line(x1, y1, x2, y2, [&](int32_t x, int32_t y) { put_pixel(x, y, colour); });
}

void draw_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    draw_line(x1, y1, x2, y1, colour);
    draw_line(x2, y1, x2, y2, colour);
    draw_line(x2, y2, x1, y2, colour);
    draw_line(x1, y2, x1, y1, colour);
}

void draw_sprite_line(ScreenElement& e, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    step_line(x1, y1, x2, y2, [&](int32_t x, int32_t y) {
        // A stamp that would stick out of the screen at all is skipped whole, not clipped.
        int32_t left = x - e.width / 2, top = y - e.height / 2;
        if (left < 0 || top < 0 || left + e.width > kScreenWidth || top + e.height > kScreenHeight) return;
        // The element is moved for each stamp, so after the call it stands at the last stamp
        // drawn.
        place_element(e, left, top, 1, 0);
        draw_element(g_work_buffer, e);
    });
}
