/*
 * Draws the model actors of an actor tree into an 8-bit indexed colour map with a 16-bit depth
 * map. render_scene checks the maps, builds the projection and depth scale, then walks the tree
 * twice: first to collect every enabled directional light, then to draw each model actor. Each
 * actor has its bounding sphere culled, its lights and the eye brought into object space and its
 * vertices moved into camera space. Each face facing the eye gets a span style chosen from its
 * material's flags, is clipped to the near and far distance, projected and fanned into
 * fill_triangle. Frame carries the state of one call plus scratch vectors reused across actors.
 */
#include "kit3d/render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit3d/raster.h"
#include "kit3d/view_setup.h"

namespace k3d {

namespace {

// A corner in camera space with its attributes, before projection.
struct ClipVertex {
    Vec3 p;   // camera space; visible depth is -p.z
    // s is the ramp shade in index steps; u and v are in texels, already scaled by the texture's
    // size.
    float s, u, v;
};

// State for one render_scene call, passed by reference through the tree walks.
struct Frame {
    ViewSetup setup;
    PixelMap* colour;
    PixelMap* depth;
    float depth_k;                    // depth value = depth_k x (1/near - 1/z)
    std::vector<Vec3> light_dirs;     // world directions towards the lights
    Vec3 eye;                         // camera position in the world
    RenderCounts counts;
    // Per-actor scratch, kept between actors to save allocations.
    std::vector<Vec3> view_pos;
    std::vector<Vec3> object_lights;   // the lights' directions in the actor's own space
    std::vector<float> vertex_shade;
    // The material vertex_shade[i] was computed for; null means not yet computed for the current
    // actor.
    std::vector<const Material*> shade_owner;
};

// The world matrix is built child first (own matrix times the parent's); a light shines along its
// third row, its local Z axis, normalised to drop any scale.
void gather_lights(const Actor& a, const Matrix34& parent_world, Frame& f) {
    const Matrix34 w = multiply(a.t, parent_world);
    if (a.kind == ActorKind::light && a.light.enabled && a.light.type == light_directional) {
        f.light_dirs.push_back(normalise(Vec3{w.m[2][0], w.m[2][1], w.m[2][2]}));
    }
    for (const auto& c : a.children) gather_lights(*c, w, f);
}

// Light intensity 0 .. 1 at a point with a normal, both in object space;
// lights and eye already brought into that space.
float intensity(const Material& m, Vec3 n, Vec3 p, const std::vector<Vec3>& lights, Vec3 eye) {
    // The ambient term counts even with no lights at all.
    float i = m.ka;
    for (const Vec3& l : lights) {
        const float nl = dot(n, l);
        // A light behind the surface adds neither diffuse nor specular light.
        if (nl <= 0) continue;
        i += m.kd * nl;
        if (m.ks > 0) {
            // r reflects l about n (2(n·l)n - l), which presumes n and l have unit length.
            const Vec3 r = sub(scale(n, 2 * nl), l);
            const float rv = dot(r, normalise(sub(eye, p)));
            if (rv > 0) i += m.ks * std::pow(rv, m.power);
        }
    }
    // For example ka 0.2 plus kd 0.9 at full incidence gives 1.1, clamped to 1.
    return clamp_number(i, 0.0f, 1.0f);
}

// Clips the polygon to the camera-space slab near <= -z <= far.
int clip_to_depth(const ClipVertex* in, int n, ClipVertex* out, float near_d, float far_d) {
    // Each plane adds at most one corner to a triangle, so 4 and then 5 corners fit in 8.
    ClipVertex tmp[8];
    auto clip_plane = [](const ClipVertex* src, int count, ClipVertex* dst, float limit, bool keep_greater) {
        int m = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& a = src[i];
            const ClipVertex& b = src[(i + 1) % count];
            // Signed distance that is non-negative on the kept side: -z - near for the near plane,
            // far + z (far minus depth) for the far plane.
            const float da = keep_greater ? (-a.p.z - limit) : (limit + a.p.z);
            const float db = keep_greater ? (-b.p.z - limit) : (limit + b.p.z);
            if (da >= 0) dst[m++] = a;
            if ((da >= 0) != (db >= 0)) {
                // da and db differ in sign here, so the divisor is never zero; da 2 and db -1 give
                // t = 2/3 along a to b.
                const float t = da / (da - db);
                ClipVertex c;
                c.p = add(a.p, scale(sub(b.p, a.p), t));
                c.s = a.s + (b.s - a.s) * t;
                c.u = a.u + (b.u - a.u) * t;
                c.v = a.v + (b.v - a.v) * t;
                dst[m++] = c;
            }
        }
        return m;
    };
    const int m = clip_plane(in, n, tmp, near_d, true);
    // Fewer than 3 corners left means the whole polygon lies nearer than the near plane.
    if (m < 3) return 0;
    return clip_plane(tmp, m, out, far_d, false);
}

// Divides by depth; y is subtracted so screen y grows downwards, and d runs from 0 at the near
// distance to 65,534 at the far one. 1/z is kept in q for the rasteriser.
ScreenVertex project(const ClipVertex& c, const Frame& f) {
    const float z = -c.p.z;
    const float q = 1.0f / z;
    ScreenVertex s;
    s.x = f.setup.cx + f.setup.fx * c.p.x * q;
    s.y = f.setup.cy - f.setup.fy * c.p.y * q;
    s.d = f.depth_k * (1.0f / f.setup.near_distance - q);
    s.s = c.s;
    s.u = c.u;
    s.v = c.v;
    s.q = q;
    return s;
}

// Culls the actor's bounding sphere against the view volume.
bool sphere_outside(const Model& model, const Matrix34& mv, const Frame& f) {
    // The radius is scaled by the longest row of mv so a scaled model is never culled too early.
    const Vec3 c = transform_point(model.centre, mv);
    const float row_scale = std::max({length(Vec3{mv.m[0][0], mv.m[0][1], mv.m[0][2]}),
                                      length(Vec3{mv.m[1][0], mv.m[1][1], mv.m[1][2]}),
                                      length(Vec3{mv.m[2][0], mv.m[2][1], mv.m[2][2]})});
    const float r = model.radius * row_scale;
    const float z = -c.z;
    // Entirely nearer than the near distance or beyond the far one.
    if (z + r < f.setup.near_distance || z - r > f.setup.far_distance) return true;
    const float hx = f.setup.cx, hy = f.setup.cy;
    const float lx = std::sqrt(f.setup.fx * f.setup.fx + hx * hx);
    const float ly = std::sqrt(f.setup.fy * f.setup.fy + hy * hy);
    // Each side test is the signed distance from the plane through the eye and one edge of the
    // map; the right edge satisfies fx·x = cx·z. Beyond r on the outer side means the whole sphere
    // is outside.
    if ((f.setup.fx * c.x - hx * z) / lx > r) return true;
    if ((-f.setup.fx * c.x - hx * z) / lx > r) return true;
    if ((f.setup.fy * c.y - hy * z) / ly > r) return true;
    if ((-f.setup.fy * c.y - hy * z) / ly > r) return true;
    return false;
}

void draw_model_actor(const Actor& actor, const Matrix34& world, Frame& f) {
    const Model& model = *actor.model;
    if (model.faces.empty()) return;
    const Matrix34 mv = multiply(world, f.setup.view);
    if (sphere_outside(model, mv, f)) {
        ++f.counts.actors_culled;
        return;
    }
    ++f.counts.actors_drawn;
    const Matrix34 inv_world = inverse(world);
    // Eye and lights go into object space so face and vertex normals are used as stored; the
    // lights use the transposed world matrix and are normalised again.
    const Vec3 eye = transform_point(f.eye, inv_world);
    std::vector<Vec3>& lights = f.object_lights;
    lights.clear();
    for (const Vec3& l : f.light_dirs) lights.push_back(normalise(transform_vector_transposed(l, world)));

    const size_t nv = model.vertices.size();
    f.view_pos.resize(nv);
    for (size_t i = 0; i < nv; ++i) f.view_pos[i] = transform_point(model.vertices[i].p, mv);
    // A vertex's shade is read only after its owner is set, which writes it.
    f.vertex_shade.resize(nv);
    // Ownership is reset per actor, and a vertex shared by faces of two materials is shaded afresh
    // for each.
    f.shade_owner.assign(nv, nullptr);

    const Material& inherited = inherited_material(actor);
    const float near_d = f.setup.near_distance, far_d = f.setup.far_distance;

    for (const Face& face : model.faces) {
        const Vertex& va = model.vertices[face.a];
        // Back faces are skipped by the sign of the face normal against the direction from a
        // corner to the eye.
        if (dot(face.normal, sub(eye, va.p)) <= 0) continue;   // faces away
        // Faces without a material take the one inherited through the actor tree.
        const Material& m = face.material ? *face.material : inherited;
        const PixelMap* tex = m.colour_map;
        // Only a non-empty 8-bit indexed map textures; anything else falls through to the flat or
        // ramp cases.
        const bool textured = tex && tex->type == pixel_index8 && tex->width > 0 && tex->height > 0;
        const bool lit = (m.flags & material_lit) != 0;

        SpanStyle style;
        uint8_t row[256];
        const uint16_t idx[3] = {face.a, face.b, face.c};
        float shade[3] = {0, 0, 0};
        // index_range 16 gives 15 ramp steps; 0 collapses all shading onto index_base.
        const float ramp_last = m.index_range > 0 ? static_cast<float>(m.index_range - 1) : 0.0f;
        if (textured) {
            style.kind = (m.flags & material_perspective) ? SpanKind::texture_perspective : SpanKind::texture;
            style.texture = tex;
            if (lit && m.shade_table) {
                const Vec3 centre = scale(add(add(va.p, model.vertices[face.b].p), model.vertices[face.c].p), 1.0f / 3);
                const float i = intensity(m, face.normal, centre, lights, eye);
                // The shade-table row follows intensity: height 64 and i 0.5 pick row 32 (0.5 × 63
                // + 0.5); the 256-entry row lives on the stack for this face only.
                shade_row(*m.shade_table, static_cast<int32_t>(i * (m.shade_table->height - 1) + 0.5f), row);
                style.texel_table = row;
            }
        } else if (!lit) {
            style.kind = SpanKind::flat;
            style.colour = m.index_base;
        } else if (m.flags & material_smooth) {
            style.kind = SpanKind::ramp;
            style.ramp_base = m.index_base;
            style.ramp_last = static_cast<uint8_t>(ramp_last);
            for (int k = 0; k < 3; ++k) {
                const uint16_t vi = idx[k];
                if (f.shade_owner[vi] != &m) {
                    const Vertex& v = model.vertices[vi];
                    f.vertex_shade[vi] = intensity(m, v.normal, v.p, lights, eye) * ramp_last;
                    f.shade_owner[vi] = &m;
                }
                shade[k] = f.vertex_shade[vi];
            }
        } else {
            const Vec3 centre = scale(add(add(va.p, model.vertices[face.b].p), model.vertices[face.c].p), 1.0f / 3);
            const float i = intensity(m, face.normal, centre, lights, eye);
            style.kind = SpanKind::flat;
            // index_base 32, index_range 16 and i 0.5 give colour 32 + 8 = 40.
            style.colour = static_cast<uint8_t>(m.index_base + static_cast<int32_t>(i * ramp_last + 0.5f));
        }

        ClipVertex cv[3];
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = model.vertices[idx[k]];
            cv[k].p = f.view_pos[idx[k]];
            cv[k].s = shade[k];
            if (textured) {
                const float(*t)[2] = m.map_transform;
                // map_transform is a 2D affine map on (u, v), then scaled to texels.
                cv[k].u = (v.u * t[0][0] + v.v * t[1][0] + t[2][0]) * static_cast<float>(tex->width);
                cv[k].v = (v.u * t[0][1] + v.v * t[1][1] + t[2][1]) * static_cast<float>(tex->height);
            } else {
                cv[k].u = cv[k].v = 0;
            }
            const float z = -cv[k].p.z;
            // When all three corners lie inside the slab, clipping is skipped.
            if (z < near_d || z > far_d) inside = false;
        }
        ClipVertex poly[8];
        int n = 3;
        if (inside) {
            std::copy(cv, cv + 3, poly);
        } else {
            n = clip_to_depth(cv, 3, poly, near_d, far_d);
            if (n < 3) continue;
        }
        const ScreenVertex s0 = project(poly[0], f);
        ScreenVertex prev = project(poly[1], f);
        // The clipped polygon is convex, so a fan from its first corner covers it: n corners give
        // n - 2 triangles, each counted.
        for (int k = 2; k < n; ++k) {
            const ScreenVertex cur = project(poly[k], f);
            fill_triangle(*f.colour, *f.depth, s0, prev, cur, style);
            ++f.counts.triangles_drawn;
            prev = cur;
        }
    }
}

