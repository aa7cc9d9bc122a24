/*
 * Palettes hold 6-bit VGA components. encode_palette copies them and caps each at 63, and
 * set_colour_rgb8 scales 8-bit components down with rounding.
 */
#include "tools/writers/palette.h"

#include <algorithm>

namespace writers {

Bytes encode_palette(const Palette& palette) {
    Bytes out(palette.begin(), palette.end());
    for (auto& v : out) v = std::min<uint8_t>(v, 63);
    return out;
}

void set_colour_rgb8(Palette& palette, int index, int r, int g, int b) {
    // (v*63+127)/255 rounds to the nearest 6-bit value: 255 gives 63 and 128 gives 32. The index
    // must be 0..255.
    auto six = [](int v) { return static_cast<uint8_t>(std::clamp((v * 63 + 127) / 255, 0, 63)); };
    palette[index * 3] = six(r);
    palette[index * 3 + 1] = six(g);
    palette[index * 3 + 2] = six(b);
}

} // namespace writers
