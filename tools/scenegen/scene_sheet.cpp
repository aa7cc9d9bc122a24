// Contact sheets of 3D.RSC for a person to look at, everything loaded
// through the game's archive reader and the kit's loaders:
//   tracks: each track from above (Camera01) and from three TV cameras
//           in front of its fair-weather sky;
//   cars:   the twelve team cars and four colour liveries over their
//           tracks' skies, then four moments of the accident scene;
//   parts:  the 69 part models of the design office from their Camera01
//           (small ones magnified, marked "x2" or "x4").
//   scenesheet GAME_DIR TRACKS.png CARS.png PARTS.png
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/preview_palette.h"
#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "kit3d/render.h"
#include "platform/display.h"
#include "platform/files.h"
#include "kit3d/text.h"
#include "tools/scenegen/accident_scene.h"
#include "tools/scenegen/part_models.h"
#include "view3d/archive_files.h"
#include "view3d/team_keys.h"
#include "world/records/track_path_record.h"

namespace {

constexpr int kViewW = 240, kViewH = 147;
constexpr int kViews = 4;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "scenesheet: %s\n", what.c_str());
    std::exit(1);
}

// Passes the reader a cap of 64 << 20 bytes (64 MiB); any entry that cannot be read ends the run
// through fail, so callers never see an empty result for a missing file.
std::vector<uint8_t> entry(const std::string& path) {
    std::vector<uint8_t> out;
    if (!read_archive_file(path.c_str(), out, 64u << 20)) fail(path + ": missing from the archive");
    return out;
}

// Keeps every loaded map alive for the run.
std::vector<std::unique_ptr<k3d::PixelMap>> g_sheet_maps;

// Installed as k3d::g_map_find_hook, so textures are read from 3D\TEXTUREN only when a material
// asks for them; unlike entry it returns nullptr instead of failing when the file is absent or
// does not parse.
k3d::PixelMap* load_texture(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!read_archive_file(("3D\\TEXTUREN\\" + name).c_str(), bytes, 16u << 20)) return nullptr;
    std::unique_ptr<k3d::PixelMap> map;
    if (!k3d::read_pixel_map(bytes.data(), bytes.size(), map).empty()) return nullptr;
    map->name = name;
    g_sheet_maps.push_back(std::move(map));
    return k3d::g_maps.add(g_sheet_maps.back().get());
}

// A black RGB canvas, three bytes per pixel, onto which the 8-bit views are pasted as tiles.
struct Sheet {
    int w, h;
    std::vector<uint8_t> rgb;
    Sheet(int w_, int h_) : w(w_), h(h_), rgb(static_cast<size_t>(w_) * h_ * 3, 0) {}
    // Clips at the right and bottom edges, converting each palette index through the preview
    // palette.
    void put(const k3d::PixelMap& map, int x0, int y0) {
        for (int y = 0; y < map.height && y0 + y < h; ++y)
            for (int x = 0; x < map.width && x0 + x < w; ++x)
                k3d::preview_palette_rgb(map.colour[static_cast<size_t>(y) * map.width + x], &rgb[(static_cast<size_t>(y0 + y) * w + x0 + x) * 3]);
    }
    void save(const char* path) const {
        if (!plat::write_png_rgb(path, w, h, rgb.data())) fail(std::string("cannot write ") + path);
    }
};

// What one scene keeps alive while it is drawn.
struct Loaded {
    std::vector<std::unique_ptr<k3d::Material>> materials;
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::vector<std::unique_ptr<k3d::Actor>> trees;
};

// The loader gets a cap of 200 materials; afterwards every material held by into is registered
// with g_materials.
void load_material_file(const std::string& path, Loaded& into) {
    const std::vector<uint8_t> bytes = entry(path);
    std::vector<std::unique_ptr<k3d::Material>> list;
    const std::string error = k3d::load_materials(bytes.data(), bytes.size(), 200, list);
    if (!error.empty()) fail(path + ": " + error);
    for (auto& m : list) into.materials.push_back(std::move(m));
    for (auto& m : into.materials) k3d::g_materials.add(m.get());
}

// Each model is registered before its unique_ptr is moved; moving the pointer does not move the
// model, so the registered address stays valid while into lives.
void load_model_file(const std::string& path, size_t max, Loaded& into) {
    const std::vector<uint8_t> bytes = entry(path);
    std::vector<std::unique_ptr<k3d::Model>> list;
    const std::string error = k3d::load_models(bytes.data(), bytes.size(), max, list);
    if (!error.empty()) fail(path + ": " + error);
    for (auto& m : list) {
        k3d::g_models.add(m.get());
        into.models.push_back(std::move(m));
    }
}

