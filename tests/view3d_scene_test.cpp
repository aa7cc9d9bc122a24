// The race scene built from the generated game folder: car actors with
// their team materials, textures by quality and weather with an exact
// restore, the low-detail pass, an empty kit after teardown and a second
// build from nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "kit3d/file_format.h"
#include "kit3d/registry.h"
#include "platform/files.h"
#include "race/race_harness.h"
#include "test_support.h"
#include "tools/scenegen/car_liveries.h"
#include "view3d/archive_files.h"
#include "view3d/race_scene.h"
#include "view3d/team_keys.h"
#include "world/race_view_words.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace {

// Each test starts with a headless platform, the game database and a harness session on track 1 in
// dry weather; TearDown tears the scene down, so the next test starts from an empty kit.
class RaceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<HeadlessPlatform>(true);
        load_game_database();
        HarnessSession s;
        s.track = 1;
        s.search_wings = false;     // no race is run: the cars' wings do not matter
        start_harness_session(s);   // reads the track's path
        // Set after the session starts, so a build begins dry unless the test sets another weather
        // first.
        g_weather = Weather::Dry;
    }
    void TearDown() override { teardown_race_scene(); }
    // The quality goes into the global config before building; the tests use 3 for the full set of
    // textures and 1 for the low-detail one.
    void build(int32_t quality) {
        g_config.texture_quality = quality;
        build_race_scene();
        ASSERT_NE(g_race_scene.track_actor, nullptr);
    }
    std::unique_ptr<HeadlessPlatform> platform_;
};

// Walks the tree from root and counts the actors for which test returns true.
int count_actors(k3d::Actor& root, const std::function<bool(const k3d::Actor&)>& test) {
    int n = 0;
    k3d::walk_actors(root, [&](k3d::Actor& a) { n += test(a) ? 1 : 0; });
    return n;
}

// An actor counts only if its model has faces and every face's material, its own or else the
// actor's, is a tree material; one face with no material or another material rules it out.
bool tree_only(const k3d::Actor& a) {
    if (!a.model || a.model->faces.empty()) return false;
    for (const k3d::Face& f : a.model->faces) {
        const k3d::Material* m = f.material ? f.material : a.material;
        if (!m || !is_tree_material(m->name)) return false;
    }
    return true;
}

TEST_F(RaceSceneTest, CarActorsWearTheirTeamsLiveriesAndTeardownLeavesTheKitEmpty) {
    for (int round = 0; round < 2; ++round) {   // the second weekend builds again from nothing
        build(3);
        int team_liveries = 0;
        for (int32_t car = 0; car < kSceneCars; ++car) {
            const k3d::Actor* a = car_actor(car);
            ASSERT_NE(a, nullptr) << car;
            char name[16];
            // Car 7's actor is WAGEN07 and its material Wagen_07.
            std::snprintf(name, sizeof name, "WAGEN%02d", car);
            EXPECT_EQ(a->name, name);
            EXPECT_EQ(a->parent, g_race_scene.track_actor);
            ASSERT_NE(a->model, nullptr);
            ASSERT_NE(a->material, nullptr);
            std::snprintf(name, sizeof name, "Wagen_%02d", car);
            EXPECT_EQ(a->material->name, name);
            ASSERT_NE(a->material->colour_map, nullptr) << name;
            int32_t key, colour;
            choose_car_livery(car, key, colour);
            // A team key picks CAR_<key>.8; key 0 falls back to the colour padded to two digits,
            // so 5 gives TC05.8 and 12 gives TC12.8.
            const std::string texture = key ? "CAR_" + std::string(kTeamKeys[key]) + ".8"
                                            : "TC" + std::string(colour < 10 ? "0" : "") + std::to_string(colour) + ".8";
            EXPECT_EQ(a->material->colour_map->name, texture) << car;
            team_liveries += key != 0;
            EXPECT_EQ(g_car_view_states[car].visible, 1);
        }
        // The championship teams start in their own colours.
        EXPECT_EQ(team_liveries, kSceneCars);
        // The template is detached: the name now finds car 1 only.
        EXPECT_EQ(k3d::search_actor(*g_race_scene.world, "Wagen01"), car_actor(1));
        EXPECT_EQ(g_visible_car_count_3d, kSceneCars);

        // Teardown must empty all four kit registries and the world, so the second round builds
        // again from nothing.
        teardown_race_scene();
        EXPECT_TRUE(k3d::g_maps.items.empty());
        EXPECT_TRUE(k3d::g_tables.items.empty());
        EXPECT_TRUE(k3d::g_materials.items.empty());
        EXPECT_TRUE(k3d::g_models.items.empty());
        EXPECT_EQ(g_race_scene.world, nullptr);
        EXPECT_EQ(car_actor(0), nullptr);
    }
}

