/*
 * Builds triangle meshes into k3d::Model. add_tiled_quad is the basic piece: it appends four fresh
 * vertices and two triangles, and every box, wheel side, loft side and billboard reaches it
 * through add_quad. make_sphere and add_cap instead push their own vertices and index them with
 * add_triangle. The make_* functions start an empty model, append geometry and call
 * k3d::prepare_model only after all faces exist. The add_* functions only append, so several can
 * share one model, as make_car_model does with a loft, boxes and wheels before projecting its
 * texture with map_from_above. Indices are 16-bit and are taken from the vertex count at the
 * moment of appending.
 */
#include "tools/kit3dgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace kit3dgen {

using k3d::Vec3;

// The indices are stored as given, with no check against the vertex list, so the caller must
// append the vertices first.
void add_triangle(k3d::Model& m, uint16_t a, uint16_t b, uint16_t c, k3d::Material* mat) {
    k3d::Face f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.material = mat;
    m.faces.push_back(f);
}

void add_tiled_quad(k3d::Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, k3d::Material* mat, float u0, float v0, float u1,
                    float v1) {
    // The first new vertex gets this index. It is cast to 16 bits, so the model must stay within
    // 65,536 vertices for the triangle indices to land on these corners.
    const auto base = static_cast<uint16_t>(m.vertices.size());
    // Corners a, b, c, d take (u0,v0), (u1,v0), (u1,v1), (u0,v1) in that order, so u runs along
    // a→b and v along b→c.
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Vec3 p[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        k3d::Vertex v;
        v.p = p[i];
        v.u = uv[i][0];
        v.v = uv[i][1];
        m.vertices.push_back(v);
    }
    // Both triangles share the diagonal a-c, and both keep the quad's a-b-c-d winding: a-b-c and
    // a-c-d.
    add_triangle(m, base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), mat);
    add_triangle(m, base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3), mat);
}

void add_quad(k3d::Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, k3d::Material* mat) {
    // With u0 = 0, v0 = 1, u1 = 1, v1 = 0, a gets (0,1), b (1,1), c (1,0) and d (0,0), so v = 0
    // lies along the d-c edge.
    add_tiled_quad(m, a, b, c, d, mat, 0, 1, 1, 0);
}

k3d::Model make_quad(const std::string& name, float w, float h, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    // The corners go counter-clockwise seen from +Z. For w = 2 and h = 1 they are (-1,-0.5),
    // (1,-0.5), (1,0.5) and (-1,0.5).
    add_quad(m, {-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}, mat);
    k3d::prepare_model(m);
    return m;
}

namespace shapes_local {

// Each digit of a corner's name picks lo (0) or hi (1) for x, y and z in turn. Each face is its
// own add_quad, so faces share no vertices: a box adds 24 vertices and 12 triangles.
void box_faces(k3d::Model& m, Vec3 lo, Vec3 hi, k3d::Material* mat) {
    const Vec3 p000{lo.x, lo.y, lo.z}, p100{hi.x, lo.y, lo.z}, p010{lo.x, hi.y, lo.z}, p110{hi.x, hi.y, lo.z};
    const Vec3 p001{lo.x, lo.y, hi.z}, p101{hi.x, lo.y, hi.z}, p011{lo.x, hi.y, hi.z}, p111{hi.x, hi.y, hi.z};
    // Each face's corners run counter-clockwise seen from outside that face. For +Z, p001→p101
    // steps along +x and p101→p111 along +y.
    add_quad(m, p001, p101, p111, p011, mat);   // +Z
    add_quad(m, p100, p000, p010, p110, mat);   // -Z
    add_quad(m, p101, p100, p110, p111, mat);   // +X
    add_quad(m, p000, p001, p011, p010, mat);   // -X
    add_quad(m, p011, p111, p110, p010, mat);   // +Y
    add_quad(m, p000, p100, p101, p001, mat);   // -Y
}

} // namespace shapes_local

k3d::Model make_box(const std::string& name, Vec3 size, k3d::Material* mat) {
    using namespace shapes_local;
    k3d::Model m;
    m.name = name;
    // The box spans ±half the size on each axis; size {2, 1, 4} gives x -1..1, y -0.5..0.5 and z
    // -2..2.
    const Vec3 h = k3d::scale(size, 0.5f);
    box_faces(m, {-h.x, -h.y, -h.z}, h, mat);
    k3d::prepare_model(m);
    return m;
}

