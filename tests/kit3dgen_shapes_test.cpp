// The shape builders of the content tools: closed solids face outwards (a
// face turned inwards is culled and leaves a hole), and the car's livery
// zones line up with the model the texture is projected onto.
#include <gtest/gtest.h>

#include "tools/kit3dgen/shapes.h"

namespace {

// Every face of a convex solid faces away from the given inside point.
void expect_outward(const k3d::Model& m, k3d::Vec3 inside, const char* what) {
    ASSERT_FALSE(m.faces.empty()) << what;
    for (size_t i = 0; i < m.faces.size(); ++i) {
        const k3d::Face& f = m.faces[i];
        const k3d::Vec3 a = m.vertices[f.a].p, b = m.vertices[f.b].p, c = m.vertices[f.c].p;
        const k3d::Vec3 n = k3d::cross(k3d::sub(b, a), k3d::sub(c, a));
        if (k3d::length(n) < 1e-6f) continue;   // a bevel of zero leaves slivers
        const k3d::Vec3 mid = k3d::scale(k3d::add(k3d::add(a, b), c), 1.0f / 3);
        EXPECT_GT(k3d::dot(n, k3d::sub(mid, inside)), 0) << what << ": face " << i;
    }
}

TEST(KitShapes, LoftsAndWheelsFaceOutwardsWhicheverWayTheyRun) {
    const std::vector<kit3dgen::LoftSection> forward = {
        {-2, 1, 0.6f, 0, 1, 0.2f}, {0, 1.2f, 1, 0, 1.5f, 0.3f}, {2, 0.4f, 0.2f, 0.2f, 0.8f, 0}};
    k3d::Model loft;
    kit3dgen::add_loft(loft, forward, nullptr);
    expect_outward(loft, {0, 0.7f, 0}, "loft towards +Z");
    k3d::Model back;
    kit3dgen::add_loft(back, {forward.rbegin(), forward.rend()}, nullptr);
    expect_outward(back, {0, 0.7f, 0}, "loft towards -Z");
    EXPECT_EQ(back.faces.size(), loft.faces.size());

    k3d::Model wheel;
    kit3dgen::add_wheel(wheel, {1, 2, 3}, 0.5f, 0.2f, 8, nullptr);
    expect_outward(wheel, {1, 2, 3}, "wheel");
    EXPECT_EQ(wheel.faces.size(), 8u * 2 + 2 * 6);
}

TEST(KitShapes, TheCarsLiveryZonesMatchItsModel) {
    const k3d::Model car = kit3dgen::make_car_model("car");
    // The texture spans exactly the model seen from above.
    EXPECT_NEAR(car.box_min.x, kit3dgen::kCarMin.x, 1e-4f);
    EXPECT_NEAR(car.box_max.x, kit3dgen::kCarMax.x, 1e-4f);
    EXPECT_NEAR(car.box_min.z, kit3dgen::kCarMin.z, 1e-4f);
    EXPECT_NEAR(car.box_max.z, kit3dgen::kCarMax.z, 1e-4f);
    for (const k3d::Vertex& v : car.vertices) {
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
        EXPECT_GE(v.v, 0.0f);
        EXPECT_LE(v.v, 1.0f);
    }
    const auto uv = [](float x, float z, float& u, float& v) {
        u = (x - kit3dgen::kCarMin.x) / (kit3dgen::kCarMax.x - kit3dgen::kCarMin.x);
        v = (z - kit3dgen::kCarMin.z) / (kit3dgen::kCarMax.z - kit3dgen::kCarMin.z);
    };
    float u, v;
    for (const kit3dgen::CarWheel& w : kit3dgen::kCarWheels) {
        uv(w.x, w.z, u, v);
        EXPECT_EQ(kit3dgen::car_zone_at(u, v), kit3dgen::CarZone::wheel);
    }
    uv(0, -2.4f, u, v);
    EXPECT_EQ(kit3dgen::car_zone_at(u, v), kit3dgen::CarZone::front_wing);   // the nose is at the top of the map
    uv(0, 2.0f, u, v);
    EXPECT_EQ(kit3dgen::car_zone_at(u, v), kit3dgen::CarZone::rear_wing);
    uv(0, 0.6f, u, v);
    EXPECT_EQ(kit3dgen::car_zone_at(u, v), kit3dgen::CarZone::body);
}

} // namespace