// Asks for a single tree and keeps the first one; an empty result fails even when no error text
// came back.
k3d::Actor& load_actor_file(const std::string& path, Loaded& into) {
    const std::vector<uint8_t> bytes = entry(path);
    std::vector<std::unique_ptr<k3d::Actor>> list;
    const std::string error = k3d::load_actors(bytes.data(), bytes.size(), 1, list);
    if (!error.empty() || list.empty()) fail(path + ": " + error);
    into.trees.push_back(std::move(list.front()));
    return *into.trees.back();
}

// Skies are read from 3D\ANIM and owned by the caller, not registered; unlike textures, a missing
// sky ends the run.
std::unique_ptr<k3d::PixelMap> sky(const std::string& name) {
    const std::vector<uint8_t> bytes = entry("3D\\ANIM\\" + name);
    std::unique_ptr<k3d::PixelMap> map;
    const std::string error = k3d::read_pixel_map(bytes.data(), bytes.size(), map);
    if (!error.empty()) fail(name + ": " + error);
    return map;
}

// The panorama behind a level camera of the given heading, as the view
// draws it at half resolution (three copies around a turn).
void draw_backdrop(k3d::PixelMap& view, const k3d::PixelMap& panorama, k3d::Angle heading) {
    const int w = panorama.width;
    // The expression reduces to 3w - heading * 3w / 65536, so one turn spans three panorama
    // widths. For example, with w = 480, heading 0 gives r = 0 and heading 16384 gives X = 1080
    // and r = 120.
    const int X = static_cast<int>(3 * w - heading * 360.0 / 65536 * 3 * w / 360);
    // With kViewH = 147 the source row is 100 - 73 = 27, which puts panorama row 100 on the view's
    // middle line.
    const int r = X % w, row = std::max(0, 100 - view.height / 2);
    // Draws the part of the panorama from column r to its end at the left edge, then continues
    // from column 0 so the picture wraps around.
    k3d::copy_rectangle(view, 0, 0, panorama, r, row, w - r, view.height);
    k3d::copy_rectangle(view, w - r, 0, panorama, 0, row, view.width, view.height);
}

// Draws one row of the track sheet. row + 1 names both the sky file (row 0 reads S01LO1.8) and the
// tile row.
void draw_scene(const std::string& scene, int cameras, Sheet& sheet, int row) {
    char sky_name[64];
    std::snprintf(sky_name, sizeof sky_name, "S%02dLO1.8", row + 1);
    const auto panorama = sky(sky_name);
    // The sky is read before the kit is reset; the hook is installed after the reset so that the
    // track's materials can find their textures.
    k3d::reset_kit();
    k3d::g_map_find_hook = load_texture;
    const std::string dir = "3D\\" + scene + "\\";
    Loaded s;
    load_material_file(dir + "strecke.c8", s);
    load_model_file(dir + scene + ".MOD", 400, s);
    k3d::Actor& world = load_actor_file(dir + scene + ".ACT", s);
    if (k3d::Actor* light = k3d::search_actor(world, "Light01")) k3d::enable_light(*light);

    // Camera01 is the view from above and the TV cameras follow from Camera02. For cameras = 6 the
    // picks are Camera01, 02, 05 and 07, giving the first, a middle and the last TV camera.
    const int picks[kViews] = {1, 2, 2 + cameras / 2, cameras + 1};
    for (int c = 0; c < kViews; ++c) {
        char name[24];
        std::snprintf(name, sizeof name, "Camera%02d", picks[c]);
        const k3d::Actor* cam = k3d::search_actor(world, name);
        if (!cam) fail(dir + scene + ".ACT: no " + name);
        auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kViewW, kViewH);
        auto depth = k3d::match_depth_map(*colour);
        if (c == 0) k3d::fill_pixel_map(*colour, 70 + 6);   // seen from above: a plain blue
        else draw_backdrop(*colour, *panorama, k3d::heading_of(cam->t.m[2][0], cam->t.m[2][2]));
        // Depth is reset for every view, so geometry from the previous camera cannot hide
        // anything.
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(world, *cam, *colour, *depth);
        sheet.put(*colour, c * (kViewW + 2), row * (kViewH + 2));
    }
    // reset_kit runs while s still owns everything the registries were given.
    k3d::reset_kit();
}

// The track's car model (the first child of Wagen01) with a livery.
struct CarKit {
    Loaded scene;
    k3d::Model* model = nullptr;
    std::vector<std::unique_ptr<k3d::Material>> liveries;
};