k3d::Model make_sphere(const std::string& name, float radius, int32_t slices, int32_t stacks, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    const double pi = 3.14159265358979323846;
    // The vertices form a grid of (stacks+1) rings of (slices+1) points. th runs from 0 (the +Y
    // pole, since y = r cos th) to pi (the -Y pole). Column j = slices repeats column 0's position
    // with u = 1, so the texture wraps without a jump. slices and stacks must both be at least 1,
    // as they are divisors.
    for (int32_t i = 0; i <= stacks; ++i) {
        const double th = pi * i / stacks;
        for (int32_t j = 0; j <= slices; ++j) {
            const double ph = 2 * pi * j / slices;
            k3d::Vertex v;
            v.p = {static_cast<float>(radius * std::sin(th) * std::cos(ph)), static_cast<float>(radius * std::cos(th)),
                   static_cast<float>(-radius * std::sin(th) * std::sin(ph))};
            v.u = static_cast<float>(j) / slices;
            v.v = static_cast<float>(i) / stacks;
            m.vertices.push_back(v);
        }
    }
    // There are slices + 1 vertices per ring because of the repeated seam column.
    const int32_t row = slices + 1;
    for (int32_t i = 0; i < stacks; ++i) {
        for (int32_t j = 0; j < slices; ++j) {
            // a and b are neighbours on ring i; c and d sit below them on ring i + 1.
            const auto a = static_cast<uint16_t>(i * row + j), b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + row), d = static_cast<uint16_t>(c + 1);
            // On the first ring a and b both lie on the pole, so a-c-b would have no area; on the
            // last ring c and d coincide, so b-c-d is skipped there. For slices = 8 and stacks = 4
            // this gives 45 vertices and 8 × 6 = 48 triangles. With stacks = 1 both tests skip
            // every cell, so no triangles are made.
            if (i != 0) add_triangle(m, a, c, b, mat);
            if (i != stacks - 1) add_triangle(m, b, c, d, mat);
        }
    }
    k3d::prepare_model(m);
    return m;
}

// The upright quads lie in the plane z = 0 and in the plane x = 0. Each plane gets two quads with
// opposite windings, so it shows from both sides; the bases are at y = 0.
k3d::Model make_billboard_cross(const std::string& name, float w, float h, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    const float r = w / 2;
    add_quad(m, {-r, 0, 0}, {r, 0, 0}, {r, h, 0}, {-r, h, 0}, mat);
    add_quad(m, {r, 0, 0}, {-r, 0, 0}, {-r, h, 0}, {r, h, 0}, mat);
    add_quad(m, {0, 0, r}, {0, 0, -r}, {0, h, -r}, {0, h, r}, mat);
    add_quad(m, {0, 0, -r}, {0, 0, r}, {0, h, r}, {0, h, -r}, mat);
    k3d::prepare_model(m);
    return m;
}

// This uses the same faces as make_box but at an arbitrary lo..hi, with no centring and no
// prepare_model. The caller prepares the model once everything has been added.
void add_box(k3d::Model& m, Vec3 lo, Vec3 hi, k3d::Material* mat) { shapes_local::box_faces(m, lo, hi, mat); }

