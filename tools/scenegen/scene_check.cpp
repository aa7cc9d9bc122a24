// Reads 3D.RSC back through the game's archive reader and the kit's readers
// and checks what the race view relies on; fails naming the entry.
//   scenecheck GAME_DIR...
// Several folders are checked in turn, each on a line of its own ("DIR:
// passed: ..." or "DIR: failed: ENTRY: ..."), and the run fails when one
// does: the tests check a dozen broken archives, and a run of the
// sanitizer build costs a good part of its time in starting and ending.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kit3d/readers.h"
#include "platform/files.h"
#include "tools/scenegen/accident_scene.h"
#include "tools/scenegen/part_models.h"
#include "tools/scenegen/skies.h"
#include "view3d/archive_files.h"
#include "view3d/team_keys.h"
#include "world/records/track_path_record.h"

namespace {

// The art budgets of the generated 3D content, in bytes: each track's own
// folder (models, actors, materials, tables), the shared textures, the whole
// archive.
constexpr int64_t kTrackFolderBudget = 1536 * 1024;
constexpr int64_t kTextureBudget = 512 * 1024;
constexpr int64_t kArchiveBudget = 24 * 1024 * 1024;

// A check that failed: the entry and what is wrong with it.
struct SceneCheckFailure {
    // Thrown by fail and caught in main for each folder, so a broken folder ends only its own
    // check.
    std::string entry, what;
};

[[noreturn]] void fail(const std::string& entry, const std::string& what) { throw SceneCheckFailure{entry, what}; }

// The textures the material libraries name that were read and checked in
// the folder being checked: the libraries share them.
std::set<std::string> g_checked_textures;

// Reads one archive entry, up to 64 MiB (64 << 20); a missing entry fails with the path as the
// entry's name.
std::vector<uint8_t> read_entry(const std::string& path) {
    std::vector<uint8_t> out;
    if (!read_archive_file(path.c_str(), out, 64u << 20)) fail(path, "missing from the archive");
    return out;
}

// Names come back in library order, which the comparison of the variant libraries depends on. Each
// texture a material names is read and decoded at most once per folder, up to 16 MiB, because
// g_checked_textures is cleared when each folder starts.
std::vector<std::string> material_names(const std::string& path) {
    const std::vector<uint8_t> bytes = read_entry(path);
    std::vector<k3d::MaterialEntry> list;
    const std::string error = k3d::read_material_library(bytes.data(), bytes.size(), list);
    if (!error.empty()) fail(path, error);
    std::vector<std::string> names;
    // The libraries share their textures: each is read and checked once.
    for (const auto& m : list) {
        names.push_back(m.material.name);
        if (!m.texture_name.empty() && g_checked_textures.insert(m.texture_name).second) {
            std::vector<uint8_t> unused;
            const std::string texture = "3D\\TEXTUREN\\" + m.texture_name;
            if (!read_archive_file(texture.c_str(), unused, 16u << 20))
                fail(path, "material " + m.material.name + " names the missing texture " + m.texture_name);
            std::unique_ptr<k3d::PixelMap> map;
            const std::string e = k3d::read_pixel_map(unused.data(), unused.size(), map);
            if (!e.empty()) fail(texture, e);
        }
    }
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// Fails with the entry's path when the bytes do not decode as a pixel map.
std::unique_ptr<k3d::PixelMap> pixel_map(const std::string& path) {
    const std::vector<uint8_t> bytes = read_entry(path);
    std::unique_ptr<k3d::PixelMap> map;
    const std::string e = k3d::read_pixel_map(bytes.data(), bytes.size(), map);
    if (!e.empty()) fail(path, e);
    return map;
}

// A model library and its first actor tree; `used` gains every material
// the models and actors name.
struct LoadedScene {
    std::vector<k3d::ModelEntry> models;
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    std::vector<k3d::ActorNames> names;
};

// Fails unless the library holds 1..max_models models and the actor file has at least one tree.
// Every model name an actor gives must exist in the library. Materials named by models and by
// actors both go into used.
LoadedScene load_scene(const std::string& mod, const std::string& act, size_t max_models, std::set<std::string>& used) {
    LoadedScene s;
    const std::vector<uint8_t> m = read_entry(mod);
    std::string error = k3d::read_model_library(m.data(), m.size(), s.models);
    if (!error.empty()) fail(mod, error);
    if (s.models.empty() || s.models.size() > max_models) fail(mod, "not 1.." + std::to_string(max_models) + " models");
    for (const auto& e : s.models) used.insert(e.material_names.begin(), e.material_names.end());
    const std::vector<uint8_t> a = read_entry(act);
    error = k3d::read_actor_file(a.data(), a.size(), s.trees, &s.names);
    if (!error.empty()) fail(act, error);
    if (s.trees.empty()) fail(act, "no actor tree");
    for (const auto& n : s.names) {
        if (!n.material.empty()) used.insert(n.material);
        if (n.model.empty()) continue;
        bool found = false;
        // found stays true once any model matches, so the loop needs no early exit.
        for (const auto& e : s.models) found = found || e.model.name == n.model;
        if (!found) fail(act, "names the model " + n.model + " that " + mod + " lacks");
    }
    return s;
}

// A path file of the accident scene: its record count.
int path_records(const std::string& path) {
    const std::vector<uint8_t> bytes = read_entry(path);
    if (bytes.size() < 2) fail(path, "shorter than its count");
    // The count is read as signed 16-bit, so a high first byte reads as negative and is rejected
    // with the other counts outside 1..100.
    const int n = static_cast<int16_t>(plat::get_le16(bytes.data()));
    if (n < 1 || n > kMaxPathRecords) fail(path, "record count not 1..100");
    // The size must be exact: 60 records give 2 + 60 * 14 = 842 bytes.
    if (bytes.size() != 2 + size_t(n) * kPathRecordSize) fail(path, "not 2 + 14 bytes a record");
    return n;
}

// The accident scenery and its paths; gives the materials the scenery names.
std::set<std::string> check_accident_scene() {
    std::set<std::string> used;
    LoadedScene s = load_scene("3D\\ANIM\\UNFALL.MOD", "3D\\ANIM\\UNFALL.ACT", 100, used);
    if (!k3d::search_actor(*s.trees.front(), "Unfall")) fail("3D\\ANIM\\UNFALL.ACT", "no actor Unfall below the root");
    int count = -1;
    for (int k = 1; k <= kAccidentCars + kAccidentCameras; ++k) {
        const std::string path = k <= kAccidentCars ? "3D\\ANIM\\wagen" + std::to_string(k) + ".BRM"
                                                    : "3D\\ANIM\\Cam" + std::to_string(k - kAccidentCars) + ".brm";
        const int n = path_records(path);
        if (count >= 0 && n != count) fail(path, "not as many records as wagen1.BRM");
        count = n;
    }
    return used;
}

// Every weather 1..kSkyWeathers at every size must exist with exactly the size's width and at
// least its minimum height.
void check_skies(int track) {
    for (int w = 1; w <= kSkyWeathers; ++w)
        for (const SkySize& size : kSkySizes) {
            const std::string path = "3D\\ANIM\\" + sky_file_name(track, size, w);
            const auto map = pixel_map(path);
            if (map->width != size.width || map->height < size.min_height)
                fail(path, "not " + std::to_string(size.width) + " wide and at least " + std::to_string(size.min_height) +
                               " high");
        }
}

// Each part's .MOD may hold up to 40 models, may name only materials from the shared strecke.c8,
// and its .ACT must have Light01 and Camera01 of the right kinds. Models are prepared after
// reading, before their faces, centre and radius are checked against kPartMaxRadius, the same
// measure the generator scales by.
void check_part_models() {
    const std::vector<std::string> library = material_names("3D\\MODULE\\strecke.c8");
    for (const char* name : kPartModelNames) {
        const std::string dir = std::string("3D\\MODULE\\") + name;
        std::set<std::string> used;
        LoadedScene s = load_scene(dir + ".MOD", dir + ".ACT", 40, used);
        for (const std::string& m : used)
            if (!has(library, m)) fail(dir + ".MOD", "names the material " + m + " that 3D\\MODULE\\strecke.c8 lacks");
        const k3d::Actor* light = k3d::search_actor(*s.trees.front(), "Light01");
        if (!light || light->kind != k3d::ActorKind::light) fail(dir + ".ACT", "no light Light01");
        const k3d::Actor* camera = k3d::search_actor(*s.trees.front(), "Camera01");
        if (!camera || camera->kind != k3d::ActorKind::camera) fail(dir + ".ACT", "no camera Camera01");
        for (auto& e : s.models) {
            k3d::prepare_model(e.model);
            if (e.model.faces.empty()) fail(dir + ".MOD", "the model " + e.model.name + " has no faces");
            if (k3d::length(e.model.centre) + e.model.radius > kPartMaxRadius)
                fail(dir + ".MOD", "the model " + e.model.name + " does not fit the preview");
        }
    }
}

void check_scene(const TrackPathRecord& r, const std::vector<std::vector<std::string>>& variants,
                 const std::set<std::string>& accident_materials) {
    // scene_name is a fixed field that need not end in a zero; strnlen stops at the field's size.
    const std::string scene(r.scene_name, strnlen(r.scene_name, sizeof r.scene_name));
    const std::string dir = "3D\\" + scene + "\\";
    if (scene.empty() || scene.size() > 9) fail(dir, "scene name not 1..9 characters");
    const std::vector<std::string> scene_materials = material_names(dir + "strecke.c8");
    // Every material used must be in the scene's strecke.c8 and in each MATLIB variant, so the
    // check starts from the accident scenery's materials.
    std::set<std::string> used = accident_materials;   // the accident scenery is drawn with every scene's

    const std::vector<uint8_t> mod = read_entry(dir + scene + ".MOD");
    std::vector<k3d::ModelEntry> models;
    std::string error = k3d::read_model_library(mod.data(), mod.size(), models);
    if (!error.empty()) fail(dir + scene + ".MOD", error);
    if (models.empty() || models.size() > 400) fail(dir + scene + ".MOD", "not 1..400 models");
    for (const auto& m : models) used.insert(m.material_names.begin(), m.material_names.end());

    const std::vector<uint8_t> act = read_entry(dir + scene + ".ACT");
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    std::vector<k3d::ActorNames> names;
    error = k3d::read_actor_file(act.data(), act.size(), trees, &names);
    if (!error.empty()) fail(dir + scene + ".ACT", error);
    if (trees.empty()) fail(dir + scene + ".ACT", "no actor tree");
    for (const auto& n : names)
        if (!n.material.empty()) used.insert(n.material);
    k3d::Actor& root = *trees.front();
    // A track path with tv_cameras = 5 needs Camera01..Camera06 as cameras, and must not have
    // Camera07.
    for (int k = 1; k <= r.tv_cameras + 1; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "Camera%02d", k);
        k3d::Actor* cam = k3d::search_actor(root, name);
        if (!cam || cam->kind != k3d::ActorKind::camera) fail(dir + scene + ".ACT", std::string("no camera ") + name);
    }
    char extra[24];
    std::snprintf(extra, sizeof extra, "Camera%02d", r.tv_cameras + 2);
    if (k3d::search_actor(root, extra))
        fail(dir + scene + ".ACT", "more camera actors than the track path's " + std::to_string(r.tv_cameras));
    const k3d::Actor* light = k3d::search_actor(root, "Light01");
    if (!light || light->kind != k3d::ActorKind::light) fail(dir + scene + ".ACT", "no light Light01");
    // Wagen01 must have at least one child; its first child's model may name no materials of its
    // own.
    const k3d::Actor* wagen = k3d::search_actor(root, "Wagen01");
    if (!wagen || wagen->children.empty()) fail(dir + scene + ".ACT", "no template car Wagen01 with a model");
    for (const auto& n : names) {
        // Actor pointers identify the name record that belongs to the template car's first child.
        if (n.actor == wagen->children.front().get()) {
            for (const auto& m : models)
                if (m.model.name == n.model && !m.material_names.empty())
                    fail(dir + scene + ".MOD", "the car model " + n.model + " names its own materials");
        }
    }
    for (const std::string& m : used) {
        if (!has(scene_materials, m)) fail(dir + "strecke.c8", "lacks the material " + m);
        for (size_t v = 0; v < variants.size(); ++v)
            if (!has(variants[v], m)) fail("3D\\MATLIB\\strecke" + std::to_string(v) + ".c8", "lacks the material " + m);
    }
    // Both files must have their exact sizes; the .ocf's first 32-bit little-endian value is a
    // zone count that must lie in 0..10.
    if (read_entry(dir + scene + ".cam").size() != 250) fail(dir + scene + ".cam", "not 250 bytes");
    const std::vector<uint8_t> ocf = read_entry(dir + scene + ".ocf");
    if (ocf.size() != 124) fail(dir + scene + ".ocf", "not 124 bytes");
    const int32_t zones = plat::get_le32(ocf.data());
    if (zones < 0 || zones > 10) fail(dir + scene + ".ocf", "zone count not 0..10");
}

// Checks the archive of one game folder; gives the line that sums it up.
std::string check_game_folder(const char* dir) {
    plat::set_root(dir);
    release_archive_index();
    g_checked_textures.clear();
    const std::string error = load_archive_index();
    if (!error.empty()) fail(kArchiveFileName, error);
    for (const ArchiveEntry& e : g_archive_entries) {
        const size_t n = strnlen(e.name, sizeof e.name);
        if (n < 1 || n > 13) fail(e.name, "file name not 1..13 characters");
    }

    // Shade tables and the colour liveries every car may wear.
    std::vector<std::string> shared = {"shade.tab", "modul.tab"};
    // TC01..TC16 and one CAR_<key>.8 per team, the same names the generator writes; the two .tab
    // entries must also have the shade table's size.
    for (int k = 1; k <= 16; ++k) shared.push_back((k < 10 ? "TC0" : "TC") + std::to_string(k) + ".8");
    for (int k = 1; k < kTeamKeyCount; ++k) shared.push_back(std::string("CAR_") + kTeamKeys[k] + ".8");
    for (const std::string& name : shared) {
        const auto map = pixel_map("3D\\TEXTUREN\\" + name);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".tab" && (map->width != 256 || map->height != k3d::shade_rows))
            fail("3D\\TEXTUREN\\" + name, "not a 256 x 64 shade table");
    }

