// The palette our generated 3D content is drawn for when it is looked at
// outside the game's screens (contact sheets, the race viewer): 16 ramps of
// 16 levels (grey, grey, green, red, blue, yellow, cyan, magenta, then
// grey), colour 0 black.
#pragma once
#include <cstdint>

#include "kit3d/pixel_map.h"

namespace k3d {

void preview_palette_rgb(uint8_t index, uint8_t rgb[3]);
// The colour map as RGB bytes through the preview palette.
void preview_rgb(const PixelMap& map, uint8_t* rgb);

} // namespace k3d
