#include "tools/kit3dgen/shapes.h"

#include <cmath>

namespace kit3dgen {

using k3d::Vec3;

void add_triangle(k3d::Model& m, uint16_t a, uint16_t b, uint16_t c, k3d::Material* mat) {
    k3d::Face f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.material = mat;
    m.faces.push_back(f);
}

void add_quad(k3d::Model& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, k3d::Material* mat) {
    const auto base = static_cast<uint16_t>(m.vertices.size());
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec3 p[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        k3d::Vertex v;
        v.p = p[i];
        v.u = uv[i][0];
        v.v = uv[i][1];
        m.vertices.push_back(v);
    }
    add_triangle(m, base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), mat);
    add_triangle(m, base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3), mat);
}

k3d::Model make_quad(const std::string& name, float w, float h, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    add_quad(m, {-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}, mat);
    k3d::prepare_model(m);
    return m;
}

namespace {

void box_faces(k3d::Model& m, Vec3 lo, Vec3 hi, k3d::Material* mat) {
    const Vec3 p000{lo.x, lo.y, lo.z}, p100{hi.x, lo.y, lo.z}, p010{lo.x, hi.y, lo.z}, p110{hi.x, hi.y, lo.z};
    const Vec3 p001{lo.x, lo.y, hi.z}, p101{hi.x, lo.y, hi.z}, p011{lo.x, hi.y, hi.z}, p111{hi.x, hi.y, hi.z};
    add_quad(m, p001, p101, p111, p011, mat);   // +Z
    add_quad(m, p100, p000, p010, p110, mat);   // -Z
    add_quad(m, p101, p100, p110, p111, mat);   // +X
    add_quad(m, p000, p001, p011, p010, mat);   // -X
    add_quad(m, p011, p111, p110, p010, mat);   // +Y
    add_quad(m, p000, p100, p101, p001, mat);   // -Y
}

} // namespace

k3d::Model make_box(const std::string& name, Vec3 size, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    const Vec3 h = k3d::scale(size, 0.5f);
    box_faces(m, {-h.x, -h.y, -h.z}, h, mat);
    k3d::prepare_model(m);
    return m;
}

k3d::Model make_sphere(const std::string& name, float radius, int32_t slices, int32_t stacks, k3d::Material* mat) {
    k3d::Model m;
    m.name = name;
    const double pi = 3.14159265358979323846;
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
    const int32_t row = slices + 1;
    for (int32_t i = 0; i < stacks; ++i) {
        for (int32_t j = 0; j < slices; ++j) {
            const auto a = static_cast<uint16_t>(i * row + j), b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + row), d = static_cast<uint16_t>(c + 1);
            if (i != 0) add_triangle(m, a, c, b, mat);
            if (i != stacks - 1) add_triangle(m, b, c, d, mat);
        }
    }
    k3d::prepare_model(m);
    return m;
}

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

k3d::Model make_car_model(const std::string& name) {
    k3d::Model m;
    m.name = name;
    // Body: a long low box with a raised cockpit, front wing and rear wing.
    box_faces(m, {-0.45f, 0.15f, -2.3f}, {0.45f, 0.55f, 1.9f}, nullptr);   // chassis
    box_faces(m, {-0.3f, 0.55f, -0.2f}, {0.3f, 0.95f, 1.2f}, nullptr);    // cockpit and engine cover
    box_faces(m, {-0.9f, 0.1f, -2.5f}, {0.9f, 0.2f, -2.2f}, nullptr);     // front wing
    box_faces(m, {-0.8f, 0.8f, 1.8f}, {0.8f, 1.0f, 2.2f}, nullptr);       // rear wing
    const float wx = 0.8f, wr = 0.33f;
    for (float z : {-1.5f, 1.4f}) {
        for (float x : {-wx, wx}) box_faces(m, {x - 0.18f, 0.0f, z - wr}, {x + 0.18f, 2 * wr, z + wr}, nullptr);
    }
    k3d::prepare_model(m);
    return m;
}

} // namespace kit3dgen
