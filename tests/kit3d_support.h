// Helpers of the 3D kit's tests: small scenes rendered into memory, and a
// look at them. With KORVANTA_PICTURE_DIR set, show_picture writes the
// map as a PNG (4x enlarged, through a test palette) into that folder.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit3d/pixel_map.h"
#include "platform/display.h"

// Palette of the pictures: 16 ramps of 16 levels (grey, grey, green, red,
// blue, yellow, cyan, magenta, ...), colour 0 black.
inline void test_palette_rgb(uint8_t i, uint8_t rgb[3]) {
    static const uint8_t hue[16][3] = {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 1, 0},
                                       {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},
                                       {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    const int level = (i % 16 + 1) * 16 - 1;
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(i == 0 ? 0 : (hue[i / 16][c] ? level : level / 4));
}

inline void show_picture(const k3d::PixelMap& pm, const std::string& name) {
    const char* dir = std::getenv("KORVANTA_PICTURE_DIR");
    if (!dir || pm.type != k3d::pixel_index8) return;
    const int k = 4;
    std::vector<uint8_t> rgb(static_cast<size_t>(pm.width) * pm.height * k * k * 3);
    for (int y = 0; y < pm.height * k; ++y) {
        for (int x = 0; x < pm.width * k; ++x) {
            test_palette_rgb(pm.colour[static_cast<size_t>(y / k) * pm.width + x / k],
                             &rgb[(static_cast<size_t>(y) * pm.width * k + x) * 3]);
        }
    }
    plat::write_png_rgb(std::string(dir) + "/" + name + ".png", pm.width * k, pm.height * k, rgb.data());
}