void draw_actor(const Actor& a, const Matrix34& parent_world, Frame& f) {
    const Matrix34 w = multiply(a.t, parent_world);
    // Children are drawn whatever the parent's kind, with the parent's world matrix passed down.
    if (a.kind == ActorKind::model && a.model) draw_model_actor(a, w, f);
    for (const auto& c : a.children) draw_actor(*c, w, f);
}

} // namespace

// Mismatched or empty maps draw nothing and return zero counts.
RenderCounts render_scene(Actor& world, const Actor& camera, PixelMap& colour, PixelMap& depth) {
    if (colour.type != pixel_index8 || depth.type != pixel_depth16 || colour.width != depth.width ||
        colour.height != depth.height || colour.width <= 0 || colour.height <= 0) {
        return {};
    }
    Frame f;
    f.setup = make_view_setup(camera, colour.width, colour.height);
    f.colour = &colour;
    f.depth = &depth;
    // With near 1 and far 100, depth_k = 65534 / 0.99, so the far distance maps to exactly 65,534.
    f.depth_k = 65534.0f / (1.0f / f.setup.near_distance - 1.0f / f.setup.far_distance);
    // The eye is the translation row of the camera's world matrix.
    f.eye = Vec3{f.setup.camera_world.m[3][0], f.setup.camera_world.m[3][1], f.setup.camera_world.m[3][2]};
    // The world's own parents count as well: it may itself hang somewhere.
    const Matrix34 above = world.parent ? world_matrix(*world.parent) : identity_matrix();
    // Lights are gathered over the whole tree first, so each actor is lit by all of them whatever
    // its place in the tree.
    gather_lights(world, above, f);
    draw_actor(world, above, f);
    return f.counts;
}

} // namespace k3d
