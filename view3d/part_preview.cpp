/*
 * Loads one design-office part into a scene of its own and renders it. load_module_preview frees
 * any earlier part, then reads the office materials, the part's models and its actor tree in that
 * order, registering materials and models with the kit, and finally hangs the tree's light and
 * camera under a new pivot actor; any failure frees everything again. Views 0..2 add a throwaway
 * camera from kFixedViews to the world, render, and remove it. View 3 renders through the file's
 * own camera, which rotate_module_preview swings by rebuilding the pivot's matrix from
 * g_module_yaw and g_module_pitch. All state lives in g_preview, so only one part is loaded at a
 * time.
 */
#include "view3d/part_preview.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "kit3d/render.h"
#include "platform/trace.h"
#include "view3d/archive_files.h"

// Degrees, wrapped into 0..360 after every turn: the load's rotate_module_preview(0, 0) already
// turns the starting pitch of -45 into 315.
float g_module_yaw = 45.0f;
float g_module_pitch = -45.0f;

namespace {

// 8 MB. read_archive_file refuses anything larger, and read_module_file then traces it as missing.
constexpr size_t kMaxModuleFileBytes = 8u << 20;
constexpr size_t kMaxModuleMaterials = 200;
// Read again for every part, since free_module_preview unregisters and drops these materials along
// with the part.
constexpr const char* kModuleMaterials = "3d\\module\\strecke.c8";

// The fixed views: camera rows and position (centimetres).
struct FixedView {
    // Copied into the camera's rotation rows m[0..2], with position going into m[3]. Each view
    // sits 2500 cm from the origin on one axis.
    float rows[3][3];
    float position[3];
};
constexpr FixedView kFixedViews[3] = {
    {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {0, 2500, 0}},    // top
    {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, {-2500, 0, 0}},   // side
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 2500}},     // front
};
constexpr k3d::Angle kFixedFieldOfView = 1729;   // about 9.5 degrees: near orthographic
// The far plane reaches 4000 - 2500 = 1500 cm beyond the origin along each view's line.
constexpr float kFixedNear = 10.0f;
constexpr float kFixedFar = 4000.0f;

// Owns everything of the loaded part: the materials and models stay registered with the kit while
// held here, and world owns the actor tree. pivot, light and camera point into that tree and are
// null when no part is loaded.
struct ModulePreview {
    std::vector<std::unique_ptr<k3d::Material>> materials;
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::unique_ptr<k3d::Actor> world;
    k3d::Actor* pivot = nullptr;
    k3d::Actor* light = nullptr;
    k3d::Actor* camera = nullptr;
};
ModulePreview g_preview;

// Every read failure, including a file over kMaxModuleFileBytes, is traced as "missing".
bool read_module_file(const std::string& path, std::vector<uint8_t>& bytes) {
    if (read_archive_file(path.c_str(), bytes, kMaxModuleFileBytes)) return true;
    plat::trace("preview", "missing %s", path.c_str());
    return false;
}

// Always gives false, so that a loader can return its result directly.
bool refuse(const std::string& path, const std::string& error) {
    plat::trace("preview", "bad %s: %s", path.c_str(), error.c_str());
    return false;
}

bool load_module_materials() {
    std::vector<uint8_t> bytes;
    if (!read_module_file(kModuleMaterials, bytes)) return false;
    // Materials are added to the kit's registry only once the whole library has parsed without
    // error.
    const std::string error = k3d::load_materials(bytes.data(), bytes.size(), kMaxModuleMaterials, g_preview.materials);
    if (!error.empty()) return refuse(kModuleMaterials, error);
    for (auto& m : g_preview.materials) k3d::g_materials.add(m.get());
    return true;
}

bool load_module_models(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_module_file(path, bytes)) return false;
    // At most kPreviewMaxModels (40) models per part.
    const std::string error = k3d::load_models(bytes.data(), bytes.size(), kPreviewMaxModels, g_preview.models);
    if (!error.empty()) return refuse(path, error);
    for (auto& m : g_preview.models) k3d::g_models.add(m.get());
    return true;
}

bool load_module_actors(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_module_file(path, bytes)) return false;
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    // Asks for one tree only. The first tree becomes the preview's world, and an empty result is
    // refused just like a parse error.
    const std::string error = k3d::load_actors(bytes.data(), bytes.size(), 1, trees);
    if (!error.empty()) return refuse(path, error);
    if (trees.empty()) return refuse(path, "no actor tree");
    g_preview.world = std::move(trees.front());
    return true;
}

// Light and camera under the pivot, both d away from it on its Z axis, d
// being the camera's distance from the part in the file.
bool build_pivot(const std::string& path) {
    k3d::Actor& world = *g_preview.world;
    k3d::Actor* light = k3d::search_actor(world, "Light01");
    k3d::Actor* camera = k3d::search_actor(world, "Camera01");
    // Both actors must exist and be of the right kind; a name match alone is not enough.
    if (!light || !camera || light->kind != k3d::ActorKind::light || camera->kind != k3d::ActorKind::camera)
        return refuse(path, "no Light01 or Camera01");
    light->light.type = k3d::light_directional;
    camera->camera.type = k3d::camera_perspective;
    k3d::enable_light(*light);
    k3d::Actor* pivot = k3d::add_actor(world, k3d::allocate_actor(k3d::ActorKind::none, "pivot"));
    k3d::relink_actor(*pivot, *light);
    k3d::relink_actor(*pivot, *camera);
    // d is read after the relink, from the camera's world position. For example, a camera at (300,
    // 400, 0) gives d = 500.
    const k3d::Matrix34 place = k3d::world_matrix(*camera);
    const float d = k3d::length({place.m[3][0], place.m[3][1], place.m[3][2]});
    // Both actors now lie on the pivot's Z axis at distance d, so turning the pivot swings them
    // together around its origin and the light stays where the camera is.
    k3d::set_translate(camera->t, 0, 0, d);
    k3d::set_translate(light->t, 0, 0, d);
    g_preview.pivot = pivot;
    g_preview.light = light;
    g_preview.camera = camera;
    return true;
}

