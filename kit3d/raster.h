// The triangle filler of the 3D kit: screen-space triangles into an 8-bit
// colour map and its 16-bit depth map. Pixel (i, j) is covered when its
// centre (i + 0.5, j + 0.5) lies inside (top-left rule on the edges); the
// depth test is strictly nearer, then both maps are written.
#pragma once
#include <cstdint>

#include "kit3d/pixel_map.h"

namespace k3d {

// A corner on the screen. d is the depth value (0 .. 65,534, linear on the
// screen), s the ramp position (Gouraud), u and v texel coordinates and q
// the reciprocal of the view depth (perspective-correct textures).
struct ScreenVertex {
    float x, y, d, s, u, v, q;
};

enum class SpanKind : uint8_t { flat, ramp, texture, texture_perspective };

struct SpanStyle {
    SpanKind kind = SpanKind::flat;
    uint8_t colour = 0;              // flat
    uint8_t ramp_base = 0;           // ramp: base + round(s) with s in 0 .. ramp_last
    uint8_t ramp_last = 0;
    const PixelMap* texture = nullptr;
    const uint8_t* texel_table = nullptr;   // lit textures: the shade row, else null
};

void fill_triangle(PixelMap& colour, PixelMap& depth, const ScreenVertex& a, const ScreenVertex& b,
                   const ScreenVertex& c, const SpanStyle& style);

} // namespace k3d
