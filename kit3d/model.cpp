/*
 * Holds the shared fallback material and the pass that readies a model for drawing and picking.
 * Faces indexing past the vertex array are removed first, so every later index is in range. Then
 * come face normals, summed and renormalised vertex normals, the axis-aligned box, its centre and
 * a bounding radius.
 */
#include "kit3d/model.h"

#include <algorithm>
#include <cmath>

namespace k3d {

const Material& default_material() {
    // Built once, on the first call, by the lambda; every later call returns the same object.
    static const Material m = [] {
        Material d;
        d.name = "default";
        d.index_base = 15;
        return d;
    }();
    return m;
}

void prepare_model(Model& model) {
    const size_t nv = model.vertices.size();
    std::erase_if(model.faces, [nv](const Face& f) { return f.a >= nv || f.b >= nv || f.c >= nv; });
    for (Vertex& v : model.vertices) v.normal = {};
    for (Face& f : model.faces) {
        const Vec3 a = model.vertices[f.a].p, b = model.vertices[f.b].p, c = model.vertices[f.c].p;
        // Counter-clockwise corners seen from outside give an outward normal from (b - a) x (c -
        // a).
        const Vec3 n = cross(sub(b, a), sub(c, a));
        f.normal = normalise(n);
        // Unit face normals are summed, so each adjacent face counts equally whatever its area; a
        // degenerate face adds zero.
        for (uint16_t i : {f.a, f.b, f.c}) model.vertices[i].normal = add(model.vertices[i].normal, f.normal);
    }
    for (Vertex& v : model.vertices) v.normal = normalise(v.normal);

    if (nv == 0) {
        model.box_min = model.box_max = model.centre = {};
        model.radius = 0;
        return;
    }
    Vec3 lo = model.vertices[0].p, hi = lo;
    for (const Vertex& v : model.vertices) {
        lo = {std::min(lo.x, v.p.x), std::min(lo.y, v.p.y), std::min(lo.z, v.p.z)};
        hi = {std::max(hi.x, v.p.x), std::max(hi.y, v.p.y), std::max(hi.z, v.p.z)};
    }
    model.box_min = lo;
    model.box_max = hi;
    model.centre = scale(add(lo, hi), 0.5f);
    float r = 0;
    // Measured from the box centre, not the vertex mean, so the sphere holds every vertex but need
    // not be the smallest one.
    for (const Vertex& v : model.vertices) r = std::max(r, length(sub(v.p, model.centre)));
    model.radius = r;
}

} // namespace k3d