    std::vector<std::vector<std::string>> variants;
    // strecke0..2 must list the same names in the same order; the scene checks then test each
    // material against all three.
    for (int v = 0; v <= 2; ++v) variants.push_back(material_names("3D\\MATLIB\\strecke" + std::to_string(v) + ".c8"));
    for (size_t v = 1; v < variants.size(); ++v)
        if (variants[v] != variants[0])
            fail("3D\\MATLIB\\strecke" + std::to_string(v) + ".c8", "not the same materials in the same order as strecke0.c8");

    const std::set<std::string> accident_materials = check_accident_scene();
    check_part_models();

    std::vector<uint8_t> tracks;
    // The read is capped at the exact size of kTrackPathRecords records and the size must match
    // exactly. Each record is copied out with memcpy, so the vector's alignment does not matter.
    // Skies are checked by track number n + 1.
    if (!plat::read_whole("DATA97_E\\STRECKEN.DAT", tracks, kTrackPathRecords * sizeof(TrackPathRecord)) ||
        tracks.size() != kTrackPathRecords * sizeof(TrackPathRecord))
        fail("DATA97_E\\STRECKEN.DAT", "missing or not 17 records");
    for (int n = 0; n < kTrackPathRecords; ++n) {
        TrackPathRecord r;
        std::memcpy(&r, tracks.data() + n * sizeof r, sizeof r);
        check_scene(r, variants, accident_materials);
        check_skies(n + 1);
    }
    // Every folder within its budget; the largest track folder is printed.
    // Equal files are stored once: the archive counts each stored one.
    std::vector<int64_t> folder(g_archive_directories.size(), 0);
    std::set<int32_t> stored;
    int64_t total = 0;
    for (const ArchiveEntry& e : g_archive_entries) {
        // A directory index outside the table adds to no folder, but still counts towards the
        // total.
        if (e.directory >= 0 && static_cast<size_t>(e.directory) < folder.size()) folder[static_cast<size_t>(e.directory)] += e.size;
        if (stored.insert(e.offset).second) total += e.size;
    }
    int64_t largest = 0;
    for (size_t d = 0; d < folder.size(); ++d) {
        const std::string& name = g_archive_directories[d];
        if (name == "3D\\TEXTUREN" && folder[d] > kTextureBudget)
            fail(name, std::to_string(folder[d]) + " bytes, over the budget of " + std::to_string(kTextureBudget));
        // rfind with position 0 is a prefix test, so every directory starting with 3D\TRK counts
        // as a track folder.
        if (name.rfind("3D\\TRK", 0) == 0) {
            largest = std::max(largest, folder[d]);
            if (folder[d] > kTrackFolderBudget)
                fail(name, std::to_string(folder[d]) + " bytes, over the budget of " + std::to_string(kTrackFolderBudget));
        }
    }
    if (total > kArchiveBudget)
        fail(kArchiveFileName, std::to_string(total) + " bytes, over the budget of " + std::to_string(kArchiveBudget));
    char line[160];
    std::snprintf(line, sizeof line, "%zu entries in %zu directories, %lld bytes; largest track folder %lld bytes",
                  g_archive_entries.size(), g_archive_directories.size(), static_cast<long long>(total),
                  static_cast<long long>(largest));
    return line;
}

} // namespace

// Each folder is checked in its own try. With several folders every result goes to stdout; with
// one, a failure goes to stderr. stdout is flushed after each folder so that lines appear in
// order. The exit status is 1 when any folder failed.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "scenecheck: usage: scenecheck GAME_DIR...\n");
        return 1;
    }
    const bool several = argc > 2;
    bool failed = false;
    for (int a = 1; a < argc; ++a) {
        try {
            const std::string summary = check_game_folder(argv[a]);
            if (several)
                std::printf("scenecheck: %s: passed: %s\n", argv[a], summary.c_str());
            else
                std::printf("scenecheck: %s\n", summary.c_str());
        } catch (const SceneCheckFailure& f) {
            failed = true;
            if (several)
                std::printf("scenecheck: %s: failed: %s: %s\n", argv[a], f.entry.c_str(), f.what.c_str());
            else
                std::fprintf(stderr, "scenecheck: %s: %s\n", f.entry.c_str(), f.what.c_str());
        }
        std::fflush(stdout);
    }
    release_archive_index();
    return failed ? 1 : 0;
}
