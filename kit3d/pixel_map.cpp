/*
 * Creates, fills, copies and hashes the kit's two kinds of pixel map, and remaps colour maps
 * through 256-entry tables. Only one of the two pixel vectors is filled, chosen by type, so each
 * routine branches on type and indexes with row * stride + column. shade_row turns one shade-table
 * row into such a table for apply_colour_table.
 */
#include "kit3d/pixel_map.h"

#include <algorithm>
#include <cstring>

namespace k3d {

std::unique_ptr<PixelMap> allocate_pixel_map(uint16_t type, int32_t width, int32_t height) {
    if (type != pixel_index8 && type != pixel_depth16) return nullptr;
    // Sizes outside 1..32,767 per side give null. The pixel count is formed in size_t, so even
    // 32,767 x 32,767 does not overflow.
    if (width < 1 || height < 1 || width > 32767 || height > 32767) return nullptr;
    auto pm = std::make_unique<PixelMap>();
    pm->type = type;
    pm->width = width;
    pm->height = height;
    pm->stride = width;
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (type == pixel_index8) {
        pm->colour.assign(n, 0);
    } else {
        pm->depth.assign(n, 0);
    }
    return pm;
}

std::unique_ptr<PixelMap> match_depth_map(const PixelMap& pm) {
    return allocate_pixel_map(pixel_depth16, pm.width, pm.height);
}

void fill_pixel_map(PixelMap& pm, uint32_t value) {
    if (pm.type == pixel_index8) {
        std::fill(pm.colour.begin(), pm.colour.end(), static_cast<uint8_t>(value));
    } else {
        std::fill(pm.depth.begin(), pm.depth.end(), static_cast<uint16_t>(value));
    }
}

void copy_rectangle(PixelMap& dst, int32_t dx, int32_t dy, const PixelMap& src, int32_t sx, int32_t sy,
                    int32_t w, int32_t h) {
    if (dst.type != src.type) return;
    // Clip the source rectangle, then the destination, moving both together.
    auto clip = [&](int32_t& a, int32_t& b, int32_t& len, int32_t limit_a) {
        if (a < 0) {
            len += a;
            b -= a;
            a = 0;
        }
        if (a + len > limit_a) len = limit_a - a;
    };
    clip(sx, dx, w, src.width);
    clip(sy, dy, h, src.height);
    // The destination passes reuse the lambda with the roles swapped, so a shift on the
    // destination moves the source too.
    clip(dx, sx, w, dst.width);
    clip(dy, sy, h, dst.height);
    if (w <= 0 || h <= 0) return;
    for (int32_t row = 0; row < h; ++row) {
        const size_t s = static_cast<size_t>(sy + row) * src.stride + sx;
        const size_t d = static_cast<size_t>(dy + row) * dst.stride + dx;
        if (dst.type == pixel_index8) {
            // memmove copes with src and dst being the same map with overlapping rectangles.
            std::memmove(&dst.colour[d], &src.colour[s], static_cast<size_t>(w));
        } else {
            std::memmove(&dst.depth[d], &src.depth[s], static_cast<size_t>(w) * 2);
        }
    }
}

void shade_row(const PixelMap& table, int32_t row, uint8_t out[256]) {
    // A table of the wrong type, narrower than 256, or without this row yields the identity remap.
    const bool present = table.type == pixel_index8 && table.width >= 256 && row >= 0 && row < table.height;
    for (int c = 0; c < 256; ++c) {
        out[c] = present ? table.colour[static_cast<size_t>(row) * table.stride + c] : static_cast<uint8_t>(c);
    }
    out[0] = 0;
}

void apply_colour_table(PixelMap& pm, const uint8_t table[256]) {
    // Index 0 bypasses the table, so it stays 0 whatever the table's entry 0 holds.
    for (uint8_t& p : pm.colour) p = p == 0 ? 0 : table[p];
}

} // namespace k3d

namespace k3d {

uint64_t pixel_map_hash(const PixelMap& pm) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    // Type and size are mixed in before the pixels, so the shape takes part in the hash as well as
    // the bytes; values are read in host byte order.
    const int32_t head[3] = {pm.type, pm.width, pm.height};
    mix(reinterpret_cast<const uint8_t*>(head), sizeof head);
    if (pm.type == pixel_index8) mix(pm.colour.data(), pm.colour.size());
    else mix(reinterpret_cast<const uint8_t*>(pm.depth.data()), pm.depth.size() * 2);
    return h;
}

} // namespace k3d
