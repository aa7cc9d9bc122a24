/*
 * Builds and tears down the race's 3D scene from 3D.RSC. build_race_scene first tears down any
 * previous scene and resets the kit with its texture and shade-table hooks. It then loads
 * materials, the track's models and actor tree, the accident animation, camera limits and
 * overtaking zones, creates one actor per car slot, and finally applies the weather and detail
 * level. g_race_scene (aliased SS) owns all of it, and every object registered with the kit is
 * unregistered before it is dropped. A file the archive holds but its reader refuses ends the
 * program, while a missing file leaves its part out. Hidden cars and detail actors wait in SS's
 * stores until they are shown again.
 */
#include "view3d/race_scene.h"

#include "view3d/race_simulation_calls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/game_link.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "platform/platform.h"
#include "view3d/accident_scene.h"
#include "view3d/archive_files.h"
#include "view3d/race_camera.h"
#include "view3d/race_view.h"
#include "view3d/scene_tables.h"
#include "view3d/team_keys.h"
#include "world/race_view_words.h"
#include "world/start_lineup.h"
#include "world/world_tables.h"

RaceScene g_race_scene;
int32_t g_visible_car_count_3d = 0;

namespace {

// 32 MB per scene file; a larger file counts as missing.
constexpr size_t kMaxFileBytes = 32u << 20;
constexpr size_t kMaxMaterials = 200;
constexpr size_t kMaxTrackModels = 400;
constexpr size_t kMaxAccidentModels = 100;
constexpr k3d::Angle kCamera01View = 11466;
// Shade-table rows that darken the textures for weather 3 and weather 2 respectively.
constexpr int32_t kDarkRain = 30, kDarkChangeable = 36;

RaceScene& SS = g_race_scene;

std::string archive_path(const std::string& tail) { return std::string(g_data_root) + "\\3d\\" + tail; }

// A scene file's bytes, null when missing. Kept with the archive's index:
// a scene is built again and again from the same files.
std::shared_ptr<const std::vector<uint8_t>> read_file(const std::string& path) {
    // Null when the file is missing or over kMaxFileBytes.
    return read_kept_archive_file(path.c_str(), kMaxFileBytes);
}

// A file the archive holds whose reader refuses it is broken content, as a
// bad track path is: one line naming it and the fault ends the program (a
// missing file only leaves its part of the scene out).
void check_scene_file(const std::string& path, const std::string& error) {
    if (error.empty()) return;
    // Leading dots and backslashes are stripped for the message. For example, ".\\3d\X\X.MOD" is
    // reported as "3d\X\X.MOD".
    size_t from = 0;
    while (from < path.size() && (path[from] == '.' || path[from] == '\\')) ++from;
    plat::fatal("%s: %s: %s", kArchiveFileName, path.c_str() + from, error.c_str());
}

std::unique_ptr<k3d::PixelMap> read_map(const std::string& path) {
    std::unique_ptr<k3d::PixelMap> map;
    const auto bytes = read_file(path);
    if (!bytes) return nullptr;
    check_scene_file(path, k3d::read_pixel_map(bytes->data(), bytes->size(), map));
    return map;
}

bool textured_name_allowed(const std::string& name, int32_t setting) {
    // Setting 0 still loads car liveries: names beginning "CAR" or "TC" such as "TC03.8" pass,
    // while track textures are refused.
    return setting != 0 || name.compare(0, 3, "CAR") == 0 || name.compare(0, 2, "TC") == 0;
}

// The kit's texture hook: loads, registers and keeps the texture; a texture
// that cannot be found leaves the material untextured.
k3d::PixelMap* texture_hook(const std::string& name) {
    // The texture setting decides both whether the name loads and, below 2, whether it is halved.
    // The map is owned by SS.textures and registered with the kit.
    auto map = load_scene_texture(name, SS.texture_setting);
    if (!map) return nullptr;
    SS.textures.push_back(std::move(map));
    return k3d::g_maps.add(SS.textures.back().get());
}

// The kit's shade-table hook: a material's table is the scene's one, read
// once from 3D\TEXTUREN under the name "shade.tab".
k3d::PixelMap* shade_hook(const std::string& name) {
    // One table serves every material, whatever name the material asks for. load_scene_materials
    // usually has it in place before any hook call.
    if (SS.shade_table) return SS.shade_table.get();
    auto map = read_map(std::string(g_data_root) + "\\3D\\TEXTUREN\\" + name);
    if (!map) return nullptr;
    map->name = "shade.tab";
    SS.shade_table = std::move(map);
    return k3d::g_tables.add(SS.shade_table.get());
}

void start_renderer() {
    k3d::reset_kit();
    // The hooks are installed only after the kit has been reset.
    k3d::g_table_find_hook = shade_hook;
    k3d::g_map_find_hook = texture_hook;
    install_archive_filesystem();
}

bool alloc_render_buffers(int32_t w, int32_t h) {
    SS.colour = k3d::allocate_pixel_map(k3d::pixel_index8, w, h);
    // A depth map is made only when the colour map was.
    SS.depth = SS.colour ? k3d::match_depth_map(*SS.colour) : nullptr;
    return SS.colour && SS.depth;
}

void load_scene_materials(const std::string& name, int32_t setting) {
    // setting is the texture quality minus one (0..2). It selects the material library:
    // matlib\strecke0.c8 at 0, the scene's own strecke.c8 otherwise, and module\strecke.c8 plus
    // modul.tab for a module scene.
    SS.texture_setting = setting;
    SS.textures.clear();
    alloc_render_buffers(480, 294);
    const bool module = name.compare(0, 6, "module") == 0;
    if (auto table = read_map(archive_path(module ? "texturen\\modul.tab" : "texturen\\shade.tab"))) {
        table->name = "shade.tab";
        SS.shade_table = std::move(table);
        k3d::g_tables.add(SS.shade_table.get());
    }
    const std::string file = module        ? archive_path("module\\strecke.c8")
                             : setting == 0 ? archive_path("matlib\\strecke0.c8")
                                            : archive_path(name + "\\strecke.c8");
    if (const auto bytes = read_file(file))
        check_scene_file(file, k3d::load_materials(bytes->data(), bytes->size(), kMaxMaterials, SS.materials));
    for (auto& m : SS.materials) {
        if (m->colour_map) {
            m->shade_table = SS.shade_table.get();
            // Textured materials change from lit to perspective-mapped and share the scene's shade
            // table; untextured ones keep their flags.
            m->flags = (m->flags & ~k3d::material_lit) | k3d::material_perspective;
        }
        k3d::g_materials.add(m.get());
    }
    if (!module) {
        SS.white = std::make_unique<k3d::Material>();
        SS.white->name = "WHITE";
        SS.white->ka = 0;
        SS.white->kd = 0.3f;
        SS.white->ks = 0.5f;
        SS.white->power = 30;
        SS.white->flags = k3d::material_lit | k3d::material_smooth;
        // With base 143 and range 5, WHITE draws in index colours 143..147.
        SS.white->index_base = 143;
        SS.white->index_range = 5;
        SS.white->shade_table = SS.shade_table.get();
        k3d::g_materials.add(SS.white.get());
    }
    // Every car starts off the track. A weather of 255 means none has been applied yet, which
    // apply_scene_weather treats as weather 1.
    for (CarViewState& v : g_car_view_states) v.distance = kOffTrack;
    g_visible_car_count_3d = 0;
    SS.weather = 255;
}

bool load_models(const std::string& path, size_t max, std::vector<std::unique_ptr<k3d::Model>>& out) {
    const auto bytes = read_file(path);
    if (!bytes) return false;
    // A parse error ends the program here, before any model is registered.
    check_scene_file(path, k3d::load_models(bytes->data(), bytes->size(), max, out));
    for (auto& m : out) {
        m->flags |= k3d::model_keep_original;
        k3d::g_models.add(m.get());
    }
    // True only when at least one model was loaded.
    return !out.empty();
}

k3d::Actor* load_tree(const std::string& path) {
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    const auto bytes = read_file(path);
    if (!bytes) return nullptr;
    check_scene_file(path, k3d::load_actors(bytes->data(), bytes->size(), 1, trees));
    if (trees.empty()) return nullptr;
    // Only the first tree is used, added under SS.world, which keeps ownership; the returned
    // pointer is borrowed.
    return k3d::add_actor(*SS.world, std::move(trees.front()));
}

// Takes the actor out of its tree and hands ownership to the caller; null in gives null out.
std::unique_ptr<k3d::Actor> detach(k3d::Actor* a) { return a ? k3d::remove_actor(*a) : nullptr; }

// Drops every actor whose model is made only of vegetation.
void remove_tree_actors() {
    k3d::walk_actors(*SS.world, [](k3d::Actor& a) {
        // An actor is dropped only if it has a model with faces and every face's material (or the
        // actor's own, where the face has none) is a tree material. One other face keeps it.
        if (&a == SS.world.get() || !a.model || a.model->faces.empty()) return;
        for (const k3d::Face& f : a.model->faces) {
            const k3d::Material* m = f.material ? f.material : a.material;
            if (!m || !is_tree_material(m->name)) return;
        }
        k3d::remove_actor(a);   // freed here; the walk took its list first
    });
}

void read_camera_table(const std::string& path) {
    if (const auto bytes = read_file(path))
        parse_camera_limits(bytes->data(), bytes->size(), SS.camera_table);   // else keep the previous
}

void read_overtaking_zones(const std::string& path) {
    // The count is reset even when the file is missing, so the simulation is always handed the
    // current set, which may be empty.
    SS.zone_count = 0;
    if (const auto bytes = read_file(path))
        SS.zone_count = parse_overtaking_zones(bytes->data(), bytes->size(), SS.lap_length,
                                              kStartLineOffsets[std::clamp(SS.track_number, 1, 17)], SS.zones);
    call_service("race-simulation", g_race_simulation_calls.take_scene_zones, "take_scene_zones", SS.zones, SS.zone_count);
}

bool load_track_scene(const std::string& name) {
    SS.lap_length = std::clamp(g_track_path.lap_length, 1, kTrackPathPoints);
    SS.world = k3d::allocate_actor(k3d::ActorKind::none, "world");
    // The accident files are optional: only the track's .MOD and .ACT decide the result. The
    // overtaking zones are read either way.
    bool ok = load_models(archive_path(name + "\\" + name + ".MOD"), kMaxTrackModels, SS.track_models);
    if (ok) {
        load_models(archive_path("ANIM\\UNFALL.MOD"), kMaxAccidentModels, SS.accident_models);
        SS.track_actor = load_tree(archive_path(name + "\\" + name + ".ACT"));
        ok = SS.track_actor != nullptr;
    }
    if (ok) {
        SS.accident_root = load_tree(archive_path("ANIM\\UNFALL.ACT"));
        if (SS.texture_setting == 0) remove_tree_actors();
        SS.world->render_style = 0;
        read_camera_table(archive_path(name + "\\" + name + ".cam"));
        for (int i = 0; i < 2; ++i) {
            char detail[24];
            std::snprintf(detail, sizeof detail, "detail%02d", i + 1);
            if (k3d::Actor* d = k3d::search_actor(*SS.track_actor, detail)) {
                // detail01 and detail02 move to the world's top level, so set_detail_level can
                // take each out of the tree and put it back independently.
                SS.detail[i] = k3d::add_actor(*SS.world, k3d::remove_actor(*d));
            }
        }
        if (SS.accident_root) SS.accident_actor = detach(k3d::search_actor(*SS.accident_root, "Unfall"));
        SS.crane = detach(k3d::search_actor(*SS.track_actor, "Kran"));
        if (k3d::Actor* light = k3d::search_actor(*SS.track_actor, "Light01")) {
            light->light.type = k3d::light_directional;
            // The light moves from the track tree to the world and is switched on; the scene keeps
            // a borrowed pointer to it.
            k3d::relink_actor(*SS.world, *light);
            k3d::enable_light(*light);
            SS.light = light;
        }
        if (k3d::Actor* cam = k3d::search_actor(*SS.track_actor, "Camera01")) cam->camera.field_of_view = kCamera01View;
        // The template car is taken out of the tree so it is not drawn. create_car_actor borrows
        // the model of its first child for every car.
        SS.template_car = detach(k3d::search_actor(*SS.track_actor, "Wagen01"));
    }
    read_overtaking_zones(archive_path(name + "\\" + name + ".ocf"));
    return ok;
}

// Every pixel of every loaded texture through row `row` of the shade table.
void darken_scene_textures(int32_t row) {
    if (!SS.shade_table) return;
    uint8_t table[256];
    // The row becomes a 256-entry colour remap that is applied to every pixel in place.
    k3d::shade_row(*SS.shade_table, row, table);
    for (auto& t : SS.textures) k3d::apply_colour_table(*t, table);
}

// Fresh pixels for every loaded texture, in place: materials keep pointing
// at the same maps, and the list and registry stay as they are.
void restore_scene_textures() {
    for (auto& t : SS.textures) {
        auto fresh = load_scene_texture(t->name, SS.texture_setting);
        // A texture that fails to reload or has changed size keeps its current pixels.
        if (fresh && fresh->colour.size() == t->colour.size()) t->colour = fresh->colour;
    }
}

// Weather variant k (1..3) of the generic library, matched by position.
void load_weather_materials(int32_t k) {
    char file[32];
    // Weather k reads strecke<k-1>.c8; for example, weather 3 reads matlib\strecke2.c8. Only ka,
    // kd, ks and index_base are copied, by position in the library.
    std::snprintf(file, sizeof file, "matlib\\strecke%d.c8", k - 1);
    std::vector<k3d::MaterialEntry> variant;
    const auto bytes = read_file(archive_path(file));
    if (!bytes) return;
    check_scene_file(archive_path(file), k3d::read_material_library(bytes->data(), bytes->size(), variant));
    for (size_t i = 0; i < variant.size() && i < SS.materials.size() && i < kMaxMaterials; ++i) {
        k3d::Material& m = *SS.materials[i];
        const k3d::Material& v = variant[i].material;
        m.ka = v.ka;
        m.kd = v.kd;
        m.ks = v.ks;
        // Our kit draws an untextured face in its index colour: the variant's
        // colour is what makes the weather visible.
        m.index_base = v.index_base;
    }
}

void free_car_actors() {
    for (int32_t car = 0; car < kSceneCars; ++car) {
        // A shown car is first detached into its store, so the reset frees it whether it was shown
        // or hidden. Its material is unregistered before being dropped.
        if (SS.cars[car] && SS.cars[car]->parent) SS.car_store[car] = k3d::remove_actor(*SS.cars[car]);
        SS.car_store[car].reset();
        SS.cars[car] = nullptr;
        if (SS.car_materials[car]) k3d::g_materials.remove(SS.car_materials[car].get());
        SS.car_materials[car].reset();
        g_car_view_states[car] = CarViewState{};
    }
    SS.number_models.clear();
    SS.car_count = 0;
    g_visible_car_count_3d = 0;
}

void free_track_scene() {
    for (auto& m : SS.track_models) k3d::g_models.remove(m.get());
    for (auto& m : SS.accident_models) k3d::g_models.remove(m.get());
    // The detail actors still in the world are freed with it; the stores hold only hidden ones.
    SS.detail_store[0].reset();
    SS.detail_store[1].reset();
    SS.detail[0] = SS.detail[1] = nullptr;
    SS.template_car.reset();
    SS.accident_actor.reset();
    SS.crane.reset();
    // Freeing the world frees the whole tree, including the track, accident root and light, so
    // their borrowed pointers are cleared next.
    SS.world.reset();
    SS.track_actor = SS.accident_root = SS.light = nullptr;
    SS.track_models.clear();
    SS.accident_models.clear();
}

void free_scene_materials() {
    // Everything is unregistered before the owning containers are cleared.
    for (auto& m : SS.materials) k3d::g_materials.remove(m.get());
    if (SS.white) k3d::g_materials.remove(SS.white.get());
    for (auto& t : SS.textures) k3d::g_maps.remove(t.get());
    if (SS.shade_table) k3d::g_tables.remove(SS.shade_table.get());
    SS.materials.clear();
    SS.white.reset();
    SS.textures.clear();
    SS.shade_table.reset();
}

} // namespace