// Folds back by only one turn, so the input must lie within -360..720. For example, 370 becomes 10
// and -45 becomes 315.
float wrap_degrees(float a) {
    if (a >= 360.0f) return a - 360.0f;
    if (a < 0.0f) return a + 360.0f;
    return a;
}

// 182 units per degree, truncated toward zero. For example, 45 degrees gives 8190, and
// kFixedFieldOfView's 1729 is 9.5 * 182.
k3d::Angle turn_of(float degrees) {
    return static_cast<k3d::Angle>(static_cast<int32_t>(std::trunc(degrees * 182.0)));
}

void render_fixed_view(k3d::PixelMap& colour, k3d::PixelMap& depth, const FixedView& v) {
    // The throwaway camera lives only for this one render; removing it afterwards drops it and
    // leaves the part's own camera and pivot untouched.
    std::unique_ptr<k3d::Actor> camera = k3d::allocate_actor(k3d::ActorKind::camera, "fixed");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) camera->t.m[r][c] = v.rows[r][c];
    for (int c = 0; c < 3; ++c) camera->t.m[3][c] = v.position[c];
    camera->camera.type = k3d::camera_perspective;
    camera->camera.field_of_view = kFixedFieldOfView;
    camera->camera.near_distance = kFixedNear;
    camera->camera.far_distance = kFixedFar;
    // For example, the office maps of 240 x 204 give an aspect of about 1.18.
    camera->camera.aspect = static_cast<float>(colour.width) / static_cast<float>(colour.height);
    k3d::Actor* placed = k3d::add_actor(*g_preview.world, std::move(camera));
    k3d::render_scene(*g_preview.world, *placed, colour, depth);
    k3d::remove_actor(*placed);
}

} // namespace

int32_t load_module_preview(const char* name) {
    free_module_preview();
    const std::string base = std::string("3d\\module\\") + name;
    // Materials, models and actors share the one base path. The short-circuit stops at the first
    // failure, and free_module_preview then undoes whatever had been registered by that point.
    if (!load_module_materials() || !load_module_models(base + ".MOD") || !load_module_actors(base + ".ACT") ||
        !build_pivot(base + ".ACT")) {
        free_module_preview();
        return 0;
    }
    // Applies the starting angles to the new pivot.
    rotate_module_preview(0, 0);
    return 1;
}

void render_module_preview(k3d::PixelMap& colour, k3d::PixelMap& depth, int32_t view) {
    // Both maps are cleared before any check, so a bad view number or an empty preview yields
    // blank maps instead of the last frame.
    k3d::fill_pixel_map(colour, kPreviewBackground);
    k3d::fill_pixel_map(depth, k3d::depth_far);
    if (!g_preview.world || view < 0 || view >= kPreviewViews) return;
    if (view < 3) {
        render_fixed_view(colour, depth, kFixedViews[view]);
        return;
    }
    // The part's camera takes the target map's aspect on every render.
    g_preview.camera->camera.aspect = static_cast<float>(colour.width) / static_cast<float>(colour.height);
    k3d::render_scene(*g_preview.world, *g_preview.camera, colour, depth);
}

// Each pixel of mouse movement subtracts 0.02 degrees of yaw (horizontal) or 0.015 degrees of
// pitch (vertical). For example, dx = 100 moves the yaw from 45 to 43. The angles change even
// without a part. The pivot's matrix is rebuilt from identity every time, so turns never
// accumulate.
void rotate_module_preview(int32_t dx, int32_t dy) {
    g_module_yaw = wrap_degrees(static_cast<float>(g_module_yaw - dx * 0.02));
    g_module_pitch = wrap_degrees(static_cast<float>(g_module_pitch - dy * 0.015));
    if (!g_preview.pivot) return;
    k3d::Matrix34& t = g_preview.pivot->t;
    k3d::set_identity(t);
    k3d::post_rotate_y(t, turn_of(g_module_yaw));
    k3d::pre_rotate_x(t, turn_of(g_module_pitch));
}

void free_module_preview() {
    // The light, models and materials are taken out of the kit before the reset drops the objects
    // that own them. With nothing loaded, only the angles are reset.
    if (g_preview.light) k3d::disable_light(*g_preview.light);
    for (auto& m : g_preview.models) k3d::g_models.remove(m.get());
    for (auto& m : g_preview.materials) k3d::g_materials.remove(m.get());
    g_preview = ModulePreview{};
    g_module_yaw = 45.0f;
    g_module_pitch = -45.0f;
}

const k3d::Actor* module_preview_pivot() { return g_preview.pivot; }
