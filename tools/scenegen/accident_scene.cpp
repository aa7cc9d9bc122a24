#include "tools/scenegen/accident_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit3d/actor.h"
#include "tools/kit3dgen/kit_writers.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/scenegen/track_scenes.h"

namespace accident_scene_local {

using k3d::Vec3;

constexpr float kDt = 1.0f / 20;   // one record
constexpr float kRoad = 6.0f;      // half width; the cars drive towards -Z
constexpr float kGravelOut = -30.0f, kGravelFrom = -80.0f, kGravelTo = 60.0f;
constexpr float kRoadFrom = -220.0f, kRoadTo = 190.0f;

struct ReplayPoint {
    Vec3 p;
    k3d::Angle heading;
};

// The car's actor turns by the record's heading plus a quarter turn and its
// model's nose faces -Z: the heading that points the nose along (dx, dz).
k3d::Angle car_heading(float dx, float dz, float spin_turns) {
    const int32_t nose = k3d::heading_of(-dx, -dz);
    return static_cast<k3d::Angle>((nose - 16380 + static_cast<int32_t>(std::lround(spin_turns * 65536.0))) & 0xFFFF);
}

// Car 1 loses its rear in the braking zone, spins across the road into the
// gravel and stops at the tyre wall; the three behind it brake and swerve.
std::vector<std::vector<ReplayPoint>> car_paths() {
    struct Start {
        float x, z, speed, brake_at, slow_to, swerve_at, swerve_to;
    };
    const Start starts[kAccidentCars] = {{1.5f, 100, 42, 0.8f, 0, 0, 0},
                                         {-1.0f, 114, 41, 1.0f, 30, 1.0f, 3.5f},
                                         {2.0f, 136, 40, 1.2f, 28, 1.4f, 3.0f},
                                         {-1.5f, 152, 40, 1.5f, 26, 1.7f, 2.5f}};
    std::vector<std::vector<ReplayPoint>> out(kAccidentCars);
    for (int c = 0; c < kAccidentCars; ++c) {
        const Start& s = starts[c];
        float x = s.x, z = s.z, speed = s.speed, drift = 0, spin = 0, spin_rate = 0;
        for (int r = 0; r < kAccidentRecords; ++r) {
            const float t = r * kDt;
            float dx = std::sin(drift), dz = -std::cos(drift);
            out[c].push_back({{x, 0.5f, z}, car_heading(dx, dz, spin)});
            if (c == 0 && t >= s.brake_at) {
                // Sliding: the path bends to the left, the car spins and
                // the gravel eats its speed.
                drift = std::max(-0.75f, drift - 0.6f * kDt);
                spin_rate = std::min(1.6f, spin_rate + 2.5f * kDt) * (speed > 2 ? 1.0f : 0.8f);
                spin += spin_rate * kDt * std::min(1.0f, speed / 20);
                speed *= 1 - (x < -kRoad - 2 ? 1.6f : 0.35f) * kDt;
                if (speed < 0.5f) speed = 0;
            } else if (c > 0 && t >= s.brake_at) {
                speed = std::max(s.slow_to, speed - 9 * kDt);
            }
            if (c > 0 && t >= s.swerve_at) x += (s.swerve_to - x) * 0.08f;
            dx = std::sin(drift);
            dz = -std::cos(drift);
            x += dx * speed * kDt;
            z += dz * speed * kDt;
            if (x < kGravelOut + 1.2f) {
                x = kGravelOut + 1.2f;   // the tyre wall
                speed *= 0.2f;
            }
        }
    }
    return out;
}

// The camera turns about Y only: the heading that points its -Z at the car.
k3d::Angle camera_heading(Vec3 at, Vec3 target) { return k3d::heading_of(at.x - target.x, at.z - target.z); }

std::vector<std::vector<ReplayPoint>> camera_paths(const std::vector<ReplayPoint>& car) {
    std::vector<std::vector<ReplayPoint>> out(kAccidentCameras);
    for (int r = 0; r < kAccidentRecords; ++r) {
        const Vec3 target = car[r].p;
        const Vec3 at[kAccidentCameras] = {
            {-36, 3.0f, -20},                                // the marshal post beyond the gravel
            {22, 6.0f, std::max(target.z + 24, -20.0f)},     // from the grandstand side, keeping pace
            {3.0f, 1.6f, std::max(target.z + 32, 10.0f)},    // from behind along the road
        };
        for (int k = 0; k < kAccidentCameras; ++k) out[k].push_back({at[k], camera_heading(at[k], target)});
    }
    return out;
}

writers::Bytes path_file(const std::vector<ReplayPoint>& path) {
    writers::Bytes out;
    writers::append_le16(out, static_cast<uint16_t>(path.size()));
    const auto fixed = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 65536.0))); };
    for (const ReplayPoint& p : path) {
        writers::append_le32(out, fixed(p.p.x));
        writers::append_le32(out, fixed(p.p.y));
        writers::append_le32(out, fixed(p.p.z));
        writers::append_le16(out, p.heading);
    }
    return out;
}