// An exact, case-sensitive match against the six names.
bool is_tree_material(const std::string& name) {
    static const char* const kTrees[] = {"_PALME", "~RED WOOD", "_POPPEL", "_BUSCH", "_TANNE", "WALD"};
    for (const char* t : kTrees)
        if (name == t) return true;
    return false;
}

std::unique_ptr<k3d::PixelMap> halve_pixel_map(const k3d::PixelMap& src) {
    // An odd width rounds half of it up to a multiple of 4. For example, 65 gives (32 | 3) + 1 =
    // 36, and 7 gives 4, while 64 simply gives 32. Each output pixel copies the top-left pixel of
    // its 2 x 2 block without averaging. Columns beyond the source are left as allocated.
    const int32_t w = src.width % 2 ? ((src.width / 2) | 3) + 1 : src.width / 2;
    auto out = k3d::allocate_pixel_map(k3d::pixel_index8, std::max(w, 1), std::max(src.height / 2, 1));
    if (!out) return nullptr;
    for (int32_t y = 0; y < out->height && 2 * y < src.height; ++y)
        for (int32_t x = 0; x < out->width && 2 * x < src.width; ++x)
            out->colour[static_cast<size_t>(y) * out->width + x] = src.colour[static_cast<size_t>(2 * y) * src.width + 2 * x];
    out->name = src.name;
    return out;
}