TEST_F(RaceSceneTest, WeatherDarkensTexturesByShadeRowsAndRestoresTheirExactBytes) {
    build(3);
    std::vector<k3d::PixelMap*> maps;
    std::vector<std::vector<uint8_t>> original;
    // The dry bytes and the map objects are kept to compare each later look against.
    for (auto& t : g_race_scene.textures) {
        maps.push_back(t.get());
        original.push_back(t->colour);
    }
    ASSERT_GE(maps.size(), 2u) << "the trees' and the cars' textures";
    const size_t registered = k3d::g_maps.items.size();
    // Row 0 means the dry bytes unchanged; any other row maps each dry byte through that shade
    // row. The same map objects must stay in the same order with no map registered anew, so
    // weather rewrites bytes in place.
    auto expect_look = [&](int32_t row, const char* what) {
        uint8_t table[256];
        if (row) k3d::shade_row(*g_race_scene.shade_table, row, table);
        ASSERT_EQ(g_race_scene.textures.size(), maps.size()) << what;
        for (size_t i = 0; i < maps.size(); ++i) {
            ASSERT_EQ(g_race_scene.textures[i].get(), maps[i]) << what << ": materials keep their maps";
            std::vector<uint8_t> want = original[i];
            if (row)
                for (uint8_t& p : want) p = table[p];
            EXPECT_EQ(maps[i]->colour, want) << what << " " << maps[i]->name;
        }
        EXPECT_EQ(k3d::g_maps.items.size(), registered) << what;
    };
    apply_scene_weather(3);
    expect_look(30, "rain");
    // Weather 2 after 3 gives row 36 applied to the dry bytes, not on top of rain's row 30, and
    // applying it twice darkens only once.
    apply_scene_weather(2);
    expect_look(36, "changeable after rain");
    apply_scene_weather(2);
    expect_look(36, "the same weather again");
    apply_scene_weather(1);
    expect_look(0, "dry");
    EXPECT_NE(original[0], [&] {
        apply_scene_weather(3);
        return maps[0]->colour;
    }()) << "darkening changes bytes";
}

TEST_F(RaceSceneTest, AWeekendThatStartsInRainDarkensTheCarsLiveriesAsEveryTexture) {
    g_weather = Weather::Rain;
    build(3);
    uint8_t table[256];
    k3d::shade_row(*g_race_scene.shade_table, 30, table);
    int liveries = 0;
    for (const auto& t : g_race_scene.textures) {
        // Each texture is loaded afresh by name at quality 2 and shaded with rain's row 30 to give
        // the bytes expected.
        const auto fresh = load_scene_texture(t->name, 2);
        ASSERT_NE(fresh, nullptr) << t->name;
        std::vector<uint8_t> want = fresh->colour;
        for (uint8_t& p : want) p = table[p];
        EXPECT_EQ(t->colour, want) << t->name;
        // The liveries are the CAR_ and TC textures; at least one must be among those checked.
        liveries += t->name.rfind("CAR_", 0) == 0 || t->name.rfind("TC", 0) == 0;
    }
    EXPECT_GT(liveries, 0);
}

// A scene file the archive holds but its reader refuses (here a track model
// with a vertex at 1e34) ends the program with one line naming the file and
// the fault; before, the race ran without a scene and nobody was told.
TEST_F(RaceSceneTest, ARefusedSceneFileEndsTheProgramWithOneLine) {
    namespace fs = std::filesystem;
    const fs::path root = make_game_root(platform_->dir);
    fs::remove(root / "3D.RSC");
    std::vector<uint8_t> archive = read_binary_file(fs::path(KORVANTA_GAME_DIR) / "3D.RSC");
    ArchiveIndex index;
    ASSERT_EQ(parse_archive_index(archive.data(), archive.size(), archive.size(), index), "");
    // A missing directory makes find give the end, so dir equals the directory count, no entry
    // matches and the assert below stops.
    const int32_t dir = static_cast<int32_t>(std::find(index.directories.begin(), index.directories.end(), "3D\\TRK01") -
                                             index.directories.begin());
    const auto entry = std::find_if(index.entries.begin(), index.entries.end(), [&](const ArchiveEntry& e) {
        return e.directory == dir && std::string(e.name) == "TRK01.MOD";
    });
    ASSERT_NE(entry, index.entries.end());
    // The first model's name count, then its first vertex's x.
    uint8_t* model = archive.data() + entry->offset + k3d::file_header_size + 4;
    // The name count is read little-endian at name_field_size + 12 bytes into the model.
    const uint32_t names = plat::get_le32(model + k3d::name_field_size + 12);
    const float far_out = 1e34f;
    // The first vertex's x follows the model header and its names: with 2 names it lies at
    // model_header_size + 2 * name_field_size.
    std::memcpy(model + k3d::model_header_size + names * k3d::name_field_size, &far_out, 4);
    write_binary_file(root / "3D.RSC", archive);
    // The death test runs the block in a child process, where the root points at the patched copy
    // and the archive index is released so the build reads it; the child must exit with code 1 and
    // one matching line.
    EXPECT_EXIT(
        {
            plat::set_root(root);
            release_archive_index();
            build(3);
        },
        testing::ExitedWithCode(1), "3D.RSC: 3d.TRK01.TRK01.MOD: model library: model 0 .*: vertex 0 lies beyond .-1000000\n$");
}

