// Golden pictures of the 3D kit, rendered headless into memory and compared
// by hash; and the conventions its callers build on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "kit3d/raster.h"
#include "kit3d/render.h"
#include "tests/kit3d_support.h"
#include "tools/kit3dgen/shapes.h"
#include "tools/kit3dgen/test_scene.h"

namespace {

using k3d::Actor;
using k3d::ActorKind;
using k3d::Material;
using k3d::Model;
using k3d::Vec3;

// A small view with a camera at the origin looking along -Z with a 90
// degree field of view, and a world to put models in.
struct View {
    std::unique_ptr<k3d::PixelMap> colour = k3d::allocate_pixel_map(k3d::pixel_index8, 64, 48);
    std::unique_ptr<k3d::PixelMap> depth = k3d::match_depth_map(*colour);
    std::unique_ptr<Actor> world = k3d::allocate_actor(ActorKind::none, "world");
    Actor* camera;
    std::vector<std::unique_ptr<Model>> models;

    View() {
        auto cam = k3d::allocate_actor(ActorKind::camera, "Camera01");
        cam->camera.field_of_view = 16384;
        cam->camera.near_distance = 0.5f;
        cam->camera.far_distance = 100.0f;
        cam->camera.aspect = 64.0f / 48.0f;
        camera = k3d::add_actor(*world, std::move(cam));
    }
    Actor* add(Model m, Material* mat = nullptr) {
        models.push_back(std::make_unique<Model>(std::move(m)));
        auto a = k3d::allocate_actor(ActorKind::model, models.back()->name);
        a->model = models.back().get();
        a->material = mat;
        return k3d::add_actor(*world, std::move(a));
    }
    uint64_t render(uint8_t background = 17) {
        k3d::fill_pixel_map(*colour, background);
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::render_scene(*world, *camera, *colour, *depth);
        return k3d::pixel_map_hash(*colour);
    }
    uint8_t at(int x, int y) const { return colour->colour[static_cast<size_t>(y) * colour->width + x]; }
    uint16_t depth_at(int x, int y) const { return depth->depth[static_cast<size_t>(y) * depth->width + x]; }
};

Material flat(const char* name, uint8_t colour) {
    Material m;
    m.name = name;
    m.index_base = colour;
    return m;
}

std::unique_ptr<k3d::PixelMap> checker(int w, int h, uint8_t a, uint8_t b, int cell) {
    auto t = k3d::allocate_pixel_map(k3d::pixel_index8, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->colour[static_cast<size_t>(y) * w + x] = ((x / cell + y / cell) % 2) ? a : b;
    }
    return t;
}

void place(Actor& a, float x, float y, float z) {
    a.t.m[3][0] = x;
    a.t.m[3][1] = y;
    a.t.m[3][2] = z;
}

TEST(Kit3dGolden, TexturedQuadTiltedAwayIsPerspectiveCorrect) {
    View v;
    auto tex = checker(8, 8, 52, 79, 2);
    tex->colour[0] = 95;   // the top left texel marks the orientation
    Material m = flat("CHECK", 0);
    m.colour_map = tex.get();
    m.flags = k3d::material_perspective;
    Actor* q = v.add(kit3dgen::make_quad("quad", 2, 2, nullptr), &m);
    k3d::set_rotate_x(q->t, 65536 - 8192);   // top leans away
    place(*q, 0, 0, -2.5f);
    const uint64_t perspective = v.render();
    show_picture(*v.colour, "textured_quad");
    EXPECT_EQ(perspective, 15298732169569447259u);
    // The marker texel lands in the upper left quarter.
    bool marker_upper_left = false;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) marker_upper_left |= v.at(x, y) == 95;
    }
    EXPECT_TRUE(marker_upper_left);
    m.flags = 0;
    EXPECT_NE(v.render(), perspective) << "affine spans bend the checker of a tilted quad";
}

