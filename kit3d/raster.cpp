/*
 * Rasterises one screen triangle into a colour map and its matching depth map. Attributes become
 * plane gradients anchored at corner a, and the corners are sorted top to bottom. Each covered row
 * is bounded by the long edge and by the short edge (top to middle, then middle to bottom), and
 * each attribute is stepped by its x gradient along the span. The style picks flat colour, a
 * clamped ramp, an affine texture, or a perspective texture that steps u*q, v*q and q and divides
 * per pixel.
 */
#include "kit3d/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit3d/math3d.h"

namespace k3d {

namespace {

// Rounds toward +infinity. The cast truncates toward zero, so a positive fraction needs one more:
// 2.3 gives 3 and -2.3 gives -2.
inline int32_t ceil_int(float x) {
    const int32_t i = static_cast<int32_t>(x);
    return (static_cast<float>(i) < x) ? i + 1 : i;
}

// Rounds toward -infinity: -2.3 truncates to -2, which is above x, so the result is -3.
inline int32_t floor_int(float x) {
    const int32_t i = static_cast<int32_t>(x);
    return (static_cast<float>(i) > x) ? i - 1 : i;
}

// Plane gradients of one attribute over the triangle.
struct Gradient {
    float dx, dy;
};

// Solves the plane through the three corners by Cramer's rule. E.g. values 0, 1, 0 at (0, 0), (1,
// 0), (0, 1) give area 1, dx = 1, dy = 0.
inline Gradient gradient(float a0, float a1, float a2, float x10, float y10, float x20, float y20, float inv_area) {
    return {((a1 - a0) * y20 - (a2 - a0) * y10) * inv_area, ((a2 - a0) * x10 - (a1 - a0) * x20) * inv_area};
}

// Non-positive and NaN depths become 0 (nearest). Larger ones stop at 65,534, so they still beat a
// map cleared to 0xFFFF under the strict test.
inline uint16_t depth_value(float d) {
    if (!(d > 0)) return 0;
    if (d > 65534.0f) return 65534;
    return static_cast<uint16_t>(d);
}

// Texel address wrapped into the map.
struct TexelWrap {
    int32_t w, h, mask_w, mask_h;
    bool pow2;
    inline int32_t wrap(int32_t i, int32_t n, int32_t mask) const {
        // Masking also folds negatives into range; e.g. -1 & 63 = 63.
        if (pow2) return i & mask;
        // % keeps the sign of i, so n is added back; e.g. -1 % 10 = -1 becomes 9.
        i %= n;
        return i < 0 ? i + n : i;
    }
    inline size_t at(float u, float v) const {
        // Far out of range (or not a number) only on degenerate faces or
        // absurd map transforms; keeps the conversion defined.
        u = clamp_number(u, -1.0e9f, 1.0e9f);
        v = clamp_number(v, -1.0e9f, 1.0e9f);
        const int32_t x = wrap(floor_int(u), w, mask_w);
        const int32_t y = wrap(floor_int(v), h, mask_h);
        // Row-major with w as the row length, since a map's stride equals its width.
        return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    }
};

} // namespace

void fill_triangle(PixelMap& colour, PixelMap& depth, const ScreenVertex& a, const ScreenVertex& b,
                   const ScreenVertex& c, const SpanStyle& style) {
    const int32_t width = colour.width, height = colour.height;
    // The depth map must match the colour map's size, because both are indexed by the same row and
    // column.
    if (depth.width != width || depth.height != height) return;
    const float x10 = b.x - a.x, y10 = b.y - a.y, x20 = c.x - a.x, y20 = c.y - a.y;
    const float area = x10 * y20 - x20 * y10;
    // Written as a negated comparison so a NaN area is rejected too. Either winding is drawn,
    // since only the magnitude is tested.
    if (!(std::fabs(area) > 1e-6f) || !std::isfinite(area)) return;
    const float inv_area = 1.0f / area;

    const Gradient gd = gradient(a.d, b.d, c.d, x10, y10, x20, y20, inv_area);
    Gradient gs{}, gu{}, gv{}, gq{};
    const bool perspective = style.kind == SpanKind::texture_perspective;
    if (style.kind == SpanKind::ramp) gs = gradient(a.s, b.s, c.s, x10, y10, x20, y20, inv_area);
    if (style.kind == SpanKind::texture) {
        gu = gradient(a.u, b.u, c.u, x10, y10, x20, y20, inv_area);
        gv = gradient(a.v, b.v, c.v, x10, y10, x20, y20, inv_area);
    }
    if (perspective) {
        gu = gradient(a.u * a.q, b.u * b.q, c.u * c.q, x10, y10, x20, y20, inv_area);
        gv = gradient(a.v * a.q, b.v * b.q, c.v * c.q, x10, y10, x20, y20, inv_area);
        gq = gradient(a.q, b.q, c.q, x10, y10, x20, y20, inv_area);
    }

    // Corners by height: top, middle, bottom.
    const ScreenVertex* v0 = &a;
    const ScreenVertex* v1 = &b;
    const ScreenVertex* v2 = &c;
    // Three compare-swaps sort only the pointers by y. The gradients were taken from a, b and c,
    // so the order does not change them.
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v1->y) std::swap(v1, v2);
    if (v1->y < v0->y) std::swap(v0, v1);