std::unique_ptr<k3d::PixelMap> load_scene_texture(const std::string& name, int32_t setting) {
    if (!textured_name_allowed(name, setting)) return nullptr;
    auto map = read_map(std::string(g_data_root) + "\\3D\\TEXTUREN\\" + name);
    // Only 8-bit indexed maps are accepted. Setting 2 keeps the full size, and the other settings
    // halve it.
    if (!map || map->type != k3d::pixel_index8) return nullptr;
    if (setting != 2) map = halve_pixel_map(*map);
    if (map) map->name = name;
    return map;
}

void set_detail_level(int32_t level) {
    // Detail i is shown when the level is above i: 0 hides both, 1 shows detail01 only, and 2
    // shows both.
    SS.detail_level = std::clamp(level, 0, 2);
    if (!SS.world) return;
    for (int i = 0; i < 2; ++i) {
        k3d::Actor* d = SS.detail[i];
        if (!d) continue;
        const bool want = SS.detail_level > i;
        const bool shown = d->parent != nullptr;
        if (want && !shown) k3d::add_actor(*SS.world, std::move(SS.detail_store[i]));
        if (!want && shown) SS.detail_store[i] = k3d::remove_actor(*d);
    }
}

void apply_scene_weather(int32_t weather) {
    // Acts only on a built scene with a weather of 1..3; g_tick_hold is 1 while the files load and
    // 0 afterwards.
    if (!SS.built || weather < 1 || weather > 3) return;
    g_tick_hold = 1;
    static const char* const kSets[kSkyModes] = {"HI", "LO", "KS"};
    for (int m = 0; m < kSkyModes; ++m) {
        char name[32];
        // For example, track 5 in mode LO with weather 2 reads "\3D\ANIM\S05LO2.8". A missing sky
        // keeps the previous one.
        std::snprintf(name, sizeof name, "\\3D\\ANIM\\S%02d%s%d.8", SS.track_number, kSets[m], weather);
        if (auto sky = read_map(g_data_root + std::string(name))) SS.skies[m] = std::move(sky);
    }
    // 255 counts as 1, so a first build in weather 1 leaves the textures and materials untouched.
    const int32_t p = SS.weather == 255 ? 1 : SS.weather;
    if (p != weather) {
        if (SS.texture_setting != 0) {
            // Darkening always starts from fresh pixels. For example, going from 2 to 3 restores
            // first and then darkens with row kDarkRain, while going from 1 to 2 darkens without
            // restoring.
            if (p != 1) restore_scene_textures();
            if (weather != 1) darken_scene_textures(weather == 3 ? kDarkRain : kDarkChangeable);
        } else {
            load_weather_materials(weather);
        }
    }
    SS.weather = weather;
    g_tick_hold = 0;
}