TEST(Kit3dGolden, LitGouraudSphereRampsFromLitToShadowedSide) {
    View v;
    Material m = flat("BALL", 32);
    m.flags = k3d::material_lit | k3d::material_smooth;
    m.index_range = 16;
    m.ka = 0.1f;
    m.kd = 0.6f;
    m.ks = 0.3f;
    m.power = 20;
    Actor* ball = v.add(kit3dgen::make_sphere("ball", 1, 24, 16, &m));
    place(*ball, 0, 0, -2);
    auto light = k3d::allocate_actor(ActorKind::light, "Light01");
    k3d::set_rotate_x(light->t, 65536 - 6420);   // +Z towards the upper left front
    k3d::post_rotate_y(light->t, 65536 - 8192);
    k3d::enable_light(*light);
    k3d::add_actor(*v.world, std::move(light));
    const uint64_t h = v.render();
    show_picture(*v.colour, "gouraud_sphere");
    EXPECT_EQ(h, 14368565498734834378u);
    std::set<int> levels;
    for (uint8_t c : v.colour->colour) {
        if (c == 17) continue;
        ASSERT_GE(c, 32);
        ASSERT_LE(c, 47);
        levels.insert(c);
    }
    EXPECT_GE(levels.size(), 10u) << "a smooth ramp, not a few flat bands";
    // Upper left is lit, lower right in shadow (ambient only).
    EXPECT_GT(v.at(28, 20), v.at(38, 30));
    EXPECT_EQ(v.at(39, 31), 32 + static_cast<int>(0.1f * 15 + 0.5f));

    // The weather variants change only ka, kd and ks: the picture follows.
    m.kd = 0.3f;
    EXPECT_NE(v.render(), h);
}

TEST(Kit3dShading, LitTexturesGoThroughTheShadeRowOfTheirIntensity) {
    View v;
    auto table = k3d::allocate_pixel_map(k3d::pixel_index8, 256, k3d::shade_rows);
    for (int r = 0; r < k3d::shade_rows; ++r) {
        for (int c = 0; c < 256; ++c) table->colour[static_cast<size_t>(r) * 256 + c] = static_cast<uint8_t>(r);
    }
    auto tex = checker(4, 4, 5, 6, 1);
    Material m = flat("LIT", 0);
    m.colour_map = tex.get();
    m.shade_table = table.get();
    m.flags = k3d::material_lit;
    Actor* q = v.add(kit3dgen::make_quad("quad", 2, 2, nullptr), &m);
    place(*q, 0, 0, -2);
    // No light: the ambient share alone picks the row.
    for (auto [ka, row] : {std::pair{0.5f, 32}, {1.0f, 63}, {0.25f, 16}}) {
        m.ka = ka;
        v.render();
        EXPECT_EQ(v.at(32, 24), row) << ka;
    }
    m.flags = 0;   // unlit: the texel as it is
    v.render();
    EXPECT_TRUE(v.at(32, 24) == 5 || v.at(32, 24) == 6);
}

// Attributes that are no numbers (a map transform or a vertex beyond what
// floats hold) give the first texel row's wrap and the ramp's base colour;
// the conversions to pixels stay defined (the sanitizers' float-cast check).
TEST(Kit3dRaster, AttributesThatAreNoNumbersDrawDefinedColours) {
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, 16, 16);
    auto depth = k3d::match_depth_map(*colour);
    auto tex = checker(4, 4, 5, 6, 1);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const k3d::ScreenVertex a{1, 1, 100, nan, nan, inf, 1}, b{15, 2, 100, nan, -inf, nan, 1}, c{2, 15, 100, nan, nan, 0, nan};
    struct Case {
        k3d::SpanKind kind;
        const k3d::PixelMap* texture;
    } cases[] = {{k3d::SpanKind::ramp, nullptr}, {k3d::SpanKind::texture, tex.get()}, {k3d::SpanKind::texture_perspective, tex.get()}};
    for (const Case& k : cases) {
        k3d::fill_pixel_map(*colour, 0);
        k3d::fill_pixel_map(*depth, k3d::depth_far);
        k3d::SpanStyle style;
        style.kind = k.kind;
        style.ramp_base = 40;
        style.ramp_last = 7;
        style.texture = k.texture;
        k3d::fill_triangle(*colour, *depth, a, b, c, style);
        std::set<uint8_t> drawn(colour->colour.begin(), colour->colour.end());
        drawn.erase(0);
        if (k.kind == k3d::SpanKind::ramp) {
            EXPECT_EQ(drawn, (std::set<uint8_t>{40}));
        } else if (k.kind == k3d::SpanKind::texture) {
            EXPECT_EQ(drawn.size(), 1u);   // one texel for every pixel
        } else {
            EXPECT_TRUE(drawn.empty()) << "q is no number: no pixel is drawn";
        }
    }
    // The kit's heading of a direction that is no number.
    EXPECT_EQ(k3d::heading_of(nan, 1), 0);
}

