/*
 * Measures and draws strings in two bitmap fonts whose glyphs are strings of rows separated by
 * '|', with '#' marking a set pixel. glyph picks the font's table entry for a character,
 * glyph_width reads the width from the first row, and draw_text walks the glyph string, clipping
 * each pixel to the map.
 */
#include "kit3d/text.h"

#include "kit3d/font_glyphs.h"

namespace k3d {

namespace {

const char* glyph(Font font, char ch) {
    const auto c = static_cast<unsigned char>(ch);
    const char* const* table = font == Font::large ? g_large_glyphs : g_small_glyphs;
    // Characters outside 32 .. 126 take the entry of character 32.
    return (c >= 32 && c <= 126) ? table[c - 32] : table[0];
}

// The width is the length of the first row alone.
int32_t glyph_width(const char* g) {
    int32_t w = 0;
    while (g[w] && g[w] != '|') ++w;
    return w;
}

} // namespace

int32_t font_height(Font font) { return font == Font::large ? 9 : 6; }

int32_t text_width(Font font, std::string_view text) {
    int32_t w = 0;
    for (char ch : text) w += glyph_width(glyph(font, ch)) + 1;
    // One column between glyphs but none after the last: widths 3 and 4 give 3 + 1 + 4 + 1 - 1 =
    // 8; empty text gives 0.
    return w > 0 ? w - 1 : 0;
}

void draw_text(PixelMap& pm, int32_t x, int32_t y, uint8_t colour, Font font, std::string_view text) {
    if (pm.type != pixel_index8) return;
    for (char ch : text) {
        const char* g = glyph(font, ch);
        const int32_t w = glyph_width(g);
        int32_t row = 0, col = 0;
        for (const char* p = g; *p; ++p) {
            if (*p == '|') {
                ++row;
                col = 0;
                continue;
            }
            const int32_t px = x + col, py = y + row;
            // Pixels are clipped one by one, so text partly off the map still draws its visible
            // part.
            if (*p == '#' && px >= 0 && py >= 0 && px < pm.width && py < pm.height) {
                pm.colour[static_cast<size_t>(py) * pm.stride + px] = colour;
            }
            ++col;
        }
        // Advances by the glyph's width plus the one-column gap, matching text_width.
        x += w + 1;
    }
}

} // namespace k3d
