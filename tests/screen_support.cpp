/*
 * Implements the drawing tests' helpers: whole screens as vectors and their first differing byte,
 * reads of the work buffer, and a plain square element. A test clears the work buffer to
 * kWorkFill, runs a renderer, then counts pixels changed outside the element's rectangle or a
 * colour along a row.
 */
#include "screen_support.h"

#include <cstring>

#include "engine/blitters.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/video.h"
#include "platform/display.h"

std::vector<uint8_t> screen_of(uint8_t colour) { return std::vector<uint8_t>(kScreenBytes, colour); }

std::vector<uint8_t> display_copy() {
    const uint8_t* d = plat::display_memory();
    return std::vector<uint8_t>(d, d + kScreenBytes);
}

long first_difference(const uint8_t* a, const uint8_t* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

void clear_work_buffer() { std::memset(g_work_buffer, kWorkFill, kScreenBytes); }

// Row-major with no bounds check, so (x, y) must lie on the screen; (3, 2) reads index 2 *
// kScreenWidth + 3.
uint8_t work_at(int x, int y) { return g_work_buffer[y * kScreenWidth + x]; }

int changed_outside(int x, int y, int w, int h) {
    int n = 0;
    for (int yy = 0; yy < kScreenHeight; ++yy)
        for (int xx = 0; xx < kScreenWidth; ++xx) {
            // The rectangle is half-open, so with w or h of zero every changed pixel counts as
            // outside.
            const bool inside = xx >= x && xx < x + w && yy >= y && yy < y + h;
            if (!inside && work_at(xx, yy) != kWorkFill) ++n;
        }
    return n;
}

int count_colour(int x, int y, int n, uint8_t colour) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += work_at(x + i, y) == colour;
    return count;
}

ScreenElement element_at(int x, int y, int w, int h) {
    ScreenElement e{};
    e.width = w;
    e.height = h;
    place_element(e, x, y, 1, 0);
    return e;
}

void solid_square_behaviour(ScreenElement* e, int32_t, int32_t) {
    if (g_element_message == kElementErase) copy_element_rect(g_background_buffer, g_work_buffer, *e);
    // Each row is filled from e->offset plus y whole screen widths, so the offset is taken as the
    // rectangle's top-left pixel.
    if (g_element_message == kElementDraw)
        for (int32_t y = 0; y < e->height; ++y)
            std::memset(g_work_buffer + e->offset + y * kScreenWidth, static_cast<uint8_t>(e->param[0]), e->width);
    if (g_element_message == kElementPresent) g_present_rect(g_work_buffer, *e);
}
