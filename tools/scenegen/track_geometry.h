// The track design's centre line in scene coordinates (x east, y up, z
// south), as every part of a generated track scene places itself by it.
#pragma once
#include <cmath>

#include "kit3d/math3d.h"
#include "tools/trackgen/track_design.h"

inline k3d::Vec3 scene_point(const TrackPoint& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.z), static_cast<float>(-p.y)};
}

// Position and unit forward of the centre line at lap distance d (wrapped).
inline void line_at(const TrackDesign& t, int d, k3d::Vec3& pos, k3d::Vec3& forward) {
    const int L = t.lap_length;
    d = ((d % L) + L) % L;
    pos = scene_point(t.line[d]);
    const k3d::Vec3 a = scene_point(t.line[(d + L - 2) % L]), b = scene_point(t.line[(d + 2) % L]);
    const float dx = b.x - a.x, dz = b.z - a.z, n = std::sqrt(dx * dx + dz * dz);
    forward = n > 0 ? k3d::Vec3{dx / n, 0, dz / n} : k3d::Vec3{0, 0, -1};
}

// A point `right` metres to the right of the line (seen along forward) and
// `up` above it.
inline k3d::Vec3 beside(k3d::Vec3 p, k3d::Vec3 f, float right, float up) {
    return {p.x - f.z * right, p.y + up, p.z + f.x * right};
}

// Something standing on the ground that a camera must not look through,
// as a circle seen from above.
struct Footprint {
    float x, z, radius;
};

// Distance on the ground from (x, z) to the segment a-b.
inline float ground_distance_to_segment(float x, float z, k3d::Vec3 a, k3d::Vec3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
    float t = len2 > 0 ? ((x - a.x) * dx + (z - a.z) * dz) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const float px = a.x + dx * t - x, pz = a.z + dz * t - z;
    return std::sqrt(px * px + pz * pz);
}