void choose_car_livery(int32_t car, int32_t& key, int32_t& colour) {
    // The defaults are key 0 and colour 1, kept for a car without a valid driver or team. A team
    // whose first palette sits at its standard position gets its own key; otherwise a non-zero
    // scheme position becomes the colour.
    key = 0;
    colour = 1;
    const int32_t d = g_car_slots[car].driver;
    const int32_t team = d >= 1 && d <= kDriverCount ? g_drivers[d].team : 0;
    if (team < 1 || team > kTeamCount) return;
    const int32_t position = find_colour_scheme_index(g_teams[team].palettes[0]);
    if (team < kTeamKeyCount && position == kTeamStandardColours[team]) key = team;
    else if (position != 0) colour = position;
}

namespace {

// The car's start number in digits of the scene's "NUMBERS" texture (ten
// cells of 24 of its 256 columns, white plates with black digits): on both
// sidepods, read from beside the car, and on the nose, read from above. The
// model's wheels stand 0.5 m below its origin. Null without the texture
// (texture setting 0) or a number.
std::unique_ptr<k3d::Model> make_number_plates(int32_t number) {
    const k3d::Material* numbers = k3d::g_materials.find("NUMBERS");
    // Null without a textured "NUMBERS" material or with a number outside 1..99.
    if (!numbers || !numbers->colour_map || number < 1 || number > 99) return nullptr;
    auto m = std::make_unique<k3d::Model>();
    m->name = "NUMBERS";
    char digits[4];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(number));
    const int32_t count = static_cast<int32_t>(std::strlen(digits));
    auto plate = [&](k3d::Vec3 centre, k3d::Vec3 right, k3d::Vec3 up, float w, float h) {
        for (int32_t i = 0; i < count; ++i) {
            // Digits are centred on the plate. For example, "12" with w = 0.2 puts its cells at
            // -0.1 and +0.1 along right.
            const float along = (i - (count - 1) / 2.0f) * w;
            const k3d::Vec3 c = k3d::add(centre, k3d::scale(right, along));
            const k3d::Vec3 r = k3d::scale(right, w / 2), u = k3d::scale(up, h / 2);
            // Each digit takes a 24-column cell, so for example '7' spans 168/256 to 192/256.
            const float u0 = (digits[i] - '0') * 24 / 256.0f, u1 = u0 + 24 / 256.0f;
            const auto base = static_cast<uint16_t>(m->vertices.size());
            const k3d::Vec3 corners[4] = {k3d::sub(k3d::sub(c, r), u), k3d::sub(k3d::add(c, r), u),
                                          k3d::add(k3d::add(c, r), u), k3d::add(k3d::sub(c, r), u)};
            const float uv[4][2] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
            for (int k = 0; k < 4; ++k) {
                k3d::Vertex v;
                v.p = corners[k];
                v.u = uv[k][0];
                v.v = uv[k][1];
                m->vertices.push_back(v);
            }
            // Two triangles per digit, (base, base+1, base+2) and (base, base+2, base+3), cover
            // the quad.
            for (int tri = 0; tri < 2; ++tri) {
                k3d::Face f;
                f.a = base;
                f.b = static_cast<uint16_t>(base + 1 + tri);
                f.c = static_cast<uint16_t>(base + 2 + tri);
                f.material = const_cast<k3d::Material*>(numbers);
                m->faces.push_back(f);
            }
        }
    };
    // The nose faces -Z; +X is the car's right.
    plate({-0.815f, -0.17f, 0.3f}, {0, 0, 1}, {0, 1, 0}, 0.2f, 0.3f);
    plate({0.815f, -0.17f, 0.3f}, {0, 0, -1}, {0, 1, 0}, 0.2f, 0.3f);
    // Nose plate, lying flat so it reads from above.
    plate({0, 0.065f, -1.45f}, {1, 0, 0}, {0, 0, -1}, 0.14f, 0.2f);
    k3d::prepare_model(*m);
    return m;
}

} // namespace

