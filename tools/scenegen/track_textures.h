// The textures of the track scenes (3D\TEXTUREN), painted from code in the
// palette the 3D content is drawn for (16 ramps of 16 levels): asphalt, the
// pit lane's concrete, kerbs, grass per climate, gravel, armco, tyre walls,
// crowds, garage fronts, the pit wall, advertising boards, house fronts,
// roofs, water, the start line's chequer and the trees (texel 0 is
// transparent). Every texture is square or twice as wide, a power of two.
#pragma once
#include <memory>
#include <vector>

#include "kit3d/pixel_map.h"

// The number of advertising boards (AD1.8 .. AD<n>.8) and of kerb colours
// (KERB1.8 red and white, KERB2.8 green and white, KERB3.8 blue and white).
inline constexpr int kAdBoards = 6;
inline constexpr int kKerbColours = 3;
std::vector<std::unique_ptr<k3d::PixelMap>> paint_track_textures();
