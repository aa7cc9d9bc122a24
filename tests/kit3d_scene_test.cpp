// Actor trees, matrices and picking of the 3D kit, and the conventions the
// race view builds on: cameras look along -Z, a heading of
// atan2(D.x, D.z) turns local +Z onto D, Y is up.
#include <gtest/gtest.h>

#include <cmath>

#include "kit3d/registry.h"
#include "kit3d/render.h"
#include "tests/kit3d_support.h"
#include "tools/kit3dgen/shapes.h"

namespace {

using k3d::Actor;
using k3d::ActorKind;
using k3d::Matrix34;
using k3d::Vec3;

void expect_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Kit3dMatrices, RotationsPreAndPostFollowTheRowVectorRules) {
    Matrix34 m;
    // Ry maps +Z onto (sin, 0, cos): heading_of gives the angle back.
    const Vec3 d = k3d::normalise({3, 0, -4});
    k3d::set_rotate_y(m, k3d::heading_of(d.x, d.z));
    expect_near(k3d::transform_vector({0, 0, 1}, m), d);
    // Rx by a positive angle tips +Z downwards: (0, -sin, cos).
    k3d::set_rotate_x(m, 16384);
    expect_near(k3d::transform_vector({0, 0, 1}, m), {0, -1, 0});
    // Pre applies first, in the object's own space; post applies last.
    k3d::set_translate(m, 10, 0, 0);
    k3d::pre_rotate_y(m, 16384);   // turn, then move
    expect_near(k3d::transform_point({0, 0, 1}, m), {11, 0, 0});
    k3d::set_translate(m, 10, 0, 0);
    k3d::post_rotate_y(m, 16384);   // move, then turn about the origin
    expect_near(k3d::transform_point({0, 0, 1}, m), {1, 0, -10});
    k3d::post_translate(m, 0, 0.7f, 0);
    expect_near(k3d::transform_point({0, 0, 1}, m), {1, 0.7f, -10});
    // The inverse undoes a general placement.
    k3d::set_rotate_x(m, 5000);
    k3d::post_rotate_y(m, 40000);
    k3d::post_translate(m, 3, -2, 7);
    const Matrix34 both = k3d::multiply(m, k3d::inverse(m));
    expect_near(k3d::transform_point({1, 2, 3}, both), {1, 2, 3});
}

TEST(Kit3dActors, SearchIgnoresCaseAndRelinkKeepsTheWorldPlace) {
    auto world = k3d::allocate_actor(ActorKind::none, "world");
    Actor* track = k3d::add_actor(*world, k3d::allocate_actor(ActorKind::none, "track"));
    k3d::set_rotate_y(track->t, 12000);
    k3d::post_translate(track->t, 5, 1, -3);
    Actor* cam = k3d::add_actor(*track, k3d::allocate_actor(ActorKind::camera, "Camera01"));
    k3d::set_rotate_x(cam->t, 3000);
    k3d::post_translate(cam->t, 2, 3, 4);
    Actor* pivot = k3d::add_actor(*world, k3d::allocate_actor(ActorKind::none, "pivot"));
    k3d::set_rotate_y(pivot->t, 50000);
    k3d::post_translate(pivot->t, -7, 0, 2);

    EXPECT_EQ(k3d::search_actor(*world, "CAMERA01"), cam);
    EXPECT_EQ(k3d::search_actor(*world, "world"), nullptr) << "only descendants are searched";
    EXPECT_EQ(k3d::search_actor(*world, "Camera02"), nullptr);

    const Matrix34 before = k3d::world_matrix(*cam);
    k3d::relink_actor(*pivot, *cam);
    EXPECT_EQ(cam->parent, pivot);
    EXPECT_TRUE(track->children.empty());
    const Matrix34 after = k3d::world_matrix(*cam);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}}) {
        expect_near(k3d::transform_point(p, after), k3d::transform_point(p, before));
    }
    // An actor cannot be hung below itself.
    k3d::relink_actor(*cam, *pivot);
    EXPECT_EQ(pivot->parent, world.get());

    std::unique_ptr<Actor> detached = k3d::remove_actor(*pivot);
    EXPECT_EQ(detached.get(), pivot);
    EXPECT_EQ(detached->parent, nullptr);
    EXPECT_EQ(k3d::remove_actor(*detached), nullptr);
}

TEST(Kit3dActors, WalkVisitsChildrenFirstAndAllowsRemoval) {
    auto world = k3d::allocate_actor(ActorKind::none, "world");
    Actor* a = k3d::add_actor(*world, k3d::allocate_actor(ActorKind::none, "a"));
    k3d::add_actor(*a, k3d::allocate_actor(ActorKind::model, "a1"));
    k3d::add_actor(*a, k3d::allocate_actor(ActorKind::model, "a2"));
    k3d::add_actor(*world, k3d::allocate_actor(ActorKind::model, "b"));
    std::string order;
    k3d::walk_actors(*world, [&](Actor& x) {
        order += x.name + " ";
        if (x.kind == ActorKind::model) k3d::remove_actor(x);   // dropped at once
    });
    EXPECT_EQ(order, "a1 a2 a b world ");
    EXPECT_TRUE(a->children.empty());
    EXPECT_EQ(world->children.size(), 1u);
}