TEST(Kit3dGolden, TexelZeroLeavesColourAndDepthUntouched) {
    View v;
    Material wall = flat("WALL", 70);
    Actor* back = v.add(kit3dgen::make_quad("back", 8, 8, nullptr), &wall);
    place(*back, 0, 0, -4);
    auto fence_tex = checker(8, 8, 0, 52, 1);
    Material fence = flat("FENCE", 0);
    fence.colour_map = fence_tex.get();
    Actor* front = v.add(kit3dgen::make_quad("front", 2, 2, nullptr), &fence);
    place(*front, 0, 0, -2);
    const uint64_t h = v.render();
    show_picture(*v.colour, "transparent_texels");
    EXPECT_EQ(h, 422133625495975920u);
    // Both the fence's colour and the wall behind show inside the fence.
    std::set<uint8_t> inside;
    const uint16_t wall_depth = v.depth_at(10, 24);
    for (int y = 20; y < 28; ++y) {
        for (int x = 28; x < 36; ++x) {
            inside.insert(v.at(x, y));
            if (v.at(x, y) == 70) {
                EXPECT_EQ(v.depth_at(x, y), wall_depth) << x << "," << y;
            }
            if (v.at(x, y) == 52) {
                EXPECT_LT(v.depth_at(x, y), wall_depth);
            }
        }
    }
    EXPECT_EQ(inside, (std::set<uint8_t>{52, 70}));
}

TEST(Kit3dGolden, CrossingTrianglesDrawInDepthOrderWhateverTheOrder) {
    View v;
    Material red = flat("RED", 56), blue = flat("BLUE", 72);
    auto tri = [](const char* name, Vec3 a, Vec3 b, Vec3 c) {
        Model m;
        m.name = name;
        for (Vec3 p : {a, b, c}) m.vertices.push_back(k3d::Vertex{p, 0, 0, {}});
        kit3dgen::add_triangle(m, 0, 1, 2, nullptr);
        k3d::prepare_model(m);
        return m;
    };
    // One leans back from left to right, the other the other way.
    v.add(tri("a", {-2, -1.5f, -2}, {2, -1, -5}, {0, 1.5f, -3.5f}), &red);
    v.add(tri("b", {-2, -1, -5}, {2, -1.5f, -2}, {0, 1.2f, -3.5f}), &blue);
    const uint64_t h = v.render();
    show_picture(*v.colour, "crossing_triangles");
    EXPECT_EQ(h, 15497644463820120667u);
    EXPECT_EQ(v.at(20, 30), 56);   // left: red is nearer
    EXPECT_EQ(v.at(44, 30), 72);   // right: blue is nearer
    std::swap(v.world->children[1], v.world->children[2]);
    EXPECT_EQ(v.render(), h);
}

