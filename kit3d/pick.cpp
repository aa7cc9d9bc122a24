// Picking: the ray from the camera through a pixel centre, tested against
// each model actor's triangles in the actor's own space. The ray parameter
// t is the view depth in every space, so hits of different actors compare.
#include <cmath>
#include <limits>

#include "kit3d/render.h"
#include "kit3d/view_setup.h"

namespace k3d {

namespace {

// Ray-triangle intersection from both sides; t of the hit or a negative.
float ray_triangle(Vec3 o, Vec3 d, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 e1 = sub(b, a), e2 = sub(c, a);
    const Vec3 p = cross(d, e2);
    const float det = dot(e1, p);
    if (std::fabs(det) < 1e-12f) return -1;
    const float inv = 1.0f / det;
    const Vec3 s = sub(o, a);
    const float u = dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    const Vec3 q = cross(s, e1);
    const float v = dot(d, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return dot(e2, q) * inv;
}

struct PickState {
    Vec3 origin, dir;   // world space
    float near_d, far_d;
    float best_t = std::numeric_limits<float>::max();
    Actor* best = nullptr;
};

void pick_in(Actor& a, const Matrix34& parent_world, PickState& st) {
    const Matrix34 w = multiply(a.t, parent_world);
    if (a.kind == ActorKind::model && a.model && !a.model->faces.empty()) {
        const Matrix34 inv = inverse(w);
        const Vec3 o = transform_point(st.origin, inv);
        const Vec3 d = transform_vector(st.dir, inv);
        const Model& m = *a.model;
        // Bounding sphere first: the nearest approach of the ray to the centre.
        const Vec3 oc = sub(m.centre, o);
        const float dd = dot(d, d);
        const float tc = dd > 0 ? dot(oc, d) / dd : 0;
        const Vec3 closest = add(o, scale(d, tc));
        if (length(sub(closest, m.centre)) <= m.radius * 1.001f + 1e-6f) {
            for (const Face& f : m.faces) {
                const float t = ray_triangle(o, d, m.vertices[f.a].p, m.vertices[f.b].p, m.vertices[f.c].p);
                if (t >= st.near_d && t <= st.far_d && t < st.best_t) {
                    st.best_t = t;
                    st.best = &a;
                }
            }
        }
    }
    for (auto& c : a.children) pick_in(*c, w, st);
}

} // namespace

Actor* pick_actor(Actor& world, const Actor& camera, int32_t view_w, int32_t view_h, int32_t x, int32_t y) {
    if (view_w <= 0 || view_h <= 0) return nullptr;
    const ViewSetup s = make_view_setup(camera, view_w, view_h);
    const Vec3 dir_c{(static_cast<float>(x) + 0.5f - s.cx) / s.fx, -(static_cast<float>(y) + 0.5f - s.cy) / s.fy, -1.0f};
    PickState st;
    st.origin = Vec3{s.camera_world.m[3][0], s.camera_world.m[3][1], s.camera_world.m[3][2]};
    st.dir = transform_vector(dir_c, s.camera_world);
    st.near_d = s.near_distance;
    st.far_d = s.far_distance;
    const Matrix34 above = world.parent ? world_matrix(*world.parent) : identity_matrix();
    pick_in(world, above, st);
    return st.best;
}

} // namespace k3d
