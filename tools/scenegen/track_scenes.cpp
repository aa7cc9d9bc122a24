#include "tools/scenegen/track_scenes.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>

#include "kit3d/actor.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/track_cameras.h"
#include "tools/scenegen/track_geometry.h"
#include "world/records/track_path_record.h"

namespace {

using k3d::Vec3;

constexpr int kStep = 5;           // metres per ribbon segment
constexpr int kChunk = 40;         // segments per road model
constexpr float kKerb = 1.0f;      // kerb width beyond the road's edge
constexpr float kVerge = 14.0f;    // grass beyond the kerb up to the barrier
constexpr float kBarrierHeight = 1.2f;
constexpr float kCarRaise = 0.5f;  // how far the view lifts a car's actor above the path

// The scene's materials: the same names in every library, in this order.
struct MaterialSpec {
    const char* name;
    uint8_t base, range;
    bool lit;
    const char* texture;
};
constexpr MaterialSpec kMaterials[] = {
    {"ROAD", 20, 1, false, ""},     {"KERB_RED", 52, 1, false, ""},  {"KERB_WHITE", 30, 1, false, ""},
    {"GRASS", 38, 1, false, ""},    {"BARRIER", 70, 12, true, ""},   {"PIT", 24, 1, false, ""},
    {"BUILDING", 100, 12, true, ""}, {"STAND", 84, 12, true, ""},    {"_TANNE", 0, 1, false, "TANNE.8"},
    {"WAGEN", 0, 1, false, ""},
    // The other vegetation the low-detail pass drops; no scene uses them yet.
    {"_PALME", 37, 1, false, ""},   {"~RED WOOD", 89, 1, false, ""}, {"_POPPEL", 39, 1, false, ""},
    {"_BUSCH", 36, 1, false, ""},   {"WALD", 35, 1, false, ""},
    // The accident scenery's run-off area.
    {"GRAVEL", 86, 1, false, ""},   {"TYRES", 2, 4, true, ""},
};

} // namespace

void put_translation(k3d::Matrix34& m, Vec3 at) {
    m.m[3][0] = at.x;
    m.m[3][1] = at.y;
    m.m[3][2] = at.z;
}

// A fir: a dark cone and trunk on a transparent ground (texel 0).
std::unique_ptr<k3d::PixelMap> make_fir_texture() {
    auto t = k3d::allocate_pixel_map(k3d::pixel_index8, 32, 64);
    t->name = "TANNE.8";
    for (int32_t y = 0; y < t->height; ++y) {
        for (int32_t x = 0; x < t->width; ++x) {
            const float dx = std::fabs(x - t->width / 2.0f + 0.5f);
            uint8_t c = 0;
            if (y < 54 && dx < (y + 2) * 0.28f) c = static_cast<uint8_t>(36 + (x + 2 * y) % 4);
            else if (y >= 54 && dx < 2) c = 88;
            t->colour[static_cast<size_t>(y) * t->width + x] = c;
        }
    }
    return t;
}

void build_materials(SceneMaterials& s, int variant) {
    s.maps.push_back(make_fir_texture());
    for (const MaterialSpec& spec : kMaterials) {
        auto m = std::make_unique<k3d::Material>();
        m->name = spec.name;
        // The weather variants shift the ground colours a little darker.
        m->index_base = spec.base && spec.range == 1 && variant > 0 ? static_cast<uint8_t>(spec.base + variant) : spec.base;
        m->index_range = spec.range;
        if (spec.lit) {
            m->flags = k3d::material_lit;
            m->ka = 0.3f;
            m->kd = 0.7f;
        }
        if (*spec.texture) {
            m->colour_map = s.maps.front().get();
            m->flags = k3d::material_perspective;
        }
        s.list.push_back(std::move(m));
    }
}

ArchiveFile material_file(const char* directory, const char* name, const SceneMaterials& s) {
    std::vector<const k3d::Material*> list;
    for (const auto& m : s.list) list.push_back(m.get());
    return {directory, name, kit3dgen::write_material_library(list)};
}

namespace {

struct SceneBuild {
    std::vector<std::unique_ptr<k3d::Model>> models;
    std::unique_ptr<k3d::Actor> root;
    k3d::Model* add(std::unique_ptr<k3d::Model> m) {
        k3d::prepare_model(*m);
        models.push_back(std::move(m));
        return models.back().get();
    }
    k3d::Actor* place(k3d::Model* m, const std::string& name, Vec3 at, k3d::Angle heading = 0) {
        auto a = k3d::allocate_actor(k3d::ActorKind::model, name);
        a->model = m;
        k3d::set_rotate_y(a->t, heading);
        put_translation(a->t, at);
        return k3d::add_actor(*root, std::move(a));
    }
};

// The road ribbon in chunks: road between the edges, kerbs, verges and the
// barriers facing the road.
void build_road(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b) {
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
            const float left = 6.0f, right = 6.0f;   // the path's edge distances
            auto strip = [&](float a, float c, float ya, float yc, const char* mat) {
                kit3dgen::add_quad(*m, beside(p0, f0, a, ya), beside(p0, f0, c, yc), beside(p1, f1, c, yc),
                                   beside(p1, f1, a, ya), mats.by(mat));
            };
            const char* kerb = (i % 2) ? "KERB_RED" : "KERB_WHITE";
            strip(-left, right, 0, 0, "ROAD");
            strip(-left - kKerb, -left, 0.02f, 0.02f, kerb);
            strip(right, right + kKerb, 0.02f, 0.02f, kerb);
            const float wl = -left - kKerb - kVerge, wr = right + kKerb + kVerge;
            strip(wl, -left - kKerb, -0.02f, -0.02f, "GRASS");
            strip(right + kKerb, wr, -0.02f, -0.02f, "GRASS");
            kit3dgen::add_quad(*m, beside(p0, f0, wl, 0), beside(p1, f1, wl, 0), beside(p1, f1, wl, kBarrierHeight),
                               beside(p0, f0, wl, kBarrierHeight), mats.by("BARRIER"));
            kit3dgen::add_quad(*m, beside(p1, f1, wr, 0), beside(p0, f0, wr, 0), beside(p0, f0, wr, kBarrierHeight),
                               beside(p1, f1, wr, kBarrierHeight), mats.by("BARRIER"));
        }
        b.place(b.add(std::move(m)), name, {0, 0, 0});
    }
}