TEST(Kit3dGolden, TrianglePassingTheCameraIsClippedAtTheNearPlane) {
    View v;
    Material road = flat("ROAD", 20), car = flat("CAR", 60);
    // A ground triangle reaching from behind the camera far ahead.
    Model ground;
    ground.name = "ground";
    for (Vec3 p : {Vec3{0, -1, 6}, Vec3{8, -1, -30}, Vec3{-8, -1, -30}}) ground.vertices.push_back({p, 0, 0, {}});
    kit3dgen::add_triangle(ground, 0, 1, 2, nullptr);
    k3d::prepare_model(ground);
    v.add(std::move(ground), &road);
    // A car-side panel passing right by the camera, from behind to ahead.
    Model side;
    side.name = "side";
    for (Vec3 p : {Vec3{1, -1, 3}, Vec3{1, -1, -6}, Vec3{1, 0.5f, -6}}) side.vertices.push_back({p, 0, 0, {}});
    kit3dgen::add_triangle(side, 0, 2, 1, nullptr);
    k3d::prepare_model(side);
    v.add(std::move(side), &car);
    const uint64_t h = v.render();
    show_picture(*v.colour, "near_clip");
    EXPECT_EQ(h, 14312979672246095459u);
    // The road fills the bottom rows from edge to edge, and stays below the
    // horizon; the panel fills the right bottom corner.
    for (int x = 0; x < 30; ++x) EXPECT_EQ(v.at(x, 47), 20) << x;
    for (int x = 0; x < 64; ++x) EXPECT_EQ(v.at(x, 20), 17) << x;
    EXPECT_EQ(v.at(63, 40), 60);
}

TEST(Kit3dGolden, FarDistanceCutsTheScene) {
    View v;
    v.camera->camera.far_distance = 60;
    Material near_m = flat("NEAR", 40), mid = flat("MID", 72), far_m = flat("FAR", 56), floor_m = flat("FLOOR", 24);
    place(*v.add(kit3dgen::make_quad("near", 2, 2, nullptr), &near_m), -4, 1, -8);
    place(*v.add(kit3dgen::make_quad("mid", 20, 20, nullptr), &mid), 20, 10, -50);
    place(*v.add(kit3dgen::make_quad("far", 60, 60, nullptr), &far_m), -30, 0, -80);
    // A floor strip from 20 m to 120 m ahead: cut at 60 m.
    Model floor;
    floor.name = "floor";
    kit3dgen::add_quad(floor, {-5, -3, -20}, {5, -3, -20}, {5, -3, -120}, {-5, -3, -120}, nullptr);
    k3d::prepare_model(floor);
    v.add(std::move(floor), &floor_m);
    const uint64_t h = v.render();
    show_picture(*v.colour, "far_cut");
    EXPECT_EQ(h, 763110591288209896u);
    int far_pixels = 0, floor_top = 48;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            far_pixels += v.at(x, y) == 56;
            if (v.at(x, y) == 24) floor_top = std::min(floor_top, y);
        }
    }
    EXPECT_EQ(far_pixels, 0);
    // 3 m below the eye at 60 m: 3/60 of the half height under the centre.
    EXPECT_EQ(floor_top, 25);
    v.camera->camera.far_distance = 100;
    v.render();
    EXPECT_NE(std::count(v.colour->colour.begin(), v.colour->colour.end(), 56), 0);
}

TEST(Kit3dGolden, TrackSceneWithTwentyFourCars) {
    kit3dgen::TrackScene scene;
    kit3dgen::build_track_scene(scene);
    kit3dgen::place_track_scene(scene, 300);
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, 480, 294);
    auto depth = k3d::match_depth_map(*colour);
    k3d::fill_pixel_map(*colour, 66);
    k3d::fill_pixel_map(*depth, k3d::depth_far);
    const k3d::RenderCounts c = k3d::render_scene(*scene.world, *scene.camera, *colour, *depth);
    show_picture(*colour, "track_scene");
    EXPECT_EQ(k3d::pixel_map_hash(*colour), 12622244360980780136u);
    EXPECT_GT(c.actors_culled, 0);
    EXPECT_GT(c.triangles_drawn, 500);
}

} // namespace
