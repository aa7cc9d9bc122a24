#include "tools/scenegen/track_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kit3d/actor.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/scene_build.h"
#include "tools/scenegen/track_cameras.h"
#include "tools/scenegen/track_dressing.h"
#include "tools/scenegen/track_geometry.h"
#include "tools/scenegen/track_textures.h"
#include "world/records/track_path_record.h"

using k3d::Vec3;

namespace track_scenes_local {

constexpr int kStep = 5;           // metres per ribbon segment
constexpr int kChunk = 40;         // segments per road model
constexpr float kCarRaise = 0.5f;  // how far the view lifts a car's actor above the path

// The scene's materials: the same names in every library, in this order.
// A texture name with %d takes the track's climate (grass) or its kerb
// colours (kerbs). Textured materials draw
// their texture unlit; at texture setting 0 they draw the flat colour.
struct MaterialSpec {
    const char* name;
    uint8_t base, range;
    bool lit;
    const char* texture;
};
constexpr MaterialSpec kMaterials[] = {
    {"ROAD", 21, 1, false, "ASPHALT.8"},  {"KERB_RED", 60, 1, false, "KERB%d.8"}, {"KERB_WHITE", 30, 1, false, ""},
    {"GRASS", 40, 1, false, "GRASS%d.8"}, {"BARRIER", 70, 12, true, "ARMCO.8"}, {"PIT", 24, 1, false, "PITLANE.8"},
    {"BUILDING", 100, 12, true, ""},      {"STAND", 84, 12, true, ""},          {"_TANNE", 35, 1, false, "TANNE.8"},
    {"WAGEN", 0, 1, false, ""},
    // The vegetation the low-detail pass drops.
    {"_PALME", 37, 1, false, "PALME.8"},  {"~RED WOOD", 38, 1, false, "LAUB.8"}, {"_POPPEL", 39, 1, false, "POPPEL.8"},
    {"_BUSCH", 36, 1, false, "BUSCH.8"},  {"WALD", 35, 1, false, "WALD.8"},
    // Run-off and walls.
    {"GRAVEL", 90, 1, false, "GRAVEL.8"}, {"TYRES", 2, 4, true, "TYREWALL.8"},
    // Stands, pits, boards, houses, water and the start.
    {"CROWD", 116, 1, false, "CROWD.8"},  {"GARAGE", 27, 1, false, "GARAGE.8"}, {"PITWALL", 29, 1, false, "PITWALL.8"},
    {"AD1", 59, 1, false, "AD1.8"},       {"AD2", 73, 1, false, "AD2.8"},      {"AD3", 92, 1, false, "AD3.8"},
    {"AD4", 41, 1, false, "AD4.8"},       {"AD5", 18, 1, false, "AD5.8"},      {"AD6", 106, 1, false, "AD6.8"},
    {"HOUSE1", 91, 1, false, "HOUSE1.8"}, {"HOUSE2", 55, 1, false, "HOUSE2.8"}, {"HOUSE3", 102, 1, false, "HOUSE3.8"},
    {"ROOF", 24, 1, false, "ROOF.8"},     {"TILES", 54, 1, false, "TILES.8"},  {"WATER", 71, 1, false, "WATER.8"},
    {"CHEQUER", 8, 1, false, "CHEQUER.8"}, {"PAINT", 15, 1, false, "PAINT.8"},        {"FLAG", 94, 1, false, "FLAG.8"},
    {"LIGHTS", 59, 1, false, ""},         {"STEEL", 3, 12, true, ""},
    // The cars' start numbers, which the view puts on every car.
    {"NUMBERS", 15, 1, false, "DIGITS.8"},
};

} // namespace track_scenes_local

void put_translation(k3d::Matrix34& m, Vec3 at) {
    using namespace track_scenes_local;
    m.m[3][0] = at.x;
    m.m[3][1] = at.y;
    m.m[3][2] = at.z;
}