// The car model is taken from TRK01 alone and shared by every car tile and by the accident cars.
void load_car_kit(CarKit& kit) {
    k3d::reset_kit();
    k3d::g_map_find_hook = load_texture;
    load_material_file("3D\\TRK01\\strecke.c8", kit.scene);
    load_model_file("3D\\TRK01\\TRK01.MOD", 400, kit.scene);
    k3d::Actor& track = load_actor_file("3D\\TRK01\\TRK01.ACT", kit.scene);
    k3d::Actor* wagen = k3d::search_actor(track, "Wagen01");
    if (!wagen || wagen->children.empty() || !wagen->children.front()->model) fail("TRK01.ACT: no Wagen01 with a model");
    kit.model = wagen->children.front()->model;
}

// Copies the WAGEN material, swaps in the given texture and replaces its flags with
// material_perspective alone. The copy is owned by kit and is not added to g_materials.
k3d::Material* livery(CarKit& kit, const std::string& texture) {
    auto m = std::make_unique<k3d::Material>(*k3d::g_materials.find("WAGEN"));
    m->colour_map = k3d::find_map(texture);
    if (!m->colour_map) fail("3D\\TEXTUREN\\" + texture + ": missing");
    m->flags = k3d::material_perspective;
    kit.liveries.push_back(std::move(m));
    return kit.liveries.back().get();
}

std::unique_ptr<k3d::Actor> car_actor(CarKit& kit, k3d::Material* material) {
    auto a = k3d::allocate_actor(k3d::ActorKind::model, "WAGEN");
    a->model = kit.model;
    a->material = material;
    return a;
}

// Angles count 65536 per turn, so the light is tilted by -9000 (about 49 degrees) about x and then
// turned by 6000 (about 33 degrees) about y.
std::unique_ptr<k3d::Actor> sheet_light() {
    auto light = k3d::allocate_actor(k3d::ActorKind::light, "Light01");
    k3d::set_rotate_x(light->t, 65536 - 9000);
    k3d::post_rotate_y(light->t, 6000);
    k3d::enable_light(*light);
    return light;
}

// The file starts with a signed 16-bit record count, and records of kPathRecordSize bytes follow
// from offset 2. The loop stops early if the file is shorter than the count says, and a negative
// count yields nothing, which then fails. Each record becomes x, y and z as 32-bit values plus the
// 16-bit value at offset 12.
std::vector<std::vector<int32_t>> path_file(const std::string& path) {
    const std::vector<uint8_t> bytes = entry(path);
    std::vector<std::vector<int32_t>> out;
    const int n = bytes.size() >= 2 ? static_cast<int16_t>(plat::get_le16(bytes.data())) : 0;
    for (int i = 0; i < n && 2 + size_t(i + 1) * kPathRecordSize <= bytes.size(); ++i) {
        const uint8_t* r = bytes.data() + 2 + size_t(i) * kPathRecordSize;
        out.push_back({static_cast<int32_t>(plat::get_le32(r)), static_cast<int32_t>(plat::get_le32(r + 4)),
                       static_cast<int32_t>(plat::get_le32(r + 8)), plat::get_le16(r + 12)});
    }
    if (out.empty()) fail(path + ": no records");
    return out;
}

// The heading is record value 3 plus turn, wrapped to 16 bits. Positions are 16.16 fixed point, so
// 131072 becomes 2.0. A negative height keeps the record's own y.
void place_by_record(k3d::Matrix34& t, const std::vector<int32_t>& r, int32_t turn, float height) {
    k3d::set_rotate_y(t, static_cast<k3d::Angle>((r[3] + turn) & 0xFFFF));
    t.m[3][0] = r[0] / 65536.0f;
    t.m[3][1] = height < 0 ? r[1] / 65536.0f : height;
    t.m[3][2] = r[2] / 65536.0f;
}

