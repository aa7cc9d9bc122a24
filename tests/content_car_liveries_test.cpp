// The cars the 2D screens show wear their team's livery (and the fan
// articles the team's colour): the art paints them in the magenta family, and the content builder turns that paint into
// the team palette's colours 192..206, which every team's palette fills
// with its own colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/flc_player.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "test_paths.h"
#include "test_support.h"
#include "tools/artkit/vector_art.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/pcx.h"
#include "tools/writers/sprite_set.h"

namespace {

TEST(ContentCarLiveries, TheTeamsPaintIsTheMagentaFamilyOnly) {
    struct Case {
        int r, g, b;
        int low, high;   // the step's range; -1 -1: not the team's paint
    };
    const Case cases[] = {
        {255, 0, 255, 10, 10},    // the team's colour itself
        {240, 0, 240, 10, 10},    {120, 0, 120, 3, 5},      {48, 0, 48, 1, 1},   // shades toward black
        {255, 140, 255, 13, 14},  {255, 40, 255, 11, 11},   // tints toward white
        {250, 0, 244, 10, 10},    // a render's rounding
        {191, 48, 191, 7, 9},     // a shade blended toward a tint
        {0, 0, 0, -1, -1},        {255, 255, 255, -1, -1},  {128, 128, 128, -1, -1}, {20, 0, 20, -1, -1},
        {144, 48, 160, -1, -1},   // purple
        {230, 20, 40, -1, -1},    {40, 20, 230, -1, -1},    {200, 0, 140, -1, -1},   // red, blue, a pink
        {160, 90, 160, -1, -1},   // a greyed mauve
    };
    for (const Case& c : cases) {
        const int step = art::team_paint_step(c.r, c.g, c.b);
        EXPECT_GE(step, c.low) << c.r << "," << c.g << "," << c.b;
        EXPECT_LE(step, c.high) << c.r << "," << c.g << "," << c.b;
    }
    // Darker shades never take a lighter step.
    for (int v = 24; v < 255; ++v)
        EXPECT_LE(art::team_paint_step(v, 0, v), art::team_paint_step(v + 1, 0, v + 1)) << v;
}

writers::Bytes read_entry(const std::string& name) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", entries, &error)) << error;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const CatalogueEntry& e) { return e.file == "QX_E" && e.name == name; });
    EXPECT_NE(it, entries.end()) << name;
    if (it == entries.end()) return {};
    std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / "QX_E.RSC", std::ios::binary);
    f.seekg(it->offset);
    writers::Bytes b(700 * 1024);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<size_t>(f.gcount()));
    return b;
}

// The pixels of a picture entry (a sized PCX) or of every frame of a sprite set.
std::vector<uint8_t> entry_pixels(const std::string& name, bool picture) {
    const writers::Bytes b = read_entry(name);
    std::string error;
    if (picture) {
        uint32_t size = 0;
        if (b.size() < 4) return {};
        std::memcpy(&size, b.data(), 4);
        writers::DecodedPicture p;
        EXPECT_TRUE(writers::decode_pcx(b.data() + 4, std::min<size_t>(size, b.size() - 4), p, &error)) << name << error;
        return p.pixels;
    }
    writers::DecodedSpriteSet s;
    EXPECT_TRUE(writers::decode_sprite_set(b.data(), b.size(), s, &error)) << name << ": " << error;
    std::vector<uint8_t> all;
    for (const auto& f : s.frames) all.insert(all.end(), f.begin(), f.end());
    return all;
}

TEST(ContentCarLiveries, EveryScreensCarIsPaintedInTheTeamColours) {
    const struct {
        const char* name;
        bool picture;
        size_t least;   // team-coloured pixels: the body, not a fleck
    } cases[] = {
        {"race_office_picture", true, 1500},     {"hall_car1_n15", false, 12000},    {"hall_car2_n15", false, 5000},
        {"hall_spare_car_n15", false, 2000},     {"hall_car1_n12to13", false, 8000}, {"part_slot_car_pictures", false, 6000},
        {"transporter_ramp_picture", true, 1500}, {"loading_group_pictures", false, 1500}, {"loading_car_top_pictures", false, 1500},
        {"pit_stop_bg", true, 8000},             {"merch_product_pictures", false, 4000}, {"merchandising_picture", true, 1500},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> pixels = entry_pixels(c.name, c.picture);
        const size_t team = static_cast<size_t>(
            std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p >= 193 && p <= 206; }));
        EXPECT_GE(team, c.least) << c.name;
    }
    // The inspection shows up to four teams' cars at once: panel i's car in
    // the colour block i, which the screen fills with that car's team.
    const std::vector<uint8_t> bays = entry_pixels("inspection_picture", true);
    for (int block = 0; block < 4; ++block) {
        const auto in_block = [block](uint8_t p) { return p >= 193 + 16 * block && p <= 206 + 16 * block; };
        EXPECT_GE(std::count_if(bays.begin(), bays.end(), in_block), 300) << "panel " << block;
    }
    // The bare tub is carbon: no paint before the side pods come.
    const std::vector<uint8_t> bare = entry_pixels("hall_car1_n0to2", false);
    EXPECT_EQ(std::count_if(bare.begin(), bare.end(), [](uint8_t p) { return p >= 192; }), 0);
}

TEST(ContentCarLiveries, TheWindTunnelsCarIsPaintedAndItsSmokeMoves) {
    HeadlessPlatform run(true);
    ScreenElement e{};
    e.x = 46;
    e.y = 44;
    ASSERT_TRUE(open_flic("FLC\\WINDKANA.flc", &e));
    auto area = [&] {
        std::vector<uint8_t> a;
        for (int y = 0; y < e.height; ++y)
            a.insert(a.end(), g_work_buffer + (e.y + y) * 640 + e.x, g_work_buffer + (e.y + y) * 640 + e.x + e.width);
        return a;
    };
    ASSERT_EQ(decode_next_flic_frame(), 1);
    const std::vector<uint8_t> first = area();
    EXPECT_GE(std::count_if(first.begin(), first.end(), [](uint8_t p) { return p >= 193 && p <= 206; }), 2000);
    ASSERT_EQ(decode_next_flic_frame(), 1);
    EXPECT_NE(area(), first) << "the air does not move";
    close_flic();
}

} // namespace