TEST(Kit3dActors, FacesWithoutMaterialTakeTheNearestAncestors) {
    k3d::Material car{}, team{};
    car.name = "Wagen_07";
    team.name = "team";
    auto world = k3d::allocate_actor(ActorKind::none, "world");
    Actor* group = k3d::add_actor(*world, k3d::allocate_actor(ActorKind::none, "group"));
    Actor* body = k3d::add_actor(*group, k3d::allocate_actor(ActorKind::model, "body"));
    EXPECT_EQ(&k3d::inherited_material(*body), &k3d::default_material());
    group->material = &team;
    EXPECT_EQ(&k3d::inherited_material(*body), &team);
    body->material = &car;
    EXPECT_EQ(&k3d::inherited_material(*body), &car);
}

// A 64 x 48 view looking along -Z from the camera's place.
struct PickView {
    std::unique_ptr<Actor> world = k3d::allocate_actor(ActorKind::none, "world");
    std::vector<std::unique_ptr<k3d::Model>> models;
    Actor* camera;
    PickView() {
        auto cam = k3d::allocate_actor(ActorKind::camera, "Camera01");
        cam->camera.field_of_view = 16384;
        cam->camera.aspect = 64.0f / 48.0f;
        cam->camera.far_distance = 100;
        camera = k3d::add_actor(*world, std::move(cam));
    }
    Actor* car(const char* name, float x, float z) {
        models.push_back(std::make_unique<k3d::Model>(kit3dgen::make_box(name, {1, 1, 1}, nullptr)));
        auto a = k3d::allocate_actor(ActorKind::model, name);
        a->model = models.back().get();
        k3d::set_translate(a->t, x, 0, z);
        return k3d::add_actor(*world, std::move(a));
    }
    Actor* pick(int x, int y) { return k3d::pick_actor(*world, *camera, 64, 48, x, y); }
};

TEST(Kit3dPicking, GivesTheNearestActorUnderThePixel) {
    PickView v;
    Actor* far_car = v.car("WAGEN03", 4.5f, -10);
    Actor* near_car = v.car("WAGEN12", 1, -4);
    // Where both lie under the pixel the near one wins; right of the near
    // one only the far one is hit.
    EXPECT_EQ(v.pick(41, 24), near_car);
    EXPECT_EQ(v.pick(44, 24), far_car);
    EXPECT_EQ(v.pick(2, 2), nullptr);
    // The order in the tree does not matter.
    std::swap(v.world->children[1], v.world->children[2]);
    EXPECT_EQ(v.pick(41, 24), near_car);
    // Beyond the far distance nothing is picked; behind the camera neither.
    v.camera->camera.far_distance = 8;
    EXPECT_EQ(v.pick(44, 24), nullptr);
    k3d::set_rotate_y(v.camera->t, 32768);
    EXPECT_EQ(v.pick(41, 24), nullptr);
}

TEST(Kit3dPicking, FollowsTheCameraAndTheActorsPlaces) {
    PickView v;
    Actor* car = v.car("WAGEN01", 0, 0);
    // A camera 5 m along +X: a quarter turn right (-16384) looks along +X, away...
    k3d::set_rotate_y(v.camera->t, 65536 - 16384);
    k3d::post_translate(v.camera->t, 5, 0, 0);
    EXPECT_EQ(v.pick(32, 24), nullptr);
    // ... a quarter turn left (+16384) from -Z looks along -X, at the car.
    k3d::set_rotate_y(v.camera->t, 16384);
    k3d::post_translate(v.camera->t, 5, 0, 0);
    EXPECT_EQ(v.pick(32, 24), car);
    // A parent's placement counts.
    auto group = k3d::allocate_actor(ActorKind::none, "group");
    k3d::set_translate(group->t, 0, 0, 3);
    Actor* g = k3d::add_actor(*v.world, std::move(group));
    k3d::relink_actor(*g, *car);
    EXPECT_EQ(v.pick(32, 24), car);
    car->t.m[3][2] = 0;   // now 3 m to the side
    EXPECT_EQ(v.pick(32, 24), nullptr);
}

TEST(Kit3dConventions, TheLookDownCameraSeesForwardAtTheTopAndPlusXRight) {
    auto colour = k3d::allocate_pixel_map(k3d::pixel_index8, 64, 48);
    auto depth = k3d::match_depth_map(*colour);
    auto world = k3d::allocate_actor(ActorKind::none, "world");
    auto cam = k3d::allocate_actor(ActorKind::camera, "Camera01");
    cam->camera.field_of_view = 16384;
    cam->camera.aspect = 64.0f / 48.0f;
    cam->t = Matrix34{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, 10, 0}}};
    Actor* camera = k3d::add_actor(*world, std::move(cam));
    k3d::Material east{}, north{};
    east.index_base = 56;
    north.index_base = 72;
    k3d::Model box = kit3dgen::make_box("marker", {2, 2, 2}, nullptr);
    auto marker = [&](Vec3 at, k3d::Material* m) {
        auto a = k3d::allocate_actor(ActorKind::model, "marker");
        a->model = &box;
        a->material = m;
        k3d::set_translate(a->t, at.x, at.y, at.z);
        k3d::add_actor(*world, std::move(a));
    };
    marker({6, 0, 0}, &east);
    marker({0, 0, -6}, &north);
    k3d::fill_pixel_map(*depth, k3d::depth_far);
    k3d::render_scene(*world, *camera, *colour, *depth);
    show_picture(*colour, "look_down");
    auto at = [&](int x, int y) { return colour->colour[static_cast<size_t>(y) * 64 + x]; };
    EXPECT_EQ(at(32 + 16, 24), 56);   // +X: right of the centre
    EXPECT_EQ(at(32, 24 - 16), 72);   // -Z: above the centre
    EXPECT_EQ(at(32, 24 + 16), 0);
}

} // namespace