    // Clamped before the conversion, which huge values would overflow.
    const float y_limit = static_cast<float>(height) + 1;
    // The first row whose centre j + 0.5 lies at or below the top corner is ceil(y - 0.5); a top
    // of 2.5 gives row 2, 2.6 gives row 3. The end is exclusive in the same way, so a centre lying
    // exactly on the bottom corner's height is left out.
    const int32_t row_first = std::max(0, ceil_int(clamp_number(v0->y, -1.0f, y_limit) - 0.5f));
    const int32_t row_end = std::min(height, ceil_int(clamp_number(v2->y, -1.0f, y_limit) - 0.5f));
    if (row_first >= row_end) return;

    // row_first < row_end already implies v2->y > v0->y, so the height divided by is positive.
    const float long_dx = (v2->x - v0->x) / (v2->y - v0->y);
    TexelWrap tw{};
    const uint8_t* texels = nullptr;
    if (style.texture) {
        tw.w = style.texture->width;
        tw.h = style.texture->height;
        // Both sides must be powers of two for masking; otherwise wrap falls back to %.
        tw.pow2 = (tw.w & (tw.w - 1)) == 0 && (tw.h & (tw.h - 1)) == 0;
        tw.mask_w = tw.w - 1;
        tw.mask_h = tw.h - 1;
        texels = style.texture->colour.data();
        if (!texels || tw.w <= 0 || tw.h <= 0) return;
    }
    const float ramp_last = style.ramp_last;

    for (int32_t j = row_first; j < row_end; ++j) {
        const float yc = static_cast<float>(j) + 0.5f;
        const float x_long = v0->x + (yc - v0->y) * long_dx;
        float x_short;
        // Above the middle corner the short edge runs top to middle, else middle to bottom. yc
        // lies strictly inside whichever part is chosen, so its height is not zero.
        if (yc < v1->y) {
            x_short = v0->x + (yc - v0->y) * (v1->x - v0->x) / (v1->y - v0->y);
        } else {
            x_short = v1->x + (yc - v1->y) * (v2->x - v1->x) / (v2->y - v1->y);
        }
        const float x_limit = static_cast<float>(width) + 1;
        // Edges of huge finite corners can still come out as inf - inf.
        const float xl = clamp_number(std::min(x_long, x_short), -1.0f, x_limit);
        const float xr = clamp_number(std::max(x_long, x_short), -1.0f, x_limit);
        // The same centre rule across the row: column i is drawn when i + 0.5 lies in [xl, xr).
        const int32_t i0 = std::max(0, ceil_int(xl - 0.5f));
        const int32_t i1 = std::min(width, ceil_int(xr - 0.5f));
        if (i0 >= i1) continue;
        // Offsets of the first pixel centre from corner a, where every gradient is anchored.
        const float ox = static_cast<float>(i0) + 0.5f - a.x, oy = yc - a.y;
        float d = a.d + gd.dx * ox + gd.dy * oy;
        uint8_t* cp = colour.colour.data() + static_cast<size_t>(j) * colour.stride;
        uint16_t* zp = depth.depth.data() + static_cast<size_t>(j) * depth.stride;

        switch (style.kind) {
        case SpanKind::flat: {
            const uint8_t col = style.colour;
            for (int32_t i = i0; i < i1; ++i, d += gd.dx) {
                const uint16_t z = depth_value(d);
                // Strictly nearer only, so an equal depth keeps the pixel drawn first.
                if (z < zp[i]) {
                    zp[i] = z;
                    cp[i] = col;
                }
            }
            break;
        }
        case SpanKind::ramp: {
            float s = a.s + gs.dx * ox + gs.dy * oy;
            for (int32_t i = i0; i < i1; ++i, d += gd.dx, s += gs.dx) {
                const uint16_t z = depth_value(d);
                if (z < zp[i]) {
                    zp[i] = z;
                    // Clamped to 0..ramp_last and then rounded, so the colour never leaves
                    // ramp_base..ramp_base + ramp_last; e.g. s = 3.6 with base 32 gives 36.
                    const float sc = clamp_number(s, 0.0f, ramp_last);
                    cp[i] = static_cast<uint8_t>(style.ramp_base + static_cast<int32_t>(sc + 0.5f));
                }
            }
            break;
        }
        case SpanKind::texture: {
            float u = a.u + gu.dx * ox + gu.dy * oy;
            float v = a.v + gv.dx * ox + gv.dy * oy;
            for (int32_t i = i0; i < i1; ++i, d += gd.dx, u += gu.dx, v += gv.dx) {
                const uint16_t z = depth_value(d);
                if (z < zp[i]) {
                    uint8_t t = texels[tw.at(u, v)];
                    if (t == 0) continue;   // transparent: neither map is written
                    // The remap comes after the transparency test, so transparency depends on the
                    // raw texel, not on its shaded value.
                    if (style.texel_table) t = style.texel_table[t];
                    zp[i] = z;
                    cp[i] = t;
                }
            }
            break;
        }
        case SpanKind::texture_perspective: {
            float uq = a.u * a.q + gu.dx * ox + gu.dy * oy;
            float vq = a.v * a.q + gv.dx * ox + gv.dy * oy;
            float q = a.q + gq.dx * ox + gq.dy * oy;
            for (int32_t i = i0; i < i1; ++i, d += gd.dx, uq += gu.dx, vq += gv.dx, q += gq.dx) {
                const uint16_t z = depth_value(d);
                // q at or below zero, or NaN, skips the pixel instead of dividing by it.
                if (z < zp[i] && q > 0) {
                    const float r = 1.0f / q;
                    uint8_t t = texels[tw.at(uq * r, vq * r)];
                    if (t == 0) continue;
                    if (style.texel_table) t = style.texel_table[t];
                    zp[i] = z;
                    cp[i] = t;
                }
            }
            break;
        }
        }
    }
}

} // namespace k3d
