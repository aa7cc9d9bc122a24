// Text on the kit's colour maps in its two proportional bitmap fonts
// (ASCII 32 .. 126; other characters advance as a blank). Glyphs are one
// column apart; y is the top of the font's cell; drawing is clipped to the
// map.
#pragma once
#include <cstdint>
#include <string_view>

#include "kit3d/pixel_map.h"

namespace k3d {

enum class Font : uint8_t {
    large,   // 7 x 9: capitals 7 rows high, 2 rows of descenders
    small,   // 4 x 6: capitals 5 rows high, 1 row of descenders
};

int32_t font_height(Font font);
// Pixels from the left of the first glyph to the right of the last.
int32_t text_width(Font font, std::string_view text);
void draw_text(PixelMap& pm, int32_t x, int32_t y, uint8_t colour, Font font, std::string_view text);

} // namespace k3d
