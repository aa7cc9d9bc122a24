/*
 * Builds a TrackScene. Maps, materials and models are owned by the scene's vectors of unique_ptr,
 * and the raw pointers handed to actors stay valid when those vectors grow, because the objects
 * themselves stay on the heap. track_point turns a lap distance into a point on a stadium-shaped
 * oval: two 600 m straights joined by half circles of 150 m radius. build_track_scene uses it to
 * sweep the road ribbons in chunks, place trees, and create 24 car actors that share one car
 * model. It ends with place_track_scene, which can be called again to move the pack and the camera
 * to another lap distance.
 */
#include "tools/kit3dgen/test_scene.h"

#include <cmath>
#include <cstdio>

#include "tools/kit3dgen/shapes.h"

namespace kit3dgen {

using k3d::Vec3;

namespace test_scene_local {

// One lap is 2 × 600 + 2π × 150 ≈ 2142.48 m.
constexpr float straight = 600.0f;
constexpr float bend_radius = 150.0f;
constexpr float pi = 3.14159265f;
constexpr float step = 5.0f;          // ribbon segment length
// 2142.48 / 5 gives 428 segments, which make 27 chunk models: TRACK000 to TRACK026, the last
// holding 12 segments.
constexpr int32_t chunk = 16;         // segments per track model

// The scene takes ownership; the returned pointer stays valid as s.materials grows, since the
// Material lives in its own allocation.
k3d::Material* add_material(TrackScene& s, const char* name, uint8_t colour) {
    auto m = std::make_unique<k3d::Material>();
    m->name = name;
    m->index_base = colour;
    s.materials.push_back(std::move(m));
    return s.materials.back().get();
}

k3d::PixelMap* add_map(TrackScene& s, const char* name, int32_t w, int32_t h) {
    auto pm = k3d::allocate_pixel_map(k3d::pixel_index8, w, h);
    pm->name = name;
    s.maps.push_back(std::move(pm));
    return s.maps.back().get();
}

// A tree: trunk and round crown on a transparent ground.
void paint_tree(k3d::PixelMap& t) {
    // The crown is a disc of radius 0.42·width centred at column width/2 - 0.5 and row
    // 0.38·height. Its colours 36..40 vary with (x + y) % 5. Outside the crown, a trunk 4 texels
    // wide runs below half height; every other texel is 0. On a 32 × 32 map the trunk covers x
    // 14..17, and the crown covers it where they overlap.
    for (int32_t y = 0; y < t.height; ++y) {
        for (int32_t x = 0; x < t.width; ++x) {
            const float dx = x - t.width / 2.0f + 0.5f, dy = y - t.height * 0.38f;
            uint8_t c = 0;
            if (dx * dx + dy * dy < (t.width * 0.42f) * (t.width * 0.42f)) c = static_cast<uint8_t>(36 + (x + y) % 5);
            else if (std::fabs(dx) < 2 && y > t.height / 2) c = 88;
            t.colour[static_cast<size_t>(y) * t.width + x] = c;
        }
    }
}

// A car livery: team colour with a white stripe and dark sides.
void paint_car(k3d::PixelMap& t, uint8_t team) {
    // For a 32 × 64 map, the stripe covers columns 14..18. Rows 0..2 and 61..63 take colour 18,
    // over the stripe as well.
    for (int32_t y = 0; y < t.height; ++y) {
        for (int32_t x = 0; x < t.width; ++x) {
            uint8_t c = team;
            if (std::abs(x - t.width / 2) < 3) c = 31;
            if (y < 3 || y >= t.height - 3) c = 18;
            t.colour[static_cast<size_t>(y) * t.width + x] = c;
        }
    }
}

} // namespace test_scene_local

// s is wrapped into [0, lap_length); std::fmod keeps the sign of s, so negatives need one more lap
// added. The four pieces are the right straight, the far bend, the left straight and the near
// bend, in that order. forward is the unit tangent of pos.
void track_point(float lap_length, float s, Vec3& pos, Vec3& forward) {
    using namespace test_scene_local;
    s = std::fmod(s, lap_length);
    if (s < 0) s += lap_length;
    const float bend = pi * bend_radius;
    if (s < straight) {   // along -Z at x = +R
        pos = {bend_radius, 0, straight / 2 - s};
        forward = {0, 0, -1};
        return;
    }
    s -= straight;
    // Halfway round this bend, s = 235.62 gives a = π/2, pos = (0, 0, -450) and forward = (-1, 0,
    // 0).
    if (s < bend) {   // around (0, -L/2), from +X to -X through -Z
        const float a = s / bend_radius;
        pos = {bend_radius * std::cos(a), 0, -straight / 2 - bend_radius * std::sin(a)};
        forward = {-std::sin(a), 0, -std::cos(a)};
        return;
    }
    s -= bend;
    if (s < straight) {   // along +Z at x = -R
        pos = {-bend_radius, 0, -straight / 2 + s};
        forward = {0, 0, 1};
        return;
    }
    s -= straight;
    // After the wrap, what remains here is always less than the bend's length, so no further test
    // is needed.
    const float a = s / bend_radius;   // around (0, +L/2), from -X to +X through +Z
    pos = {-bend_radius * std::cos(a), 0, straight / 2 + bend_radius * std::sin(a)};
    forward = {std::sin(a), 0, std::cos(a)};
}

void build_track_scene(TrackScene& s) {
    using namespace test_scene_local;
    // This must be set before the chunk loop and before the calls to track_point.
    s.lap_length = 2 * straight + 2 * pi * bend_radius;
    k3d::Material* road = add_material(s, "ROAD", 20);
    k3d::Material* kerb_red = add_material(s, "KERB_RED", 52);
    k3d::Material* kerb_white = add_material(s, "KERB_WHITE", 30);
    k3d::Material* grass = add_material(s, "GRASS", 38);
    k3d::Material* barrier = add_material(s, "BARRIER", 70);
    barrier->flags = k3d::material_lit;
    barrier->ka = 0.3f;
    barrier->kd = 0.7f;
    barrier->index_range = 12;
    k3d::Material* tree = add_material(s, "_TANNE", 0);
    k3d::PixelMap* tree_map = add_map(s, "TREE.8", 32, 32);
    paint_tree(*tree_map);
    tree->colour_map = tree_map;
    tree->flags = k3d::material_perspective;

    // Track chunks: road, kerbs, verges and barriers on both sides.
    const auto segments = static_cast<int32_t>(s.lap_length / step);
    // Every chunk, tree, light, car and camera actor hangs directly under this root.
    s.world = k3d::allocate_actor(k3d::ActorKind::none, "world");
    // Each chunk becomes its own model named TRACK%03d, and the same name is reused for its actor.
    for (int32_t c0 = 0; c0 < segments; c0 += chunk) {
        auto m = std::make_unique<k3d::Model>();
        char name[32];
        std::snprintf(name, sizeof name, "TRACK%03d", static_cast<int>(c0 / chunk));
        m->name = name;
        // The i < segments test shortens the last chunk.
        for (int32_t i = c0; i < c0 + chunk && i < segments; ++i) {
            Vec3 p0, f0, p1, f1;
            track_point(s.lap_length, i * step, p0, f0);
            track_point(s.lap_length, (i + 1) * step, p1, f1);
            // r = (-f.z, 0, f.x) is the right-hand side. Heading -Z it is +X, matching the right
            // straight at x = +150.
            const Vec3 r0{-f0.z, 0, f0.x}, r1{-f1.z, 0, f1.x};   // to the right
            // at offsets p sideways along r and sets the height outright rather than adding to it.
            auto at = [](Vec3 p, Vec3 r, float off, float y) {
                return Vec3{p.x + r.x * off, y, p.z + r.z * off};
            };
            // strip spans lateral offsets a..b between the segment's two ends. For a < b the
            // corners run counter-clockwise seen from above, so the quad faces +Y.
            auto strip = [&](float a, float b, float ya, float yb, k3d::Material* mat) {
                add_quad(*m, at(p0, r0, a, ya), at(p0, r0, b, yb), at(p1, r1, b, yb), at(p1, r1, a, ya), mat);
            };
            // The kerb colour alternates with every 5 m segment.
            k3d::Material* kerb = (i % 2) ? kerb_red : kerb_white;
            strip(-6, 6, 0, 0, road);
            strip(-7, -6, 0.02f, 0.02f, kerb);
            strip(6, 7, 0.02f, 0.02f, kerb);
            strip(-20, -7, -0.02f, -0.02f, grass);
            strip(7, 20, -0.02f, -0.02f, grass);
            // Barriers facing the road.
            add_quad(*m, at(p0, r0, -20, 0), at(p1, r1, -20, 0), at(p1, r1, -20, 1.2f), at(p0, r0, -20, 1.2f), barrier);
            // The right barrier lists p1 before p0, reversing the left barrier's winding. The left
            // barrier at -20 faces +r and the right one at +20 faces -r, so both face the road.
            add_quad(*m, at(p1, r1, 20, 0), at(p0, r0, 20, 0), at(p0, r0, 20, 1.2f), at(p1, r1, 20, 1.2f), barrier);
        }
        // The model is prepared after all its segments. The actor keeps the raw pointer, and
        // ownership then moves into s.models.
        k3d::prepare_model(*m);
        auto actor = k3d::allocate_actor(k3d::ActorKind::model, name);
        actor->model = m.get();
        s.models.push_back(std::move(m));
        k3d::add_actor(*s.world, std::move(actor));
    }

    // Trees beyond the barriers every 40 m.
    auto tree_model = std::make_unique<k3d::Model>(make_billboard_cross("TREE", 6, 8, tree));
    // i·40 < 2142.48 gives 54 trees, at 0 m to 2120 m.
    for (int32_t i = 0; i * 40.0f < s.lap_length; ++i) {
        Vec3 p, f;
        track_point(s.lap_length, i * 40.0f, p, f);
        // Trees alternate sides, 26 m from the centreline, which is past the barriers at 20 m.
        const float side = (i % 2) ? 26.0f : -26.0f;
        auto a = k3d::allocate_actor(k3d::ActorKind::model, "tree");
        a->model = tree_model.get();
        // This is p + r·side with r = (-f.z, f.x), so a positive side lies to the right of the
        // direction of travel.
        k3d::set_translate(a->t, p.x - f.z * side, 0, p.z + f.x * side);
        k3d::add_actor(*s.world, std::move(a));
    }
    s.models.push_back(std::move(tree_model));

    // Light.
    auto light = k3d::allocate_actor(k3d::ActorKind::light, "Light01");
    k3d::set_rotate_x(light->t, 65536 - 9000);
    k3d::post_rotate_y(light->t, 6000);
    k3d::enable_light(*light);
    k3d::add_actor(*s.world, std::move(light));

    // Cars: one model, a livery each.
    auto car_model = std::make_unique<k3d::Model>(make_car_model("CAR"));
    // The one name buffer is rewritten three times per car: map CAR_NN.8, material Wagen_NN, actor
    // WAGENNN.
    for (int32_t i = 0; i < 24; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "CAR_%02d.8", static_cast<int>(i + 1));
        k3d::PixelMap* livery = add_map(s, name, 32, 64);
        // The team colours are 56, 72, …, 136 and repeat every six cars.
        paint_car(*livery, static_cast<uint8_t>(48 + (i % 6) * 16 + 8));
        std::snprintf(name, sizeof name, "Wagen_%02d", static_cast<int>(i + 1));
        k3d::Material* mat = add_material(s, name, 0);
        mat->colour_map = livery;
        std::snprintf(name, sizeof name, "WAGEN%02d", static_cast<int>(i + 1));
        auto a = k3d::allocate_actor(k3d::ActorKind::model, name);
        a->model = car_model.get();
        a->material = mat;
        // The car pointers are kept so that place_track_scene can move the cars without searching
        // the tree.
        s.cars.push_back(k3d::add_actor(*s.world, std::move(a)));
    }
    s.models.push_back(std::move(car_model));