void draw_cars(Sheet& sheet) {
    CarKit kit;
    load_car_kit(kit);
    // Twelve team cars and four colour liveries, three-quarters from the front.
    for (int k = 0; k < 16; ++k) {
        char texture[64];
        // Tiles 0 to 11 use team keys 1 to 12; tiles 12 to 15 use TC01, TC06, TC11 and TC16.
        if (k < 12) std::snprintf(texture, sizeof texture, "CAR_%s.8", kTeamKeys[k + 1]);
        else std::snprintf(texture, sizeof texture, "TC%02d.8", 1 + (k - 12) * 5);
        // Each tile builds a fresh world that is freed at the end of the iteration, while its
        // livery stays in kit.liveries.
        auto world = k3d::allocate_actor(k3d::ActorKind::none, "world");
        k3d::Actor* car = k3d::add_actor(*world, car_actor(kit, livery(kit, texture)));
        // The car faces half a turn away, swung 6000 to alternate sides on odd and even tiles.
        k3d::set_rotate_y(car->t, static_cast<k3d::Angle>(k % 2 ? 32768 + 6000 : 32768 - 6000));
        k3d::add_actor(*world, sheet_light());
        auto cam = k3d::allocate_actor(k3d::ActorKind::camera, "cam");
        // 3400 units is about 18.7 degrees.
        cam->camera.field_of_view = 3400;
        cam->camera.aspect = float(kViewW) / kViewH;
        k3d::set_rotate_x(cam->t, 65536 - 3000);
        k3d::post_translate(cam->t, 0, 2.9f, 9.5f);
        auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kViewW, kViewH);
        auto depth = k3d::match_depth_map(*colour);
        char sky_name[64];
        // Sky k + 1 with weather 1, 2 and 3 in turn, and heading k * 4000, so neighbouring tiles
        // show different backdrops.
        std::snprintf(sky_name, sizeof sky_name, "S%02dLO%d.8", k + 1, 1 + k % 3);
        draw_backdrop(*colour, *sky(sky_name), static_cast<k3d::Angle>(k * 4000));
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(*world, *cam, *colour, *depth);
        k3d::draw_text(*colour, 4, 4, 15, k3d::Font::small, texture);
        // Four tiles per row fill rows 0 to 3; row 4 is left for the accident shots.
        sheet.put(*colour, (k % 4) * (kViewW + 2), (k / 4) * (kViewH + 2));
    }

    // The accident scene through its three camera paths at four moments.
    Loaded accident;
    // The loader gets a cap of 100 models.
    load_model_file("3D\\ANIM\\UNFALL.MOD", 100, accident);
    k3d::Actor& root = load_actor_file("3D\\ANIM\\UNFALL.ACT", accident);
    k3d::Actor* scene = k3d::search_actor(root, "Unfall");
    if (!scene) fail("UNFALL.ACT: no Unfall");
    std::vector<std::vector<std::vector<int32_t>>> cars;
    std::vector<k3d::Actor*> car_actors;
    // Car c follows wagenC.BRM and wears team key c * 2; the cars are children of Unfall, and the
    // light is added at the root.
    for (int c = 1; c <= kAccidentCars; ++c) {
        cars.push_back(path_file("3D\\ANIM\\wagen" + std::to_string(c) + ".BRM"));
        char texture[64];
        std::snprintf(texture, sizeof texture, "CAR_%s.8", kTeamKeys[c * 2]);
        car_actors.push_back(k3d::add_actor(*scene, car_actor(kit, livery(kit, texture))));
    }
    k3d::add_actor(root, sheet_light());
    const auto map = sky("S01LO2.8");
    const struct {
        int path, record;
    } shots[4] = {{1, 10}, {3, 30}, {2, 45}, {1, kAccidentRecords - 1}};
    for (int i = 0; i < 4; ++i) {
        const auto camera_path = path_file("3D\\ANIM\\Cam" + std::to_string(shots[i].path) + ".brm");
        // Clamps the wanted record to the camera path's last index, so record 45 on a 40-record
        // path becomes 39. path_file never returns an empty path, so size() - 1 is never negative.
        const int s = std::min<int>(shots[i].record, static_cast<int>(camera_path.size()) - 1);
        for (int c = 0; c < kAccidentCars; ++c)
            place_by_record(car_actors[c]->t, cars[c][std::min<size_t>(s, cars[c].size() - 1)], 16380, 0.5f);
        auto cam = k3d::allocate_actor(k3d::ActorKind::camera, "Camera01");
        cam->camera.field_of_view = 3640;
        cam->camera.far_distance = 500;
        cam->camera.aspect = float(kViewW) / kViewH;
        // The camera keeps the record's own height and turns the backdrop by the record's heading.
        place_by_record(cam->t, camera_path[s], 0, -1);
        auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kViewW, kViewH);
        auto depth = k3d::match_depth_map(*colour);
        draw_backdrop(*colour, *map, static_cast<k3d::Angle>(camera_path[s][3]));
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(root, *cam, *colour, *depth);
        char label[64];
        // The label shows the record actually used after clamping.
        std::snprintf(label, sizeof label, "Cam%d record %d", shots[i].path, s);
        k3d::draw_text(*colour, 4, 4, 15, k3d::Font::small, label);
        sheet.put(*colour, i * (kViewW + 2), 4 * (kViewH + 2));
    }
    k3d::reset_kit();
}

constexpr int kPartW = 160, kPartH = 136, kPartColumns = 10;