void build_materials(SceneMaterials& s, int variant, int climate, int kerbs) {
    using namespace track_scenes_local;
    s.maps = paint_track_textures();
    for (const MaterialSpec& plan : kMaterials) {
        auto m = std::make_unique<k3d::Material>();
        m->name = plan.name;
        // The weather variants shift the ground colours a little darker.
        m->index_base = plan.base && plan.range == 1 && variant > 0 ? static_cast<uint8_t>(plan.base - variant) : plan.base;
        m->index_range = plan.range;
        if (plan.lit) {
            m->flags = k3d::material_lit;
            m->ka = 0.3f;
            m->kd = 0.7f;
        }
        if (*plan.texture) {
            char name[16];
            std::snprintf(name, sizeof name, plan.texture, std::strncmp(plan.texture, "KERB", 4) ? climate : kerbs);
            for (const auto& map : s.maps)
                if (map->name == name) m->colour_map = map.get();
            m->flags = k3d::material_perspective;
        }
        s.list.push_back(std::move(m));
    }
}

ArchiveFile material_file(const char* directory, const char* name, const SceneMaterials& s) {
    using namespace track_scenes_local;
    std::vector<const k3d::Material*> list;
    for (const auto& m : s.list) list.push_back(m.get());
    return {directory, name, kit3dgen::write_material_library(list)};
}

