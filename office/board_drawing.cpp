/*
 * Draws the pieces the office boards share into g_work_buffer: a row of up to five grade symbols,
 * a frame two pixels wide, and a filled rectangle cut to the screen.
 */
#include "office/board_drawing.h"

#include <algorithm>

#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/lines.h"
#include "engine/video.h"

void draw_grade_symbols(ScreenElement& symbols, int32_t x, int32_t y, int32_t count, bool with_empty) {
    for (int32_t i = 0; i < 5; ++i) {
        // For example, count 3 with with_empty draws frames 1,1,1,2,2 at x, x+14 … x+56; without
        // with_empty it stops after the third.
        if (i >= count && !with_empty) break;
        place_element(symbols, x + 14 * i, y, i < count ? 1 : 2, 0);
        draw_element(g_work_buffer, symbols);
    }
}

void draw_mark_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    draw_rectangle(x1, y1, x2, y2, colour);
    draw_rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1, colour);
}

void fill_work_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    // Rows and columns are clamped to the screen, so x -5 and w 10 fill columns 0..4; a width or
    // height of 0 or less fills nothing.
    for (int32_t r = std::max(0, y); r < std::min(kScreenHeight, y + h); ++r)
        for (int32_t c = std::max(0, x); c < std::min(kScreenWidth, x + w); ++c) g_work_buffer[r * kScreenWidth + c] = colour;
}