// The pit lane along its points, the pit building beside its middle and a
// grandstand across the road from the start line.
void build_pits(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b, std::vector<Footprint>& blocked) {
    auto lane = std::make_unique<k3d::Model>();
    lane->name = "PITLANE";
    const int n = static_cast<int>(t.pit_lane.size());
    for (int j = 0; j + kStep < n; j += kStep) {
        const Vec3 p0 = scene_point(t.pit_lane[j]), p1 = scene_point(t.pit_lane[j + kStep]);
        const float dx = p1.x - p0.x, dz = p1.z - p0.z, len = std::sqrt(dx * dx + dz * dz);
        if (len <= 0) continue;
        const Vec3 f{dx / len, 0, dz / len};
        kit3dgen::add_quad(*lane, beside(p0, f, -4, 0.01f), beside(p0, f, 4, 0.01f), beside(p1, f, 4, 0.01f),
                           beside(p1, f, -4, 0.01f), mats.by("PIT"));
    }
    b.place(b.add(std::move(lane)), "PITLANE", {0, 0, 0});

    if (n > 2) {
        const int mid = n / 2;
        const Vec3 p = scene_point(t.pit_lane[mid]);
        const Vec3 q = scene_point(t.pit_lane[std::min(mid + 5, n - 1)]);
        const float dx = q.x - p.x, dz = q.z - p.z, len = std::max(1e-3f, std::sqrt(dx * dx + dz * dz));
        const Vec3 f{dx / len, 0, dz / len};
        const float length = std::min(200.0f, n * 0.5f);
        auto building = std::make_unique<k3d::Model>(
            kit3dgen::make_box("PITBOX", {16, 8, length}, mats.by("BUILDING")));
        const Vec3 centre = beside(p, f, t.pit_side * 14.0f, 4.0f);
        b.place(b.add(std::move(building)), "PITBOX", centre, k3d::heading_of(f.x, f.z));
        for (float along = -length / 2; along <= length / 2; along += 8)
            blocked.push_back({centre.x + f.x * along, centre.z + f.z * along, 10});
    }
    Vec3 p, f;
    line_at(t, 0, p, f);
    auto stand = std::make_unique<k3d::Model>(kit3dgen::make_box("STAND", {10, 12, 120}, mats.by("STAND")));
    const Vec3 centre = beside(p, f, -t.pit_side * 30.0f, 6.0f);
    b.place(b.add(std::move(stand)), "STAND", centre, k3d::heading_of(f.x, f.z));
    for (float along = -60; along <= 60; along += 8) blocked.push_back({centre.x + f.x * along, centre.z + f.z * along, 7});
}

// Firs beyond the barriers, on alternate sides, never in a camera's sight
// line nor on another stretch of the road.
void build_trees(const TrackDesign& t, const SceneMaterials& mats, SceneBuild& b,
                 const std::vector<TvCameraPlan>& cameras) {
    k3d::Model* fir = b.add(std::make_unique<k3d::Model>(kit3dgen::make_billboard_cross("TANNE", 6, 12, mats.by("_TANNE"))));
    for (int d = 30, i = 0; d < t.lap_length; d += 55, ++i) {
        Vec3 p, f;
        line_at(t, d, p, f);
        const Vec3 at = beside(p, f, (i % 2 ? 1 : -1) * 30.0f, 0);
        if (!clear_of_sight_lines(cameras, at.x, at.z, 5.0f)) continue;
        bool on_road = false;
        for (int e = 0; e < t.lap_length && !on_road; e += 4) {
            const Vec3 q = scene_point(t.line[e]);
            on_road = std::hypot(q.x - at.x, q.z - at.z) < 25.0f;
        }
        if (!on_road) b.place(fir, "tree", at);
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

} // namespace

void add_shared_scene_files(std::vector<ArchiveFile>& files) {
    for (int v = 0; v <= 2; ++v) {
        SceneMaterials mats;
        build_materials(mats, v);
        char name[16];
        std::snprintf(name, sizeof name, "strecke%d.c8", v);
        files.push_back(material_file("3D\\MATLIB", name, mats));
    }
    auto fir = make_fir_texture();
    files.push_back({"3D\\TEXTUREN", "TANNE.8", kit3dgen::write_pixel_map(*fir)});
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
    SceneMaterials mats;
    build_materials(mats, 0);
    SceneBuild b;
    b.root = k3d::allocate_actor(k3d::ActorKind::none, t.scene);
    build_road(t, mats, b);
    std::vector<Footprint> blocked;
    build_pits(t, mats, b, blocked);
    const std::vector<TvCameraPlan> cameras = plan_tv_cameras(t, blocked);
    build_trees(t, mats, b, cameras);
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