namespace shapes_local {

// A quad or triangle turned so that its front faces away from `inside`
// (shapes here are convex around it).
void add_quad_outward(k3d::Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, k3d::Material* mat) {
    // The diagonals give the quad's normal even when an edge has no length
    // (a corner without bevel); a quad of no area is left out.
    const Vec3 n = k3d::cross(k3d::sub(c, a), k3d::sub(d, b));
    // This drops quads whose diagonals are parallel or of zero length, such as the fully collapsed
    // corners of an octagon.
    if (k3d::length(n) < 1e-9f) return;
    // mid is the average of the four corners. If the normal points from `inside` towards mid, the
    // given order already faces outward; otherwise d-c-b-a reverses the winding.
    const Vec3 mid = k3d::scale(k3d::add(k3d::add(a, b), k3d::add(c, d)), 0.25f);
    if (k3d::dot(n, k3d::sub(mid, inside)) >= 0) add_quad(m, a, b, c, d, mat);
    else add_quad(m, d, c, b, a, mat);
}

// The cap is a fan from ring[0] with only positions set on its new vertices. Each triangle's
// winding is chosen by comparing its own normal with `outward`. A ring of n points gives n - 2
// triangles, and fewer than 3 points give none.
void add_cap(k3d::Model& m, const std::vector<Vec3>& ring, Vec3 outward, k3d::Material* mat) {
    const auto base = static_cast<uint16_t>(m.vertices.size());
    for (const Vec3& p : ring) {
        k3d::Vertex v;
        v.p = p;
        m.vertices.push_back(v);
    }
    const auto n = static_cast<uint16_t>(ring.size());
    for (uint16_t i = 1; i + 1 < n; ++i) {
        const Vec3 f = k3d::cross(k3d::sub(ring[i], ring[0]), k3d::sub(ring[i + 1], ring[0]));
        if (k3d::dot(f, outward) >= 0) add_triangle(m, base, static_cast<uint16_t>(base + i), static_cast<uint16_t>(base + i + 1), mat);
        else add_triangle(m, base, static_cast<uint16_t>(base + i + 1), static_cast<uint16_t>(base + i), mat);
    }
}

// The section's trapezoid has its corners cut by b. The points run bottom-right, up the right
// side, across the top and down the left. For the nose section (w 0.07, top_w 0.05, y0 0.24, y1
// 0.36, bevel 0.3): h = 0.12, min(0.14, 0.10, 0.12) = 0.10, so b = 0.03. Bevel 0 makes each pair
// of cut points coincide.
std::vector<Vec3> octagon(const LoftSection& s) {
    const float h = s.y1 - s.y0;
    const float b = s.bevel * std::min(std::min(2 * s.w, 2 * s.top_w), h);
    return {{s.w - b, s.y0, s.z},     {s.w, s.y0 + b, s.z},     {s.top_w, s.y1 - b, s.z},  {s.top_w - b, s.y1, s.z},
            {-s.top_w + b, s.y1, s.z}, {-s.top_w, s.y1 - b, s.z}, {-s.w, s.y0 + b, s.z},   {-s.w + b, s.y0, s.z}};
}

} // namespace shapes_local

// The ring angles start half a step past 0. For 8 sides, the points at 157.5° and 202.5° share y,
// so the lowest face is flat, at c.y - r·cos(22.5°). For a car wheel with radius 0.33 centred at y
// = 0.33, that face is at about y = 0.025.
void add_wheel(k3d::Model& m, Vec3 c, float radius, float half_width, int32_t sides, k3d::Material* mat) {
    using namespace shapes_local;
    const double pi = 3.14159265358979323846;
    std::vector<Vec3> left, right;
    for (int32_t i = 0; i < sides; ++i) {
        const double a = 2 * pi * (i + 0.5) / sides;
        const auto y = static_cast<float>(c.y + radius * std::cos(a)), z = static_cast<float>(c.z + radius * std::sin(a));
        left.push_back({c.x - half_width, y, z});
        right.push_back({c.x + half_width, y, z});
    }
    // j wraps to 0 so the last face closes the ring. Each face midpoint lies away from the centre
    // c, which lets add_quad_outward orient every face outward.
    for (int32_t i = 0; i < sides; ++i) {
        const int32_t j = (i + 1) % sides;
        add_quad_outward(m, left[i], left[j], right[j], right[i], c, mat);
    }
    add_cap(m, left, {-1, 0, 0}, mat);
    add_cap(m, right, {1, 0, 0}, mat);
}

// Fewer than two sections give nothing at all, not even caps.
void add_loft(k3d::Model& m, const std::vector<LoftSection>& sections, k3d::Material* mat) {
    using namespace shapes_local;
    if (sections.size() < 2) return;
    for (size_t k = 0; k + 1 < sections.size(); ++k) {
        const std::vector<Vec3> a = octagon(sections[k]), b = octagon(sections[k + 1]);
        const LoftSection &sa = sections[k], &sb = sections[k + 1];
        // The octagons are symmetric about x = 0. This point at their average height and depth
        // lies between each pair of sections, so each of the 8 side quads is turned to face away
        // from it.
        const Vec3 inside{0, (sa.y0 + sa.y1 + sb.y0 + sb.y1) / 4, (sa.z + sb.z) / 2};
        for (size_t i = 0; i < a.size(); ++i) {
            const size_t j = (i + 1) % a.size();
            add_quad_outward(m, a[i], a[j], b[j], b[i], inside, mat);
        }
    }
    // If the sections run towards +Z, the first cap faces -Z and the last faces +Z. Equal first
    // and last z counts as running towards -Z.
    const float dir = sections.back().z > sections.front().z ? 1.0f : -1.0f;
    add_cap(m, octagon(sections.front()), {0, 0, -dir}, mat);
    add_cap(m, octagon(sections.back()), {0, 0, dir}, mat);
}