bool create_car_actor(int32_t car, int32_t key, int32_t colour) {
    if (car < 0 || car >= kSceneCars || !SS.track_actor) return false;
    k3d::Model* model = nullptr;
    // Every car shares the template's first child's model.
    if (SS.template_car && !SS.template_car->children.empty()) model = SS.template_car->children.front()->model;
    if (!model) return false;   // no template car: no car actors
    char name[32];
    // Without a WAGEN material, the car gets no material of its own and the actor's material stays
    // null. Otherwise the copy takes WAGEN's lighting and mapping: keys 1..kTeamKeyCount-1 give
    // "CAR_<key>.8", and any other key gives "TCnn.8" with the colour clamped to 1..16, e.g.
    // "TC03.8".
    if (const k3d::Material* wagen = k3d::g_materials.find("WAGEN")) {
        auto m = std::make_unique<k3d::Material>();
        std::snprintf(name, sizeof name, "Wagen_%02d", car);
        m->name = name;
        m->flags = wagen->flags;
        m->ka = wagen->ka;
        m->kd = wagen->kd;
        m->ks = wagen->ks;
        m->power = wagen->power;
        m->shade_table = wagen->shade_table;
        std::memcpy(m->map_transform, wagen->map_transform, sizeof m->map_transform);
        if (key >= 1 && key < kTeamKeyCount) std::snprintf(name, sizeof name, "CAR_%s.8", kTeamKeys[key]);
        else std::snprintf(name, sizeof name, "TC%02d.8", std::clamp(colour, 1, 16));
        m->colour_map = k3d::find_map(name);
        SS.car_materials[car] = std::move(m);
        k3d::g_materials.add(SS.car_materials[car].get());
    }
    std::snprintf(name, sizeof name, "WAGEN%02d", car);
    auto actor = k3d::allocate_actor(k3d::ActorKind::model, name);
    actor->model = model;
    actor->material = SS.car_materials[car].get();
    // The car hangs under the track actor, which is why show and hide use that parent.
    SS.cars[car] = k3d::add_actor(*SS.track_actor, std::move(actor));
    if (auto plates = make_number_plates(g_car_slots[car].start_number)) {
        // Named as the car, so that a click on its number picks it.
        auto child = k3d::allocate_actor(k3d::ActorKind::model, name);
        child->model = plates.get();
        k3d::add_actor(*SS.cars[car], std::move(child));
        SS.number_models.push_back(std::move(plates));
    }
    CarViewState& v = g_car_view_states[car];
    v.visible = 1;
    v.team_key = static_cast<int16_t>(key);
    v.distance = -1.0f;
    v.state = 1;
    v.may_overtake = 1;
    v.lateral_offset = 0;
    ++g_visible_car_count_3d;
    // car_count is the highest created index plus one, not a count of the cars created.
    SS.car_count = std::max(SS.car_count, car + 1);
    return true;
}

