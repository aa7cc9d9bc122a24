/*
 * Maps a colour index to a preview RGB. The low 4 bits pick a level of 15..255; the high 4 bits
 * pick a ramp whose lit channels get the level and the others a quarter of it. E.g. index 0x23
 * gives (15, 63, 15). Ramps 8..15 fall back to ramp 0.
 */
#include "kit3d/preview_palette.h"

namespace k3d {

void preview_palette_rgb(uint8_t i, uint8_t rgb[3]) {
    static const uint8_t hue[8][3] = {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {1, 0, 0},
                                      {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    const int level = (i % 16 + 1) * 16 - 1;
    const uint8_t* h = hue[i / 16 < 8 ? i / 16 : 0];
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(i == 0 ? 0 : (h[c] ? level : level / 4));
}

void preview_rgb(const PixelMap& map, uint8_t* rgb) {
    const size_t n = static_cast<size_t>(map.width) * map.height;
    // Also stops at the end of the colour vector, so a map with fewer bytes than width x height
    // leaves the rest of rgb untouched.
    for (size_t p = 0; p < n && p < map.colour.size(); ++p) preview_palette_rgb(map.colour[p], rgb + 3 * p);
}

} // namespace k3d
