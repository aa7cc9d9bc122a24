// Pixel maps of the 3D kit: 8-bit indexed colour (type 3) or 16-bit depth
// (type 11), rows stored without gaps (the stride is the width), so a colour
// map can be handed as it is to whatever shows or blits it. Textures are
// plain mutable byte arrays: callers darken or refill them in place and
// materials keep pointing at the same map.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace k3d {

enum : uint16_t {
    pixel_index8 = 3,
    pixel_depth16 = 11,
};

// Depth maps are cleared to this by their owner; smaller is nearer.
inline constexpr uint16_t depth_far = 0xFFFF;

struct PixelMap {
    uint16_t type = pixel_index8;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;                // in pixels, always the width
    std::vector<uint8_t> colour;      // type 3: width x height bytes
    std::vector<uint16_t> depth;      // type 11: width x height values
    std::string name;

    uint8_t* pixels() { return colour.data(); }
    const uint8_t* pixels() const { return colour.data(); }
};

// A map of the type and size, cleared to 0; null for a type other than 3
// or 11 or a size outside 1 .. 32,767.
std::unique_ptr<PixelMap> allocate_pixel_map(uint16_t type, int32_t width, int32_t height);
// A depth map (type 11) of the same size as the map.
std::unique_ptr<PixelMap> match_depth_map(const PixelMap& pm);
// Every pixel := value (colour maps take its low byte).
void fill_pixel_map(PixelMap& pm, uint32_t value);
// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, clipped
// to both maps. Both maps must be of the same type.
void copy_rectangle(PixelMap& dst, int32_t dx, int32_t dy, const PixelMap& src, int32_t sx, int32_t sy,
                    int32_t w, int32_t h);

// Shade tables: a colour map 256 wide, one row per shade; row r gives every
// colour its shade r. Colour 0 always stays 0.
inline constexpr int32_t shade_rows = 64;
// The row, with entry 0 forced to 0; an absent row gives the identity.
void shade_row(const PixelMap& table, int32_t row, uint8_t out[256]);
// Every pixel of the map through the 256-entry table (0 stays 0).
void apply_colour_table(PixelMap& pm, const uint8_t table[256]);

} // namespace k3d

namespace k3d {

// A stable hash (FNV-1a, 64 bit) of the map's type, size and pixels.
uint64_t pixel_map_hash(const PixelMap& pm);

} // namespace k3d
