// A contact sheet of the track scenes for a person to look at: each scene
// of 3D.RSC, loaded through the game's archive reader and the kit's
// loaders, seen from above (Camera01) and from three of its TV cameras, one
// row per track.
//   scenesheet GAME_DIR OUT.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "kit3d/render.h"
#include "platform/display.h"
#include "platform/files.h"
#include "view3d/archive_files.h"
#include "world/records/track_path_record.h"

namespace {

constexpr int kViewW = 240, kViewH = 147;
constexpr int kViews = 4;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "scenesheet: %s\n", what.c_str());
    std::exit(1);
}

// The sheet's palette: 16 ramps of 16 levels (grey, grey, green, red, blue,
// yellow, cyan, magenta, then grey), colour 0 black.
void sheet_rgb(uint8_t i, uint8_t rgb[3]) {
    static const uint8_t hue[8][3] = {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}, {1, 0, 0},
                                      {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    const int level = (i % 16 + 1) * 16 - 1;
    const uint8_t* h = hue[i / 16 < 8 ? i / 16 : 0];
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(i == 0 ? 0 : (h[c] ? level : level / 4));
}

std::vector<uint8_t> entry(const std::string& path) {
    std::vector<uint8_t> out;
    if (!read_archive_file(path.c_str(), out, 64u << 20)) fail(path + ": missing from the archive");
    return out;
}

// Keeps every loaded map alive for the run.
std::vector<std::unique_ptr<k3d::PixelMap>> g_sheet_maps;

k3d::PixelMap* load_texture(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!read_archive_file(("3D\\TEXTUREN\\" + name).c_str(), bytes, 16u << 20)) return nullptr;
    std::unique_ptr<k3d::PixelMap> map;
    if (!k3d::read_pixel_map(bytes.data(), bytes.size(), map).empty()) return nullptr;
    map->name = name;
    g_sheet_maps.push_back(std::move(map));
    return k3d::g_maps.add(g_sheet_maps.back().get());
}

void draw_scene(const std::string& scene, int cameras, std::vector<uint8_t>& rgb, int row, int sheet_w) {
    k3d::reset_kit();
    k3d::g_map_find_hook = load_texture;
    const std::string dir = "3D\\" + scene + "\\";
    std::vector<std::unique_ptr<k3d::Material>> materials;
    std::vector<uint8_t> bytes = entry(dir + "strecke.c8");
    std::string error = k3d::load_materials(bytes.data(), bytes.size(), 200, materials);
    if (!error.empty()) fail(dir + "strecke.c8: " + error);
    for (auto& m : materials) k3d::g_materials.add(m.get());
    std::vector<std::unique_ptr<k3d::Model>> models;
    bytes = entry(dir + scene + ".MOD");
    error = k3d::load_models(bytes.data(), bytes.size(), 400, models);
    if (!error.empty()) fail(dir + scene + ".MOD: " + error);
    for (auto& m : models) k3d::g_models.add(m.get());
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    bytes = entry(dir + scene + ".ACT");
    error = k3d::load_actors(bytes.data(), bytes.size(), 1, trees);
    if (!error.empty() || trees.empty()) fail(dir + scene + ".ACT: " + error);
    k3d::Actor& world = *trees.front();
    if (k3d::Actor* light = k3d::search_actor(world, "Light01")) k3d::enable_light(*light);

    const int picks[kViews] = {1, 2, 2 + cameras / 2, cameras + 1};
    for (int c = 0; c < kViews; ++c) {
        char name[24];
        std::snprintf(name, sizeof name, "Camera%02d", picks[c]);
        const k3d::Actor* cam = k3d::search_actor(world, name);
        if (!cam) fail(dir + scene + ".ACT: no " + name);
        auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kViewW, kViewH);
        auto depth = k3d::match_depth_map(*colour);
        k3d::fill_pixel_map(*colour, 70 + 6);   // a sky of the blue ramp
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(world, *cam, *colour, *depth);
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kViewW; ++x) {
                const size_t at = (static_cast<size_t>(row * (kViewH + 2) + y) * sheet_w + c * (kViewW + 2) + x) * 3;
                sheet_rgb(colour->colour[static_cast<size_t>(y) * kViewW + x], &rgb[at]);
            }
    }
    k3d::reset_kit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: scenesheet GAME_DIR OUT.png");
    plat::set_root(argv[1]);
    const std::string error = load_archive_index();
    if (!error.empty()) fail(std::string(kArchiveFileName) + ": " + error);
    std::vector<uint8_t> tracks;
    if (!plat::read_whole("DATA97_E\\STRECKEN.DAT", tracks, kTrackPathRecords * sizeof(TrackPathRecord)) ||
        tracks.size() != kTrackPathRecords * sizeof(TrackPathRecord))
        fail("DATA97_E\\STRECKEN.DAT: missing or not 17 records");
    const int sheet_w = kViews * (kViewW + 2), sheet_h = kTrackPathRecords * (kViewH + 2);
    std::vector<uint8_t> rgb(static_cast<size_t>(sheet_w) * sheet_h * 3, 0);
    for (int n = 0; n < kTrackPathRecords; ++n) {
        TrackPathRecord r;
        std::memcpy(&r, tracks.data() + n * sizeof r, sizeof r);
        draw_scene(std::string(r.scene_name, strnlen(r.scene_name, sizeof r.scene_name)), r.tv_cameras, rgb, n, sheet_w);
    }
    if (!plat::write_png_rgb(argv[2], sheet_w, sheet_h, rgb.data())) fail(std::string("cannot write ") + argv[2]);
    return 0;
}
