// Materials of the 3D kit: how a face is coloured.
//   textured, unlit:   the texel as it is; texel 0 is transparent;
//   untextured, unlit: index_base;
//   untextured, lit:   index_base + round(i x (index_range - 1)) with the
//                      light's intensity i in 0 .. 1, per face, or per vertex
//                      and ramped across the face when smooth;
//   textured, lit:     the texel through the shade-table row round(i x (rows - 1)),
//                      per face.
#pragma once
#include <cstdint>
#include <string>

#include "kit3d/pixel_map.h"

namespace k3d {

enum : uint32_t {
    material_lit = 1,
    material_smooth = 4,
    material_perspective = 32,   // perspective-correct texture spans
};

struct Material {
    std::string name;
    uint32_t flags = 0;
    float ka = 0, kd = 0, ks = 0, power = 20;
    uint8_t index_base = 0;
    uint8_t index_range = 1;
    PixelMap* shade_table = nullptr;
    PixelMap* colour_map = nullptr;
    // u' = u m[0][0] + v m[1][0] + m[2][0], v' = u m[0][1] + v m[1][1] + m[2][1]
    float map_transform[3][2] = {{1, 0}, {0, 1}, {0, 0}};
};

// The material of faces that neither they nor any actor above them name.
const Material& default_material();

} // namespace k3d