TEST_F(RaceSceneTest, LowQualityLoadsOnlyCarTexturesHalvedAndDropsTreeOnlyActors) {
    build(3);
    const int trees_full = count_actors(*g_race_scene.world, tree_only);
    std::map<std::string, int32_t> full_width;
    // Widths by texture name at full quality, to check the halving below.
    for (auto& t : g_race_scene.textures) full_width[t->name] = t->width;
    // GRASS's dry index base at full quality, for the rain check at low quality.
    const uint8_t grass_dry = k3d::g_materials.find("GRASS")->index_base;
    EXPECT_GT(trees_full, 0);

    build(1);
    EXPECT_EQ(count_actors(*g_race_scene.world, tree_only), 0);
    ASSERT_FALSE(g_race_scene.textures.empty());
    for (auto& t : g_race_scene.textures) {
        EXPECT_TRUE(t->name.rfind("CAR", 0) == 0 || t->name.rfind("TC", 0) == 0) << t->name;
        // Each texture left at low quality is a car livery at half its full width.
        EXPECT_EQ(t->width, full_width[t->name] / 2) << t->name;
    }
    EXPECT_EQ(k3d::find_map("TANNE.8"), nullptr);
    // Rain at the lowest quality loads the material variant instead.
    apply_scene_weather(3);
    EXPECT_NE(k3d::g_materials.find("GRASS")->index_base, grass_dry);
    apply_scene_weather(1);
    EXPECT_EQ(k3d::g_materials.find("GRASS")->index_base, grass_dry);
}

TEST_F(RaceSceneTest, DetailLevelAndShowingAndHidingCars) {
    build(3);
    // Hiding or showing twice changes the count only once; a hidden car is detached from the track
    // with its distance at kOffTrack.
    hide_car_actor_3d(4);
    hide_car_actor_3d(4);
    EXPECT_EQ(car_actor(4)->parent, nullptr);
    EXPECT_EQ(g_car_view_states[4].visible, 0);
    EXPECT_EQ(g_car_view_states[4].distance, kOffTrack);
    EXPECT_EQ(g_visible_car_count_3d, kSceneCars - 1);
    show_car_actor_3d(4);
    show_car_actor_3d(4);
    EXPECT_EQ(car_actor(4)->parent, g_race_scene.track_actor);
    EXPECT_EQ(g_visible_car_count_3d, kSceneCars);
    // Only the last detail level set stays.
    set_detail_level(0);
    set_detail_level(1);
    EXPECT_EQ(g_race_scene.detail_level, 1);
}

TEST(RaceSceneTextures, TheStandardColoursAreThoseTheTeamLiveriesArePaintedIn) {
    std::vector<int> schemes;
    std::string error;
    ASSERT_TRUE(load_team_schemes(std::filesystem::path(KORVANTA_SOURCE_DIR) / "content/world/teams.tsv", schemes,
                                  error))
        << error;
    // Key 0 is skipped, as a car with it takes its livery by colour rather than by team.
    for (int k = 1; k < kTeamKeyCount; ++k) EXPECT_EQ(schemes[k], kTeamStandardColours[k]) << "team " << k;
}

TEST(RaceSceneTextures, HalvingTakesEverySecondPixelAndWidensOddWidthsToAMultipleOfFour) {
    // Widths take x while 2x < w and are padded with zeros to a multiple of four: 65 gives 33
    // pixels padded to 36, 7 gives 4, and 1 gives 1 padded to 4. Heights halve down, 9 to 4, but 1
    // stays 1.
    const struct {
        int32_t w, h, want_w, want_h;
    } cases[] = {{64, 32, 32, 16}, {65, 9, 36, 4}, {7, 2, 4, 1}, {1, 1, 4, 1}};
    for (const auto& c : cases) {
        auto src = k3d::allocate_pixel_map(k3d::pixel_index8, c.w, c.h);
        // Source values run 1..251 and are never 0, so a zero in the result can only be padding.
        for (int32_t i = 0; i < c.w * c.h; ++i) src->colour[i] = static_cast<uint8_t>(1 + i % 251);
        auto half = halve_pixel_map(*src);
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->width, c.want_w) << c.w;
        EXPECT_EQ(half->height, c.want_h) << c.h;
        for (int32_t y = 0; y < half->height; ++y)
            for (int32_t x = 0; x < half->width; ++x) {
                const uint8_t want = 2 * x < c.w && 2 * y < c.h ? src->colour[2 * y * c.w + 2 * x] : 0;
                EXPECT_EQ(half->colour[y * half->width + x], want) << c.w << " " << x << "," << y;
            }
    }
}

} // namespace