    auto cam = k3d::allocate_actor(k3d::ActorKind::camera, "Camera01");
    cam->camera.field_of_view = 11466;
    cam->camera.near_distance = 0.5f;
    cam->camera.far_distance = 450.0f;
    cam->camera.aspect = 480.0f / 294.0f;
    s.camera = k3d::add_actor(*s.world, std::move(cam));
    // Called here so the scene is posed at lap distance 0 as soon as it is built.
    place_track_scene(s, 0);
}

// Car i sits at at + 100 - 8i, so car 0 is 100 m ahead and car 23 is 84 m behind `at`. Distances
// below 0 wrap to the end of the lap, and the cars alternate between -2.5 m and +2.5 m sideways.
void place_track_scene(TrackScene& s, float at) {
    for (size_t i = 0; i < s.cars.size(); ++i) {
        Vec3 p, f;
        const float d = at + 100.0f - 8.0f * static_cast<float>(i);
        track_point(s.lap_length, d, p, f);
        const float lateral = (i % 2) ? 2.5f : -2.5f;
        // The rotation is set first; the translation is then written straight into row 3, leaving
        // the rotation part untouched.
        k3d::set_rotate_y(s.cars[i]->t, k3d::heading_of(-f.x, -f.z));
        s.cars[i]->t.m[3][0] = p.x - f.z * lateral;
        s.cars[i]->t.m[3][1] = 0;
        s.cars[i]->t.m[3][2] = p.z + f.x * lateral;
    }
    Vec3 p, f;
    // The camera transform is built in order: pitch, then heading, then translation to 2.5 m above
    // the centreline point 12 m behind `at`.
    track_point(s.lap_length, at - 12.0f, p, f);
    k3d::set_rotate_x(s.camera->t, 65536 - 900);
    k3d::post_rotate_y(s.camera->t, k3d::heading_of(-f.x, -f.z));
    k3d::post_translate(s.camera->t, p.x, 2.5f, p.z);
}

} // namespace kit3dgen
