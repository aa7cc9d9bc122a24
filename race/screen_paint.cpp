/*
 * Paints filled boxes, frames and restored areas into the work buffer and the background buffer
 * alike, clipped to the screen, and sets up single text elements. Writing both buffers keeps a
 * painted area when elements are later drawn over it from the background.
 */
#include "race/screen_paint.h"

#include <algorithm>
#include <cstring>

#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/video.h"
#include "engine/text_styles.h"

void paint_fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    // The columns are clipped once. An area lying wholly off the left or right edge returns before
    // any row is touched.
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
    if (x0 >= x1) return;
    for (int32_t yy = std::max(y, 0); yy < std::min(y + h, kScreenHeight); ++yy) {
        std::memset(g_work_buffer + yy * kScreenWidth + x0, colour, static_cast<size_t>(x1 - x0));
        std::memset(g_background_buffer + yy * kScreenWidth + x0, colour, static_cast<size_t>(x1 - x0));
    }
}

// Four one-pixel fills, one per edge, so each corner pixel is painted by two edges.
void paint_frame(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    paint_fill(x, y, w, 1, colour);
    paint_fill(x, y + h - 1, w, 1, colour);
    paint_fill(x, y, 1, h, colour);
    paint_fill(x + w - 1, y, 1, h, colour);
}

void paint_restore(const std::vector<uint8_t>& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    // Offsets into the picture are taken as screen offsets, so nothing is copied unless it is a
    // full screen.
    if (picture.size() != static_cast<size_t>(kScreenBytes)) return;
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
    if (x0 >= x1) return;
    for (int32_t yy = std::max(y, 0); yy < std::min(y + h, kScreenHeight); ++yy) {
        const size_t at = static_cast<size_t>(yy) * kScreenWidth + x0;
        std::memcpy(g_work_buffer + at, picture.data() + at, static_cast<size_t>(x1 - x0));
        std::memcpy(g_background_buffer + at, picture.data() + at, static_cast<size_t>(x1 - x0));
    }
}

void place_screen_text(int32_t element, int32_t x, int32_t y, int32_t w, const char* text, int32_t colour) {
    ScreenElement& e = g_screen_elements[element];
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, w, 9, kStyleDLeft);
    e.text = text;
    mark_element_dirty(e);
}