k3d::Actor* car_actor(int32_t car) { return car >= 0 && car < kSceneCars ? SS.cars[car] : nullptr; }

void show_car_actor_3d(int32_t car) {
    k3d::Actor* a = car_actor(car);
    if (!a || !SS.track_actor) return;
    // Counted as visible only when it was actually hidden, so showing twice does not count twice.
    if (!a->parent) {
        k3d::add_actor(*SS.track_actor, std::move(SS.car_store[car]));
        ++g_visible_car_count_3d;
    }
    CarViewState& v = g_car_view_states[car];
    v.visible = 1;
    v.lateral_offset = 0;
    v.state = 1;
}

void hide_car_actor_3d(int32_t car) {
    k3d::Actor* a = car_actor(car);
    if (!a) return;
    // Only a car still in the tree is detached and uncounted.
    if (a->parent) {
        SS.car_store[car] = k3d::remove_actor(*a);
        --g_visible_car_count_3d;
    }
    g_car_view_states[car].visible = 0;
    g_car_view_states[car].distance = kOffTrack;
}

void build_race_scene() {
    // Any previous scene goes first; build is always a full rebuild.
    teardown_race_scene();
    start_renderer();
    const std::string name(g_track_path.scene_name, strnlen(g_track_path.scene_name, sizeof g_track_path.scene_name));
    SS.scene_name = name;
    SS.track_number = std::clamp(g_track_path.track_number, 1, 17);
    g_view_mode = 0;
    g_view_width = 480;
    g_view_height = 294;
    // Texture quality 1..3 becomes texture setting 0..2.
    load_scene_materials(name, std::clamp(g_config.texture_quality, 1, 3) - 1);
    load_track_scene(name);
    // built is set whatever load_track_scene returned. Without a track actor, create_car_actor
    // refuses every car.
    SS.built = true;
    // The cars first, so that the weather's look darkens their liveries as
    // it does when the weather changes later.
    for (int32_t car = 0; car < std::min(g_car_slot_count, kSceneCars); ++car) {
        int32_t key, colour;
        choose_car_livery(car, key, colour);
        create_car_actor(car, key, colour);
    }
    apply_scene_weather(std::clamp(number_of(g_weather), 1, 3));
    set_detail_level(2);
}

// Re-reads only the overtaking zones, from the current track path, without building the scene.
void read_race_scene_zones() {
    const std::string name(g_track_path.scene_name, strnlen(g_track_path.scene_name, sizeof g_track_path.scene_name));
    SS.lap_length = std::clamp(g_track_path.lap_length, 1, kTrackPathPoints);
    SS.track_number = std::clamp(g_track_path.track_number, 1, 17);
    read_overtaking_zones(archive_path(name + "\\" + name + ".ocf"));
}

void teardown_race_scene() {
    // The accident scene ends first, and the cars are freed before the track whose tree they hang
    // under.
    end_accident_scene();
    g_current_camera = nullptr;
    g_camera_number = 0;
    for (auto& sky : SS.skies) sky.reset();
    free_car_actors();
    free_track_scene();
    // The game link stops pointing at the colour map before that map is freed.
    if (SS.colour && g_game_link.view_pixels == SS.colour->pixels()) g_game_link.view_pixels = nullptr;
    SS.colour.reset();
    SS.depth.reset();
    free_scene_materials();
    SS.built = false;
    SS.weather = 255;
    // The kit is reset last, after everything registered with it has been removed.
    k3d::reset_kit();
}
