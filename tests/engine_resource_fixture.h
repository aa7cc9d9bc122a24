// Resource files made with the content writers inside a test's own game
// folder, for the engine's readers to load.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/game_link.h"
#include "test_support.h"
#include "tools/writers/palette.h"
#include "tools/writers/pcx.h"
#include "tools/writers/resource_entry.h"
#include "tools/writers/sprite_set.h"

struct ResourceFixture {
    HeadlessPlatform platform;

    ~ResourceFixture() { restore_game_hooks(); }

    void put(uint64_t offset, const writers::Bytes& bytes, const char* file = "QX_E.RSC") {
        std::string error;
        ASSERT_TRUE(writers::write_bytes_at(platform.dir / file, offset, bytes, &error)) << error;
    }
    void put_entry(uint64_t offset, const writers::Bytes& content, const char* file = "QX_E.RSC") {
        put(offset, writers::make_sized_entry(content), file);
    }
    void put_palette(uint64_t offset, const writers::Palette& palette) {
        put_entry(offset, writers::encode_palette(palette));
    }
    void put_picture(uint64_t offset, const std::vector<uint8_t>& pixels, int width, int height,
                     const char* file = "QX_E.RSC") {
        put_entry(offset, writers::encode_pcx(pixels.data(), width, height), file);
    }
};

// A palette whose colour i is (r, g, b) = (i % 64, (i / 4) % 64, (i * 7) % 64)
// shifted by seed, so that palettes differ from each other.
inline writers::Palette make_palette(int seed) {
    writers::Palette p{};
    for (int i = 0; i < 256; ++i) {
        p[i * 3] = static_cast<uint8_t>((i + seed) % 64);
        p[i * 3 + 1] = static_cast<uint8_t>((i / 4 + 3 * seed) % 64);
        p[i * 3 + 2] = static_cast<uint8_t>((i * 7 + 5 * seed) % 64);
    }
    return p;
}

inline std::array<uint8_t, 3> colour_of(const uint8_t* palette, int i) {
    return {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
}