// Only x and z bound the projection; y is zeroed in lo and hi. For the car, the wheels reach x
// ±0.97 and the wings reach z -2.55 and 2.2, which is exactly kCarMin..kCarMax. A vertex at x = 0,
// z = 0 therefore gets u = 0.5 and v = 2.55 / 4.75 ≈ 0.537.
void map_from_above(k3d::Model& m) {
    if (m.vertices.empty()) return;
    Vec3 lo = m.vertices.front().p, hi = lo;
    for (const k3d::Vertex& v : m.vertices) {
        lo = {std::min(lo.x, v.p.x), 0, std::min(lo.z, v.p.z)};
        hi = {std::max(hi.x, v.p.x), 0, std::max(hi.z, v.p.z)};
    }
    // The 1e-6 floor keeps the division finite for a model with no extent in x or z.
    const float w = std::max(hi.x - lo.x, 1e-6f), l = std::max(hi.z - lo.z, 1e-6f);
    for (k3d::Vertex& v : m.vertices) {
        v.u = (v.p.x - lo.x) / w;
        v.v = (v.p.z - lo.z) / l;
    }
}

// This inverts map_from_above using kCarMin..kCarMax. The tests run in order and the first match
// wins, so wheels override every other zone. A wheel's footprint is the rectangle |x - w.x| ≤
// half_width, |z - w.z| ≤ radius. For example, u = 0.5, v = 0 gives x = 0, z = -2.55, which misses
// both front wheels (|z + 1.5| = 1.05) and is front_wing.
CarZone car_zone_at(float u, float v) {
    const float x = kCarMin.x + u * (kCarMax.x - kCarMin.x), z = kCarMin.z + v * (kCarMax.z - kCarMin.z);
    for (const CarWheel& w : kCarWheels)
        if (std::fabs(x - w.x) <= w.half_width && std::fabs(z - w.z) <= w.radius) return CarZone::wheel;
    if (z < -2.15f) return CarZone::front_wing;
    if (z > 1.75f) return CarZone::rear_wing;
    if (std::fabs(x) < 0.2f && z > -0.75f && z < -0.05f) return CarZone::cockpit;
    if (std::fabs(x) > 0.34f && z > -0.45f && z < 1.05f) return CarZone::sidepod;
    return CarZone::body;
}

// Every part is added with a null material, and all parts share one model before a single
// projection and prepare.
k3d::Model make_car_model(const std::string& name) {
    k3d::Model m;
    m.name = name;
    // The tub from the nose tip back to the gearbox, with the airbox over
    // the driver's head.
    add_loft(m,
             {{-2.35f, 0.07f, 0.05f, 0.24f, 0.36f, 0.3f},
              {-1.6f, 0.2f, 0.16f, 0.18f, 0.52f, 0.25f},
              {-0.6f, 0.36f, 0.28f, 0.12f, 0.68f, 0.2f},
              {0.3f, 0.38f, 0.24f, 0.12f, 0.98f, 0.2f},
              {1.2f, 0.3f, 0.14f, 0.12f, 0.78f, 0.2f},
              {1.95f, 0.18f, 0.1f, 0.18f, 0.45f, 0.2f}},
             nullptr);
    // The sidepods are x -0.8..-0.34 and 0.34..0.8, with z -0.4..1.0.
    for (float s : {-1.0f, 1.0f}) add_box(m, {s < 0 ? -0.8f : 0.34f, 0.12f, -0.4f}, {s < 0 ? -0.34f : 0.8f, 0.55f, 1.0f}, nullptr);
    add_box(m, {-0.9f, 0.08f, -2.55f}, {0.9f, 0.15f, -2.18f}, nullptr);   // front wing
    add_box(m, {-0.75f, 0.86f, 1.78f}, {0.75f, 0.96f, 2.15f}, nullptr);   // rear wing
    // The end plates are 4 cm thick: x -0.78..-0.74 and 0.74..0.78.
    for (float x : {-0.78f, 0.74f}) add_box(m, {x, 0.45f, 1.75f}, {x + 0.04f, 1.0f, 2.2f}, nullptr);   // end plates
    // Each wheel centre is at y = radius, so the cylinder's nominal bottom is y = 0.
    for (const CarWheel& w : kCarWheels) add_wheel(m, {w.x, w.radius, w.z}, w.radius, w.half_width, 8, nullptr);
    map_from_above(m);
    k3d::prepare_model(m);
    return m;
}

} // namespace kit3dgen