// The run-off of a braking zone: road with kerbs, gravel and a tyre wall on
// the left, grass and a barrier on the right, a grandstand, a marshal post
// and firs.
void build_scenery(const SceneMaterials& mats, std::vector<std::unique_ptr<k3d::Model>>& models) {
    auto ground = std::make_unique<k3d::Model>();
    ground->name = "UNF_GROUND";
    for (float z = kRoadFrom; z < kRoadTo; z += 10) {
        const float z1 = z + 10;
        const auto strip = [&](float a, float b, float y, const char* mat) {
            kit3dgen::add_quad(*ground, {a, y, z1}, {b, y, z1}, {b, y, z}, {a, y, z}, mats.by(mat));
        };
        strip(-kRoad, kRoad, 0, "ROAD");
        const bool gravel = z >= kGravelFrom && z1 <= kGravelTo;
        strip(kGravelOut, -kRoad - 1, -0.03f, gravel ? "GRAVEL" : "GRASS");
        strip(-90, kGravelOut, -0.05f, "GRASS");
        strip(kRoad + 1, 20, -0.03f, "GRASS");
        strip(20, 60, -0.05f, "GRASS");
        for (float k = z; k < z1; k += 5) {
            const char* kerb = static_cast<int>((k - kRoadFrom) / 5) % 2 ? "KERB_RED" : "KERB_WHITE";
            kit3dgen::add_quad(*ground, {-kRoad - 1, 0.02f, k + 5}, {-kRoad, 0.02f, k + 5}, {-kRoad, 0.02f, k},
                               {-kRoad - 1, 0.02f, k}, mats.by(kerb));
            kit3dgen::add_quad(*ground, {kRoad, 0.02f, k + 5}, {kRoad + 1, 0.02f, k + 5}, {kRoad + 1, 0.02f, k},
                               {kRoad, 0.02f, k}, mats.by(kerb));
        }
        // The barrier on the right faces the road.
        kit3dgen::add_quad(*ground, {20, 0, z1}, {20, 0, z}, {20, 1.2f, z}, {20, 1.2f, z1}, mats.by("BARRIER"));
    }
    // The textures repeat as on the tracks: the ground every 10 m, the
    // barrier every 4 m along and once up its height.
    for (k3d::Vertex& v : ground->vertices) {
        const bool barrier = std::fabs(v.p.x - 20) < 1e-3f;
        v.u = barrier ? v.p.z / 4 : v.p.x / 10;
        v.v = barrier ? 1 - v.p.y / 1.2f : v.p.z / 10;
    }
    models.push_back(std::move(ground));

    auto wall = std::make_unique<k3d::Model>();
    wall->name = "UNF_TYRES";
    for (float z = kGravelFrom; z < kGravelTo; z += 4)
        for (int row = 0; row < 2; ++row)
            kit3dgen::add_box(*wall, {kGravelOut - 1.0f, row * 0.5f, z + row * 2}, {kGravelOut, row * 0.5f + 0.5f, z + 3.8f},
                              mats.by("TYRES"));
    models.push_back(std::move(wall));

    models.push_back(std::make_unique<k3d::Model>(kit3dgen::make_box("UNF_STAND", {10, 12, 90}, mats.by("STAND"))));
    models.push_back(std::make_unique<k3d::Model>(kit3dgen::make_box("UNF_POST", {3, 3, 3}, mats.by("BUILDING"))));
    models.push_back(
        std::make_unique<k3d::Model>(kit3dgen::make_billboard_cross("UNF_TANNE", 6, 12, mats.by("_TANNE"))));
    for (auto& m : models) k3d::prepare_model(*m);
}

std::unique_ptr<k3d::Actor> place(k3d::Model* m, const char* name, Vec3 at) {
    auto a = k3d::allocate_actor(k3d::ActorKind::model, name);
    a->model = m;
    put_translation(a->t, at);
    return a;
}

} // namespace accident_scene_local

void add_accident_files(std::vector<ArchiveFile>& files) {
    using namespace accident_scene_local;
    SceneMaterials mats;
    build_materials(mats, 0);
    std::vector<std::unique_ptr<k3d::Model>> models;
    build_scenery(mats, models);

    auto root = k3d::allocate_actor(k3d::ActorKind::none, "ANIM");
    k3d::Actor* scene = k3d::add_actor(*root, k3d::allocate_actor(k3d::ActorKind::none, "Unfall"));
    k3d::add_actor(*scene, place(models[0].get(), "unf_ground", {0, 0, 0}));
    k3d::add_actor(*scene, place(models[1].get(), "unf_tyres", {0, 0, 0}));
    k3d::add_actor(*scene, place(models[2].get(), "unf_stand", {36, 6, 0}));
    k3d::add_actor(*scene, place(models[3].get(), "unf_post", {-37, 1.5f, -24}));
    for (int i = 0; i < 30; ++i)
        k3d::add_actor(*scene, place(models[4].get(), "unf_tree", {-62.0f - (i % 3) * 7, 0, kRoadFrom + 14.0f * i}));

    std::vector<const k3d::Model*> list;
    for (const auto& m : models) list.push_back(m.get());
    files.push_back({"3D\\ANIM", "UNFALL.MOD", kit3dgen::write_model_library(list)});
    files.push_back({"3D\\ANIM", "UNFALL.ACT", kit3dgen::write_actor_file({root.get()})});

    const std::vector<std::vector<ReplayPoint>> cars = car_paths();
    for (int c = 0; c < kAccidentCars; ++c)
        files.push_back({"3D\\ANIM", "wagen" + std::to_string(c + 1) + ".BRM", path_file(cars[c])});
    const std::vector<std::vector<ReplayPoint>> cameras = camera_paths(cars[0]);
    for (int k = 0; k < kAccidentCameras; ++k)
        files.push_back({"3D\\ANIM", "Cam" + std::to_string(k + 1) + ".brm", path_file(cameras[k])});
}