namespace track_scenes_local {

// The road ribbon in chunks: textured asphalt between the edges; kerbs, a
// gravel run-off on the outside and a tyre wall where the road bends;
// verges of grass; armco facing the road, with boards above it on the
// straights.
void build_road(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b) {
    const bool street = std::find(t.setting.begin(), t.setting.end(), "street") != t.setting.end();
    const int segments = (t.lap_length + kStep - 1) / kStep;
    for (int c0 = 0, n = 1; c0 < segments; c0 += kChunk, ++n) {
        auto m = std::make_unique<k3d::Model>();
        char name[32];
        std::snprintf(name, sizeof name, "ROAD%02d", n);
        m->name = name;
        for (int i = c0; i < c0 + kChunk && i < segments; ++i) {
            const int d0 = i * kStep, d1 = std::min((i + 1) * kStep, t.lap_length);
            Vec3 p0, f0, p1, f1;
            line_at(t, d0, p0, f0);
            line_at(t, d1, p1, f1);
            const RoadSide side = road_side_at(t, d0);
            auto strip = [&](float a, float c, float y, const char* mat, float u0, float u1, float tile) {
                kit3dgen::add_tiled_quad(*m, beside(p0, f0, a, y), beside(p0, f0, c, y), beside(p1, f1, c, y), beside(p1, f1, a, y),
                               mats.by(mat), u0, d0 / tile, u1, d1 / tile);
            };
            strip(-kRoadHalf, kRoadHalf, 0, "ROAD", 0, 3, 4);
            // The white lines along the edges.
            strip(-kRoadHalf + 0.3f, -kRoadHalf + 0.55f, 0.01f, "PAINT", 0, 1, 1);
            strip(kRoadHalf - 0.55f, kRoadHalf - 0.3f, 0.01f, "PAINT", 0, 1, 1);
            for (int s : {-1, 1}) {
                const float edge = s * kRoadHalf, kerb_edge = s * (kRoadHalf + kKerbWidth);
                const float wall = s * kBarrierDistance;
                const bool outside = side.corner && s == side.outside;
                auto between = [&](float a, float c, float y, const char* mat, float u1, float tile) {
                    if (s < 0) strip(c, a, y, mat, 0, u1, tile);
                    else strip(a, c, y, mat, 0, u1, tile);
                };
                float from = edge;
                if (side.kerbs) {
                    between(edge, kerb_edge, 0.03f, "KERB_RED", 1, 4);
                    from = kerb_edge;
                }
                if (outside && !street) {
                    const float gravel_end = s * kGravelDistance;
                    between(from, gravel_end, -0.02f, "GRAVEL", 1, 8);
                    from = gravel_end;
                }
                // Grass, or the pavement of a street circuit.
                if (street) between(from, wall, -0.02f, "PIT", std::fabs(wall - from) / 8, 8);
                else between(from, wall, -0.02f, "GRASS", std::fabs(wall - from) / 14, 10);
                // The barrier faces the road: a tyre wall outside the bend,
                // concrete blocks along a street.
                const Vec3 a0 = beside(p0, f0, wall, 0), a1 = beside(p1, f1, wall, 0);
                const Vec3 t0 = beside(p0, f0, wall, kBarrierHeight), t1 = beside(p1, f1, wall, kBarrierHeight);
                const char* mat = outside ? "TYRES" : street ? "PITWALL" : "BARRIER";
                const float tile = street && !outside ? 6.4f : 4.0f;
                if (s < 0) kit3dgen::add_tiled_quad(*m, a0, a1, t1, t0, mats.by(mat), d0 / tile, 1, d1 / tile, 0);
                else kit3dgen::add_tiled_quad(*m, a1, a0, t0, t1, mats.by(mat), d1 / tile, 1, d0 / tile, 0);
            }
        }
        b.place(b.add(std::move(m)), name, {0, 0, 0});
    }
}

// A camera at `at` looking at `target`.
std::unique_ptr<k3d::Actor> make_camera(const char* name, Vec3 at, Vec3 target, float far_distance,
                                        k3d::Angle field_of_view = 11466) {
    auto cam = k3d::allocate_actor(k3d::ActorKind::camera, name);
    cam->camera.field_of_view = field_of_view;
    cam->camera.near_distance = 0.5f;
    cam->camera.far_distance = far_distance;
    const float dx = target.x - at.x, dy = target.y - at.y, dz = target.z - at.z;
    const float flat = std::sqrt(dx * dx + dz * dz);
    const double pitch = std::atan2(dy, flat) / (2 * 3.14159265358979) * 65536.0;
    k3d::set_rotate_x(cam->t, static_cast<k3d::Angle>(static_cast<int32_t>(std::lround(pitch)) & 0xFFFF));
    k3d::post_rotate_y(cam->t, k3d::heading_of(-dx, -dz));
    put_translation(cam->t, at);
    return cam;
}

void build_actors(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b,
                  const std::vector<TvCameraPlan>& cameras) {
    // Camera01 looks down on the whole circuit.
    Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    for (const TrackPoint& p : t.line) {
        const Vec3 s = scene_point(p);
        lo = {std::min(lo.x, s.x), 0, std::min(lo.z, s.z)};
        hi = {std::max(hi.x, s.x), 0, std::max(hi.z, s.z)};
    }
    const Vec3 centre{(lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2};
    const float span = std::max(hi.x - lo.x, hi.z - lo.z);
    k3d::add_actor(*b.root, make_camera("Camera01", {centre.x, span * 1.1f, centre.z + span * 0.35f}, centre, span * 3));
    for (size_t i = 0; i < cameras.size(); ++i) {
        const TvCameraPlan& c = cameras[i];
        char name[24];
        std::snprintf(name, sizeof name, "Camera%02d", static_cast<int>(i) + 2);
        k3d::add_actor(*b.root, make_camera(name, c.at, c.watched[c.watched.size() / 2], 1500.0f, c.field_of_view));
    }
    auto light = k3d::allocate_actor(k3d::ActorKind::light, "Light01");
    k3d::set_rotate_x(light->t, 65536 - 9000);
    k3d::post_rotate_y(light->t, 6000);
    k3d::add_actor(*b.root, std::move(light));

    // The template car: its first child holds the model, whose faces name no
    // material, so the material of each car's actor applies.
    Vec3 p, f;
    line_at(t, 0, p, f);
    // Every placement raises a car's actor 0.5 m above its path point, so
    // the model's wheels stand 0.5 m below its origin.
    auto wagen = k3d::allocate_actor(k3d::ActorKind::none, "Wagen01");
    wagen->material = mats.by("WAGEN");
    k3d::set_rotate_y(wagen->t, k3d::heading_of(-f.x, -f.z));
    put_translation(wagen->t, {p.x, p.y + kCarRaise, p.z});
    auto car = std::make_unique<k3d::Model>(kit3dgen::make_car_model("WAGEN"));
    for (k3d::Vertex& v : car->vertices) v.p.y -= kCarRaise;
    auto body = k3d::allocate_actor(k3d::ActorKind::model, "Wagen01_body");
    body->model = b.add(std::move(car));
    k3d::add_actor(*wagen, std::move(body));
    k3d::add_actor(*b.root, std::move(wagen));
}

// Each camera turns over its stretch and a margin; every one may zoom.
writers::Bytes camera_limits(const std::vector<TvCameraPlan>& cameras) {
    writers::Bytes out;
    for (size_t k = 0; k < 25; ++k) {
        const TvCameraPlan* c = k < cameras.size() ? &cameras[k] : nullptr;
        writers::append_le16(out, c ? c->heading_lo : 0);
        writers::append_le16(out, c ? c->heading_hi : 0);
        writers::append_le16(out, c ? c->pitch_lo : 0);
        writers::append_le16(out, c ? c->pitch_hi : 0);
        writers::append_le16(out, c ? 1 : 0);
    }
    return out;
}

// Overtaking zones in the file's distance: the straight before the line and
// the stretch after the first bend.
writers::Bytes overtaking_zones(const TrackDesign& t) {
    const int L = t.lap_length, s = kStartLineOffsets[t.number];
    auto file_distance = [&](int d) { return ((d + s) % L + L) % L; };
    const struct {
        int start, end, side;
    } zones[] = {{L - 350, L - 60, 1}, {L / 2 - 150, L / 2 + 150, -1}};
    writers::Bytes out;
    writers::append_le32(out, 2);
    for (int i = 0; i < 10; ++i) {
        if (i < 2) {
            writers::append_le32(out, static_cast<uint32_t>(file_distance(zones[i].start)));
            writers::append_le32(out, static_cast<uint32_t>(file_distance(zones[i].end)));
            out.push_back(static_cast<uint8_t>(static_cast<int8_t>(zones[i].side)));
            out.insert(out.end(), 3, 0);
        } else {
            out.insert(out.end(), 12, 0);
        }
    }
    return out;
}

} // namespace track_scenes_local

void add_shared_scene_files(std::vector<ArchiveFile>& files) {
    using namespace track_scenes_local;
    for (int v = 0; v <= 2; ++v) {
        SceneMaterials mats;
        build_materials(mats, v);
        char name[24];
        std::snprintf(name, sizeof name, "strecke%d.c8", v);
        files.push_back(material_file("3D\\MATLIB", name, mats));
    }
    for (const auto& texture : paint_track_textures())
        files.push_back({"3D\\TEXTUREN", texture->name, kit3dgen::write_pixel_map(*texture)});
    // Shade tables: row r darkens every colour of a 16-level ramp to r/63
    // of its level; the part preview uses the same ramps.
    for (const char* name : {"shade.tab", "modul.tab"}) {
        auto table = k3d::allocate_pixel_map(k3d::pixel_index8, 256, k3d::shade_rows);
        table->name = name;
        for (int r = 0; r < k3d::shade_rows; ++r)
            for (int c = 1; c < 256; ++c)
                table->colour[static_cast<size_t>(r) * 256 + c] =
                    static_cast<uint8_t>((c & 0xF0) | ((c & 15) * r + 31) / (k3d::shade_rows - 1));
        files.push_back({"3D\\TEXTUREN", name, kit3dgen::write_pixel_map(*table)});
    }
}

void add_track_scene_files(const TrackDesign& t, std::vector<ArchiveFile>& files) {
    using namespace track_scenes_local;
    SceneMaterials mats;
    build_materials(mats, 0, t.climate, (t.number - 1) % kKerbColours + 1);
    SceneBuild b;
    b.root = k3d::allocate_actor(k3d::ActorKind::none, t.scene);
    build_road(t, mats, b);
    // What stands first decides where the cameras may stand; what comes
    // after keeps out of their sight lines.
    std::vector<Footprint> blocked;
    build_start(t, mats, b, blocked);
    build_pits(t, mats, b, blocked);
    build_grandstands(t, mats, b, blocked);
    const std::vector<TvCameraPlan> cameras = plan_tv_cameras(t, blocked);
    build_surroundings(t, mats, b, cameras, blocked);
    build_actors(t, mats, b, cameras);

    const std::string dir = "3D\\" + t.scene;
    std::vector<const k3d::Model*> models;
    for (const auto& m : b.models) models.push_back(m.get());
    files.push_back({dir, t.scene + ".MOD", kit3dgen::write_model_library(models)});
    files.push_back({dir, t.scene + ".ACT", kit3dgen::write_actor_file({b.root.get()})});
    files.push_back(material_file(dir.c_str(), "strecke.c8", mats));
    files.push_back({dir, t.scene + ".cam", camera_limits(cameras)});
    files.push_back({dir, t.scene + ".ocf", overtaking_zones(t)});
}