// The part materials are loaded once for all parts; each part gets its own Loaded with a cap of 40
// models and must have Light01 and Camera01.
void draw_parts(Sheet& sheet) {
    k3d::reset_kit();
    Loaded library;
    load_material_file("3D\\MODULE\\strecke.c8", library);
    for (int i = 0; i < kPartModels; ++i) {
        const std::string dir = std::string("3D\\MODULE\\") + kPartModelNames[i];
        Loaded s;
        load_model_file(dir + ".MOD", 40, s);
        k3d::Actor& world = load_actor_file(dir + ".ACT", s);
        k3d::Actor* light = k3d::search_actor(world, "Light01");
        k3d::Actor* cam = k3d::search_actor(world, "Camera01");
        if (!light || !cam) fail(dir + ".ACT: no Light01 or Camera01");
        k3d::enable_light(*light);
        cam->camera.aspect = float(kPartW) / kPartH;
        // Small parts are a few pixels in the office's view; the sheet
        // narrows the camera for them and says by how much.
        float reach = 0;
        // reach is the largest distance from the origin to the outer edge of any model's bounding
        // sphere.
        for (const auto& m : s.models) reach = std::max(reach, k3d::length(m->centre) + m->radius);
        // For example, a reach of 120 gives zoom 1, 80 gives 2 and 30 gives 4.
        const int zoom = reach > 100 ? 1 : reach > 50 ? 2 : 4;
        // Dividing the tangent of the half angle by zoom magnifies the picture zoom times. A 16384
        // (90 degree) field with zoom 2 becomes 2 * atan(0.5), about 53.1 degrees, or roughly 9672
        // units.
        const double half = k3d::angle_radians(cam->camera.field_of_view) / 2;
        cam->camera.field_of_view =
            static_cast<k3d::Angle>(std::lround(2 * std::atan(std::tan(half) / zoom) / (2 * 3.14159265358979) * 65536));
        auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, kPartW, kPartH);
        auto depth = k3d::match_depth_map(*colour);
        k3d::fill_pixel_map(*colour, 20);
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(world, *cam, *colour, *depth);
        const std::string label = std::string(kPartModelNames[i]) + (zoom > 1 ? " x" + std::to_string(zoom) : "");
        k3d::draw_text(*colour, 3, 3, 15, k3d::Font::small, label);
        sheet.put(*colour, (i % kPartColumns) * (kPartW + 2), (i / kPartColumns) * (kPartH + 2));
        // The light is disabled and the models are removed so the next part neither uses this
        // light nor finds these models after s frees them.
        k3d::disable_light(*light);
        for (auto& m : s.models) k3d::g_models.remove(m.get());
    }
    k3d::reset_kit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) fail("usage: scenesheet GAME_DIR TRACKS.png CARS.png PARTS.png");
    plat::set_root(argv[1]);
    // The archive index must be loaded before any entry or texture read.
    const std::string error = load_archive_index();
    if (!error.empty()) fail(std::string(kArchiveFileName) + ": " + error);
    std::vector<uint8_t> tracks;
    // The file must hold exactly kTrackPathRecords records.
    if (!plat::read_whole("DATA97_E\\STRECKEN.DAT", tracks, kTrackPathRecords * sizeof(TrackPathRecord)) ||
        tracks.size() != kTrackPathRecords * sizeof(TrackPathRecord))
        fail("DATA97_E\\STRECKEN.DAT: missing or not 17 records");
    Sheet track_sheet(kViews * (kViewW + 2), kTrackPathRecords * (kViewH + 2));
    for (int n = 0; n < kTrackPathRecords; ++n) {
        TrackPathRecord r;
        // memcpy copies each record out of the byte buffer without relying on its alignment.
        std::memcpy(&r, tracks.data() + n * sizeof r, sizeof r);
        // scene_name need not end in a zero byte, so its length is bounded by the field size.
        draw_scene(std::string(r.scene_name, strnlen(r.scene_name, sizeof r.scene_name)), r.tv_cameras, track_sheet, n);
    }
    // Each sheet is written before the next one is drawn, so a later failure still leaves the
    // earlier PNGs on disk.
    track_sheet.save(argv[2]);
    Sheet car_sheet(4 * (kViewW + 2), 5 * (kViewH + 2));
    draw_cars(car_sheet);
    car_sheet.save(argv[3]);
    // The row count rounds up, so 69 parts in 10 columns take 7 rows.
    Sheet part_sheet(kPartColumns * (kPartW + 2), (kPartModels + kPartColumns - 1) / kPartColumns * (kPartH + 2));
    draw_parts(part_sheet);
    part_sheet.save(argv[4]);
    return 0;
}
