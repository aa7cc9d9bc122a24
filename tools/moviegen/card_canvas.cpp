/*
 * Draws on an 8-bit indexed Canvas. Rectangles are clipped, then filled row by row; discs test
 * each pixel against r². Text is drawn as one scale-sized fill_card_rect per lit font cell, so it
 * is clipped the same way. Measuring and drawing share the 6-cell advance, and centring relies on
 * this.
 */
#include "tools/moviegen/card_canvas.h"

#include "tools/writers/bitmap_font.h"

#include <algorithm>



void fill_card_rect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(c.width, x + w), y1 = std::min(c.height, y + h);
    for (int yy = y0; yy < y1; ++yy)
        std::fill(c.row(yy) + x0, c.row(yy) + std::max(x0, x1), colour);
}

void fill_card_disc(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    for (int yy = std::max(0, cy - r); yy <= std::min(c.height - 1, cy + r); ++yy)
        for (int xx = std::max(0, cx - r); xx <= std::min(c.width - 1, cx + r); ++xx)
            if ((xx - cx) * (xx - cx) + (yy - cy) * (yy - cy) <= r * r) c.row(yy)[xx] = colour;
}

int measure_card_text(int scale, std::string_view text) {
    if (text.empty()) return 0;
    // The last glyph's trailing blank cell is not counted: 3 characters at scale 2 measure 36 - 2
    // = 34.
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

void draw_card_text(Canvas& c, int x, int y, int scale, uint8_t colour, std::string_view text) {
    for (char ch : text) {
        if (const char* const* rows = writers::bitmap_font_rows(ch)) {
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    if (rows[r][k] == '#') fill_card_rect(c, x + k * scale, y + r * scale, scale, scale, colour);
        }
        x += 6 * scale;
    }
}

void draw_card_text_centred(Canvas& c, int y, int scale, uint8_t colour, std::string_view text) {
    // The result is halved, then rounded down to an even x. With width 100, scale 2 and 3
    // characters: (100 - 34) / 2 = 33 → 16 → 32.
    draw_card_text(c, (c.width - measure_card_text(scale, text)) / 2 / 2 * 2, y, scale, colour, text);
}
