// Palettes: 256 colours of red, green and blue, each 0..63 (VGA DAC values).
#pragma once
#include <array>

#include "tools/writers/bytes.h"

namespace writers {

using Palette = std::array<uint8_t, 768>;

// The 768 content bytes of a palette entry; components above 63 are cut to 63.
Bytes encode_palette(const Palette& palette);

// One colour from 8-bit components (rounded to the nearest 6-bit value).
void set_colour_rgb8(Palette& palette, int index, int r, int g, int b);

} // namespace writers
