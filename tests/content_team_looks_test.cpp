// The picture store's people and teams: every driver has a face of his
// own, every team an emblem and a car of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "test_paths.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/sprite_set.h"

namespace {

writers::DecodedSpriteSet read_store_set(const std::string& name) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", entries, &error)) << error;
    writers::DecodedSpriteSet s;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const CatalogueEntry& e) { return e.file == "USER_E" && e.name == name; });
    EXPECT_NE(it, entries.end()) << name;
    if (it == entries.end()) return s;
    std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / "USER_E.RSC", std::ios::binary);
    f.seekg(it->offset);
    writers::Bytes b(512 * 1024);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<size_t>(f.gcount()));
    EXPECT_TRUE(writers::decode_sprite_set(b.data(), b.size(), s, &error)) << name << ": " << error;
    return s;
}

TEST(ContentTeamLooks, EveryFrameOfThePeopleAndTeamSetsIsItsOwn) {
    const struct {
        const char* set;
        size_t frames;
        size_t min_colours;   // a drawn picture, not a plate with a number
    } cases[] = {{"driver_photos", 59, 8}, {"team_emblems", 19, 4}, {"car_pictures_1_12", 12, 10}, {"car_pictures_13_19", 7, 10}};
    for (const auto& c : cases) {
        const auto s = read_store_set(c.set);
        ASSERT_EQ(s.frames.size(), c.frames) << c.set;
        std::set<writers::Bytes> distinct(s.frames.begin(), s.frames.end());
        EXPECT_EQ(distinct.size(), c.frames) << c.set << ": frames repeat";
        for (size_t f = 0; f < s.frames.size(); ++f) {
            const std::set<uint8_t> colours(s.frames[f].begin(), s.frames[f].end());
            EXPECT_GE(colours.size(), c.min_colours) << c.set << " frame " << f + 1;
            // Shown over many screens: only the colours all palettes share.
            EXPECT_LT(*colours.rbegin(), 96) << c.set << " frame " << f + 1;
        }
    }
}

} // namespace
